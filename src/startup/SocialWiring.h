#pragma once

namespace game {

// Sets the hooks of the data-service client, the lottery bridge, the share page and the
// leaderboard pages.
void InstallSocialWiring();

}  // namespace game
