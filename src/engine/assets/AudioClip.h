#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"

namespace engine {

// A sound: its name and length. Nothing is played headless, so no samples are kept.
// Read from a WAV header or a JSON stub {"type": "AudioClip", "length": 12.5, "frequency": 44100, "channels":
// 2}.
class AudioClip : public Asset {
public:
    AudioClip(std::string assetName, float lengthSeconds, int32_t frequency = 44100, int32_t channels = 2);

    float length() const { return length_; }  // seconds
    int32_t frequency() const { return frequency_; }
    int32_t channels() const { return channels_; }
    int32_t samples() const;  // per channel

    static std::span<const std::string_view> Extensions();
    static std::shared_ptr<AudioClip> Decode(const AssetSource& source);

private:
    float length_;
    int32_t frequency_;
    int32_t channels_;
};

}  // namespace engine
