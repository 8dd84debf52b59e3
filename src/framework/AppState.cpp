/*
 * Gives application states shared helpers for switching page objects and passing events to a
 * controller.
 */
#include "framework/AppState.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UITools.h"
#include "framework/EventMessage.h"
#include "framework/IEventHandler.h"

namespace game {

void AppState::SetActive(std::initializer_list<engine::GameObject*> objects, bool active) {
    for (engine::GameObject* object : objects) {
        if (object != nullptr) {
            engine::UITools::SetActive(object, active);
        }
    }
}

void AppState::Forward(const engine::Ref<engine::Component>& controller, const EventMessage& message) {
    // The cast gives null both for a null component and for one that is no IEventHandler; the
    // event is then dropped silently.
    if (auto* handler = dynamic_cast<IEventHandler*>(controller.Get())) {
        handler->HandleEvent(message);
    }
}

}  // namespace game
