/*
 * Runs the present-gift page: shows which of three gifts can be taken, grants them, and offers a
 * purchase and a way to the event's level. OnCreate finds the parts, and OnOpen compares the
 * collected count with the gift table and arms the gifts that were reached. Taking a gift stores
 * its flag and props and notifies listeners. A completed purchase runs the same gift refresh and
 * restarts the gauge animation in PresentGiftMono.
 */
#include "meta/events/PresentGiftViewModule.h"

#include <array>

#include "ball/props/PropUtil.h"
#include "engine/runtime/Format.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "foundation/Singleton.h"
#include "foundation/TransformUtils.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/ViewModuleManager.h"
#include "meta/events/PresentGiftMono.h"
#include "meta/events/ReceiveCollectionRewardViewModule.h"
#include "meta/shop/IAPManager.h"
#include "persistence/EncodeConfig.h"
#include "platform/AnalyticsHelper.h"
#include "render/materials/MaterialManager.h"
#include "run/GameManager.h"
#include "run/LevelLauncher.h"
#include "ui/framework/NGUIMatchTool.h"

namespace game {
namespace {

using Key = EncodeConfig::Key;
constexpr const char* kReport = "vostrel_games_neigou";
constexpr int32_t kBackgroundLevel = 53;

// What one gift needs: the count that unlocks it, the sprite and size shown once opened, and the
// key of its taken flag.
struct GiftRow {
    int32_t unlockAt;
    const char* openedSprite;
    int32_t width, height;
    Key key;
};

// Row indexes this table by the Gift value, so the rows must stay in the enum's order. A count of
// 9 reaches the first two gifts (3 and 8) but not the third (15).
constexpr std::array<GiftRow, 3> kGifts = {{
    {3, "pg_low_gift_open", 123, 106, Key::KEY_RECEIVE_LOW_REWARD},
    {8, "pg_medium_gift_open", 150, 119, Key::KEY_RECEIVE_MEDIUM_REWARD},
    {15, "pg_high_gift_open", 190, 153, Key::KEY_RECEIVE_HIGH_REWARD},
}};

const GiftRow& Row(PresentGiftViewModule::Gift gift) {
    return kGifts[static_cast<size_t>(gift)];
}

// Does nothing when the home-level callback is not set.
void ShowLevel35AtHome() {
    if (LevelLauncher::services.SetHomeLevelToShow) {
        LevelLauncher::services.SetHomeLevelToShow(PresentGiftDataModule::kEventLevel);
    }
}

}  // namespace

engine::GameObject* PresentGiftViewModule::OnCreate() {
    mRoot = Instantiate(kTemplate);
    if (!mRoot) {
        return nullptr;
    }
    mGiftData = Singleton<DataModuleManager>::GetInstance().GetModule<PresentGiftDataModule>("PresentGiftDataModule");
    // The lookups below all go through this map, so it has to be built first. It is kept for
    // OnOpen, which still needs the backgrounds.
    mChildren = UIHelper::MapChildrenByName(mRoot.Get());
    mHigh = {mChildren.Component<engine::UISprite>("sprite_high_gift"), mChildren.Get("sprite_high_light")};
    mMedium = {mChildren.Component<engine::UISprite>("sprite_medium_gift"), mChildren.Get("sprite_medium_light")};
    mLow = {mChildren.Component<engine::UISprite>("sprite_low_gift"), mChildren.Get("sprite_low_light")};
    mTitle = mChildren.Component<engine::UILabel>("label_title");
    mSubtitle = mChildren.Component<engine::UILabel>("label_subtitle");
    mPurchaseLabel = mChildren.Component<engine::UILabel>("label_purchase");
    mFreeLabel = mChildren.Component<engine::UILabel>("label_free");
    for (const char* name : {"texture_bg", "sprite_bg", "btn_free", "btn_purchase", "FAQ", "label_purchase_num",
                             "label_num_low", "label_num_medium", "label_num_high", "sprite_snow_gauge",
                             "sprite_snow_gauge_cn"}) {
        mChildren.Get(name);  // the template must have them all
    }
    // May be null; later uses check it, so the page works without the gauge component.
    mWidget = TransformUtils::Component<PresentGiftMono>(mRoot);
    // The view object can be opened again after closing, so a new page must not inherit the
    // event-over subtitle from the last one.
    mEventOverShown = false;
    engine::UIEventListener::Get(mChildren.Get("close"))->onClick = [this](engine::GameObject*) {
        Close();
    };
    engine::UIEventListener::Get(mChildren.Get("btn_free"))->onClick = [this](engine::GameObject*) { OnFree(); };
    engine::UIEventListener::Get(mChildren.Get("btn_purchase"))->onClick = [this](engine::GameObject*) { OnPurchase(); };
    engine::UIEventListener::Get(mChildren.Get("FAQ"))->onClick = [this](engine::GameObject*) { OnHelp(); };
    return mRoot.Get();
}

void PresentGiftViewModule::OnOpen() {
    if (!mRoot) {
        return;
    }
    RefreshGifts();
    auto* background = mChildren.Component<engine::UITexture>("texture_bg");
    // Before the materials are set up there is no world background to ask for.
    if (MaterialManager::m_materialManager() != nullptr || !MaterialManager::WorldTextures().empty()) {
        // Without a texture the background keeps the one from the template.
        if (auto texture = MaterialManager::GetTextureByLevelNumber(kBackgroundLevel, MaterialName::Background)) {
            background->mainTexture = texture;
        }
    }
    NGUIMatchTool::SetArrangement(background, NGUIMatchTool::Arrangement::EqualRatioVertical, 0);
    NGUIMatchTool::SetArrangement(mChildren.Component<engine::UISprite>("sprite_bg"),
                                  NGUIMatchTool::Arrangement::EqualRatioVertical, 0);
    RefreshTexts();
}

void PresentGiftViewModule::RefreshTexts() {
    mTitle->text = Text(271);
    // The flag is remembered so that a later text refresh does not bring back the normal subtitle
    // after TakeGift has shown the event as over.
    mSubtitle->text = Text(mEventOverShown ? 277 : 272);
    mPurchaseLabel->text = Text(164);
    mFreeLabel->text = Text(283);
}

// Returns a reference to the member, so callers work on the stored parts. A value other than Low
// or Medium gives the high gift.
PresentGiftViewModule::GiftParts& PresentGiftViewModule::Parts(Gift gift) {
    return gift == Gift::Low ? mLow : gift == Gift::Medium ? mMedium : mHigh;
}

bool PresentGiftViewModule::IsTaken(Gift gift) const {
    // Without the data module a gift counts as not taken.
    if (mGiftData == nullptr) {
        return false;
    }
    switch (gift) {
        case Gift::Low:
            return mGiftData->IsLowRewardReceived();
        case Gift::Medium:
            return mGiftData->IsMediumRewardReceived();
        case Gift::High:
            return mGiftData->IsHighRewardReceived();
    }
    return false;
}

// Called on open and after a purchase, so it fetches the module and count afresh. Gifts whose
// threshold is not reached are not touched: they get no light and no click handler from here.
void PresentGiftViewModule::RefreshGifts() {
    mGiftData = Singleton<DataModuleManager>::GetInstance().GetModule<PresentGiftDataModule>("PresentGiftDataModule");
    mCollectCount = mGiftData != nullptr ? mGiftData->GetCollectCount() : 0;
    for (const Gift gift : {Gift::High, Gift::Medium, Gift::Low}) {
        if (mCollectCount >= Row(gift).unlockAt) {
            UpdateGift(gift);
        }
    }
}

// Safe to repeat while the page is open: assigning onClick replaces the earlier handler, so one
// click still takes the gift once. A gift already taken gets no handler.
void PresentGiftViewModule::UpdateGift(Gift gift) {
    if (IsTaken(gift)) {
        ShowOpened(gift);
        return;
    }
    GiftParts& parts = Parts(gift);
    UIHelper::SetActive(parts.light, true);
    engine::UIEventListener::Get(parts.sprite->gameObject())->onClick = [this, gift](engine::GameObject*) {
        TakeGift(gift);
    };
}

void PresentGiftViewModule::ShowOpened(Gift gift) {
    GiftParts& parts = Parts(gift);
    UIHelper::SetActive(parts.light, false);
    // The opened picture has a different size, so the dimensions from the table are set along with
    // the sprite name.
    parts.sprite->spriteName = Row(gift).openedSprite;
    parts.sprite->SetDimensions(Row(gift).width, Row(gift).height);
}

// The gift's mark and its props are one write: a gift is either taken with all it holds or
// not taken at all.
void PresentGiftViewModule::TakeGift(Gift gift) {
    ShowOpened(gift);
    auto* popup = Views().GetView<ReceiveCollectionRewardViewModule>("ReceiveCollectionRewardViewModule");
    // The popup's gift type is set before it is opened. The ball test here must also come before
    // the transaction below, because adding the ball would change its answer.
    if (popup != nullptr) {
        if (gift == Gift::Low) {
            popup->giftType = EGiftType::low;
        } else if (gift == Gift::Medium) {
            popup->giftType = EGiftType::medium;
        } else if (!PropUtil::HasBall(kSnowBall)) {
            popup->giftType = EGiftType::high;
        }
    }
    Views().OpenView("ReceiveCollectionRewardViewModule");
    {
        engine::StoreTransaction transaction;
        // This flag is what IsTaken reads when the page is next opened, so it keeps the gift from
        // being offered again.
        EncodeConfig::SetConfigUnecode(Row(gift).key, "1");
        switch (gift) {
            case Gift::Low:
                PropUtil::addProp(PropUtil::ID_SHIELD, 3);
                PropUtil::addProp(PropUtil::ID_FUHUO, 4);
                break;
            case Gift::Medium:
                PropUtil::addProp(PropUtil::ID_KEY, 3);
                PropUtil::addProp(PropUtil::ID_SHIELD, 6);
                PropUtil::addProp(PropUtil::ID_FUHUO, 8);
                PropUtil::addProp(PropUtil::ID_BALL, 50);
                break;
            case Gift::High:
                // The ball is added just when the player does not have it yet; the gift is marked
                // as taken in both cases.
                if (!PropUtil::HasBall(kSnowBall)) {
                    PropUtil::addProp(kSnowBall, 1);
                }
                break;
        }
    }
    // TakeGift does not check the flag itself, so the handler is removed to stop a second click
    // from granting the props again while the page stays open.
    if (GiftParts& parts = Parts(gift); parts.sprite != nullptr) {
        engine::UIEventListener::Get(parts.sprite->gameObject())->onClick = nullptr;
    }
    // Sent after the transaction's block has ended, so listeners run outside the grouped write.
    Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(LocalMessageType::CC_RECEIVE_GIFT));
    // With the activity off, taking a gift also ends the countdown: clearing mTimeCorrect stops
    // Update from rewriting the label, which is then hidden.
    if (mGiftData == nullptr || !mGiftData->IsActivityOn()) {
        if (mWidget != nullptr) {
            mWidget->mTimeCorrect = false;
            if (mWidget->mLabelTime) {
                mWidget->mLabelTime->gameObject()->SetActive(false);
            }
        }
        mEventOverShown = true;
        mSubtitle->text = Text(277);
    }
}

// What the button does depends on how the page was reached, so whoever opens the page must set
// openType first. FirstCollectFragUI sets Result.
void PresentGiftViewModule::OnFree() {
    switch (openType) {
        case EOpenType::Result:
            // The player is already in the event's level, so closing the page is enough.
            if (GameManager::WorldNum() == PresentGiftDataModule::kEventLevel) {
                Close();
                return;
            }
            // The home level is chosen before the escape event goes out, so it is already set when
            // listeners react.
            ShowLevel35AtHome();
            Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(LocalMessageType::CC_GAME_ESC));
            break;
        case EOpenType::SelectRole:
            ShowLevel35AtHome();
            Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(LocalMessageType::CC_GAME_ESC));
            break;
        case EOpenType::Login:
            // This page is among the open views, so nothing after this call touches its widgets.
            // The home level is again set before the login view opens.
            Views().CloseAllViews();
            ShowLevel35AtHome();
            Views().OpenView("LoginViewModule");
            break;
    }
}

void PresentGiftViewModule::OnPurchase() {
    // The success callback captures this view, so the view object must outlive a pending purchase.
    // The failure callback reports a fixed text and ignores the code it receives.
    IAPManager::PurchaseProduct(
        IAPManager::getProductInfo(kProduct), [this](const ProductRow*) { OnPurchased(); },
        [](int32_t) {
            AnalyticsHelper::LogTransaction(kReport, "scenes=6&action=4&purchaseTime=0&purchasetoken=0&signature=0");
        });
    AnalyticsHelper::LogTransaction(kReport, "entrance=0&item=0&button=2");
    AnalyticsHelper::LogTransaction(kReport, "scenes=6&action=2&purchaseTime=0&purchasetoken=0&signature=0");
}

void PresentGiftViewModule::OnPurchased() {
    if (!mRoot) {
        // The parts are gone by then, so there is nothing to redraw; the next OnOpen reads the
        // count again.
        return;  // the page was closed meanwhile
    }
    // Both this and PurchaseSuccess read the count from the store, so the bought amount must be
    // stored before this callback runs. The gifts are armed first, then the gauge is animated.
    RefreshGifts();
    if (mWidget != nullptr) {
        mWidget->PurchaseSuccess();
    }
    const int32_t count = mGiftData != nullptr ? mGiftData->GetCollectCount() : 0;
    AnalyticsHelper::LogTransaction(kReport, "entrance=11&item=" + engine::ToString(count) + "&button=0");
}

void PresentGiftViewModule::OnHelp() {
    // The callback is empty because closing the help dialog changes nothing on this page.
    UIHelper::ShowDialogYes(Text(276), Text(76), [] {}, 1);
}

void PresentGiftViewModule::OnClose() {
    // The map, the gift parts and the labels refer to objects inside the template instance, so
    // they are dropped before Release. openType is not reset and keeps its value until someone
    // sets it again.
    mChildren = {};
    mWidget = nullptr;
    mLow = mMedium = mHigh = {};
    mTitle = mSubtitle = mPurchaseLabel = mFreeLabel = nullptr;
    Release(mRoot, kTemplate, false);
}

}  // namespace game
