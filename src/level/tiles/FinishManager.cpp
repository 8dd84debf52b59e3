/*
 * Runs the two goal walls of a world, one at the highscore and one at the finish, and measures the
 * run's progress. ShowAt borrows a wall and wraps its tiles, UpdateGoals moves each wall through
 * waiting, visible, ready and shattering, and Clear restores the tiles and gives the wall back.
 * The finish wall's update also feeds WorldProgress, whose percentage SaveProgress records at the
 * finish or on death. Both walls share the manager's goal, progress and dead-ball state.
 * Initialize must come first, since ShowFinishAt, ShowHighscoreAt and UpdateGoals do nothing until
 * it has made the walls.
 */
#include "level/tiles/FinishManager.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "foundation/Easing.h"
#include "foundation/GameLog.h"
#include "foundation/Singleton.h"
#include "foundation/TransformUtils.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "level/GameManagerState.h"
#include "level/WorldProgressStore.h"
#include "level/tiles/TileBallLink.h"
#include "level/tiles/TileExternals.h"
#include "level/tiles/TileFrames.h"
#include "level/track/LevelDesigner.h"

namespace game {

namespace {

constexpr int32_t kProgressSaved = 65;

float EaseIn(float t) {
    return Easing::EaseSine(t, true, false);
}

}  // namespace

// ---- wall tiles ----

FinishManager::WallTile::WallTile(engine::Transform* transform_, int32_t number, bool isHighscore)
    : transform(transform_),
      firstFrame(isHighscore ? 2 : 0),
      fullAnim(!isHighscore),
      startPosition(transform_->localPosition()),
      startRotation(transform_->localRotation()),
      xPercent((transform_->localPosition().x + 0.5f) / -5.0f),
      onTopRow(number % 2 == 0) {
    if (MakeBlockFrames) {
        block = MakeBlockFrames(transform_);
    } else {
        // Kept with the pooled wall, so that showing a wall allocates no list.
        frames = std::static_pointer_cast<TileFrames>(TileFrames::Make(transform_, "state"));
    }
    // Each kind of wall has its own pair of frames, 0 and 1 for the finish and 2 and 3 for the
    // highscore. The second of the pair is shown until SetHitPoint switches to the first.
    ShowFrame(firstFrame + 1);
}

void FinishManager::WallTile::ShowFrame(int32_t frame) {
    if (block) {
        block->Show(frame);
    } else if (frames) {
        frames->Show(frame);
    }
}

// Prepares the tile for Shatter from the place where the ball struck. The ball's x comes relative
// to the world's centre, and proximity is the signed sideways distance as a part of the five-lane
// width. With the ball at 1.0 its share is 3.5 / -5 = -0.7; a tile at local x -3 has xPercent 0.5,
// so its proximity is -0.2.
void FinishManager::WallTile::SetHitPoint(float ballXPos, bool ballJumping) {
    animDirection = ballJumping ? -1.0f : 1.0f;
    proximity = xPercent + (ballXPos + 2.5f) / -5.0f;
    proximityAbs = std::fabs(proximity);
    riseSpeedMax = -0.1f;
    moveVector = engine::Vector3(proximity * 0.1f, 1.0f, 0.0f);
    float e = EaseIn(proximityAbs);
    // Tiles further from the ball rise later, and the top row 0.15 sooner than the one below. A
    // delay below zero just means that the tile rises from the first update.
    riseDelay = (onTopRow ? e - 0.1f : e) * 1.5f;
    risingUp = false;
    risingUpFast = false;
    ShowFrame(firstFrame);
}

void FinishManager::WallTile::Shatter(float t, float shatterTimer, float p) {
    if (!transform) {
        return;
    }
    // Finish tiles fly off, pushed along moveVector and then lifted; highscore tiles turn and hop
    // in place.
    if (fullAnim) {
        engine::Vector3 next = transform->position() + moveVector * (shatterForce * t);
        if (shatterTimer > riseDelay) {
            risingUp = true;
        }
        float m = 1.0f;
        if (!risingUpFast) {
            // Eases the lift in once the delay is over and latches it at full strength when r
            // passes 1. Before the delay ends r is negative, but the lift is not applied then
            // because risingUp is still false.
            float r = (shatterTimer - riseDelay) / shatterRiseSmoothTime;
            if (r > 1.0f) {
                risingUpFast = true;
            } else {
                m = EaseIn(r);
            }
        }
        if (risingUp) {
            next.z += m * riseSpeedMax;
        }
        transform->SetPosition(next);
        return;
    }
    // The turn starts when the wall's progress p reaches the tile's distance, so it spreads
    // outwards from the ball. For a distance of 0.2 it runs from p 0.2 to 0.7, with 180 degrees
    // reached at 0.45, which is also where the hop ends.
    float a = std::clamp((p - proximityAbs) / 0.5f, 0.0f, 1.0f);
    transform->SetLocalEulerAngles(engine::Vector3(a * 360.0f * animDirection, 0.0f, 0.0f));
    float b = Easing::SineWave01(std::clamp((p - proximityAbs) / 0.25f, 0.0f, 1.0f));
    transform->SetLocalPosition(startPosition + engine::Vector3(0.0f, b * 0.125f, 0.0f));
}

// Must run before the wall goes back to its pool: the next WallTile made on this transform takes
// the position and rotation it finds as its start.
void FinishManager::WallTile::Reset() {
    if (transform) {
        transform->SetLocalPosition(startPosition);
        transform->SetLocalRotation(startRotation);
    }
}

// ---- goal walls ----

FinishManager::GoalWall::GoalWall(bool isHighscore) : IsHighscore(isHighscore) {
    wallTiles.reserve(wallTilesReserved);
    shatterTimeMax = isHighscore ? shatterTimeHighscoreMax : shatterTimeFinishMax;
    Reset();
}

void FinishManager::GoalWall::Reset() {
    if (IsShown) {
        Clear();
    }
    state = State::Offscreen;
    IsShown = false;
    if (IsFinish()) {
        // The constructor comes through here, so progress is counted from where the ball is when
        // Initialize builds the finish wall.
        startingDistance_ = DistanceTo(GoalAsFloat());
    }
}

void FinishManager::GoalWall::ShowAt(int32_t tileDistance) {
    if (IsShown) {
        GameLog::LogWarning(engine::Format("FGGW: WARNING: Asked to show {0} goal twice, once at {1} and again at {2}",
                                           IsHighscore ? "highscore" : "finish", Distance, tileDistance));
        Clear();
    }
    // The highscore wall stands two rows beyond the row asked for.
    Distance = IsHighscore ? tileDistance + 2 : tileDistance;
    DistanceAsFloat = static_cast<float>(Distance);
    wallTiles.clear();
    // LendWall has precedence over the shared geometry pool. If neither gives a wall, the goal
    // still counts as shown and goes through its states, only without tiles.
    wall = LendWall ? LendWall() : TileExternals::GetGeo ? TileExternals::GetGeo(prefabID) : nullptr;
    if (wall) {
        engine::Transform* anim = TransformUtils::FindPath(wall, "anim");
        if (anim != nullptr) {
            int32_t number = 0;
            for (int32_t i = 0; i < anim->childCount(); ++i) {
                engine::Transform* child = anim->GetChild(i);
                if (StartsWith(child->gameObject()->name, wallTileName)) {
                    // The number counts matching children only, so other children do not disturb
                    // which tiles fall on the top row.
                    wallTiles.emplace_back(child, number++, IsHighscore);
                }
            }
        }
        wall->SetPosition(engine::Vector3(WorldCenter, DistanceAsFloat - 0.5f, -0.5f));
    }
    IsShown = true;
    state = State::Waiting;
}

// Only the finish wall moves the progress on. While hidden it measures to the goal itself, and a
// hidden highscore wall answers -1.
float FinishManager::GoalWall::DistanceAndPercent() const {
    if (IsShown) {
        float d = DistanceTo(DistanceAsFloat);
        if (IsFinish()) {
            WorldProgress(d);
        }
        return d;
    }
    if (IsHighscore) {
        return -1.0f;
    }
    float d = DistanceTo(GoalAsFloat());
    WorldProgress(d);
    return d;
}

void FinishManager::GoalWall::UpdateGoalWall() {
    float d = -1.0f;
    // The finish is measured even while hidden, because progress has to rise long before its wall
    // comes into view.
    if (IsShown || IsFinish()) {
        d = DistanceAndPercent();
    }
    if (!IsShown) {
        return;
    }
    // At most one state is passed per update, so a wall reached in a single leap still takes
    // several updates before it shatters.
    switch (state) {
        case State::Waiting:
            if (d <= static_cast<float>(highlightRange.Max)) {
                state = State::Visible;
            }
            break;
        case State::Visible:
            // True from a distance of 1 row downwards.
            if ((d - 1.0f) / 9.0f <= 0.0f) {
                state = State::Ready;
            }
            break;
        case State::Ready:
            // A dead ball leaves the wall standing, with no score, save or ending.
            if (d <= 0.0f && !ballDead_) {
                state = State::Shattering;
                shatterTimer = 0.0f;
                engine::Vector3 ball = TileBallLink::BallPosition();
                bool jumping = TileBallLink::Jumping();
                for (WallTile& tile : wallTiles) {
                    tile.SetHitPoint(ball.x - WorldCenter, jumping);
                }
                if (IsHighscore) {
                    if (ApplyScoreFor) {
                        ApplyScoreFor(static_cast<int32_t>(TilePickupType::Big), 0);
                    } else if (TileExternals::ApplyScoreFor) {
                        TileExternals::ApplyScoreFor(TilePickupType::Big, 0);
                    }
                } else {
                    // The distance was taken at the top of this same update, so the percentage
                    // saved here is already this frame's.
                    SaveProgress(true);
                    SaveProgress(false);
                    if (StartEndingWorld) {
                        StartEndingWorld();
                    } else if (TileBallLink::StartEndingWorld) {
                        TileBallLink::StartEndingWorld();
                    }
                }
            }
            break;
        case State::Shattering: {
            float t = engine::Time::smoothDeltaTime();
            shatterTimer += t;
            float p = shatterTimer >= shatterTimeMax ? 1.0f : shatterTimer / shatterTimeMax;
            for (WallTile& tile : wallTiles) {
                tile.Shatter(t, shatterTimer, p);
            }
            // Cleared only after the tiles have had their step at p 1. Clear also sets the state
            // to Offscreen, which ends the updates for this wall.
            if (shatterTimer >= shatterTimeMax) {
                Clear();
            }
            break;
        }
        case State::Offscreen:
            break;
    }
}

void FinishManager::GoalWall::Clear() {
    if (IsShown) {
        for (WallTile& tile : wallTiles) {
            tile.Reset();
        }
        // Given back, not parked: the pool counts it as lent until then.
        if (wall && ReturnWall) {
            ReturnWall(wall.Get());
        } else if (wall && TileExternals::GiveGeo) {
            TileExternals::GiveGeo(wall.Get(), prefabID, true);
        }
        wall = nullptr;
        IsShown = false;
    }
    // Set even when nothing was shown, so clearing twice is harmless.
    state = State::Offscreen;
}

// ---- the manager ----

float FinishManager::DistanceTo(float row) {
    float ballY = BallForward ? BallForward() : TileBallLink::BallPosition().y;
    // Measured from one row ahead of the ball's position: a ball at y 39 has already reached row
    // 40, with distance 0.
    return row - (ballY + 1.0f);
}

const FinishManager::GoalWall& FinishManager::Finish() {
    static const GoalWall none(false);
    return finish_ ? *finish_ : none;
}

// Before Initialize the caller gets a wall that is not shown, so the reference can be read at any
// time.
const FinishManager::GoalWall& FinishManager::Highscore() {
    static const GoalWall none(true);
    return highscore_ ? *highscore_ : none;
}

void FinishManager::WorldProgress(float d) {
    // A run set up on the goal itself has no distance to cover: it counts as there.
    if (startingDistance_ == 0.0f) {
        progressPercent_ = d <= 0.0f ? 1.0f : 0.0f;
    } else {
        progressPercent_ = 1.0f - d / startingDistance_;
    }
    // The percentage only ever rises: from a starting distance of 200, 50 rows left give 75, and a
    // later lower value is ignored. Reaching 100 latches goalReached_, and a death freezes the
    // number too, so DisplayProgress is called only for a new highest value.
    auto a = static_cast<int32_t>(std::floor(progressPercent_ * 100.0f));
    if (!goalReached_ && !ballDead_ && progressPercentage_ < a) {
        progressPercentage_ = a;
        if (progressPercentage_ > 99) {
            goalReached_ = true;
        }
        if (DisplayProgress) {
            DisplayProgress(progressPercentage_);
        }
    }
}

void FinishManager::Initialize(float worldCenterX) {
    goal_ = LevelDesigner::WorldLength();
    WorldCenter = worldCenterX;
    progressPercent_ = 0.0f;
    progressPercentage_ = 0;
    goalReached_ = false;
    highscore_ = std::make_unique<GoalWall>(true);
    finish_ = std::make_unique<GoalWall>(false);
    ballDead_ = false;
}

void FinishManager::ShowFinishAt(int32_t tileDistance) {
    if (finish_) {
        finish_->ShowAt(tileDistance);
    }
}

void FinishManager::ShowHighscoreAt(int32_t tileDistance) {
    if (highscore_) {
        highscore_->ShowAt(tileDistance);
    }
}

void FinishManager::UpdateGoals() {
    if (highscore_) {
        highscore_->UpdateGoalWall();
    }
    if (finish_) {
        finish_->UpdateGoalWall();
    }
}

void FinishManager::Clear() {
    if (highscore_) {
        highscore_->Clear();
    }
    if (finish_) {
        finish_->Clear();
    }
}

void FinishManager::OnDeath() {
    // Saves the percentage reached, then sets the flag that stops it from rising and keeps a ready
    // wall from shattering.
    SaveProgress(true);
    ballDead_ = true;
}

// Stores one half of a run's result per call: the percentage for true, the gems and crowns for
// false. A count whose hook is not set is stored as 0.
void FinishManager::SaveProgress(bool isProgress) {
    if (isProgress) {
        Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(kProgressSaved));
        WorldProgressStore::RecordRun(GameManagerState::WorldIndex(), progressPercentage_, true);
    } else {
        WorldProgressStore::RecordRun(GameManagerState::WorldIndex(), GemsThisGame ? GemsThisGame() : 0,
                                      CrownsThisGame ? CrownsThisGame() : 0);
    }
}

bool FinishManager::StartsWith(const std::string& text, const std::string& query) {
    // An empty query matches nothing here, unlike the usual prefix rule. A text shorter than the
    // query fails in the comparison below.
    if (text.empty() || query.empty()) {
        return false;
    }
    return text.compare(0, query.size(), query) == 0;
}

void FinishManager::ResetForTests() {
    // This state outlives a single run, so values and hooks are put back together; a hook left set
    // would carry over into the next test. The centre of 2.5 is the middle of five lanes.
    goal_ = 0;
    progressPercent_ = 0.0f;
    progressPercentage_ = 0;
    goalReached_ = false;
    startingDistance_ = 0.0f;
    highscore_.reset();
    finish_.reset();
    ballDead_ = false;
    WorldCenter = 2.5f;
    BallForward = nullptr;
    GemsThisGame = nullptr;
    CrownsThisGame = nullptr;
    DisplayProgress = nullptr;
    StartEndingWorld = nullptr;
    ApplyScoreFor = nullptr;
    LendWall = nullptr;
    ReturnWall = nullptr;
    MakeBlockFrames = nullptr;
}

}  // namespace game
