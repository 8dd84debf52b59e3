#pragma once

namespace game {

// Gives the home screen what it reaches of the level pages: the level list's cards, cleared
// before a run.
void InstallLevelsHooks();

}  // namespace game
