#pragma once
#include <string>
#include <vector>

namespace game {

// Sets every hook that belongs to the ads, analytics and platform bridges and to diagnostics.
void InstallPlatformWiring();
// What the run's ads, analytics and notifications fired, one line each, for the run's summary.
std::vector<std::string> PlatformSummary();

}  // namespace game
