// GameObjectTemplate::Instantiate lives apart from the parsing so that programs that only read
// templates do not need the scene runtime.
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/TemplateFields.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/ContentWatch.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

Vector3 ToVector(const float (&v)[3]) {
    return {v[0], v[1], v[2]};
}

// Builds one node below parent; the root is kept inactive by the caller until the tree is built.
GameObject* Build(const TemplateNode& node, std::string name, Transform* parent,
                  const std::string& templateName) {
    GameObject* object = GameObject::Create(std::move(name));
    object->SetActive(false);
    object->tag = node.tag;
    object->layer = node.layer;
    Transform* transform = object->transform();
    if (parent != nullptr) {
        transform->SetParent(parent, false);
    }
    transform->SetLocalPosition(ToVector(node.position));
    transform->SetLocalEulerAngles(ToVector(node.euler));
    transform->SetLocalScale(ToVector(node.scale));
    for (const TemplateComponent& entry : node.components) {
        std::unique_ptr<Component> component = ComponentFactory::Make(entry.type);
        if (!component) {
            Debug::LogWarning("Object template \"" + templateName + "\": unknown component type \"" +
                                  entry.type + "\" on \"" + object->name + "\" skipped",
                              object);
            continue;
        }
        TemplateFields::Apply(*component, entry.type, entry.fields);
        object->AddComponent(std::move(component));
    }
    for (const TemplateNode& child : node.children) {
        Build(child, child.name, transform, templateName);
    }
    if (parent != nullptr && node.active) {
        object->SetActive(true);  // children wait for the root, which is activated last
    }
    return object;
}

}  // namespace

GameObject* GameObjectTemplate::Instantiate(Transform* parent) const {
    ++ContentWatch::instantiating;  // the switches of the tree being built are no step of the game
    GameObject* root = nullptr;
    try {
        root = Build(root_, root_.name + "(Clone)", nullptr, name);
    } catch (...) {
        --ContentWatch::instantiating;
        throw;
    }
    --ContentWatch::instantiating;
    if (parent != nullptr) {
        root->transform()->SetParent(parent, false);
    }
    if (root_.active) {
        root->SetActive(true);
    }
    return root;
}

}  // namespace engine
