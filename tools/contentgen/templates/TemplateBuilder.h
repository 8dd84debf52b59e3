#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "contentgen/templates/Requirements.h"
#include "contentgen/templates/TileDemand.h"
#include "level/pools/PrefabName.h"
#include "render/materials/MaterialName.h"

namespace contentgen::templates {

// One template file and the names the path lists file under it.
struct TemplateSource {
    std::string root;  // "Base/World/" or "Pack/World/"
    std::string path;  // as the path list gives it, e.g. "Core/07_jump 1"
    std::vector<game::PrefabName> names;
    std::string listFile;  // where the first name of it is filed, for errors
    int32_t listLine = 0;

    std::string ResourcePath() const { return root + path; }
    std::string Folder() const { return path.substr(0, path.find('/')); }
};

// Reads a path list ("value,path" a line) and files its names by path. Values must name a
// PrefabName, paths must be relative and without "..", a name is filed once in all lists.
void ReadPathList(const std::string& text, const std::string& fileName, const std::string& root,
                  std::vector<TemplateSource>& into);

struct BuiltTemplate {
    const TemplateSource* source = nullptr;
    Demand demand;                       // the union over its names
    std::vector<const Requirement*> rows;  // the rows that apply, in table order
    std::set<std::string> rules;
    std::set<game::MaterialName> materials;
    nlohmann::ordered_json json;
};

// Where a template's renderers find their shared material.
std::string MaterialPath(game::MaterialName name);

// The template of each source: the union of the requirement rows that apply to any of its
// names, the clip players the animation table asks for, expanded into an object tree in which
// every model, frame and effect the steps act on draws (a kind's body moves off the root into
// them). Rows that cannot hold together (counts that do not meet, a renderer with two
// materials, a clip that both loops and ends, a sound with two clips from rows of one
// breadth) are refused with the later row's file and line.
std::vector<BuiltTemplate> BuildTemplates(const std::vector<TemplateSource>& sources, const Requirements& table,
                                          const DemandTable& demand);

}  // namespace contentgen::templates
