#pragma once
#include <cstdint>

#include "level/animation/AnimRoutines.h"

namespace game {

class Tile;

// A line model that drops in two stages as the ball approaches ("DownPartOne" with the sound,
// "DownPartTwo" with the second sound and particles) and is cleaned up behind the ball.
class LineDropRoutines {
public:
    static void AnimateTetrisDownOneLine(int32_t rowIndex, int32_t entryIndex, Tile& tile, bool reshow);
    static void AnimateTetrisDownOneLine01(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateTetrisDownOneLine08(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
};

}  // namespace game
