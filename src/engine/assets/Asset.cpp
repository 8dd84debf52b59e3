/*
 * Picks the decoder for a resource from its extension, and for JSON from the "type" field inside
 * it. Extensions are compared exactly, so callers must pass them in lower case with the dot.
 */
#include "engine/assets/Asset.h"

#include "engine/assets/AssetJson.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"

namespace engine {

std::shared_ptr<Asset> DecodeAnyAsset(const AssetSource& source) {
    if (source.extension == ".wav") {
        return AudioClip::Decode(source);
    }
    if (source.extension == ".png") {
        return Texture2D::Decode(source);
    }
    if (source.extension == ".prefab") {
        return GameObjectTemplate::Decode(source);
    }
    if (source.extension == ".json") {
        const std::string type = JsonAssetType(source);
        if (type == "GameObject") {
            return GameObjectTemplate::Decode(source);
        }
        if (type == "AudioClip") {
            return AudioClip::Decode(source);
        }
        if (type == "Texture2D") {
            return Texture2D::Decode(source);
        }
    }
    // Also reached by JSON whose type is absent or unknown, so plain data files go to the text
    // decoder.
    return TextAsset::Decode(source);
}

std::string JsonAssetType(const AssetSource& source) {
    if (source.extension != ".json" && source.extension != ".prefab") {
        return {};
    }
    // Bytes that do not parse give a discarded value, which is not an object, so the empty
    // fallback is the answer.
    return AssetJson::String(AssetJson::Parse(source), "type", "");
}

}  // namespace engine
