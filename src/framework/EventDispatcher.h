#pragma once
#include <cstdint>
#include <vector>

#include "framework/EventMessage.h"
#include "framework/IEventHandler.h"
#include "framework/KeyedRegistry.h"
#include "framework/LocalMessageType.h"

namespace game {

// Synchronous, unbuffered delivery of event messages by id. Handlers of one id run in the
// order they were added; a handler added or removed during a delivery affects it at once,
// because the live list is walked by position. A failing handler's exception is caught and
// logged as an error, and the later handlers still get the message. The dispatcher does not
// own its handlers.
class EventDispatcher : public KeyedRegistry<int32_t, std::vector<IEventHandler*>> {
public:
    void AddListener(int32_t id, IEventHandler* handler);  // duplicates and null entries are kept
    void AddListener(LocalMessageType id, IEventHandler* handler);
    void RemoveListener(int32_t id, IEventHandler* handler);  // removes the first equal entry only
    void RemoveListener(LocalMessageType id, IEventHandler* handler);
    void Dispatch(const EventMessage& message);
};

}  // namespace game
