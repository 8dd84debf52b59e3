#pragma once
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "contentgen/Generator.h"
#include "contentgen/pools/PoolDemand.h"

namespace contentgen::pools {

// How the world lists are sized beyond their demand ("content/pools/rules.csv", "fixed.csv",
// "pairs.csv"): the margin over the peak, the largest world pool, the pools every world of a
// set holds whatever its tiles ask for, and the worlds that share one list.
struct PoolRules {
    struct Fixed {
        PoolKey key;
        int32_t size = 0;
        std::set<int32_t> worlds;
        int32_t line = 0;
    };

    float margin = 1.0f;
    int32_t largest = 250;
    std::vector<Fixed> fixed;
    std::vector<std::pair<int32_t, int32_t>> pairs;  // first < second; a world in one pair at most
};

PoolRules ReadRules(const Context& context);

// The size a world pool gets for its peak: the peak times the margin, rounded up, kept within
// 1..largest unless the peak itself is larger.
int32_t SizeFor(int32_t peak, const PoolRules& rules);

}  // namespace contentgen::pools
