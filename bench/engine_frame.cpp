// One frame step over 2,000 objects with one component each; "per_object" is the time per object.
#include <benchmark/benchmark.h>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace {

constexpr int kObjects = 2000;

class Spinner : public engine::ComponentOf<Spinner> {
public:
    void Update() override { angle += 90.0f * engine::Time::deltaTime(); }
    float angle = 0.0f;
};

void BM_FrameStep(benchmark::State& state) {
    engine::Engine::Reset();
    for (int i = 0; i < kObjects; ++i) {
        engine::GameObject::Create("Tile")->AddComponent<Spinner>();
    }
    engine::Engine::Step(0.02f);  // the Start pass happens once, outside the measure
    for (auto _ : state) {
        engine::Engine::Step(0.02f);
    }
    state.counters["per_object"] = benchmark::Counter(
        kObjects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    engine::Engine::Reset();
}
BENCHMARK(BM_FrameStep);

}  // namespace
