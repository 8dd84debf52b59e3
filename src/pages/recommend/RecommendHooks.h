#pragma once

namespace game {

// Gives the level, launcher and menu seams the recommendation module's answers: the free-play
// flag, its clearing on entry, and the launch decision of the first menu start.
void InstallRecommendHooks();

}  // namespace game
