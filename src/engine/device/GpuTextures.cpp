/*
 * Gives textures integer handles and keeps their device storage by handle. The registry holds weak
 * references, so it does not keep a texture alive; lookups check that the texture still exists,
 * and Allocate clears out the storage of released ones. Handles count upwards and are not reused
 * until a reset.
 */
#include "engine/device/GpuTextures.h"

#include <map>

namespace engine {

namespace {

// Both maps describe the same entries: byHandle owns the storage, and handleOf leads from a
// texture's address to its handle. The address serves as a key and is not dereferenced.
struct Registry {
    std::map<int32_t, TextureStorage> byHandle;
    std::map<const Texture2D*, int32_t> handleOf;
    // Starts at 1 because GetNativeTexturePtr answers 0 for a null texture.
    int32_t nextHandle = 1;
};

Registry& registry() {
    static Registry r;
    return r;
}

// Storage whose texture is gone is released, so a reused address never inherits a handle.
void Prune(Registry& r) {
    for (auto it = r.handleOf.begin(); it != r.handleOf.end();) {
        const auto storage = r.byHandle.find(it->second);
        if (storage == r.byHandle.end() || storage->second.texture.expired()) {
            if (storage != r.byHandle.end()) {
                r.byHandle.erase(storage);
            }
            it = r.handleOf.erase(it);
        } else {
            ++it;
        }
    }
}

int32_t Allocate(const std::shared_ptr<Texture2D>& texture, bool mipChain) {
    Registry& r = registry();
    // Must come before the insertion. If the new texture has the address of a released one,
    // writing handleOf would overwrite the link by which Prune finds the old storage.
    Prune(r);
    const int32_t handle = r.nextHandle++;
    TextureStorage& storage = r.byHandle[handle];
    storage.width = texture->width();
    storage.height = texture->height();
    storage.mipChain = mipChain;
    storage.texture = texture;
    r.handleOf[texture.get()] = handle;
    return handle;
}

}  // namespace

std::shared_ptr<Texture2D> GpuTextures::Create(int32_t width, int32_t height, bool mipChain) {
    auto texture = std::make_shared<Texture2D>(width, height);
    Allocate(texture, mipChain);
    return texture;
}

int32_t GpuTextures::GetNativeTexturePtr(const std::shared_ptr<Texture2D>& texture) {
    if (!texture) {
        return 0;
    }
    Registry& r = registry();
    const auto it = r.handleOf.find(texture.get());
    if (it != r.handleOf.end()) {
        const auto storage = r.byHandle.find(it->second);
        // A matching address is not enough, as it may belong to a released texture; the weak
        // reference proves it is the same object.
        if (storage != r.byHandle.end() && storage->second.texture.lock() == texture) {
            return it->second;
        }
    }
    return Allocate(texture, false);
}

TextureStorage* GpuTextures::Find(int32_t handle) {
    Registry& r = registry();
    const auto it = r.byHandle.find(handle);
    // Storage of a released texture stays in the map until the next Allocate, so it is filtered
    // out here. Map nodes do not move, so a returned pointer survives later insertions, but not
    // pruning or a reset.
    if (it == r.byHandle.end() || it->second.texture.expired()) {
        return nullptr;
    }
    return &it->second;
}

const TextureStorage* GpuTextures::Of(const std::shared_ptr<Texture2D>& texture) {
    if (!texture) {
        return nullptr;
    }
    Registry& r = registry();
    const auto it = r.handleOf.find(texture.get());
    if (it == r.handleOf.end()) {
        return nullptr;
    }
    TextureStorage* storage = Find(it->second);
    return storage != nullptr && storage->texture.lock() == texture ? storage : nullptr;
}

void GpuTextures::ResetForTests() {
    registry() = Registry{};
}

}  // namespace engine
