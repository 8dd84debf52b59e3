#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/assets/Texture2D.h"

namespace game {

// The picture of a world by level number for the pages that show worlds: its show picture once
// the level's content is present, its thumbnail before, from the built-in arrays or from the
// downloaded image files, else a built-in fallback. A file whose image size differs from its
// record is refused and the next source is tried.
class WorldTextureLoader {
public:
    using TexturePtr = std::shared_ptr<engine::Texture2D>;
    static TexturePtr GetWorldTexture(int32_t level, std::string_view fallbackPath);
    // The level's show picture whether or not its content is present: the built-in one, else the
    // downloaded show file, else the thumbnail file, else "Base/Texture/default_world".
    static TexturePtr GetShowPicture(int32_t level);
    static void ReleaseWorldTextures(int32_t level);

    static inline std::function<bool(int32_t level)> IsLevelFlagSet;  // the level's content is present
};

}  // namespace game
