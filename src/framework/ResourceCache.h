#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Texture2D.h"
#include "engine/scene/Routine.h"
#include "framework/LoadRoutineManager.h"

namespace game {

// The game's loads of built-in resources, kept by path (exact, case-sensitive) so that a page
// opened again gets the same object without a new load. An entry that holds nothing, or an
// object the engine has destroyed, is loaded again on the next request. A path cached as one
// type answers none when asked for as another. Pages forget their paths with Unload and then
// call ReleaseUnused.
class ResourceCache {
public:
    using ResourceLoadedHandler =
        std::function<void(const std::string& path, std::shared_ptr<engine::Asset>)>;

    template <class T>
    static std::shared_ptr<T> Load(std::string_view path);  // cached or loaded at once; none when missing
    template <class T>
    static void LoadAsync(std::string_view path, ResourceLoadedHandler finished, int32_t id);  // over frames
    static void StopLoad(int32_t id);                           // the load of that id never finishes
    static void Unload(const std::vector<std::string>& paths);  // forgets the paths; absent ones skipped
    static void ReleaseUnused();                                // the engine frees what nothing holds
    static std::shared_ptr<engine::Texture2D> LoadTexture(
        std::string_view path);  // decoded from a data asset; not cached

private:
    using Loader = std::shared_ptr<engine::Asset> (*)(std::string_view path);
    static std::shared_ptr<engine::Asset> LoadEntry(std::string_view path, Loader load);
    static std::shared_ptr<engine::Asset> LiveEntry(std::string_view path);  // none when missing or empty
    static void StoreUnlessLive(const std::string& path, std::shared_ptr<engine::Asset> asset);
    template <class T>
    static engine::Routine LoadAsyncRoutine(std::string path, ResourceLoadedHandler finished);
};

template <class T>
std::shared_ptr<T> ResourceCache::Load(std::string_view path) {
    auto load = [](std::string_view p) -> std::shared_ptr<engine::Asset> {
        return engine::Resources::Load<T>(p);
    };
    return std::dynamic_pointer_cast<T>(LoadEntry(path, load));
}

// A live entry answers at once and starts nothing.
template <class T>
void ResourceCache::LoadAsync(std::string_view path, ResourceLoadedHandler finished, int32_t id) {
    if (auto live = LiveEntry(path)) {
        if (finished) {
            finished(std::string(path), std::dynamic_pointer_cast<T>(live));
        }
        return;
    }
    LoadRoutineManager::CreateRoutine(LoadRoutineKind::Resources, id,
                                      LoadAsyncRoutine<T>(std::string(path), std::move(finished)));
}

// An entry filled meanwhile is left alone; finished still gets this load's object.
template <class T>
engine::Routine ResourceCache::LoadAsyncRoutine(std::string path, ResourceLoadedHandler finished) {
    auto request = engine::Resources::LoadAsync<T>(path);
    co_await request;
    std::shared_ptr<engine::Asset> loaded = request->template GetAsset<T>();
    StoreUnlessLive(path, loaded);
    if (finished) {
        finished(path, loaded);
    }
}

}  // namespace game
