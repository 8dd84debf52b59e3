#include "render/materials/TextureSet.h"

#include "render/materials/MaterialManager.h"

namespace game {

TextureSet::TextureSet() : Textures(std::make_shared<ArrayUtils::List<TexturePtr>>()) {}

TextureSet::TextureSet(const std::vector<TexturePtr>& textures) : TextureSet() {
    for (const TexturePtr& texture : textures) {
        Textures->Add(texture);
    }
}

TextureSet::TexturePtr TextureSet::Get(MaterialName name) const {
    return (*Textures)[MaterialManager::texturedMaterials().IndexOf(name)].Value();
}

void TextureSet::SetTexture(MaterialName name, const TexturePtr& texture) {
    (*Textures)[MaterialManager::texturedMaterials().IndexOf(name)] = texture;
}

}  // namespace game
