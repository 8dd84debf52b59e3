#pragma once
#include <string>

#include "framework/IModule.h"

namespace game {

// The artist sale's two answers: whether the player holds its three check props, which ends
// its offers, and whether its page opens by itself at the menu's start (never).
class CorvaneSaleDataModule : public IDataModule {
public:
    std::string GetName() const override { return "CorvaneSaleDataModule"; }
    void SubscribeEvents(EventDispatcher&) override {}
    void HandleEvent(const EventMessage&) override {}

    static bool HasBoughtAllSaleItems();  // props 7, 2001 and 2002, one each at least
    static bool ShouldShowAtLaunch() { return false; }
};

}  // namespace game
