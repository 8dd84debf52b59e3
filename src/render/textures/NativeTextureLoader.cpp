/*
 * Loads image files into textures through the native plug-in and keeps them in one cache keyed by
 * save path. LoadTexture answers from the cache or creates a texture and passes it down through
 * FillTexture to SetTextureData, which encodes the path with PathBytes and makes the plug-in call.
 * Acceptance of a request and success of the fill are separate: a refusal is known at once, while
 * a failed fill is noticed at the next LoadTexture for that path.
 */
#include "render/textures/NativeTextureLoader.h"

#include <filesystem>
#include <system_error>

#include "content/RepositoryPaths.h"
#include "engine/device/GpuTextures.h"
#include "engine/device/NativeTexturePlugin.h"
#include "engine/device/RenderThread.h"
#include "foundation/GameLog.h"

namespace game {

namespace {

constexpr size_t kZeroPadding = 10;

// Decodes the character at `at` and moves `at` past it only on success; `at` must be inside the
// text. The bytes C3 A9 have a lead of two-byte form: 0xC3 & 0x1F gives 3, and (3 << 6) | 0x29
// gives 0xE9.
bool DecodeUtf8(std::string_view text, size_t& at, uint32_t& codePoint) {
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
    const uint8_t lead = byte(at);
    size_t length = lead < 0x80           ? 1
                    : (lead >> 5) == 0x6  ? 2
                    : (lead >> 4) == 0xE  ? 3
                    : (lead >> 3) == 0x1E ? 4
                                          : 0;
    // Length 0 means the byte cannot start a character. The second test stops a sequence cut off
    // by the end of the text before its missing bytes are read.
    if (length == 0 || at + length > text.size()) {
        return false;
    }
    // A single byte is taken whole, because the mask for length 1 would be 0x3F and turn 0x61 into
    // 0x21.
    codePoint = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        if ((byte(at + k) & 0xC0) != 0x80) {
            return false;
        }
        codePoint = (codePoint << 6) | (byte(at + k) & 0x3F);
    }
    at += length;
    return true;
}

std::string FileName(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

engine::OrderedDictionary<std::string, NativeTextureLoader::TexturePtr>& NativeTextureLoader::textureCache() {
    static engine::OrderedDictionary<std::string, TexturePtr> cache;
    return cache;
}

bool NativeTextureLoader::HasLocalFile(const QtxPathData& record) {
    if (record.m_savePath.empty()) {
        return false;
    }
    // With the error code, a failing file system query comes back as false instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(RepositoryPaths::DataRoot() + record.m_savePath, ec);
}

NativeTextureLoader::TexturePtr NativeTextureLoader::LoadTexture(const QtxPathData& record) {
    if (const TexturePtr* cached = textureCache().Find(record.m_savePath); cached != nullptr) {
        const engine::TextureStorage* storage = engine::GpuTextures::Of(*cached);
        // Only a fill marked Failed is discarded; a texture without storage, or in another state,
        // is returned as it is.
        if (storage == nullptr || storage->state != engine::TextureStorage::Fill::Failed) {
            return *cached;
        }
        GameLog::LogWarning("NTLD: WARNING: the texture of '" + record.m_savePath +
                            "' could not be filled; it leaves the cache");
        // `cached` points into the cache and must not be used after this. Holders of the failed
        // texture keep their object, while this call goes on to make a new one.
        textureCache().Remove(record.m_savePath);
    }
    TexturePtr texture = engine::GpuTextures::Create(record.m_width, record.m_height, false);
    if (FillTexture(texture, RepositoryPaths::DataRoot() + record.m_savePath, 1)) {
        textureCache().Set(record.m_savePath, texture);
    } else {
        GameLog::LogWarning("NTLD: WARNING: the texture plug-in refused '" + record.m_savePath + "' (" +
                            std::to_string(record.m_width) + " x " + std::to_string(record.m_height) +
                            "); it is not cached");
    }
    // A refused texture is returned too, but since it is not cached the next call tries the file
    // again.
    return texture;
}

bool NativeTextureLoader::FillTexture(TexturePtr& texture, const std::string& fullPath, int32_t sync) {
    if (fullPath.empty() || !texture) {
        return false;
    }
    const bool accepted = SetTextureData(texture, fullPath, sync);
    // The name is set whether or not the plug-in accepted the file.
    texture->name = FileName(fullPath);
    return accepted;
}

bool NativeTextureLoader::SetTextureData(const TexturePtr& texture, const std::string& fullPath,
                                         int32_t sync) {
    const auto bytes = PathBytes(fullPath);
    if (!bytes) {
        GameLog::LogWarning("NTLD: ERROR: the path '" + fullPath +
                            "' has characters the texture plug-in cannot carry; not loaded");
        return false;
    }
    engine::NativeTexturePlugin& plugin = engine::NativePlugins::TexturePlugin(dllFileName);
    const int32_t handle = engine::GpuTextures::GetNativeTexturePtr(texture);
    const int32_t result =
        plugin.SetTextureData(bytes->data(), handle, texture->width(), texture->height(), sync);
    // The request is handed over before the event that carries it out. With another sync value no
    // event is issued here.
    if (sync == 1) {
        engine::GL::IssuePluginEvent(plugin.GetRenderEventFunc(), 2);
    }
    return result == 0;
}

void NativeTextureLoader::UnloadTextures(const std::vector<std::string>& savePaths) {
    for (const std::string& path : savePaths) {
        if (TexturePtr* cached = textureCache().Find(path); cached != nullptr) {
            // This drops the cache's reference only; a texture still held elsewhere lives on.
            // Paths that are not cached, or are listed twice, are passed over.
            cached->reset();
            textureCache().Remove(path);
        }
    }
}

std::optional<std::vector<uint8_t>> NativeTextureLoader::PathBytes(std::string_view path) {
    std::vector<uint8_t> bytes;
    bytes.reserve(path.size() + kZeroPadding);
    size_t at = 0;
    while (at < path.size()) {
        uint32_t codePoint = 0;
        // A zero character is refused because it would look like the padding that ends the path.
        // U+00E9 becomes the single byte E9, while U+20AC does not fit in one byte and refuses the
        // whole path.
        if (!DecodeUtf8(path, at, codePoint) || codePoint == 0 || codePoint > 0xFF) {
            return std::nullopt;
        }
        bytes.push_back(static_cast<uint8_t>(codePoint));
    }
    bytes.resize(bytes.size() + kZeroPadding, 0);
    return bytes;
}

void NativeTextureLoader::ResetForTests() {
    textureCache().Clear();
}

}  // namespace game
