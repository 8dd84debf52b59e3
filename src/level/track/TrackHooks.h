#pragma once

namespace game {

// Points the tiles' hooks at the track: the grid's tiles and segment offsets, the designer's
// view of the current world and the geometry pools. Called once at start-up.
void InstallTrackHooks();

}  // namespace game
