#pragma once
#include <cstdint>
#include <functional>

#include "contentgen/levels/SegmentMaker.h"
#include "contentgen/levels/WorldPlan.h"
#include "level/tiles/TileReading.h"

namespace contentgen::levels {

// A back-jump bean on a side lane of a row, the rows it throws the ball back onto (and one more
// each way, for a landing a frame early or late) plain ground across the track, so that the ball
// lands on floor, rolls on and steers past the bean's emptied cell. Drawn only for a plan that
// has one, in a share of the segments, drawn from the segment's seed apart from its other
// choices; false when none is placed. `features` fills rows
// first..last-1 as the segment's features do.
bool PlaceBackJump(SegmentValues& values, const WorldPlan& plan, uint64_t seed,
                   const std::function<void(int32_t first, int32_t last)>& features);

}  // namespace contentgen::levels
