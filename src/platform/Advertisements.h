#pragma once
#include <functional>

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
    static void Initialize();
};

}  // namespace game
