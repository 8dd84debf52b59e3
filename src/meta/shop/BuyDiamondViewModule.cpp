/*
 * Runs the popup that offers diamonds for watching videos. OnOpen takes the price left by the
 * spending service, wires the buttons and shows either the video buttons or their waiting
 * versions. With no video ready but internet present, one routine counts down ten seconds and then
 * hands over to a second one that checks every five seconds. A finished video comes back through
 * OnVideoRewarded and ends in Grant, which pays the diamonds and closes the popup. The routines
 * and the language event rely on isOpen_, and waitingTextId_ remembers which waiting text to write
 * again.
 */
#include "meta/shop/BuyDiamondViewModule.h"

#include "ball/props/PropUtil.h"
#include "engine/assets/Localization.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/Numeric.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "foundation/Singleton.h"
#include "foundation/TimeManager.h"
#include "foundation/TransformUtils.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/RoutineSlots.h"
#include "meta/shop/BuyDiamondDataModule.h"
#include "meta/shop/DiamondSpendManager.h"
#include "persistence/EncodeConfig.h"
#include "run/GameManager.h"
#include "run/LivesManager.h"
#include "framework/UIHelper.h"
#include "ui/localisation/LanguageManager.h"

namespace game {

namespace {

using Scene = ADUtils::AD_SENCE;
using Type = ADUtils::AD_TYPE;

std::string Text(int32_t id) {
    return Singleton<LanguageManager>::GetInstance().GetText(id);
}

// A missing label (the waiting labels may be absent) is skipped.
void SetLabel(const engine::Ref<engine::GameObject>& go, const std::string& text) {
    if (!go) {
        return;
    }
    if (auto* label = TransformUtils::Component<engine::UILabel>(go)) {
        label->text = text;
    }
}

void Show(const engine::Ref<engine::GameObject>& go, bool active) {
    UIHelper::SetActive(go.Get(), active);
}

// Decides for both buttons with one query on the unlock scene. A click asks again for its own
// scene, so a visible button can still end in the dialog.
bool VideoReady() {
    return ADUtils::adCanShow(Scene::SENCE_UNLOCK, Type::TYPE_AD_VIDEO);
}

// Checks at the moment of the click, since a video that was ready when the buttons were drawn may
// be gone by now.
void ShowVideoOrDialog(Scene scene) {
    if (ADUtils::adCanShow(scene, Type::TYPE_AD_VIDEO)) {
        ADUtils::showAd(scene, Type::TYPE_AD_VIDEO);
        return;
    }
    UIHelper::ShowDialogYes(Text(72), Text(58), nullptr, 0);
}

}  // namespace

void BuyDiamondViewModule::SubscribeEvents(EventDispatcher& dispatcher) {
    dispatcher.AddListener(LocalMessageType::CC_REFRESH_LANGUAGE, this);
}

void BuyDiamondViewModule::HandleEvent(const EventMessage& message) {
    // The event can arrive while the popup is closed, when there are no labels to write, so it is
    // ignored then.
    if (message.id != static_cast<int32_t>(LocalMessageType::CC_REFRESH_LANGUAGE) || !isOpen_ || !m_root) {
        return;
    }
    RefreshContent();
    // A waiting text already on screen is rebuilt from its id, with the current countdown for 114.
    // With none shown, only the daily label needs its text again.
    if (waitingTextId_ != 0) {
        SetWaitingLabels(waitingTextId_);
    } else if (videoAvailable_) {
        SetLabel(preparLbl24_, DailyWaitingText());
    }
}

engine::GameObject* BuyDiamondViewModule::OnCreate() {
    dataModule_ = Singleton<DataModuleManager>::GetInstance().GetModule<BuyDiamondDataModule>("BuyDiamondDataModule");
    m_root = Instantiate(kTemplate);
    if (!m_root) {
        return nullptr;
    }
    const UIHelper::NameMap names = UIHelper::MapChildrenByName(m_root.Get());
    close_ = names.Find("close");
    progress_ = names.Find("progress");
    progress2_ = names.Find("progress2");
    surplus_ = names.Find("surplus");
    dialabVideo_ = names.Find("dialabVideo");
    dialabVideo24_ = names.Find("dialabVideo24");
    btnbgVideo_ = names.Find("btnbgVideo");
    btnbgVideo24_ = names.Find("btnbgVideo24");
    preparBtn_ = names.Find("PreparBtn");
    preparBtn24_ = names.Find("PreparBtn24");
    preparLbl_ = names.Find("PreparLbl");
    preparLbl24_ = names.Find("PreparLbl24");
    return m_root.Get();
}

void BuyDiamondViewModule::OnOpen() {
    if (!m_root) {
        return;
    }
    // The object can be opened more than once, so the state of the last opening is reset before
    // anything reads it.
    isOpen_ = true;
    countdown_ = 10;
    waitingTextId_ = 0;
    // Copied once, so the shortfall shown stays tied to the request that was current at opening.
    requiredDiamonds_ = dataModule_ != nullptr ? dataModule_->RequiredDiamonds : 0;
    engine::UIEventListener::Get(close_.Get())->onClick = [this](engine::GameObject*) { OnCloseClick(); };
    engine::UIEventListener::Get(btnbgVideo_.Get())->onClick = [this](engine::GameObject*) { OnDiamondVideoClick(); };
    engine::UIEventListener::Get(btnbgVideo24_.Get())->onClick = [this](engine::GameObject*) {
        OnDailyDiamondVideoClick();
    };
    RefreshVideoButtons();
    videoAvailable_ = VideoReady();
    if (videoAvailable_) {
        const bool daily = DailyOfferAvailable();
        Show(preparBtn24_, !daily);
        Show(btnbgVideo24_, daily);
        SetLabel(preparLbl24_, DailyWaitingText());
    } else if (GameManager::HasInternet()) {
        // The waiting texts first appear a second later, when the routine takes its first step.
        RoutineSlots::StartRoutine(RoutinePurpose::WAIT_FOR_REFRESH_REWARDVIDEO, RefreshVideoButtonsLater());
    } else {
        // Without internet no countdown starts, and text 90 shows at once.
        SetWaitingLabels(90);
    }
    RefreshContent();
}

void BuyDiamondViewModule::OnClose() {
    // Cleared before the root is released: a routine that still wakes up sees it and returns
    // before touching the labels.
    isOpen_ = false;
    RoutineSlots::StopRoutines({RoutinePurpose::WAIT_FOR_SHOPPING_ADS, RoutinePurpose::WAIT_FOR_REFRESH_REWARDVIDEO});
    Release(m_root, kTemplate, true);
}

void BuyDiamondViewModule::OnCloseClick() {
    Close();
}

void BuyDiamondViewModule::OnDiamondVideoClick() {
    ShowVideoOrDialog(Scene::SCENE_ADD_DIAMOND);
}

void BuyDiamondViewModule::OnDailyDiamondVideoClick() {
    ShowVideoOrDialog(Scene::SCENE_ADD_DIAMOND24);
}

// Sorts the reward by the scene its video was shown for; other scenes are ignored, as they belong
// to no button here.
void BuyDiamondViewModule::OnVideoRewarded(int32_t scene) {
    if (scene == static_cast<int32_t>(Scene::SCENE_ADD_DIAMOND)) {
        OnDiamondVideoRewarded();
    } else if (scene == static_cast<int32_t>(Scene::SCENE_ADD_DIAMOND24)) {
        OnDailyDiamondVideoRewarded();
    }
}

void BuyDiamondViewModule::OnDiamondVideoRewarded() {
    Grant(kVideoDiamonds, false);
}

void BuyDiamondViewModule::OnDailyDiamondVideoRewarded() {
    Grant(kDailyVideoDiamonds, true);
}

// A video's diamonds count in both running totals. The goods and the daily stamp are stored
// together.
void BuyDiamondViewModule::Grant(int32_t amount, bool daily) {
    engine::StoreTransaction transaction;
    DiamondSpendManager::AddToTotal(EncodeConfig::Key::KEY_DIAMOND_BUY, amount);
    DiamondSpendManager::AddToTotal(EncodeConfig::Key::KEY_DIAMOND_CONSUME, amount);
    // A player without lives also gets one ball, whichever of the two videos was watched.
    if (LivesManager::OutOfLives()) {
        PropUtil::addProp(PropUtil::ID_BALL, 1);
    }
    Close();
    // The addition stops at the largest int32 value, so a huge count cannot wrap to a negative
    // one.
    PropUtil::Set_Diamond(engine::SaturatingAdd(PropUtil::Get_Diamond(), amount));
    if (daily) {
        // Written under the key and in the format that DailyOfferAvailable relies on, so this
        // stamp is what closes the daily offer.
        engine::PlayerPrefs::SetString(dailyRewardKey, DateTimeUtils::FormatDateTime(DateTimeUtils::GetNow(),
                                                                                    DateTimeUtils::StoredFormat));
    }
    transaction.Commit();
    if (daily) {
        engine::PlayerPrefs::Save();
    }
}

// Each button and its waiting version are switched as a pair, so one of the two shows. The plain
// video needs only a ready video; the daily one also needs its offer to be open.
void BuyDiamondViewModule::RefreshVideoButtons() {
    videoAvailable_ = VideoReady();
    if (videoAvailable_) {
        Show(preparBtn_, false);
        Show(btnbgVideo_, true);
        const bool daily = DailyOfferAvailable();
        Show(preparBtn24_, !daily);
        Show(btnbgVideo24_, daily);
        return;
    }
    Show(preparBtn_, true);
    Show(btnbgVideo_, false);
    Show(preparBtn24_, true);
    Show(btnbgVideo24_, false);
}

void BuyDiamondViewModule::RefreshContent() {
    const int32_t held = PropUtil::Get_Diamond();
    SetLabel(dialabVideo_, engine::Format("X{0}", kVideoDiamonds));
    SetLabel(dialabVideo24_, engine::Format("X{0}", kDailyVideoDiamonds));
    SetLabel(progress_, Text(423));
    // The shortfall is the price minus the diamonds held: a price of 540 with 500 held gives 40.
    SetLabel(progress2_, engine::Format(Text(424), engine::WrapSub(requiredDiamonds_, held)));
    if (held < 1000) {
        SetLabel(surplus_, engine::Format(Text(422), held));
    } else {
        SetLabel(surplus_, engine::Format(Text(422), std::string("999+")));
    }
}

bool BuyDiamondViewModule::DailyOfferAvailable() const {
    return DateTimeUtils::IsDayPassedSinceStored(dailyRewardKey);
}

// With the offer open the daily button waits only for a video, so it gets the general text 90;
// otherwise it gets the daily text.
std::string BuyDiamondViewModule::DailyWaitingText() const {
    return DailyOfferAvailable() ? Text(90) : engine::Localization::Get("dailyLb");
}

void BuyDiamondViewModule::SetWaitingLabels(int32_t textId) {
    // Remembered so that a language change can write the same text again.
    waitingTextId_ = textId;
    // Only text 114 has a place for the seconds; other ids are shown as they are.
    const std::string text = textId == 114 ? engine::Format(Text(114), countdown_) : Text(textId);
    SetLabel(preparLbl_, text);
    // A daily offer already used up keeps its own text, since no countdown will bring it back.
    SetLabel(preparLbl24_, DailyOfferAvailable() ? text : engine::Localization::Get("dailyLb"));
}

// Steps once a second from 10: the first step shows 9, the ninth shows 1, and the tenth reaches 0,
// switches to text 90 and starts the slower check.
engine::Routine BuyDiamondViewModule::RefreshVideoButtonsLater() {
    while (true) {
        co_await engine::WaitForSeconds(1.0f);
        // The popup may have closed during the wait, so this is tested before any label is
        // touched.
        if (!isOpen_) {
            co_return;
        }
        --countdown_;
        if (countdown_ < 1) {
            SetWaitingLabels(90);
            RoutineSlots::StartRoutine(RoutinePurpose::WAIT_FOR_SHOPPING_ADS, WaitForVideoAd());
            co_return;
        }
        SetWaitingLabels(114);
    }
}

engine::Routine BuyDiamondViewModule::WaitForVideoAd() {
    while (true) {
        co_await engine::WaitForSeconds(5.0f);
        if (!isOpen_) {
            co_return;
        }
        // The loop goes on after a video is found, so the buttons also return to waiting if the
        // video is no longer available.
        RefreshVideoButtons();
    }
}

}  // namespace game
