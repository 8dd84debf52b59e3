// The climbing tower climbed as a player climbs it, from the home page's tower button to the top.
#pragma once
#include <string>
#include <vector>

#include "CheckReach.h"

namespace reach {

// Each floor's level entered from the tower page and played part way (a death, the revive
// declined on the retain popup) and then to its end; each floor reward collected on the level
// reward popup; the health run out once (the tower starts again) and refilled on the page. A
// floor whose mask never showed empty, part done and full, or whose gift or rewards never
// showed, is added to `problems`.
void ClimbTheTower(game::HeadlessRun& run, const Watch& watch, std::vector<std::string>& problems);

}  // namespace reach
