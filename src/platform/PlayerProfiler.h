#pragma once
#include <cstdint>
#include <functional>

namespace game {

// The player profile: the premium state, the counters of games, tutorials, deaths and
// recordings, and the statistics of the track: per segment type the segments got through
// ("TypeSurvived") and the deaths ("TypeDied"), the play time and segment count of the last ten
// deaths ("PlayTimes", "Segments") and the running averages of every run's ("PlayTime", "Sgements"). All of it
// is kept in the store so it outlives the process.
class PlayerProfiler {
public:
    static void AddNewSurvived(int32_t type);  // one more survived segment of that type; streak reset
    static int32_t SurvivedCount(int32_t type);  // 0 for a type that is no segment type
    static int32_t DiedCount(int32_t type);      // deaths on segments of that type
    static int32_t CurrentStreak() { return currentStreak_; }

    static void OnGameplayStart();   // a game begins: counted, and its play time starts
    static void OnGameplayEnd();     // the run's play time and segments go into the running values
    static void OnDeath();           // counted, with the play time and the segments of the run
    static void OnRecordingStart();
    static void OnTutorial();        // a tutorial run: counted
    static int32_t TutorialNumber();
    static int32_t GameNumber();
    static int32_t DeathNumber();
    static bool GameplayRunning() { return gameplayRunning_; }

    static int32_t LastSegmentCount();        // of the latest death; -1 before the first
    static float AveragePlayTime();           // seconds, over the last ten deaths
    static float AverageSegmentCount();       // over the last ten deaths
    static float RunningAveragePlayTime();    // seconds, over every run
    static float RunningAverageSegmentCount();  // over every run

    static bool HavePurchasedPremium();           // the permanent marker or an active play package
    static bool HaveNotPurchasedPremium() { return !HavePurchasedPremium(); }
    static bool HavePurchasedPermanentPremium();  // the secured value holds 42
    static void OnPremiumModePurchase();          // stores the marker and saves the store
    static bool HaveNotExplainedRecording();
    static void OnExplainedRecording();

    static constexpr int32_t kPremiumMarker = 42;
    static constexpr int32_t kRecentDeaths = 10;  // the length of the play-time and segment lists
    // Set at start-up by higher areas; unset they answer false and 0.
    static inline std::function<bool()> PlayPackageActive;
    static inline std::function<int32_t()> CurrentSegmentCount;
    static inline std::function<int32_t()> CurrentSegmentTypeAsInt;

    static void ResetForTests();

private:
    static inline int32_t currentStreak_ = 0;
    static inline bool gameplayRunning_ = false;
    static inline double gameplayStartTime_ = 0.0;  // the scaled clock at the latest start
};

}  // namespace game
