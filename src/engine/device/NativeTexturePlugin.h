#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/runtime/Exceptions.h"

namespace engine {

// The function a native plug-in gives the engine to run on the render thread, with an event id.
using RenderEventFunc = void (*)(int32_t eventId);

// The entry points of a native texture plug-in: it decodes an image file into an existing
// texture, named by its native handle, when the render thread runs its event function.
class NativeTexturePlugin {
public:
    virtual ~NativeTexturePlugin() = default;

    // pPathName: the file's path, one byte per character, ending in a zero byte; valid only
    // during the call. texLength and texWidth: the texture's width and height in pixels.
    virtual int32_t SetTextureData(const uint8_t* pPathName, int32_t nTexId, int32_t texLength,
                                   int32_t texWidth, int32_t isSync) = 0;
    virtual RenderEventFunc GetRenderEventFunc() = 0;
    virtual int32_t TexClear() = 0;
};

// A native library that is not there, as the platform reports it.
class DllNotFoundException : public Exception {
public:
    explicit DllNotFoundException(const std::string& library)
        : Exception("Unable to load DLL '" + library + "': The specified module could not be found.") {}
};

// The native texture plug-ins the app ships, by library name.
class NativePlugins {
public:
    static NativeTexturePlugin& TexturePlugin(std::string_view library);  // DllNotFoundException when absent
    static void InstallTexturePlugin(std::string library, std::shared_ptr<NativeTexturePlugin> plugin);
    static void ResetForTests();  // no plug-in installed
};

}  // namespace engine
