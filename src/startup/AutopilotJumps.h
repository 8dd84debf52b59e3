#pragma once

#include "startup/Autopilot.h"

namespace game {

// The kinds the pilot reads by their value: a jump borne by an enemy tile (a super jumper, a
// successive jumper) or a bean (a flight's), seen as a pad that throws the ball over its own
// rows, and a bean the ball rolls over (a reversed stretch's start or end), seen as floor. False for any other tile,
// which the pilot sees as it is.
bool SeeByValue(const Tile& tile, Autopilot::Sight& sight);

// Where the finger goes for a pointer position the pilot wants the game to read: mirrored while
// the steering is reversed.
float Steered(float pointerX);

}  // namespace game
