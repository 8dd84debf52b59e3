#include <benchmark/benchmark.h>

#include <vector>

#include "framework/EventDispatcher.h"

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

}  // namespace
