#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace engine {

class GameObject;
class Transform;

namespace detail {
// Callbacks the frame loop calls for every component whose type has them; a type that keeps
// the empty base version of one is never called for it.
enum Callback : uint32_t {
    kStart = 1u << 0,
    kFixedUpdate = 1u << 1,
    kUpdate = 1u << 2,
    kLateUpdate = 1u << 3,
    kApplicationPause = 1u << 4,
    kApplicationFocus = 1u << 5,
    kApplicationQuit = 1u << 6,
    kAllCallbacks = (1u << 7) - 1,
};
inline constexpr int kPassCount = 3;  // per-frame passes with their own lists: fixed, update, late
}  // namespace detail

// A behaviour attached to a GameObject. Subclass ComponentOf<T> (below), override the callbacks
// you need and add it with go->AddComponent<T>(). The engine calls:
//   Awake      inside AddComponent (or Instantiate), or on the first activation of an inactive object
//   OnEnable   after Awake, and whenever the component becomes enabled and its object active
//   Start      once, before the component's first Update (the next Update pass)
//   FixedUpdate / Update / LateUpdate   each fixed step / frame / after the frame, while enabled
//   OnApplicationPause / OnApplicationFocus / OnApplicationQuit   from Engine::Pause/Focus/Quit
//   OnDisable  when it stops being enabled and active (also before OnDestroy)
//   OnDestroy  when it or its object is destroyed
// Until its object first becomes active in the hierarchy, a component is not in the frame loop's
// lists at all (nothing walks it); it joins them as it wakes, as a fresh one would.
// An exception leaving a callback is logged as an error naming the object; the frame goes on.
// A component's `name` is its object's name (kept in step by GameObject::SetName).
class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view value) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);             // calls OnEnable/OnDisable when that changes the state
    inline bool isActiveAndEnabled() const;  // enabled and its object active in the hierarchy

    template <class T>
    T* GetComponent() const;  // on the same object
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponents() const;

    // Routines hosted by this component; they end for good when it or its object is destroyed
    // or its object is deactivated.
    RoutineHandle StartRoutine(Routine routine);  // runs the first step now; empty on an inactive object
    void StopRoutine(
        const RoutineHandle& handle);  // from inside that routine: its step finishes, then it ends
    void StopAllRoutines();
    int32_t RoutineCount() const;  // routines of this host that have not ended

    // Copy hook for Instantiate: a new, unattached copy of this component's data.
    virtual std::unique_ptr<Component> Clone() const = 0;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

protected:
    Component();
    Component(const Component& other);  // copies the enabled flag only: for Clone()
    Component& operator=(const Component&) = delete;

    // The callbacks (detail::Callback bits) this object's type overrides; asked once, when the
    // component is attached. ComponentOf<T> answers for T exactly; any other type, all of them.
    virtual uint32_t OverriddenCallbacks() const { return detail::kAllCallbacks; }

private:
    friend class GameObject;
    friend class Transform;
    friend class SceneRuntime;
    friend struct detail::RoutineState;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false;  // OnEnable delivered and OnDisable not yet
    bool started_ = false;
    bool objectActive_ = false;  // its object's activeInHierarchy, kept here for the frame loop
    bool destroying_ = false;
    bool pendingDestroy_ = false;
    // Index in the frame loop's list of every component; -1 while not listed (not woken yet, or a template's).
    int32_t slot_ = -1;
    uint32_t callbacks_ = detail::kAllCallbacks;            // what OverriddenCallbacks() answered
    int32_t passSlots_[detail::kPassCount] = {-1, -1, -1};  // index in each pass's list
    bool waitsToStart_ = false;                             // in the list of those waiting to start
    uint64_t order_ = 0;                                    // listing order, which the passes follow
    std::vector<std::shared_ptr<detail::RoutineState>> routines_;
};

namespace detail {
// Whether T (or a base below Component) declares its own member `name`: taking its address then
// names that class. An inaccessible redeclaration counts as one.
#define ENGINE_DETAIL_OVERRIDES(name, Signature)                   \
    template <class T>                                             \
    constexpr bool Overrides_##name() {                            \
        if constexpr (requires { &T::name; }) {                    \
            return !std::is_same_v<decltype(&T::name), Signature>; \
        } else {                                                   \
            return true;                                           \
        }                                                          \
    }
ENGINE_DETAIL_OVERRIDES(Start, void (Component::*)())
ENGINE_DETAIL_OVERRIDES(FixedUpdate, void (Component::*)())
ENGINE_DETAIL_OVERRIDES(Update, void (Component::*)())
ENGINE_DETAIL_OVERRIDES(LateUpdate, void (Component::*)())
ENGINE_DETAIL_OVERRIDES(OnApplicationPause, void (Component::*)(bool))
ENGINE_DETAIL_OVERRIDES(OnApplicationFocus, void (Component::*)(bool))
ENGINE_DETAIL_OVERRIDES(OnApplicationQuit, void (Component::*)())
#undef ENGINE_DETAIL_OVERRIDES

// The callbacks T overrides, when self is exactly a T; a type derived from T may override more.
template <class T>
uint32_t CallbacksOf(const Component& self) {
    if (typeid(self) != typeid(T)) {
        return kAllCallbacks;
    }
    return (Overrides_Start<T>() ? kStart : 0u) | (Overrides_FixedUpdate<T>() ? kFixedUpdate : 0u) |
           (Overrides_Update<T>() ? kUpdate : 0u) | (Overrides_LateUpdate<T>() ? kLateUpdate : 0u) |
           (Overrides_OnApplicationPause<T>() ? kApplicationPause : 0u) |
           (Overrides_OnApplicationFocus<T>() ? kApplicationFocus : 0u) |
           (Overrides_OnApplicationQuit<T>() ? kApplicationQuit : 0u);
}
}  // namespace detail

// The CRTP base every component type derives from: it provides Clone() by copy-constructing the
// derived type, so Instantiate copies any copyable component generically. A component with
// members that must not be copied as they are overrides Clone() itself; a type that is not
// copy-constructible gets a Clone() that answers none (Instantiate then logs and skips it).
template <class T>
class ComponentOf : public Component {
public:
    std::unique_ptr<Component> Clone() const override {
        if constexpr (std::is_copy_constructible_v<T>) {
            return std::make_unique<T>(static_cast<const T&>(*this));
        } else {
            return nullptr;
        }
    }

protected:
    ComponentOf() = default;
    ComponentOf(const ComponentOf&) = default;
    uint32_t OverriddenCallbacks() const override { return detail::CallbacksOf<T>(*this); }
};

}  // namespace engine

// The template members above are defined with GameObject.
#ifndef ENGINE_SCENE_INSIDE_TRANSFORM_H
#include "engine/scene/GameObject.h"  // IWYU pragma: export
#endif
