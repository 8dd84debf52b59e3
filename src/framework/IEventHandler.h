#pragma once

namespace game {

class EventMessage;

// Everything that receives events: modules, the two application states and their controllers.
class IEventHandler {
public:
    virtual ~IEventHandler() = default;
    virtual void HandleEvent(const EventMessage& message) = 0;
};

}  // namespace game
