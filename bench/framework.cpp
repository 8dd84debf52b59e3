#include <benchmark/benchmark.h>

#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/Routine.h"
#include "framework/EventDispatcher.h"
#include "framework/RoutineSlots.h"

namespace {

class CountingHandler : public game::IEventHandler {
public:
    void HandleEvent(const game::EventMessage& message) override { sum += message.id; }
    long sum = 0;
};

// One post (a new message with a boxed int) delivered to 50 handlers of one id.
void BM_PostToFiftyHandlers(benchmark::State& state) {
    game::EventDispatcher dispatcher;
    std::vector<CountingHandler> handlers(50);
    for (auto& handler : handlers) {
        dispatcher.AddListener(game::LocalMessageType::CC_PROP_REFRESH, &handler);
    }
    for (auto _ : state) {
        dispatcher.Dispatch(game::EventMessage(game::LocalMessageType::CC_PROP_REFRESH, 12));
    }
    benchmark::DoNotOptimize(handlers[0].sum);
}
BENCHMARK(BM_PostToFiftyHandlers);

engine::Routine WaitOneFrame() {
    co_yield nullptr;
}

// A routine started under a purpose and the purpose stopped again: the host is made and
// removed each time. Removed hosts are swept by a frame step outside the timing.
void BM_RoutineSlotStartStop(benchmark::State& state) {
    engine::Engine::Reset();
    int64_t sinceStep = 0;
    for (auto _ : state) {
        game::RoutineSlots::StartRoutine(game::RoutinePurpose::WAIT_FOR_A_SECOND, WaitOneFrame());
        game::RoutineSlots::StopRoutine(game::RoutinePurpose::WAIT_FOR_A_SECOND);
        if (++sinceStep == 1000) {
            state.PauseTiming();
            engine::Engine::Step(0.02f);
            sinceStep = 0;
            state.ResumeTiming();
        }
    }
    engine::Engine::Reset();
}
BENCHMARK(BM_RoutineSlotStartStop);

// Starting on a purpose whose host already stands (the common case of a page's timers).
void BM_RoutineSlotStartOnExistingHost(benchmark::State& state) {
    engine::Engine::Reset();
    game::RoutineSlots::StartRoutine(game::RoutinePurpose::WAIT_FOR_CLOSE_TOAST, WaitOneFrame());
    int64_t sinceStep = 0;
    for (auto _ : state) {
        game::RoutineSlots::StartRoutine(game::RoutinePurpose::WAIT_FOR_CLOSE_TOAST, WaitOneFrame());
        if (++sinceStep == 1000) {
            state.PauseTiming();
            engine::Engine::Step(0.02f);
            sinceStep = 0;
            state.ResumeTiming();
        }
    }
    game::RoutineSlots::StopAllRoutines();
    engine::Engine::Reset();
}
BENCHMARK(BM_RoutineSlotStartOnExistingHost);

}  // namespace
