// Loading one template by name, from the built-in resources or, for pack templates while world
// images are read from files, from asset bundles; and the material swap of bundle templates.
#include <map>
#include <memory>
#include <string>

#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Material.h"
#include "engine/scene/Renderer.h"
#include "framework/AssetBundleCache.h"
#include "level/pools/BufferManager.h"
#include "level/pools/PrefabPaths.h"
#include "render/materials/MaterialManager.h"

namespace game {
namespace {

BufferManager::Template FromResources(const std::string& fullPath) {
    return {engine::Resources::Load<engine::GameObjectTemplate>(fullPath), false};
}

void NotFound(PrefabName name) {
    engine::Debug::LogError("bc === cannot find " + engine::EnumToString(name));
}

// Depth first, each object before its children; among equal names the last visited stays.
void MapByName(engine::Transform* node, std::map<std::string, engine::GameObject*>& map) {
    map[node->gameObject()->name] = node->gameObject();
    for (int32_t i = 0; i < node->childCount(); ++i) {
        MapByName(node->GetChild(i), map);
    }
}

}  // namespace

BufferManager::Template BufferManager::GetRrefabByEnum(PrefabName name) {
    const bool packTemplate = prefabPathsNew().ContainsKey(name);
    if (IsBuildMode) {
        if (const std::string* path = prefabPaths().Find(name); path != nullptr) {
            return FromResources(PrefabPaths::Resource_Perfab_Folder_Name + *path);
        }
        if (const std::string* path = prefabPathsNew().Find(name); path != nullptr) {
            const std::string fullPath = PrefabPaths::Assets_Perfab_Folder_Name + *path;
            if (ReadQtx()) {
                return {AssetBundleCache::Load<engine::GameObjectTemplate>(fullPath), false};
            }
            return FromResources(fullPath);
        }
        NotFound(name);
        return {};
    }
    const std::string* path = prefabPathsOnLoad_.Find(name);
    if (path == nullptr) {
        NotFound(name);
        return {};
    }
    if (packTemplate) {
        const std::string fullPath = PrefabPaths::Assets_Perfab_Folder_Name + *path;
        if (ReadQtx()) {
            Template loaded{AssetBundleCache::Load<engine::GameObjectTemplate>(fullPath), false};
            loaded.sharedMaterials = static_cast<bool>(loaded);  // ApplyPrefabMaterials, on every instance
            return loaded;
        }
        return FromResources(fullPath);
    }
    return FromResources(PrefabPaths::Resource_Perfab_Folder_Name + *path);
}

// Renderers whose shared material is one of the bundles' stand-ins draw with the game's shared
// Enemy, General and Props materials instead. Templates are data here, so the swap is made on
// each instance as it is created.
void BufferManager::ApplyPrefabMaterials(engine::GameObject* instance) {
    if (instance == nullptr) {
        return;
    }
    static const std::map<std::string, MaterialName> kSwaps = {{"5_Enemy", MaterialName::Enemy},
                                                               {"1A_General", MaterialName::General},
                                                               {"15_mogu", MaterialName::Props}};
    std::map<std::string, engine::GameObject*> byName;
    MapByName(instance->transform(), byName);
    for (const auto& [objectName, object] : byName) {
        for (engine::Renderer* renderer : object->GetComponents<engine::Renderer>()) {
            const std::shared_ptr<engine::Material> current = renderer->sharedMaterial();
            if (current == nullptr) {
                continue;
            }
            const auto swap = kSwaps.find(current->name);
            if (swap == kSwaps.end()) {
                continue;
            }
            renderer->SetSharedMaterial(MaterialManager::Materials()[swap->second].Value());
        }
    }
}

}  // namespace game
