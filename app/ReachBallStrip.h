// The in-game overlay's ball-switch strip as a player uses it before a run starts.
#pragma once
#include <string>
#include <vector>

#include "CheckReach.h"
#include "ball/BallTypes.h"

namespace reach {

// In a run not yet started: the strip opened by its handle, its balls and their marks shown and
// sampled, `ball` tapped; the strip closes with that ball in use and its icon on the handle. The
// pilot's finger is left off the screen (a press would start the run). False, with the step that
// failed added to `problems`, when any of it did not show.
bool PickInStrip(game::HeadlessRun& run, const Watch& watch, game::BallType ball, std::vector<std::string>& problems);

}  // namespace reach
