#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "contentgen/pools/GivenLists.h"
#include "contentgen/pools/PoolDemand.h"
#include "contentgen/pools/PoolListText.h"
#include "contentgen/pools/PoolRules.h"

namespace contentgen::pools {

using Demand = std::map<PoolKey, int32_t>;  // peak per pool

// What a world's demand left out of its list, for the build's notes: what happened, and the
// world's own figure.
struct Note {
    std::string topic;
    int32_t world = 0;
    std::string detail;
};

// The demand a world list has to meet: without what the base list pools and without names
// that have no template path (noted: no list can serve them). A base pool smaller than the
// world's peak is a ContentError.
Demand WorldShare(const Demand& demand, const PoolEntries& base, int32_t world, std::vector<Note>& notes);

// A given list must hold every pool of the world's share, under the kind asked for and at
// least as large as the peak; a ContentError names the world, the template and the numbers.
void CheckGiven(const Demand& share, const GivenList& given, int32_t world);

// The pools of both worlds of a pair, each at the larger peak.
Demand Merge(const Demand& a, const Demand& b);

// A generated world list: every pool of the share sized for its peak, then the fixed pools of
// the world (at least their fixed size); by name value, the particle bursts last.
PoolEntries SizeList(const Demand& share, const PoolRules& rules, int32_t world);

// No name with two kinds across the lists (0 the base list, then by number).
void CheckKinds(const std::map<int32_t, PoolEntries>& lists);

}  // namespace contentgen::pools
