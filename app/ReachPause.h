// A run paused, resumed and left as a player does it with the back key and the overlay.
#pragma once
#include <string>
#include <vector>

#include "CheckReach.h"

namespace reach {

// A level entered from the menu and played a while; the back key pauses it (the overlay's home
// and continue buttons, the ball standing still), continue resumes it after the count-down (the
// ball rolling on), the back key pauses it again and a second press leaves it for the menu. Each
// frame is judged and each state sampled; one that never showed is added to `problems`.
void PauseAndLeaveARun(game::HeadlessRun& run, const Watch& watch, std::vector<std::string>& problems);

}  // namespace reach
