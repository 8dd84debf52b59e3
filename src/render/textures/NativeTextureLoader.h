#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/runtime/OrderedDictionary.h"
#include "render/textures/QtxPathData.h"

namespace game {

// Downloaded images reach textures through the native texture plug-in: the loader makes an
// empty RGBA texture of the record's size, hands the file's path and the texture's native
// handle to the plug-in and issues the render event that fills it. One texture per save path
// is cached; a texture the plug-in refused, or failed to fill, is never kept in the cache.
class NativeTextureLoader {
public:
    using TexturePtr = std::shared_ptr<engine::Texture2D>;

    static constexpr const char* dllFileName = "nativeulmec";

    static bool HasLocalFile(const QtxPathData& record);       // a file (not a folder) under the data root
    static TexturePtr LoadTexture(const QtxPathData& record);  // never none
    // Hands the file to the plug-in for the texture (with sync 1 also issues render event 2)
    // and names the texture after the file; true when the plug-in took it.
    static bool FillTexture(TexturePtr& texture, const std::string& fullPath, int32_t sync);
    static void UnloadTextures(const std::vector<std::string>& savePaths);
    // The plug-in call itself, shared by every caller so that all pass the path the same way
    // and the two sizes in one order (width, then height); with sync 1 it issues render event
    // 2. True when the plug-in took the request; a path it cannot carry is logged and refused.
    static bool SetTextureData(const TexturePtr& texture, const std::string& fullPath, int32_t sync);

    // The path as the plug-in takes it: one ISO-8859-1 byte per character, then 10 zero bytes;
    // none when a character cannot be carried (beyond U+00FF, a zero, malformed UTF-8).
    static std::optional<std::vector<uint8_t>> PathBytes(std::string_view path);
    static engine::OrderedDictionary<std::string, TexturePtr>& textureCache();
    static void ResetForTests();  // an empty cache
};

}  // namespace game
