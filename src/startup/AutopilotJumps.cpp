#include "startup/AutopilotJumps.h"

#include "startup/AutopilotBackJumps.h"
#include "startup/AutopilotLifts.h"

#include "level/tiles/Tile.h"
#include "level/tiles/TileReading.h"
#include "run/GameInput.h"
#include "startup/AutopilotShots.h"

namespace game {

bool SeeByValue(const Tile& tile, Autopilot::Sight& sight) {
    if (SeeBackJump(tile, sight) || SeeLift(tile, sight)) {
        return true;
    }
    const TileReading& reading = TileReading::Of(tile.TypeVal);
    if (tile.type == TileType::Bean && (reading.edgesStretch || reading.speedFactor > 0.0f || reading.gift)) {
        sight.cell = Autopilot::Cell::Floor;
        // A gift not yet taken is steered for as a gem is.
        sight.gem = reading.gift && !tile.isEat;
        return true;
    }
    if (SeesOpenedWall(tile, sight)) {
        return true;
    }
    // A bean in plain ground that the levels hold as floor (world 44's net) is rolled over; one
    // they hold as a hazard of its own cell (the air-kill cell, world 26's fire place) is
    // kept off.
    if (tile.type == TileType::Bean && reading.Placeable() &&
        (reading.kind == TileReading::Kind::Floor || reading.kind == TileReading::Kind::Hazard)) {
        sight.cell = reading.kind == TileReading::Kind::Floor ? Autopilot::Cell::Floor : Autopilot::Cell::Danger;
        return true;
    }
    const bool borne = (tile.type == TileType::Enemy && tile.IsJump) || tile.type == TileType::Bean;
    if (!borne || reading.kind != TileReading::Kind::Jump || reading.jumpRows <= 0) {
        return false;
    }
    sight.cell = Autopilot::Cell::Jump;
    sight.jumpRows = reading.jumpRows;
    return true;
}

float Steered(float pointerX) {
    return GameInput::m_IsReverse ? GameInput::screenWidth - pointerX : pointerX;
}

}  // namespace game
