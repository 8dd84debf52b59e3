#pragma once
#include <string>
#include <vector>

#include "framework/AppStateMachine.h"

namespace game {

// Creates and registers every data module, view module and application state at launch, in
// one fixed order; it is also the game's one state machine (Singleton<ModuleRegistrar>).
class ModuleRegistrar : public AppStateMachine {
public:
    void RegisterAll();  // data modules, then view modules, then the states

    struct ViewTemplate {
        std::string view;
        std::string path;  // the object template the view instantiates
    };
    // The registered views that name a template of their own (the others take their objects
    // from the view pool), in registration order.
    static const std::vector<ViewTemplate>& ViewTemplates();

private:
    void RegisterDataModules();
    void RegisterViewModules();
    void RegisterStates();
};

}  // namespace game
