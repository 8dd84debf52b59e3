#pragma once

namespace game {

// Makes the tile and the animation engine known to object templates by name ("Tile",
// "TileAnimator"); start-up calls it once before the first template is built. Calling it again
// changes nothing.
void RegisterTileComponents();

}  // namespace game
