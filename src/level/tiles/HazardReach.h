#pragma once
#include <cstdint>

#include "level/tiles/DangerType.h"

namespace game {

// The cells a hazard makes dangerous besides its own, as its kind shows them: the binary hammers
// swing to their side (two cells, one for the small ones), a turret's beam crosses its row to
// its side (right unless it faces left), the rollers sweep their row up to a gap, a laser (and a
// tall tree that a theme makes an erupting pyramid) burns its lane over the rows before it, gaps
// included (a sliding one along its row too), the classic standing hazards keep to their own cell,
// and any other hazard is taken to reach all eight neighbours.
// The level generator's path check and the autopilot both read it.
struct HazardReach {
    enum class Shape : uint8_t { Own, Side, Row, Around, LaneBefore };
    Shape shape = Shape::Own;
    int32_t length = 0;  // cells reached to the hazard's side (Side), rows before it (LaneBefore)
    bool alongRow = false;  // it also slides along its row up to a gap, as Row sweeps it

    static HazardReach Of(TileDangerType danger);
};

}  // namespace game
