// Entering the main scene adds the world's templates and unfilled pools; leaving it takes away
// exactly what entering added, so the base pools and templates stay whatever a list holds.
#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/scene/Debug.h"
#include "framework/AssetBundleCache.h"
#include "level/GameManagerState.h"
#include "level/pools/BufferManager.h"
#include "level/pools/GeoBuffer.h"

namespace game {

void BufferManager::mergeBuffers() {
    // The world number must be set before this call, since it selects both the templates and the
    // pool list.
    LoadPrefabByLevel(GameManagerState::WorldNum);
    levGeoBuffers_ = IsBuildMode ? GetLevelBufferByLevel(GameManagerState::WorldNum)
                                 : GetLevelBufferByLevelOnLoad(GameManagerState::WorldNum);
    levelAdded_.clear();
    PoolTable& table = geoBuffers();
    for (const auto& [name, pool] : levGeoBuffers_) {
        // On a clash the base pool stays in use, and the world's pool remains in levGeoBuffers_
        // alone.
        if (table.ContainsKey(name)) {
            engine::Debug::LogError("Buffer Conflict:" + engine::EnumToString(name));
            continue;
        }
        // Both tables share the one pool object, so resetting it through levGeoBuffers_ also
        // empties the entry here.
        table.Add(name, pool);
        levelAdded_.push_back(name);
    }
}

void BufferManager::splitBuffers() {
    PoolTable& table = geoBuffers();
    for (const auto& [name, pool] : levGeoBuffers_) {
        if (pool != nullptr) {
            pool->Reset();
        }
        const auto added = std::find(levelAdded_.begin(), levelAdded_.end(), name);
        // If the base table has A and the world lists A and B, levelAdded_ holds just B, so A
        // stays. B goes only while the table still holds the very pool that was added.
        if (added != levelAdded_.end()) {
            levelAdded_.erase(added);
            const std::shared_ptr<GeoBuffer>* held = table.Find(name);
            if (held != nullptr && *held == pool) {
                table.Remove(name);
            }
        }
        const std::string* packPath = prefabPathsNew().Find(name);
        if (packPath != nullptr && ReadQtx()) {
            AssetBundleCache::Unload(*packPath);
        }
    }
    for (const auto& [name, kind] : levelFiled_) {
        TemplateMap* map = Prefabs_.has_value() ? Prefabs_->Find(kind) : nullptr;
        if (map != nullptr) {
            map->Remove(name);
        }
    }
    levelFiled_.Clear();
    levelPrefabs_.Clear();
    // Comes last, after the catalogue has let go of the world's templates, so that they can count
    // as unused.
    engine::Resources::UnloadUnusedAssets();
}

}  // namespace game
