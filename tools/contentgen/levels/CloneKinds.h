#pragma once
#include <cstdint>
#include <functional>

#include "contentgen/levels/PathCheck.h"
#include "contentgen/levels/SegmentMaker.h"
#include "contentgen/levels/WorldPlan.h"
#include "level/tiles/TileReading.h"

namespace contentgen::levels {

// Files a clone door or its merge as the plan's; false for any other value.
bool AddCloneBean(const game::TileReading& reading, int32_t value, WorldPlan& plan);
// Why the plan's clone beans do not do (nullptr when they do): a door needs its merge.
const char* CloneFault(const WorldPlan& plan);

// A clone stretch: the door's row across the track, rows whose holes stand in mirrored pairs
// beside the spine (so that the mirrored ball's lane is as safe as the ball's), the merge's row
// across the track. Drawn only for a plan that has the door, in a share of the segments with
// room for it; false when none is placed. `features` fills rows first..last-1 around it.
bool PlaceClone(SegmentValues& values, const WorldPlan& plan, Draw& draw,
                const std::function<void(int32_t first, int32_t last)>& features);

// The cells as both balls meet them: a door's or a merge's walls beside it are deadly, and from a
// door's row to the next merge's a cell is only as safe as its mirrored cell (lane 4 - l), which
// the second ball rolls on meanwhile.
CellGrid FollowClone(const SegmentValues& values, CellGrid cells);

}  // namespace contentgen::levels
