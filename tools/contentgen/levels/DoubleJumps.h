#pragma once
#include <cstdint>

#include "contentgen/levels/SegmentMaker.h"
#include "contentgen/levels/WorldPlan.h"
#include "level/tiles/TileReading.h"

namespace contentgen::levels {

// The rows from a second floor's first row to its first raised one: the up pipe's, or, for a
// segment whose seed draws the plan's double jump (apart from its other choices), the lift's.
int32_t RiseRows(const WorldPlan& plan, uint64_t seed);

// The lift from the row `at`: a jump row across the track, the double-jump bean's row across the
// track under the arc (the ball is lifted wherever it flies), then the empty rows it is lifted
// over, up to the raised rows kRiseByLift rows from `at`.
void PlaceLift(SegmentValues& values, const WorldPlan& plan, int32_t at);

constexpr int32_t kRiseByPipe = kCarryRise + 1;
constexpr int32_t kRiseByLift = 1 + game::TileReading::kLiftRows;  // lifted over the row after the jump's

}  // namespace contentgen::levels
