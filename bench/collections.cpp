/*
 * Times appending 100,000 integers to the game's List and reading them back by index, with
 * std::vector doing the same work as the yardstick. The append benchmarks build a new container in
 * each iteration, so its construction, growth and destruction are timed, while the read benchmarks
 * fill theirs once before the timed loop. Results pass through DoNotOptimize so that the compiler
 * can't drop the work.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "collections/List.h"

namespace {

constexpr int32_t kCount = 100000;

void BM_ListAddPresized(benchmark::State& state) {
    for (auto _ : state) {
        game::ArrayUtils::List<int32_t> list(kCount);
        for (int32_t i = 0; i < kCount; ++i) {
            list.Add(i);
        }
        benchmark::DoNotOptimize(list.Length());
    }
}
BENCHMARK(BM_ListAddPresized);

void BM_ListAddGrowing(benchmark::State& state) {
    for (auto _ : state) {
        game::ArrayUtils::List<int32_t> list;
        for (int32_t i = 0; i < kCount; ++i) {
            list.Add(i);
        }
        benchmark::DoNotOptimize(list.Length());
    }
}
BENCHMARK(BM_ListAddGrowing);

void BM_VectorPushBackReserved(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<int32_t> vector;
        // reserve and not a sized constructor: vector(kCount) would start with 100,000 zeros and
        // push_back would add behind them.
        vector.reserve(kCount);
        for (int32_t i = 0; i < kCount; ++i) {
            vector.push_back(i);
        }
        benchmark::DoNotOptimize(vector.data());
    }
}
BENCHMARK(BM_VectorPushBackReserved);

void BM_VectorPushBack(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<int32_t> vector;
        for (int32_t i = 0; i < kCount; ++i) {
            vector.push_back(i);
        }
        benchmark::DoNotOptimize(vector.data());
    }
}
BENCHMARK(BM_VectorPushBack);

void BM_ListIndexedRead(benchmark::State& state) {
    game::ArrayUtils::List<int32_t> list(kCount);
    for (int32_t i = 0; i < kCount; ++i) {
        list.Add(i);
    }
    for (auto _ : state) {
        // 64 bits are needed: 0 to 99,999 add up to 4,999,950,000, past the int32_t limit of
        // 2,147,483,647.
        int64_t sum = 0;
        for (int32_t i = 0; i < kCount; ++i) {
            sum += list[i].Value();
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ListIndexedRead);

void BM_VectorIndexedRead(benchmark::State& state) {
    std::vector<int32_t> vector(kCount);
    for (int32_t i = 0; i < kCount; ++i) {
        vector[i] = i;
    }
    for (auto _ : state) {
        int64_t sum = 0;
        for (int32_t i = 0; i < kCount; ++i) {
            sum += vector[i];
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_VectorIndexedRead);

}  // namespace
