#pragma once

namespace game {

// The level pages' start-up: the result page's state for the tickets popup, and the content
// updater's file check for the launcher (built-in levels always have their files).
void InstallLevelPagesWiring();

}  // namespace game
