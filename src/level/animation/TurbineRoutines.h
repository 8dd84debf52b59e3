#pragma once
#include <cstdint>

#include "level/animation/AnimRoutines.h"

namespace game {

class Tile;

// Hazard props moved, shown and sounded by the ball's distance: a turbine's rotor that speeds up,
// a radio tower's particles and signal, a turret that rises and fires its beam, and a switcher
// whose top slides across just before the ball.
class TurbineRoutines {
public:
    static void AnimateTurbine(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateRadioTower(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateTurret(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateSwitcher(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);

    static bool FacesRight(int32_t typeVal);  // the turrets whose beam is not mirrored
};

}  // namespace game
