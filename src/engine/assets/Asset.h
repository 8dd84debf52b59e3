#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

// What a resource file or bundle entry is read from: its name (file name without extension),
// its extension (with the dot, lower case) and its bytes.
struct AssetSource {
    std::string name;
    std::string extension;
    std::vector<uint8_t> bytes;
};

// Base of every loaded resource. Owned through shared_ptr: what nothing references can be released.
class Asset : public Object {
public:
    using Object::Object;

    void Unload() { MarkDestroyed(); }  // the asset is gone for every holder, as after a release
};

// Decodes a source as whatever its extension (and, for JSON, its "type" field) says it is;
// none when it is no known kind of asset.
std::shared_ptr<Asset> DecodeAnyAsset(const AssetSource& source);

// The "type" field of a JSON source, or empty text when it has none or is not JSON.
std::string JsonAssetType(const AssetSource& source);

}  // namespace engine
