#pragma once
#include <array>
#include <vector>

#include "startup/Autopilot.h"

namespace game {

// A double-jump bean: its cell holds no ground, a hole to a rolling ball. False for any other tile.
bool SeeLift(const Tile& tile, Autopilot::Sight& sight);

// Each pad seen whose arc flies the ball over a double-jump bean on its lane: a pad that comes down
// on the second floor, the bean's lift rows past the bean's row.
void SeeLifts(const std::vector<std::array<const Tile*, Autopilot::kLanes>>& tiles, Autopilot::Rows& rows);

}  // namespace game
