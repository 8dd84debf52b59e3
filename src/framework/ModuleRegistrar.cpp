#include "framework/ModuleRegistrar.h"

#include <memory>

#include "framework/DataModuleManager.h"
#include "framework/GameDateModule.h"
#include "framework/Singleton.h"
#include "persistence/LanguageDataModule.h"
#include "persistence/PlayerDataModule.h"

namespace game {

void ModuleRegistrar::RegisterAll() {
    RegisterDataModules();
    RegisterViewModules();
    RegisterStates();
}

// Each module is registered, and so subscribed, before the next one is created: registration
// order is handler order, so data modules act before views on a shared event.
void ModuleRegistrar::RegisterDataModules() {
    DataModuleManager& modules = Singleton<DataModuleManager>::GetInstance();
    // 1 HomePageDataModule, 2 LumbrelDataModule: their areas are not built yet.
    modules.RegisterModule(std::make_shared<GameDateModule>());      // 3
    modules.RegisterModule(std::make_shared<PlayerDataModule>());    // 4
    modules.RegisterModule(std::make_shared<LanguageDataModule>());  // 5
    // 6 to 29, from LoginDataModule to LevelSetDataModule: their areas are not built yet.
}

// The 56 view modules, all on VL_NORMAL in NONE_MUTEX, come with the view registry and their areas.
void ModuleRegistrar::RegisterViewModules() {}

// "MenuState" then "GameState" come with the game run and UI areas; registering never enters one.
void ModuleRegistrar::RegisterStates() {}

}  // namespace game
