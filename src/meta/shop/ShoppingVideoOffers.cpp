/*
 * Drives the shop's rewarded videos from availability to reward. On opening, OpenStepsOfOffers
 * either finds a video ready, starts a countdown that hands over to five-second polling, or
 * without internet just sets the labels. ShowVideo starts a video, and OnVideoRewarded later
 * grants the goods, after which delayed routines refresh and animate the counter. The routines run
 * on after a wait during which the page may have closed, so they check the page or its parts
 * before touching them.
 */
#include "meta/shop/ShoppingViewModule.h"

#include "engine/assets/Localization.h"
#include "engine/runtime/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/runtime/Numeric.h"
#include "engine/runtime/Parse.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"
#include "ball/props/PropUtil.h"
#include "content/CloudConfig.h"
#include "foundation/TimeManager.h"
#include "framework/RoutineSlots.h"
#include "meta/shop/ShopPageParts.h"
#include "persistence/EncodeConfig.h"
#include "run/GameManager.h"
#include "run/LivesManager.h"
#include "framework/UIHelper.h"

// The shop's six rewarded-video offers: their buttons and waiting stand-ins, the countdown and
// polling while no video is ready, the rewards with their counter bump, the daily revive offer
// and the daily allowance of shield videos.

namespace game {

namespace {

bool VideoReady(ADUtils::AD_SENCE scene) {
    return ADUtils::adCanShow(scene, ADUtils::AD_TYPE::TYPE_AD_VIDEO);
}

}  // namespace

bool ShoppingViewModule::IsDailyHeartsOfferAvailable() {
    return DateTimeUtils::IsDayPassedSinceStored("DAILYREWARDHEARTS");
}

void ShoppingViewModule::RefreshVideoButtons() {
    // The readiness of this one scene stands for all six offers here; ShowVideo asks again for the
    // scene actually clicked.
    videoAvailable_ = VideoReady(ADUtils::AD_SENCE::SENCE_UNLOCK);
    for (int32_t i = 0; i < kOfferCount; ++i) {
        if (i == kHearts24) {
            continue;
        }
        ShopPageParts::SetActive(offers_[i].buttonObject, videoAvailable_);
        ShopPageParts::SetActive(offers_[i].waitingObject, !videoAvailable_);
    }
    const bool daily = videoAvailable_ && IsDailyHeartsOfferAvailable();
    ShopPageParts::SetActive(offers_[kHearts24].buttonObject, daily);
    ShopPageParts::SetActive(offers_[kHearts24].waitingObject, !daily);
}

void ShoppingViewModule::SetWaitingLabels(const std::string& text) {
    for (int32_t i = 0; i < kOfferCount; ++i) {
        if (i != kHearts24) {
            ShopPageParts::SetText(offers_[i].label.Get(), text);
        }
    }
    // Once the daily reward is taken, its label keeps the daily text and does not take part in the
    // countdown.
    ShopPageParts::SetText(offers_[kHearts24].label.Get(),
                           IsDailyHeartsOfferAvailable() ? text : engine::Localization::Get("dailyLb"));
}

void ShoppingViewModule::OpenStepsOfOffers() {
    videoAvailable_ = VideoReady(ADUtils::AD_SENCE::SENCE_UNLOCK);
    // With a video ready, neither the countdown nor the polling is started, and only the daily
    // offer is adjusted here.
    if (videoAvailable_) {
        const bool daily = IsDailyHeartsOfferAvailable();
        ShopPageParts::SetActive(offers_[kHearts24].buttonObject, daily);
        ShopPageParts::SetActive(offers_[kHearts24].waitingObject, !daily);
        ShopPageParts::SetText(offers_[kHearts24].label.Get(),
                               daily ? ShopPageParts::Text(90) : engine::Localization::Get("dailyLb"));
        return;
    }
    if (GameManager::HasInternet()) {
        RoutineSlots::StartRoutine(RoutinePurpose::WAIT_FOR_REFRESH_REWARDVIDEO, RefreshVideoButtonsLater());
        return;
    }
    SetWaitingLabels(ShopPageParts::Text(90));
}

// One step a second: the waiting labels count 9 down to 1, then the polling takes over.
engine::Routine ShoppingViewModule::RefreshVideoButtonsLater() {
    co_await engine::WaitForSeconds(1.0f);
    // The page may have closed during the wait; returning here also ends the chain, since the next
    // step is started only further down.
    if (!isOpen_) {
        co_return;
    }
    --countdown_;
    // From 2, one step shows 1; the next reaches 0, sets the plain waiting text and starts the
    // polling in place of another countdown step.
    if (countdown_ < 1) {
        SetWaitingLabels(ShopPageParts::Text(90));
        RoutineSlots::StartRoutine(RoutinePurpose::WAIT_FOR_SHOPPING_ADS, WaitForVideoAd());
        co_return;
    }
    SetWaitingLabels(engine::Format(ShopPageParts::Text(114), countdown_));
    RoutineSlots::StartRoutine(RoutinePurpose::WAIT_FOR_REFRESH_REWARDVIDEO, RefreshVideoButtonsLater());
}

engine::Routine ShoppingViewModule::WaitForVideoAd() {
    co_await engine::WaitForSeconds(5.0f);
    if (!isOpen_) {
        co_return;
    }
    RefreshVideoButtons();
    RoutineSlots::StartRoutine(RoutinePurpose::WAIT_FOR_SHOPPING_ADS, WaitForVideoAd());
}

void ShoppingViewModule::ShowVideo(ADUtils::AD_SENCE scene) {
    // The buttons can be up to a polling interval old and reflect another scene, so readiness is
    // checked again at the click. Showing the video grants nothing by itself.
    if (VideoReady(scene)) {
        ADUtils::showAd(scene, ADUtils::AD_TYPE::TYPE_AD_VIDEO);
        return;
    }
    UIHelper::ShowDialogYes(ShopPageParts::Text(72), ShopPageParts::Text(58), nullptr, 0);
}

void ShoppingViewModule::OnVideoRewarded(int32_t scene) {
    switch (static_cast<ADUtils::AD_SENCE>(scene)) {
        case ADUtils::AD_SENCE::SENCE_FREE_BALL:
            OnFreeBallVideoRewarded();
            break;
        case ADUtils::AD_SENCE::SCENE_ADD_KEYS:
            OnKeysVideoRewarded();
            break;
        case ADUtils::AD_SENCE::SCENE_ADD_HEARTS:
            OnHeartsVideoRewarded();
            break;
        case ADUtils::AD_SENCE::SCENE_ADD_HEARTS24:
            OnHearts24VideoRewarded();
            break;
        case ADUtils::AD_SENCE::SCENE_ADD_SHIELDS:
            OnShieldsVideoRewarded();
            break;
        case ADUtils::AD_SENCE::SCENE_ADD_SUPERHEART_SALE:
            OnSuperHeartVideoRewarded();
            break;
        // A reward for a scene that is not one of the six offers is ignored.
        default:
            break;
    }
}

// The counter's bump after half a second, then every icon back to scale one.
void ShoppingViewModule::StartRewardRoutines(int32_t scene) {
    RoutineSlots::StartRoutine(RoutinePurpose::WAIT_FOR_A_SECOND, PlayCountBumpLater(scene));
    RoutineSlots::StartRoutine(RoutinePurpose::WAIT_FOR_A_SECOND, ResetIconScalesLater());
}

void ShoppingViewModule::OnFreeBallVideoRewarded() {
    // The goods are granted before the routines start, so the delayed bump reads the new count.
    // The number passed on only selects a counter in PlayCountBumpLater and must match a case
    // there.
    LivesManager::RechargeLives(10);
    StartRewardRoutines(2);
}

void ShoppingViewModule::OnKeysVideoRewarded() {
    // The saturating add holds a count at the top of its range instead of letting it wrap to a
    // negative number.
    PropUtil::Set_YaoShi(engine::SaturatingAdd(PropUtil::Get_YaoShi(), 2));
    StartRewardRoutines(31);
}

void ShoppingViewModule::OnHeartsVideoRewarded() {
    PropUtil::Set_Fuhuo(engine::SaturatingAdd(PropUtil::Get_Fuhuo(), 2));
    StartRewardRoutines(32);
}

void ShoppingViewModule::OnShieldsVideoRewarded() {
    PropUtil::Set_Shield(engine::SaturatingAdd(PropUtil::Get_Shield(), 2));
    StartRewardRoutines(34);
}

void ShoppingViewModule::OnSuperHeartVideoRewarded() {
    // The sum is computed once so that the stored key and the prop get the same number: with 3
    // super hearts both receive 5.
    const int32_t count = engine::SaturatingAdd(PropUtil::Super_Heart(), 2);
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_SHOWED_USE_SUPER_HEART, std::to_string(count));
    PropUtil::Set_SuperHeart(count);
    StartRewardRoutines(35);
}

void ShoppingViewModule::OnHearts24VideoRewarded() {
    PropUtil::Set_Fuhuo(engine::SaturatingAdd(PropUtil::Get_Fuhuo(), 4));
    RoutineSlots::StartRoutine(RoutinePurpose::WAIT_FOR_A_SECOND, ResetIconScalesLater());
    engine::PlayerPrefs::SetString(dailyRewardKey_,
                                   DateTimeUtils::FormatDateTime(DateTimeUtils::GetNow(), DateTimeUtils::StoredFormat));
    engine::PlayerPrefs::Save();
    if (root_) {
        ShopPageParts::SetText(offers_[kHearts24].label.Get(), engine::Localization::Get("dailyLb"));
        ShopPageParts::SetActive(offers_[kHearts24].buttonObject, false);
        ShopPageParts::SetActive(offers_[kHearts24].waitingObject, true);
    }
    StartRewardRoutines(33);
}

engine::Routine ShoppingViewModule::PlayCountBumpLater(int32_t scene) {
    co_await engine::WaitForSeconds(0.5f);
    int32_t counter = -1;
    switch (scene) {
        case 2:
            counter = kBallCount;
            break;
        case 31:
            counter = kKeyCount;
            break;
        case 32:
        // The ordinary and the daily hearts offer both add revives, so 32 and 33 bump the same
        // counter.
        case 33:
            counter = kReviveCount;
            break;
        case 34:
            counter = kShieldCount;
            break;
        case 35:
            counter = kSuperHeartCount;
            break;
        default:
            co_return;
    }
    Counter& shown = counters_[counter];
    if (!shown.label) {
        co_return;
    }
    // The count is read after the wait, not when the reward came, so the label includes changes
    // made in that half second; a count of 7 shows as "X 7".
    ShopPageParts::SetText(shown.label.Get(), "X " + std::to_string(CountOf(counter)));
    if (shown.tween) {
        shown.tween->PlayForward();
    }
}

engine::Routine ShoppingViewModule::ResetIconScalesLater() {
    co_await engine::WaitForSeconds(1.4f);
    // The ball counter's tween stands for the whole set: without it no icon is reset.
    if (!counters_[kBallCount].tween) {
        co_return;
    }
    // All tweens are disabled in a first pass, so that one still running cannot change a scale
    // after the second pass has reset it.
    for (Counter& counter : counters_) {
        if (counter.tween) {
            counter.tween->SetEnabled(false);
        }
    }
    for (Counter& counter : counters_) {
        if (counter.iconObject) {
            counter.iconObject->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        }
    }
}

bool ShoppingViewModule::GetDailyShowFlag() {
    const std::string_view dateKey = EncodeConfig::NameOf(EncodeConfig::Key::key_show_shield_ad);
    const std::string_view countKey = EncodeConfig::NameOf(EncodeConfig::Key::key_show_shield_ad_count);
    const std::string stored = engine::PlayerPrefs::GetString(dateKey);
    const std::string today = DateTimeUtils::FormatDateTime(DateTimeUtils::GetNow(), "yyyy-MM-dd");
    // The dates are compared as text for equality only, so a missing date or one from another day,
    // earlier or later, starts a new allowance. Within the same day the remaining count decides;
    // this method never lowers it.
    if (stored == today) {
        return engine::PlayerPrefs::GetInt(countKey, 0) > 0;
    }
    int32_t allowance = 5;
    engine::TryParseInt(CloudConfig::GetValue("key_result_shield_ad_time", "5"), allowance);
    engine::PlayerPrefs::SetInt(countKey, allowance);
    // The date is written after the count, so a day is marked as begun only once its allowance is
    // in place.
    engine::PlayerPrefs::SetString(dateKey, today);
    return true;
}

}  // namespace game
