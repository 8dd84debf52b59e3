#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/Texture2D.h"

namespace engine {

// What the graphics device holds for a texture, headless: its size and RGBA pixels (8 bits per
// channel), addressed by the 32-bit native handle that native plug-ins receive.
struct TextureStorage {
    enum class Fill { Empty, Pending, Filled, Failed };

    int32_t width = 0;
    int32_t height = 0;
    bool mipChain = false;
    Fill state = Fill::Empty;
    std::vector<uint8_t> pixels;  // width * height * 4 bytes, rows from the top
    std::weak_ptr<Texture2D> texture;
};

class GpuTextures {
public:
    // A new RGBA texture of that size with its device storage.
    static std::shared_ptr<Texture2D> Create(int32_t width, int32_t height, bool mipChain);
    // The texture's native handle (above 0); storage of the texture's size is made on first ask.
    static int32_t GetNativeTexturePtr(const std::shared_ptr<Texture2D>& texture);
    static TextureStorage* Find(int32_t handle);  // none for an unknown handle or a released texture
    static const TextureStorage* Of(const std::shared_ptr<Texture2D>& texture);  // none before a handle
    static void ResetForTests();
};

}  // namespace engine
