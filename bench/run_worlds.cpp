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
#include <string>
#include <vector>

#include "CountedAllocations.h"
#include "FrameTimes.h"
#include "WorldPlay.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "persistence/CryptoUtils.h"
#include "startup/HeadlessRun.h"

namespace {

using bench::Clock;
using bench::Ms;
using bench::Percentile;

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
    bench::PlayOutcome outcome;
    std::vector<double> frameMs;
    long long steadyAllocations = 0;
    long long runEndAllocations = 0;
};

// Launches the world from the ready menu and plays it to the hand-over to the result pages.
Play PlayWorld(game::HeadlessRun& run, int32_t world) {
    Play play;
    play.frameMs.reserve(60000);
    long long allocationsBefore = 0;
    Clock::time_point t0;
    play.outcome = bench::PlayWorld(
        run, world,
        [&](bool) {
            allocationsBefore = bench::Allocations();
            t0 = Clock::now();
        },
        [&](const bench::FrameStep& step) {
            const auto t1 = Clock::now();
            const long long made = bench::Allocations() - allocationsBefore;
            if (step.playing) {
                play.frameMs.push_back(Ms(t1 - t0));
            }
            if (step.runEnd) {
                play.runEndAllocations += made;
            } else if (step.steady) {
                play.steadyAllocations += made;
            }
        });
    return play;
}

// What a figure over a play stands on: a play that did not start from the menu or did not reach
// 100 % measures no run and fails the benchmark instead.
bool Measured(benchmark::State& state, const Play& play, const char* which) {
    if (!play.outcome.fromMenu) {
        state.SkipWithError((std::string(which) + ": the menu was not reached before the play").c_str());
        return false;
    }
    if (play.outcome.percent < 100 || play.outcome.steadyFrames == 0) {
        state.SkipWithError((std::string(which) + ": reached " + std::to_string(play.outcome.percent) + " %").c_str());
        return false;
    }
    return true;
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
        if (!Measured(state, first, "first play")) {
            return;
        }
        state.counters["frame_median_ms"] = Percentile(first.frameMs, 0.5);
        state.counters["frame_p99_ms"] = Percentile(first.frameMs, 0.99);
        state.counters["allocs_per_steady_frame"] = PerFrame(first.steadyAllocations, first.outcome.steadyFrames);
        state.counters["run_end_allocs"] = static_cast<double>(first.runEndAllocations);
        state.counters["percent"] = first.outcome.percent;
        Play replay = PlayWorld(*run, world);
        if (!Measured(state, replay, "replay")) {
            return;
        }
        state.counters["allocs_per_steady_frame_replay"] =
            PerFrame(replay.steadyAllocations, replay.outcome.steadyFrames);
        state.counters["replay_percent"] = replay.outcome.percent;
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
