// The geometry pools over the shipped data of world 1: filling the world's pools (190 instances
// of 12 templates) as the run set-up does, one lend and give-back on a filled pool, and the
// end-of-run reclaim of every pool. "heap_allocs" counts the heap allocations inside the
// measured lends, give-backs and reclaims: it must stay 0 once the pools are filled.
#include <benchmark/benchmark.h>

#include "CountedAllocations.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "level/GameManagerState.h"
#include "level/pools/BufferManager.h"
#include "level/pools/GeoBuffer.h"

namespace {

using game::BufferManager;
using game::PrefabID;
using game::PrefabName;
using game::PrefabType;

// The base pools filled once, as the menu's start-up does, with world 1 entered.
void SetUpWorld1() {
    engine::Engine::Reset();
    BufferManager::ResetForTests();
    game::GameManagerState::WorldNum = 1;
    game::GameManagerState::BallTilePosition = {2, 0};
    engine::GameObject::Create("Pools")->AddComponent<BufferManager>();
    BufferManager::Initialize();
    BufferManager::mergeBuffers();
}

void TearDown() {
    BufferManager::ResetForTests();
    engine::Engine::Reset();
}

void BM_FillWorldPools(benchmark::State& state) {
    SetUpWorld1();
    BufferManager::splitBuffers();
    for (auto _ : state) {
        state.PauseTiming();
        BufferManager::mergeBuffers();
        state.ResumeTiming();
        BufferManager::Initialize();
        state.PauseTiming();
        BufferManager::splitBuffers();
        engine::Engine::Step(0.02f);  // the world's instances are destroyed at the end of the frame
        state.ResumeTiming();
    }
    state.counters["instances"] = static_cast<double>(BufferManager::totalGeosCreated);
    TearDown();
}
BENCHMARK(BM_FillWorldPools)->Unit(benchmark::kMicrosecond);

// A ground tile lent to a tile root that hangs it below itself, then given back, as a borrower
// that returns its instance does.
void BM_LendAndGiveBack(benchmark::State& state) {
    SetUpWorld1();
    BufferManager::Initialize();
    const PrefabID ground(PrefabType::Ground, PrefabName::TileO);
    engine::Transform* root = BufferManager::GetGeo(PrefabType::Root, PrefabName::Root);
    root->SetPosition({2.5f, -500.0f, 0.0f});
    engine::Transform* first = BufferManager::GetGeo(ground);
    first->SetParent(root, false);  // the root's child list exists from now on
    BufferManager::GiveGeo(first, ground);
    const long long before = bench::Allocations();
    for (auto _ : state) {
        engine::Transform* tile = BufferManager::GetGeo(ground);
        tile->SetParent(root, false);
        tile->SetLocalPosition({0.0f, 0.0f, 0.0f});
        BufferManager::GiveGeo(tile, ground);
        benchmark::DoNotOptimize(tile);
    }
    state.counters["heap_allocs"] = static_cast<double>(bench::Allocations() - before);
    TearDown();
}
BENCHMARK(BM_LendAndGiveBack);

// The end of a run: every tile root's tile reset and every instance of every pool (2,660 in
// 71 pools) held where it stands, each lend cursor back to slot 0.
void BM_ReclaimAfterARun(benchmark::State& state) {
    SetUpWorld1();
    BufferManager::Initialize();
    engine::Transform* root = BufferManager::GetGeo(PrefabType::Root, PrefabName::Root);
    root->SetPosition({2.5f, -500.0f, 0.0f});
    const PrefabID ground(PrefabType::Ground, PrefabName::TileO);
    BufferManager::GetGeo(ground)->SetParent(root, false);
    BufferManager::Reclaim(false);  // the root's child list exists from now on
    const long long before = bench::Allocations();
    for (auto _ : state) {
        engine::Transform* tile = BufferManager::GetGeo(ground);  // hangs under a root when reclaimed
        tile->SetParent(root, false);
        tile->SetLocalPosition({0.0f, 0.0f, 0.0f});
        BufferManager::Reclaim(false);
    }
    state.counters["heap_allocs"] = static_cast<double>(bench::Allocations() - before);
    TearDown();
}
BENCHMARK(BM_ReclaimAfterARun)->Unit(benchmark::kMicrosecond);

}  // namespace
