/*
 * Shows the artist sale while its time window is open and carries a purchase from click to
 * unlocked levels. OnOpen works out the window from the stored first-show time and closes the page
 * at once if it is over. OnBuyClick hands the price to DiamondSpendManager, which answers through
 * OnSpendSuccess or OnSpendFailed. Success grants the goods first and then moves to level 48;
 * failure opens the get-diamonds popup. The spend callbacks and the countdown's end reach the page
 * by name through the view manager, so they hold no pointer to it.
 */
#include "meta/shop/CorvaneSaleViewModule.h"

#include "ball/props/PropUtil.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/TimeSpan.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "foundation/GameLog.h"
#include "foundation/Singleton.h"
#include "foundation/TimeManager.h"
#include "run/RunExternals.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/ViewModuleManager.h"
#include "level/UnlockDataModule.h"
#include "meta/shop/CorvaneSaleDataModule.h"
#include "meta/shop/DiamondSpendManager.h"
#include "meta/shop/ShopPageParts.h"
#include "persistence/EncodeConfig.h"
#include "render/textures/WorldTextureLoader.h"
#include "run/LevelLauncher.h"
#include "ui/framework/TweenTime.h"
#include "framework/UIHelper.h"

namespace game {

namespace {

// These have to stay the props that CorvaneSaleDataModule checks, or a finished purchase would not
// count as bought.
constexpr int32_t kSaleItemProps[] = {PropUtil::ID_UNLOCK_ALONE_BY_CORVANE, 2001, 2002};

// A widget missing from the prefab is skipped before its picture is loaded.
void ShowPicture(const engine::Ref<engine::UITexture>& widget, int32_t level) {
    if (widget) {
        widget->mainTexture = WorldTextureLoader::GetWorldTexture(level, CorvaneSaleViewModule::kFallbackPicture);
    }
}

}  // namespace

engine::GameObject* CorvaneSaleViewModule::OnCreate() {
    root_ = Instantiate(kTemplate);
    if (!root_) {
        return nullptr;
    }
    const UIHelper::NameMap names = UIHelper::MapChildrenByName(root_.Get());
    close_ = names.Get("close");
    purchase_ = names.Get("btn_purchase");
    buyCaption_ = names.Component<engine::UILabel>("btn_label");
    singlePrice_ = names.Component<engine::UILabel>("label_single_price");
    giftTitle_ = names.Component<engine::UILabel>("title_gift");
    saleCaption_ = names.Component<engine::UILabel>("label_sale");
    saleTime_ = names.Component<engine::UILabel>("label_sale_time");
    price_ = names.Component<engine::UILabel>("label_diamond_level_num");
    singleFaded_ = names.Component<engine::UITexture>("texture_single_faded");
    alone_ = names.Component<engine::UITexture>("alone");
    faded_ = names.Component<engine::UITexture>("faded");
    aloneRemix_ = names.Component<engine::UITexture>("alone_remix");
    return root_.Get();
}

void CorvaneSaleViewModule::OnOpen() {
    ShopPageParts::OnClick(close_.Get(), [this] { OnCloseClick(close_.Get()); });
    ShopPageParts::OnClick(purchase_.Get(), [this] { OnBuyClick(purchase_.Get()); });
    RefreshTexts();

    // A first-show time that is missing or does not read counts as a sale that is over.
    const std::string stored = EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_FIRST_SHOW_CORVANE_SALE_TIME, "");
    engine::DateTime start;
    // The text must match the stored format exactly; an empty value, as when no time was ever
    // stored, fails here too.
    const bool readable = engine::DateTime::TryParseExact(stored, DateTimeUtils::StoredFormat, start);
    if (!readable) {
        GameLog::Log("SALE: the artist sale's first-show time does not read: '" + stored + "'; the sale is over");
    }
    // The window is three days counted from the exact first-show time, not from midnight: a start
    // on the 1st at 10:00 gives an end on the 4th at 10:00.
    const engine::DateTime end = readable ? start + engine::TimeSpan::FromDays(kSaleDays) : start;
    // The parse result is tested first, so an unreadable time never reaches the comparison.
    // Returning here also keeps the countdown and the pictures from being set up on a closing
    // page.
    if (!readable || !DateTimeUtils::IsNowBetween(DateTimeUtils::GetNow(), start, end)) {
        Close();
        return;
    }
    if (saleTime_) {
        // The countdown gets the same start and end as the check above, so the label and the page
        // agree on when the sale stops.
        auto* countdown = saleTime_->gameObject()->AddComponent<TweenTime>();
        countdown->m_startTime = start;
        countdown->m_endTime = end;
        // Captures nothing, so it stays valid even if the page is gone when the countdown
        // finishes.
        countdown->onFinished = [] { OnCountdownEnd(); };
    }
    // Level 48 fills two widgets, the single picture and its place among the three.
    ShowPicture(singleFaded_, kLevelFaded);
    ShowPicture(faded_, kLevelFaded);
    ShowPicture(alone_, kLevelAlone);
    ShowPicture(aloneRemix_, kLevelAloneRemix);
}

void CorvaneSaleViewModule::RefreshTexts() {
    ShopPageParts::SetText(buyCaption_.Get(), ShopPageParts::Text(105));
    // Built from the constant that is also charged, so the label reads "x540" and cannot drift
    // from the price taken.
    ShopPageParts::SetText(price_.Get(), engine::Format("x{0}", kPrice));
    ShopPageParts::SetText(giftTitle_.Get(), ShopPageParts::Text(382));
    ShopPageParts::SetText(saleCaption_.Get(), ShopPageParts::Text(383));
}

// Owning every sale item already, the player pays nothing again: the levels are theirs. The
// spending service keeps a refused request, so its callbacks hold nothing of this call or of
// this page: they find the page by its name when they run.
void CorvaneSaleViewModule::OnBuyClick(engine::GameObject* /*clicked*/) {
    if (HasBoughtAllSaleItems()) {
        ShowLevel48();
        return;
    }
    Singleton<DiamondSpendManager>::GetInstance().SpendDiamonds(
        kProduct, kPrice,
        [](int32_t productId) {
            if (auto* page = Views().GetView<CorvaneSaleViewModule>("CorvaneSaleViewModule")) {
                page->OnSpendSuccess(productId);
            }
        },
        [](int32_t productId) {
            if (auto* page = Views().GetView<CorvaneSaleViewModule>("CorvaneSaleViewModule")) {
                page->OnSpendFailed(productId);
            }
        });
}

// Called inside the spend's store write, so the price and the sale items are stored together.
void CorvaneSaleViewModule::OnSpendSuccess(int32_t productId) {
    // Only this sale's product grants the goods. The inner block ends the transaction object's
    // life before the page starts to change views.
    if (productId == kProduct) {
        engine::StoreTransaction transaction;
        GrantSaleItems();
    }
    ShowLevel48();
}

// Used both after a purchase and by a player who already owns everything, so it must not grant or
// charge anything.
void CorvaneSaleViewModule::ShowLevel48() {
    ViewModuleManager& views = Singleton<ViewModuleManager>::GetInstance();
    views.CloseView(GetName());
    // In the menu the home page can show the level directly. From any other state the level is
    // noted first and the game is then told to leave.
    if (RunExternals::IsCurrentState("MenuState")) {
        LevelLauncher::ShowLevelOnHome(kLevelFaded);
        return;
    }
    views.CloseAllViews();
    // The hook may be unset, in which case the game still leaves but no level is noted.
    if (LevelLauncher::services.SetHomeLevelToShow) {
        LevelLauncher::services.SetHomeLevelToShow(kLevelFaded);
    }
    Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(LocalMessageType::CC_GAME_ESC));
}

// The three levels, and the check props that tell the result page the sale is bought.
void CorvaneSaleViewModule::GrantSaleItems() {
    // Sets the state without looking at the old one, so a level the player had already unlocked
    // simply stays unlocked.
    for (int32_t level : {kLevelAlone, kLevelAloneRemix, kLevelFaded}) {
        UnlockDataModule::SetLockState(level, UnlockDataModule::eLockState::UNLOCK);
    }
    for (int32_t prop : kSaleItemProps) {
        // Tops up only what is missing: a player holding 7 but not 2001 or 2002 gets those two,
        // and the count of 7 stays as it was.
        if (PropUtil::getPropCount(prop) < 1) {
            PropUtil::addProp(prop, 1);
        }
    }
}

// The spending service has already written the price, 540, to the diamond data module, so the
// popup can show the shortfall when it opens. This page is not closed here.
void CorvaneSaleViewModule::OnSpendFailed(int32_t /*productId*/) {
    Singleton<ViewModuleManager>::GetInstance().OpenView("BuyDiamondViewModule");
}

void CorvaneSaleViewModule::OnCloseClick(engine::GameObject* /*clicked*/) {
    Close();
}

// Static, because the countdown calls it without a page; closing by name needs none.
void CorvaneSaleViewModule::OnCountdownEnd() {
    Singleton<ViewModuleManager>::GetInstance().CloseView("CorvaneSaleViewModule");
}

bool CorvaneSaleViewModule::HasBoughtAllSaleItems() {
    return CorvaneSaleDataModule::HasBoughtAllSaleItems();
}

// The pictures are released last, after the root whose widgets draw them, and by level number
// rather than by widget.
void CorvaneSaleViewModule::OnClose() {
    close_ = purchase_ = nullptr;
    buyCaption_ = singlePrice_ = giftTitle_ = saleCaption_ = saleTime_ = price_ = nullptr;
    singleFaded_ = alone_ = faded_ = aloneRemix_ = nullptr;
    Release(root_, kTemplate, true);
    for (int32_t level : {kLevelAlone, kLevelAloneRemix, kLevelFaded}) {
        WorldTextureLoader::ReleaseWorldTextures(level);
    }
}

}  // namespace game
