#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "startup/Autopilot.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/TimeSpan.h"
#include "engine/scene/Ref.h"
#include "framework/IEventHandler.h"

namespace engine {
class GameObject;
}

namespace game {

class GameLaunger;
class SceneSwitcher;

// The executable's main loop: the launcher starts, the start-up sequence runs to the menu
// state, the chosen level is launched, the autopilot plays it headless while the music clock
// and the calendar advance with the frames, and the run ends at the result pages the result
// flow opens. The calendar (engine::Clock) starts at the given time or at the launch and moves
// on by each frame's step, so every wait, recharge and countdown passes at simulation speed. The
// loop records the pages opened; the pilot answers the result flow's pages as a player would,
// taking a revive offer while the allowance of revives lasts, to show checkpoint and in-place
// resumes.
class HeadlessRun {
public:
    struct Options {
        int32_t level = 1;
        int32_t seed = 1;
        float dt = 1.0f / 60.0f;
        float skill = 1.0f;
        bool failing = false;  // the pilot that steers off the track
        int32_t revives = 2;         // revive offers taken at most
        int32_t maxFrames = 0;       // a safety stop per run; 0: 900 s of frames
        std::optional<engine::DateTime> startTime;  // the calendar's UTC start; none: the launch
    };
    struct Progress {
        int32_t frame = 0;             // of the run under way
        float simulatedSeconds = 0.0f;  // of the run under way
        int32_t percent = 0;
        int32_t gems = 0;
        int32_t crowns = 0;
        int32_t lives = 0;
        float musicSeconds = 0.0f;
    };
    struct Result {
        bool reachedMenu = false;
        bool launched = false;
        bool refused = false;  // the level launcher did not start the level (a locked level)
        bool handedOver = false;  // the result flow was reached
        int32_t percent = 0;
        int32_t gems = 0;
        int32_t crowns = 0;
        int32_t lives = 0;
        int32_t deaths = 0;
        int32_t checkpointRevives = 0;
        int32_t inSituRevives = 0;
        int32_t frames = 0;              // the run's own, from its start to its hand-over
        float simulatedSeconds = 0.0f;   // the same frames' time
        int32_t menuFrames = 0;  // frames from the launch to the ready menu
        double launchToMenuStateMs = 0.0;  // wall time from the launch to the menu state
        std::vector<std::string> pagesOpened;  // in order
        std::vector<std::string> homeTaps;     // the taps that chose the level on the home page
        std::vector<std::string> resultPages;  // what the result flow opened, in order
        std::vector<std::string> reviveTaps;   // the buttons the pilot tapped on the revive pages
        std::vector<std::string> resultTaps;   // the pilot's other taps on the result pages
        std::vector<std::string> followTaps;   // the taps that led from the last hand-over to this run
        std::vector<std::string> followPages;  // the pages shown on that way, in order
        std::vector<std::string> refusalPages;  // a refused launch: the pages that show instead
        std::vector<std::string> refusalTexts;  // and what they say
        std::string hudProgress;  // the HUD's texts at the hand-over: the progress, the crown-level counters
        std::string hudCrowns, hudBalls, hudShields;
    };

    // The process's wiring before the first run: the layers' hooks, the shell's and the native
    // texture library that ships with the app.
    static void PrepareProcess();
    explicit HeadlessRun(Options options);
    ~HeadlessRun();

    bool Boot();           // the launcher's objects and start, up to the ready menu; false if it never gets there
    Result Play(const std::function<void(const Progress&)>& report);  // launches the level and plays it out
    Result PlayOut(const std::function<void(const Progress&)>& report);  // the run under way, to its hand-over
    // From a hand-over to the next run, by taps on the result pages as a player goes on: the
    // next level after a completion, the same one again otherwise. The level of the run that
    // started, or 0 when none started; what was tapped is in followTaps.
    int32_t FollowToNextRun();
    void StepFrame();      // one frame: the pilot's touch, the engine, the render thread
    void Launch();         // the chosen level from the home page by taps, else through the level launcher
    bool TapHomeObject(const std::string& path);  // a tap on the home page's object at that path; false if it takes none
    // A tap at the point on screen of an open page's object (a path as the page harness names
    // it), routed by the UI camera; false when nothing is there or the touch reached another.
    bool TapObject(const std::string& path);
    int32_t StepUntil(const std::function<bool()>& condition, int32_t limit);  // frames stepped
    void PressEscape();    // a frame with the back key down, then one with it up
    // The player leaves the app (it goes to the background) and comes back after `away`: the
    // calendar has moved on by that much, and the app is resumed and regains the focus, so
    // every service that reads the calendar meets the later time as it does on a device.
    void ComeBackLater(engine::TimeSpan away);
    void SetPilotActive(bool active) { pilotActive_ = active; }
    void LiftPilot() { pilot_.Lift(); }  // its finger off the screen: the next press is a new one
    void SetLevel(int32_t level) { options_.level = level; }  // the level the next launch enters
    void SetPilot(float skill, bool failing) { pilot_ = Autopilot(skill, static_cast<uint32_t>(options_.seed), failing); }
    void ResetResult();    // a new attempt's counters and pages; the revive allowance again
    Progress Snapshot() const;
    int32_t FramesFor(float seconds) const;  // frames of the run's step that cover that time
    engine::DateTime CalendarNow() const;    // the start plus the frames stepped and the time away so far
    engine::DateTime CalendarStart() const { return engine::DateTime(startTicks_, engine::DateTimeKind::Utc); }
    // How a player gets to play a level whose launch was refused, by its lock state.
    static std::string WayToLevel(int32_t level);

    const std::set<std::string, std::less<>>& openPages() const { return open_; }
    static bool IsBuilt(std::string_view page);  // registered with the view registry
    // The texts an open page shows, in its tree's order: its active labels that are not empty.
    static std::vector<std::string> ShownTexts(std::string_view page);
    // The language page opened from the menu and the language of that toolkit name tapped on
    // it, as a player chooses one; false when the page or the language's entry takes no tap.
    bool ChooseLanguage(const std::string& name);
    Result& result() { return result_; }

private:
    void InstallPageRecorder();
    bool ChooseOnHomePage(int32_t level);
    static bool IsResultFlowPage(std::string_view name);
    void AnswerResultPage();
    void TakeRevive(bool checkpoint);
    bool TapResultPage(std::string_view page, const std::string& name);
    void AnswerTutorial();  // the tutorial page's yes, once
    bool TapOn(engine::GameObject* target);
    bool GoOnFromResultPages(std::vector<std::string>& taps);  // one frame's taps; false when none was due
    bool TapShown(std::string_view page, const char* name, std::vector<std::string>& taps);
    void ReadHud();

    Options options_;
    int64_t startTicks_ = 0;  // the calendar's start, UTC
    int64_t stepTicks_ = 0;   // one frame of the calendar
    int64_t awayTicks_ = 0;   // the time spent outside the app
    Autopilot pilot_;
    Result result_;
    std::set<std::string, std::less<>> open_;  // looked up by view without a copy of the name
    int32_t frame_ = 0;
    int32_t runStart_ = 0;  // the frame the run under way started at
    int32_t revivesLeft_ = 0;
    std::string flowPage_;  // the result flow's page the pilot has not answered yet
    std::string answered_;  // the result flow's page the pilot answered last, while it stays open
    bool reviveTapped_ = false;  // a revive page's offer was tapped; the restart is to come
    std::string revivePage_;      // the page of that tap
    int32_t reviveTapFrame_ = 0;
    static constexpr float kReviveWaitSeconds = 10.0f;  // what the restart may take after the tap
    bool wasOver_ = false;
    bool tutorialAnswered_ = false;
    bool pilotActive_ = true;
    std::string lastFollowKey_;  // the result page's button the pilot tapped last, and when
    int32_t lastFollowTap_ = -1000;
    std::unique_ptr<IEventHandler> reviveCount_;
    std::unique_ptr<IEventHandler> entryCount_;
    int32_t levelEntries_ = 0;  // runs set up so far
    engine::Ref<engine::GameObject> uiRoot_;
};

}  // namespace game
