#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/ResourceRequest.h"

namespace engine {

// The game's built-in resources, found by path without extension below the resource roots:
// data/Resources of the source tree (or $GAME_DATA_ROOT/Resources) and what the build
// generates in <build>/generated/Resources ($GAME_BUILD_DIR overrides the build folder).
// A loaded asset stays loaded, and each load answers the same object, until
// UnloadUnusedAssets finds that nothing else holds it or UnloadAsset drops it.
class Resources {
public:
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path);      // none when missing or not a T
    static std::shared_ptr<Asset> Load(std::string_view path);  // whatever the file holds
    template <class T>
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path);  // done over the next frames
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path);  // whatever the file holds
    static void UnloadAsset(const std::shared_ptr<Asset>& asset);              // destroyed for every holder
    static int32_t UnloadUnusedAssets();                                       // how many were released

    static std::vector<std::filesystem::path> DefaultRoots();
    static const std::vector<std::filesystem::path>& Roots();
    static void SetRoots(std::vector<std::filesystem::path> roots);  // searched in this order
    static void AddRoot(std::filesystem::path root);                 // searched before the others
    static void ResetForTests();                                     // default roots, nothing loaded
    static void ForgetForTests(std::string_view path);  // the next load of the path reads the roots again

    static int32_t LoadedCount();
    // The first file for the path with one of the extensions, read whole; none for a path that
    // leaves the roots ("..", absolute).
    static std::optional<AssetSource> ReadSource(std::string_view path,
                                                 std::span<const std::string_view> extensions);
    static bool IsSafeRelativePath(std::string_view path);
    static std::span<const std::string_view> AnyExtensions();  // every extension some asset kind reads

private:
    friend class ResourceRequest;
    using Decoder = std::shared_ptr<Asset> (*)(const AssetSource&);
    static std::shared_ptr<ResourceRequest> StartRequest(std::string_view path, std::type_index type,
                                                         std::span<const std::string_view> extensions,
                                                         Decoder decode);
    template <class T>
    static std::shared_ptr<Asset> DecodeAs(const AssetSource& source) {
        return T::Decode(source);
    }
    static std::shared_ptr<Asset> LoadWith(std::string_view path, std::type_index type,
                                           std::span<const std::string_view> extensions, Decoder decode);
};

template <class T>
std::shared_ptr<T> Resources::Load(std::string_view path) {
    return std::static_pointer_cast<T>(LoadWith(path, typeid(T), T::Extensions(), &DecodeAs<T>));
}

template <class T>
std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string_view path) {
    return StartRequest(path, typeid(T), T::Extensions(), &DecodeAs<T>);
}

}  // namespace engine
