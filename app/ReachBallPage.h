// The ball page as a player meets it: a ball with too few fragments, one with enough to unlock
// it, and balls owned, in use and not.
#pragma once
#include <string>
#include <vector>

#include "CheckReach.h"

namespace reach {

// The ball page opened from the shop as a player opens it, the strip dragged to a locked ball
// with too few fragments; the fragments the runs' milestones left granted; the strip dragged to
// a ball they unlock, that ball unlocked, and the ball it replaced used again; in each state
// every button tapped once. A state never shown is added to `problems`.
void ShowBallPages(game::HeadlessRun& run, const Watch& watch, std::vector<std::string>& problems);

}  // namespace reach
