#pragma once
#include <cstdint>

#include "contentgen/levels/SegmentMaker.h"
#include "contentgen/levels/WorldPlan.h"

namespace contentgen::levels {

// The beans that shoot the ball, each a row across the track placed as a long jump: world 44's
// shot on goal, thrown as a super jump onto the goal's net across the track where it lands, and
// the keeper's hands across the row of its arc a catch throws the ball back onto the shot from;
// world 28's bounce plate, thrown at the hoop: nets on the side lanes of the gap under its arc,
// the hoop's stands across the track on the arc's last row.

// Whether the value stands only with a shot (a net, a stand), filed with the world's shots.
bool StandsWithShot(int32_t value);

// Why a plan's shot kinds do not do (nullptr when they do): a part without its shot, or a shot
// without its parts.
const char* ShotFault(const WorldPlan& plan);

// A world's own shot for a long jump row with `room` rows of gap after it, drawn before the other
// long jumps in half the rows where it fits; 0 when none is drawn or fits.
int32_t DrawShot(const WorldPlan& plan, Draw& draw, int32_t room);

// After a long jump row at `row` thrown by `jump`: the parts of its shot, and where the plan has
// world 28's button and walls and the rows before `last` have room, a gate on the rows after the
// hoop: the row the ball is shot down onto a row of buttons, a row of ground, the wall the buttons
// open on the spine, whose sides it makes deadly, with holes beyond them. The rows the parts take past the jump's landing and the row after it.
int32_t PlaceShotParts(SegmentValues& values, const WorldPlan& plan, int32_t row, int32_t jump, int32_t last);

// Whether a shot's arc flies over the row, which needs no spine: a ball never rolls on it.
bool ShotFliesOver(const SegmentValues& values, int32_t row);

// The cells of the walls each row of buttons opens (the first row of walls within the rows its
// search reaches), read as floor.
void OpenWalls(const SegmentValues& values, CellGrid& cells);

}  // namespace contentgen::levels
