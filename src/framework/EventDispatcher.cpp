#include "framework/EventDispatcher.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/scene/Debug.h"

namespace game {

void EventDispatcher::AddListener(int32_t id, IEventHandler* handler) {
    if (auto* list = Find(id)) {
        list->push_back(handler);
        return;
    }
    Set(id, std::vector<IEventHandler*>{handler});
}

void EventDispatcher::AddListener(LocalMessageType id, IEventHandler* handler) {
    AddListener(static_cast<int32_t>(id), handler);
}

void EventDispatcher::RemoveListener(int32_t id, IEventHandler* handler) {
    auto* list = Find(id);
    if (list == nullptr) {
        return;
    }
    auto it = std::find(list->begin(), list->end(), handler);
    if (it != list->end()) {
        list->erase(it);
    }
}

void EventDispatcher::RemoveListener(LocalMessageType id, IEventHandler* handler) {
    RemoveListener(static_cast<int32_t>(id), handler);
}

// The list is re-read at every step: the map's nodes keep their address, and handlers may
// grow or shrink the list while it is being walked. A handler that throws is logged and the
// next one still gets the message.
void EventDispatcher::Dispatch(const EventMessage& message) {
    auto* list = Find(message.id);
    if (list == nullptr) {
        return;
    }
    for (size_t position = 0; position < list->size(); ++position) {
        IEventHandler* handler = (*list)[position];
        if (handler == nullptr) {
            continue;
        }
        try {
            handler->HandleEvent(message);
        } catch (const std::exception& error) {
            engine::Debug::LogError("EVDS: ERROR: handler of event " + std::to_string(message.id) + " failed: " + error.what());
        } catch (...) {
            engine::Debug::LogError("EVDS: ERROR: handler of event " + std::to_string(message.id) + " failed");
        }
    }
}

}  // namespace game
