// The download window as a player meets it for a level whose content is not on the device.
#pragma once
#include <string>
#include <vector>

#include "CheckReach.h"

namespace reach {

// A level's content served over HTTPS on 127.0.0.1 (the check's certificate authority trusted,
// time-outs short), the home screen turned to that level's page and its download window opened
// as the world card opens it: a server that refuses the file (retry), the retry tapped against a
// slow server (progress from 0 to its end, paused and waited on the way, the level entered), a
// downloaded file changed on the device (damaged, retried), and a device with no free space (the
// storage dialog, then the download once space is free). Each frame is judged and the window
// sampled; a state that never showed is added to `problems`.
void ShowDownloadWindow(game::HeadlessRun& run, const Watch& watch, std::vector<std::string>& problems);

}  // namespace reach
