#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

// A text or binary data file: the raw bytes, and the text decoded from them.
class TextAsset : public Asset {
public:
    TextAsset(std::string assetName, std::vector<uint8_t> bytes);

    const std::vector<uint8_t>& bytes() const { return bytes_; }  // as stored, mark included
    const std::string& text() const {
        return text_;
    }  // UTF-8; a byte-order mark is stripped, UTF-16 converted

    static std::span<const std::string_view> Extensions();
    static std::shared_ptr<TextAsset> Decode(const AssetSource& source);
    static std::string DecodeText(std::span<const uint8_t> bytes);

private:
    std::vector<uint8_t> bytes_;
    std::string text_;
};

}  // namespace engine
