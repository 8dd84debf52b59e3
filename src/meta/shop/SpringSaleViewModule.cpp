/*
 * Shows the spring-sale offer, one fragment tier with its sale price beside the normal one, and
 * runs its purchase. OnCreate picks the tier from a stored key and the two product rows from the
 * tier's fragment count; OnOpen only writes texts from them. A purchase puts up a processing view,
 * which both result callbacks take down again. OnClose clears the labels but not the tier and
 * rows, so a failure that arrives later can still be logged with its product.
 */
#include "meta/shop/SpringSaleViewModule.h"

#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/ViewModuleManager.h"
#include "meta/shop/IAPManager.h"
#include "meta/shop/ShopPageParts.h"
#include "persistence/EncodeConfig.h"
#include "platform/AnalyticsHelper.h"
#include "tables/PropTables.h"

namespace game {
namespace {

using Key = EncodeConfig::Key;

// A missing row gives 0, which falls to the last choice in both log mappings below.
int32_t SaleNumber(const ProductRow* row) {
    return row == nullptr ? 0 : row->GetId();
}

}  // namespace

void SpringSaleViewModule::SubscribeEvents(EventDispatcher& dispatcher) {
    dispatcher.AddListener(LocalMessageType::CC_ROLE_FRAG_TIME_OVER, this);
    dispatcher.AddListener(LocalMessageType::CC_REFRESH_LANGUAGE, this);
}

void SpringSaleViewModule::HandleEvent(const EventMessage& message) {
    if (!IsOpen()) {
        return;
    }
    if (message.id == static_cast<int32_t>(LocalMessageType::CC_ROLE_FRAG_TIME_OVER)) {
        Close();
    } else if (message.id == static_cast<int32_t>(LocalMessageType::CC_REFRESH_LANGUAGE)) {
        // OnOpen doubles as the language refresh because it only rewrites texts. A one-time step
        // added there would run again at each language change.
        OnOpen();
    }
}

engine::GameObject* SpringSaleViewModule::OnCreate() {
    mRoot = Instantiate(kTemplate);
    if (!mRoot) {
        return nullptr;
    }
    mChildren = UIHelper::MapChildrenByName(mRoot.Get());
    mStore = Singleton<DataModuleManager>::GetInstance().GetModule<RoleFragCollectDataModule>(
        "RoleFragCollectDataModule");
    const std::string key = EncodeConfig::GetConfigUnecode(Key::KEY_SPRING_SALE_CURRENT_NUM, "");
    if (!key.empty() && mStore != nullptr) {
        const auto found = mStore->mSaleTiers.find(key);
        if (found != mStore->mSaleTiers.end()) {  // a key outside the table keeps the last tier
            mTierKey = key;
            mTier = found->second;
            mHasTier = true;
        }
    }
    if (mHasTier) {
        // Pairs each sale product with the normal one whose price is shown as the previous price:
        // 40 fragments take 1017 and 1014. Another count leaves both rows as they were.
        switch (mTier.mFragCount) {
            case 40:
                mSaleRow = IAPManager::getProductInfo(1017);
                mNormalRow = IAPManager::getProductInfo(1014);
                break;
            case 80:
                mSaleRow = IAPManager::getProductInfo(1018);
                mNormalRow = IAPManager::getProductInfo(1015);
                break;
            case 120:
                mSaleRow = IAPManager::getProductInfo(1019);
                mNormalRow = IAPManager::getProductInfo(1016);
                break;
            default:
                break;
        }
    }
    TakeParts(mRoot, kTemplate, [this] {
        mFragNum = mChildren.Component<engine::UILabel>("label_frag_num");
        mNowPrice = mChildren.Component<engine::UILabel>("label_now_price");
        mPreviousPrice = mChildren.Component<engine::UILabel>("label_previous_price");
        mQuit = mChildren.Component<engine::UILabel>("label_quit");
        mNeedNum = mChildren.Component<engine::UILabel>("label_need_num");
        mTitle = mChildren.Component<engine::UILabel>("label_title");
        mSubTitle = mChildren.Component<engine::UILabel>("label_sub_title");
        // Assigned, not appended, so a page built again does not run the handler twice for one
        // click.
        engine::UIEventListener::Get(mChildren.Get("btn_purchase"))->onClick = [this](engine::GameObject*) {
            OnPurchaseClick();
        };
        engine::UIEventListener::Get(mChildren.Get("btn_abandon"))->onClick = [this](engine::GameObject*) {
            OnAbandonClick();
        };
    });
    return mRoot.Get();
}

// A null row gives an empty text, so an offer without products shows blank prices.
std::string SpringSaleViewModule::PriceText(const ProductRow* row) {
    return row == nullptr ? std::string() : ShopPageParts::PriceText(row->GetProductId(), row->GetPriceText());
}

void SpringSaleViewModule::OnOpen() {
    if (!mRoot) {
        return;
    }
    // The 200 is the same total as kFullCount in SpringSaleMono but is written out here, so a new
    // total has to be entered in both. 150 fragments read "150/200", a missing module "0/200".
    mFragNum->text = std::to_string(mStore == nullptr ? 0 : mStore->GetRoleFragCount()) + "/200";
    mNeedNum->text = mHasTier ? std::to_string(mTier.mFragCount) : std::string();
    mNowPrice->text = PriceText(mSaleRow);
    mPreviousPrice->text = PriceText(mNormalRow);
    mQuit->text = Text(110);
    mTitle->text = Text(314);
    mSubTitle->text = Text(315);
}

// The processing view opens before the request, because a result callback closes it; if one ran at
// once with the order reversed, the view would open afterwards and stay.
void SpringSaleViewModule::OnPurchaseClick() {
    Views().OpenView("ProcessingViewModule");
    // The local copy ties the request and the log entry to the same row, whatever happens to the
    // member during the call.
    const ProductRow* sale = mSaleRow;
    IAPManager::PurchaseProduct(
        sale, [this](const ProductRow*) { OnPurchased(); }, [this](int32_t) { OnPurchaseFailed(); });
    const int32_t number = SaleNumber(sale);
    // Logged right after the request, whatever its result. 1019 gives "4", 1018 gives "5", and
    // 1017 or a missing row gives "6".
    const char* type = number == 1019 ? "4" : number == 1018 ? "5" : "6";
    AnalyticsHelper::LogTransaction("vostrel_games_rolechips", std::string("scenes=1&action=2&ptype=") + type);
}

// The paid mark is stored before Close, because closing leads to OnClose, which opens the fragment
// view; that view then finds the mark already set.
void SpringSaleViewModule::OnPurchased() {
    EncodeConfig::SetConfigUnecode(Key::KEY_PAYED_SPRING_SALE, "1");
    Close();
    Views().CloseView("ProcessingViewModule");
}

// Leaves the page open, so the player can try again or abandon the offer. The error code is
// dropped by the callback, and the purchase fields in the log are fixed zeros.
void SpringSaleViewModule::OnPurchaseFailed() {
    Views().CloseView("ProcessingViewModule");
    const int32_t number = SaleNumber(mSaleRow);
    const char* scene = number == 1019 ? "77" : number == 1018 ? "78" : "79";
    AnalyticsHelper::LogTransaction("vostrel_games_neigou", std::string("scenes=") + scene +
                                                                "&action=4&purchaseTime=0&purchasetoken=0&signature=0");
}

void SpringSaleViewModule::OnAbandonClick() {
    Close();
}

// Abandoning, a completed purchase and the end of the sale time all close the page through here,
// so each leads to the fragment view. The name map and labels are cleared before Release, so none
// of them still refers to the released page.
void SpringSaleViewModule::OnClose() {
    Views().OpenView("RoleFragCollectViewModule");
    mChildren = {};
    mFragNum = mNowPrice = mPreviousPrice = mQuit = mNeedNum = mTitle = mSubTitle = nullptr;
    Release(mRoot, kTemplate, false);
}

}  // namespace game
