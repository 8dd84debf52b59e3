#include "engine/scene/GameObject.h"

#include <utility>

#include "engine/runtime/Exceptions.h"
#include "engine/scene/SceneRuntime.h"

namespace engine {

namespace {
Scene* CreationScene() {
    SceneRuntime::State& s = SceneRuntime::S();
    return s.creationTarget != nullptr ? s.creationTarget : &SceneManager::GetActiveScene();
}

std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        if (!part.empty()) {
            parts.push_back(part);
        }
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return parts;
}

// Whether the names of node and its ancestors end with parts; fromRoot also demands a root at the start.
bool PathMatches(const Transform* node, const std::vector<std::string_view>& parts, bool fromRoot) {
    for (size_t i = parts.size(); i-- > 0;) {
        if (node == nullptr || node->gameObject()->name != parts[i]) {
            return false;
        }
        node = node->parent();
    }
    return !fromRoot || node == nullptr;
}
}  // namespace

GameObject::GameObject(std::string objectName) : Object(std::move(objectName)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) {
    GameObject* go = SceneRuntime::NewObject(std::move(name), CreationScene());
    go->activeInHierarchy_ = true;
    return go;
}

GameObject* GameObject::CreateTemplate(std::string name) {
    return SceneRuntime::NewObject(std::move(name), SceneRuntime::S().templates.get());
}

void GameObject::SetName(std::string value) {
    transform_->name = value;
    for (auto& component : components_) {
        component->name = value;
    }
    name = std::move(value);
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value || destroying_) {
        return;
    }
    activeSelf_ = value;
    SceneRuntime::RefreshActive(this);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    if (component == nullptr) {
        return nullptr;
    }
    if (destroying_) {
        Debug::LogError("AddComponent on '" + name + "' while it is being destroyed", this);
        return nullptr;
    }
    Component* raw = component.get();
    SceneRuntime::Attach(this, std::move(component));
    if (activeInHierarchy_) {
        SceneRuntime::EnableComponent(raw);
    }
    return raw;
}

GameObject* GameObject::Find(std::string_view name) {
    bool fromRoot = !name.empty() && name.front() == '/';
    std::vector<std::string_view> parts = SplitPath(name);
    if (parts.empty()) {
        return nullptr;
    }
    bool isPath = parts.size() > 1 || fromRoot;
    for (GameObject* go : detail::LoadedObjects(false)) {
        if (isPath ? PathMatches(go->transform(), parts, fromRoot) : go->name == name) {
            return go;
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (GameObject* go : detail::LoadedObjects(false)) {
        if (go->tag == tag) {
            return go;
        }
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    for (GameObject* go : detail::LoadedObjects(false)) {
        if (go->tag == tag) {
            found.push_back(go);
        }
    }
    return found;
}

void Destroy(Object* object) {
    SceneRuntime::RequestDestroy(object);
}

void DestroyImmediate(Object* object) {
    SceneRuntime::DestroyNow(object);
}

namespace {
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
    copy->transform()->SetPosition(position);
    copy->transform()->SetRotation(rotation);
    SceneRuntime::RefreshActive(copy);
    return copy;
}

void DontDestroyOnLoad(Object* object) {
    if (object == nullptr || !object->IsAlive()) {
        return;
    }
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
    if (go->scene() == s.kept.get()) {
        return;
    }
    SceneRuntime::RemoveFromParentOrRoot(go);
    SceneRuntime::AddRoot(s.kept.get(), go);
}

namespace detail {

Component* CounterpartIn(const GameObject* copyRoot, const Component* original) {
    // The copy was made from original's own object, so the counterpart sits on the copy root.
    const GameObject* source = original->gameObject();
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
    SceneRuntime::State& s = SceneRuntime::S();
    std::vector<GameObject*> found;
    auto collect = [&](const Scene& scene) {
        for (GameObject* root : scene.GetRootGameObjects()) {
            for (Transform* t : root->transform()->Walk(includeInactive)) {
                found.push_back(t->gameObject());
            }
        }
    };
    for (const auto& scene : s.scenes) {
        collect(*scene);
    }
    collect(*s.kept);
    return found;
}

}  // namespace detail

}  // namespace engine
