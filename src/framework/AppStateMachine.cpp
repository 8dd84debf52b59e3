/*
 * Keeps states under the name each reports and switches between them by name lookup.
 */
#include "framework/AppStateMachine.h"

namespace game {

void AppStateMachine::RegisterState(std::shared_ptr<AppState> state) {
    AppState* registered = state.get();
    Set(registered->GetName(), std::move(state));
}

// A failure in Enter leaves the old state current and not exited.
void AppStateMachine::ChangeState(std::string_view name) {
    const auto* slot = Find(name);
    if (slot == nullptr || *slot == nullptr) {
        return;
    }
    // A reference of its own keeps the state alive even if its Enter replaces the registry entry.
    std::shared_ptr<AppState> next = *slot;
    next->Enter();
    if (current_ != nullptr) {
        current_->Exit();
    }
    current_ = std::move(next);
}

bool AppStateMachine::IsCurrentState(std::string_view name) const {
    const auto* slot = Find(name);
    // Compares objects, not names: a name re-registered with a new state is not current until
    // ChangeState runs.
    return slot != nullptr && *slot != nullptr && *slot == current_;
}

}  // namespace game
