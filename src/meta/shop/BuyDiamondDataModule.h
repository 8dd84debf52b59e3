#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "framework/IModule.h"

namespace game {

class ProductRow;

// The price of the last diamond spend, which the get-diamonds popup reads, and what to do when
// the player closes the spend-success popup.
class BuyDiamondDataModule : public IDataModule {
public:
    using PopupClosedCallback = std::function<void()>;

    std::string GetName() const override { return "BuyDiamondDataModule"; }
    void SubscribeEvents(EventDispatcher&) override {}
    void HandleEvent(const EventMessage&) override {}

    static const ProductRow* GetProduct(int32_t id);  // the "Prop_product" row; nullptr when none

    int32_t RequiredDiamonds = 0;  // written by the spending service at every request
    // Set by a page just before it opens the spend-success popup, which calls and clears it.
    PopupClosedCallback onSuccessPopupClosed;
    PopupClosedCallback& confirmCallback{onSuccessPopupClosed};  // the same callback, as the popup names it
};

}  // namespace game
