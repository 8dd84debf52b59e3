#pragma once
#include <initializer_list>
#include <string>

#include "engine/scene/Ref.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace game {

class EventMessage;

// Base of the two application states.
class AppState {
public:
    AppState() = default;
    virtual ~AppState() = default;
    virtual void Enter() = 0;
    virtual void Exit() = 0;
    virtual std::string GetName() const = 0;

protected:
    // Shows or hides the given page objects; absent ones are skipped.
    static void SetActive(std::initializer_list<engine::GameObject*> objects, bool active);
    // Hands an event to the state's controller when it handles events.
    static void Forward(const engine::Ref<engine::Component>& controller, const EventMessage& message);
};

}  // namespace game
