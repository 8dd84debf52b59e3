// Scene queries: finding among 2,000 root objects (the first one, the last one, by tag) and
// reading the world position of an object 8 levels deep. "allocs" is heap allocations per call.
#include <benchmark/benchmark.h>

#include <string>

#include "CountedAllocations.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace {

constexpr int kObjects = 2000;

// Clears the engine first, so roots left by an earlier benchmark can't be found or lengthen the
// search.
void MakeRoots() {
    engine::Engine::Reset();
    for (int i = 0; i < kObjects; ++i) {
        engine::GameObject* go = engine::GameObject::Create("Tile" + std::to_string(i));
        // Only i = 1999 gives i + 1 == 2000, so the tag "Last" sits on Tile1999 alone.
        go->tag = i + 1 == kObjects ? "Last" : "Tile";
    }
}

void ReportAllocations(benchmark::State& state, long long allocations) {
    // kAvgIterations divides the total by the iteration count: 500 allocations over 1,000
    // iterations show as 0.5.
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void BM_FindFirst(benchmark::State& state) {
    MakeRoots();
    // Read after the setup, so that making the 2,000 objects isn't counted.
    const long long before = bench::Allocations();
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::GameObject::Find("Tile0"));
    }
    ReportAllocations(state, bench::Allocations() - before);
    engine::Engine::Reset();
}
BENCHMARK(BM_FindFirst);

void BM_FindLast(benchmark::State& state) {
    MakeRoots();
    // The key is built before the count and the timed loop, so its own string work stays out of
    // both.
    const std::string last = "Tile" + std::to_string(kObjects - 1);
    const long long before = bench::Allocations();
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::GameObject::Find(last));
    }
    ReportAllocations(state, bench::Allocations() - before);
    engine::Engine::Reset();
}
BENCHMARK(BM_FindLast);

void BM_FindWithTagLast(benchmark::State& state) {
    MakeRoots();
    const long long before = bench::Allocations();
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::GameObject::FindWithTag("Last"));
    }
    ReportAllocations(state, bench::Allocations() - before);
    engine::Engine::Reset();
}
BENCHMARK(BM_FindWithTagLast);

// Builds a chain from the root down and returns the deepest transform, or null for a depth of 0.
// It resets the engine, so transforms from an earlier chain must not be used after the call.
engine::Transform* MakeChain(int depth) {
    engine::Engine::Reset();
    engine::Transform* node = nullptr;
    for (int i = 0; i < depth; ++i) {
        engine::Transform* next = engine::GameObject::Create("Level" + std::to_string(i))->transform();
        // On the first pass node is null, which leaves that object as the root; each later one
        // hangs below the one before.
        next->SetParent(node, false);
        next->SetLocalPosition({1.0f, 0.5f, 0.25f});
        // With a rotation at each level the leaf's world position isn't a plain sum of the
        // offsets: each offset is turned by the levels above it.
        next->SetLocalEulerAngles({0.0f, 10.0f, 5.0f});
        node = next;
    }
    return node;
}

void BM_WorldPositionDepth8(benchmark::State& state) {
    engine::Transform* leaf = MakeChain(8);
    const long long before = bench::Allocations();
    for (auto _ : state) {
        // Nothing moves between the reads here, unlike in the benchmark below.
        benchmark::DoNotOptimize(leaf->position());
    }
    ReportAllocations(state, bench::Allocations() - before);
    engine::Engine::Reset();
}
BENCHMARK(BM_WorldPositionDepth8);

// The root moves every time: the whole chain is recomputed once per read.
void BM_WorldPositionDepth8AfterRootMove(benchmark::State& state) {
    engine::Transform* leaf = MakeChain(8);
    engine::Transform* root = leaf->root();
    float x = 0.0f;
    for (auto _ : state) {
        x += 0.001f;
        root->SetLocalPosition({x, 0.0f, 0.0f});
        benchmark::DoNotOptimize(leaf->position());
    }
    engine::Engine::Reset();
}
BENCHMARK(BM_WorldPositionDepth8AfterRootMove);

}  // namespace
