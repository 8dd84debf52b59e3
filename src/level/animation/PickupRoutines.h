#pragma once
#include <cstdint>

#include "level/animation/AnimRoutines.h"

namespace game {

class Tile;

// Gems and stars spin while the ball comes; a taken one flies into the ball and is scored there.
class PickupRoutines {
public:
    static void AnimatePickup(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateStar(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateCollect(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
};

}  // namespace game
