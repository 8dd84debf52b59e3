#pragma once
#include <cstdint>

#include "level/animation/AnimRoutines.h"

namespace game {

class Tile;

// Lasers charge while the ball is 15 to 5 rows away, fire once below 5 rows and burn the 15
// cells before them; flood lasers flip their parts instead; spotlights swing with the music.
class LaserRoutines {
public:
    static void AnimateLaser(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateFloodLaser(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateSpotlight(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);

    static void Fire(int32_t rowIndex, int32_t entryIndex, Tile& tile, bool flood);
    static constexpr int32_t kBeamCells = 15;

private:
    static void Step(int32_t rowIndex, int32_t entryIndex, Tile& tile, bool flood);
};

}  // namespace game
