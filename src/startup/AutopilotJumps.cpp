#include "startup/AutopilotJumps.h"

#include "level/tiles/Tile.h"
#include "level/tiles/TileReading.h"

namespace game {

bool SeeLongJump(const Tile& tile, Autopilot::Sight& sight) {
    if (tile.type != TileType::Enemy || !tile.IsJump) {
        return false;
    }
    const TileReading& reading = TileReading::Of(tile.TypeVal);
    if (reading.kind != TileReading::Kind::Jump || reading.jumpRows <= 0) {
        return false;
    }
    sight.cell = Autopilot::Cell::Jump;
    sight.jumpRows = reading.jumpRows;
    return true;
}

}  // namespace game
