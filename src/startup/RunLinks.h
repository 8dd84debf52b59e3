#pragma once
#include <string>
#include <vector>

namespace engine {
class Transform;
}  // namespace engine

namespace game {

// Points the links that the tile routines and the level-fragment walls read at the run's ball,
// camera rig, level constructor and the toolkit's scale tweens. Called once at start-up.
void InstallRunLinks();

// The names of those links that are unset; empty once InstallRunLinks has run.
std::vector<std::string> UnsetRunLinks();

// How long a scale tween that a part's template did not give it runs: the clip its tile last
// played, searched from the part up to the tile; else kDefaultScaleSeconds.
constexpr float kDefaultScaleSeconds = 0.5f;
float ScaleTweenSeconds(engine::Transform* part);

// The part's scale tween from its start, forward. A part whose template gave it none grows from
// nothing to its own scale over `seconds`.
void PlayScaleTween(engine::Transform* part, float seconds);
// The part's scale tween back at its start, not playing.
void ResetScaleTween(engine::Transform* part);

}  // namespace game
