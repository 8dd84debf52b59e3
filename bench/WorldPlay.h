// One play of a world from the ready menu, as the run benchmarks and the steady-frame check make
// it: back to the menu from whatever the last run's end left open, the world launched, every
// frame stepped to the hand-over to the result pages, and each frame told to the caller as steady
// play or not (bench/SteadyPlay.h). The caller counts what it measures around the frame step.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "SteadyPlay.h"
#include "engine/runtime/Parse.h"
#include "framework/ViewModuleManager.h"
#include "foundation/Singleton.h"
#include "level/UnlockDataModule.h"
#include "level/tiles/FinishManager.h"
#include "run/GameManager.h"
#include "run/MenuController.h"
#include "run/RunExternals.h"
#include "startup/HeadlessRun.h"

namespace bench {

constexpr int32_t kWorlds = 53;

// A check's world argument, 1 to kWorlds, added to the list; false for anything else.
inline bool ReadWorld(std::string_view arg, std::vector<int32_t>& worlds) {
    int32_t world = 0;
    if (!engine::TryParseInt(arg, world) || world < 1 || world > kWorlds) {
        return false;
    }
    worlds.push_back(world);
    return true;
}

// The worlds given, or every world when none was.
inline std::vector<int32_t> EveryWorldIfNone(std::vector<int32_t> worlds) {
    if (worlds.empty()) {
        for (int32_t world = 1; world <= kWorlds; ++world) {
            worlds.push_back(world);
        }
    }
    return worlds;
}

inline bool MenuReady() {
    const game::MenuController* menu = game::MenuController::Current();
    return menu != nullptr && menu->m_gameType == game::MenuController::GameType::Ready;
}

// The first two seconds of play warm the pools and rings; steady frames are counted after them.
constexpr int32_t kWarmFrames = 120;

// Back to the ready menu as the executable's pilot leaves a run's end: the fragments of the
// walls passed confirmed, the information page that confirm opens closed, the result pages
// closed, then the back key. False when the menu is not reached.
inline bool ReturnToMenu(game::HeadlessRun& run) {
    const game::ViewModuleManager& views = game::Singleton<game::ViewModuleManager>::GetInstance();
    const auto open = [&views](std::string_view page) { return views.IsViewOpen(page); };
    const auto answer = [&](std::string_view page, const char* button) {
        for (int32_t attempt = 0; attempt < 3 && open(page); ++attempt) {
            run.TapObject(button);
            run.StepUntil([&] { return !open(page); }, run.FramesFor(2.0f));
        }
    };
    for (int32_t round = 0; round < 4 && !MenuReady(); ++round) {
        answer("ReceiveUnlockLevelFragViewModule", "ReceiveUnlockLevelFragUI/btn_confirm");
        answer("LevelInformationFlowViewModule", "LevelInformationFlowUI/Panel/close");
        game::RunExternals::CloseView("ResultLevelViewModule");
        game::RunExternals::CloseView("ResultNormalViewModule");
        game::RunExternals::CloseView("ResultDoubleRewardViewModule");
        run.PressEscape();
        run.StepUntil(MenuReady, run.FramesFor(10.0f));
    }
    return MenuReady();
}

struct FrameStep {
    int32_t playFrame = 0;  // frames of play so far, this one included; 0 before play starts
    bool playing = false;   // the run had started and was not over when the frame began
    bool steady = false;    // steady play before and after the frame, past the warm-up
    bool runEnd = false;    // of play, yet not steady: the frame that reaches the end and those after
};

struct PlayOutcome {
    bool fromMenu = false;  // the play started from the ready menu
    int32_t percent = 0;    // the progress at the hand-over
    int32_t playFrames = 0;
    int32_t steadyFrames = 0;
};

// Launches the world from the ready menu and plays it to the hand-over. `before` runs just before
// each frame step (with whether that frame begins in steady play past the warm-up), `after` just
// after it with the frame's FrameStep.
template <class Before, class After>
PlayOutcome PlayWorld(game::HeadlessRun& run, int32_t world, Before before, After after) {
    PlayOutcome outcome;
    outcome.fromMenu = ReturnToMenu(run);
    if (!outcome.fromMenu) {
        return outcome;
    }
    game::UnlockDataModule::SetLockState(world, game::UnlockDataModule::eLockState::UNLOCK);
    run.ResetResult();
    run.SetLevel(world);
    run.Launch();
    const int32_t limit = run.FramesFor(900.0f);
    for (int32_t frames = 0; !run.result().handedOver && frames < limit; ++frames) {
        FrameStep step;
        step.playing = game::GameManager::GameStarted && !game::GameManager::GameOver;
        const bool steadyBefore = SteadyPlay();
        step.playFrame = step.playing ? outcome.playFrames + 1 : outcome.playFrames;
        before(steadyBefore && step.playing && step.playFrame > kWarmFrames);
        run.StepFrame();
        const bool steadyPlay = steadyBefore && SteadyPlay();
        step.steady = step.playing && steadyPlay && step.playFrame > kWarmFrames;
        step.runEnd = step.playing && !steadyPlay;
        after(step);
        outcome.playFrames = step.playFrame;
        outcome.steadyFrames += step.steady ? 1 : 0;
    }
    outcome.percent = run.Snapshot().percent;
    return outcome;
}

}  // namespace bench
