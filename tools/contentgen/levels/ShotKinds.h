#pragma once
#include <cstdint>

#include "contentgen/levels/SegmentMaker.h"
#include "contentgen/levels/WorldPlan.h"

namespace contentgen::levels {

// World 44's shot on goal: a row of shots across the track, thrown as a super jump over the gap
// after it, and the goal's net across the track on the row the ball lands on.

// Whether the value stands only with a shot (the net), filed with the world's shot.
bool StandsWithShot(int32_t value);

// Why a plan's shot kinds do not do (empty when they do): a net without a shot to land it in.
const char* ShotFault(const WorldPlan& plan);

// After a long jump row at `row` thrown by `jump`: the net on the row a shot lands on.
void PlaceShotGoal(SegmentValues& values, const WorldPlan& plan, int32_t row, int32_t jump);

}  // namespace contentgen::levels
