// The shield ball played in a run, as a player who picked it in the strip plays it.
#pragma once
#include <string>
#include <vector>

#include "CheckReach.h"

namespace reach {

// A level entered from the menu, the shield ball picked in the strip (its shield granted) before the
// start, the run played by the pilot to its hand-over with the shield ball rolling, its shield on half
// a second after the press, and from then on its bubble in view exactly while the shield is up or
// bursting; the ball in use before it picked again after. What did not show is added to `problems`.
void PlayTheShieldBall(game::HeadlessRun& run, const Watch& watch, std::vector<std::string>& problems);

}  // namespace reach
