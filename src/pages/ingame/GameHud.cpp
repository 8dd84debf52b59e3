/*
 * Draws and drives the display of a run through class-wide state that the run reaches by the seam
 * object Install registers. Initialize has to come first: it finds the score text, the counters
 * and the pause button, and later calls mostly skip whatever it did not find. From then on the
 * state field decides what a frame does, because UpdateHud runs the resume countdown, the lives
 * clock or the tutorial timer depending on it, and nothing in the other states. When lives run
 * out, the lives clock is started with a callback that grants the balls and moves the state on,
 * which also ends the clock's updates. A separate panel component fades and hides itself on its
 * own timer.
 */
#include "pages/ingame/GameHud.h"

#include <charconv>

#include "ball/Ball.h"
#include "ball/BallExternals.h"
#include "diagnostics/DeviceQualityChecker.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Time.h"
#include "foundation/Singleton.h"
#include "foundation/TransformUtils.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/LocalMessageType.h"
#include "framework/ResourceCache.h"
#include "level/WorldProgressStore.h"
#include "level/tiles/CrownBoxManager.h"
#include "meta/shop/IAPManager.h"
#include "persistence/PlayerDataModule.h"
#include "persistence/SafePrefs.h"
#include "platform/ADUtils.h"
#include "render/DisplayExternals.h"
#include "run/GameManager.h"
#include "run/LivesManager.h"
#include "run/RunCallLog.h"
#include "run/ScoreManager.h"
#include "run/ViewCalls.h"
#include "pages/ingame/ClockUtils.h"

namespace game {
namespace {

using LMT = LocalMessageType;

void Post(LMT id) {
    Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(id));
}

// Gives null when the path leads nowhere, so a missing child shows up as an empty reference
// instead of stopping the set-up.
engine::GameObject* ChildOf(engine::GameObject* parent, std::string_view name) {
    engine::Transform* found = TransformUtils::FindPath(parent, name);
    return found == nullptr ? nullptr : found->gameObject();
}

engine::TextMesh* TextOf(engine::GameObject* parent, std::string_view name) {
    engine::GameObject* child = ChildOf(parent, name);
    return TransformUtils::Component<engine::TextMesh>(child);
}

// A decimal number, with an optional suffix, written into the text's own storage: the HUD's
// texts change during play, where a frame must not allocate.
void WriteNumber(engine::TextMesh* text, int32_t value, std::string_view suffix) {
    if (text == nullptr) {
        return;
    }
    char buffer[24];
    // The longest int32_t, -2147483648, takes 11 characters, so the 12 offered here are enough for
    // any value and the error code can be ignored. No terminator is written; the end pointer alone
    // bounds the digits.
    auto [end, ec] = std::to_chars(buffer, buffer + 12, value);
    (void)ec;
    // Assigning first replaces the old text, then the suffix follows: 57 with "%" gives "57%".
    text->text.assign(buffer, end);
    text->text.append(suffix);
}

// The run's side of the seam.
class HudSeam final : public IGameHud {
public:
    void Initialize(const HudParts& parts) override {
        RunCallLog::Add("GameHud.Initialize");
        GameHud::Initialize(parts);
    }
    void HideHud() override {
        RunCallLog::Add("GameHud.HideHud");
        GameHud::HideHud();
    }
    void ShowHud() override {
        RunCallLog::Add("GameHud.ShowHud");
        GameHud::ShowHud();
    }
    void ActiveMainUI(bool on) override { GameHud::ActiveMainUI(on); }
    void UpdateHud() override { GameHud::UpdateHud(); }
    bool CheckButtons(std::string& name) override {
        // The hit starts as Null and its text is assigned in any case, so the caller's string
        // never keeps the name from an earlier frame.
        ButtonUtils::Name hit = ButtonUtils::Name::Null;
        const bool answer = GameHud::CheckButtons(hit);
        name.assign(ButtonUtils::NameText(hit));
        return answer;
    }
    void OnGameplayStart() override {
        RunCallLog::Add("GameHud.OnGameplayStart");
        GameHud::OnGameplayStart();
    }
    void OnGameplayEnd() override {
        RunCallLog::Add("GameHud.OnGameplayEnd");
        GameHud::OnGameplayEnd();
    }
    void ShowPrompt() override {
        RunCallLog::Add("GameHud.ShowPrompt");
        GameHud::ShowPrompt();
    }
    void ShowGetLives() override {
        RunCallLog::Add("GameHud.ShowGetLives");
        GameHud::ShowGetLives();
    }
    void ShowTutorial() override {
        RunCallLog::Add("GameHud.ShowTutorial");
        GameHud::ShowTutorial();
    }
    void HidePause() override { GameHud::HidePause(); }
    void DisplayProgress(int32_t percent) override { GameHud::DisplayProgress(percent); }
    void DisplayCrowns(int32_t count) override { GameHud::DisplayCrowns(count); }
    void DisplayBalls(int32_t count) override { GameHud::DisplayBalls(count); }
    void DisplayShields(int32_t count) override { GameHud::DisplayShields(count); }
    void RewardForVideo(bool result) override { GameHud::RewardForVideo(result); }
    bool isCountdown() const override { return GameHud::isCountdown; }
    void SetSaves(float lives, int32_t livesAsInt) override { GameHud::SetSaves(lives, livesAsInt); }
    void EnsureNotificationsAreSet() override { GameHud::EnsureNotificationsAreSet(); }
};

// The run keeps a pointer to this object, so it has static storage and holds no state of its own;
// each call goes on to GameHud's static members.
HudSeam s_seam;

}  // namespace

// The last three hooks let the display, ball and crown-box code reach the HUD without including
// it. A grant through AddBallsToHud does more than add lives: AddBalls also sets the state to
// GetLivesDisappearing.
void GameHud::Install() {
    RunExternals::SetHud(&s_seam);
    DisplayExternals::HudCounter = [](int32_t type) { return Counter(type); };
    BallExternals::AddBallsToHud = [](int32_t count) { AddBalls(count); };
    CrownBoxManager::ResetMoveIcon = [](int32_t icon) { ResetMoveIcon(icon); };
}

void GameHud::Initialize(const HudParts& parts) {
    engine::Transform* score = parts.Get(HudPart::ScoreText);
    scoreText = TransformUtils::Component<engine::TextMesh>(score);
    engine::Transform* achieve = parts.Get(HudPart::InGameAchieve);
    ingameAchieve = achieve == nullptr ? nullptr : achieve->gameObject();
    // The three groups are looked up at any level, while their number texts and flying icons are
    // fetched only at a crown level.
    crowns = ChildOf(ingameAchieve.Get(), "Crowns");
    balls = ChildOf(ingameAchieve.Get(), "Balls");
    shields = ChildOf(ingameAchieve.Get(), "Shields");
    if (CrownBoxManager::IsCrownLevel()) {
        crownsNum = TextOf(crowns.Get(), "CrownsNum");
        ballsNum = TextOf(balls.Get(), "BallsNum");
        shieldsNum = TextOf(shields.Get(), "ShieldsNum");
        // The keys 0, 1 and 2 stand for crowns, balls and shields, the same numbering as in
        // DisplayCrowns, DisplayBalls, DisplayShields and Counter. Key 1 loads
        // "Prefab/MainGame/MoveIcons1". A template that fails to load leaves a null entry, which
        // MoveIcon and ResetMoveIcon skip.
        for (int32_t key = 0; key < 3; ++key) {
            const auto made = ResourceCache::Load<engine::GameObjectTemplate>("Prefab/MainGame/MoveIcons" +
                                                                             std::to_string(key));
            engine::GameObject* icon = made == nullptr ? nullptr : made->Instantiate();
            MoveIcons[key] = icon;
            if (icon != nullptr && ingameAchieve) {
                icon->transform()->SetParent(ingameAchieve->transform());
            }
        }
    } else if (ingameAchieve) {
        ingameAchieve->SetActive(false);
    }
    // Calling an empty std::function throws, so the provider is tested first. Without one
    // livesClock stays null, and its users test for that.
    livesClock = GetLivesClock ? GetLivesClock() : nullptr;
    // The map refuses duplicates, so the button of an earlier run has to go before the new one is
    // added under the same name.
    buttons.Clear();
    engine::Transform* pause = parts.Get(HudPart::PauseButton);
    auto pauseButton = std::make_shared<ButtonUtils::Button>(ButtonUtils::Name::Pause,
                                                             pause == nullptr ? nullptr : pause->gameObject());
    buttons.Add(ButtonUtils::Name::Pause, pauseButton);
    pauseButton->SetRelativeToCorner(0.5623053f);
    state = State::Gameplay;
    ScoreManager::Initialize();
}

// The score text stands for the whole HUD here: if it is missing, the pause button and the panel
// are left alone too. Switching on does not bring the achievement panel back; the next
// DisplayCrowns, DisplayBalls or DisplayShields does that.
void GameHud::ActiveMainUI(bool on) {
    engine::TextMesh* score = scoreText.Get();
    if (score == nullptr) {
        return;
    }
    score->gameObject()->SetActive(on);
    // Before the first set-up there is no button, which is no fault.
    const std::shared_ptr<ButtonUtils::Button> pause =
        buttons.ContainsKey(ButtonUtils::Name::Pause) ? buttons[ButtonUtils::Name::Pause].Value() : nullptr;
    if (on) {
        if (pause != nullptr) {
            pause->ShowDepressed();
        }
        return;
    }
    if (pause != nullptr) {
        pause->Hide();
    }
    if (ingameAchieve) {
        ingameAchieve->SetActive(false);
    }
}

void GameHud::ShowPrompt() {
    state = State::Prompt;
    RunExternals::OpenView("PromptViewModule");
}

void GameHud::ShowTutorial() {
    RunExternals::OpenView("TutorialViewModule");
    // Both timer fields are set afresh, since a flag left over from an earlier tutorial would make
    // UpdateHud skip the countdown.
    tutorialTimerEnded = false;
    tutorialTimer = 1.5f;
    state = State::TutorialShown;
}

void GameHud::OnGameplayStart() {
    RunExternals::CloseView("PromptViewModule");
    state = State::Gameplay;
    // The texts are put back to their starting values before the start event goes out, so its
    // listeners find a HUD that already shows the new run.
    if (engine::TextMesh* score = scoreText.Get()) {
        score->text = "0%";
    }
    if (CrownBoxManager::IsCrownLevel()) {
        for (engine::TextMesh* counter : {crownsNum.Get(), ballsNum.Get(), shieldsNum.Get()}) {
            if (counter != nullptr) {
                counter->text.assign(1, '0');
            }
        }
    }
    Post(LMT::CC_ON_GAMEPLAY_START);
}

void GameHud::DisplayProgress(int32_t percent) {
    WriteNumber(scoreText.Get(), percent, "%");
}

void GameHud::DisplayCrowns(int32_t count) {
    // The panel is switched on before the icon because Initialize made the icon its child. The
    // same order holds for balls and shields.
    SetInGameAchieveActive(true);
    MoveIcon(0);
    ShowCount(crownsNum.Get(), count);
}

void GameHud::DisplayBalls(int32_t count) {
    SetInGameAchieveActive(true);
    MoveIcon(1);
    ShowCount(ballsNum.Get(), count);
}

void GameHud::DisplayShields(int32_t count) {
    SetInGameAchieveActive(true);
    MoveIcon(2);
    ShowCount(shieldsNum.Get(), count);
}

void GameHud::ShowCount(engine::TextMesh* counter, int32_t count) {
    WriteNumber(counter, count, "");
}

void GameHud::SetInGameAchieveActive(bool on) {
    if (ingameAchieve) {
        ingameAchieve->SetActive(on);
    }
}

void GameHud::MoveIcon(int32_t key) {
    // Looking up with find, not with the index operator, keeps an unknown key from adding an empty
    // entry to the map.
    const auto found = MoveIcons.find(key);
    engine::GameObject* icon = found == MoveIcons.end() ? nullptr : found->second.Get();
    if (icon == nullptr) {
        return;
    }
    // Without a ball the icon keeps its last position but is still scaled and shown.
    if (Ball* ball = GameManager::theBall()) {
        icon->transform()->SetPosition(ball->transform()->position());
    }
    icon->transform()->SetLocalScale({10.0f, 10.0f, 1.0f});
    icon->SetActive(true);
}

void GameHud::ResetMoveIcon(int32_t key) {
    const auto found = MoveIcons.find(key);
    engine::GameObject* icon = found == MoveIcons.end() ? nullptr : found->second.Get();
    if (icon == nullptr) {
        return;
    }
    // Position and rotation are set relative to the parent, undoing the world position MoveIcon
    // took from the ball. Hiding comes last, and the next MoveIcon shows the icon again.
    icon->transform()->SetLocalPosition({0.0f, 0.0f, 1.0f});
    icon->transform()->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    icon->transform()->SetLocalScale({10.0f, 10.0f, 1.0f});
    icon->SetActive(false);
}

// The hit is reported through name alone; the return value carries no information. A pause hit is
// also handled here, and the pressed mark keeps later hits from sending the pause event again
// while the button still counts as pressed.
bool GameHud::CheckButtons(ButtonUtils::Name& name) {
    ButtonUtils::ButtonWasHit(&buttons, name);
    if (name == ButtonUtils::Name::Pause) {
        const std::shared_ptr<ButtonUtils::Button> pause = buttons[ButtonUtils::Name::Pause].Value();
        if (pause != nullptr && pause->IsNotPressed()) {
            Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(LMT::CC_VIEWMODULE_GAMEPAUSE, true));
            ActiveMainUI(false);
            pause->SetPressedTo(true);
        }
    }
    return false;
}

void GameHud::Resume() {
    state = State::GameplayUnpausing;
    resumeCountdown = 2.75f;
    // Sent once at the start so that the full time is announced before the first frame takes
    // anything off it.
    PostResumeCountdown();
}

void GameHud::PostResumeCountdown() {
    Singleton<EventDispatcher>::GetInstance().Dispatch(
        EventMessage(LMT::CC_MAINVIEW_DISPLAY_UNPAUSECOUNTDOWN, engine::Format("{0:0.0}", resumeCountdown)));
}

void GameHud::UpdateHud() {
    switch (state) {
        case State::GameplayUnpausing:
            // With frames of 0.25 s, the 2.75 s last eleven frames: ten announce a remaining time,
            // from 2.5 down to 0.25, and the eleventh reaches zero and unpauses.
            resumeCountdown -= engine::Time::deltaTime();
            if (resumeCountdown > 0.0f) {
                isCountdown = true;
                PostResumeCountdown();
                return;
            }
            // The flag is lowered and the time zeroed before the game is unpaused, so code run by
            // UnpauseGame or by the event no longer sees a countdown.
            isCountdown = false;
            resumeCountdown = 0.0f;
            GameManager::UnpauseGame();
            Post(LMT::UNPAUSE_GAME);
            return;
        // The clock moves only in these two states. As soon as AddBalls sets GetLivesDisappearing,
        // the updates from here stop.
        case State::GetLivesAppearing:
        case State::GetLivesShown:
            if (ClockUtils* clock = livesClock.Get()) {
                clock->UpdateClock();
            }
            return;
        case State::TutorialShown:
            // This state lasts beyond its timer, so the flag is what limits the button event to
            // one per ShowTutorial. With 0.5 s frames, the 1.5 s run out on the third frame, which
            // posts it; later frames return here.
            if (tutorialTimerEnded) {
                return;
            }
            tutorialTimer -= engine::Time::deltaTime();
            if (tutorialTimer <= 0.0f) {
                tutorialTimer = 0.0f;
                tutorialTimerEnded = true;
                Post(LMT::CC_TUORIAL_BUTTON_SHOW);
            }
            return;
        default:
            return;
    }
}

void GameHud::ShowEndOfRun(bool fullSetup) {
    // Completion counts only for a full set-up with a last percentage above 99, so 99 gives false
    // and 100 gives true. The get-lives path passes false and so also clears a flag left from an
    // earlier run.
    worldJustCompleted = fullSetup && WorldProgressStore::GetLastPercent() > 99;
    ActiveMainUI(false);
    ViewCalls::SetUIInputEnabled(true);
    ViewCalls::CloseAllViews();
    state = State::GameOverShown;
}

void GameHud::ShowGetLives() {
    // ShowEndOfRun leaves the state at GameOverShown, in which UpdateHud does nothing.
    // GetLivesShown therefore has to be set after it, or the lives clock would stand still.
    ShowEndOfRun(false);
    LivesClockUtilsInitialize();
    state = State::GetLivesShown;
}

void GameHud::LivesClockUtilsInitialize() {
    // The recharge interval depends on whether a video ad can be shown at this moment. It is
    // stored at once, so that CheckBallsHaveRecharged later measures with the interval this clock
    // used, even if ads have become available or unavailable since.
    const float interval = ADUtils::adCanShow(ADUtils::AD_SENCE::SENCE_RESLUT, ADUtils::AD_TYPE::TYPE_AD_VIDEO)
                               ? RunTuning::SecondsPerRecharge
                               : RunTuning::SecondsPerRechargeShort;
    StoreRechargeSeconds(interval);
    float remaining = 0.0f;
    // If the lives have already recharged, the clock still runs for SecondsPerFakeRecharge;
    // otherwise it runs for the time LivesHaveRecharged wrote to remaining.
    const float countdown = LivesManager::LivesHaveRecharged(interval, remaining) ? RunTuning::SecondsPerFakeRecharge
                                                                                   : remaining;
    if (ClockUtils* clock = livesClock.Get()) {
        clock->Initialize(countdown, [] { OnLivesClockCountdown(); });
    }
}

void GameHud::StoreRechargeSeconds(float seconds) {
    SafePrefs::SetFloat(RechargeSecondsKey, seconds);
}

// Runs when the lives clock is over. The lives are granted and the recharge closed before the
// event goes out, so listeners read the new count.
void GameHud::OnLivesClockCountdown() {
    AddBalls(RunTuning::LivesPerRecharge);
    LivesManager::CloseRecharge();
    Post(LMT::CC_LIVE_PERRECHARGE);
}

// Grants lives and leaves the get-lives states in one step. The state changes whatever it was
// before, which is why CheckBallsHaveRecharged calls LivesManager directly.
void GameHud::AddBalls(int32_t count) {
    LivesManager::RechargeLives(count);
    state = State::GetLivesDisappearing;
}

void GameHud::RewardForVideo(bool success) {
    // A video that did not succeed changes neither the lives nor the state, so a running lives
    // clock goes on.
    if (!success) {
        return;
    }
    AddBalls(RunTuning::LivesPerVideo);
    Post(LMT::CC_LIVE_PERVIDEO);
}

// The unlimited-balls product; the purchase manager grants the balls, both answers only close
// the busy overlay.
void GameHud::TryPurchase(bool confirm) {
    if (!confirm) {
        return;
    }
    // The overlay opens before the purchase starts, so that either callback finds it open however
    // soon it is called.
    RunExternals::OpenView("ProcessingViewModule");
    IAPManager::PurchaseProduct(
        IAPManager::getProductInfo(kUnlimitedBallsProduct), [](const ProductRow*) { OnPurchaseSucceeded(); },
        [](int32_t) { OnPurchaseFailed(); });
}

void GameHud::OnPurchaseSucceeded() {
    RunExternals::CloseView("ProcessingViewModule");
}

void GameHud::OnPurchaseFailed() {
    RunExternals::CloseView("ProcessingViewModule");
}

void GameHud::CheckBallsHaveRecharged() {
    const auto* player = Singleton<DataModuleManager>::GetInstance().GetModule<PlayerDataModule>("PlayerDataModule");
    // Nothing is done in a first session or while lives remain. If the player module is missing,
    // the session counts as not the first and only the lives decide.
    if ((player != nullptr && player->IsFirstSessionPlay()) || !LivesManager::OutOfLives()) {
        return;
    }
    float interval = 0.0f;
    // A stored interval is used only when it is above zero. A missing or zero value falls back to
    // one chosen by the device's ability to show video ads.
    if (SafePrefs::HasKey(RechargeSecondsKey) && SafePrefs::GetFloat(RechargeSecondsKey) > 0.0f) {
        interval = SafePrefs::GetFloat(RechargeSecondsKey);
    } else {
        interval = DeviceQualityChecker::CanShowVideoAdsOnDevice() ? RunTuning::SecondsPerRecharge
                                                                   : RunTuning::SecsPerRechargePoorQualityDevice;
    }
    if (LivesManager::HasCompletedRecharge(interval)) {
        // The recharge is closed together with the grant, as in OnLivesClockCountdown, so that the
        // same waiting time is not paid out twice.
        LivesManager::RechargeLives(RunTuning::LivesPerRecharge);
        LivesManager::CloseRecharge();
    }
}

engine::Transform* GameHud::Counter(int32_t type) {
    // Any type other than 0, 1 or 2 gives null, as does a counter that Initialize did not find.
    engine::GameObject* counter = type == 0 ? crowns.Get() : type == 1 ? balls.Get() : type == 2 ? shields.Get() : nullptr;
    return counter == nullptr ? nullptr : counter->transform();
}

// Clears the HUD's own fields only; the hooks set by Install stay in place. GetLivesClock is
// dropped as well, so a test that needs a clock has to set it before Initialize.
void GameHud::ResetForTests() {
    state = State::Prompt;
    scoreText = nullptr;
    buttons.Clear();
    ingameAchieve = nullptr;
    crowns = balls = shields = nullptr;
    crownsNum = ballsNum = shieldsNum = nullptr;
    MoveIcons.clear();
    livesClock = nullptr;
    resumeCountdown = 0.0f;
    isCountdown = false;
    tutorialTimer = 0.0f;
    tutorialTimerEnded = false;
    worldJustCompleted = false;
    GetLivesClock = nullptr;
}

void InGameAchieve::Awake() {
    // One filled list is enough to keep both as they were set; the children are looked up only
    // when both are empty.
    if (!m_Icon.empty() || !m_Num.empty()) {
        return;
    }
    const std::pair<const char*, const char*> kinds[] = {{"Crowns", "CrownsNum"}, {"Balls", "BallsNum"}, {"Shields", "ShieldsNum"}};
    for (const auto& [icon, number] : kinds) {
        engine::GameObject* iconObject = ChildOf(gameObject(), icon);
        // Entries are added even when a child is missing, so the same index means the same kind in
        // both lists. ApplyColor skips the null ones.
        m_Icon.emplace_back(iconObject);
        m_Num.emplace_back(TextOf(iconObject, number));
    }
}

void InGameAchieve::OnEnable() {
    timer = 0.0f;
    // The last fade left the icons and texts nearly transparent, so full opacity has to be applied
    // again each time the panel is enabled.
    color.a = 1.0f;
    ApplyColor();
}

void InGameAchieve::Update() {
    timer += engine::Time::deltaTime();
    if (timer > 2.5f) {
        // Each frame removes a share of the remaining opacity: at 0.02 s the share is 0.1, so
        // alpha goes 1, 0.9, 0.81. The cap at 1 matters for frames longer than 0.2 s, which would
        // otherwise push alpha below zero.
        color.a = color.a + (0.0f - color.a) * std::min(1.0f, engine::Time::deltaTime() * 5.0f);
        ApplyColor();
    }
    if (timer > 3.5f) {
        // The fade only approaches zero and never ends by itself, so a fixed time switches the
        // panel off.
        gameObject()->SetActive(false);
    }
}

void InGameAchieve::ApplyColor() {
    for (const auto& icon : m_Icon) {
        if (engine::GameObject* go = icon.Get()) {
            auto* renderer = TransformUtils::Component<engine::MeshRenderer>(go);
            if (const auto material = renderer == nullptr ? nullptr : renderer->material()) {
                material->SetColor(ColorProperty, color);
            }
        }
    }
    for (const auto& number : m_Num) {
        if (engine::TextMesh* text = number.Get()) {
            text->color = color;
        }
    }
}

}  // namespace game
