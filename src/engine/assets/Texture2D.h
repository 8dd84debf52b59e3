#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"

namespace engine {

// A texture's name and size; no pixels are kept headless. Read from a PNG header or a JSON
// stub {"type": "Texture2D", "width": 256, "height": 128}.
class Texture2D : public Asset {
public:
    Texture2D(int32_t width, int32_t height);
    Texture2D(std::string assetName, int32_t width, int32_t height);

    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    bool LoadImage(
        std::span<const uint8_t> encoded);  // takes the size of an encoded PNG; false leaves it unchanged

    static std::span<const std::string_view> Extensions();
    static std::shared_ptr<Texture2D> Decode(const AssetSource& source);

private:
    int32_t width_;
    int32_t height_;
};

}  // namespace engine
