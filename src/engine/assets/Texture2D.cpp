/*
 * Finds a texture's size from the start of a PNG or from a JSON stub, without decoding pixels.
 * Decode makes a new texture and LoadImage resizes an existing one; both read PNG data through
 * PngSize, so they accept the same files.
 */
#include "engine/assets/Texture2D.h"

#include <array>
#include <cstring>
#include <optional>
#include <utility>

#include "engine/assets/AssetJson.h"

namespace engine {

namespace {

constexpr std::array<std::string_view, 2> kExtensions = {".png", ".json"};
constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// PNG stores integers with the high byte first: 00 00 01 00 gives 256. The caller must make sure
// that four bytes exist from `at` on.
uint32_t Be32(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint32_t>(b[at]) << 24 | static_cast<uint32_t>(b[at + 1]) << 16 |
           static_cast<uint32_t>(b[at + 2]) << 8 | static_cast<uint32_t>(b[at + 3]);
}

// The size from the IHDR chunk, which a PNG file must start with.
std::optional<std::pair<int32_t, int32_t>> PngSize(std::span<const uint8_t> b) {
    // The signature takes 8 bytes, the chunk length 4 and the chunk type 4, so width starts at 16
    // and height ends at 24. The size test comes first to keep the later reads inside the span.
    if (b.size() < 24 || std::memcmp(b.data(), kPngSignature, 8) != 0 ||
        std::memcmp(&b[12], "IHDR", 4) != 0) {
        return std::nullopt;
    }
    const uint32_t width = Be32(b, 16);
    const uint32_t height = Be32(b, 20);
    // A value above 0x7FFFFFFF would turn negative in the int32_t cast below.
    if (width == 0 || height == 0 || width > 0x7FFFFFFFu || height > 0x7FFFFFFFu) {
        return std::nullopt;
    }
    return std::make_pair(static_cast<int32_t>(width), static_cast<int32_t>(height));
}

}  // namespace

Texture2D::Texture2D(int32_t width, int32_t height) : Texture2D(std::string(), width, height) {}

Texture2D::Texture2D(std::string assetName, int32_t width, int32_t height)
    : Asset(std::move(assetName)), width_(width), height_(height) {}

bool Texture2D::LoadImage(std::span<const uint8_t> encoded) {
    const auto size = PngSize(encoded);
    if (!size) {
        return false;
    }
    width_ = size->first;
    height_ = size->second;
    return true;
}

std::span<const std::string_view> Texture2D::Extensions() {
    return kExtensions;
}

std::shared_ptr<Texture2D> Texture2D::Decode(const AssetSource& source) {
    if (source.extension == ".png") {
        const auto size = PngSize(source.bytes);
        return size ? std::make_shared<Texture2D>(source.name, size->first, size->second) : nullptr;
    }
    if (source.extension != ".json" || JsonAssetType(source) != "Texture2D") {
        return nullptr;
    }
    const auto json = AssetJson::Parse(source);
    const int32_t width = AssetJson::Int(json, "width", 0);
    const int32_t height = AssetJson::Int(json, "height", 0);
    // Zero, also the fallback passed above, and negative sizes give no texture.
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    return std::make_shared<Texture2D>(source.name, width, height);
}

}  // namespace engine
