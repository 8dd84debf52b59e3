#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

namespace game {

// What the ball and the props ask of higher areas (the run, the pages, the platform bridges).
// Each owner sets its hook at start-up; an unset hook answers as the absent module would:
// false, 0, nothing done. Frame times fall back to the engine's frame time.
struct BallExternals {
    // The game manager.
    static inline std::function<float()> SmoothDeltaTime;          // the run's smoothed frame time
    static inline std::function<void(int32_t danger, bool clone)> KillBall;  // a TileDangerType value  // a deadly contact
    static inline std::function<void()> OnWorldEnd;               // the run-out is over
    static inline std::function<void(bool)> SetGameNotDeath;      // the run's no-death flag
    static inline std::function<bool()> DisableSounds;            // the game manager's mute switch
    static inline std::function<void(int32_t)> SetGUIShowText;    // the debug overlay's notice
    static inline std::function<void(bool hide)> OpenOrCloseBallFlyTx;
    static inline std::function<void(float alpha)> BallFlyTxAlpha;
    static inline std::function<void(bool)> SetInputReverse;      // the steering input's reversal
    static inline std::function<void(float pitch)> SetMusicPitch;
    static inline std::function<float()> HoldPercentSmart;        // the steering input's hold fraction
    // Lives, purchases and the HUD.
    static inline std::function<bool()> OutOfLives;
    static inline std::function<int32_t()> StartingLives;         // unset: 15
    static inline std::function<bool()> HavePurchasedPremium;
    static inline std::function<bool()> HavePurchasedPermanentPremium;
    static inline std::function<void()> OnPremiumModePurchase;
    static inline std::function<void(int32_t)> AddBallsToHud;
    // Pages.
    static inline std::function<void(std::string_view view)> OpenView;
    static inline std::function<void()> ShowBallMergeDialog;  // the confirm dialog of texts 242, 93 and 164
    // The camera and effects.
    static inline std::function<void(float force, bool effect)> ShakeCamera;
    static inline std::function<void()> StartCentering;
    static inline std::function<void(float z)> SetCameraFloorZ;    // the second-floor offset, applied
    static inline std::function<void(float weight)> SetCameraFlyBlend;  // 0 normal pose .. 1 cinematic
    static inline std::function<void()> DetonatePortalEnd;
    // The platform bridges.
    static inline std::function<void()> ShakePhone;
    static inline std::function<void(std::string_view event, std::string_view json)> ReportAppsflyer;
    static inline std::function<void(std::string_view table, std::string_view text)> LogEventTwice;

    static float FrameTime();  // SmoothDeltaTime, else the engine's frame time
    static bool SoundsDisabled() { return DisableSounds && DisableSounds(); }
    static bool IsOutOfLives() { return OutOfLives && OutOfLives(); }
    static int32_t StartingLivesValue() { return StartingLives ? StartingLives() : 15; }
    static bool PremiumPurchased() { return HavePurchasedPremium && HavePurchasedPremium(); }
    static bool PermanentPremiumPurchased() { return HavePurchasedPermanentPremium && HavePurchasedPermanentPremium(); }
    static void Vibrate() {
        if (ShakePhone) {
            ShakePhone();
        }
    }
    static void ShowText(int32_t notice) {
        if (SetGUIShowText) {
            SetGUIShowText(notice);
        }
    }

    static void ResetForTests();  // every hook unset
};

}  // namespace game
