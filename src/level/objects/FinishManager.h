#pragma once
#include <cstdint>
#include <functional>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace game {

// How far the ball has come in the level: the run's progress as a fraction and as a rising
// whole percentage, the finish wall that comes into view at the level's end and breaks when
// the ball reaches it, and the run's percent, gems and crowns in the progress store. The wall is
// kept as a state and its pooled object; the blocks' shatter animation is not played.
class FinishManager {
public:
    // One wall across the track.
    struct GoalWall {
        enum class State : int32_t { Offscreen = 0, Waiting = 1, Visible = 2, Ready = 3, Shattering = 4 };

        engine::Ref<engine::Transform> wall;
        State state = State::Offscreen;
        float shatterTimer = 0.0f;
        float shatterTimeMax = 4.0f;
        int32_t Distance = 0;
        float DistanceAsFloat = 0.0f;
        bool IsHighscore = false;
        bool IsShown = false;
    };

    static void Initialize(float worldCenterX);  // the progress reset, both walls new
    static void ShowFinishAt(int32_t tileDistance);
    static void ShowHighscoreAt(int32_t tileDistance);
    static void UpdateGoals();  // every frame: the highscore wall, then the finish wall
    static void Clear();
    static void OnDeath();
    static void SaveProgress(bool isProgress);

    static int32_t Goal() { return goal_; }
    static float GoalAsFloat() { return static_cast<float>(goal_); }
    static float ProgressPercent() { return progressPercent_; }
    static int32_t ProgressPercentage() { return progressPercentage_; }
    static bool GoalReached() { return goalReached_; }
    static float StartingDistance() { return startingDistance_; }
    static void SetStartingDistance(float distance) { startingDistance_ = distance; }
    static const GoalWall& Finish() { return finish_; }

    // The run as the finish sees it; the game manager sets these at start-up.
    static inline std::function<float()> BallForward;  // the ball's y
    static inline std::function<int32_t()> GemsThisGame;
    static inline std::function<int32_t()> CrownsThisGame;
    static inline std::function<void(int32_t percent)> DisplayProgress;
    static inline std::function<void()> StartEndingWorld;
    static inline std::function<void(int32_t pickupType, int32_t crownIndex)> ApplyScoreFor;
    // The wall object; unset, it is lent by and given back to the geometry pools.
    static inline std::function<engine::Transform*()> LendWall;
    static inline std::function<void(engine::Transform*)> ReturnWall;

    static inline float WorldCenter = 2.5f;
    static void ResetForTests();

private:
    static float DistanceTo(float row);
    static float DistanceAndPercent(GoalWall& wall);
    static void WorldProgress(float distance);
    static void ShowAt(GoalWall& wall, int32_t tileDistance);
    static void UpdateGoalWall(GoalWall& wall);
    static void ResetWall(GoalWall& wall);
    static void ClearWall(GoalWall& wall);

    static inline int32_t goal_ = 0;
    static inline float progressPercent_ = 0.0f;
    static inline int32_t progressPercentage_ = 0;
    static inline bool goalReached_ = false;
    static inline float startingDistance_ = 0.0f;
    static inline bool ballDead_ = false;
    static GoalWall highscore_;
    static GoalWall finish_;
};

}  // namespace game
