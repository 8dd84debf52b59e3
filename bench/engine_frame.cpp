// The frame loop's hot paths over 2,000 objects: a frame step with one component each
// ("per_object" is the time per object), beside a bare loop calling the same components' Update
// through a plain list, one virtual call each (the yardstick: the frame step should cost at most
// one and a half of it), the frame step beside 2,000 more objects made ahead below an inactive
// holder (which cost nothing until they wake), and 2,000 routines each waiting a frame
// ("per_routine"). "allocs" is heap allocations per frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "CountedAllocations.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace {

constexpr int kObjects = 2000;

class Spinner : public engine::ComponentOf<Spinner> {
public:
    void Update() override { angle += 90.0f * engine::Time::deltaTime(); }
    float angle = 0.0f;
};

class Host : public engine::ComponentOf<Host> {};

engine::Routine WaitFrames() {
    while (true) {
        co_yield nullptr;
    }
}

void ReportPerItem(benchmark::State& state, const char* name, long long allocations) {
    state.counters[name] = benchmark::Counter(
        kObjects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void BM_FrameStep(benchmark::State& state) {
    engine::Engine::Reset();
    for (int i = 0; i < kObjects; ++i) {
        engine::GameObject::Create("Tile")->AddComponent<Spinner>();
    }
    engine::Engine::Step(0.02f);  // the Start pass happens once, outside the measure
    const long long before = bench::Allocations();
    for (auto _ : state) {
        engine::Engine::Step(0.02f);
    }
    ReportPerItem(state, "per_object", bench::Allocations() - before);
    engine::Engine::Reset();
}
BENCHMARK(BM_FrameStep);

// The same frame with as many objects again made ahead below an inactive holder, as pages are
// prepared: those never woke, so the step should cost what it costs without them.
void BM_FrameStepBesidePrepared(benchmark::State& state) {
    engine::Engine::Reset();
    engine::GameObject* holder = engine::GameObject::Create("Prepared");
    holder->SetActive(false);
    for (int i = 0; i < kObjects; ++i) {
        engine::GameObject::Create("Tile")->AddComponent<Spinner>();
        engine::GameObject* made = engine::GameObject::Create("Ahead");
        made->transform()->SetParent(holder->transform());
        made->AddComponent<Spinner>();
    }
    engine::Engine::Step(0.02f);
    const long long before = bench::Allocations();
    for (auto _ : state) {
        engine::Engine::Step(0.02f);
    }
    ReportPerItem(state, "per_object", bench::Allocations() - before);
    engine::Engine::Reset();
}
BENCHMARK(BM_FrameStepBesidePrepared);

// The same objects made the same way, their Update called from a plain list: what one virtual
// call per object costs without the frame loop around it.
void BM_BareVirtualLoop(benchmark::State& state) {
    engine::Engine::Reset();
    std::vector<engine::Component*> components;
    components.reserve(kObjects);
    for (int i = 0; i < kObjects; ++i) {
        components.push_back(engine::GameObject::Create("Tile")->AddComponent<Spinner>());
    }
    engine::Engine::Step(0.02f);
    const long long before = bench::Allocations();
    for (auto _ : state) {
        for (engine::Component* c : components) {
            c->Update();
        }
        benchmark::ClobberMemory();
    }
    ReportPerItem(state, "per_object", bench::Allocations() - before);
    engine::Engine::Reset();
}
BENCHMARK(BM_BareVirtualLoop);

void BM_RoutinesWaitingAFrame(benchmark::State& state) {
    engine::Engine::Reset();
    for (int i = 0; i < kObjects; ++i) {
        engine::GameObject::Create("Tile")->AddComponent<Host>()->StartRoutine(WaitFrames());
    }
    engine::Engine::Step(0.02f);
    const long long before = bench::Allocations();
    for (auto _ : state) {
        engine::Engine::Step(0.02f);
    }
    ReportPerItem(state, "per_routine", bench::Allocations() - before);
    engine::Engine::Reset();
}
BENCHMARK(BM_RoutinesWaitingAFrame);

}  // namespace
