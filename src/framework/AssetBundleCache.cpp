/*
 * Opens bundle files from the downloaded resources folder and shares each opened bundle through
 * one process-wide map. Requests go through OpenCached, which answers from the map or opens the
 * pack's common bundle and then the member bundle. LoadMainAsset takes the asset from the result,
 * and the asynchronous path in the header uses the same lookup. An entry stays until an Unload
 * whose text occurs in its name removes it, so a bundle closed elsewhere is still found by name.
 */
#include "framework/AssetBundleCache.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <filesystem>
#include <unordered_map>
#include <utility>

#include "engine/assets/Resources.h"
#include "engine/runtime/Exceptions.h"
#include "engine/runtime/Numeric.h"
#include "engine/scene/Application.h"
#include "framework/KeyedRegistry.h"

namespace game {

namespace {

struct PackFolder {
    std::string_view pack;
    std::string_view folder;
};

// The downloadable packs, in catalogue order.
constexpr std::array<PackFolder, 18> kPacks = {{
    {"Music", "Pack/Music/"},
    {"RewardLevelGuide", "Pack/Texture/RewardLevelGuide/"},
    {"Level23", "Pack/World/Level23/"},
    {"Level24", "Pack/World/Level24/"},
    {"Level25", "Pack/World/Level25/"},
    {"Level26", "Pack/World/Level26/"},
    {"Level28", "Pack/World/Level28/"},
    {"Level30", "Pack/World/Level30/"},
    {"Level32", "Pack/World/Level32/"},
    {"Level34", "Pack/World/Level34/"},
    {"Level37", "Pack/World/Level37/"},
    {"Level40", "Pack/World/Level40/"},
    {"Level42", "Pack/World/Level42/"},
    {"Level44", "Pack/World/Level44/"},
    {"Level46", "Pack/World/Level46/"},
    {"Level48", "Pack/World/Level48/"},
    {"Level50", "Pack/World/Level50/"},
    {"Level52", "Pack/World/Level52/"},
}};

using Bundles =
    std::unordered_map<std::string, std::shared_ptr<engine::AssetBundle>, TextKeyHash, std::equal_to<>>;

// Built on first use. The transparent hash and comparison allow lookup by string_view without
// making a string.
Bundles& m_bundles() {
    static Bundles bundles;
    return bundles;
}

bool FileExists(const std::string& path) {
    // The error_code overload reports a failed query as false instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

std::string BundleFile(std::string_view name) {
    return AssetBundleCache::ResourcesDir() + std::string(name) + ".ab";
}

// Opens the file and caches the bundle under name; false when the file is missing or refused.
bool OpenInto(Bundles& bundles, std::string_view name) {
    const std::string file = BundleFile(name);
    if (!FileExists(file)) {
        return false;
    }
    auto bundle = engine::AssetBundle::LoadFromFile(file);
    if (bundle == nullptr) {
        return false;
    }
    bundles.emplace(std::string(name), std::move(bundle));
    return true;
}

}  // namespace

bool AssetBundleCache::IsOpen(const std::shared_ptr<engine::AssetBundle>& bundle) {
    return bundle != nullptr && bundle->IsAlive() && bundle->IsLoaded();
}

float AssetBundleCache::RoundProgress(float value) {
    // 0.126 becomes 0.13, while 0.125 gives exactly 12.5 and falls to 0.12.
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100.0) / 100.0);
}

// The platform's approximate float comparison: relative, with a floor just above zero.
bool AssetBundleCache::Approximately(float a, float b) {
    // For values near 1 the tolerance is about 1e-6, so 0.99 and 1 differ; the floor keeps two
    // zeros equal under the strict comparison below.
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), engine::FloatEpsilon * 8.0f);
    return std::fabs(b - a) < tolerance;
}

void AssetBundleCache::StopLoad(int32_t id) {
    // LoadAsync registers its routine under this same kind, so the id refers to that routine.
    LoadRoutineManager::DestroyRoutine(LoadRoutineKind::AssetBundle, id);
}

std::string AssetBundleCache::ResourcesDir() {
    return engine::Application::persistentDataPath() + "/" + "Repositorys" + "/" + "ANDROID" + "/Resources/";
}

bool AssetBundleCache::IsCached(std::string_view name) {
    return m_bundles().find(name) != m_bundles().end();
}

std::string AssetBundleCache::GetCommonBundleName(std::string_view name) {
    for (const PackFolder& entry : kPacks) {
        // The folder may occur anywhere in the name, and the first catalogue match decides.
        // "Pack/Music/Music1" gives "Pack/Music/Music_Common".
        if (name.find(entry.folder) == std::string_view::npos) {
            continue;
        }
        std::string common = std::string(entry.folder) + std::string(entry.pack) + "_Common";
        // Empty text tells OpenCached that there is no common bundle to open, so a pack without
        // that file can still load its members.
        return FileExists(BundleFile(common)) ? common : std::string();
    }
    return {};
}

// A missing common bundle keeps the member bundle closed too.
std::shared_ptr<engine::AssetBundle> AssetBundleCache::OpenCached(std::string_view name) {
    Bundles& bundles = m_bundles();
    if (auto it = bundles.find(name); it != bundles.end()) {
        // A hit skips the common bundle step altogether.
        return it->second;
    }
    const std::string common = GetCommonBundleName(name);
    if (!common.empty() && bundles.find(common) == bundles.end()) {
        if (!OpenInto(bundles, common)) {
            return nullptr;
        }
    }
    // If this fails, a common bundle opened above stays cached.
    if (!OpenInto(bundles, name)) {
        return nullptr;
    }
    return bundles.find(name)->second;
}

std::shared_ptr<engine::Asset> AssetBundleCache::LoadMainAsset(std::string_view name) {
    try {
        auto bundle = OpenCached(name);
        if (bundle == nullptr) {
            return nullptr;
        }
        return bundle->mainAsset();
    } catch (const std::exception& error) {
        // Puts the bundle name into the message; the original exception type is lost. A bundle
        // file that is merely missing gives null above, not an exception.
        throw engine::Exception("Load ------>" + std::string(name) + "," + error.what());
    }
}

bool AssetBundleCache::Exists(std::string_view name) {
    return FileExists(BundleFile(name));
}

void AssetBundleCache::Unload(std::string_view name) {
    Bundles& bundles = m_bundles();
    // Names are copied first because erasing inside the range loop would invalidate its iterator.
    std::vector<std::string> matching;
    for (const auto& [cachedName, bundle] : bundles) {
        if (cachedName.find(name) != std::string::npos) {
            matching.push_back(cachedName);
        }
    }
    for (const std::string& cachedName : matching) {
        auto it = bundles.find(cachedName);
        // An entry already closed elsewhere is only dropped from the map.
        if (IsOpen(it->second)) {
            it->second->Unload(false);
        }
        bundles.erase(it);
    }
}

void AssetBundleCache::Unload(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        Unload(std::string_view(name));
    }
    // Runs once after the whole list; the single-name overload leaves this step out.
    engine::Resources::UnloadUnusedAssets();
}

}  // namespace game
