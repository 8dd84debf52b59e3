/*
 * Implements creating, finding, copying and destroying game objects on top of SceneRuntime, which
 * owns the scene lists and runs the lifecycle steps. New objects and copies go to the scene chosen
 * by CreationScene. The Instantiate overloads share one order: check the original, copy the tree,
 * place the copy, and only then refresh its active state. The searches hand a predicate to a walk
 * over the loaded objects, which ends at the first one accepted.
 */
#include "engine/scene/GameObject.h"

#include <utility>

#include "engine/runtime/Exceptions.h"
#include "engine/scene/ContentWatch.h"
#include "engine/scene/SceneRuntime.h"

namespace engine {

namespace {
// A creationTarget set in the runtime state overrides the active scene, so whoever sets it
// redirects both Create and Instantiate.
Scene* CreationScene() {
    SceneRuntime::State& s = SceneRuntime::S();
    return s.creationTarget != nullptr ? s.creationTarget : &SceneManager::GetActiveScene();
}

// How many non-empty segments the path has, up to two (all that Find needs to know).
int CountSegments(std::string_view path) {
    int count = 0;
    bool inSegment = false;
    for (char ch : path) {
        if (ch == '/') {
            inSegment = false;
        } else if (!inSegment) {
            inSegment = true;
            if (++count == 2) {
                break;
            }
        }
    }
    return count;
}

// Whether the names of node and its ancestors end with the path's segments, read from the
// last one back; fromRoot also demands a root at the start.
bool PathMatches(const Transform* node, std::string_view path, bool fromRoot) {
    // For "House/Door" the first round compares "Door" with node, the second "House" with its
    // parent, and then end is 0. Ancestors above House are ignored unless fromRoot is set.
    size_t end = path.size();
    while (true) {
        while (end > 0 && path[end - 1] == '/') {
            --end;
        }
        if (end == 0) {
            break;
        }
        const size_t slash = path.rfind('/', end - 1);
        const size_t start = slash == std::string_view::npos ? 0 : slash + 1;
        if (node == nullptr || node->gameObject()->name != path.substr(start, end - start)) {
            return false;
        }
        node = node->parent();
        end = start;
    }
    // node has moved one step above the first segment's object by now, so null means that object
    // was a root.
    return !fromRoot || node == nullptr;
}
}  // namespace

GameObject::GameObject(std::string objectName) : Object(std::move(objectName)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) {
    GameObject* go = SceneRuntime::NewObject(std::move(name), CreationScene());
    // Set here so that a component added next is enabled at once by AddComponent.
    go->activeInHierarchy_ = true;
    return go;
}

GameObject* GameObject::CreateTemplate(std::string name) {
    return SceneRuntime::NewObject(std::move(name), SceneRuntime::S().templates.get());
}

void GameObject::SetName(std::string value) {
    // The transform and each component carry their own copy of the name, so assigning name
    // directly would leave those copies stale. value is moved only after the last copy is taken.
    transform_->name = value;
    for (auto& component : components_) {
        component->name = value;
    }
    name = std::move(value);
}

void GameObject::SetActive(bool value) {
    // Setting the current value again is a no-op, so neither the refresh nor the watch sees it.
    if (activeSelf_ == value || destroying_) {
        return;
    }
    activeSelf_ = value;
    SceneRuntime::RefreshActive(this);
    // Told after the refresh, so the watch sees the hierarchy already updated. Switches made while
    // a template is being built are not reported.
    if (ContentWatch::activeSet != nullptr && ContentWatch::instantiating == 0) {
        ContentWatch::activeSet(*this, value);
    }
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    if (component == nullptr) {
        return nullptr;
    }
    // The refused component is freed on return, since this call already owns it.
    if (destroying_) {
        Debug::LogError("AddComponent on '" + name + "' while it is being destroyed", this);
        return nullptr;
    }
    Component* raw = component.get();
    SceneRuntime::Attach(this, std::move(component));
    // On an inactive object the component is attached but not enabled here.
    if (activeInHierarchy_) {
        SceneRuntime::EnableComponent(raw);
    }
    return raw;
}

GameObject* GameObject::Find(std::string_view name) {
    const bool fromRoot = !name.empty() && name.front() == '/';
    const int segments = CountSegments(name);
    if (segments == 0) {
        return nullptr;
    }
    // A leading slash needs the path match even for one segment: "/Door" accepts only a root named
    // Door, while "Door" accepts one at any depth.
    if (segments > 1 || fromRoot) {
        return detail::FirstLoadedObject(
            false, [name, fromRoot](GameObject* go) { return PathMatches(go->transform(), name, fromRoot); });
    }
    return detail::FirstLoadedObject(false, [name](GameObject* go) { return go->name == name; });
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    return detail::FirstLoadedObject(false, [tag](GameObject* go) { return go->tag == tag; });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    detail::FirstLoadedObject(false, [tag, &found](GameObject* go) {
        if (go->tag == tag) {
            found.push_back(go);
        }
        // Refusing each object keeps the walk going to the end, so all matches are collected.
        return false;
    });
    return found;
}

void Destroy(Object* object) {
    SceneRuntime::RequestDestroy(object);
}

void DestroyImmediate(Object* object) {
    SceneRuntime::DestroyNow(object);
}

namespace {
// Runs before anything is copied, so a null or dead original throws without leaving a partial copy
// behind.
void RequireOriginal(const GameObject* original) {
    if (original == nullptr || !original->IsAlive()) {
        throw ArgumentException("The Object you want to instantiate is null.");
    }
}

// A root copy with the original's world pose; Awake/OnEnable wait until it is placed.
GameObject* CopyAtWorldPose(const GameObject* original) {
    GameObject* copy = SceneRuntime::CopyTree(original, CreationScene(), true);
    Transform* t = copy->transform();
    const Transform* from = original->transform();
    // The copy has no parent yet, so its local values are its world values. An original at local x
    // 2 under an unrotated, unscaled parent at x 10 gives the copy a local x of 12.
    t->SetLocalPosition(from->position());
    t->SetLocalRotation(from->rotation());
    t->SetLocalScale(from->lossyScale());
    return copy;
}
}  // namespace

GameObject* Instantiate(const GameObject* original) {
    RequireOriginal(original);
    GameObject* copy = CopyAtWorldPose(original);
    SceneRuntime::RefreshActive(copy);
    return copy;
}

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    RequireOriginal(original);
    if (parent == nullptr) {
        return Instantiate(original);
    }
    // Without worldPositionStays the world pose is not written into the copy, and LinkUnder gets
    // the same flag so both steps agree on how to read the copy's local values.
    GameObject* copy = worldPositionStays ? CopyAtWorldPose(original)
                                          : SceneRuntime::CopyTree(original, CreationScene(), true);
    SceneRuntime::LinkUnder(copy->transform(), parent, worldPositionStays);
    SceneRuntime::RefreshActive(copy);
    return copy;
}

GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                        Transform* parent) {
    RequireOriginal(original);
    GameObject* copy = SceneRuntime::CopyTree(original, CreationScene(), true);
    if (parent != nullptr) {
        SceneRuntime::LinkUnder(copy->transform(), parent, false);
    }
    // position and rotation are in world space, so they are set after linking; set earlier, they
    // would be taken as local to the parent and shifted by it. The scale is not touched here.
    copy->transform()->SetPosition(position);
    copy->transform()->SetRotation(rotation);
    SceneRuntime::RefreshActive(copy);
    return copy;
}

void DontDestroyOnLoad(Object* object) {
    if (object == nullptr || !object->IsAlive()) {
        return;
    }
    // A component stands for the object it sits on.
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (go == nullptr) {
        if (auto* c = dynamic_cast<Component*>(object); c != nullptr) {
            go = c->gameObject();
        }
    }
    if (go == nullptr || go->isTemplate()) {
        return;
    }
    if (go->transform()->parent() != nullptr) {
        Debug::LogWarning(
            "DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.", go);
        return;
    }
    SceneRuntime::State& s = SceneRuntime::S();
    // An object already kept is left alone, so repeated calls do not change its place among the
    // roots.
    if (go->scene() == s.kept.get()) {
        return;
    }
    // Must come before AddRoot, or the object would be listed as a root in two scenes.
    SceneRuntime::RemoveFromParentOrRoot(go);
    SceneRuntime::AddRoot(s.kept.get(), go);
}

namespace detail {

Component* CounterpartIn(const GameObject* copyRoot, const Component* original) {
    // The copy was made from original's own object, so the counterpart sits on the copy root.
    const GameObject* source = original->gameObject();
    // Matches by position: the original's third component maps to index 2 on the copy, which
    // relies on both objects holding their components in the same order. The result is null when
    // the original is no longer listed on its object or the copy has too few components.
    int32_t index = -1;
    for (int32_t i = 0; i < source->ComponentCount(); ++i) {
        if (source->GetComponentAt(i) == original) {
            index = i;
        }
    }
    if (index < 0 || index >= copyRoot->ComponentCount()) {
        return nullptr;
    }
    return copyRoot->GetComponentAt(index);
}

std::vector<GameObject*> LoadedObjects(bool includeInactive) {
    std::vector<GameObject*> found;
    FirstLoadedObject(includeInactive, [&found](GameObject* go) {
        found.push_back(go);
        return false;
    });
    return found;
}

GameObject* VisitLoadedObjects(bool includeInactive, ObjectVisitor visit, void* context) {
    return SceneRuntime::VisitLoaded(includeInactive, visit, context);
}

}  // namespace detail

}  // namespace engine
