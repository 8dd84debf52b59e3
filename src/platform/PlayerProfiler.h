#pragma once
#include <array>
#include <cstdint>
#include <functional>

namespace game {

// The player profile: the premium state and the counters of games, tutorials, deaths,
// recordings and survived segments, all kept in the store so they outlive the process.
class PlayerProfiler {
public:
    static void AddNewSurvived(int32_t type);  // one more survived segment of that type; streak reset
    static int32_t SurvivedCount(int32_t type);  // 0 for a type outside 0..2
    static int32_t CurrentStreak() { return currentStreak_; }

    static void OnGameplayStart();   // a game begins: counted
    static void OnGameplayEnd();
    static void OnDeath();           // counted, with the segment the ball died on
    static void OnRecordingStart();
    static void OnTutorial();        // a tutorial run: counted
    static int32_t TutorialNumber();
    static int32_t GameNumber();
    static int32_t DeathNumber();
    static bool GameplayRunning() { return gameplayRunning_; }

    static bool HavePurchasedPremium();           // the permanent marker or an active play package
    static bool HaveNotPurchasedPremium() { return !HavePurchasedPremium(); }
    static bool HavePurchasedPermanentPremium();  // the secured value holds 42
    static void OnPremiumModePurchase();          // stores the marker and saves the store
    static bool HaveNotExplainedRecording();
    static void OnExplainedRecording();

    static constexpr int32_t kPremiumMarker = 42;
    // Set at start-up by higher areas; unset they answer false and 0.
    static inline std::function<bool()> PlayPackageActive;
    static inline std::function<int32_t()> CurrentSegmentCount;
    static inline std::function<int32_t()> CurrentSegmentTypeAsInt;

    static void ResetForTests();

private:
    static inline int32_t currentStreak_ = 0;
    static inline bool gameplayRunning_ = false;
};

}  // namespace game
