#pragma once
#include <string>
#include <vector>

namespace engine {
class Transform;
}  // namespace engine

namespace game {

// Points the links that the tile routines and the level-fragment walls read at the run's ball,
// camera rig, level constructor and the stand-in scale tween. Called once at start-up.
void InstallRunLinks();

// The names of those links that are unset; empty once InstallRunLinks has run.
std::vector<std::string> UnsetRunLinks();

// How long a scale tween on this part runs: the clip its tile last played, searched from the
// part up to the tile; a part outside any tile, or a tile without a played clip, takes the
// stand-in's default.
float ScaleTweenSeconds(engine::Transform* part);

}  // namespace game
