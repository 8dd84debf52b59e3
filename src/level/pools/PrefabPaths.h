#pragma once
#include <string>

#include "engine/runtime/OrderedDictionary.h"
#include "level/pools/PrefabName.h"

namespace game {

// The built-in template path tables: a path is a folder, "/" and an asset file name, relative
// to one of the two root folders. `prefabPaths` holds the templates among the built-in
// resources, `prefabPathsNew` the pack templates; the key set of the latter decides which
// templates are looked for under the pack root. Both are built once, `prefabPaths` first.
class PrefabPaths {
public:
    using Table = engine::OrderedDictionary<PrefabName, std::string>;

    static constexpr const char* Resource_Perfab_Folder_Name = "Base/World/";
    static constexpr const char* Assets_Perfab_Folder_Name = "Pack/World/";

    static const Table& prefabPaths();     // 244 names
    static const Table& prefabPathsNew();  // 306 names
};

}  // namespace game
