// Every ball of the ball page shown in the middle of its strip, as a player scrolls through them.
#pragma once
#include <string>
#include <vector>

#include "CheckReach.h"

namespace reach {

// The ball page opened from the shop and its strip dragged to each ball in turn; each shown in
// the middle sampled and read (its name, bar, button and mark). A ball that never stood in the
// middle, or whose page showed no mode it has, is added to `problems`.
void ShowEveryBall(game::HeadlessRun& run, const Watch& watch, std::vector<std::string>& problems);

}  // namespace reach
