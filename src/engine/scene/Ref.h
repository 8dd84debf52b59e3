#pragma once
#include <cstddef>
#include <memory>

#include "engine/scene/Object.h"

namespace engine {

// A weak handle to a scene object or component. It tests false for none and for an object
// that has been destroyed, without touching freed memory (it shares the object's life token).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}              // NOLINT: implicit, like assigning null
    Ref(T* object) : object_(object) {  // NOLINT: implicit from a raw pointer
        if (object_ != nullptr) {
            token_ = object_->LifeToken();
        }
    }
    template <class U>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}  // NOLINT: upcast like a pointer

    T* Get() const { return alive() ? object_ : nullptr; }  // null when none or destroyed
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return alive(); }
    bool alive() const { return object_ != nullptr && token_ && *token_; }
    void Reset() { *this = Ref(); }
    T* Unchecked() const { return object_; }  // the stored pointer, for identity only

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a.alive(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T* object_ = nullptr;
    std::shared_ptr<bool> token_;
};

// The platform's null test for a raw pointer to a scene object: none or destroyed.
// Only valid while the memory is still owned (inside the frame that destroys it); keep a Ref
// for anything held across frames.
inline bool IsAlive(const Object* object) {
    return object != nullptr && object->IsAlive();
}

}  // namespace engine
