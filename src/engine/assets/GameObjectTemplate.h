#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

class GameObject;
class Transform;

struct TemplateComponent {
    std::string type;       // a registered component type name
    nlohmann::json fields;  // field name -> value, applied through the type's registered fields
};

struct TemplateNode {
    std::string name;
    std::string tag = "Untagged";
    int32_t layer = 0;
    bool active = true;
    float position[3] = {0.0f, 0.0f, 0.0f};  // local
    float euler[3] = {0.0f, 0.0f, 0.0f};     // local, degrees
    float scale[3] = {1.0f, 1.0f, 1.0f};     // local
    std::vector<TemplateComponent> components;
    std::vector<TemplateNode> children;
};

// An object template: a named object tree read from JSON, in a ".prefab" file or a ".json"
// file whose "type" is "GameObject":
//   {"type": "GameObject", "name": "Track", "tag": "Untagged", "layer": 0, "active": true,
//    "position": [0, 0, 0], "euler": [0, 90, 0], "scale": [1, 1, 1],
//    "components": [{"type": "Spinner", "fields": {"speed": 30}}], "children": [{...}]}
// Every key but a child's "name" may be left out.
// Instantiate builds the tree as live objects: the root named "<name>(Clone)" as the platform
// names copies, components made by their registered type names (ComponentFactory) with their
// field values applied (TemplateFields) before the tree is activated, so Awake sees them and
// runs once the whole tree exists. An unknown component type is logged and skipped.
class GameObjectTemplate : public Asset {
public:
    GameObjectTemplate(std::string assetName, TemplateNode root);

    GameObject* Instantiate(
        Transform* parent = nullptr) const;  // keeps the template's local pose below parent

    const TemplateNode& root() const { return root_; }
    int32_t NodeCount() const;  // objects one instantiation makes

    static std::span<const std::string_view> Extensions();
    static std::shared_ptr<GameObjectTemplate> Decode(const AssetSource& source);  // logs what is malformed
    static std::optional<TemplateNode> ParseNode(const nlohmann::json& json, std::string& error);

private:
    TemplateNode root_;
};

}  // namespace engine
