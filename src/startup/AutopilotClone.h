#pragma once

#include <array>
#include <vector>

#include "startup/Autopilot.h"

namespace game {

// World 46's clone door: while the second ball rolls (from a door seen ahead, or now when
// `cloneNow`, up to the next merge), it rolls on the mirrored lane of the ball's, so a cell is
// only as safe as its mirror: a hole or danger there makes the ball's cell a danger.
void SeeCloneLanes(const std::vector<std::array<const Tile*, Autopilot::kLanes>>& tiles, Autopilot::Rows& rows,
                   bool cloneNow);

}  // namespace game
