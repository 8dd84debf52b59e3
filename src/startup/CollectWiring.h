#pragma once

namespace game {

// Sets the hooks of the collection event: the store's start at launch, the pickups of a run,
// their clean-up, and what the result pages ask of the event.
void InstallCollectWiring();

}  // namespace game
