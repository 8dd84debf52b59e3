#pragma once
#include <string>

#include "framework/IModule.h"

namespace game {

// Stamps every change of the two-hour unlimited revive (prop 8): KEY_INFINITE_REVIVE_START_TIME
// and KEY_LAST_RECORD_TIME, which the shop page and the checkpoint revive page read.
class ShopDataModule : public IDataModule {
public:
    std::string GetName() const override { return "ShopDataModule"; }
    void SubscribeEvents(EventDispatcher& dispatcher) override;  // CC_PROP_REFRESH
    void HandleEvent(const EventMessage& message) override;
};

}  // namespace game
