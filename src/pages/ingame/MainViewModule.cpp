/*
 * Drives a ready-made page by child name: it finds the widgets once, resets them on each open, and
 * then answers messages and button taps by showing or hiding named parts. OnCreate has to come
 * first, since it fills the name map and the widget references that all later methods read. What
 * must outlast a run, such as the red point, the ball in use and the end of a reward window, is
 * kept as text in EncodeConfig. Pausing passes through GameManager, MusicPlayer and the HUD, and
 * the page follows their progress through messages. Delayed steps run as routines, each in a slot
 * named by its purpose and given up by the routine at its end.
 */
#include "pages/ingame/MainViewModule.h"

#include "ball/Ball.h"
#include "ball/BallManager.h"
#include "ball/props/PropsShield.h"
#include "engine/runtime/Parse.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/TimeSpan.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Physics.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UITools.h"
#include "foundation/GameLog.h"
#include "foundation/Singleton.h"
#include "foundation/TimeManager.h"
#include "foundation/TransformUtils.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/LocalMessageType.h"
#include "framework/RoutineSlots.h"
#include "framework/ViewModuleManager.h"
#include "framework/ViewPool.h"
#include "level/BeatRowRecorder.h"
#include "level/LevelExternals.h"
#include "level/UnlockDataModule.h"
#include "persistence/EncodeConfig.h"
#include "persistence/UserSettings.h"
#include "platform/ADUtils.h"
#include "platform/PlayerProfiler.h"
#include "platform/VideoSharingManager.h"
#include "render/CameraControl.h"
#include "render/materials/MaterialManager.h"
#include "run/ArchivePointResurrectionDataModule.h"
#include "run/GameInput.h"
#include "run/GameManager.h"
#include "run/MusicPlayer.h"
#include "run/RunExternals.h"
#include "run/ViewCalls.h"
#include "tables/ConfigTables.h"
#include "tables/LevelTables.h"
#include "pages/ingame/GameHud.h"
#include "pages/levels/UnlockViewModule.h"
#include "ui/localisation/LanguageManager.h"
#include "ui/localisation/Localizer.h"

namespace game {
namespace {

using LMT = LocalMessageType;
using Key = EncodeConfig::Key;

// An empty reference is skipped, so a page lacking one of its labels still opens with the rest
// filled in.
void SetLabel(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (engine::UILabel* l = label.Get()) {
        l->text = text;
    }
}

// The rewind comes first so that a tween left at its end by an earlier use runs through again.
void PlayForward(engine::UITweener* tween) {
    if (tween != nullptr) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

// The name is that of the child object in the page, so renaming one there means changing the
// string passed here too.
template <class T>
T* Part(const UIHelper::NameMap& children, const char* name) {
    engine::GameObject* go = children.Find(name);
    return TransformUtils::Component<T>(go);
}

}  // namespace

// Each id here has its case in HandleEvent. Keep the two in step: an id added only here arrives
// and falls through to the default case, without effect.
void MainViewModule::SubscribeEvents(EventDispatcher& dispatcher) {
    for (LMT id : {LMT::CC_ON_GAMEPLAY_START, LMT::CC_MAINVIEW_DISPLAY_UNPAUSECOUNTDOWN, LMT::CC_VIEWMODULE_GAMEPAUSE,
                   LMT::UNPAUSE_GAME, LMT::CC_SHIELD_ADD, LMT::CC_PROP_REFRESH, LMT::CC_CHANGE_BALL,
                   LMT::CC_ON_OPEN_START_WELFARE}) {
        dispatcher.AddListener(id, this);
    }
}

// 999 is still written in full and 1000 becomes "999+", which keeps the text of any count from 0
// up within four characters.
std::string MainViewModule::ShieldText(int32_t shields) {
    return shields >= 1000 ? "999+" : std::to_string(shields);
}

// A name that is not in the map is passed over without a message, so a misspelt name shows up only
// as a part that does not change.
void MainViewModule::Show(const char* name, bool on) const {
    if (engine::GameObject* go = Child(name)) {
        engine::UITools::SetActive(go, on);
    }
}

// The page object is not built here but taken from the view pool, so its parts may still carry the
// visibility and positions of an earlier use. That is why OnOpen sets them all out again.
engine::GameObject* MainViewModule::OnCreate() {
    ViewPool* pool = Singleton<ViewModuleManager>::GetInstance().GetViewPool();
    m_root = pool == nullptr ? nullptr : pool->m_mainView.Get();
    m_children = UIHelper::MapChildrenByName(m_root.Get());
    const UIHelper::NameMap& c = m_children;
    m_scoreLabel = Part<engine::UILabel>(c, "ScoreLabel");
    m_countDownLabel = Part<engine::UILabel>(c, "CountDownLabel");
    m_shieldNum = Part<engine::UILabel>(c, "ShieldNum");
    m_toastText = Part<engine::UILabel>(c, "Toast_text");
    m_ballAddLabel = Part<engine::UILabel>(c, "label_ball_add");
    m_roleTitle = Part<engine::UILabel>(c, "label_role_title");
    m_shieldTitle = Part<engine::UILabel>(c, "label_shield_title");
    m_background = Part<engine::UISprite>(c, "MainBackGround");
    m_recordSprite = Part<engine::UISprite>(c, "RecordSprite");
    m_ballIcon = Part<engine::UISprite>(c, "Icon_ball");
    m_addBallIcon = Part<engine::UISprite>(c, "sp_ball_icon");
    m_shieldPos = Part<engine::TweenPosition>(c, "pos");
    m_shield1Scale = Part<engine::TweenScale>(c, "Shield_1");
    m_shield2Scale = Part<engine::TweenScale>(c, "Shield_2");
    m_shield2Alpha = Part<engine::TweenAlpha>(c, "Shield_2");
    m_switchWidth = Part<engine::TweenWidth>(c, "SwitchBall_bg");
    m_ballAddGroup = Part<engine::UIPlayTween>(c, "ball_add_tweener");
    m_switchBackground = Part<engine::UISprite>(c, "SwitchBall_bg");
    // A handler is attached only where the child exists and carries a UIButton. The handlers hold
    // a plain pointer to this module, so it has to live as long as the buttons can be pressed.
    const auto bind = [this](const char* name, std::function<void()> handler) {
        if (engine::GameObject* go = Child(name); go != nullptr && go->GetComponent<engine::UIButton>() != nullptr) {
            UIHelper::AddButtonClick(go, std::move(handler));
        }
    };
    bind("ReturnSprite", [this] { OnReturnClick(); });
    bind("PauseSprite", [this] { OnPauseClick(); });
    bind("HomeSprite", [this] { OnHomeClick(); });
    bind("RecordSprite", [this] { OnRecordClick(); });
    bind("ShieldButton", [this] { OnShieldClick(); });
    bind("ContinueButton", [this] { OnContinueClick(); });
    bind("SwitchBall_bg", [this] { OnSwitchBallBackgroundClick(); });
    bind("Icon_shieldball", [this] { OnShieldBallIconClick(); });
    bind("Icon_basketball", [this] { OnBasketballIconClick(); });
    bind("Icon_Defaultball", [this] { OnDefaultBallIconClick(); });
    bind("Icon_Eyeball", [this] { OnEyeBallIconClick(); });
    // Set last, once the references are in place, because HandleEvent takes this flag as leave to
    // use them.
    m_created = true;
    return m_root.Get();
}

void MainViewModule::OnOpen() {
    // The red point follows a stored flag: ShowSwitchBallRedPointOnce writes "1", a click on the
    // ball strip's background writes "0", and a missing entry counts as "0".
    Show("redpoint", false);
    if (EncodeConfig::GetConfigUnecode(Key::KEY_MAIN_VIEW_SHOW_RED, "0") == "1") {
        Show("redpoint", true);
    }
    Show("MainBackGround", false);
    // The tint is read again on each open to match the current material colours. The sprite itself
    // stays hidden until a pause or a countdown shows it.
    if (engine::UISprite* background = m_background.Get()) {
        background->SetColor(MaterialManager::GetCurrentGuiOverlayColor());
        background->SetAlpha(MaterialManager::GetCurrentGuiOverlayAlpha());
    }
    for (const char* name : {"HomeSprite", "CountDownLabel", "ContinueButton", "ShieldFree"}) {
        Show(name, false);
    }
    // Recording is offered only with video sharing enabled and a connection present. Sprite 02
    // stands for a recording in progress and 01 for none, as in OnRecordClick.
    if (VideoSharingManager::IsEnabled && GameManager::HasInternet()) {
        Show("RecordSprite", true);
        if (engine::UISprite* record = m_recordSprite.Get()) {
            record->spriteName = GameManager::IsRecording ? "录像02" : "录像01";
        }
    } else {
        Show("RecordSprite", false);
    }
    Show("PauseSprite", false);
    SetLabel(m_shieldNum, ShieldText(PropsShield::ShieldLeft()));
    // In a tower run neither shields nor the ball switch are offered, so both buttons and the
    // strip's handle stay hidden.
    const bool tower = LevelExternals::TowerRun();
    Show("ShieldButton", !tower);
    Show("SwitchBall", !tower);
    Show("Icon_Defaultball", !tower);  // the strip's handle while it is closed
    Show("ReturnSprite", true);
    // The free sign needs three things at once: no shield left, the daily offer open and a video
    // ready. The callback is tested before it is called because calling an empty std::function
    // throws.
    if (PropsShield::OutOfShield() && DailyShieldOfferOpen && DailyShieldOfferOpen() && ShieldVideoReady()) {
        Show("ShieldFree", true);
    }
    SetLabel(m_scoreLabel, "");
    Show("ScoreLabel", true);
    // OnShieldClick may have moved this icon onto the ball and shrunk it to 0.8, so its place and
    // full size are restored for the next use.
    if (engine::GameObject* icon = Child("ShieldIcon")) {
        icon->transform()->SetLocalPosition({0.0f, 240.0f, 0.0f});
        icon->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    // A bonus from the unlock page counts only for the level it was given for and goes before the
    // checkpoint bonus. The checkpoint flag is cleared once its bonus starts, so it is shown once;
    // if the unlock bonus wins, the flag stays set for a later open.
    const auto* unlock = Singleton<ViewModuleManager>::GetInstance().GetView<UnlockViewModule>("UnlockViewModule");
    if (unlock != nullptr && unlock->m_bonusBallLevel == GameManager::WorldNum()) {
        RoutineSlots::StartRoutine(RoutinePurpose::WAIT_FOR_MAINVIEW_ADD_BALL, AddBallRoutine(false));
    } else if (ArchivePointResurrectionDataModule::m_videoRewarded) {
        StartCheckpointBallBonus();
        ArchivePointResurrectionDataModule::m_videoRewarded = false;
    }
    // Two fallbacks apply: with nothing stored the newest ball is shown, and with text that is not
    // a number ball 1.
    int32_t ball = 0;
    const std::string newest = std::to_string(BallManager::Get().GetNewestBallId());
    if (!engine::TryParseInt(EncodeConfig::GetConfigUnecode(Key::KEY_CURRENT_USER_BALL, newest), ball)) {
        ball = 1;
    }
    ShowCurrentBallIcon(ball);
    GameHud::ActiveMainUI(false);
    ShowRewardUnlockToast();
    SetLabel(m_roleTitle, Text(241));
    SetLabel(m_shieldTitle, Text(84));
}

// The strip is put back to closed here, so that the next open does not begin with a half-open
// strip or a bonus still on screen.
void MainViewModule::OnClose() {
    ResetSwitchBallPanel();
    Show("ball_add_tweener", false);
    Show("ShieldIcon", false);
}

bool MainViewModule::ShieldVideoReady() const {
    return ADUtils::adCanShow(ADUtils::AD_SENCE::SENCE_GAME, ADUtils::AD_TYPE::TYPE_AD_VIDEO);
}

// The shield button stands for the whole group: if it is not in the map, for instance before
// OnCreate, nothing is changed.
void MainViewModule::SetRunButtonsActive(bool active) {
    if (Child("ShieldButton") == nullptr) {
        return;
    }
    Show("ShieldButton", active);
    Show("SwitchBall", active);
    Show("ReturnSprite", active);
}

// Events 5, 8, 9 and 14 come whether the page is open or not; before its first open there is
// nothing to show them on.
void MainViewModule::HandleEvent(const EventMessage& message) {
    const auto id = static_cast<LMT>(message.id);
    ViewModuleManager& views = Singleton<ViewModuleManager>::GetInstance();
    if (!m_created) {
        return;
    }
    switch (id) {
        case LMT::CC_ON_GAMEPLAY_START:
            // Page input stays off while the ball is rolling; OnPause turns it on for the menu and
            // UNPAUSE_GAME turns it off again.
            views.SetUIInputEnabled(false);
            for (const char* name : {"HomeSprite", "CountDownLabel", "ContinueButton", "RecordSprite", "ShieldButton",
                                     "SwitchBall", "ReturnSprite", "ShieldIcon", "Toast"}) {
                Show(name, false);
            }
            GameLog::Log("游戏开始 ---------------->");
            GameHud::ActiveMainUI(true);
            return;
        case LMT::CC_MAINVIEW_DISPLAY_UNPAUSECOUNTDOWN:
            GameLog::Log("倒计时 ---------------->");
            Show("MainBackGround", true);
            Show("CountDownLabel", true);
            // The text to show comes with the message. One without a string leaves the label's
            // last text standing.
            if (const std::string* text = message.PayloadIf<std::string>()) {
                SetLabel(m_countDownLabel, *text);
            }
            return;
        case LMT::CC_VIEWMODULE_GAMEPAUSE:
            OnPause();
            return;
        case LMT::UNPAUSE_GAME:
            // This undoes what OnPause set for the HUD, the page input and GameInput, and clears
            // away the home button that OnContinueClick had left visible through the countdown.
            GameHud::ActiveMainUI(true);
            views.SetUIInputEnabled(false);
            GameLog::Log("暂停取消，游戏继续 ---------------->");
            GameInput::OnPause(false);
            Show("MainBackGround", false);
            Show("PauseSprite", true);
            Show("HomeSprite", false);
            Show("ScoreLabel", true);
            Show("CountDownLabel", false);
            return;
        case LMT::CC_SHIELD_ADD:
        case LMT::CC_PROP_REFRESH:
            // A closed page needs no update, since OnOpen reads the shield count itself. The free
            // sign goes with either message and is decided afresh at the next open.
            if (views.IsViewOpen(GetName()) && m_shieldNum) {
                SetLabel(m_shieldNum, ShieldText(PropsShield::ShieldLeft()));
                Show("ShieldFree", false);
            }
            return;
        case LMT::CC_CHANGE_BALL:
            // The payload is the ball type as an int32_t. While the page is closed the message is
            // dropped, and OnOpen takes the ball from the stored setting instead.
            if (views.IsViewOpen(GetName())) {
                ShowCurrentBallIcon(message.PayloadAs<int32_t>());
            }
            return;
        case LMT::CC_ON_OPEN_START_WELFARE:
            if (views.IsViewOpen(GetName())) {
                // Handled just like a tap on the shield button, so with no shield left it leads to
                // the video offer or the shop.
                OnShieldClick();
            }
            return;
        default:
            return;
    }
}

// The home button's collider is switched off before ShowPauseMenu makes the button visible and
// comes back 0.1 seconds later. A touch landing just as the menu appears therefore cannot end the
// run.
void MainViewModule::OnPause() {
    BeatRowRecorder::WriteRecordedRows();
    GameInput::OnPause(true);
    GameLog::Log("暂停 ---------------->");
    engine::GameObject* home = Child("HomeSprite");
    auto* homeCollider = TransformUtils::Component<engine::BoxCollider>(home);
    if (homeCollider != nullptr) {
        homeCollider->SetEnabled(false);
    }
    Singleton<ViewModuleManager>::GetInstance().SetUIInputEnabled(true);
    GameHud::ActiveMainUI(false);
    Show("MainBackGround", true);
    ShowPauseMenu();
    RoutineSlots::StartRoutine(RoutinePurpose::WAIT_ENABLE_MAINVIEW_HOMEBUTTONCOLLIDER, EnableHomeColliderRoutine());
}

engine::Routine MainViewModule::EnableHomeColliderRoutine() {
    co_await engine::WaitForSeconds(0.1f);
    // The button is looked up again after the wait rather than carried across it, so no raw
    // pointer has to stay valid in between.
    if (engine::GameObject* home = Child("HomeSprite")) {
        if (auto* collider = TransformUtils::Component<engine::BoxCollider>(home)) {
            collider->SetEnabled(true);
        }
    }
    RoutineSlots::StopRoutine(RoutinePurpose::WAIT_ENABLE_MAINVIEW_HOMEBUTTONCOLLIDER);
}

// The pause button calls this directly, while the pause message reaches it through OnPause, which
// also deals with input, the HUD and the collider. A step needed for both ways belongs here.
void MainViewModule::ShowPauseMenu() {
    GameManager::PauseGame();
    MusicPlayer::mInstance().Pause();
    if (VideoSharingManager::IsRecording()) {
        VideoSharingManager::PauseRecording();
    }
    Show("PauseSprite", false);
    Show("ScoreLabel", false);
    Show("HomeSprite", true);
    Show("CountDownLabel", true);
    Show("ContinueButton", true);
    // The countdown label doubles as the menu's caption; the countdown messages overwrite it
    // later.
    SetLabel(m_countDownLabel, Localizer::GetTermCapitalized(Text(59)));
}

// Play does not restart here: GameHud::Resume takes over, and the countdown label hidden now
// returns with the first countdown message. The home button stays until UNPAUSE_GAME.
void MainViewModule::OnContinueClick() {
    for (const char* name : {"PauseSprite", "ScoreLabel", "CountDownLabel", "ContinueButton", "RecordSprite",
                             "ShieldButton"}) {
        Show(name, false);
    }
    Show("HomeSprite", true);
    GameHud::Resume();
}

// Leaving the run is left to the listeners of CC_GAME_ESC; this page changes nothing itself.
void MainViewModule::OnHomeClick() {
    Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(LMT::CC_GAME_ESC));
}

void MainViewModule::OnReturnClick() {
    // The views are closed before the message goes out, so its listeners do not find this page
    // still open.
    ViewCalls::CloseAllViews();
    Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(LMT::CC_GAME_ESC));
}

void MainViewModule::OnRecordClick() {
    engine::UISprite* record = m_recordSprite.Get();
    if (GameManager::IsRecording) {
        GameManager::SetRecording(false);
        if (record != nullptr) {
            record->spriteName = "录像01";
        }
        return;
    }
    GameManager::SetRecording(true);
    if (record != nullptr) {
        record->spriteName = "录像02";
    }
    // The explanation appears when recording is switched on and has not been explained yet. It is
    // marked as given at once, without waiting for the dialog to be closed.
    if (PlayerProfiler::HaveNotExplainedRecording()) {
        UIHelper::ShowDialogYes(Text(71), Text(58), nullptr, 0);
        PlayerProfiler::OnExplainedRecording();
    }
}

// A tap has three outcomes: with no shield left it offers a video or opens the shop, with a shield
// already in use it does nothing, and otherwise it spends one and plays the effect.
void MainViewModule::OnShieldClick() {
    if (PropsShield::OutOfShield()) {
        if (DailyShieldOfferOpen && DailyShieldOfferOpen() && ShieldVideoReady()) {
            UIHelper::ShowDialog(Text(91), Text(93), Text(164), [this] { OnShieldVideoAccepted(); },
                                 [this] { OnShieldVideoDeclined(); }, 1, 0);
        } else {
            RunExternals::OpenView("ShoppingViewModule");
        }
        return;
    }
    if (PropsShield::IsUseingShield()) {
        return;
    }
    // The count is read before UseShield, so the label takes off the spent one itself: with 5 in
    // stock it shows "4".
    const int32_t left = PropsShield::ShieldLeft();
    PropsShield::UseShield();
    SetLabel(m_shieldNum, left >= 1000 ? "999+" : std::to_string(left - 1));
    Show("ShieldIcon", true);
    PlayForward(m_shieldPos.Get());
    PlayForward(m_shield1Scale.Get());
    PlayForward(m_shield2Scale.Get());
    PlayForward(m_shield2Alpha.Get());
    if (UserSettings::IsSoundOn() && !GameManager::DisableSounds) {
        if (engine::GameObject* button = Child("ShieldButton")) {
            if (auto* sound = TransformUtils::Component<engine::AudioSource>(button)) {
                sound->Play();
            }
        }
    }
    // Only in the level named by row 1 of the attribute table is the icon moved onto the ball;
    // elsewhere it keeps the place given by OnOpen. The shield is already in use by now, so a
    // missing camera, ball or icon costs just this placement.
    const LevelAttributeRow* first = LevelExternals::Tables().GetLevelAttributeConfig().GetRow(1);
    engine::GameObject* icon = Child("ShieldIcon");
    Ball* ball = GameManager::theBall();
    engine::Camera* main = engine::Camera::main();
    engine::UICamera* ui = engine::UICamera::first();
    if (first == nullptr || first->GetLevelNumber() != GameManager::WorldNum() || icon == nullptr || ball == nullptr ||
        main == nullptr || ui == nullptr || ui->camera() == nullptr) {
        return;
    }
    // The two cameras share only screen space, so the ball's position goes through the main camera
    // to the screen and from there into the UI camera's world. Depth is set to 0, and the icon
    // then drops 20 units in its parent's space: a local y of 100 becomes 80.
    const engine::Vector3 screen = main->WorldToScreenPoint(ball->transform()->position());
    engine::Vector3 world = ui->camera()->ScreenToWorldPoint(screen);
    world.z = 0.0f;
    icon->transform()->SetPosition(world);
    engine::Vector3 local = icon->transform()->localPosition();
    local.y -= 20.0f;
    icon->transform()->SetLocalPosition(local);
    icon->transform()->SetLocalScale({0.8f, 0.8f, 0.0f});
}

// Connection and video are checked again because either may have gone while the dialog was open,
// and each failure has its own message. No shield is added here; the label follows when
// CC_SHIELD_ADD arrives.
void MainViewModule::OnShieldVideoAccepted() {
    if (!GameManager::HasInternet()) {
        UIHelper::ShowDialogYes(Text(94), Text(58), nullptr, 0);
        return;
    }
    if (!ShieldVideoReady()) {
        UIHelper::ShowDialogYes(Text(72), Text(58), nullptr, 0);
        return;
    }
    ADUtils::showAd(ADUtils::AD_SENCE::SENCE_GAME, ADUtils::AD_TYPE::TYPE_AD_VIDEO);
}

void MainViewModule::OnShieldVideoDeclined() {
    RunExternals::OpenView("ShoppingViewModule");
}

// Each level has its own entry, its number added to the key's name, so level 12 ends in "12". An
// entry that is missing or "0" means the temporary unlock has not begun to run.
void MainViewModule::ShowRewardUnlockToast() {
    if (UnlockDataModule::GetLockState(GameManager::WorldNum()) == UnlockDataModule::eLockState::REWARD_TEMPORARY_UNLOCK) {
        const std::string key = std::string(EncodeConfig::NameOf(Key::KEY_UNLOCK_REWARD_TIME_Level_)) +
                                std::to_string(GameManager::WorldNum());
        int64_t started = 0;
        const std::string stored = EncodeConfig::GetConfigUnecode(key, "0");
        if (!engine::TryParseLong(stored, started)) {
            // An unreadable time counts as a window that is over: no toast, and a new one never starts.
            engine::Debug::LogWarning("MainViewModule: unreadable reward unlock time \"" + stored + "\", taken as expired");
            started = -1;
        }
        // The first visit starts the window: the toast shows for three seconds and the stored
        // value becomes the end of the window, six hours from now in ticks. Later visits read a
        // value other than 0, so they neither show the toast nor extend the time.
        if (started == 0) {
            SetLabel(m_toastText, Text(163));
            Show("Toast", true);
            RoutineSlots::StartRoutine(RoutinePurpose::WAIT_FOR_MAINVIEW_CANCEL_TOAST, HideToastRoutine());
            const engine::DateTime until = DateTimeUtils::GetNow() + engine::TimeSpan::FromHours(6);
            EncodeConfig::SetConfigUnecode(key, std::to_string(until.Ticks()));
            return;
        }
        Show("Toast", false);
    }
    // Not reached on the visit that shows the toast, because this call can hide the toast again.
    ShowSwitchBallRedPointOnce();
}

engine::Routine MainViewModule::HideToastRoutine() {
    co_await engine::WaitForSeconds(3.0f);
    Show("Toast", false);
    RoutineSlots::StopRoutine(RoutinePurpose::WAIT_FOR_MAINVIEW_CANCEL_TOAST);
}

void MainViewModule::StartCheckpointBallBonus() {
    RoutineSlots::StartRoutine(RoutinePurpose::WAIT_FOR_MAINVIEW_ADD_BALL, AddBallRoutine(true));
}

// The bonus of the unlock page is read once: the level and count go back to none.
engine::Routine MainViewModule::AddBallRoutine(bool fromCheckpoint) {
    if (engine::UISprite* icon = m_addBallIcon.Get()) {
        icon->spriteName = "ball_1";
    }
    // The count is for the label alone; no ball is added here. The checkpoint bonus falls back to
    // 3 when its setting is absent or unreadable, and without an unlock page the label reads "+0".
    int32_t count = 0;
    if (fromCheckpoint) {
        if (!engine::TryParseInt(EncodeConfig::GetConfigUnecode(Key::KEY_ARCHIVING_FREE_BALL, "3"), count)) {
            count = 3;
        }
    } else if (auto* unlock = Singleton<ViewModuleManager>::GetInstance().GetView<UnlockViewModule>("UnlockViewModule")) {
        count = unlock->m_bonusBallCount;
        unlock->m_bonusBallLevel = -1;
        unlock->m_bonusBallCount = 0;
    }
    SetLabel(m_ballAddLabel, "+" + std::to_string(count));
    co_await engine::WaitForSeconds(0.1f);
    Show("ball_add_tweener", true);
    if (engine::UIPlayTween* group = m_ballAddGroup.Get()) {
        // The tween group is used again for later bonuses. Without the clearing, handlers would
        // pile up and the end step would run once for each earlier bonus.
        group->onFinished.clear();
        group->AddOnFinished([this] { OnAddBallTweenFinished(); });
        group->PlayForward();
    } else {
        // With no tween to report its end, the end step is called directly; otherwise the bonus
        // would stay on screen.
        OnAddBallTweenFinished();
    }
    RoutineSlots::StopRoutine(RoutinePurpose::WAIT_FOR_MAINVIEW_ADD_BALL);
}

void MainViewModule::OnAddBallTweenFinished() {
    SetLabel(m_ballAddLabel, "");
    Show("ball_add_tweener", false);
}

}  // namespace game
