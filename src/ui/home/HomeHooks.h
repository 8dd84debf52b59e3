#pragma once

namespace game {

// Sets the hooks through which the level data, the level launcher and the menu reach the home
// screen: the page of a level, the level to show at the next open, the back key's page moves.
void InstallHomeHooks();

}  // namespace game
