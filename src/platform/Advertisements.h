#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/AdMediation.h"

namespace game {

// The ad layer over the ad mediation SDK. A rewarded video's result callback runs once, when
// the video closes or fails, with true only when the SDK reported the reward before the close;
// it is then dropped, so a second report of the same video grants nothing.
class Advertisements {
public:
    static bool IsRewardVideoAvailable();
    static bool IsInterstitialAvailable();
    static bool ShowRewardedVideo(std::function<void(bool completed)> callback);  // false: none ready
    static bool ShowInterstitial(std::function<void()> callback);
    // Starts the SDK with the shipped settings; false, and the SDK left off, when they cannot
    // be read.
    static bool Initialize();

    // The SDK's settings ship enciphered: one JSON object in brackets, with the app's key (a
    // text, required), its placements (texts), the test mode and the region. None when the
    // block is missing, damaged or holds anything else.
    static std::optional<engine::AdMediation::Settings> ReadSettings(const std::vector<uint8_t>& blob);
    static inline std::string settingsResource = "Config/Enciphered/AdSettings";
};

}  // namespace game
