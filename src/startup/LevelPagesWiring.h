#pragma once

namespace game {

// The level pages' start-up: the result page chooses the tickets popup's state.
void InstallLevelPagesWiring();

}  // namespace game
