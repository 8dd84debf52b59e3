#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math3D.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

// A named object of a scene: a transform, components, a tag, a layer and an active flag.
// The scene runtime owns every GameObject; game code holds raw pointers within a frame and
// Ref<GameObject> across frames. Create objects with GameObject::Create or Instantiate.
class GameObject final : public Object {
public:
    static GameObject* Create(std::string name = "New Game Object");  // at the root of the active scene
    // An object outside play (a template for Instantiate): never active in the hierarchy, never
    // updated, never found by the searches, kept across scene loads.
    static GameObject* CreateTemplate(std::string name);
    ~GameObject() override;

    std::string tag = "Untagged";
    int32_t layer = 0;
    // Renames the object together with its transform and components (whose `name` is a copy
    // taken when they were attached).
    void SetName(std::string value);

    Transform* transform() const { return transform_.get(); }
    Scene* scene() const { return scene_; }
    bool isTemplate() const { return isTemplate_; }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);  // delivers Awake/OnEnable/OnDisable to what changes state
    bool CompareTag(std::string_view value) const { return tag == value; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args);                                // Awake/OnEnable run before it returns
    Component* AddComponent(std::unique_ptr<Component> component);  // attach a made instance
    template <class T>
    T* GetComponent() const;  // the first of type T (or derived), null when none
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T, class F>
    void ForEachComponent(F&& visit) const;  // each component of type T, in order, without a list
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;  // this object first, then depth first
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;  // this object first, then up the parents
    int32_t ComponentCount() const {
        return static_cast<int32_t>(components_.size());
    }  // without the transform
    Component* GetComponentAt(int32_t index) const { return components_[static_cast<size_t>(index)].get(); }

    // Active objects of the loaded scenes only. A name with '/' is a path from a root object
    // ("/a/b" demands that a is a root).
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);  // first active object with the tag
    static GameObject* FindGameObjectWithTag(std::string_view tag) { return FindWithTag(tag); }
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class SceneRuntime;
    friend class Transform;
    friend class Component;
    explicit GameObject(std::string objectName);
    template <class T>
    void CollectInChildren(bool includeInactive, std::vector<T*>& found) const;

    std::unique_ptr<Transform> transform_;
    std::vector<std::unique_ptr<Component>> components_;
    Scene* scene_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool isTemplate_ = false;
    bool destroying_ = false;
    bool pendingDestroy_ = false;
    bool dontDestroyOnLoad_ = false;
    int32_t ownerIndex_ = -1;  // index in the runtime's list of owned objects
};

// Destroys at the end of the current frame (or of the next frame when called between frames):
// the object stays alive and usable until then. A GameObject takes its children and components
// along; a Transform cannot be destroyed on its own (logged).
void Destroy(Object* object);
// Destroys now: OnDisable, then OnDestroy, for every component of the object and below.
void DestroyImmediate(Object* object);
template <class T>
void Destroy(const Ref<T>& ref) {
    Destroy(static_cast<Object*>(ref.Get()));
}
template <class T>
void DestroyImmediate(const Ref<T>& ref) {
    DestroyImmediate(static_cast<Object*>(ref.Get()));
}

// Deep copies named "<name>(Clone)": children (names unchanged), components through their
// Clone() hook, active flags, tags, layers, local poses. Without a parent the copy is a root of the
// active scene with the original's world pose; with one it keeps the original's local pose below it.
GameObject* Instantiate(const GameObject* original);
GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays = false);
GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(
    const T* original, Transform* parent = nullptr);  // copies its object; answers the copy's T

// Keeps a root object (and all below it) across LoadScene; on a child it warns and does nothing.
void DontDestroyOnLoad(Object* object);

template <class T>
T* FindObjectOfType(bool includeInactive = false);  // first component of type T on a loaded object
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

// ---- inline and template members ----

inline bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ != nullptr && gameObject_->activeInHierarchy_;
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    static_assert(!std::is_same_v<T, Transform>, "every object has its one transform already");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    AddComponent(std::unique_ptr<Component>(std::move(component)));
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    if constexpr (std::is_same_v<T, Transform>) {
        return transform_.get();
    } else {
        for (const auto& component : components_) {
            if (auto* typed = dynamic_cast<T*>(component.get()); typed != nullptr) {
                return typed;
            }
        }
        return nullptr;
    }
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    if constexpr (std::is_same_v<T, Transform>) {
        found.push_back(transform_.get());
    } else {
        ForEachComponent<T>([&found](T& typed) { found.push_back(&typed); });
    }
    return found;
}

// The visit must not add or remove components of this object.
template <class T, class F>
void GameObject::ForEachComponent(F&& visit) const {
    for (const auto& component : components_) {
        if (auto* typed = dynamic_cast<T*>(component.get()); typed != nullptr) {
            visit(*typed);
        }
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) {
        return nullptr;
    }
    if (T* own = GetComponent<T>(); own != nullptr) {
        return own;
    }
    for (Transform* child : transform_->children_) {
        if (T* found = child->gameObject()->GetComponentInChildren<T>(includeInactive); found != nullptr) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
void GameObject::CollectInChildren(bool includeInactive, std::vector<T*>& found) const {
    if (!includeInactive && !activeInHierarchy_) {
        return;
    }
    if constexpr (std::is_same_v<T, Transform>) {
        found.push_back(transform_.get());
    } else {
        for (const auto& component : components_) {
            if (auto* typed = dynamic_cast<T*>(component.get()); typed != nullptr) {
                found.push_back(typed);
            }
        }
    }
    for (Transform* child : transform_->children_) {
        child->gameObject()->CollectInChildren<T>(includeInactive, found);
    }
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren<T>(includeInactive, found);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* node = transform_.get(); node != nullptr; node = node->parent()) {
        if (T* found = node->gameObject()->GetComponent<T>(); found != nullptr) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_ != nullptr ? gameObject_->GetComponent<T>() : nullptr;
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ != nullptr ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}

template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_ != nullptr ? gameObject_->GetComponentInParent<T>() : nullptr;
}

template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_ != nullptr ? gameObject_->GetComponents<T>() : std::vector<T*>{};
}

namespace detail {
// The component at the same position in the copy as original has in its own object.
Component* CounterpartIn(const GameObject* copyRoot, const Component* original);
std::vector<GameObject*> LoadedObjects(bool includeInactive);  // hierarchy order over the loaded scenes
// Visits the objects of the loaded scenes in place, in hierarchy order, until visit answers
// true; answers that object (none when visit never did). Visit must not change the hierarchy.
using ObjectVisitor = bool (*)(void* context, GameObject* object);
GameObject* VisitLoadedObjects(bool includeInactive, ObjectVisitor visit, void* context);
template <class F>
GameObject* FirstLoadedObject(bool includeInactive, F&& visit) {
    return VisitLoadedObjects(
        includeInactive,
        [](void* context, GameObject* object) {
            return static_cast<bool>((*static_cast<std::remove_reference_t<F>*>(context))(object));
        },
        &visit);
}
}  // namespace detail

template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, Transform* parent) {
    if (original == nullptr || original->gameObject() == nullptr) {
        return nullptr;
    }
    GameObject* copy = parent != nullptr ? Instantiate(original->gameObject(), parent, false)
                                         : Instantiate(original->gameObject());
    if (copy == nullptr) {
        return nullptr;
    }
    if constexpr (std::is_same_v<T, Transform>) {
        return copy->transform();
    } else {
        return dynamic_cast<T*>(detail::CounterpartIn(copy, original));
    }
}

template <class T>
T* FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    detail::FirstLoadedObject(includeInactive, [&found](GameObject* object) {
        found = object->GetComponent<T>();
        return found != nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    detail::FirstLoadedObject(includeInactive, [&found](GameObject* object) {
        if constexpr (std::is_same_v<T, Transform>) {
            found.push_back(object->transform());
        } else {
            object->ForEachComponent<T>([&found](T& typed) { found.push_back(&typed); });
        }
        return false;
    });
    return found;
}

}  // namespace engine
