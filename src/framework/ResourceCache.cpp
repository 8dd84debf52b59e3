/*
 * Keeps loaded assets in one map by path, shared by the immediate and the asynchronous loads. Both
 * look for a live entry first and load only when there is none. The map's references last until
 * Unload erases them.
 */
#include "framework/ResourceCache.h"

#include <unordered_map>

#include "engine/assets/TextAsset.h"
#include "framework/KeyedRegistry.h"

namespace game {

namespace {

using Cache = std::unordered_map<std::string, std::shared_ptr<engine::Asset>, TextKeyHash, std::equal_to<>>;

// Built on the first call, so it is ready even for a load made during static initialization.
Cache& m_cache() {
    static Cache cache;
    return cache;
}

// A non-null pointer is not enough: the engine can destroy an asset while the map still holds it.
bool IsLive(const std::shared_ptr<engine::Asset>& asset) {
    return asset != nullptr && asset->IsAlive();
}

}  // namespace

// Loads into the path's entry when it is missing or empty; a live entry is answered unchanged.
std::shared_ptr<engine::Asset> ResourceCache::LoadEntry(std::string_view path, Loader load) {
    Cache& cache = m_cache();
    auto it = cache.find(path);
    if (it == cache.end()) {
        it = cache.emplace(std::string(path), load(path)).first;
    } else if (!IsLive(it->second)) {
        it->second = load(path);
    }
    return it->second;
}

std::shared_ptr<engine::Asset> ResourceCache::LiveEntry(std::string_view path) {
    auto it = m_cache().find(path);
    return it != m_cache().end() && IsLive(it->second) ? it->second : nullptr;
}

void ResourceCache::StoreUnlessLive(const std::string& path, std::shared_ptr<engine::Asset> asset) {
    // A missing path gets a null entry here, which then counts as not live and is filled. If two
    // loads of one path overlap, the first to finish keeps the entry.
    std::shared_ptr<engine::Asset>& entry = m_cache()[path];
    if (!IsLive(entry)) {
        entry = std::move(asset);
    }
}

void ResourceCache::StopLoad(int32_t id) {
    LoadRoutineManager::DestroyRoutine(LoadRoutineKind::Resources, id);
}

void ResourceCache::Unload(const std::vector<std::string>& paths) {
    Cache& cache = m_cache();
    for (const std::string& path : paths) {
        // Drops only the map's reference; other holders keep their asset.
        cache.erase(path);
    }
}

void ResourceCache::ReleaseUnused() {
    engine::Resources::UnloadUnusedAssets();
}

std::shared_ptr<engine::Texture2D> ResourceCache::LoadTexture(std::string_view path) {
    // The source data does stay in the map under this path until unloaded; each call decodes a new
    // texture from it.
    auto data = Load<engine::TextAsset>(path);
    auto texture = std::make_shared<engine::Texture2D>(2, 2);
    if (data != nullptr) {
        texture->LoadImage(data->bytes());
    }
    return texture;
}

}  // namespace game
