// Building the track of the sample world 1 on its shipped pools and templates: one segment of
// its densest level segment (30 rows, 141 tiles: decided, set up, shaped and recorded), one
// segment as the level loader picks them, and the per-row step of a run (the leading row shown,
// a segment built when due, the grid and the segment tracker moved on).
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "foundation/Randomizer.h"
#include "level/GameManagerState.h"
#include "level/LevelLoader.h"
#include "level/pools/BufferManager.h"
#include "level/track/LevelConstructor.h"
#include "level/track/LevelDesigner.h"
#include "level/track/TrackHooks.h"

namespace {

using game::BufferManager;
using game::GameManagerState;
using game::LevelConstructor;
using game::LevelLoader;
using game::SegmentType;

namespace fs = std::filesystem;

// The densest segment of the sample level, offered as the world's End bucket (stored in clear).
fs::path DensestAsEndBucket() {
    // Read through the resource roots in force at the time of the call, so the caller runs this
    // before SetUpWorld1 resets them.
    const auto asset =
        engine::Resources::Load<engine::TextAsset>(LevelLoader::BucketPath(1, SegmentType::Level));
    auto bucket = LevelLoader::ReadBucketText(asset->text(), 1, SegmentType::Level);
    int32_t densest = 0;
    // Starting at -1 lets even a segment without tiles be chosen, and the strict comparison below
    // keeps the first of equals: counts of 40, 52, 52 choose index 1.
    int32_t most = -1;
    for (int32_t i = 0; i < bucket->Length(); ++i) {
        const game::SegmentTiles& tiles = bucket->Get(i).tiles;
        int32_t count = 0;
        for (int32_t r = 0; r < tiles.GetLength(0); ++r) {
            for (int32_t c = 0; c < tiles.GetLength(1); ++c) {
                count += tiles(r, c) != 0 ? 1 : 0;
            }
        }
        if (count > most) {
            most = count;
            densest = i;
        }
    }
    // The process id keeps two runs at the same time out of each other's files. The caller gets
    // the directory and has to remove it.
    const fs::path root = fs::temp_directory_path() / ("bench_track_" + std::to_string(::getpid()));
    fs::create_directories(root / "Levels/World1");
    std::ofstream end(root / "Levels/World1/End.txt");
    // The text form of a bucket with a single segment: a header, then one line per row, so cells
    // 1, 0 and 3 become "1, 0, 3". The stream closes on return, so the file is complete before its
    // root is added.
    end << "#segment 0\n";
    const game::SegmentTiles& tiles = bucket->Get(densest).tiles;
    for (int32_t r = 0; r < tiles.GetLength(0); ++r) {
        for (int32_t c = 0; c < tiles.GetLength(1); ++c) {
            end << tiles(r, c) << (c + 1 < tiles.GetLength(1) ? ", " : "\n");
        }
    }
    return root;
}

// Brings all static state to a fresh world 1. The order matters: the extra root is added after the
// resources are reset, so that it survives, and before ReadLevelBuckets, so that its bucket can be
// found; the world number is set before the rhythms and buckets that depend on it. With no extra
// root only the usual resources are used.
void SetUpWorld1(const fs::path& extraRoot = {}) {
    engine::Engine::Reset();
    engine::Resources::ResetForTests();
    if (!extraRoot.empty()) {
        engine::Resources::AddRoot(extraRoot);
    }
    BufferManager::ResetForTests();
    LevelConstructor::ResetForTests();
    LevelLoader::ClearForTests();
    GameManagerState::WorldNum = 1;
    game::LevelDesigner::InitWorldRhythms();
    game::InstallTrackHooks();
    engine::GameObject::Create("Pools")->AddComponent<BufferManager>();
    BufferManager::Initialize();
    BufferManager::mergeBuffers();
    BufferManager::Initialize();
    LevelLoader::ReadLevelBuckets();
}

// The part of the set-up that is repeated for each run; reading the buckets stays in SetUpWorld1.
// Seeding comes first, so the same seed gives the same random choices in the steps after it.
void StartRun(int32_t seed) {
    game::Randomizer::SeedRandom(seed);
    game::LevelDesigner::Reset();
    LevelLoader::LoadLevelBuckets();
    // Set before the board is reset, so that the reset works with this run's starting tile. The
    // row, 2, is also where BM_RowStep starts counting.
    GameManagerState::BallTilePosition = {2, 2};
    GameManagerState::TileBoard.ResetState();
}

// The pools, constructor and loader let go of their state before the engine and its objects are
// reset, and the next benchmark in the process finds nothing left over.
void TearDown() {
    BufferManager::ResetForTests();
    LevelConstructor::ResetForTests();
    LevelLoader::ClearForTests();
    engine::Engine::Reset();
    engine::Resources::ResetForTests();
}

void BM_BuildDensestSegment(benchmark::State& state) {
    // Has to come before the set-up, which adds this root and reads the buckets. As the End bucket
    // written there holds one segment, asking for End below builds that same segment each time.
    const fs::path root = DensestAsEndBucket();
    SetUpWorld1(root);
    StartRun(1);
    GameManagerState::BallTilePosition.y = 100000;  // the rebuilt rows lie behind the ball: nothing in use
    int32_t built = 0;
    int32_t tiles = 0;
    for (auto _ : state) {
        // The tracker is emptied before builds 0, 64, 128 and so on, so it never holds more than
        // 64 of these segments however long the benchmark runs. Doing it only at every 64th build
        // keeps the cost of pausing the timer small.
        if (built % 64 == 0) {
            state.PauseTiming();
            game::SegmentTracker::Reset();
            state.ResumeTiming();
        }
        LevelConstructor::SegmentData segment = LevelConstructor::CreateSegment(1, 1000.0f, SegmentType::End);
        // Counted anew for each segment, so the counter shows the tiles of one segment and not a
        // sum over iterations. The count runs inside the timed part.
        tiles = 0;
        for (int32_t r = 0; r < segment.TilesHigh; ++r) {
            for (int32_t c = 0; c < segment.TilesWide; ++c) {
                tiles += segment.Segment->Get(r, c) != nullptr ? 1 : 0;
            }
        }
        ++built;
    }
    state.counters["tiles"] = tiles;
    TearDown();
    fs::remove_all(root);
}
BENCHMARK(BM_BuildDensestSegment)->Unit(benchmark::kMicrosecond);

void BM_BuildSampleSegment(benchmark::State& state) {
    SetUpWorld1();
    StartRun(2);
    // Written after StartRun, which puts the ball back on row 2.
    GameManagerState::BallTilePosition.y = 100000;
    int32_t built = 0;
    for (auto _ : state) {
        if (built % 64 == 0) {
            state.PauseTiming();
            game::SegmentTracker::Reset();
            state.ResumeTiming();
        }
        // Without a segment type the choice is left to the loader, so the time is an average over
        // the mix that seed 2 brings up.
        benchmark::DoNotOptimize(LevelConstructor::CreateSegment(1, 1000.0f));
        ++built;
    }
    TearDown();
}
BENCHMARK(BM_BuildSampleSegment)->Unit(benchmark::kMicrosecond);

// One new ball row of a run, the whole level over and again.
void BM_RowStep(benchmark::State& state) {
    SetUpWorld1();
    int32_t seed = 3;
    StartRun(seed);
    int32_t row = 2;
    for (auto _ : state) {
        // Looks one row ahead: when the next row is no longer before the world's end, a new run is
        // started with the timer paused. The pools are reclaimed before it builds its track, the
        // seed goes up by one so the next level differs in its random choices, and row returns to
        // StartRun's 2, making 3 the first row stepped to.
        if (!GameManagerState::TileBoard.IsRowBeforeWorldEnd(row + 1)) {
            state.PauseTiming();
            BufferManager::Reclaim(false);
            StartRun(++seed);
            row = 2;
            state.ResumeTiming();
        }
        ++row;
        // DisplayRow and OnMoveForward are not passed the row, so the shared ball position has to
        // be moved on before they are called.
        GameManagerState::BallTilePosition.y = row;
        BufferManager::DisplayRow();
        GameManagerState::TileBoard.UpdateForBallRow(row);
        game::SegmentTracker::OnMoveForward();
    }
    TearDown();
}
BENCHMARK(BM_RowStep)->Unit(benchmark::kMicrosecond);

}  // namespace
