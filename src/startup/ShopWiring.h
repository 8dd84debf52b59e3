#pragma once

namespace game {

// The shop's start-up: the launcher's diamond-spending service, the premium query's play
// package, and the store's messages to the purchase bridge.
void InstallShopWiring();

}  // namespace game
