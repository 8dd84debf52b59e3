#pragma once
#include <string>
#include <vector>

namespace game {

// The player's store as the session left it, in a few lines: props, the ball in use, the levels
// played with their best and the levels open.
std::vector<std::string> PlayerSummary();

}  // namespace game
