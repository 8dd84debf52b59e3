#pragma once

namespace game {

// Gives the back key and the ad policy the result pages' answers: the double reward granted
// before the run is left, and the welfare gift doubled when its interstitial closes.
void InstallResultHooks();

}  // namespace game
