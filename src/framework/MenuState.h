#pragma once
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/AppState.h"
#include "framework/IEventHandler.h"

namespace game {

// The state of the menu: shows the start and loading containers, builds the menu controller
// on entry, and forwards CC_REFRESH_GAMETYPE and CC_REFRESH_MISUSE to it while it is current.
class MenuState : public AppState, public IEventHandler {
public:
    MenuState() = default;

    void Enter() override;
    void Exit() override;
    std::string GetName() const override;
    void HandleEvent(const EventMessage& message) override;
    engine::Component* GetMenuController() const { return controller_.Get(); }  // none once destroyed

    // MenuController::Builder and MenuController::DestroyLocal; the menu area sets them before
    // the first change of state. The built component must be an IEventHandler.
    static inline std::function<engine::Component*()> m_controllerBuilder;
    static inline std::function<void()> m_controllerDestroyer;

private:
    engine::Ref<engine::Component> controller_;
};

}  // namespace game
