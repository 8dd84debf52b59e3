/*
 * Runs the normal result page, from filling it after a run to starting the next one. OnCreate
 * binds the pooled page object, and OnOpen settles the counters, fragments and pickups of the run
 * before it draws the list, the summary and the buttons. HandleEvent then redraws the parts that a
 * purchase, a video or a changed prop touches, and two of its events open the page themselves. The
 * arrow slides the page away to the countdown page, and a recharge there brings it back. Because
 * one run can open the page several times, m_awardFragmentsOnOpen and runPickupsGranted keep its
 * rewards from being given twice.
 */
#include "pages/result/ResultNormalViewModule.h"

#include <algorithm>
#include <exception>

#include "ball/BallManager.h"
#include "ball/props/PropUtil.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/Parse.h"
#include "engine/store/KeyValueStore.h"
#include "ball/props/PropsShield.h"
#include "engine/scene/Debug.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPlayTween.h"
#include "engine/ui/UITweener.h"
#include "foundation/Singleton.h"
#include "foundation/TimeManager.h"
#include "content/CloudConfig.h"
#include "foundation/TransformUtils.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/RoutineSlots.h"
#include "framework/ViewModuleManager.h"
#include "framework/ViewPool.h"
#include "level/LevelInformationDataModule.h"
#include "level/UnlockDataModule.h"
#include "level/WorldProgressStore.h"
#include "level/BeatRowRecorder.h"
#include "level/tiles/CrownBoxManager.h"
#include "level/tiles/FinishManager.h"
#include "meta/fragments/RoleFragCollectDataModule.h"
#include "meta/shop/PlayPackageDataModule.h"
#include "persistence/EncodeConfig.h"
#include "persistence/SafePrefs.h"
#include "platform/NativeUtils.h"
#include "platform/VideoSharingManager.h"
#include "run/GameInput.h"
#include "platform/PlayerProfiler.h"
#include "run/GameManager.h"
#include "run/GameManagerLeave.h"
#include "run/LivesManager.h"
#include "run/MusicPlayer.h"
#include "run/RunClock.h"
#include "run/RunExternals.h"
#include "ui/framework/TweenTime.h"
#include "pages/recommend/RecommendLevelDataModule.h"
#include "pages/recommend/UIResultRecommendGrid.h"
#include "pages/result/ResultDataModule.h"
#include "pages/result/ResultNeighbours.h"

namespace game {
namespace {

// The name under which the view manager opens, closes and looks up this page; the summary panel is
// given it too.
constexpr const char* kName = "ResultNormalViewModule";
constexpr const char* kFirstResultKey = "MMFIRSTRESULT";
constexpr float kSlideSeconds = 0.5f;

EventDispatcher& Events() {
    return Singleton<EventDispatcher>::GetInstance();
}

BallManager* Balls() {
    return Singleton<DataModuleManager>::GetInstance().GetModule<BallManager>("BallDataModule");
}

using W = ResultWidgets;

}  // namespace

// The result data is not looked up yet, so the panel starts with null and OnCreate replaces it
// with one that has the data.
ResultNormalViewModule::ResultNormalViewModule()
    : m_summary(RunSummaryPanel::Page::Normal, kName, nullptr) {}

ResultNormalViewModule::~ResultNormalViewModule() = default;

void ResultNormalViewModule::SubscribeEvents(EventDispatcher& dispatcher) {
    // These are the numeric ids of LocalMessageType values. A case added to HandleEvent needs its
    // id here as well, or the dispatcher does not deliver the event.
    for (int32_t id : {12, 11, 13, 53, 59, 63, 19, 66, 68, 73, 80, 81, 82}) {
        dispatcher.AddListener(id, this);
    }
}

bool ResultNormalViewModule::IsOpen() const {
    return Views().IsViewOpen(kName);
}

// Member code uses the name W in two ways: W(...) calls this lookup, while W:: means the
// ResultWidgets alias, since name lookup before :: ignores functions. Code that dereferences the
// result tests it for null first.
engine::GameObject* ResultNormalViewModule::W(const char* name) const {
    return m_children.Find(name);
}

// A missing key reads as 0, so a new player counts as being on the first result until OnOpen
// raises the stored count.
bool ResultNormalViewModule::IsFirstResult() {
    return SafePrefs::GetInt(kFirstResultKey, 0) == 0;
}

engine::GameObject* ResultNormalViewModule::OnCreate() {
    m_data = Singleton<DataModuleManager>::GetInstance().GetModule<ResultDataModule>("ResultDataModule");
    m_summary = RunSummaryPanel(RunSummaryPanel::Page::Normal, kName, m_data);
    ViewPool* pool = Views().GetViewPool();
    // The page object belongs to the view pool and is not instantiated here. It keeps its state
    // between openings, which is why OnOpen resets the widgets it may have changed.
    engine::GameObject* root = pool != nullptr ? pool->m_ResultNormalViewModule.Get() : nullptr;
    if (root == nullptr || m_data == nullptr) {
        engine::Debug::LogError("ResultNormalViewModule: no page object or no ResultDataModule");
        return nullptr;
    }
    m_root = root;
    // The name map comes before Bind and before the first W(...) call, as both look widgets up in
    // it.
    m_children = UIHelper::MapChildrenByName(root);
    m_summary.Bind(m_children, root);
    m_rootTween = m_summary.rootTween();
    engine::GameObject* scroll = W("scroll_view_recommend");
    m_recommendScrollView = TransformUtils::Component<engine::UIScrollView>(scroll);
    if (engine::GameObject* grid = W("grid")) {
        auto* layout = grid->GetComponent<UIResultRecommendGrid>();
        // The layout values are set only on a grid added here; a grid already on the page keeps
        // its own.
        if (layout == nullptr) {
            layout = grid->AddComponent<UIResultRecommendGrid>();
            layout->arrangement = engine::UIGrid::Arrangement::Vertical;
            layout->sorting = engine::UIGrid::Sorting::Vertical;
            layout->cellWidth = 600.0f;
            layout->cellHeight = 180.0f;
        }
        m_recommendGrid = layout;
    }
    m_scrollBackground = W("sprite_scroll_bg");
    m_scrollHintUp = W("sprite_effect_up");
    m_scrollHintDown = W("sprite_effect_down");
    m_uiCamera = engine::GameObject::Find("Camera");
    using Self = ResultNormalViewModule;
    // A button the page does not have is skipped, and the others are still bound.
    const auto bind = [this](const char* name, std::function<void(engine::GameObject*)> handler) {
        if (engine::GameObject* go = W(name)) {
            engine::UIEventListener::Get(go)->onClick = std::move(handler);
        }
    };
    bind("btn_share", PageTap<&Self::OnClickShare>(this));
    bind("btn_video_free", PageTap<&Self::OnClickFreeVideo>(this));
    bind("arrowTP", PageTap<&Self::OnClickArrow>(this));
    bind("btn_restart", PageTap<&Self::OnClickRestart>(this));
    bind("btn_next", PageTap<&Self::OnClickNext>(this));
    bind("btn_play", PageTap<&Self::OnClickPlay>(this));
    bind("sprite_menu", PageTap<&Self::OnClickMenu>(this));
    bind("sprite_frag", PageTap<&Self::OnClickFragment>(this));
    return root;
}

void ResultNormalViewModule::OnOpen() {
    if (m_data == nullptr || !m_root) {
        return;
    }
    if (IsFirstResult()) {
        W::SetActive(W("Arrow"), true);
        // Raised after the check above, so the arrow hint shows on the first result only: the
        // count goes from 0 to 1 and IsFirstResult is false from then on.
        SafePrefs::SetInt(kFirstResultKey, SafePrefs::GetInt(kFirstResultKey, 0) + 1);
    } else {
        W::SetActive(W("Arrow"), false);
    }
    ++m_data->m_resultPagesOpened;
    OpenTicketsPageIfNeeded();
    // All three containers are hidden and the label is put back to -160 before any is shown, so
    // nothing from an earlier opening stays visible.
    W::SetActive(W("container_tickets"), false);
    W::SetActive(W("container_health"), false);
    W::SetActive(W("container_unlimited_ball_time"), false);
    W::SetLocalPosition(W("label_remain_balls"), 0.0f, -160.0f, 0.0f);
    if (LevelInformationDataModule::IsCurrentLevelLockedInfo()) {
        W::SetActive(W("container_tickets"), true);
        // With two free plays left this reads "2/3". The label moves from -160 to -140 while the
        // tickets are shown.
        W::SetText(W("ticket_num"), engine::Format("{0}/3", LevelInformationDataModule::freePlaysLeft));
        W::SetLocalPosition(W("label_remain_balls"), 0.0f, -140.0f, 0.0f);
    }
    // A tower run is decided first: it shows health in place of the remaining balls, even while a
    // play package is active.
    if (ResultNeighbours::TowerRun()) {
        W::SetActive(W("container_health"), true);
        W::SetText(W("health_num"), engine::Format("{0}/5", PropUtil::health()));
        W::SetActive(W("label_remain_balls"), false);
    } else if (!PlayerProfiler::HavePurchasedPermanentPremium() && PlayPackageDataModule::IsPackageActive()) {
        W::SetActive(W("label_remain_balls"), false);
        W::SetActive(W("container_unlimited_ball_time"), true);
        if (engine::GameObject* label = W("unlimited_ball_time")) {
            auto* countdown = label->GetComponent<TweenTime>();
            if (countdown == nullptr) {
                countdown = label->AddComponent<TweenTime>();
            }
            // The purchase time is stamped in UTC; the package module has just read it as active.
            const engine::DateTime end = PlayPackageDataModule::WindowEnd().value_or(RunClock::Now());
            // The window's start is worked out backwards, as its end less kWindowHours. Without a
            // stored end the present time stands in, so the window has no time left.
            countdown->SetUtcWindow(end - engine::TimeSpan::FromHours(PlayPackageDataModule::kWindowHours), end);
            countdown->onFinished = [this] { OnUnlimitedBallTimeFinished(); };
        }
    }
    Events().Dispatch(EventMessage(LocalMessageType::CC_LAST_MAX_ROLE_FRAG));
    RecommendLevelDataModule::CountRecommendedLevelPlay();
    // False only when a recharge brings the page back for a run whose fragments were already
    // awarded.
    if (m_awardFragmentsOnOpen) {
        RoleFragCollectDataModule::AwardLevelProgressFrags(GameManager::WorldNum(), WorldProgressStore::GetLastPercent());
        const auto* levelFrags = Singleton<DataModuleManager>::GetInstance().GetModule<ReceiveUnlockLevelFragDataModule>(
            "ReceiveUnlockLevelFragDataModule");
        if (levelFrags != nullptr && levelFrags->mLevelFragNum > 0) {
            Views().OpenView("ReceiveUnlockLevelFragViewModule");
        }
    }
    if (ResultNeighbours::TowerRun()) {
        // A tower run that ended with no health left reports no floor progress.
        if (PropUtil::health() != 0) {
            ResultNeighbours::Call(ResultNeighbours::SetFloorProgress, WorldProgressStore::GetLastPercent());
        }
        if (ResultNeighbours::TowerIdle() && !ResultDataModule::IsWorldJustCompleted()) {
            Views().OpenView("ClimbingTowerViewModule");
        }
    }
    m_cameraTagsSwapped = false;
    ResultNeighbours::Call(ResultNeighbours::ShowCollectedOnResult, GameManager::WorldNum());
    m_data->EnsureBackground();
    // The list is built before RefreshButtons, which sets the height of the bottom row by whether
    // the list is shown.
    BuildRecommendList();
    GrantRunPickups();
    m_summary.ShowCrowns(WorldProgressStore::GetLastCrowns());
    m_summary.ShowRunSummary();
    RefreshButtons();
    m_summary.ShowCollectFragment();
    CheckTrialBallUsedUp();
}

// Opens the tickets page with a state taken from the lock, the progress and the free plays left.
// On a locked level with a record and a threshold of 50, a run of 60 gives 2 with plays left and 1
// without, while a run of 40 gives 0 without plays and opens nothing with them. A tower run never
// opens it.
void ResultNormalViewModule::OpenTicketsPageIfNeeded() {
    if (ResultNeighbours::TowerRun()) {
        return;
    }
    const float progress = FinishManager::ProgressPercent();
    const int32_t level = GameManager::WorldNum();
    int32_t state = 0;
    const LevelInformationRecord* record = LevelInformationDataModule::GetRecord(level);
    if (record != nullptr && UnlockDataModule::GetLockState(level) != UnlockDataModule::eLockState::UNLOCK) {
        if (progress >= record->m_passThreshold) {
            state = LevelInformationDataModule::HasFreePlaysLeft() ? 2 : 1;
        } else if (LevelInformationDataModule::HasFreePlaysLeft()) {
            return;
        } else {
            state = 0;
        }
    } else {
        // Without a record, or on an unlocked level, only the threshold table can open the page:
        // the level must be listed, still locked, and its threshold reached.
        const auto pass = UnlockDataModule::m_passThresholds.find(level);
        if (pass == UnlockDataModule::m_passThresholds.end() || UnlockDataModule::GetLockState(level) == UnlockDataModule::eLockState::UNLOCK ||
            progress < pass->second) {
            return;
        }
        state = 2;
    }
    ResultNeighbours::Call(ResultNeighbours::SetTicketsOpenState, state);
    Views().OpenView("TicketsUseUpViewModule");
}

void ResultNormalViewModule::GrantRunPickups() {
    const int32_t balls = GameManager::BallThisGame;
    const int32_t shields = GameManager::ShieldThisGame;
    // The page opens again for the same run (a declined offer, the arrow, the events that bring
    // it back): the run's figures stay, but they are granted once.
    if (!runPickupsGranted) {
        // Set before the props are added, so that anything that opens the page again during the
        // grant finds it already done.
        runPickupsGranted = true;
        if (balls != 0) {
            PropUtil::addProp(PropUtil::ID_BALL, balls);
        }
        if (shields != 0) {
            PropUtil::addProp(PropUtil::ID_SHIELD, shields);
        }
    }
    // The first completion of a level that is not yet passed hides the box. The pickups are
    // granted above either way.
    const bool firstWin = ResultDataModule::IsWorldJustCompleted() && !ResultDataModule::IsCurrentLevelPassed();
    const bool show = CrownBoxManager::IsCrownLevel() && !firstWin && (balls != 0 || shields != 0);
    W::SetActive(W("SuperiseBox"), show);
    // One kind is enough to show the box, so 3 balls and no shield read "+ 3" and "+ 0".
    if (show) {
        W::SetText(W("box_ball_label"), "+ " + std::to_string(balls));
        W::SetText(W("box_dun_label"), "+ " + std::to_string(shields));
        W::PlayGroup(W("group_box_ball"));
        W::PlayGroup(W("group_box_dun"));
    }
}

void ResultNormalViewModule::RefreshButtons() {
    // Everything is hidden first and each branch shows only its own buttons, so a second call
    // after the lives change leaves none behind.
    for (const char* name : {"btn_restart", "btn_play", "btn_next", "btn_video_free", "btn_share", "btn_more"}) {
        W::SetActive(W(name), false);
    }
    const bool tower = ResultNeighbours::TowerRun();
    // A tower run does not depend on lives, so it gets the play buttons even when none are left.
    if (!LivesManager::OutOfLives() || tower) {
        if (engine::GameObject* row = W("container_bottom_btn")) {
            SetLocalY(row->transform(), m_data->IsRecommendListShown() ? m_data->m_bottomRowYWithList : m_data->m_bottomRowY);
        }
        // Restart and next appear together for a completed level that is already passed; other
        // results, and all tower runs, get the single play button.
        if (ResultDataModule::IsWorldJustCompleted() && ResultDataModule::IsCurrentLevelPassed() && !tower) {
            W::SetActive(W("btn_restart"), true);
            W::SetActive(W("btn_next"), true);
        } else {
            W::SetActive(W("btn_play"), true);
        }
        W::SetActive(W("btn_share"), true);
        return;
    }
    const bool video = ADUtils::adCanShow(ADUtils::AD_SENCE::SENCE_RESLUT_BEFORE, ADUtils::AD_TYPE::TYPE_AD_VIDEO) &&
                       CloudConfig::GetValue("key_close_result_video_before", "1") == "1";
    // Being online is enough to show the button, even with no video ready; OnClickFreeVideo checks
    // again and then shows a dialog.
    if (video || GameManager::HasInternet()) {
        W::SetActive(W("btn_video_free"), true);
        W::SetText(W("label_for_video_free"), engine::Format(W::Text(20), 10));
    }
    W::SetText(W("btn_more"), W::Text(255));
    W::SetActive(W("btn_more"), true);
}

void ResultNormalViewModule::SetLocalY(engine::Transform* transform, float y) {
    const engine::Vector3 at = transform->localPosition();
    transform->SetLocalPosition(engine::Vector3{at.x, y, at.z});
}

// Asks for the role page when the current ball is in one of the two not-test states and the player
// is past the new-user rounds. It runs on opening and again on play and restart, so the offer
// comes back while the ball stays in that state.
void ResultNormalViewModule::CheckTrialBallUsedUp() {
    BallManager* balls = Balls();
    if (balls == nullptr) {
        return;
    }
    const BallTestType test = balls->IsCanTestBall(balls->m_currentBallType);
    const RoleFragCollectDataModule* fragments = ResultDataModule::GetRoleFragModule();
    if ((test == BallTestType::NOT_TEST || test == BallTestType::NOT_TEST_MERGE) && fragments != nullptr &&
        fragments->IsPastNewUserRounds()) {
        Events().Dispatch(EventMessage(LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE,
                                       RoleFragCollectDataModule::RoleFragOpenRequest(RoleFragOpenType::OutOfTest,
                                                                                     balls->m_currentBallType)));
    }
}

// Changes the page from the unlimited-time display to the count of balls left, when the countdown
// ends or CC_CHANGE_TIME_FORWARD arrives.
void ResultNormalViewModule::ShowRemainBalls() {
    W::SetActive(W("container_unlimited_ball_time"), false);
    if (engine::GameObject* label = W("unlimited_ball_time")) {
        if (auto* countdown = label->GetComponent<TweenTime>()) {
            engine::DestroyImmediate(countdown);
        }
    }
    W::SetActive(W("label_remain_balls"), true);
    W::SetText(W("label_remain_balls"), engine::Format(W::Text(11), LivesManager::LivesLeft()));
}

void ResultNormalViewModule::OnUnlimitedBallTimeFinished() {
    ShowRemainBalls();
}

void ResultNormalViewModule::OnClickPlay() {
    CheckTrialBallUsedUp();
    // The page is closed before the run is ended, and the free play is used up last.
    Views().CloseView(kName);
    GameManagerLeave::SetEndGame(true);
    LevelInformationDataModule::UseFreePlay();
}

void ResultNormalViewModule::OnClickRestart() {
    CheckTrialBallUsedUp();
    MusicPlayer::mInstance().Stop();
    Views().CloseView(kName);
    GameManagerLeave::SetEndGame(true);
}

void ResultNormalViewModule::OnClickNext() {
    m_summary.GoOn();
}

void ResultNormalViewModule::OnClickShare() {
    Views().OpenView("ShareViewModule");
}

void ResultNormalViewModule::OnClickFreeVideo() {
    // Checked at the tap as well, because the button may have been shown for the connection alone,
    // or the video may have gone since.
    if (ADUtils::adCanShow(ADUtils::AD_SENCE::SENCE_RESLUT_BEFORE, ADUtils::AD_TYPE::TYPE_AD_VIDEO)) {
        ADUtils::showAd(ADUtils::AD_SENCE::SENCE_RESLUT_BEFORE, ADUtils::AD_TYPE::TYPE_AD_VIDEO);
    } else {
        UIHelper::ShowDialogYes(W::Text(72), W::Text(58), nullptr, 0);
    }
}

void ResultNormalViewModule::OnClickArrow() {
    ResultNeighbours::Call(ResultNeighbours::StartLivesClock);
    Views().OpenView("ResultCountDownViewModule");
    Events().Dispatch(EventMessage(LocalMessageType::CC_ON_RESULT_CHARGE));
    if (engine::TweenPosition* tween = m_rootTween.Get()) {
        // From where the page stands: an end kept from the last slide would carry the page
        // further at every opening.
        tween->from = m_root->transform()->localPosition();
        tween->to = tween->from + engine::Vector3{0.0f, kSlideUp, 0.0f};
        tween->duration = kSlideSeconds;
        tween->ResetToBeginning();
        tween->PlayForward();
        tween->onFinished.clear();
        // The welfare popup is held back while the page slides, and OnArrowSlideFinished allows it
        // again.
        m_data->m_welfarePopAllowed = false;
        tween->SetOnFinished([this] { OnArrowSlideFinished(); });
    }
}

void ResultNormalViewModule::OnArrowSlideFinished() {
    m_data->m_welfarePopAllowed = true;
    // The page closes only when the slide has ended, so it is seen leaving while the countdown
    // page is already open.
    Views().CloseView(kName);
}

void ResultNormalViewModule::OnClose() {
    if (m_data == nullptr || !m_root) {
        return;
    }
    m_summary.EmptyBars();
    // Set again here, so that skipping the award holds for one opening and the next run gets its
    // fragments.
    m_awardFragmentsOnOpen = true;
    // The camera tags are put back only if they were swapped while the page was open; swapping
    // them without that would itself exchange them.
    if (m_cameraTagsSwapped && GameManager::thisScript && GameManager::thisScript->m_mainCamera) {
        SwapCameraTags(GameManager::thisScript->m_mainCamera->gameObject(), m_uiCamera.Get());
    }
    m_data->DestroyBackgroundUnlessResultOpen();
    ClearCards();
}

// ---------------------------------------------------------------------------- events

void ResultNormalViewModule::HandleEvent(const EventMessage& message) {
    const auto id = static_cast<LocalMessageType>(message.id);
    // This event and the recharge below come before the open check because they open the page;
    // behind it they would be dropped while the page is closed.
    if (id == LocalMessageType::CC_EXPERIENED_LEVEL_END) {
        OnTrialLimitReached();
        return;
    }
    if (id == LocalMessageType::CC_LIVE_PERRECHARGE) {
        // A recharge matters here only while the countdown page is up; at other times it is
        // ignored.
        if (Views().IsViewOpen("ResultCountDownViewModule")) {
            if (Views().IsViewOpen("ResultWelfareViewModule")) {
                Views().CloseView("ResultWelfareViewModule");
            }
            // Must be set before OpenView, because OnOpen reads it to decide on the fragment
            // award.
            m_awardFragmentsOnOpen = false;
            Views().OpenView(kName);
            SlideBackIn();
        }
        return;
    }
    // The remaining events only change widgets of the page, so without an open page there is
    // nothing to do.
    if (!IsOpen() || !m_root) {
        return;
    }
    switch (id) {
        case LocalMessageType::CC_LIVE_PERVIDEO:
        case LocalMessageType::CC_RESULT_WELFARE:
            // These events may have changed the lives, so the waiting welfare popup is stopped,
            // then the summary and the buttons are drawn again.
            WelfareStop();
            m_summary.ShowRunSummary();
            RefreshButtons();
            break;
        case LocalMessageType::CC_LIVE_PURCHASE:
            WelfareStop();
            m_summary.ShowRunSummary();
            // A purchase may also change which cards apply. The list is rebuilt before the buttons
            // for the same reason as in OnOpen.
            BuildRecommendList();
            RefreshButtons();
            break;
        case LocalMessageType::CC_PROP_REFRESH:
            RefreshRemainBalls(message);
            break;
        case LocalMessageType::CC_RECEIVE_GIFT:
            RefreshCollectFragment();
            break;
        case LocalMessageType::CC_CLOSE_RESULT_BY_PHYSICALRETURN:
            // The tween is rewound and switched off, so that a slide still running does not go on
            // moving the page.
            if (engine::TweenPosition* tween = m_rootTween.Get()) {
                tween->ResetToBeginning();
                tween->SetEnabled(false);
            }
            break;
        case LocalMessageType::CC_HEALTH_CHANGE:
            if (ResultNeighbours::TowerRun()) {
                W::SetText(W("health_num"), engine::Format("{0}/5", PropUtil::health()));
            }
            break;
        case LocalMessageType::CC_CLOSE_VIEW:
            // The payload is read only after it is known to be there, and the sale card stays as
            // long as something is left to buy.
            if (message.HasPayload() && message.PayloadAs<std::string>() == "CorvaneSaleViewModule" &&
                ResultNeighbours::SaleAllBought()) {
                DropCard(eRecommendItem::SaleLevels);
            }
            break;
        case LocalMessageType::CC_ROLE_FRAG_TIME_OVER:
            // The sale's hour is over, or it was bought: its card and countdown go.
            if (m_recommendItems.contains(eRecommendItem::RoleTime)) {
                DropCard(eRecommendItem::RoleTime);
            }
            break;
        case LocalMessageType::CC_CHANGE_TIME_FORWARD:
            ShowRemainBalls();
            break;
        default:
            break;
    }
}

void ResultNormalViewModule::WelfareStop() {
    RoutineSlots::StopRoutine(RoutinePurpose::WAIT_FOR_POP_RESULT_WELFARE);
}

void ResultNormalViewModule::SlideBackIn() {
    engine::TweenPosition* tween = m_rootTween.Get();
    if (tween == nullptr || !m_root) {
        return;
    }
    // The place where the page stands at the call is the end of the slide; it is lifted by
    // kSlideUp and comes down to it.
    const engine::Vector3 before = m_root->transform()->localPosition();
    const engine::Vector3 above = before + engine::Vector3{0.0f, kSlideUp, 0.0f};
    m_root->transform()->SetLocalPosition(above);
    tween->from = above;
    tween->to = before;
    tween->duration = kSlideSeconds;
    // The arrow's slide left OnArrowSlideFinished on this same tween. Kept, it would close the
    // page as soon as it had slid back in.
    tween->onFinished.clear();
    tween->ResetToBeginning();
    tween->PlayForward();
}

void ResultNormalViewModule::RefreshRemainBalls(const EventMessage& message) {
    engine::GameObject* label = W("label_remain_balls");
    if (PlayerProfiler::HavePurchasedPremium()) {
        W::SetActive(label, false);
    } else {
        // In a tower run the label stays hidden, as OnOpen left it, though its text is still
        // updated.
        if (!ResultNeighbours::TowerRun()) {
            W::SetActive(label, true);
        }
        W::SetText(label, engine::Format(W::Text(11), LivesManager::LivesLeft()));
    }
    const int32_t* prop = message.PayloadIf<int32_t>();
    // This unlock ends the need for tickets, so their container goes and the label returns from
    // -140 to -160.
    if (prop != nullptr && *prop == PropUtil::ID_UNLOCK_ALONE_BY_CORVANE) {
        W::SetActive(W("container_tickets"), false);
        W::SetLocalPosition(label, 0.0f, -160.0f, 0.0f);
    }
}

// Stops a trial run at its limit and shows its result. The stop is marked and the progress and
// recorded rows are written before the page opens; input to the run is paused while the page's own
// input is switched on, so the player can still tap its buttons.
void ResultNormalViewModule::OnTrialLimitReached() {
    LevelInformationDataModule::isTrialLimitStop = true;
    FinishManager::SaveProgress(true);
    BeatRowRecorder::WriteRecordedRows();
    GameInput::OnPause(true);
    Views().SetUIInputEnabled(true);
    Views().OpenView(kName);
    GameManager::PauseGame();
    MusicPlayer::mInstance().Pause();
    // Only a recording in progress is paused.
    if (VideoSharingManager::IsRecording()) {
        VideoSharingManager::PauseRecording();
    }
}

// ---------------------------------------------------------------------------- videos

int32_t ResultNormalViewModule::ReviveWindowLimit() const {
    try {
        return engine::ParseInt(CloudConfig::GetValue("key_archiving_result_count", "2"));
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("result archiving cloud parse Error = ") + error.what());
        return 2;
    }
}

// Gives the reward of a finished video by its scene. The reward does not depend on the page, which
// may have closed meanwhile; only the marking of the card needs it open.
void ResultNormalViewModule::OnVideoRewarded(int32_t scene) {
    if (scene == static_cast<int32_t>(ADUtils::AD_SENCE::SCENCE_RESULT_FUHUO_2)) {
        // The pair is stored as "ticks,count". Without a comma the whole text is the time and the
        // count is 0; the default "0,0" means no window yet.
        const std::string stored = EncodeConfig::GetConfigUnecode(kReviveWindowKey, "0,0");
        const size_t comma = stored.find(',');
        const std::string timeText = stored.substr(0, comma);
        const std::string countText = comma == std::string::npos ? "0" : stored.substr(comma + 1);
        // UTC ticks, as the checkpoint page's own video window: local ones move with the zone.
        const int64_t now = RunClock::Now().Ticks();
        int64_t time = 0;
        int32_t count = 0;
        const bool readable = engine::TryParseLong(timeText, time) && engine::TryParseInt(countText, count);
        if (!readable) {
            // An unreadable pair starts a new window, as an expired one does.
            engine::Debug::LogWarning("ResultNormalViewModule: the revive window \"" + stored + "\" does not read");
            time = now;
            // The first video and one more than 24 hours after the stored time both start again at
            // 1.
            count = 1;
        } else if (timeText == "0" || DateTimeUtils::TicksDiff(time, now).TotalHours() > 24.0) {
            time = now;
            // Each counted video moves the stored time, and one past the limit changes nothing.
            // With a limit of 2, videos at 10:00 and 15:00 store counts 1 and 2; a third at 20:00
            // keeps 15:00, so a new window starts after 15:00 the next day.
            count = 1;
        } else if (count < ReviveWindowLimit()) {
            time = now;
            count += 1;
        }
        EncodeConfig::SetConfigUnecode(kReviveWindowKey, std::to_string(time) + "," + std::to_string(count));
        // Granted in every branch above; the window only keeps count.
        PropUtil::addProp(PropUtil::ID_FUHUO, 2);
        if (IsOpen() && m_recommendItems.contains(eRecommendItem::ReviveAd)) {
            MarkRewarded(m_reviveCornerIcon.Get(), m_reviveAddLabel.Get(), m_reviveAddIconTween.Get(),
                         m_reviveAddLabelTween.Get(), m_reviveItemButton.Get(), "+2", true);
        }
    } else if (scene == static_cast<int32_t>(ADUtils::AD_SENCE::SCENCE_RESULT_SHIED)) {
        const int32_t left = engine::PlayerPrefs::GetInt("key_show_shield_ad_count", 0);
        // The number of shield videos left stops at 0: 3 becomes 2, and 0 stays 0.
        engine::PlayerPrefs::SetInt("key_show_shield_ad_count", std::max(left - 1, 0));
        PropsShield::AddShield(1);
        if (IsOpen() && m_recommendItems.contains(eRecommendItem::ShieldAd)) {
            MarkRewarded(m_shieldCornerIcon.Get(), m_shieldAddLabel.Get(), m_shieldAddIconTween.Get(),
                         m_shieldAddLabelTween.Get(), m_shieldItemButton.Get(), "+1", false);
        }
    }
    NativeUtils::Instance().InsideDownload(true);
}

// Gives no reward and makes only the closing call that OnVideoRewarded also makes.
void ResultNormalViewModule::OnVideoFailed(int32_t /*scene*/) {
    NativeUtils::Instance().InsideDownload(true);
}

// Turns a card from offer to received: the corner icon gives way to the label with the amount, the
// tweens play, and the button is disabled so the card cannot be tapped for a second video.
void ResultNormalViewModule::MarkRewarded(engine::GameObject* corner, engine::GameObject* addLabel,
                                          engine::UIPlayTween* iconTween, engine::UIPlayTween* labelTween,
                                          engine::UIButton* button, const char* text, bool revive) {
    W::SetActive(corner, false);
    W::SetActive(addLabel, true);
    W::SetText(addLabel, text);
    if (iconTween != nullptr) {
        iconTween->PlayForward();
    }
    if (labelTween != nullptr) {
        labelTween->PlayForward();
        // The flag is captured because both cards share this code and each must hide its own
        // label.
        labelTween->AddOnFinished([this, revive] { revive ? HideReviveRewardLabel() : HideShieldRewardLabel(); });
    }
    if (button != nullptr) {
        button->SetIsEnabled(false);
    }
}

void ResultNormalViewModule::HideReviveRewardLabel() {
    // The tween can end after the page has closed, so the label is touched only while the page is
    // open.
    if (IsOpen()) {
        W::SetActive(m_reviveAddLabel.Get(), false);
    }
}

void ResultNormalViewModule::HideShieldRewardLabel() {
    if (IsOpen()) {
        W::SetActive(m_shieldAddLabel.Get(), false);
    }
}

void ResultNormalViewModule::RefreshCollectFragment() {
    // A received gift leaves the fragment sprite alone while the collection event is on; once it
    // is off the sprite is hidden.
    if (!ResultNeighbours::ActivityOn()) {
        W::SetActive(m_summary.fragmentSprite(), false);
    }
}

}  // namespace game
