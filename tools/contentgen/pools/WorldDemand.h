#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "contentgen/Generator.h"
#include "contentgen/pools/PoolDemand.h"
#include "level/LevelBucket.h"

namespace contentgen::pools {

// A world's buckets as the game reads them ("Levels/World<N>/Start|Level|End", the Level one
// deciphered), with only the segments the world may pick.
struct WorldBuckets {
    std::vector<game::SegmentTiles> start;
    std::vector<game::SegmentTiles> level;
    std::vector<game::SegmentTiles> end;
    bool found = false;  // at least the Level bucket is there
};

// A built-in text resource as the game finds it: under the data folder's Resources first (a
// hand-written file shadows a generated one), then among what the steps wrote.
std::optional<std::string> ReadResource(const Context& context, const std::string& relative);

WorldBuckets ReadBuckets(const Context& context, int32_t worldNum);

// The peak number of each pool the world's tiles ask for within the rows in use at once, over
// every segment under every look of the world.
std::map<PoolKey, int32_t> WorldDemand(const WorldBuckets& buckets, int32_t worldNum,
                                       const std::vector<ThemeCase>& looks);

}  // namespace contentgen::pools
