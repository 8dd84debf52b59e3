#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleRequest.h"
#include "engine/scene/Routine.h"
#include "framework/LoadRoutineManager.h"

namespace game {

// Downloaded asset bundles, opened from <resources dir><name>.ab and kept by name (exact,
// case-sensitive). A bundle inside a catalogued pack folder needs the pack's common bundle
// (<folder><pack>_Common) open first, when that file exists.
//
// Unload(name) closes EVERY cached bundle whose name contains the text, common bundles
// included. So Unload("Pack/Music/Music1") also closes Music10..Music19 and Music100..; to
// close exactly one level's music, callers pass a text that cannot prefix another name.
// The common bundle Pack/Music/Music_Common does not contain "Music1" and stays open.
class AssetBundleCache {
public:
    using AssetLoadedHandler = std::function<void(const std::string& name, std::shared_ptr<engine::Asset>)>;
    using AssetLoadProgressHandler = std::function<void(float progress)>;

    template <class T>
    static std::shared_ptr<T> Load(
        std::string_view name);  // the main asset as T, or none; errors rethrown as "Load ------>name,why"
    template <class T>
    static void LoadAsync(std::string_view name, AssetLoadedHandler finished,
                          AssetLoadProgressHandler progress,
                          int32_t id);  // loads the bundle's assets of type T over frames
    static void StopLoad(int32_t id);   // no further progress or finished for that id; the bundle stays
    static bool Exists(std::string_view name);  // the bundle's file is there
    static void Unload(std::string_view name);  // closes every cached bundle whose name contains it
    static void Unload(
        const std::vector<std::string>& names);  // each in order, then releases unused resources
    static std::string GetCommonBundleName(
        std::string_view name);  // empty when none is needed or its file is missing

    static std::string ResourcesDir();  // the repository's resources folder, ending with "/"
    static bool IsCached(std::string_view name);

private:
    static std::shared_ptr<engine::Asset> LoadMainAsset(std::string_view name);
    static std::shared_ptr<engine::AssetBundle> OpenCached(
        std::string_view name);  // opens common + bundle as needed
    static bool IsOpen(const std::shared_ptr<engine::AssetBundle>& bundle);
    static float RoundProgress(float value);  // two decimals, halves to even
    static bool Approximately(float a, float b);
    template <class T>
    static engine::Routine BundleLoadRoutine(std::string name, std::shared_ptr<engine::AssetBundle> bundle,
                                             AssetLoadedHandler finished, AssetLoadProgressHandler progress);
};

template <class T>
std::shared_ptr<T> AssetBundleCache::Load(std::string_view name) {
    return std::dynamic_pointer_cast<T>(LoadMainAsset(name));
}

// A cached bundle closed behind the cache's back counts as missing and is not reopened.
template <class T>
void AssetBundleCache::LoadAsync(std::string_view name, AssetLoadedHandler finished,
                                 AssetLoadProgressHandler progress, int32_t id) {
    auto bundle = OpenCached(name);
    if (IsOpen(bundle)) {
        LoadRoutineManager::CreateRoutine(LoadRoutineKind::AssetBundle, id,
                                          BundleLoadRoutine<T>(std::string(name), std::move(bundle),
                                                               std::move(finished), std::move(progress)));
        return;
    }
    if (finished) {
        finished(std::string(name), nullptr);
    }
}

// Progress goes out as 0, then distinct two-decimal steps below 1, then exactly 1 right
// before finished.
template <class T>
engine::Routine AssetBundleCache::BundleLoadRoutine(std::string name,
                                                    std::shared_ptr<engine::AssetBundle> bundle,
                                                    AssetLoadedHandler finished,
                                                    AssetLoadProgressHandler progress) {
    auto request = bundle->template LoadAllAssetsAsync<T>();
    float lastReported = 0.0f;
    float current = 0.0f;
    if (!progress) {
        co_await request;
    } else {
        progress(0.0f);
        while (true) {
            if (request->isDone()) {
                co_yield nullptr;
                break;
            }
            const float rounded = RoundProgress(request->progress());
            if (Approximately(rounded, 1.0f)) {
                current = 1.0f;
            } else if (!Approximately(rounded, lastReported)) {
                current = rounded;
                progress(rounded);
                lastReported = rounded;
            }
            co_yield nullptr;
        }
        current = 1.0f;
        progress(current);
    }
    std::shared_ptr<engine::Asset> asset = request->template GetAsset<T>();
    if (finished) {
        finished(name, asset);
    }
}

}  // namespace game
