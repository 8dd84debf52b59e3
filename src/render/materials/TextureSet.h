#pragma once
#include <memory>
#include <vector>

#include "collections/GeniList.h"
#include "engine/assets/Texture2D.h"
#include "engine/scene/Shader.h"
#include "render/materials/MaterialName.h"

namespace game {

// The 15 world textures of one theme, in the slot order of MaterialManager's textured
// materials. Slots built from one texture share one stored entry, so writing any of them
// changes them all (Pickup, Fragile and Midground share the fragile texture). A name without a
// slot reads as no texture (the list's invalid-index report) and takes no texture. Copies
// share the list.
class TextureSet {
public:
    using TexturePtr = std::shared_ptr<engine::Texture2D>;

    TextureSet();
    explicit TextureSet(const std::vector<TexturePtr>& textures);

    TexturePtr Get(MaterialName name) const;
    void SetTexture(MaterialName name, const TexturePtr& texture);
    friend bool operator==(const TextureSet& a, const TextureSet& b) { return a.Textures == b.Textures; }

    std::shared_ptr<ArrayUtils::GeniList<TexturePtr>> Textures;
};

// The normal and the blending shader of a backdrop material.
struct ShaderPair {
    engine::Shader* Normal = nullptr;
    engine::Shader* Alternate = nullptr;

    engine::Shader* Get(bool usingAlternate) const { return usingAlternate ? Alternate : Normal; }
};

}  // namespace game
