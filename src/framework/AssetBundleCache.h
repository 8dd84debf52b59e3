#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetBundle.h"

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
};

template <class T>
std::shared_ptr<T> AssetBundleCache::Load(std::string_view name) {
    return std::dynamic_pointer_cast<T>(LoadMainAsset(name));
}

}  // namespace game
