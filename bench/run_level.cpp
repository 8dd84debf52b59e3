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
#include <vector>

#include "CountedAllocations.h"
#include "FrameTimes.h"
#include "SteadyPlay.h"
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

bool Steady() {
    return bench::SteadyPlay();
}

bool MenuReady() {
    const game::MenuController* menu = game::MenuController::Current();
    return menu != nullptr && menu->m_gameType == game::MenuController::GameType::Ready;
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
        run.Launch();
        std::vector<double> frameMs;
        frameMs.reserve(8000);
        long long steadyAllocations = 0;
        int32_t steadyFrames = 0;
        int32_t playFrames = 0;
        double hudNs = 0.0;  // summed over the steady frames
        double hudFrameNs = 0.0;
        long long hudAllocations = 0;
        long long runEndAllocations = 0;
        double segmentFrameMax = 0.0;  // frames of play in which the grid appended a segment
        double startFrameMax = 0.0;    // the level's first build, before play starts (its loading)
        const auto playStart = Clock::now();
        int32_t frames = 0;
        while (!run.result().handedOver && frames < 20000) {
            const bool playing = game::GameManager::GameStarted && !game::GameManager::GameOver;
            const bool steadyBefore = Steady();
            const int32_t endRowBefore = game::GameManagerState::TileBoard.GetEndRow();
            const long long allocationsBefore = bench::Allocations();
            const auto t0 = Clock::now();
            run.StepFrame();
            const auto t1 = Clock::now();
            const bool steady = steadyBefore && Steady();  // not the frame that reaches the finish
            if (game::GameManagerState::TileBoard.GetEndRow() != endRowBefore) {
                double& slot = playing ? segmentFrameMax : startFrameMax;
                slot = std::max(slot, Ms(t1 - t0));
            }
            ++frames;
            if (playing) {
                frameMs.push_back(Ms(t1 - t0));
                ++playFrames;
            }
            if (playing && !steady) {
                runEndAllocations += bench::Allocations() - allocationsBefore;
            }
            if (steady && playFrames > 120) {  // the first two seconds warm the pools and rings
                steadyAllocations += bench::Allocations() - allocationsBefore;
                ++steadyFrames;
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
            }
        }
        const double wallSeconds = Ms(Clock::now() - playStart) / 1000.0;
        state.counters["frame_median_ms"] = Percentile(frameMs, 0.5);
        state.counters["frame_p99_ms"] = Percentile(frameMs, 0.99);
        state.counters["allocs_per_steady_frame"] =
            steadyFrames > 0 ? static_cast<double>(steadyAllocations) / steadyFrames : 0.0;
        state.counters["hud_update_ns"] = steadyFrames > 0 ? hudNs / steadyFrames : 0.0;
        state.counters["hud_frame_ns"] = steadyFrames > 0 ? hudFrameNs / steadyFrames : 0.0;
        state.counters["hud_allocs"] = static_cast<double>(hudAllocations);
        state.counters["steady_frames"] = steadyFrames;
        state.counters["run_end_allocs"] = static_cast<double>(runEndAllocations);
        state.counters["segment_frame_max_ms"] = segmentFrameMax;
        state.counters["level_start_frame_ms"] = startFrameMax;
        state.counters["launch_to_menu_ms"] = run.result().launchToMenuStateMs;
        state.counters["sim_per_wall"] =
            wallSeconds > 0.0 ? static_cast<double>(frames) * (1.0 / 60.0) / wallSeconds : 0.0;
        state.counters["percent"] = run.Snapshot().percent;

        // The same level again from the menu: its pooled instances have all been shown once,
        // so what a steady frame still allocates is what every frame of a run allocates.
        game::RunExternals::CloseView("ResultLevelViewModule");
        run.PressEscape();
        run.StepUntil(MenuReady, 600);
        run.ResetResult();
        run.Launch();
        long long replayAllocations = 0;
        long long replayEndAllocations = 0;
        int32_t replayFrames = 0;
        int32_t replayPlayed = 0;
        for (int32_t frame = 0; !run.result().handedOver && frame < 20000; ++frame) {
            const bool playing = game::GameManager::GameStarted && !game::GameManager::GameOver;
            const bool steadyBefore = Steady();
            const long long allocationsBefore = bench::Allocations();
            run.StepFrame();
            const bool steady = steadyBefore && Steady();
            if (playing && !steady) {
                replayEndAllocations += bench::Allocations() - allocationsBefore;
            }
            if (steady && ++replayPlayed > 120) {
                replayAllocations += bench::Allocations() - allocationsBefore;
                ++replayFrames;
            }
        }
        state.counters["allocs_per_steady_frame_replay"] =
            replayFrames > 0 ? static_cast<double>(replayAllocations) / replayFrames : 0.0;
        state.counters["run_end_allocs_replay"] = static_cast<double>(replayEndAllocations);
        state.counters["replay_percent"] = run.Snapshot().percent;
    }
}
BENCHMARK(BM_LevelOneHeadless)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
