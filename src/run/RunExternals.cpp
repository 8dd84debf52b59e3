#include "run/RunExternals.h"

#include "foundation/Singleton.h"
#include "framework/AppStateMachine.h"
#include "framework/ViewModuleManager.h"
#include "run/RunCallLog.h"
#include "run/ScoreManager.h"

namespace game {
namespace {

// The HUD until the in-game views install theirs: it shows nothing and notes what it was asked.
class StandInHud final : public IGameHud {
public:
    // The HUD's set-up starts the run's score and vita counters.
    void Initialize(const HudParts&) override {
        RunCallLog::Add("GameHud.Initialize");
        ScoreManager::Initialize();
    }
    void HideHud() override { RunCallLog::Add("GameHud.HideHud"); }
    void ShowHud() override { RunCallLog::Add("GameHud.ShowHud"); }
    // The log holds one number per call, so flags are noted as 1 or 0.
    void ActiveMainUI(bool on) override { RunCallLog::Add("GameHud.ActiveMainUI", on ? 1 : 0); }
    void UpdateHud() override {}  // every frame: not noted
    bool CheckButtons(std::string& name) override {
        RunCallLog::Add("GameHud.CheckButtons");
        // Emptied so that a name left from an earlier press cannot be taken for a new one.
        name.clear();
        return false;
    }
    void OnGameplayStart() override { RunCallLog::Add("GameHud.OnGameplayStart"); }
    void OnGameplayEnd() override { RunCallLog::Add("GameHud.OnGameplayEnd"); }
    void ShowPrompt() override { RunCallLog::Add("GameHud.ShowPrompt"); }
    void ShowGetLives() override { RunCallLog::Add("GameHud.ShowGetLives"); }
    void ShowTutorial() override { RunCallLog::Add("GameHud.ShowTutorial"); }
    void HidePause() override { RunCallLog::Add("GameHud.HidePause"); }
    void DisplayProgress(int32_t percent) override { RunCallLog::Add("GameHud.DisplayProgress", percent); }
    void DisplayCrowns(int32_t count) override { RunCallLog::Add("GameHud.DisplayCrowns", count); }
    void DisplayBalls(int32_t count) override { RunCallLog::Add("GameHud.DisplayBalls", count); }
    void DisplayShields(int32_t count) override { RunCallLog::Add("GameHud.DisplayShields", count); }
    void RewardForVideo(bool result) override { RunCallLog::Add("GameHud.RewardForVideo", result ? 1 : 0); }
    bool isCountdown() const override { return false; }
    void SetSaves(float, int32_t) override {}  // shows nothing in this system
    void EnsureNotificationsAreSet() override { RunCallLog::Add("GameHud.EnsureNotificationsAreSet"); }
};

// Events are noted, but the queries answer silently, as for a player with no games, no tutorials
// and no purchase.
class StandInProfiler final : public IPlayerProfiler {
public:
    void OnGameplayStart() override { RunCallLog::Add("Profiler.OnGameplayStart"); }
    void OnGameplayEnd() override { RunCallLog::Add("Profiler.OnGameplayEnd"); }
    void OnDeath() override { RunCallLog::Add("Profiler.OnDeath"); }
    void OnRecordingStart() override { RunCallLog::Add("Profiler.OnRecordingStart"); }
    void OnTutorial() override { RunCallLog::Add("Profiler.OnTutorial"); }
    int32_t TutorialNumber() const override { return 0; }
    int32_t GameNumber() const override { return 0; }
    bool HavePurchasedPremium() const override { return false; }
};

// Only the stop and resume requests leave a note; the queries report that nothing is recording or
// paused.
class StandInRecorder final : public IGameplayRecorder {
public:
    void Initialize() override {}
    void StartRecording() override {}
    void StopRecording() override { RunCallLog::Add("Recorder.StopRecording"); }
    void ResumeRecording() override { RunCallLog::Add("Recorder.ResumeRecording"); }
    bool IsRecording() const override { return false; }
    bool IsRecordingPaused() const override { return false; }
    void SetMetaData(const std::map<std::string, std::string>&) override {}
};

StandInHud s_standInHud;
StandInProfiler s_standInProfiler;
StandInRecorder s_standInRecorder;
// Not owned: an installed object must stay alive until its pointer is replaced or reset.
IGameHud* s_hud = nullptr;
IPlayerProfiler* s_profiler = nullptr;
IGameplayRecorder* s_recorder = nullptr;

}  // namespace

// Chosen anew on each call. A caller that keeps the reference does not notice a later SetHud.
IGameHud& RunExternals::Hud() {
    return s_hud != nullptr ? *s_hud : s_standInHud;
}

IPlayerProfiler& RunExternals::Profiler() {
    return s_profiler != nullptr ? *s_profiler : s_standInProfiler;
}

IGameplayRecorder& RunExternals::Recorder() {
    return s_recorder != nullptr ? *s_recorder : s_standInRecorder;
}

void RunExternals::SetHud(IGameHud* hud) {
    s_hud = hud;
}

void RunExternals::SetProfiler(IPlayerProfiler* profiler) {
    s_profiler = profiler;
}

void RunExternals::SetRecorder(IGameplayRecorder* recorder) {
    s_recorder = recorder;
}

// The order is fixed: with only a profiler installed, the result is "GameHud", "Recorder". The
// views point at literals, so they outlive the vector.
std::vector<std::string_view> RunExternals::StandInsInUse() {
    std::vector<std::string_view> inUse;
    if (s_hud == nullptr) {
        inUse.emplace_back("GameHud");
    }
    if (s_profiler == nullptr) {
        inUse.emplace_back("Profiler");
    }
    if (s_recorder == nullptr) {
        inUse.emplace_back("Recorder");
    }
    return inUse;
}

void RunExternals::OpenView(std::string_view name) {
    // Noted first, so anything the hook logs itself comes after this entry.
    RunCallLog::Add("View.Open", name);
    // A hook replaces the registry rather than adding to it: the registry is not told of the view.
    if (OpenViewHook) {
        OpenViewHook(name);
        return;
    }
    Singleton<ViewModuleManager>::GetInstance().OpenView(name);
}

void RunExternals::CloseView(std::string_view name) {
    RunCallLog::Add("View.Close", name);
    if (CloseViewHook) {
        CloseViewHook(name);
        return;
    }
    Singleton<ViewModuleManager>::GetInstance().CloseView(name);
}

bool RunExternals::IsCurrentState(std::string_view name) {
    // The hook may be unset or may return null; both end as false below instead of a null access.
    const AppStateMachine* machine = GetStateMachine ? GetStateMachine() : nullptr;
    return machine != nullptr && machine->IsCurrentState(name);
}

// Unlike opening and closing, this question is not noted, so frequent asking does not push other
// calls out of the log.
bool RunExternals::IsViewOpen(std::string_view name) {
    if (IsViewOpenHook) {
        return IsViewOpenHook(name);
    }
    return Singleton<ViewModuleManager>::GetInstance().IsViewOpen(name);
}

void RunExternals::ShowResult() {
    RunCallLog::Add("ResultFlow.ShowResult");
    // With no hook set, the note is the only effect.
    if (ResultFlowShowResult) {
        ResultFlowShowResult();
    }
}

// The hooks are listed by hand, so a new one in the header needs a line here too, or it would
// carry over from one test to the next. The call log is separate and keeps its entries;
// RunCallLog::Clear empties it.
void RunExternals::ResetForTests() {
    s_hud = nullptr;
    s_profiler = nullptr;
    s_recorder = nullptr;
    OpenViewHook = nullptr;
    CloseViewHook = nullptr;
    IsViewOpenHook = nullptr;
    GetStateMachine = nullptr;
    NetworkReachable = nullptr;
    ResultFlowShowResult = nullptr;
    StartWelfareMayShow = nullptr;
    StartWelfareMayShowWithoutVideo = nullptr;
    StartWelfareAdvanceCounter = nullptr;
    StartWelfareSetOpenTypeOther = nullptr;
    RoleFragPendingOpenType = nullptr;
    SetRoleFragPendingOpenType = nullptr;
    ShowTowerFloorHint = nullptr;
    SetRunButtonsActive = nullptr;
    PlaceCollectItems = nullptr;
    CollectItemNear = nullptr;
    PlaceTowerWalls = nullptr;
    DestroyTowerWalls = nullptr;
    TowerWallAhead = nullptr;
    TowerWallAt = nullptr;
}

}  // namespace game
