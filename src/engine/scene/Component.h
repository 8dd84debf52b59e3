#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace engine {

class GameObject;
class Transform;

// A behaviour attached to a GameObject. Subclass ComponentOf<T> (below), override the callbacks
// you need and add it with go->AddComponent<T>(). The engine calls:
//   Awake      inside AddComponent (or Instantiate), or on the first activation of an inactive object
//   OnEnable   after Awake, and whenever the component becomes enabled and its object active
//   Start      once, before the component's first Update (the next Update pass)
//   FixedUpdate / Update / LateUpdate   each fixed step / frame / after the frame, while enabled
//   OnApplicationPause / OnApplicationFocus / OnApplicationQuit   from Engine::Pause/Focus/Quit
//   OnDisable  when it stops being enabled and active (also before OnDestroy)
//   OnDestroy  when it or its object is destroyed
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
    void SetEnabled(bool value);      // calls OnEnable/OnDisable when that changes the state
    bool isActiveAndEnabled() const;  // enabled and its object active in the hierarchy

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
    bool destroying_ = false;
    bool pendingDestroy_ = false;
    int32_t slot_ = -1;  // index in the frame loop's list; -1 when not listed
    std::vector<std::shared_ptr<detail::RoutineState>> routines_;
};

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
};

}  // namespace engine

// The template members above are defined with GameObject.
#ifndef ENGINE_SCENE_INSIDE_TRANSFORM_H
#include "engine/scene/GameObject.h"  // IWYU pragma: export
#endif
