#include "level/tiles/Tile.h"

namespace game {

void Tile::ConfigureEnemy() {
    IsDangerous = true;
    HasAddition = true;
    IsAdditionSwitchable = true;
    HasAdditionShadow = false;
    HasAdditionBase = false;
    SoundsMainOnly();
    IsSimulationJump = false;
}

}  // namespace game
