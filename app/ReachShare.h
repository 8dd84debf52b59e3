// The share page as a player opens it: the share button of the result page a run ended on.
#pragma once
#include <string>
#include <vector>

#include "CheckReach.h"

namespace reach {

// A level of the first ten (its title picture), a crown level after them (its name and crowns)
// and a plain one after them (its name alone), where the content has them, each played to its
// result page and shared from there; every frame the share page is open judged and sampled, its
// card read. A card other than the level's, one that never showed, or a share that handed the
// share sheet nothing, is added to `problems`.
void ShareResults(game::HeadlessRun& run, const Watch& watch, std::vector<std::string>& problems);

}  // namespace reach
