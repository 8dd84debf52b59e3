#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "framework/AppState.h"
#include "framework/KeyedRegistry.h"

namespace game {

struct AppStateNames {
    static constexpr std::string_view GameState = "GameState";
    static constexpr std::string_view MenuState = "MenuState";
};

// The named application states and the current one. A change enters the new state before it
// leaves the old one, so during the new state's Enter the old state is still current.
class AppStateMachine : public KeyedRegistry<std::string, std::shared_ptr<AppState>> {
public:
    void RegisterState(std::shared_ptr<AppState> state);  // enters nothing, current state untouched
    void ChangeState(std::string_view name);              // an unknown name does nothing
    bool IsCurrentState(std::string_view name) const;
    template <class T>
    T* GetState(std::string_view name) const;  // nothing for an unknown name or another type

private:
    std::shared_ptr<AppState> current_;  // kept alive even if its name is re-registered
};

template <class T>
T* AppStateMachine::GetState(std::string_view name) const {
    const auto* slot = Find(name);
    if (slot == nullptr) {
        return nullptr;
    }
    return dynamic_cast<T*>(slot->get());
}

}  // namespace game
