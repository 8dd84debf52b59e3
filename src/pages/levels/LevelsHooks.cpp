/*
 * Stores a function pointer in a static slot of WorldSelectPanel, so it has to run before that
 * slot is called.
 */
#include "pages/levels/LevelsHooks.h"

#include "pages/home/WorldSelectPanel.h"
#include "pages/levels/LevelListViewModule.h"

namespace game {

void InstallLevelsHooks() {
    WorldSelectPanel::ClearLevelListItems = &LevelListViewModule::ClearItemsOfRegistered;
}

}  // namespace game
