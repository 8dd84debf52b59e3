// One animation frame step over a full track in view: 25 rows of five tiles, every tile animated,
// their AnimTypes spread over the whole dispatch table. "per_tile" is the time per animated tile.
// "heap_allocs" counts the allocations of the measured steps (none are expected).
// The reference walks the same 125 tiles with a grid lookup and one indirect call each: the floor
// any step over these tiles pays.
#include <benchmark/benchmark.h>

#include "CountedAllocations.h"

#include <array>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "level/animation/TileAnimator.h"
#include "level/tiles/Tile.h"
#include "level/tiles/TileExternals.h"

namespace {

using game::Tile;
using game::TileAnimator;
using game::TileExternals;
using game::mathutils::IntTrio;

constexpr int kRows = 25;
constexpr int kColumns = 5;
constexpr int kTiles = kRows * kColumns;

// Row-major: a tile's slot is row * 5 + column. The grid only points at tiles that live on engine
// objects, and each BuildTrack fills all 125 slots again.
std::array<Tile*, kTiles> grid{};

// The lookup installed as TileExternals::GetTile: x has to be 0, y is the row and z the column.
// (0, 3, 2) gives slot 17, while (0, 25, 0) lies past the last row and gives null, so callers have
// to check the result.
Tile* At(IntTrio index) {
    if (index.x != 0 || index.y < 0 || index.y >= kRows || index.z < 0 || index.z >= kColumns) {
        return nullptr;
    }
    return grid[static_cast<size_t>(index.y * kColumns + index.z)];
}

// Both benchmarks share this static state, so each starts by resetting it. The lookup is installed
// after the reset of TileExternals, which could otherwise undo it, and before the first tile is
// queued.
void BuildTrack() {
    engine::Engine::Reset();
    TileExternals::ResetForTests();
    TileAnimator::ResetForTests();
    TileExternals::GetTile = At;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            Tile* tile = engine::GameObject::Create("Root")->AddComponent<Tile>();
            tile->SetAttributes(tile->gameObject(), 0.0f, 0, row, column, column + 0.5f, row + 0.5f, 0.0f, 1,
                                false, game::TileType::Ground, game::TileGroundType::Standard,
                                game::TilePickupType::Null, game::TileDangerType::Danger,
                                game::TileAnimType::Null, game::Direction::Null, game::TileEdge::Null,
                                std::nullopt);
            // The slot is filled before the tile is queued, so a lookup of its index from then on
            // finds it.
            grid[static_cast<size_t>(row * kColumns + column)] = tile;
            // The product is taken first, then the remainder, then 1 is added: slot 0 gets 1, slot
            // 1 gets 38, slot 13 gets 481 % 465 + 1 = 17. Values stay within 1 to 465, and as 37
            // and 465 share no factor, the 125 tiles get 125 different types.
            auto type = static_cast<game::TileAnimType>(1 + (row * kColumns + column) * 37 % 465);
            TileAnimator::Add(IntTrio(0, row, column), type, game::mathutils::Tri(false),
                              game::Direction::Null, std::nullopt);
        }
    }
}

void BM_AnimationFrameStep(benchmark::State& state) {
    BuildTrack();
    float ball = 0.0f;
    // One step before the allocation count is read, so what only the first step allocates is left
    // out of "heap_allocs".
    TileAnimator::UpdateAnimation();
    const long long before = bench::Allocations();
    for (auto _ : state) {
        // The ball moves by iteration, not by clock: about 100 steps to a row, so some 2,500 steps
        // take it over the 25 rows.
        TileAnimator::BallPos.y = ball;
        ball += 0.01f;
        TileAnimator::UpdateAnimation();
    }
    // A total over all measured steps, not a figure per step.
    state.counters["heap_allocs"] = static_cast<double>(bench::Allocations() - before);
    // The rate flag gives tiles per second over all iterations and the invert flag turns it into
    // seconds per tile: a step of 12.5 microseconds over 125 tiles reads as 100 ns.
    state.counters["per_tile"] = benchmark::Counter(
        kTiles, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    TileAnimator::ResetForTests();
    TileExternals::ResetForTests();
    engine::Engine::Reset();
}
BENCHMARK(BM_AnimationFrameStep);

// Volatile, so the read and write in each Touch have to be carried out and the walk cannot be
// dropped as having no effect.
volatile int sink = 0;
void Touch(Tile& tile) {
    sink = sink + (tile.IsInUse ? 1 : 0);
}

void BM_ReferenceWalk(benchmark::State& state) {
    BuildTrack();
    // Filled before the loop, so building the indexes is not part of the measured walk.
    std::vector<IntTrio> indexes;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            indexes.emplace_back(0, row, column);
        }
    }
    // The pointer itself is volatile and is read again for each call, which keeps the compiler
    // from inlining Touch and keeps the call indirect.
    void (*volatile call)(Tile&) = Touch;
    for (auto _ : state) {
        for (const IntTrio& index : indexes) {
            Tile* tile = TileExternals::TileAt(index);
            if (tile != nullptr && !tile->IsHidden) {
                call(*tile);
            }
        }
    }
    state.counters["per_tile"] = benchmark::Counter(
        kTiles, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    TileAnimator::ResetForTests();
    TileExternals::ResetForTests();
    engine::Engine::Reset();
}
BENCHMARK(BM_ReferenceWalk);

}  // namespace
