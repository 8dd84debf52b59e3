#include "render/materials/TextureSet.h"

#include "render/materials/MaterialManager.h"

namespace game {

TextureSet::TextureSet() : Textures(std::make_shared<ArrayUtils::GeniList<TexturePtr>>()) {}

TextureSet::TextureSet(const std::vector<TexturePtr>& textures) : TextureSet() {
    for (const TexturePtr& texture : textures) {
        Textures->Add(texture);
    }
}

// The list reports a name without a slot; its answer for one (the first stored texture) is not
// that name's texture.
TextureSet::TexturePtr TextureSet::Get(MaterialName name) const {
    const int32_t slot = MaterialManager::texturedMaterials().IndexOf(name);
    const TexturePtr texture = (*Textures)[slot].Value();
    return slot >= 0 ? texture : nullptr;
}

void TextureSet::SetTexture(MaterialName name, const TexturePtr& texture) {
    (*Textures)[MaterialManager::texturedMaterials().IndexOf(name)] = texture;
}

}  // namespace game
