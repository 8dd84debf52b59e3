#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "contentgen/Generator.h"
#include "contentgen/pools/PoolListText.h"

namespace contentgen::pools {

// The reference size of each pool list: its number of entries and of instances.
struct ListCounts {
    int32_t entries = 0;
    int32_t instances = 0;
};
using CountTable = std::map<int32_t, ListCounts>;  // by list number

// A list shipped as given: its text exactly as it is written out, and its entries.
struct GivenList {
    std::string file;  // where it was read, for errors
    std::string text;
    PoolEntries entries;
};

constexpr int32_t kListCount = 54;  // 0 the base list, 1..53 the worlds

// "content/pools/counts.csv": every list from 0 to 53 exactly once.
CountTable ReadCounts(const Context& context);
// Every "content/pools/given/geoBuffer<N>.txt", by N; each must parse and match its counts.
std::map<int32_t, GivenList> ReadGivenLists(const Context& context, const CountTable& counts);

}  // namespace contentgen::pools
