#pragma once
#include <cstdint>

#include "level/animation/AnimRoutines.h"

namespace game {

class Tile;

// Cyclic hazards whose phase is tied to the ball's distance from their row: the crusher lifts and
// drops every 24 rows, the binary hammer swings once every two beats, the slashers turn a full
// turn in two eased halves every 8 rows.
class CrusherRoutines {
public:
    static void AnimateCrusher(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateBinaryHammer(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateBinarySlasher(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateBinarySlasherMini(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void SpinCycle(int32_t rowIndex, int32_t entryIndex, Tile& tile, float cycleLength, float phaseOffset);

    static inline float crusherK = 0.0f;  // the crusher's working value of the current call
};

}  // namespace game
