#pragma once
#include <string>

namespace game {

// The menu's and the launcher's content services (the launch check, the level file check,
// thumbnails, the download queues), the level-set states, the lives check, the server's level
// lists and the ball hooks that answer with pages.
void InstallContentWiring();
std::string PackagedAssetsFolder();  // where the built-in repository archive ships, ending in "/"

}  // namespace game
