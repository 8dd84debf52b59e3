#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetBundleRequest.h"

struct zip;

namespace engine {

// A zip archive of resources in the same layout as the built-in ones ("Music/Music12.json").
// The main asset is the entry named by "mainAsset" in an optional "bundle.json" entry, else
// the first asset entry of the archive. Assets are decoded when first asked for; one bundle
// answers the same object for an entry while anything holds it.
class AssetBundle : public Object, public std::enable_shared_from_this<AssetBundle> {
public:
    // None when the file is missing or not a zip archive (the latter logged).
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path);
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::string& path);
    ~AssetBundle() override;

    std::shared_ptr<Asset> mainAsset();
    // By entry path, with or without extension, or by bare asset name; none when absent or not a T.
    template <class T>
    std::shared_ptr<T> LoadAsset(std::string_view name);
    template <class T>
    std::vector<std::shared_ptr<T>> LoadAllAssets();  // in archive order
    template <class T>
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view name);
    template <class T>
    std::shared_ptr<AssetBundleRequest> LoadAllAssetsAsync();  // one entry per frame, in archive order
    std::vector<std::string> GetAllAssetNames() const;         // entry paths, in archive order
    bool Contains(std::string_view name) const;
    void Unload(bool unloadAllLoadedObjects);  // false keeps what was loaded alive
    bool IsLoaded() const { return archive_ != nullptr; }

    // Untyped access, used by the templates above and the asynchronous requests.
    std::shared_ptr<Asset> LoadEntry(size_t index);  // decoded as whatever the entry holds
    std::optional<size_t> FindEntry(std::string_view name) const;
    size_t EntryCount() const { return entries_.size(); }

private:
    struct Entry {
        std::string path;  // as stored in the archive
        uint64_t zipIndex = 0;
        std::weak_ptr<Asset> loaded;
    };

    explicit AssetBundle(zip* archive, std::string bundleName);
    std::shared_ptr<AssetBundleRequest> StartRequest(std::vector<size_t> entries,
                                                     AssetBundleRequest::Filter filter);
    template <class T>
    static bool IsA(const Asset& asset) {
        return dynamic_cast<const T*>(&asset) != nullptr;
    }
    std::optional<std::vector<uint8_t>> ReadEntry(const Entry& entry) const;

    zip* archive_ = nullptr;
    std::vector<Entry> entries_;
    std::optional<size_t> mainIndex_;
};

template <class T>
std::shared_ptr<T> AssetBundle::LoadAsset(std::string_view name) {
    const auto index = FindEntry(name);
    return index ? std::dynamic_pointer_cast<T>(LoadEntry(*index)) : nullptr;
}

template <class T>
std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string_view name) {
    std::vector<size_t> entries;
    if (const auto index = FindEntry(name)) {
        entries.push_back(*index);
    }
    return StartRequest(std::move(entries), &IsA<T>);
}

template <class T>
std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAllAssetsAsync() {
    std::vector<size_t> entries(entries_.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        entries[i] = i;
    }
    return StartRequest(std::move(entries), &IsA<T>);
}

template <class T>
std::vector<std::shared_ptr<T>> AssetBundle::LoadAllAssets() {
    std::vector<std::shared_ptr<T>> assets;
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (auto asset = std::dynamic_pointer_cast<T>(LoadEntry(i))) {
            assets.push_back(std::move(asset));
        }
    }
    return assets;
}

}  // namespace engine
