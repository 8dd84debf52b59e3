#pragma once
#include "framework/AppStateMachine.h"

namespace game {

// Creates and registers every data module, view module and application state at launch, in
// one fixed order; it is also the game's one state machine (Singleton<ModuleRegistrar>).
// Modules whose areas are not built yet take their place in the order as those areas land.
class ModuleRegistrar : public AppStateMachine {
public:
    void RegisterAll();  // data modules, then view modules, then the states

private:
    void RegisterDataModules();
    void RegisterViewModules();
    void RegisterStates();
};

}  // namespace game
