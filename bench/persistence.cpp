/*
 * Times setting an integer through the plain and the secured persistent value, both over an SQLite
 * file. Each benchmark first makes a DurableStore, which installs itself as the PlayerPrefs
 * backend, and then the value, so the value is destroyed before the backend is taken away.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/store/KeyValueStore.h"
#include "engine/store/SqliteStore.h"
#include "persistence/Persistant.h"
#include "persistence/PersistantSecured.h"

namespace {

// A durable store in a fresh temporary folder for the length of one benchmark.
class DurableStore {
public:
    DurableStore()
        : folder_(std::filesystem::temp_directory_path() / ("bench-pers-" + std::to_string(getpid()))) {
        // The name holds only the process id, so both benchmarks use the same path; clearing it
        // gives each an empty start.
        std::filesystem::remove_all(folder_);
        engine::PlayerPrefs::SetBackend(std::make_shared<engine::SqliteStore>(folder_ / "store.db"));
    }
    ~DurableStore() {
        // The backend is given up before the folder under it is deleted.
        engine::PlayerPrefs::SetBackend(nullptr);
        std::filesystem::remove_all(folder_);
    }

private:
    std::filesystem::path folder_;
};

// Each iteration sets a new value, so every set writes through.
void PersistantIntSet(benchmark::State& state) {
    DurableStore store;
    game::Persistant::Int value("bench.int", 0);
    int32_t next = 0;
    for (auto _ : state) {
        value.Set(++next);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PersistantIntSet);

void PersistantSecuredIntSet(benchmark::State& state) {
    DurableStore store;
    game::PersistantSecured::Int value("bench.secured", 0);
    int32_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value.Set(++next));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PersistantSecuredIntSet);

}  // namespace
