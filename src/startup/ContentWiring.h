#pragma once

namespace game {

// The menu's and the launcher's content services (the launch check, the level file check,
// thumbnails, the download queues), the level-set states, the lives check, the server's level
// lists and the ball hooks that answer with pages.
void InstallContentWiring();

}  // namespace game
