#pragma once
#include <cstdint>

#include "level/animation/AnimRoutines.h"

namespace game {

class Tile;

// Risers build out of the track as the ball closes from 5.65 to 2.65 rows; sliders sweep across
// the track on a sine wave of the ball's distance, 20 rows a sweep.
class RiserRoutines {
public:
    static void AnimateRiser(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void StepSlider(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void SlideTile(int32_t rowIndex, int32_t entryIndex, Tile& tile, bool spin, float phaseShift);

    static float RiseStart(int32_t part, int32_t partCount);  // where in the rise the part starts
};

}  // namespace game
