#pragma once
#include <cstdint>
#include <vector>

#include "contentgen/levels/PathCheck.h"
#include "contentgen/levels/SegmentMaker.h"
#include "contentgen/levels/WorldPlan.h"
#include "level/tiles/TileReading.h"

namespace contentgen::levels {

// The first row of a shown stretch whose hidden tiles are shown before the ball is near: the
// first row shown once the ball has rolled past the show button's.
int32_t FirstShownRow(int32_t showRow);

// In the stretch from the show row `start` to the hide row `end`, from its first shown row on,
// puts the plan's hidden tiles in place of some of the tiles they show, which the stretch's
// features placed: the path stays the one the features left.
void PlaceShownTiles(SegmentValues& values, const WorldPlan& plan, Draw& draw, int32_t start, int32_t end);

// By row, whether it lies in the shown rows of a stretch, from its first shown row to the hide row.
std::vector<bool> ShownRows(const SegmentValues& values);

// A hidden tile outside the shown rows of a stretch shows nothing: the ball falls through it.
void HideUnshown(const SegmentValues& values, CellGrid& cells);

}  // namespace contentgen::levels
