#include "startup/AutopilotBackJumps.h"

#include "level/tiles/Tile.h"
#include "level/tiles/TileReading.h"

namespace game {

bool SeeBackJump(const Tile& tile, Autopilot::Sight& sight) {
    if (tile.type != TileType::Bean || !TileReading::Of(tile.TypeVal).backJump) {
        return false;
    }
    sight.cell = tile.isEat ? Autopilot::Cell::Hole : Autopilot::Cell::Floor;
    // Steered for as a gem is: the ride back over the rows passed is the bean's show.
    sight.gem = !tile.isEat;
    return true;
}

}  // namespace game
