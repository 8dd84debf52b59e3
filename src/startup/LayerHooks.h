#pragma once

namespace game {

// Points the hooks that lower areas own at the higher areas that answer them. Called once at
// start-up, before anything that may ask.
void InstallLayerHooks();

}  // namespace game
