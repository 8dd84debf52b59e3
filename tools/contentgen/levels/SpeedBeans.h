#pragma once
#include <cstdint>
#include <functional>

#include "contentgen/levels/SegmentMaker.h"
#include "contentgen/levels/WorldPlan.h"
#include "level/tiles/TileReading.h"

namespace contentgen::levels {

// Files a bean that sets the ball's speed (a web, a slow strip) in the plan's speed rows, a
// world's own jump bean in its long jumps and its own jumps, and a gift box as the plan's gift;
// false for any other value.
bool AddOwnBean(const game::TileReading& reading, int32_t value, WorldPlan& plan);

// The plan's gift box, where it has one, on the spine of the row (a stretch's second, plain).
void PlaceGift(SegmentValues& values, const WorldPlan& plan, int32_t row);

// One of the plan's own jump beans for a jump row with `room` rows of gap after it, in a share of
// its long jumps, that its players meet it more than the jumps every world lends; 0 when none is
// drawn or fits. Draws only for a plan that has them.
int32_t DrawOwnJump(const WorldPlan& plan, Draw& draw, int32_t room);

// A row of one of the plan's speed beans across the track, so that the ball meets it on any
// lane, clear of every jump arc (a ball in the air would not roll over it). Drawn only for a plan
// that has them, in a share of the segments; false when none is placed. `features` fills rows
// first..last-1 as the segment's features do.
bool PlaceSpeedRow(SegmentValues& values, const WorldPlan& plan, Draw& draw,
                   const std::function<void(int32_t first, int32_t last)>& features);

}  // namespace contentgen::levels
