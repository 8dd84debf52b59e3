#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "contentgen/Generator.h"
#include "contentgen/levels/SegmentMaker.h"
#include "contentgen/pools/PoolDemand.h"

namespace contentgen::levels {

// The most pickups the base list's pickup pool lends at once (its size): a world may show no
// more than that within the rows in use at once.
int32_t PickupCap(const Context& context);

// The most pickup cells within the rows in use at once over any run of the world: its Level
// segments in any order (never one twice running while another is there), then its End one.
int32_t PickupPeak(const std::vector<SegmentValues>& level, const std::vector<SegmentValues>& end);

// Takes pickups off the Level segments (a floor becomes plain ground, a pad a plain pad), the
// latest of a crowded stretch first, until the peak is within `cap`. Every cell keeps its kind,
// so every segment stays passable.
void FitPickups(std::vector<SegmentValues>& level, const std::vector<SegmentValues>& end, int32_t ground,
                int32_t cap);

// The ground shapes the base list pools, by shape (a world list may not add to a base pool).
std::map<pools::PoolKey, int32_t> GroundCaps(const Context& context);

}  // namespace contentgen::levels
