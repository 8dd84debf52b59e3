#pragma once
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "contentgen/DataFile.h"

namespace contentgen::objects {

// One object of a template being built from a child-list table.
struct Node {
    std::string name;
    int32_t line = 0;  // the row that made it; 0 for objects every template of a family has
    bool active = true;
    std::string tag;
    std::vector<float> position, euler, scale;  // empty: the default
    nlohmann::ordered_json components = nlohmann::ordered_json::array();
    // The widget kinds a page binds it as (L, S, T, B, tw). The engine's toolkit has no widget
    // components yet, so they are checked but add nothing to the template.
    std::vector<std::string> kinds;
    struct Link {
        std::string component, field, target;
    };
    std::vector<Link> links;
    std::vector<Node> children;

    Node* Child(std::string_view childName);
};

// The widget kinds a page may give a child.
bool IsWidgetKind(std::string_view token);

// Reads the space-separated parts of a row into the node; a ContentError for an unknown part
// or a malformed value. The parts:
//   inactive | tag=T | pos=x:y:z | euler=x:y:z | scale=x:y:z
//   mesh | mesh=<material>         a mesh renderer
//   audio                          an audio source that waits to be played
//   particles | particles=<s>      a particle system, its lifetime s (1 s by default)
//   clips=<name>:<s>[:Loop]|...    a clip player that plays nothing by itself
//   curve=t:v:in:out|...           a ball curve
//   +Type | +Type:field=v;field=v  a component with field values (numbers, true/false, texts)
//   link=Type.field:<name>         the component's field refers to the template's object <name>
//   L | S | T | B | tw             widget kinds
void ApplyParts(const DataFile::Row& row, std::string_view parts, Node& node);

// The templates of a child-list table (columns: template, parent, name, parts), in the order
// they first appear. A row's parent is a path of names below the template root ("" = the
// root); a parent in `expand` stands for each of its paths (e.g. "*geo" for the three ball
// geometries, "*geo/Scenode" below each). The name "(root)" gives parts to the root itself.
// `seed` makes the root of a new template (its name, the objects the family always has).
// Refused with file and line: an unknown parent, a name used twice in one template (pages,
// walls and balls are read through a name map in which the last of two wins).
class ChildList {
public:
    using Seed = Node (*)(const std::string& templatePath);

    static std::vector<std::pair<std::string, Node>> Read(const DataFile& file, Seed seed,
                                                          const std::map<std::string, std::vector<std::string>>& expand = {});
};

// The engine's template JSON of a tree, links resolved to paths relative to the root (a
// TemplateLinks component on the root carries them); a ContentError for a link to an
// unknown object.
nlohmann::ordered_json ToTemplateJson(const Node& root, const std::string& file);

// Every name in the tree, depth first, each object before its children.
std::vector<std::string> Names(const Node& root);

}  // namespace contentgen::objects
