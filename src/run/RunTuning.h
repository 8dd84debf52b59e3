#pragma once
#include <cstdint>

namespace game {

// The server-tunable values of the run, with their built-in defaults. The game manager derives
// from this, so they read as GameManager::StartingLives and so on.
struct RunTuning {
    static inline int32_t StartingLives = 15;
    static inline int32_t LivesPerVideo = 10;
    static inline int32_t LivesPerRecharge = 10;
    static inline float SecondsPerRecharge = 120.0f;
    static inline float SecondsPerRechargeShort = 60.0f;
    static inline float SecondsPerFakeRecharge = 1.5f;
    static inline float SecsPerRechargePoorQualityDevice = 60.0f;
    static inline bool DontShowVideosPoorQualityDevice = false;
    static inline int32_t GamesBeforeFirstTutorial = 3;
    static inline int32_t CompetantPercentage = 50;
    static inline bool ShowInterstitialFirstSession = true;
    static inline float GameOverDelay = 1.5f;
    static inline float GameOverDelayForInterstitial = 0.5f;
    static inline bool RateGameEnabled = true;

    // Overwrites the values from the stored remote configuration; a missing or unreadable key
    // keeps the current value.
    static void RefreshServerParameters();
    static void ResetForTests();  // every value back to its default
};

}  // namespace game
