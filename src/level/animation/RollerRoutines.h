#pragma once
#include <cstdint>

#include "level/animation/AnimRoutines.h"

namespace game {

class Tile;

// Rollers sweep on the slider wave and roll with it; floaters move and turn half over as the
// ball closes in from 10 to 3 rows, fold their parts in the last two rows, then rest and end.
class RollerRoutines {
public:
    static void AnimateRoller(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateChristmasManRoller(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateFloater(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
};

}  // namespace game
