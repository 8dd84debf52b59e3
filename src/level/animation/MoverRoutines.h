#pragma once
#include <cstdint>

#include "level/animation/AnimRoutines.h"

namespace game {

class Tile;

// A mover's geometry slides one cell in a row of travel from the ball's start value; a fragile
// tile shakes half a row, then drops and tilts over four rows.
class MoverRoutines {
public:
    static void AnimateMover(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateFaller(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
};

}  // namespace game
