#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/runtime/Boxed.h"
#include "framework/LocalMessageType.h"

namespace game {

// One posted event: its id and an optional payload, both fixed at construction. Enumeration
// payloads are boxed as their 32-bit value, so a handler may read one as its enumeration or
// as an int, whichever the poster used; texts are boxed as std::string.
class EventMessage {
public:
    explicit EventMessage(int32_t messageId) : id(messageId) {}
    explicit EventMessage(LocalMessageType messageId) : id(static_cast<int32_t>(messageId)) {}
    template <class T>
    EventMessage(int32_t messageId, T&& value) : id(messageId), payload(Box(std::forward<T>(value))) {}
    template <class T>
    EventMessage(LocalMessageType messageId, T&& value)
        : id(static_cast<int32_t>(messageId)), payload(Box(std::forward<T>(value))) {}

    bool HasPayload() const { return payload.HasValue(); }
    template <class T>
    T PayloadAs() const;  // throws InvalidCastException for another type, NullReferenceException for none
    template <class T>
    const T* PayloadIf() const;  // the payload when it is a T (enumerations excluded), else nullptr

    const int32_t id;
    const engine::Boxed payload;

private:
    template <class T>
    static engine::Boxed Box(T&& value);
};

template <class T>
engine::Boxed EventMessage::Box(T&& value) {
    using D = std::decay_t<T>;
    if constexpr (std::is_enum_v<D>) {
        static_assert(sizeof(D) == sizeof(int32_t), "event enumerations are 32-bit");
        return engine::Boxed::Of(static_cast<int32_t>(value));
    } else {
        return engine::Boxed::Of(std::forward<T>(value));
    }
}

template <class T>
T EventMessage::PayloadAs() const {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(payload.As<int32_t>());
    } else {
        return payload.As<T>();
    }
}

template <class T>
const T* EventMessage::PayloadIf() const {
    return payload.TryAs<T>();
}

}  // namespace game
