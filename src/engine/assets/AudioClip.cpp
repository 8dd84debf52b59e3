/*
 * Builds a sound's description from a WAV header or a JSON stub, without keeping sample data. The
 * extension chooses the reader, and a source that lacks what is needed to find a length gives no
 * clip.
 */
#include "engine/assets/AudioClip.h"

#include <array>
#include <cstring>
#include <utility>

#include "engine/assets/AssetJson.h"
#include "engine/runtime/Numeric.h"

namespace engine {

namespace {

constexpr std::array<std::string_view, 2> kExtensions = {".wav", ".json"};

// Reads a little-endian number without a bounds check, so the caller must know that four bytes
// exist. The bytes 44 AC 00 00 (hex) give 44100. The casts keep a high top byte from being shifted
// into a sign bit.
uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
           static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

uint16_t Le16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

bool Tag(const std::vector<uint8_t>& b, size_t at, const char* tag) {
    return std::memcmp(&b[at], tag, 4) == 0;
}

// Walks the RIFF chunks for "fmt " and "data"; the length is the data size over the byte rate.
std::shared_ptr<AudioClip> FromWav(const AssetSource& source) {
    const auto& b = source.bytes;
    if (b.size() < 12 || !Tag(b, 0, "RIFF") || !Tag(b, 8, "WAVE")) {
        return nullptr;
    }
    uint32_t byteRate = 0;
    uint32_t frequency = 0;
    uint16_t channels = 0;
    // Chunks start after the 12-byte RIFF header, and each needs 8 bytes of its own for tag and
    // size.
    for (size_t at = 12; at + 8 <= b.size();) {
        const uint32_t size = Le32(b, at + 4);
        // The fields read below end 24 bytes past the chunk's start, so both the declared size and
        // the real bytes must cover them.
        if (Tag(b, at, "fmt ") && size >= 16 && at + 8 + 16 <= b.size()) {
            channels = Le16(b, at + 10);
            frequency = Le32(b, at + 12);
            byteRate = Le32(b, at + 16);
        } else if (Tag(b, at, "data")) {
            // The rate comes from "fmt ", so a data chunk that precedes it cannot be timed and the
            // file is refused.
            if (byteRate == 0) {
                return nullptr;
            }
            // Uses the declared size, so the sound data itself need not be present. For example,
            // 352800 bytes at 176400 per second last 2 seconds.
            const double seconds = static_cast<double>(size) / static_cast<double>(byteRate);
            return std::make_shared<AudioClip>(source.name, static_cast<float>(seconds),
                                               static_cast<int32_t>(frequency),
                                               static_cast<int32_t>(channels));
        }
        // A chunk of size 5 advances 8 + 5 + 1 = 14 bytes.
        at += 8 + static_cast<size_t>(size) + (size & 1u);  // chunks are padded to even sizes
    }
    return nullptr;
}

std::shared_ptr<AudioClip> FromJson(const AssetSource& source) {
    if (JsonAssetType(source) != "AudioClip") {
        return nullptr;
    }
    const auto json = AssetJson::Parse(source);
    const float length = AssetJson::Float(json, "length", -1.0f);
    // The -1 default refuses a missing or non-numeric length, and the negated test refuses NaN as
    // well. Zero is accepted.
    if (!(length >= 0.0f)) {
        return nullptr;
    }
    return std::make_shared<AudioClip>(source.name, length, AssetJson::Int(json, "frequency", 44100),
                                       AssetJson::Int(json, "channels", 2));
}

}  // namespace

AudioClip::AudioClip(std::string assetName, float lengthSeconds, int32_t frequency, int32_t channels)
    : Asset(std::move(assetName)), length_(lengthSeconds), frequency_(frequency), channels_(channels) {}

int32_t AudioClip::samples() const {
    // For example, 12.5 seconds at 44100 give 551250.
    return FloatToInt(length_ * static_cast<float>(frequency_));
}

std::span<const std::string_view> AudioClip::Extensions() {
    return kExtensions;
}

std::shared_ptr<AudioClip> AudioClip::Decode(const AssetSource& source) {
    if (source.extension == ".wav") {
        return FromWav(source);
    }
    if (source.extension == ".json") {
        return FromJson(source);
    }
    return nullptr;
}

}  // namespace engine
