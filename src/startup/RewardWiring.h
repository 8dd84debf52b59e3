#pragma once

namespace game {

// Sets the hooks of the level rewards and the welfare offers: the run's start-welfare checks,
// the result page's request of the level reward popup, and what those modules read of the
// launcher and the fragment store.
void InstallRewardWiring();

}  // namespace game
