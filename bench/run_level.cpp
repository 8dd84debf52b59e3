// A headless run of the densest sample level, launched from the menu and played by the
// autopilot to its result: one frame of game logic (input, rows, the tiles under the ball, the
// animation step, the ball, the props, the camera) as median and 99th percentile, heap
// allocations per steady frame, the longest frame of play that constructed a segment (the
// segment's construction with the rest of that frame's logic; the level's first build, which
// also fills the pools, is its loading and reported apart), the launch to the menu state, and
// simulated seconds per wall second. The level is then played once more from the menu, for the
// allocations of steady frames once every pooled instance has been shown, and of its end
// ("run_end_allocs_replay": the result flow of a level played again). Steady frames are
// those of play before the ball reaches the finish: from that frame on the run records its
// result and hands over to the result pages, which store and open pages; what those frames
// allocate is reported apart ("run_end_allocs"). The HUD's per-frame work, timed apart as a
// batch: its frame step ("hud_update_ns") and with it the progress text it writes when the
// percent changes ("hud_frame_ns"), with the allocations of both ("hud_allocs", none).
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
#include "level/GameManagerState.h"
#include "level/tiles/FinishManager.h"
#include "run/GameManager.h"
#include "run/MenuController.h"
#include "run/RunExternals.h"
#include "startup/HeadlessRun.h"

namespace {

using bench::Clock;
using bench::Ms;
using bench::Percentile;

constexpr int32_t kHudBatch = 100;

// A play that did not start from the menu or did not reach 100 % measures no run.
bool Measured(benchmark::State& state, const bench::PlayOutcome& outcome, const char* which) {
    if (!outcome.fromMenu) {
        state.SkipWithError((std::string(which) + ": the menu was not reached before the play").c_str());
        return false;
    }
    if (outcome.percent < 100 || outcome.steadyFrames == 0) {
        state.SkipWithError((std::string(which) + ": reached " + std::to_string(outcome.percent) + " %").c_str());
        return false;
    }
    return true;
}

void BM_LevelOneHeadless(benchmark::State& state) {
    engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryStore>());
    game::CryptoUtils::Initialize();
    game::HeadlessRun::PrepareProcess();
    for (auto _ : state) {
        game::HeadlessRun run(game::HeadlessRun::Options{});
        if (!run.Boot()) {
            state.SkipWithError("the start-up never reached the menu");
            return;
        }
        const double launchToMenuMs = run.result().launchToMenuStateMs;  // the next play's start clears it
        std::vector<double> frameMs;
        frameMs.reserve(8000);
        long long steadyAllocations = 0;
        double hudNs = 0.0;  // summed over the steady frames
        double hudFrameNs = 0.0;
        long long hudAllocations = 0;
        long long runEndAllocations = 0;
        double segmentFrameMax = 0.0;  // frames of play in which the grid appended a segment
        double startFrameMax = 0.0;    // the level's first build, before play starts (its loading)
        int32_t frames = 0;
        int32_t endRowBefore = 0;
        long long allocationsBefore = 0;
        Clock::time_point t0;
        const auto playStart = Clock::now();
        const bench::PlayOutcome first = bench::PlayWorld(
            run, 1,
            [&](bool) {
                endRowBefore = game::GameManagerState::TileBoard.GetEndRow();
                allocationsBefore = bench::Allocations();
                t0 = Clock::now();
            },
            [&](const bench::FrameStep& step) {
                const auto t1 = Clock::now();
                const long long made = bench::Allocations() - allocationsBefore;
                ++frames;
                if (game::GameManagerState::TileBoard.GetEndRow() != endRowBefore) {
                    double& slot = step.playing ? segmentFrameMax : startFrameMax;
                    slot = std::max(slot, Ms(t1 - t0));
                }
                if (step.playing) {
                    frameMs.push_back(Ms(t1 - t0));
                }
                if (step.runEnd) {
                    runEndAllocations += made;
                }
                if (!step.steady) {
                    return;
                }
                steadyAllocations += made;
                // The HUD's per-frame work as the run makes it, a batch at a time for the clock.
                game::IGameHud& hud = game::RunExternals::Hud();
                const int32_t percent = game::FinishManager::ProgressPercentage();
                const long long hudBefore = bench::Allocations();
                const auto h0 = Clock::now();
                for (int32_t i = 0; i < kHudBatch; ++i) {
                    hud.UpdateHud();
                }
                const auto h1 = Clock::now();
                for (int32_t i = 0; i < kHudBatch; ++i) {
                    hud.UpdateHud();
                    hud.DisplayProgress(percent);
                }
                const auto h2 = Clock::now();
                hudAllocations += bench::Allocations() - hudBefore;
                hudNs += std::chrono::duration<double, std::nano>(h1 - h0).count() / kHudBatch;
                hudFrameNs += std::chrono::duration<double, std::nano>(h2 - h1).count() / kHudBatch;
            });
        const double wallSeconds = Ms(Clock::now() - playStart) / 1000.0;
        if (!Measured(state, first, "first play")) {
            return;
        }
        const int32_t steadyFrames = first.steadyFrames;
        state.counters["frame_median_ms"] = Percentile(frameMs, 0.5);
        state.counters["frame_p99_ms"] = Percentile(frameMs, 0.99);
        state.counters["allocs_per_steady_frame"] = static_cast<double>(steadyAllocations) / steadyFrames;
        state.counters["hud_update_ns"] = hudNs / steadyFrames;
        state.counters["hud_frame_ns"] = hudFrameNs / steadyFrames;
        state.counters["hud_allocs"] = static_cast<double>(hudAllocations);
        state.counters["steady_frames"] = steadyFrames;
        state.counters["run_end_allocs"] = static_cast<double>(runEndAllocations);
        state.counters["segment_frame_max_ms"] = segmentFrameMax;
        state.counters["level_start_frame_ms"] = startFrameMax;
        state.counters["launch_to_menu_ms"] = launchToMenuMs;
        state.counters["sim_per_wall"] =
            wallSeconds > 0.0 ? static_cast<double>(frames) * (1.0 / 60.0) / wallSeconds : 0.0;
        state.counters["percent"] = first.percent;

        // The same level again from the menu: its pooled instances have all been shown once,
        // so what a steady frame still allocates is what every frame of a run allocates.
        long long replayAllocations = 0;
        long long replayEndAllocations = 0;
        const bench::PlayOutcome replay = bench::PlayWorld(
            run, 1, [&](bool) { allocationsBefore = bench::Allocations(); },
            [&](const bench::FrameStep& step) {
                const long long made = bench::Allocations() - allocationsBefore;
                replayEndAllocations += step.runEnd ? made : 0;
                replayAllocations += step.steady ? made : 0;
            });
        if (!Measured(state, replay, "replay")) {
            return;
        }
        state.counters["allocs_per_steady_frame_replay"] =
            static_cast<double>(replayAllocations) / replay.steadyFrames;
        state.counters["run_end_allocs_replay"] = static_cast<double>(replayEndAllocations);
        state.counters["replay_percent"] = replay.percent;
    }
}
BENCHMARK(BM_LevelOneHeadless)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
