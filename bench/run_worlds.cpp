// A headless run of each world, launched from the menu and played by the autopilot to its
// result: one frame of game logic as median and 99th percentile and heap allocations per steady
// frame on the first play and on a replay (the run's end, its saving and result pages, counted
// apart). World 1 (authored, the plainest) stands beside the generated worlds that hold the most
// tiles (46, 48 and 52); a frame of those should cost at most one and a half of world 1's.
#include <benchmark/benchmark.h>

// GCC 12 pairs the counting operator delete with the wrong new once both are inlined here.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "CountedAllocations.h"
#include "FrameTimes.h"
#include "SteadyPlay.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "level/UnlockDataModule.h"
#include "persistence/CryptoUtils.h"
#include "run/GameManager.h"
#include "run/MenuController.h"
#include "run/RunExternals.h"
#include "startup/HeadlessRun.h"

namespace {

using bench::Clock;
using bench::Ms;
using bench::Percentile;

bool MenuReady() {
    const game::MenuController* menu = game::MenuController::Current();
    return menu != nullptr && menu->m_gameType == game::MenuController::GameType::Ready;
}

// One start-up for all the worlds: each is launched from the menu the one before returned to.
game::HeadlessRun* Run() {
    static game::HeadlessRun* run = [] {
        engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryStore>());
        game::CryptoUtils::Initialize();
        game::HeadlessRun::PrepareProcess();
        auto* made = new game::HeadlessRun(game::HeadlessRun::Options{});
        return made->Boot() ? made : nullptr;
    }();
    return run;
}

struct Play {
    std::vector<double> frameMs;
    long long steadyAllocations = 0;
    long long runEndAllocations = 0;
    int32_t steadyFrames = 0;
};

// Launches the world from the menu and plays it to the hand-over to the result pages.
Play PlayWorld(game::HeadlessRun& run, int32_t world) {
    if (!MenuReady()) {
        game::RunExternals::CloseView("ResultLevelViewModule");
        game::RunExternals::CloseView("ResultNormalViewModule");
        run.PressEscape();
        run.StepUntil(MenuReady, 600);
    }
    game::UnlockDataModule::SetLockState(world, game::UnlockDataModule::eLockState::UNLOCK);
    run.ResetResult();
    run.SetLevel(world);
    run.Launch();
    Play play;
    play.frameMs.reserve(60000);
    int32_t playFrames = 0;
    for (int32_t frames = 0; !run.result().handedOver && frames < 60 * 900; ++frames) {
        const bool playing = game::GameManager::GameStarted && !game::GameManager::GameOver;
        const bool steadyBefore = bench::SteadyPlay();
        const long long allocationsBefore = bench::Allocations();
        const auto t0 = Clock::now();
        run.StepFrame();
        const auto t1 = Clock::now();
        if (playing) {
            play.frameMs.push_back(Ms(t1 - t0));
            ++playFrames;
            const long long made = bench::Allocations() - allocationsBefore;
            if (!(steadyBefore && bench::SteadyPlay())) {
                play.runEndAllocations += made;
            } else if (playFrames > 120) {  // the first two seconds warm the pools and rings
                play.steadyAllocations += made;
                ++play.steadyFrames;
            }
        }
    }
    return play;
}

double PerFrame(long long allocations, int32_t frames) {
    return frames > 0 ? static_cast<double>(allocations) / frames : 0.0;
}

// Each world is played twice: its first play shows every pooled instance for the first time,
// the replay shows them again.
void BM_WorldHeadless(benchmark::State& state) {
    const auto world = static_cast<int32_t>(state.range(0));
    game::HeadlessRun* run = Run();
    if (run == nullptr) {
        state.SkipWithError("the start-up never reached the menu");
        return;
    }
    for (auto _ : state) {
        Play first = PlayWorld(*run, world);
        state.counters["frame_median_ms"] = Percentile(first.frameMs, 0.5);
        state.counters["frame_p99_ms"] = Percentile(first.frameMs, 0.99);
        state.counters["allocs_per_steady_frame"] = PerFrame(first.steadyAllocations, first.steadyFrames);
        state.counters["run_end_allocs"] = static_cast<double>(first.runEndAllocations);
        state.counters["percent"] = run->Snapshot().percent;
        Play replay = PlayWorld(*run, world);
        state.counters["allocs_per_steady_frame_replay"] = PerFrame(replay.steadyAllocations, replay.steadyFrames);
        state.counters["replay_percent"] = run->Snapshot().percent;
    }
}
// World 1 (authored, the plainest) first, then the densest generated worlds by their tile counts,
// then every other world, for the allocations of steady frames in all of them.
BENCHMARK(BM_WorldHeadless)
    ->Arg(1)->Arg(46)->Arg(48)->Arg(52)
    ->Apply([](benchmark::internal::Benchmark* b) {
        for (int32_t world = 2; world <= 53; ++world) {
            if (world != 46 && world != 48 && world != 52) {
                b->Arg(world);
            }
        }
    })
    ->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
