#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The ad mediation SDK, headless. Readiness and the outcome of the next video are scripted;
// a shown ad reports back on a later frame, as the real SDK does: a rewarded video reports its
// reward (when watched to the end) and then its close, or a failure; an interstitial its close.
class AdMediation {
public:
    enum class VideoOutcome { Rewarded, Closed, Failed };  // Closed: ended before the reward
    struct VideoHandlers {
        std::function<void()> onRewarded;
        std::function<void()> onClosed;
        std::function<void()> onFailed;
    };

    // What the SDK is started with: the app's key with the mediation service and its placements.
    struct Settings {
        std::string appKey;
        std::vector<std::string> placements;
        bool testMode = false;
        std::string region;
    };

    static void Initialize();  // with no settings
    static void Initialize(Settings settings);
    static bool initialized();
    static const Settings& settings();  // as given to Initialize; empty before
    static void SetConsent(bool given);  // passed on by the consent component
    static std::optional<bool> consent();

    static bool IsRewardedVideoReady();
    static bool IsInterstitialReady();
    static void SetRewardedVideoReady(bool ready);
    static void SetInterstitialReady(bool ready);
    static void ScriptNextVideo(VideoOutcome outcome);  // Rewarded until scripted otherwise

    // Both answer false and report nothing when no ad is ready.
    static bool ShowRewardedVideo(VideoHandlers handlers);
    static bool ShowInterstitial(std::function<void()> onClosed);

    static const std::vector<std::string>& Shown();  // "video" or "interstitial", in order
    static int32_t PendingCallbacks();

    static inline int32_t callbackDelayFrames = 1;  // frames after the show that the report comes
    static inline bool reloadAfterShow = true;      // a closed ad is followed by a fresh one

    static void ResetForTests();  // nothing ready, nothing shown, not initialised, no consent
};

}  // namespace engine
