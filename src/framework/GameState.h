#pragma once
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/AppState.h"
#include "framework/IEventHandler.h"

namespace game {

// The state of a running game: builds the game controller on entry, shows the in-game page
// containers, and forwards CC_GAME_ESC to the controller while it is current.
class GameState : public AppState, public IEventHandler {
public:
    GameState() = default;

    void Enter() override;
    void Exit() override;
    std::string GetName() const override;
    void HandleEvent(const EventMessage& message) override;
    void ReEnter();  // Enter without registering: the game manager's start when already current

    // GameController::Builder and GameController::DestroyLocal; the game run area sets them
    // before the first change of state. The built component must be an IEventHandler.
    static inline std::function<engine::Component*()> m_controllerBuilder;
    static inline std::function<void()> m_controllerDestroyer;

private:
    engine::Ref<engine::Component> controller_;
};

}  // namespace game
