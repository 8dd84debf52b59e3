/*
 * Plays a level with the pilot, pauses it, resumes it, pauses it again and leaves it, noting in a
 * set each state it could observe. Each step starts from the state the one before should have
 * left, so the order is fixed. The judgements rest on the overlay's nodes, GameManager's flags and
 * the run's snapshot. States missing from the set at the end become problems.
 */
#include "ReachPause.h"
#include "ReachSteps.h"

#include <cstdio>
#include <set>

#include "WorldPlay.h"
#include "engine/scene/GameObject.h"
#include "framework/ViewModuleManager.h"
#include "run/GameManager.h"
#include "startup/HeadlessRun.h"

namespace reach {
namespace {

constexpr const char* kOverlay = "MainViewModule";
constexpr int32_t kLevel = 9;  // long enough to be paused part way

// Each value has its text at the same position in kSeenNames, so the two lists must change
// together.
enum class Seen { Paused, StoodStill, CountDown, Resumed, PausedAgain, Left };
constexpr const char* kSeenNames[] = {"paused by the back key", "standing still while paused", "counting down",
                                      "rolling on once resumed", "paused again", "left by the back key"};

// The overlay's pause menu: the run held, its home and continue buttons over it.
bool PauseMenuShown() {
    // The count-down label is expected to be active here already, so its presence alone does not
    // show that a count-down runs.
    return game::GameManager::GamePaused && ShownActive(kOverlay, "HomeSprite") &&
           ShownActive(kOverlay, "ContinueButton") && ShownActive(kOverlay, "CountDownLabel") &&
           !ShownActive(kOverlay, "PauseSprite");
}

}  // namespace

void PauseAndLeaveARun(game::HeadlessRun& run, const Watch& watch, std::vector<std::string>& problems) {
    std::set<Seen> seen;
    std::set<std::string> counts;  // the count-down's figures
    run.SetPilot(1.0f, false);
    if (EnterReady(run, watch, kLevel)) {
        run.SetPilotActive(true);  // the pilot's press starts the run
        for (int32_t frame = 0; frame < run.FramesFor(10.0f) && !game::GameManager::GameStarted; ++frame) {
            run.StepFrame();
            watch.frame();
        }
        Step(run, watch, 3.0f);
    } else {
        problems.push_back("reach: level " + std::to_string(kLevel) + " entered to be paused did not get ready");
    }
    // A run that did not start, or was over within the three seconds, skips all of this, and the
    // empty set then reports each state.
    if (game::GameManager::GameStarted && !game::GameManager::GameOver) {
        run.PressEscape();
        watch.frame();
        run.LiftPilot();
        run.SetPilotActive(false);  // the player's hand off the track while the run waits
        if (PauseMenuShown()) {
            seen.insert(Seen::Paused);
        }
        watch.look();
        // Both values are compared for exact equality two seconds later, since a held run must not
        // advance even slightly.
        const int32_t before = run.Snapshot().percent;
        const float music = run.Snapshot().musicSeconds;
        Step(run, watch, 2.0f);
        if (PauseMenuShown() && run.Snapshot().percent == before && run.Snapshot().musicSeconds == music) {
            seen.insert(Seen::StoodStill);
        }
        if (TapShown(run, kOverlay, "ContinueButton")) {
            for (int32_t frame = 0; frame < run.FramesFor(5.0f) && game::GameManager::GamePaused; ++frame) {
                run.StepFrame();
                watch.frame();
                const std::string text =
                    ShownActive(kOverlay, "CountDownLabel") ? ShownText(kOverlay, "CountDownLabel") : std::string();
                // A text counts once, when it is new. With the figures 3, 2, 1 the window is
                // sampled at the 2, when the set reaches two entries, and not again.
                if (!text.empty() && counts.insert(text).second && counts.size() == 2) {
                    watch.look();
                }
            }
        }
        if (counts.size() >= 2) {
            seen.insert(Seen::CountDown);
        }
        run.SetPilotActive(true);
        // Read after the count-down, so that the music has to move on from here for the run to
        // count as resumed.
        const float resumed = run.Snapshot().musicSeconds;
        Step(run, watch, 1.0f);
        if (!game::GameManager::GamePaused && !ShownActive(kOverlay, "ContinueButton") &&
            run.Snapshot().musicSeconds > resumed) {
            seen.insert(Seen::Resumed);
        }
        watch.look();
        run.PressEscape();
        watch.frame();
        run.LiftPilot();
        run.SetPilotActive(false);
        if (PauseMenuShown()) {
            seen.insert(Seen::PausedAgain);
        }
        Step(run, watch, 0.5f);
        run.PressEscape();
        watch.frame();
        for (int32_t frame = 0; frame < run.FramesFor(10.0f) && !bench::MenuReady(); ++frame) {
            run.StepFrame();
            watch.frame();
        }
        run.SetPilotActive(true);
        // Reaching the menu is not enough: an open result page would mean the run was ended
        // instead of left.
        if (bench::MenuReady() && !Views().IsViewOpen("ResultNormalViewModule")) {
            seen.insert(Seen::Left);
        }
        watch.look();
    }
    bench::ReturnToMenu(run);
    std::printf("reach: level %d's run was%s (count-down of %zu figures)\n", kLevel, SeenNames(seen, kSeenNames).c_str(),
                counts.size());
    NeverSeen(seen, kSeenNames, "reach: a run was never ", problems);
}

}  // namespace reach
