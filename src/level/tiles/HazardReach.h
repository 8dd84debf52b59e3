#pragma once
#include <cstdint>

#include "level/tiles/DangerType.h"

namespace game {

// The cells a hazard makes dangerous besides its own, as its kind shows them: the binary hammers
// swing to their side (two cells, one for the small ones), the rollers sweep their row up to a
// gap, the classic standing hazards keep to their own cell, and any other hazard is taken to
// reach all eight neighbours. The level generator's path check and the autopilot both read it.
struct HazardReach {
    enum class Shape : uint8_t { Own, Side, Row, Around };
    Shape shape = Shape::Own;
    int32_t length = 0;  // cells reached to the hazard's side, for Side

    static HazardReach Of(TileDangerType danger);
};

}  // namespace game
