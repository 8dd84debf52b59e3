/*
 * Keeps the installed texture plug-ins in one process-wide table keyed by library name; a lookup
 * that finds no usable plug-in throws, so callers get a valid reference or an exception.
 */
#include "engine/device/NativeTexturePlugin.h"

#include <map>

namespace engine {

namespace {

std::map<std::string, std::shared_ptr<NativeTexturePlugin>, std::less<>>& plugins() {
    static std::map<std::string, std::shared_ptr<NativeTexturePlugin>, std::less<>> installed;
    return installed;
}

}  // namespace

NativeTexturePlugin& NativePlugins::TexturePlugin(std::string_view library) {
    const auto it = plugins().find(library);
    // An entry installed with a null pointer counts as absent too.
    if (it == plugins().end() || !it->second) {
        throw DllNotFoundException(std::string(library));
    }
    return *it->second;
}

void NativePlugins::InstallTexturePlugin(std::string library, std::shared_ptr<NativeTexturePlugin> plugin) {
    plugins()[std::move(library)] = std::move(plugin);
}

void NativePlugins::ResetForTests() {
    plugins().clear();
}

}  // namespace engine
