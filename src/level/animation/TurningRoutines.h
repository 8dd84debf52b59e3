#pragma once
#include <cstdint>

#include "level/animation/AnimRoutines.h"

namespace game {

class Tile;

// Parts moved frame by frame by the row distance, without clips: a leaning tile that straightens,
// a road piece that rises, an addition pulled back, a floater that falls to the ground, and a
// horizontal laser that burns near the ball and faces the camera.
class TurningRoutines {
public:
    static void AnimateRotation(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateRoadUp(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateEnemyLv9TakeBack(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateEnemyFloaterAirFallGround(int32_t rowIndex, int32_t entryIndex, Tile& tile,
                                                 const AnimArgs& args);
    static void AnimateEnemyLaserH(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
};

}  // namespace game
