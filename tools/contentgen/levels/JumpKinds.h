#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "contentgen/DataFile.h"
#include "contentgen/Generator.h"
#include "contentgen/levels/SegmentMaker.h"
#include "contentgen/levels/WorldPlan.h"

namespace contentgen::levels {

// The kinds each world adds to its plan's tiles (data/content/levels/kinds.csv): the long jumps
// and the moving and air gems, by the worlds that carry each.
constexpr const char* kKindsFile = "content/levels/kinds.csv";

// The plan of every world with the kinds it carries added.
std::vector<WorldPlan> ReadPlannedWorlds(const Context& context);

// Adds each row's tile names to the plans of its worlds ("5-12 14"); a name the path check
// cannot follow, or that the world lists already, is refused naming the file and line.
void AddWorldKinds(std::vector<WorldPlan>& plans, const DataFile& kinds);

// The rows each cell's jump throws the ball (0: the normal jump distance).
JumpGrid JumpsOf(const SegmentValues& values);

// A long jump of the plan for a jump row with `room` rows of gap after it, by the plan's share
// of long jumps; 0 when none is drawn or fits. Draws only for a plan that has long jumps.
int32_t DrawLongJump(const WorldPlan& plan, Draw& draw, int32_t room);

// Air gems along the spine under a jump row's arc (rows `first` to `last`, both included), drawn
// only for a plan that has them.
void PlaceAirGems(SegmentValues& values, const WorldPlan& plan, Draw& draw, int32_t first, int32_t last);

// A stretch (reversed steering, or world 40's shown tiles): its start row across the track,
// features, its end row across the track, each of the two rows clear of every jump arc (a ball
// in the air would not roll over either).
// Drawn only for a plan that has one, in a share of the segments with room for it; false when
// none is placed. `features` fills rows first..last-1 as the segment's features do.
bool PlaceReversed(SegmentValues& values, const WorldPlan& plan, Draw& draw,
                   const std::function<void(int32_t first, int32_t last)>& features);

}  // namespace contentgen::levels
