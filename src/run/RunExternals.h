#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

class AppStateMachine;

// The HUD's parts by their place on the HUD; the run fills the three the HUD uses.
enum class HudPart : int32_t {
    Background, GameplayTop, GameOverGroup, GetLivesGroup, PausedGroup, ScoreText, ScoreGroup, DebugText,
    DebugButton, ProgressGroup, ProgressOffsetGroup, ProgressText, ProgressTextShadow, ProgressPercentSymbol,
    ProgressPercentSymbolShadow, ProgressBar, GemsGroup, GemsText, GemsTextShadow, GemsTotalText,
    GemsTotalTextShadow, GemsIcon, GemsIconShadow, SavesBar, SavesText, LivesText, LivesTextShadow, NextWorldGroup,
    NextWorldLock, NextWorldTitleQuad, NextWorldOverlay, NextWorldName, NextWorldTitle, Prompt, CameraOverlay,
    GameOverBackgroundOverlay, BackButton, PlayButton, ResumeButton, PauseButton, NextButton, RecordButton,
    GetBallsButton, VideoButton, ShopButton, GetLivesTitle, GetLivesTimeTitle, GetLivesTime, GetLivesClock,
    PausedTitle, Tutorial, TutorialTitle, TutorialMessage, TutorialButton, InGameAchieve
};

// The HUD parts the run hands over when it builds the HUD: none where the run has no object.
struct HudParts {
    static constexpr int32_t Count = 55;
    engine::Transform* Get(HudPart part) const { return parts[static_cast<size_t>(part)]; }
    void Set(HudPart part, engine::Transform* object) { parts[static_cast<size_t>(part)] = object; }

    std::array<engine::Transform*, Count> parts{};
};

// The in-run HUD as the run drives it; the in-game views fill it in.
class IGameHud {
public:
    virtual ~IGameHud() = default;
    virtual void Initialize(const HudParts& parts) = 0;
    virtual void HideHud() = 0;
    virtual void ShowHud() = 0;
    virtual void ActiveMainUI(bool on) = 0;
    virtual void UpdateHud() = 0;                     // every frame of a set-up run
    virtual bool CheckButtons(std::string& name) = 0;  // hit-tests the 3D buttons for a press
    virtual void OnGameplayStart() = 0;
    virtual void OnGameplayEnd() = 0;
    virtual void ShowPrompt() = 0;
    virtual void ShowGetLives() = 0;
    virtual void ShowTutorial() = 0;
    virtual void HidePause() = 0;
    virtual void DisplayProgress(int32_t percent) = 0;
    virtual void DisplayCrowns(int32_t count) = 0;
    virtual void DisplayBalls(int32_t count) = 0;
    virtual void DisplayShields(int32_t count) = 0;
    virtual void RewardForVideo(bool result) = 0;
    virtual bool isCountdown() const = 0;  // the resume countdown runs
    virtual void SetSaves(float lives, int32_t livesAsInt) = 0;
    virtual void EnsureNotificationsAreSet() = 0;
};

// The analytics profiler as the run reports to it.
class IPlayerProfiler {
public:
    virtual ~IPlayerProfiler() = default;
    virtual void OnGameplayStart() = 0;
    virtual void OnGameplayEnd() = 0;
    virtual void OnDeath() = 0;
    virtual void OnRecordingStart() = 0;
    virtual void OnTutorial() = 0;
    virtual int32_t TutorialNumber() const = 0;
    virtual int32_t GameNumber() const = 0;
    virtual bool HavePurchasedPremium() const = 0;
};

// The gameplay recorder; in this system it never records.
class IGameplayRecorder {
public:
    virtual ~IGameplayRecorder() = default;
    virtual void Initialize() = 0;
    virtual void StartRecording() = 0;
    virtual void StopRecording() = 0;
    virtual void ResumeRecording() = 0;
    virtual bool IsRecording() const = 0;
    virtual bool IsRecordingPaused() const = 0;
    virtual void SetMetaData(const std::map<std::string, std::string>& data) = 0;
};

// What the run asks of pages and modules of higher areas. Each owner installs its part at
// start-up; until then a stand-in answers as the absent module would (false, 0, nothing shown)
// and notes every call in RunCallLog. Pages are reached by name through the view registry.
struct RunExternals {
    static IGameHud& Hud();
    static IPlayerProfiler& Profiler();
    static IGameplayRecorder& Recorder();
    static void SetHud(IGameHud* hud);  // nullptr: the stand-in again
    static void SetProfiler(IPlayerProfiler* profiler);
    static void SetRecorder(IGameplayRecorder* recorder);
    static std::vector<std::string_view> StandInsInUse();  // "GameHud", "Profiler", "Recorder"

    static void OpenView(std::string_view name);  // name: a literal, as the log keeps it
    static void CloseView(std::string_view name);
    static bool IsViewOpen(std::string_view name);
    // Unset, the three above go to the view registry.
    static inline std::function<void(std::string_view)> OpenViewHook;
    static inline std::function<void(std::string_view)> CloseViewHook;
    static inline std::function<bool(std::string_view)> IsViewOpenHook;
    static void ShowResult();  // the result flow: saves the attempt and opens the first page

    static inline std::function<AppStateMachine*()> GetStateMachine;  // the game's one state machine
    static bool IsCurrentState(std::string_view name);  // of that machine; false without one
    static inline std::function<bool()> NetworkReachable;  // unset: reachable
    static inline std::function<void()> ResultFlowShowResult;
    static inline std::function<bool()> StartWelfareMayShow;              // the full may-show check
    static inline std::function<bool()> StartWelfareMayShowWithoutVideo;  // the same without video
    static inline std::function<void()> StartWelfareAdvanceCounter;
    static inline std::function<void()> StartWelfareSetOpenTypeOther;
    static inline std::function<int32_t()> RoleFragPendingOpenType;  // RoleFragOpenType value
    static inline std::function<void(int32_t)> SetRoleFragPendingOpenType;
    static inline std::function<void()> ShowTowerFloorHint;  // when one is pending
    static inline std::function<void(bool)> SetRunButtonsActive;  // the overlay's shield, ball-switch and return
    static inline std::function<void()> PlaceCollectItems;   // the collection event's pickups
    static inline std::function<bool(float x, float y, float z)> CollectItemNear;  // collects one within 0.8
    static inline std::function<void()> PlaceTowerWalls;
    static inline std::function<void()> DestroyTowerWalls;
    static inline std::function<bool(float y)> TowerWallAhead;  // a wall at y: approach step run
    static inline std::function<bool(float y)> TowerWallAt;     // a wall at y: crossing step run

    static void ResetForTests();  // stand-ins again, every hook unset
};

// The role-fragment page's pending open types that the run tests and sets.
enum class RoleFragOpenType : int32_t {
    None = 0,
    MainUI = 1,
    ResultUI = 2,
    OutOfTest = 3,
    FragPopupUI = 4,
    ShoppingUI = 5,
    ResultReceiveRoleFrag = 6
};

}  // namespace game
