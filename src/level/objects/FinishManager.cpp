/*
 * Tracks how far the ball has come and drives two goal walls, the highscore and the finish,
 * through the same states. Initialize sets the starting distance that the percentage is measured
 * against; ShowAt places a wall, and UpdateGoals then moves each wall on by at most one state per
 * call. The walls are static, as is the progress they feed. Reaching the finish saves the run and
 * starts the ending, while a death saves progress alone and blocks both further progress and
 * shattering.
 */
#include "level/objects/FinishManager.h"

#include <cmath>

#include "engine/runtime/Format.h"
#include "engine/runtime/Numeric.h"
#include "engine/scene/Time.h"
#include "foundation/GameLog.h"
#include "foundation/Singleton.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "level/GameManagerState.h"
#include "level/WorldProgressStore.h"
#include "level/pools/BufferManager.h"
#include "level/track/LevelDesigner.h"

namespace game {
namespace {

constexpr int32_t kHighlightRows = 10;  // the upper bound of the highlight range
constexpr int32_t kPickupBig = 0;
constexpr int32_t kEventLastMaxScore = 65;

const PrefabID kFinishLine{PrefabType::General, PrefabName::FinishLine};

}  // namespace

FinishManager::GoalWall FinishManager::highscore_;
FinishManager::GoalWall FinishManager::finish_;

void FinishManager::Initialize(float worldCenterX) {
    // The goal is set before the finish wall is reset below, because that reset measures the
    // starting distance to it.
    goal_ = LevelDesigner::WorldLength();
    WorldCenter = worldCenterX;
    progressPercent_ = 0.0f;
    progressPercentage_ = 0;
    goalReached_ = false;
    highscore_ = GoalWall{};
    // Set before ResetWall, which would otherwise treat this wall as the finish and measure the
    // starting distance from it.
    highscore_.IsHighscore = true;
    highscore_.shatterTimeMax = 1.0f;
    ResetWall(highscore_);
    finish_ = GoalWall{};
    finish_.shatterTimeMax = 4.0f;
    ResetWall(finish_);
    ballDead_ = false;
}

float FinishManager::DistanceTo(float row) {
    const float forward = BallForward ? BallForward() : 0.0f;
    // The ball counts as one row further on than its position: row 100 with the ball at 40 leaves
    // 59. Without a BallForward callback the position is taken as 0.
    return row - (forward + 1.0f);
}

void FinishManager::ResetWall(GoalWall& wall) {
    if (wall.IsShown) {
        ClearWall(wall);
    }
    wall.state = GoalWall::State::Offscreen;
    wall.IsShown = false;
    if (!wall.IsHighscore) {
        startingDistance_ = DistanceTo(GoalAsFloat());
    }
}

void FinishManager::ShowFinishAt(int32_t tileDistance) {
    ShowAt(finish_, tileDistance);
}

void FinishManager::ShowHighscoreAt(int32_t tileDistance) {
    ShowAt(highscore_, tileDistance);
}

void FinishManager::ShowAt(GoalWall& wall, int32_t tileDistance) {
    if (wall.IsShown) {
        GameLog::Log(engine::Format("FGGW: WARNING: Asked to show {0} goal twice, once at {1} and again at {2}",
                                    wall.IsHighscore ? "highscore" : "finish", wall.Distance, tileDistance));
        // The earlier wall object is given back first, since the reference to it is overwritten
        // below.
        ClearWall(wall);
    }
    // The highscore wall stands two rows beyond the requested one: 50 becomes 52, and its object
    // is placed at 51.5 along y.
    wall.Distance = wall.IsHighscore ? engine::WrapAdd(tileDistance, 2) : tileDistance;
    wall.DistanceAsFloat = static_cast<float>(wall.Distance);
    wall.wall = LendWall ? LendWall() : BufferManager::GetGeo(kFinishLine);
    if (engine::Transform* object = wall.wall.Get()) {
        object->SetPosition({WorldCenter, wall.DistanceAsFloat - 0.5f, -0.5f});
    }
    wall.IsShown = true;
    wall.state = GoalWall::State::Waiting;
}

void FinishManager::UpdateGoals() {
    UpdateGoalWall(highscore_);
    UpdateGoalWall(finish_);
}

void FinishManager::UpdateGoalWall(GoalWall& wall) {
    float distance = -1.0f;
    // The finish is measured even while its wall is hidden, because that measurement also updates
    // the world progress. A hidden highscore wall has nothing to measure.
    if (wall.IsShown || !wall.IsHighscore) {
        distance = DistanceAndPercent(wall);
    }
    if (!wall.IsShown) {
        return;
    }
    switch (wall.state) {
        case GoalWall::State::Waiting:
            if (distance <= static_cast<float>(kHighlightRows)) {
                wall.state = GoalWall::State::Visible;
            }
            break;
        case GoalWall::State::Visible:
            // This holds once the distance is 1 or less: at 10 the quotient is 1, at 1 it is 0.
            if ((distance - 1.0f) / 9.0f <= 0.0f) {
                wall.state = GoalWall::State::Ready;
            }
            break;
        case GoalWall::State::Ready:
            // A dead ball leaves the wall in Ready, so neither the reward nor the ending can
            // follow a death.
            if (distance <= 0.0f && !ballDead_) {
                wall.state = GoalWall::State::Shattering;
                wall.shatterTimer = 0.0f;
                if (wall.IsHighscore) {
                    if (ApplyScoreFor) {
                        ApplyScoreFor(kPickupBig, 0);
                    }
                } else {
                    // Progress was refreshed at the top of this same update, so the saved
                    // percentage is current. Both records are written before the ending starts.
                    SaveProgress(true);
                    SaveProgress(false);
                    if (StartEndingWorld) {
                        StartEndingWorld();
                    }
                }
            }
            break;
        case GoalWall::State::Shattering:
            wall.shatterTimer += engine::Time::smoothDeltaTime();
            // The wall object stays lent while it shatters, 1 second for the highscore and 4 for
            // the finish, and is given back here.
            if (wall.shatterTimer >= wall.shatterTimeMax) {
                ClearWall(wall);
            }
            break;
        case GoalWall::State::Offscreen:
            break;
    }
}

float FinishManager::DistanceAndPercent(GoalWall& wall) {
    if (wall.IsShown) {
        const float distance = DistanceTo(wall.DistanceAsFloat);
        if (!wall.IsHighscore) {
            WorldProgress(distance);
        }
        return distance;
    }
    if (wall.IsHighscore) {
        return -1.0f;
    }
    // With no finish wall shown, progress is measured to the goal row itself.
    const float distance = DistanceTo(GoalAsFloat());
    WorldProgress(distance);
    return distance;
}

void FinishManager::WorldProgress(float distance) {
    // A starting distance of 200 with 50 left gives 0.75, so 75 percent. A zero starting distance
    // yields 0 instead of a division by zero.
    progressPercent_ = startingDistance_ != 0.0f ? 1.0f - distance / startingDistance_ : 0.0f;
    const int32_t percent = engine::FloatToInt(std::floor(progressPercent_ * 100.0f));
    // The whole percentage only rises, so DisplayProgress is called once per new value and not on
    // each frame. It freezes at death or once it has reached 100.
    if (!goalReached_ && !ballDead_ && progressPercentage_ < percent) {
        progressPercentage_ = percent;
        if (progressPercentage_ > 99) {
            goalReached_ = true;
        }
        if (DisplayProgress) {
            DisplayProgress(progressPercentage_);
        }
    }
}

void FinishManager::ClearWall(GoalWall& wall) {
    if (wall.IsShown) {
        if (engine::Transform* object = wall.wall.Get()) {
            // The callback replaces the pool as the receiver. If the object no longer exists,
            // nothing is given back and only the reference is dropped.
            if (ReturnWall) {
                ReturnWall(object);
            } else {
                BufferManager::GiveGeo(object, kFinishLine);
            }
        }
        wall.wall = nullptr;
        // Clearing the flag keeps a second call from giving the same object back twice.
        wall.IsShown = false;
    }
    wall.state = GoalWall::State::Offscreen;
}

void FinishManager::Clear() {
    ClearWall(highscore_);
    ClearWall(finish_);
}

void FinishManager::OnDeath() {
    // Only the percentage is recorded on a death; gems and crowns are saved when the finish is
    // reached.
    SaveProgress(true);
    ballDead_ = true;
}

void FinishManager::SaveProgress(bool isProgress) {
    const int32_t world = GameManagerState::WorldIndex();
    if (isProgress) {
        Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(kEventLastMaxScore));
        WorldProgressStore::RecordRun(world, progressPercentage_, true);
        return;
    }
    // Missing callbacks count as zero gems and zero crowns.
    WorldProgressStore::RecordRun(world, GemsThisGame ? GemsThisGame() : 0, CrownsThisGame ? CrownsThisGame() : 0);
}

void FinishManager::ResetForTests() {
    goal_ = 0;
    progressPercent_ = 0.0f;
    progressPercentage_ = 0;
    goalReached_ = false;
    startingDistance_ = 0.0f;
    ballDead_ = false;
    // The walls are replaced without handing their objects back, unlike in Clear.
    highscore_ = GoalWall{};
    finish_ = GoalWall{};
    WorldCenter = 2.5f;
    BallForward = nullptr;
    GemsThisGame = nullptr;
    CrownsThisGame = nullptr;
    DisplayProgress = nullptr;
    StartEndingWorld = nullptr;
    ApplyScoreFor = nullptr;
    LendWall = nullptr;
    ReturnWall = nullptr;
}

}  // namespace game
