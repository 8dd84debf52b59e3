#pragma once

#include "startup/Autopilot.h"

namespace game {

// A jump borne by an enemy tile (a super jumper, a successive jumper): seen as a pad that throws
// the ball over its own rows. False for any other tile, which the pilot sees as it is.
bool SeeLongJump(const Tile& tile, Autopilot::Sight& sight);

}  // namespace game
