/*
 * Turns a JSON description of an object tree into a template asset. Decoding checks the kind of
 * source, parses the text and then builds nodes recursively, from parent to children. The first
 * structural error abandons the whole tree, and its message travels up unchanged to be logged once
 * with the asset's name.
 */
#include "engine/assets/GameObjectTemplate.h"

#include <array>
#include <utility>

#include "engine/assets/AssetJson.h"
#include "engine/scene/Debug.h"

namespace engine {

namespace {

constexpr std::array<std::string_view, 2> kExtensions = {".prefab", ".json"};
// The root is at depth 0, so depth 64 is still accepted and 65 is refused. The limit also bounds
// the recursion of the parser.
constexpr int kMaxDepth = 64;  // a deeper tree is a broken file, not a design

// Counts the node itself plus all its descendants, so a root with two childless children gives 3.
int32_t CountNodes(const TemplateNode& node) {
    int32_t count = 1;
    for (const TemplateNode& child : node.children) {
        count += CountNodes(child);
    }
    return count;
}

std::optional<TemplateNode> Parse(const nlohmann::json& json, std::string& error, int depth) {
    if (!json.is_object()) {
        error = "an object is not a JSON object";
        return std::nullopt;
    }
    if (depth > kMaxDepth) {
        error = "the object tree is too deep";
        return std::nullopt;
    }
    TemplateNode node;
    // These four fields are lenient: a missing or mistyped value takes its default, unlike the
    // vectors and lists below, where a wrong shape fails the tree.
    node.name = AssetJson::String(json, "name", "");
    node.tag = AssetJson::String(json, "tag", "Untagged");
    node.layer = AssetJson::Int(json, "layer", 0);
    node.active = AssetJson::Bool(json, "active", true);
    const std::pair<const char*, float(*)[3]> vectors[] = {
        {"position", &node.position}, {"euler", &node.euler}, {"scale", &node.scale}};
    for (const auto& [key, out] : vectors) {
        // An absent vector keeps the node's initial value; a present one must be valid.
        if (json.contains(key) && !AssetJson::Vector3(json, key, *out)) {
            error = std::string("\"") + key + "\" of \"" + node.name + "\" is not three numbers";
            return std::nullopt;
        }
    }
    if (const auto it = json.find("components"); it != json.end()) {
        if (!it->is_array()) {
            error = "\"components\" of \"" + node.name + "\" is not a list";
            return std::nullopt;
        }
        for (const auto& entry : *it) {
            const std::string type = AssetJson::String(entry, "type", "");
            // An entry that is not an object also ends here, because its type reads as empty. The
            // search for "fields" below therefore runs on objects only.
            if (type.empty()) {
                error = "a component of \"" + node.name + "\" has no type";
                return std::nullopt;
            }
            const auto fields = entry.find("fields");
            // Missing or mistyped fields become an empty object, so later readers find an object
            // either way.
            node.components.push_back(
                {type, fields != entry.end() && fields->is_object() ? *fields : nlohmann::json::object()});
        }
    }
    if (const auto it = json.find("children"); it != json.end()) {
        if (!it->is_array()) {
            error = "\"children\" of \"" + node.name + "\" is not a list";
            return std::nullopt;
        }
        // An entry that is not an object passes the name check on purpose of its condition and is
        // refused by the recursive call, which gives the more fitting message.
        for (const auto& entry : *it) {
            // Children are found by name, so a child must carry one.
            if (const auto childName = entry.is_object() ? entry.find("name") : entry.end();
                entry.is_object() && (childName == entry.end() || !childName->is_string())) {
                error = "a child of \"" + node.name + "\" has no name";
                return std::nullopt;
            }
            auto child = Parse(entry, error, depth + 1);
            // The nested call has already set the error, so it is passed on as it stands.
            if (!child) {
                return std::nullopt;
            }
            node.children.push_back(std::move(*child));
        }
    }
    return node;
}

}  // namespace

GameObjectTemplate::GameObjectTemplate(std::string assetName, TemplateNode root)
    : Asset(std::move(assetName)), root_(std::move(root)) {}

int32_t GameObjectTemplate::NodeCount() const {
    return CountNodes(root_);
}

std::span<const std::string_view> GameObjectTemplate::Extensions() {
    return kExtensions;
}

std::shared_ptr<GameObjectTemplate> GameObjectTemplate::Decode(const AssetSource& source) {
    // A ".prefab" file is accepted without a type, while ".json" must say "GameObject", since
    // other assets share that extension.
    if (source.extension != ".prefab" &&
        !(source.extension == ".json" && JsonAssetType(source) == "GameObject")) {
        return nullptr;
    }
    const auto json = AssetJson::Parse(source);
    // This text stands when parsing fails; otherwise ParseNode replaces it on error.
    std::string error = "not JSON";
    auto root = json.is_discarded() ? std::nullopt : ParseNode(json, error);
    if (!root) {
        Debug::LogError("Object template \"" + source.name + "\": " + error);
        return nullptr;
    }
    // The root may lack a name, unlike children, and then takes the asset's.
    if (root->name.empty()) {
        root->name = source.name;
    }
    return std::make_shared<GameObjectTemplate>(source.name, std::move(*root));
}

std::optional<TemplateNode> GameObjectTemplate::ParseNode(const nlohmann::json& json, std::string& error) {
    return Parse(json, error, 0);
}

}  // namespace engine
