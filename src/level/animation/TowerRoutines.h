#pragma once
#include <cstdint>

#include "level/animation/AnimRoutines.h"

namespace game {

class Tile;

// Tall obstacles that grow out of the track in a window of the row distance: the tower's parts
// rise, its branches open and its head follows the ball; a building's five parts rise; a tree's
// parts and trunk rise with an overshoot; a palm tree's trunk rises and its leaves open.
class TowerRoutines {
public:
    static void AnimateTower(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateBuilding(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateTree(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimatePalmTree(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
};

}  // namespace game
