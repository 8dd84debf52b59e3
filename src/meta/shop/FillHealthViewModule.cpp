/*
 * Shows the pop-up that sells product 6 and turns the purchase into a full tower health. OnCreate
 * finds the widgets, OnOpen binds the clicks, and Buy hands IAPManager two callbacks that come
 * back here with the store's answer. IAPManager grants and stores the pack before it calls the
 * success callback, so the refill spends keys that are already credited.
 */
#include "meta/shop/FillHealthViewModule.h"

#include "ball/props/PropUtil.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "framework/ViewModuleManager.h"
#include "meta/shop/IAPManager.h"
#include "meta/shop/ShopPageParts.h"
#include "platform/AnalyticsHelper.h"
#include "tables/PropTables.h"
#include "framework/UIHelper.h"

namespace game {
namespace {

constexpr const char* kReportTable = "vostrel_games_neigou";

}  // namespace

engine::GameObject* FillHealthViewModule::OnCreate() {
    root_ = Instantiate(kTemplate);
    if (!root_) {
        return nullptr;
    }
    const UIHelper::NameMap names = UIHelper::MapChildrenByName(root_.Get());
    price_ = names.Component<engine::UILabel>("price");
    title_ = names.Component<engine::UILabel>("title");
    close_ = names.Get("close");
    buy_ = names.Component<engine::UIButton>("btn_item");
    return root_.Get();
}

void FillHealthViewModule::OnOpen() {
    ShopPageParts::OnClick(close_.Get(), [this] { Close(); });
    if (buy_) {
        ShopPageParts::OnClick(buy_->gameObject(), [this] { Buy(); });
    }
    RefreshTexts();
}

void FillHealthViewModule::RefreshTexts() {
    // Without a row for the product the price label keeps the text it had.
    if (const ProductRow* row = IAPManager::getProductInfo(kProduct)) {
        ShopPageParts::SetText(price_.Get(), ShopPageParts::PriceText(row->GetProductId(), row->GetPriceText()));
    }
    ShopPageParts::SetText(title_.Get(), ShopPageParts::Text(375));
}

void FillHealthViewModule::Buy() {
    // The waiting view opens before the request because PurchaseProduct can call the failure
    // callback before it returns; opened afterwards, it would stay up with nothing left to close
    // it.
    Views().OpenView("ProcessingViewModule");
    IAPManager::PurchaseProduct(
        IAPManager::getProductInfo(kProduct), [this](const ProductRow* product) { OnPurchaseSucceeded(product); },
        [this](int32_t response) { OnPurchaseFailed(response); });
    AnalyticsHelper::LogTransaction(kReportTable, "scenes=57&action=2&purchaseTime=0&purchasetoken=0&signature=0");
}

// The health and the two keys are stored together: a crash between them would leave the keys
// paid for and unspent, or the health full for free.
void FillHealthViewModule::OnPurchaseSucceeded(const ProductRow* /*product*/) {
    if (MarkTowerHealthRefilled) {
        MarkTowerHealthRefilled();
    }
    engine::StoreTransaction transaction;
    PropUtil::Set_health(kFullHealth);
    Views().CloseView("ProcessingViewModule");
    Close();
    // With 3 keys from the pack and none before, 3 - 2 leaves 1. The transaction object lives
    // until the function ends, so this deduction still falls inside it although the page is
    // already closed.
    PropUtil::addProp(PropUtil::ID_KEY, -kRefillKeys);
}

void FillHealthViewModule::OnPurchaseFailed(int32_t /*response*/) {
    Views().CloseView("ProcessingViewModule");
    AnalyticsHelper::LogTransaction(kReportTable, "scenes=57&action=4&purchaseTime=0&purchasetoken=0&signature=0");
}

void FillHealthViewModule::OnClose() {
    price_ = nullptr;
    title_ = nullptr;
    close_ = nullptr;
    buy_ = nullptr;
    Release(root_, kTemplate, true);
}

}  // namespace game
