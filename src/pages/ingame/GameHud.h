#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math3D.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TextMesh.h"
#include "engine/scene/Transform.h"
#include "run/RunExternals.h"
#include "pages/ingame/ButtonUtils.h"

namespace game {

class ClockUtils;

// The heads-up display of a run: the progress text, the crown-level counters with their flying
// icons, the 3D pause button, the resume countdown, the tutorial timer and the lives clock. All
// state is class-wide; the run drives it through the IGameHud seam that Install sets.
class GameHud {
public:
    enum class State : int32_t {
        Prompt = 0, PromptPaused = 1, Gameplay = 2, GameplayPaused = 3, GameplayUnpausing = 4, GameplayEnded = 5,
        GameOverShown = 6, NextWorldAppearing = 7, NextWorldUnlocking = 8, NextWorldRevealing = 9,
        NextWorldSelecting = 10, NextWorldSelected = 11, GetLivesAppearing = 12, GetLivesShown = 13,
        GetLivesDisappearing = 14, TutorialShown = 15, Finished = 16
    };

    static void Install();  // the run's HUD, the pickup icons' counters, the prop grants, the crown icons

    static void Initialize(const HudParts& parts);
    static void HideHud() { state = State::Gameplay; }
    static void ActiveMainUI(bool on);
    static void ShowPrompt();
    static void ShowTutorial();
    static void OnGameplayStart();
    static void OnGameplayEnd() { state = State::GameplayEnded; }
    static void DisplayProgress(int32_t percent);
    static void DisplayCrowns(int32_t count);
    static void DisplayBalls(int32_t count);
    static void DisplayShields(int32_t count);
    static void SetInGameAchieveActive(bool on);
    static void MoveIcon(int32_t key);
    static void ResetMoveIcon(int32_t key);  // back at the panel, hidden, for a new crown-level run
    static bool CheckButtons(ButtonUtils::Name& name);  // always false
    static void Resume();
    static void HidePause() { state = State::Gameplay; }
    static void UpdateHud();
    static void ShowHud() { ShowEndOfRun(true); }
    static void ShowEndOfRun(bool fullSetup);
    static void ShowGetLives();
    static void LivesClockUtilsInitialize();
    static void SetGetLivesAppearing() { state = State::GetLivesAppearing; }
    static void OnLivesClockCountdown();
    static void AddBalls(int32_t count);
    static void RewardForVideo(bool success);
    static void TryPurchase(bool confirm);
    static constexpr int32_t kUnlimitedBallsProduct = 14;
    static void OnPurchaseSucceeded();
    static void OnPurchaseFailed();
    static void CheckBallsHaveRecharged();
    static void EnsureNotificationsAreSet() {}
    static void SetSaves(float, int32_t) {}
    static engine::Transform* Counter(int32_t type);  // 0 crowns, 1 balls, 2 shields
    static void ResetForTests();

    static inline State state = State::Prompt;
    static inline engine::Ref<engine::TextMesh> scoreText;
    static inline ButtonUtils::ButtonMap buttons{false};  // duplicates refused
    static inline engine::Ref<engine::GameObject> ingameAchieve;
    static inline engine::Ref<engine::GameObject> crowns, balls, shields;
    static inline engine::Ref<engine::TextMesh> crownsNum, ballsNum, shieldsNum;
    static inline std::map<int32_t, engine::Ref<engine::GameObject>> MoveIcons;
    static inline engine::Ref<ClockUtils> livesClock;
    static inline float resumeCountdown = 0.0f;
    static inline bool isCountdown = false;
    static inline float tutorialTimer = 0.0f;
    static inline bool tutorialTimerEnded = false;
    static inline bool worldJustCompleted = false;

    // The lives clock, which the result-countdown page shows; unset, the HUD has none.
    static inline std::function<ClockUtils*()> GetLivesClock;

    static constexpr const char* RechargeSecondsKey = "RLRecSecs";

private:
    static void PostResumeCountdown();
    static void StoreRechargeSeconds(float seconds);  // the interval the lives clock started with
    static void ShowCount(engine::TextMesh* counter, int32_t count);
};

// The achievement panel's own fade: it fades out 2.5 s after it became active and hides itself at 3.5 s.
class InGameAchieve : public engine::ComponentOf<InGameAchieve> {
public:
    void Awake() override;  // empty lists: the icons "Crowns", "Balls", "Shields" and their counters
    void OnEnable() override;
    void Update() override;

    std::vector<engine::Ref<engine::GameObject>> m_Icon;  // crowns, balls, shields
    std::vector<engine::Ref<engine::TextMesh>> m_Num;
    static constexpr const char* ColorProperty = "_Color";
    engine::Color color = engine::Color::white();
    float timer = 0.0f;

private:
    void ApplyColor();
};

}  // namespace game
