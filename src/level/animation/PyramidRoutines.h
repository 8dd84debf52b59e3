#pragma once
#include <cstdint>

#include "level/animation/AnimRoutines.h"

namespace game {

class Tile;

// Growth that ends in an event: the pyramid jumps, stacks its blocks and slams down a row before
// the ball; the tesla unfolds its four segments in two steps with its particles and sound; the
// pillar moves out by its height and back, and its heat form trembles and erupts, marking its
// column ahead as heat.
class PyramidRoutines {
public:
    static void AnimatePyramid(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateTesla(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimatePillar(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void Erupt(int32_t rowIndex, int32_t entryIndex, Tile& tile);  // once, from the heat pillar
};

}  // namespace game
