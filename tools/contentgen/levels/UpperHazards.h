#pragma once
#include <cstdint>

#include "contentgen/levels/SegmentMaker.h"

namespace contentgen::levels {

// The second floor's own hazards that a world's kinds add to its raised rows (kinds.csv), as
// the reading places them: a laser burning its raised lane before it, a wall rising from its
// cell, a roller sweeping its raised row up to a gap.
bool IsUpperHazard(int32_t value);

// The percent chance, on each plain raised row, of one of them (beside the world's own enemy there).
constexpr int32_t kUpperHazardPercent = 50;

// On a plain raised row (a plan for the raised rows, with such hazards), by chance one of them on
// a side lane still plain whose sweep leaves the spine out; a roller on an outer lane, the lane
// beside it left a gap to stop its sweep. Drawn apart from the segment's own draws (`segment`,
// left where it stands), it takes no rows of its own: the rows go on as they would without it.
// Whether one stands there.
bool PlaceUpperHazard(SegmentValues& values, const WorldPlan& plan, const Draw& segment, int32_t row);

}  // namespace contentgen::levels
