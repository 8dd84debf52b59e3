/*
 * Steps the run once per frame and finds out what the ball has met. Update moves the ball first,
 * then UpdateRowProgress handles the rows crossed and looks up the tiles under the ball and its
 * clone. CheckTileUnderBall and RecordInSituCheckpoint read those tiles later in the same frame,
 * so the lookup must come before them. A death found on the way sets GameOver, which stops the
 * checkpoint and sends later frames to the game-over delay. LateUpdate then sets the speed and
 * moves the camera.
 */
#include <cmath>

#include "ball/Ball.h"
#include "ball/props/PropManager.h"
#include "ball/props/PropsShield.h"
#include "engine/runtime/Numeric.h"
#include "engine/scene/Time.h"
#include "foundation/FloatCompare.h"
#include "foundation/Singleton.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "level/LevelInformationDataModule.h"
#include "level/UnlockDataModule.h"
#include "level/animation/TileAnimator.h"
#include "level/objects/FinishManager.h"
#include "level/tiles/DangerType.h"
#include "level/tiles/Tile.h"
#include "level/tiles/TileBallLink.h"
#include "level/tiles/TileExternals.h"
#include "level/LevelExternals.h"
#include "level/track/LevelDesigner.h"
#include "level/track/WorldTheme.h"
#include "render/CameraControl.h"
#include "render/MidgroundManager.h"
#include "render/materials/MaterialManager.h"
#include "run/GameInput.h"
#include "run/GameManager.h"
#include "run/MusicPlayer.h"
#include "run/RunExternals.h"
#include "run/RunTrack.h"

namespace game {
namespace {

constexpr int32_t kLookAhead = 8;  // rows between an approach step and the reach step

// Themes on which the ball may move back a row without that counting as a new row.
bool OnlyForwardCounts(int32_t theme) {
    // These are theme numbers as CurrentWorldThemeNumber gives them, not the theme index that
    // OnNewRow uses for recolouring.
    switch (theme) {
        case 45:
        case 46:
        case 47:
        case 48:
        case 49:
        case 52:
        case 53:
        case 62:
        case 63:
            return true;
        default:
            return false;
    }
}

// Both jumping and any other state fail this test, so a snapshot is taken only from a ball rolling
// on one of the two floors.
bool IsRollingState(Ball::State state) {
    return state == Ball::State::Rolling || state == Ball::State::SecondFloorRolling;
}

}  // namespace

// ---- every frame ----

void GameManager::Update() {
    InGameSmoothDeltaTime.Add(engine::Time::deltaTime());
    GameInput::UpdateInputs();
    if (MaterialManager::bWorkInSpecTexture && issueRenderEvent) {
        issueRenderEvent(1);
    }
    if (handleBackKey) {
        handleBackKey();
    }
    // Input, the render event and the back key are served before this point, so they work even
    // while no run is ready.
    if (!runReady) {
        return;
    }
    RunExternals::Hud().UpdateHud();
    if (pendingEndGame && endGame) {
        endGame(false);
    }
    const bool stepped = !GamePaused;
    if (stepped) {
        // Comes before the row and tile checks, so they judge the ball where this frame has put
        // it. It also runs before the start and after a death, when an active ball still has to be
        // updated.
        UpdatePlayTime();
        if (GameStarted) {
            if (GameOver) {
                UpdateGameOverDelay();
            } else {
                UpdateRowProgress();
                UpdateShield();
                Singleton<PropManager>::GetInstance().OnUpdate();
                if (m_archivingCushion) {
                    m_archivingCushion->OnUpdate();
                }
                CheckTileUnderBall(currentTile, false);
                // The clone gets its own check, with a null tile when it is over a gap.
                // cloneTileRead tells that case from a clone whose tile was not looked up this
                // frame.
                if (Ball* ball = theBall_.Get(); ball != nullptr && ball->m_IsCloneMode && cloneTileRead) {
                    CheckTileUnderBall(cloneCurrentTile, true);
                }
                // Last of the checks, so a frame in which the ball died leaves no snapshot.
                RecordInSituCheckpoint();
            }
        }
        // Tiles and goals stop for a pause but not for the end of the run.
        TileAnimator::UpdateAnimation();
        FinishManager::UpdateGoals();
    }
    // Outside the pause test: while this flag is set, the ball is updated in a paused frame as
    // well.
    if (archivingInSituBeforePress) {
        UpdatePlayTime();
    }
    PublishState();
}

// ---- after every frame ----

void GameManager::LateUpdate() {
    // Runs after the whole of Update, so the speed follows the row the ball has just reached and
    // is not changed in a frame that ended the run.
    if (runReady && !GamePaused && GameStarted && !GameOver) {
        UpdateBallVelocity();
    }
    CameraControl::UpdateCamera();
    if (CameraControl::mainCamGroup) {
        MidgroundManager::UpdateMidground(CameraControl::mainCamGroup->position().y);
    }
}

void GameManager::UpdatePlayTime() {
    if (GameStarted) {
        PlayTime += engine::Time::deltaTime();
    }
    if (ballActive) {
        if (Ball* ball = theBall_.Get()) {
            ball->UpdateBall();
        }
    }
}

void GameManager::UpdateShield() {
    if (PropsShield::IsUseingShield()) {
        PropsShield::UpdateProps();
    }
}

void GameManager::UpdateBallVelocity() {
    if (!LevelDesigner::VelocityIsNotMaxed()) {
        return;
    }
    if (Ball* ball = theBall_.Get()) {
        ball->SetVelocity(LevelDesigner::GetVelocity(ball->RowNum()));
    }
}

// Every row the ball crossed since the last handled one gets the checkpoint and wall tests, so
// that a ball moved on by more than a row in a frame misses none of them.
void GameManager::UpdateRowProgress() {
    // Cleared first, so that last frame's tile is not used again when the ball is off the track or
    // there is no track.
    currentTileValid = false;
    currentTile = nullptr;
    Ball* ball = theBall_.Get();
    const int32_t row = BallRowNum();
    // Where only forward counts, stepping from row 12 back to 11 leaves lastRowNum at 12, and
    // returning to 12 is no new row either. On other themes both steps count.
    const bool counts = !OnlyForwardCounts(LevelDesigner::CurrentWorldThemeNumber()) || row >= lastRowNum;
    if (row != lastRowNum && counts) {
        // Going from row 10 to 13 tests 11, 12 and 13: the first two at y 11 and 12, the last at
        // the ball's real position. Going back from 13 to 10 tests row 10 alone.
        const int32_t first = row > lastRowNum ? lastRowNum + 1 : row;
        lastRowNum = row;
        // Called once however many rows were crossed; the track is advanced straight to the final
        // row.
        OnNewRow();
        const engine::Vector3 position = BallPosition();
        for (int32_t crossed = first; crossed <= row; ++crossed) {
            engine::Vector3 at = position;
            if (crossed != row) {
                at.y = static_cast<float>(crossed);  // the start of a row the ball went through
            }
            engine::Vector3 ahead = at;
            ahead.y += static_cast<float>(kLookAhead);
            // Each crossed row is tested twice, once eight rows ahead and once in place. From row
            // 42 the first test looks at row 50, and the second looks there when the ball arrives.
            if (m_archivingController) {
                if (m_archivingController->IsArchiving(ahead)) {
                    m_archivingController->ReachBefore();
                }
                if (m_archivingController->IsArchiving(at)) {
                    m_archivingController->Reach();
                }
            }
            if (LevelInformationDataModule::m_levelFragWallsApply && levelFragManager) {
                if (levelFragManager->IsCrossingNextWall(ahead)) {
                    levelFragManager->PlayApproachEffect();
                }
                if (levelFragManager->IsCrossingNextWall(at)) {
                    levelFragManager->OnWallPassed();
                }
            }
            if (LevelExternals::TowerRun()) {
                if (RunExternals::TowerWallAhead) {
                    RunExternals::TowerWallAhead(ahead.y);
                }
                if (RunExternals::TowerWallAt) {
                    RunExternals::TowerWallAt(at.y);
                }
            }
        }
        // Unlike the tests in the loop, this gets just the ball's real position, once per new row.
        if (RunExternals::CollectItemNear) {
            RunExternals::CollectItemNear(position.x, position.y, position.z);
        }
        UpdateUnlockByProgress();
    }
    // Looked up every frame and not only on a new row, since the ball can change lane within a
    // row. A hidden tile is treated as no tile at all.
    if (track_ != nullptr && ball != nullptr) {
        const mathutils::IntPair tile = BallTilePosition();
        if (track_->IsValidIndex(tile.y, tile.x)) {
            currentTile = track_->TileAt(tile.y, tile.x);
            currentTileValid = currentTile != nullptr;
            if (currentTile != nullptr && track_->IsHidden(*currentTile)) {
                currentTile = nullptr;
                currentTileValid = false;
            }
        }
        cloneCurrentTile = nullptr;
        // Set even if no tile is found below, so a clone over a gap is still checked and can fall.
        cloneTileRead = ball->m_IsCloneMode;
        if (ball->m_IsCloneMode) {
            const mathutils::IntPair clone = ball->CloneTilePosition();
            if (track_->IsValidIndex(clone.y, clone.x)) {
                Tile* tileUnderClone = track_->TileAt(clone.y, clone.x);
                if (tileUnderClone != nullptr && !track_->IsHidden(*tileUnderClone)) {
                    cloneCurrentTile = tileUnderClone;
                }
            }
        }
    } else {
        cloneCurrentTile = nullptr;
        cloneTileRead = false;
    }
}

// The event repeats on every new row until the level is unlocked.
// The shares come from the tables; the lock state is read from the store only once the progress
// has reached one, so that a new row reads nothing there before.
void GameManager::UpdateUnlockByProgress() {
    const float progress = FinishManager::ProgressPercent();
    const LevelInformationRecord* record = LevelInformationDataModule::GetRecord(GameManagerState::WorldNum);
    float threshold = 0.0f;
    bool unlocks = record != nullptr && progress >= record->m_passThreshold &&
                   LevelInformationDataModule::TryGetCurrentLockedInfo(threshold) && progress >= threshold;
    // The second table is asked only if the first did not unlock. Each source is a double gate:
    // progress must reach the table's share and then the value returned with the lock state.
    if (!unlocks) {
        const auto share = UnlockDataModule::m_passThresholds.find(WorldNum());
        float fraction = 0.0f;
        unlocks = share != UnlockDataModule::m_passThresholds.end() && progress >= share->second &&
                  UnlockDataModule::IsLockedProgressLevel(WorldNum(), fraction) && progress >= fraction;
    }
    if (unlocks) {
        Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(LocalMessageType::CC_EXPERIENED_LEVEL_END));
    }
}

void GameManager::OnNewRow() {
    if (track_ != nullptr) {
        track_->DisplayRow();
        track_->AdvanceTo(BallRowNum());
    }
    if (LevelDesigner::ShouldRecolorWorld(BallRowNum())) {
        // Read once, so the materials and the midground change to the same theme.
        const int32_t themeIndex = LevelDesigner::CurrentWorldThemeIndex();
        MaterialManager::StartRecolorTo(themeIndex);
        ApplyPostEffects();
        MaterialManager::EndRecolor(false);
        MidgroundManager::StartGeneratingFor(themeIndex);
    }
    if (track_ != nullptr) {
        track_->SegmentMoveForward();
        if (Ball::IsLv4OHiddenMode || TileBallLink::IsLv4OHiddenMode) {
            // With the ball on row 20, the hidden tiles of row 26 are shown in every lane. They
            // must appear before the ball gets there, because a hidden tile counts as a gap.
            // Beyond the end of the track IsValidIndex gives no tile.
            const int32_t ahead = BallRowNum() + 6;
            for (int32_t lane = 0; lane < track_->LaneCount(); ++lane) {
                Tile* tile = track_->IsValidIndex(ahead, lane) ? track_->TileAt(ahead, lane) : nullptr;
                if (tile != nullptr && track_->IsHidden(*tile)) {
                    track_->ShowHidden(*tile);
                }
            }
        }
    }
}

void GameManager::CheckTileUnderBall(Tile* tile, bool cloneBall) {
    Ball* ball = theBall_.Get();
    if (track_ == nullptr || ball == nullptr) {
        return;
    }
    if (tile != nullptr && track_->CanKillBall(*tile) && !track_->IsHidden(*tile)) {
        // The kind passed on if ShouldKillBall returns true without choosing another.
        TileDangerType danger = TileDangerType::Danger;
        if (track_->ShouldKillBall(*tile, ball->IsJumping(), BallPosition(), danger)) {
            TileExternals::debugBallKilled = true;
            // There is no return here: the hit may have been absorbed, so the tile's triggers and
            // the fall test still follow. If the ball did die, FallToDeath sees GameOver and does
            // nothing.
            KillBall(danger, cloneBall);
        }
    }
    if (tile != nullptr) {
        // At most one of the three fires per call, and the laser goes first.
        if (track_->IsLaserTriggerPending(*tile)) {
            track_->TriggerLaser(*tile);
        } else if (track_->IsBeanPending(*tile)) {
            track_->EatBean(*tile);
        } else if (track_->IsQueryPending(*tile)) {
            track_->QueryEnd(*tile);
        }
    }
    // A ball that has left the track beside a tall tree hits the tree instead of falling. The
    // return holds even if a shield absorbed the hit, so one contact does not also become a fall
    // in this frame.
    if (tile == nullptr && !mOutTileDanger.empty() && CheckTallTreeHit()) {
        return;
    }
    const bool hidden = tile != nullptr && track_->IsHidden(*tile);
    if ((ball->CanFall(tile) || hidden) && !Not_Death && !Game_Not_Death) {
        FallToDeath(cloneBall);
    }
}

bool GameManager::CheckTallTreeHit() {
    const engine::Vector3 ball = BallPosition();
    bool killed = false;
    for (const engine::Vector3& danger : mOutTileDanger) {
        // For a danger at y 20 the ball is hit from 20.5 to 25.5, both ends included.
        if (ball.y < danger.y + 0.5f || ball.y > danger.y + 5.5f) {
            continue;
        }
        // Only dangers at x 0.5 or 4.5 count, and only when the ball is half a unit or more to
        // their outer side, at x 0 or less, or 5 or more.
        const bool leftEdge = mathutils::Approximately(danger.x, 0.5f) && ball.x <= 0.0f;
        const bool rightEdge = mathutils::Approximately(danger.x, 4.5f) && ball.x >= 5.0f;
        if (leftEdge || rightEdge) {
            KillBall(TileDangerType::TallTree, false);
            killed = true;
        }
    }
    return killed;
}

void GameManager::RecordInSituCheckpoint() {
    if (GameOver || !m_archivingController) {
        return;
    }
    // Until there is archiving data, the first snapshot waits for 10 percent progress.
    if (m_archivingController->m_currentArchivingData() == nullptr && FinishManager::ProgressPercentage() < 10) {
        return;
    }
    Ball* ball = theBall_.Get();
    // A resumed ball must have ground to stand on, so gaps, killing tiles and balls in the air are
    // passed over.
    if (!currentTileValid || currentTile == nullptr || ball == nullptr || track_ == nullptr ||
        track_->CanKillBall(*currentTile) || !IsRollingState(ball->state)) {
        return;
    }
    ArchivingInSituData& snapshot = m_archivingController->CreateInSituData();
    const engine::Vector3 tilePosition = currentTile->GetPosition();
    // This runs every frame, but a snapshot that already holds this tile's position is left as it
    // is, including its music time.
    if (engine::Vector3::Distance(tilePosition, snapshot.m_position) < engine::FloatEpsilon) {
        return;
    }
    // The state test above let through just the two rolling states, so anything but Rolling is the
    // second floor.
    snapshot.m_floor = ball->state == Ball::State::Rolling ? EFloor::One : EFloor::Two;
    snapshot.m_position = tilePosition;
    snapshot.m_time = MusicPlayer::mInstance().GetTime();
    snapshot.m_rowNumber = BallTilePosition().y;
    snapshot.m_progress = FinishManager::ProgressPercent();
    snapshot.m_startingDistance = static_cast<float>(LevelDesigner::WorldLength());
    snapshot.m_themeIndexCurrent = LevelDesigner::CurrentWorldTheme().themeIndexCurrent;
    snapshot.m_themeIndexGenerating = LevelDesigner::CurrentWorldTheme().themeIndexGenerating;
    // The saved block starts one row behind the tile: at y 20 baseRow is 19, so r 0 is row 19 and
    // r 1 is the ball's own row.
    const int32_t baseRow = engine::FloatToInt(std::floor(tilePosition.y)) - 1;
    for (int32_t r = 0; r < ArchivingInSituData::saveRowNum; ++r) {
        for (int32_t lane = 0; lane < ArchivingInSituData::laneCount; ++lane) {
            float& cell = snapshot.m_animationTime[static_cast<size_t>(r)][static_cast<size_t>(lane)];
            // Zeroed first, so a cell with no tile or no transition does not keep a time from an
            // earlier snapshot.
            cell = 0.0f;
            const int32_t row = baseRow + r;
            Tile* tile = track_->IsValidIndex(row, lane) ? track_->TileAt(row, lane) : nullptr;
            float time = 0.0f;
            if (tile != nullptr && track_->TransitionTime(*tile, time)) {
                cell = time;
            }
        }
    }
}

}  // namespace game
