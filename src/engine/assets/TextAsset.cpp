/*
 * Turns the bytes of a text-like file into an asset that holds both the raw bytes and a decoded
 * text. Decode accepts a source by its extension alone, and the constructor then runs DecodeText,
 * which picks the encoding from the byte order mark. UTF-16 input is rewritten as UTF-8 by
 * FromUtf16 and AppendUtf8.
 */
#include "engine/assets/TextAsset.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {

namespace {

constexpr std::array<std::string_view, 11> kExtensions = {".txt", ".bytes", ".json", ".xml", ".csv", ".html",
                                                          ".htm", ".yaml",  ".yml",  ".fnt", ".md"};

void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // Three bytes carry 4, 6 and 6 bits: U+20AC becomes E2 82 AC.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// UTF-16 code units after the mark; unpaired surrogates become U+FFFD, as a decoder would.
std::string FromUtf16(std::span<const uint8_t> bytes, bool bigEndian) {
    std::string out;
    // Whole units only: an odd last byte is left out, which keeps unit() within the span.
    const size_t units = bytes.size() / 2;
    auto unit = [&](size_t i) -> uint32_t {
        const uint32_t a = bytes[2 * i];
        const uint32_t b = bytes[2 * i + 1];
        return bigEndian ? (a << 8) | b : (b << 8) | a;
    };
    for (size_t i = 0; i < units; ++i) {
        const uint32_t u = unit(i);
        if (u >= 0xD800 && u < 0xDC00 && i + 1 < units) {
            const uint32_t low = unit(i + 1);
            if (low >= 0xDC00 && low < 0xE000) {
                // Each half of the pair carries 10 bits above 0x10000: D83D DE00 gives 0x10000 +
                // 0xF400 + 0x200 = 0x1F600. The extra ++i skips the low half, already used.
                AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                ++i;
                continue;
            }
        }
        AppendUtf8(out, (u >= 0xD800 && u < 0xE000) ? 0xFFFD : u);
    }
    return out;
}

}  // namespace

// The text is decoded from the member bytes_, since the parameter has been moved from; bytes_ must
// therefore be initialised before text_.
TextAsset::TextAsset(std::string assetName, std::vector<uint8_t> bytes)
    : Asset(std::move(assetName)), bytes_(std::move(bytes)), text_(DecodeText(bytes_)) {}

std::span<const std::string_view> TextAsset::Extensions() {
    return kExtensions;
}

std::shared_ptr<TextAsset> TextAsset::Decode(const AssetSource& source) {
    if (std::find(kExtensions.begin(), kExtensions.end(), source.extension) == kExtensions.end()) {
        return nullptr;
    }
    return std::make_shared<TextAsset>(source.name, source.bytes);
}

std::string TextAsset::DecodeText(std::span<const uint8_t> bytes) {
    if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) {
        return {reinterpret_cast<const char*>(bytes.data()) + 3, bytes.size() - 3};
    }
    if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) {
        return FromUtf16(bytes.subspan(2), false);
    }
    if (bytes.size() >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF) {
        return FromUtf16(bytes.subspan(2), true);
    }
    // Without a mark the bytes are taken over unchanged and not checked to be UTF-8.
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace engine
