// Store sets: the durable SQLite backend against the in-memory one, and a batch of 1,000 sets
// made one by one (each its own commit) against the same batch grouped in one transaction.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"

namespace {

// The keys are made ahead ("Level0_Best", "Level1_Best" and so on), so that building them stays
// outside the timed loops.
std::vector<std::string> Keys(int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) {
        keys.push_back("Level" + std::to_string(i) + "_Best");
    }
    return keys;
}

// Owns a folder of its own and the SQLite store inside it; both go when the benchmark's scope
// ends.
struct TempStore {
    std::filesystem::path folder;
    std::unique_ptr<engine::SqliteStore> store;
    TempStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bench-store-XXXXXX").string();
        // mkdtemp writes the chosen suffix over the six X's in place, so it needs the string's own
        // writable buffer.
        if (mkdtemp(pattern.data()) != nullptr) {
            folder = pattern;
        }
        store = std::make_unique<engine::SqliteStore>(folder / "prefs.db");
    }
    ~TempStore() {
        // Members are destroyed only after this body has run, so without the reset the database
        // would still be open while its files are deleted.
        store.reset();
        // The error_code overload reports a failed removal instead of throwing; an exception
        // leaving a destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

template <typename SetFn>
void RunSets(benchmark::State& state, engine::KeyValueStore& store, SetFn set) {
    // The sets cycle over 256 keys: i = 256 comes back to key 0 with the value 256 where 0 stood.
    // So each set changes what is stored, and the store stops growing after the first 256.
    const auto keys = Keys(256);
    size_t i = 0;
    for (auto _ : state) {
        set(store, keys[i % keys.size()], static_cast<int32_t>(i));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}

void SetInt(engine::KeyValueStore& s, const std::string& k, int32_t v) {
    s.SetInt(k, v);
}
void SetString(engine::KeyValueStore& s, const std::string& k, int32_t v) {
    // The text is built inside the timed loop, for both backends alike, so the string figures
    // include that cost.
    s.SetString(k, "value " + std::to_string(v));
}

void BM_MemorySetInt(benchmark::State& state) {
    engine::MemoryStore store;
    RunSets(state, store, SetInt);
}

void BM_DurableSetInt(benchmark::State& state) {
    TempStore temp;
    RunSets(state, *temp.store, SetInt);
}

void BM_MemorySetString(benchmark::State& state) {
    engine::MemoryStore store;
    RunSets(state, store, SetString);
}

void BM_DurableSetString(benchmark::State& state) {
    TempStore temp;
    RunSets(state, *temp.store, SetString);
}

void BM_DurableGetInt(benchmark::State& state) {
    TempStore temp;
    // Each key is written before the timing starts, so the reads look up keys that exist.
    const auto keys = Keys(256);
    for (size_t i = 0; i < keys.size(); ++i) {
        temp.store->SetInt(keys[i], static_cast<int32_t>(i));
    }
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(temp.store->GetInt(keys[i++ % keys.size()]));
    }
}

constexpr int kBatch = 1000;

// What a run's end or a purchase writes: many values at once, each set committed on its own.
void BM_Durable1000SetsOneByOne(benchmark::State& state) {
    TempStore temp;
    const auto keys = Keys(kBatch);
    int32_t round = 0;
    for (auto _ : state) {
        ++round;
        for (int i = 0; i < kBatch; ++i) {
            // round shifts the values: key 5 gets 6 in the first round and 7 in the second, so no
            // set repeats the value already stored.
            temp.store->SetInt(keys[static_cast<size_t>(i)], round + i);
        }
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}

// The same sets grouped in one transaction, committed once.
void BM_Durable1000SetsInOneTransaction(benchmark::State& state) {
    TempStore temp;
    const auto keys = Keys(kBatch);
    int32_t round = 0;
    for (auto _ : state) {
        ++round;
        // Lives for one iteration: its destructor runs at the closing brace of the loop body, so
        // ending the transaction is part of the measured time.
        engine::StoreTransaction transaction(*temp.store);
        for (int i = 0; i < kBatch; ++i) {
            temp.store->SetInt(keys[static_cast<size_t>(i)], round + i);
        }
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}

}  // namespace

BENCHMARK(BM_MemorySetInt);
BENCHMARK(BM_DurableSetInt);
BENCHMARK(BM_MemorySetString);
BENCHMARK(BM_DurableSetString);
BENCHMARK(BM_DurableGetInt);
// One iteration is 1,000 sets, hence milliseconds in place of the default nanoseconds. Items per
// second stay comparable with the single-set benchmarks.
BENCHMARK(BM_Durable1000SetsOneByOne)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Durable1000SetsInOneTransaction)->Unit(benchmark::kMillisecond);
