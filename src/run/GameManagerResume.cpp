/*
 * Restarts a run from a saved record instead of from the start of the level. ArchivingEndGame
 * tears the old run down and ArchivingRestart hands over to SetUpRunFromCheckpoint, which uses
 * archivingType to choose between the last checkpoint and the in-place snapshot. Level data,
 * track, ball, camera and HUD are then rebuilt around that record, with input off until a delayed
 * prompt opens. An in-place resume also restores tile and ball state and pauses one frame later,
 * and it stays paused until the first press calls UnpauseGame.
 */
#include <cmath>
#include <string>

#include "ball/Ball.h"
#include "ball/BallBase.h"
#include "content/ServerConfigs.h"
#include "engine/runtime/Numeric.h"
#include "foundation/Singleton.h"
#include "foundation/TransformUtils.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "level/GameManagerState.h"
#include "level/LevelExternals.h"
#include "level/LevelInformationDataModule.h"
#include "level/LevelLoader.h"
#include "level/animation/TileAnimator.h"
#include "level/objects/FinishManager.h"
#include "level/pools/BufferManager.h"
#include "level/tiles/Tile.h"
#include "level/tiles/TileExternals.h"
#include "level/track/LevelDesigner.h"
#include "level/track/WorldTheme.h"
#include "persistence/SafePrefs.h"
#include "render/CameraControl.h"
#include "render/MidgroundManager.h"
#include "render/ParticleManager.h"
#include "render/RendererUtilities.h"
#include "render/materials/MaterialManager.h"
#include "run/GameInput.h"
#include "run/GameManager.h"
#include "run/LivesManager.h"
#include "run/MusicPlayer.h"
#include "run/RunExternals.h"
#include "run/RunTrack.h"

namespace game {
namespace {

// The record a resume starts from: the last checkpoint reached, or the in-place snapshot.
struct ResumePoint {
    engine::Vector3 position;
    int32_t rowNumber = 0;
    float time = 0.0f;
    float progress = 0.0f;
    float startingDistance = 0.0f;
    int32_t themeIndexCurrent = 0;
    EFloor floor = EFloor::One;
    // Borrowed from the controller, not owned. It stays null for a checkpoint resume, so a
    // non-null value marks an in-place one.
    const ArchivingInSituData* snapshot = nullptr;
};

// With no controller or no matching record the default point comes back, with row 0, time 0 and no
// snapshot, so the caller needs no check of its own. Every archivingType other than ArchivingPoint
// looks for the snapshot.
ResumePoint ResumeFrom(const ArchivingController* controller) {
    ResumePoint point;
    if (controller == nullptr) {
        return point;
    }
    if (RunState::archivingType == EArchivingType::ArchivingPoint) {
        if (const ArchivingData* data = controller->m_currentArchivingData()) {
            // A checkpoint is given floor One here; the snapshot branch below is the one that
            // copies a floor.
            point = {data->m_position, data->m_rowNumber, data->m_time, data->m_progress, data->m_startingDistance,
                     data->m_themeIndexCurrent, EFloor::One, nullptr};
        }
        return point;
    }
    if (const ArchivingInSituData* snapshot = controller->m_archivingInSituData()) {
        point = {snapshot->m_position, snapshot->m_rowNumber, snapshot->m_time, snapshot->m_progress,
                 snapshot->m_startingDistance, snapshot->m_themeIndexCurrent, snapshot->m_floor, snapshot};
    }
    return point;
}

}  // namespace

// Tearing a run down before a restart or a resume.
void GameManager::TearDown() {
    // Only marks the world: the pooled objects, ball and portal go back later, when the next
    // set-up sees this flag and calls ClearWorld.
    worldNeedsClear = true;
    TileAnimator::Clear();
    CameraControl::Clear();
    // A hook, when set, takes the place of BufferManager. The argument is false here and true in
    // ClearWorld.
    if (reclaimPools) {
        reclaimPools(false);
    } else {
        BufferManager::Reclaim(false);
    }
}

void GameManager::ArchivingEndGame(bool) {
    TearDown();
    ArchivingRestart(false);
}

void GameManager::ArchivingRestart(bool) {
    TileExternals::debugBallKilled = false;
    ServerConfigs::Refresh();
    // Stays false until the set-up has finished, so it also stays false if there is no live
    // manager below.
    runReady = false;
    restartInPlace = true;
    mOutTileDanger.clear();
    if (GameManager* manager = thisScript.Get()) {
        manager->SetUpRunFromCheckpoint();
    }
}

// Unlike SetUpRun, this keeps archivingType, the archiving controller and the resume count,
// because they describe what is being resumed.
void GameManager::SetUpRunFromCheckpoint() {
    if (track_ == nullptr) {
        SetTrack(nullptr, nullptr);
    }
    if (LevelInformationDataModule::m_levelFragWallsApply && levelFragManager) {
        LevelFragWalls::HidePassedWalls();  // the walls and their passed flags carry over
    }
    if (!LevelExternals::TowerRun() && archivingType == EArchivingType::ArchivingPoint) {
        // Counts checkpoint resumes outside the tower. An in-place resume leaves the count alone,
        // and SetUpRun puts it back to 0.
        m_Archiving_Time = engine::WrapAdd(m_Archiving_Time, 1);
    }
    if (LevelExternals::TowerRun() && RunExternals::PlaceTowerWalls) {
        RunExternals::PlaceTowerWalls();
    }
    if (m_archivingController) {
        if (!LevelExternals::TowerRun()) {
            m_archivingController->CreateArchivingObjects();
        }
        m_archivingController->CloseArchiving();
    }
    if (m_archivingCushion) {
        m_archivingCushion->Refresh();
    }
    if (RunExternals::PlaceCollectItems) {
        RunExternals::PlaceCollectItems();
    }
    Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(LocalMessageType::CC_SET_REVIVEONCE));
    ServerConfigs::Refresh();
    PreStart();

    const ResumePoint point = ResumeFrom(m_archivingController.get());
    // The level starts three rows before the record, so a record at row 40 gives 37. The loader
    // and the track must get the same row, or the loaded data and the built rows would not line
    // up.
    const int32_t startRow = point.rowNumber - 3;
    // An in-place resume keeps the list, since ApplyInSituRestore still has to replay it.
    if (archivingType == EArchivingType::ArchivingPoint) {
        ArchivingInSituData::stateList.clear();
    }
    LevelLoader::ReadLevelBuckets(true, startRow);
    LevelLoader::LoadLevelBuckets(true, startRow);

    GameStarted = false;
    // Has to come before the ball is fetched: ClearWorld returns the old ball to its pool and
    // nulls theBall_.
    if (worldNeedsClear) {
        ClearWorld();
        worldNeedsClear = false;
    }
    // Done here because the prompt after a checkpoint does not prepare the crowns, while
    // ShowPreGamePrompt does.
    m_CrownRandom.PrepareRun();
    Ball::ResetStoredPosition();
    thisScript = this;
    // With PortalStart off, StartGameplay skips the opening jump and the ball rolls on from the
    // recorded place.
    PromptStart = true;
    PortalStart = false;

    LevelDesigner::Reset();
    LevelLoader::Reset();
    const int32_t theme = LevelDesigner::GetThemeNumberByWorldNumberAddIndex(WorldNum(), point.themeIndexCurrent);
    // Both indices take the recorded theme after the Reset above, so new rows are generated in the
    // theme the ball resumes in. Setting just one would leave the two apart.
    LevelDesigner::CurrentWorldTheme().themeIndexCurrent = point.themeIndexCurrent;
    LevelDesigner::CurrentWorldTheme().themeIndexGenerating = point.themeIndexCurrent;
    MaterialManager::Initialize(theme, scoreText.Get());
    ApplyPostEffects();

    if (initializePools) {
        initializePools();
    } else {
        BufferManager::Initialize();
    }
    WorldCenter = 2.5f;
    if (!theBall_) {
        if (engine::Transform* ballObject = GetGeo(BallId)) {
            theBall_ = TransformUtils::Component<Ball>(ballObject);
        }
    }
    // Only a snapshot can put the ball on the second floor. The ball then starts at z -6.5, and
    // the camera is moved to z -6 further down.
    const bool secondFloor = point.snapshot != nullptr && point.floor == EFloor::Two;
    if (Ball* ball = theBall_.Get()) {
        ball->track = ballTrack_;
        ball->Initialize(point.position.x, point.position.y, secondFloor ? -6.5f : 0.0f);
        ballActive = true;
        lastRowNum = ball->RowNum();
        ResetBallWideFlags();
        ReadyCloneBall(*ball);
    }
    FinishManager::Initialize(2.5f);
    if (track_ != nullptr) {
        track_->ResetFromRow(startRow);
    }
    GameInput::Initialize();
    GameInput::m_isListen = false;
    RunExternals::Hud().HideHud();
    RunExternals::Hud().ActiveMainUI(false);
    CameraControl::Initialize(false);
    if (secondFloor) {
        // Follows CameraControl::Initialize so that the depth set here is the one that lasts; x
        // and y keep their values.
        if (engine::Camera* camera = CameraControl::MainCamera()) {
            engine::Vector3 local = camera->transform()->localPosition();
            local.z = -6.0f;
            camera->transform()->SetLocalPosition(local);
        }
    }
    MidgroundManager::Initialize(theme - 1, BallPosition().y - 2.0f);
    FinishManager::SetStartingDistance(point.startingDistance);
    // Progress is a fraction shown as a whole percentage, rounded down: 0.437 becomes 43.7 and
    // shows as 43.
    RunExternals::Hud().DisplayProgress(engine::FloatToInt(std::floor(point.progress * 100.0f)));
    // StartGameplay sets the time again, after it has started the level's music.
    MusicPlayer::mInstance().SetTime(point.time);
    ParticleManager::Initialize(theBall_ ? theBall_->transform() : nullptr);
    RunExternals::Recorder().Initialize();
    if (engine::Transform* fly = mBallFlyTx.Get()) {
        fly->gameObject()->SetActive(false);
        // This renderer was looked up by SetUpRun; it is not searched for again here.
        if (engine::Renderer* renderer = ballFlyRenderer.Get()) {
            MaterialBlockUtils::SetFloat(*renderer, "_AlPha", 0.0f);
        }
    }

    // Clears GamePaused and PausedStart, so it must run before the in-place pause and the delayed
    // prompt set them.
    ResetRunFigures();
    runReady = true;
    if (archivingType == EArchivingType::ArchivingPoint) {
        // OnPress uses this flag up on the first press and shows the invincible effect.
        archivingPointBeforePress = true;
    }
    if (archivingType == EArchivingType::InSitu) {
        TileExternals::restoreAnimInSitu = true;
        // Needs the ball placed and the track rebuilt, since it finds its tiles from the ball's
        // row.
        ApplyInSituRestore();
        // The pause waits a frame, so the rest of this set-up still runs unpaused.
        StartRoutine(PauseNextFrame());
        archivingInSituBeforePress = true;
        if (Ball* ball = theBall_.Get()) {
            ball->ShowReviveEffect(true);
        }
    }
    backKeyEnabled = false;
    StartRoutine(PromptAfterDelay(true));
    InGameSmoothDeltaTime.Clear();
    PublishState();
}

// The tiles around the snapshot take their animation times back, and the recorded ball states
// are replayed, except the one the snapshot's own bean tile gives again when the ball eats it.
void GameManager::ApplyInSituRestore() {
    const ArchivingInSituData* snapshot =
        m_archivingController ? m_archivingController->m_archivingInSituData() : nullptr;
    if (snapshot == nullptr) {
        return;
    }
    // Table row 0 is the row just before the ball's. With the ball on row 50, r = 0 restores row
    // 49 and r = 1 row 50.
    const int32_t baseRow = BallRowNum() - 1;
    if (track_ != nullptr) {
        for (int32_t r = 0; r < ArchivingInSituData::saveRowNum; ++r) {
            for (int32_t lane = 0; lane < ArchivingInSituData::laneCount; ++lane) {
                const int32_t row = baseRow + r;
                // Cells outside the track or without a tile are skipped, so a snapshot near the
                // track's edge restores only in part.
                Tile* tile = track_->IsValidIndex(row, lane) ? track_->TileAt(row, lane) : nullptr;
                if (tile != nullptr) {
                    track_->RestoreTransition(*tile,
                                              snapshot->m_animationTime[static_cast<size_t>(r)][static_cast<size_t>(lane)]);
                }
            }
        }
    }
    EBallState except = EBallState::None;
    // The cell under the recorded position: x 2.5 and y 41.7 give lane 2 and row 41.
    const int32_t row = engine::FloatToInt(std::floor(snapshot->m_position.y));
    const int32_t lane = engine::FloatToInt(std::floor(snapshot->m_position.x));
    Tile* own = track_ != nullptr && track_->IsValidIndex(row, lane) ? track_->TileAt(row, lane) : nullptr;
    // Without this exception a bean under the ball would count twice, once from the list and once
    // when eaten. On any other tile, except stays None.
    if (own != nullptr && own->type == TileType::Bean) {
        except = ArchivingInSituData::GetBallState(static_cast<TileVal>(own->TypeVal));
    }
    ArchivingInSituData::EatBean(except);
}

engine::Routine GameManager::PauseNextFrame() {
    co_await engine::WaitForNextFrame{};
    PauseGame();
}

// Reached half a second after the set-up, through PromptAfterDelay. Input is switched on first,
// but OnPress still refuses to start while PausedStart is set.
void GameManager::ShowPreGamePromptAfterCheckpoint() {
    GameInput::m_isListen = true;
    backKeyEnabled = true;
    const bool outOfLives = LivesManager::OutOfLives();
    if (outOfLives) {
        RunExternals::Hud().ShowGetLives();
        RunExternals::OpenView("ResultCountDownViewModule");
        PausedStart = true;
    }
    const std::string enteredKey = "HAS_ENTER_" + std::to_string(WorldNum());
    // Written once per level, so later visits cost no save. Level 7 uses the key HAS_ENTER_7.
    if (SafePrefs::GetInt(enteredKey) != 1) {
        SafePrefs::SetInt(enteredKey, 1);
        SafePrefs::Save();
    }
    if (!outOfLives) {
        RunExternals::OpenView("MainViewModule");
        // A resumed run offers no shield, ball switch or return: only the press goes on.
        if (RunExternals::SetRunButtonsActive) {
            RunExternals::SetRunButtonsActive(false);
        }
    }
    // Tested before showTutorial, which may set PausedStart itself, so a tutorial does not hold
    // back this prompt.
    if (!PausedStart) {
        RunExternals::Hud().ShowPrompt();
    }
    showTutorial();
}

// Stops tile animations and the ball's behaviour together; UnpauseGame must release the same two.
void GameManager::PauseGame() {
    GamePaused = true;
    TileAnimator::AnimationPause(true);
    if (Ball* ball = theBall_.Get()) {
        if (BallBase* behaviour = ball->Behaviour()) {
            behaviour->PauseGame();
        }
    }
    PublishState();
}

void GameManager::UnpauseGame() {
    GamePaused = false;
    TileAnimator::AnimationPause(false);
    RunExternals::Hud().HidePause();
    MusicPlayer::mInstance().Unpause();
    if (Ball* ball = theBall_.Get()) {
        if (BallBase* behaviour = ball->Behaviour()) {
            behaviour->UnPauseGame();
        }
    }
    // Resumes only a paused recording, so a run that is not being recorded is left alone.
    if (RunExternals::Recorder().IsRecordingPaused()) {
        RunExternals::Recorder().ResumeRecording();
    }
    PublishState();
}

void GameManager::TryPauseGame() {
    // Before the start and after the end there is nothing to pause. The request goes out as an
    // event; PauseGame is not called directly.
    if (GameStarted && !GameOver) {
        Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(LocalMessageType::CC_VIEWMODULE_GAMEPAUSE, true));
    }
}

}  // namespace game
