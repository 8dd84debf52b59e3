/*
 * Runs the offer page from opening to hand-over around two guarded routines. OnOpen fills the
 * texts, binds the clicks and, when no video can be shown, starts PreparationCountdown, which
 * passes on to VideoReadyPoll. Both routines watch m_counting, which OnOpen sets and OnClose
 * clears, so a closed page ends them. The page is left either through GrantVideoReward, once a
 * video was rewarded, or through CloseAndContinue. RefreshView can be called again at any time
 * while the root exists, and both the window timers and the events rely on that.
 */
#include "pages/ingame/PurchaseSuperHeartViewModule.h"

#include "ball/props/PropUtil.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/TimeSpan.h"
#include "engine/scene/Routine.h"
#include "foundation/Singleton.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/RoutineSlots.h"
#include "framework/ViewModuleManager.h"
#include "level/LevelExternals.h"
#include "level/objects/FinishManager.h"
#include "persistence/EncodeConfig.h"
#include "run/ArchivePointResurrectionDataModule.h"
#include "run/BackKey.h"
#include "run/GameManager.h"
#include "run/InSituResurrectionDataModule.h"
#include "run/RunClock.h"
#include "ui/framework/TweenTime.h"
#include "framework/UIHelper.h"
#include "pages/ingame/RevivePageParts.h"

namespace game {
namespace {

using Parts = RevivePageParts;
// This pair goes into every adCanShow and showAd call here, so the poll, the button and the click
// all ask about the same placement.
constexpr auto kScene = ADUtils::AD_SENCE::SCENE_ADD_SUPERHEART;
constexpr auto kVideo = ADUtils::AD_TYPE::TYPE_AD_VIDEO;
const engine::Vector3 kItemInWindow{0.0f, 0.0f, 0.0f};
// Used whenever explain_3 is hidden: item_3_explain then sits 18 units lower than it does beside
// the countdown text.
const engine::Vector3 kItemOutsideWindow{0.0f, -18.0f, 0.0f};

// A timer on the page's root whose finish re-tests its window.
void AddWindowTimer(engine::GameObject* root, engine::DateTime end, double days, std::function<void()> finished) {
    auto* timer = root->AddComponent<TweenTime>();
    // The window is given by its end, so its start is counted back. With 3 days and an end on the
    // 10th at noon, it starts on the 7th at noon.
    timer->SetUtcWindow(end - engine::TimeSpan::FromDays(days), end);
    timer->onFinished = std::move(finished);
}

void Place(engine::GameObject* go, engine::Vector3 position) {
    if (go != nullptr) {
        go->transform()->SetLocalPosition(position);
    }
}

}  // namespace

void PurchaseSuperHeartViewModule::SubscribeEvents(EventDispatcher& dispatcher) {
    dispatcher.AddListener(LocalMessageType::CC_REFRESH_TIME, this);
    dispatcher.AddListener(LocalMessageType::CC_CHANGE_TIME_FORWARD, this);
    dispatcher.AddListener(LocalMessageType::CC_REFRESH_LANGUAGE, this);
}

void PurchaseSuperHeartViewModule::HandleEvent(const EventMessage& message) {
    const auto id = static_cast<LocalMessageType>(message.id);
    // The listener registration is not tied to the page being open, so events that arrive while it
    // is closed are dropped here.
    if (!IsOpen()) {
        return;
    }
    if (id == LocalMessageType::CC_REFRESH_LANGUAGE) {
        // A language change needs these two calls besides RefreshView, which does not touch
        // explain_1, performance or the preparation label.
        ShowTexts();
        ShowPreparation();
    }
    if (id == LocalMessageType::CC_REFRESH_TIME || id == LocalMessageType::CC_CHANGE_TIME_FORWARD ||
        id == LocalMessageType::CC_REFRESH_LANGUAGE) {
        RefreshView();
    }
}

engine::GameObject* PurchaseSuperHeartViewModule::OnCreate() {
    UIHelper::NameMap names;
    m_root = Instantiate(kTemplate, names);
    if (!m_root) {
        return nullptr;
    }
    m_close = names.Get("close");
    m_btn1 = names.Get("btn_1");
    m_performance = names.Get("performance");
    m_explain1 = names.Get("explain_1");
    m_explain2 = names.Get("explain_2");
    m_explain3 = names.Get("explain_3");
    m_num1 = names.Get("num_1");
    m_btnPrepar = names.Get("btn_prepar");
    m_preparLb = names.Find("preparLb");
    m_item3Explain = names.Get("item_3_explain");
    m_saleTag1 = names.Get("sale_tag_1");
    return m_root.Get();
}

void PurchaseSuperHeartViewModule::OnOpen() {
    if (!m_root) {
        return;
    }
    // Must be set before the countdown starts, since the routine ends itself at its first tick
    // when it finds this false.
    m_counting = true;
    m_waitSeconds = 10;
    // Each running window gets its own timer on the root, so both can be pending at once. The
    // install window's end only needs a redraw, while the privilege's end also clears the stored
    // privilege.
    if (InSituResurrectionDataModule::IsWithinDaysOfInstall()) {
        if (const auto end = InSituResurrectionDataModule::InstallWindowEnd()) {
            AddWindowTimer(m_root.Get(), *end, InSituResurrectionDataModule::kInstallWindowDays, [this] { RefreshView(); });
        }
    }
    if (InSituResurrectionDataModule::HasRevivePrivilege()) {
        if (const auto end = InSituResurrectionDataModule::PrivilegeEnd()) {
            AddWindowTimer(m_root.Get(), *end, InSituResurrectionDataModule::kPrivilegeDays,
                           [this] { OnPrivilegeExpired(); });
        }
    }
    // Keeps ShowPreparation silent until the first tick, so a language change within the first
    // second does not write the label early.
    m_preparing = false;
    ShowTexts();
    RefreshView();
    Parts::SetLabel(m_num1.Get(), engine::Format("x{0}", kSuperHeartsPerVideo));
    Parts::OnClick(m_close.Get(), [this] { CloseAndContinue(); });
    Parts::OnClick(m_btn1.Get(), [this] { OnVideoClick(); });
    // With a video available at once, neither the countdown nor the poll is started.
    if (ADUtils::adCanShow(kScene, kVideo)) {
        return;
    }
    if (GameManager::HasInternet()) {
        RoutineSlots::StartRoutine(RoutinePurpose::WAIT_FOR_UNLOCK, PreparationCountdown());
    } else {
        // Offline there is nothing to count: zero seconds makes ShowPreparation choose the waiting
        // text immediately, and no routine is started.
        m_waitSeconds = 0;
        m_preparing = true;
        ShowPreparation();
    }
}

// The two texts that stand when the page opens; the missing count is the one of the open.
void PurchaseSuperHeartViewModule::ShowTexts() {
    // The number shown is the multiplier less the super hearts held: with a multiplier of 4 and 1
    // heart it is 3.
    Parts::SetLabel(m_explain1.Get(), engine::Format(Parts::Text(343), InSituResurrectionDataModule::GetPriceMultiplier() -
                                                                          PropUtil::Super_Heart()));
    Parts::SetLabel(m_performance.Get(), engine::Format(Parts::Text(330), FinishManager::ProgressPercentage()));
}

// The preparation label: the seconds left, then the wait for a video.
void PurchaseSuperHeartViewModule::ShowPreparation() {
    if (!m_preparing) {
        return;
    }
    if (m_waitSeconds < 1) {
        Parts::SetLabelText(m_preparLb.Get(), 90);
    } else {
        Parts::SetLabel(m_preparLb.Get(), engine::Format(Parts::Text(114), m_waitSeconds));
    }
}

void PurchaseSuperHeartViewModule::OnClose() {
    // Cleared before the routines are stopped. A routine that still resumes afterwards sees it and
    // returns without touching the labels.
    m_counting = false;
    RoutineSlots::StopRoutine(RoutinePurpose::WAIT_FOR_SHOPPING_ADS);
    RoutineSlots::StopRoutine(RoutinePurpose::WAIT_FOR_UNLOCK);
    Release(m_root, kTemplate, false);
    for (auto* child : {&m_close, &m_btn1, &m_performance, &m_explain1, &m_explain2, &m_explain3, &m_num1,
                        &m_btnPrepar, &m_preparLb, &m_item3Explain, &m_saleTag1}) {
        *child = nullptr;
    }
}

void PurchaseSuperHeartViewModule::OnVideoRewarded(int32_t /*scene*/) {
    GrantVideoReward();
}

void PurchaseSuperHeartViewModule::OnVideoFailed(int32_t /*scene*/) {
    OnVideoRewardFailed();
}

// The hand-over tells the revive-in-place page how many super hearts were granted, as it shows.
void PurchaseSuperHeartViewModule::GrantVideoReward() {
    // The stored text is the new total while the event carries only the gain: from 1 heart, "3" is
    // written and 2 is sent. The total is set before the dispatch so that listeners read the new
    // count.
    const int32_t hearts = PropUtil::Super_Heart() + kSuperHeartsPerVideo;
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_SHOWED_USE_SUPER_HEART, std::to_string(hearts));
    PropUtil::Set_SuperHeart(hearts);
    Singleton<EventDispatcher>::GetInstance().Dispatch(
        EventMessage(LocalMessageType::CC_CLOSE_PURCHASE_SUPER_HEART_UI, kSuperHeartsPerVideo));
    Close();
}

// Giving the revive up goes where closing the revive-in-place page would.
void PurchaseSuperHeartViewModule::CloseAndContinue() {
    Parts::CloseAndContinue([this] { Close(); }, Parts::ResultPageOrder::CloseFirst);
}

void PurchaseSuperHeartViewModule::OnVideoClick() {
    // Asked again at the click, because a video that was ready when the button appeared may be
    // gone by now. The reward comes later through OnVideoRewarded.
    if (ADUtils::adCanShow(kScene, kVideo)) {
        ADUtils::showAd(kScene, kVideo);
    }
}

void PurchaseSuperHeartViewModule::RefreshView() {
    if (!m_root) {
        return;
    }
    const auto end = InSituResurrectionDataModule::InstallWindowEnd();
    // The end is tested together with the window because it is an optional that the branch
    // dereferences.
    if (InSituResurrectionDataModule::IsWithinDaysOfInstall() && end) {
        Parts::SetLabelText(m_explain2.Get(), 426);
        // The added hour keeps the text from reading zero near the end: 20 minutes before it, left
        // is 1 h 20 min and shows as 0 days and 1 hour.
        const engine::TimeSpan left = *end + engine::TimeSpan::FromHours(1) - RunClock::Now();
        Parts::Show(m_explain3.Get(), true);
        Parts::SetLabel(m_explain3.Get(), engine::Format(Parts::Text(399), left.Days(), left.Hours()));
        Place(m_item3Explain.Get(), kItemInWindow);
    } else {
        Parts::Show(m_saleTag1.Get(), false);
        Parts::SetLabelText(m_explain2.Get(), 427);
        Parts::Show(m_explain3.Get(), false);
        Place(m_item3Explain.Get(), kItemOutsideWindow);
    }
    // Has to come after the branch above, since it overrides it: a privilege holder sees no
    // countdown even inside the install window. The explain_2 text chosen there stays.
    if (InSituResurrectionDataModule::HasRevivePrivilege()) {
        Parts::Show(m_explain3.Get(), false);
        Place(m_item3Explain.Get(), kItemOutsideWindow);
    }
}

void PurchaseSuperHeartViewModule::RefreshVideoButton() {
    // Exactly one of the two buttons is shown after this call.
    const bool ready = ADUtils::adCanShow(kScene, kVideo);
    Parts::Show(m_btnPrepar.Get(), !ready);
    Parts::Show(m_btn1.Get(), ready);
}

void PurchaseSuperHeartViewModule::OnPrivilegeExpired() {
    // Written before the redraw, because RefreshView asks HasRevivePrivilege again.
    PropUtil::Set_Revive_Privilege(0);
    RefreshView();
}

// The counts 9 to 1 a second apart, then the wait for a video.
engine::Routine PurchaseSuperHeartViewModule::PreparationCountdown() {
    while (true) {
        co_await engine::WaitForSeconds(1.0f);
        // The page may have closed during the second just waited, so the flag is tested before the
        // count or the label is touched.
        if (!m_counting) {
            RoutineSlots::StopRoutine(RoutinePurpose::WAIT_FOR_UNLOCK);
            co_return;
        }
        --m_waitSeconds;
        m_preparing = true;
        ShowPreparation();
        // Opened at 10, the count reaches 0 on the tenth tick. ShowPreparation has by then put up
        // the waiting text, and the poll takes over in its own slot.
        if (m_waitSeconds < 1) {
            RoutineSlots::StartRoutine(RoutinePurpose::WAIT_FOR_SHOPPING_ADS, VideoReadyPoll());
            co_return;
        }
    }
}

engine::Routine PurchaseSuperHeartViewModule::VideoReadyPoll() {
    while (true) {
        // The wait comes first, so the buttons are first updated about 15 seconds after opening.
        // The loop keeps running once a video is ready, and swaps the buttons back if it stops
        // being available.
        co_await engine::WaitForSeconds(5.0f);
        if (!m_counting) {
            RoutineSlots::StopRoutine(RoutinePurpose::WAIT_FOR_SHOPPING_ADS);
            co_return;
        }
        RefreshVideoButton();
    }
}

void PurchaseSuperHeartViewModule::InstallBackKey() {
    // The handler captures no page and looks it up at each key press, so it holds no pointer that
    // could outlive the page. Without a page the key does nothing.
    BackKey::PurchaseSuperHeartCloseAndContinue = [] {
        if (auto* page = Views().GetView<PurchaseSuperHeartViewModule>("PurchaseSuperHeartViewModule")) {
            page->CloseAndContinue();
        }
    };
}

}  // namespace game
