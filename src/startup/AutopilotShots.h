#pragma once

#include <array>
#include <vector>

#include "startup/Autopilot.h"

namespace game {

// World 28's gate: a wall that a button has opened is rolled through; so is one that a button the
// pilot sees before it will open (the first row of walls within the button's search), as a player
// who sees the button knows.
bool SeesOpenedWall(const Tile& tile, Autopilot::Sight& sight);
void SeeWallsButtonsOpen(const std::vector<std::array<const Tile*, Autopilot::kLanes>>& tiles, Autopilot::Rows& rows);

}  // namespace game
