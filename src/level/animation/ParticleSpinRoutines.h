#pragma once
#include <cstdint>

#include "level/animation/AnimRoutines.h"

namespace game {

class Tile;

// Tiles animated by fixed windows of their own: a firework burst, a spinning gyroscope, a big air
// pickup that spins and rises, a glowing goal net, an enemy laser's particles and a door with
// particles and a scale tween.
class ParticleSpinRoutines {
public:
    static void AnimateParticlesLv44Lihua(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateEnemyLv25Gyroscope(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimatePickupAirBig(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateBeanLv44Net(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateEnemyLaser(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateEnemyLv42Door(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);

    static constexpr const char* kNetPath = "nani/part1/qiumen002";
    static constexpr const char* kNetProperty = "_InnerColorPower";
};

}  // namespace game
