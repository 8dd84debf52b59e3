/*
 * Runs the infinite-ball popup, from its template and price to the buy click and its own closing.
 * A click goes to the TryPurchase hook when one is set, otherwise to BuyInfiniteBalls, which puts
 * a busy overlay around the purchase call. Neither route closes the popup from here; that happens
 * in HandleEvent when one of the two grant messages arrives.
 */
#include "meta/shop/PurchaseInfiniteBallViewModule.h"

#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "foundation/Singleton.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/ViewModuleManager.h"
#include "meta/shop/IAPManager.h"
#include "meta/shop/ShopPageParts.h"
#include "tables/PropTables.h"
#include "framework/UIHelper.h"

namespace game {

void PurchaseInfiniteBallViewModule::SubscribeEvents(EventDispatcher& dispatcher) {
    // The base call must stay, as the language messages handled first in HandleEvent are not
    // subscribed here.
    PageBase::SubscribeEvents(dispatcher);
    dispatcher.AddListener(LocalMessageType::CC_LIVE_PURCHASE, this);
    dispatcher.AddListener(LocalMessageType::CC_LIVE_PERRECHARGE, this);
}

void PurchaseInfiniteBallViewModule::HandleEvent(const EventMessage& message) {
    if (HandleLanguage(message)) {
        return;
    }
    const bool granted = message.id == static_cast<int32_t>(LocalMessageType::CC_LIVE_PURCHASE) ||
                         message.id == static_cast<int32_t>(LocalMessageType::CC_LIVE_PERRECHARGE);
    // The subscription is not tied to the page being open, so a grant may arrive while the popup
    // is closed and must then be ignored.
    if (granted && IsOpen()) {
        Close();
    }
}

engine::GameObject* PurchaseInfiniteBallViewModule::OnCreate() {
    root_ = Instantiate(kTemplate);
    if (!root_) {
        return nullptr;
    }
    const UIHelper::NameMap names = UIHelper::MapChildrenByName(root_.Get());
    close_ = names.Get("close");
    buy_ = names.Component<engine::UIButton>("btn");
    title_ = names.Component<engine::UILabel>("title");
    price_ = names.Component<engine::UILabel>("label_btn_title");
    return root_.Get();
}

void PurchaseInfiniteBallViewModule::OnOpen() {
    RefreshTexts();
    ShopPageParts::OnClick(close_.Get(), [this] { Close(); });
    if (buy_) {
        ShopPageParts::OnClick(buy_->gameObject(), [] {
            // The hook is tested at the click and not at opening, so a routine set while the popup
            // is already up is still used.
            if (TryPurchase) {
                TryPurchase(kPurchaseKind);
            } else {
                BuyInfiniteBalls();
            }
        });
    }
}

void PurchaseInfiniteBallViewModule::RefreshTexts() {
    ShopPageParts::SetText(title_.Get(), ShopPageParts::Text(350));
    // The title is set regardless, but the price needs the product row; without one the label
    // stays as it was.
    if (const ProductRow* row = IAPManager::getProductInfo(kProduct)) {
        ShopPageParts::SetText(price_.Get(), ShopPageParts::PriceText(row->GetProductId(), row->GetPriceText()));
    }
}

void PurchaseInfiniteBallViewModule::BuyInfiniteBalls() {
    ViewModuleManager& views = Singleton<ViewModuleManager>::GetInstance();
    // The overlay opens before the purchase starts, because a failure can call back at once;
    // opened afterwards, it would come too late for its own closing.
    views.OpenView("ProcessingViewModule");
    const ProductRow* row = IAPManager::getProductInfo(kProduct);  // an absent row fails at once
    // Success and failure share this step, so the overlay goes away on both. It captures nothing
    // of the popup and can still run after the popup has closed.
    const auto done = [] { Singleton<ViewModuleManager>::GetInstance().CloseView("ProcessingViewModule"); };
    IAPManager::PurchaseProduct(
        row, [done](const ProductRow*) { done(); }, [done](int32_t) { done(); });
}

void PurchaseInfiniteBallViewModule::OnClose() {
    close_ = nullptr;
    buy_ = nullptr;
    title_ = nullptr;
    price_ = nullptr;
    Release(root_, kTemplate, true);
}

}  // namespace game
