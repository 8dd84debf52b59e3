#pragma once

namespace game {

// Points the shell's hooks at their owners: the states' controllers, the back key, the
// pending end of game, the scene switcher's hand-over to the launcher, the level launcher's
// loading bar, the home page's way into a level and the world pictures' content flag.
void InstallShellWiring();

}  // namespace game
