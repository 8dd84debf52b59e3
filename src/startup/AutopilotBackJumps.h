#pragma once

#include "startup/Autopilot.h"

namespace game {

// A back-jump bean: rolled over and steered for while it stands (it throws the ball back onto
// floor), a hole once eaten, for its cell holds no ground. False for any other tile.
bool SeeBackJump(const Tile& tile, Autopilot::Sight& sight);

}  // namespace game
