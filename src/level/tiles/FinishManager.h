#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Math3D.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "foundation/Range.h"
#include "level/pools/PrefabID.h"

namespace game {

class TileFrames;

// The run's progress toward the end of the level and the two goal walls across the track: the
// finish wall, shattered when the ball reaches it, and the highscore wall (never placed in play).
class FinishManager {
public:
    // The frames of one block: frame n of its "state" children is shown (unset maker: the
    // renderer's child frame list).
    class BlockFrames {
    public:
        virtual ~BlockFrames() = default;
        virtual void Show(int32_t frame) = 0;
    };

    struct WallTile {
        WallTile(engine::Transform* transform, int32_t number, bool isHighscore);
        void SetHitPoint(float ballXPos, bool ballJumping);
        void Shatter(float t, float shatterTimer, float p);
        void Reset();
        void ShowFrame(int32_t frame);

        engine::Ref<engine::Transform> transform;
        std::unique_ptr<BlockFrames> block;  // from the maker when one is set
        std::shared_ptr<TileFrames> frames;  // else the block's kept frame list
        int32_t firstFrame = 0;
        bool fullAnim = true;
        engine::Vector3 startPosition;
        engine::Quaternion startRotation;
        float xPercent = 0.0f;
        bool onTopRow = false;
        float proximity = 0.0f;
        float proximityAbs = 0.0f;
        float animDirection = 1.0f;
        engine::Vector3 moveVector;
        float riseDelay = 0.0f;
        float riseSpeedMax = 0.0f;
        bool risingUp = false;
        bool risingUpFast = false;
    };

    class GoalWall {
    public:
        enum class State : int32_t { Offscreen = 0, Waiting = 1, Visible = 2, Ready = 3, Shattering = 4 };

        explicit GoalWall(bool isHighscore);
        void Reset();
        void ShowAt(int32_t tileDistance);
        void UpdateGoalWall();
        void Clear();
        bool IsFinish() const { return !IsHighscore; }

        engine::Ref<engine::Transform> wall;
        std::vector<WallTile> wallTiles;
        State state = State::Offscreen;
        float shatterTimer = 0.0f;
        float shatterTimeMax = 4.0f;
        int32_t Distance = 0;
        float DistanceAsFloat = 0.0f;
        bool IsHighscore = false;
        bool IsShown = false;

    private:
        float DistanceAndPercent() const;
    };

    static constexpr const char* wallTileName = "block";
    static constexpr size_t wallTilesReserved = 32;  // more blocks than a wall has
    static constexpr int32_t goalWidth = 5;
    static constexpr float shatterForce = 5.0f;
    static constexpr float shatterRiseDelayMax = 1.5f;
    static constexpr float shatterRiseSmoothTime = 0.5f;
    static constexpr float shatterTimeFinishMax = 4.0f;
    static constexpr float shatterTimeHighscoreMax = 1.0f;

    static void Initialize(float worldCenterX);
    static void ShowFinishAt(int32_t tileDistance);
    static void ShowHighscoreAt(int32_t tileDistance);
    static void UpdateGoals();
    static void Clear();
    static void OnDeath();
    static void SaveProgress(bool isProgress);
    static void OnReload() {}
    static bool StartsWith(const std::string& text, const std::string& query);

    static float DistanceTo(float row);  // rows from just past the ball to the row
    static void WorldProgress(float d);

    static int32_t Goal() { return goal_; }
    static float GoalAsFloat() { return static_cast<float>(goal_); }
    static float ProgressPercent() { return progressPercent_; }
    static int32_t ProgressPercentage() { return progressPercentage_; }
    static bool GoalReached() { return goalReached_; }
    static float StartingDistance() { return startingDistance_; }
    static void SetStartingDistance(float distance) { startingDistance_ = distance; }  // a checkpoint's
    static bool BallDead() { return ballDead_; }
    static const GoalWall& Finish();
    static const GoalWall& Highscore();

    static inline mathutils::RangeInt highlightRange{1, 10};
    static inline game::PrefabID prefabID{PrefabType::General, PrefabName::FinishLine};
    static inline float WorldCenter = 2.5f;  // the x of the track's centre line

    // The run as the finish sees it; unset ones do nothing. The wall object is lent by and
    // given back to the geometry pools while LendWall and ReturnWall are unset.
    static inline std::function<float()> BallForward;  // the ball's y
    static inline std::function<int32_t()> GemsThisGame;
    static inline std::function<int32_t()> CrownsThisGame;
    static inline std::function<void(int32_t percent)> DisplayProgress;
    static inline std::function<void()> StartEndingWorld;
    static inline std::function<void(int32_t pickupType, int32_t crownIndex)> ApplyScoreFor;
    // Unset on purpose: the goal walls come from the geometry pools and show their renderer's
    // frames; tests set these to watch a wall.
    static inline std::function<engine::Transform*()> LendWall;
    static inline std::function<void(engine::Transform*)> ReturnWall;  // Unset on purpose: as LendWall
    // Unset on purpose: as LendWall.
    static inline std::function<std::unique_ptr<BlockFrames>(engine::Transform* block)> MakeBlockFrames;

    static void ResetForTests();

private:
    static inline int32_t goal_ = 0;
    static inline float progressPercent_ = 0.0f;
    static inline int32_t progressPercentage_ = 0;
    static inline bool goalReached_ = false;
    static inline float startingDistance_ = 0.0f;
    static inline bool ballDead_ = false;
    static inline std::unique_ptr<GoalWall> highscore_;
    static inline std::unique_ptr<GoalWall> finish_;
};

}  // namespace game
