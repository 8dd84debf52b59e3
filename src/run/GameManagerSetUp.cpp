/*
 * Takes a level from scene creation to the moment the ball starts rolling. Start does the one-time
 * work and calls SetUpRun, which discards any saved progress, builds the world in a fixed order
 * and schedules the opening prompt. The prompt turns input on, OnPress decides whether a press may
 * begin the run, and StartGameplay sets the ball, camera, music and counters going. PausedStart
 * holds the start back while a dialog needs an answer, and GameStarted changes what later presses
 * mean. ClearWorld, ApplyPostEffects and ResetRunFigures also serve the set-up that resumes a run.
 */
#include <cmath>
#include <string>

#include "ball/Ball.h"
#include "ball/props/PropsShield.h"
#include "content/ServerConfigs.h"
#include "diagnostics/DeviceQualityChecker.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/Numeric.h"
#include "engine/scene/GUI.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/UIPointer.h"
#include "foundation/GameLog.h"
#include "foundation/Randomizer.h"
#include "foundation/Singleton.h"
#include "foundation/TransformUtils.h"
#include "framework/AppStateMachine.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/GameState.h"
#include "framework/ViewModuleManager.h"
#include "level/BeatRowRecorder.h"
#include "level/GameManagerState.h"
#include "level/LevelExternals.h"
#include "level/LevelInformationDataModule.h"
#include "level/LevelLoader.h"
#include "level/animation/HazardLinks.h"
#include "level/animation/TileAnimator.h"
#include "level/objects/FinishManager.h"
#include "level/pools/BufferManager.h"
#include "level/objects/PortalAnim.h"
#include "level/tiles/Tile.h"
#include "level/tiles/TileExternals.h"
#include "level/tiles/TileMovement.h"
#include "level/track/LevelDesigner.h"
#include "persistence/PlayerDataModule.h"
#include "persistence/SafePrefs.h"
#include "persistence/UserSettings.h"
#include "render/CameraControl.h"
#include "render/MidgroundManager.h"
#include "render/ParticleManager.h"
#include "render/RendererUtilities.h"
#include "render/materials/MaterialManager.h"
#include "run/ArchivingData.h"
#include "run/GameInput.h"
#include "run/GameManager.h"
#include "run/LivesManager.h"
#include "run/MusicPlayer.h"
#include "run/RunExternals.h"
#include "run/RunTrack.h"
#include "tables/ConfigTables.h"
#include "tables/LevelTables.h"

namespace game {
namespace {

// Room for a section of every cell of a long segment: joined tiles never reach past their segment.
constexpr size_t kSectionCells = 512;

// The per-level counters of the player record; the module keeps nothing of them in memory.
PlayerDataModule& Players() {
    // Built on the first call and shared by every later one.
    static PlayerDataModule players;
    return players;
}

// The level that opens with a prompt instead of the portal. Row 1 is preferred, then the first row
// of the table; an empty table gives -1, which matches no ordinary level number.
int32_t PromptLevel() {
    const auto& rows = LevelExternals::Tables().GetLevelAttributeConfig().GetAllRows();
    const LevelAttributeRow* row = LevelExternals::Tables().GetLevelAttributeConfig().GetRow(1);
    if (row == nullptr && !rows.empty()) {
        row = rows.front();
    }
    return row != nullptr ? row->GetLevelNumber() : -1;
}

}  // namespace

// ---- creation ----

const ScreenAspect& GameManager::aspectRatio() {
    static const ScreenAspect aspect(0.5625f);
    return aspect;
}

void GameManager::Start() {
    // The result is dropped: the call makes sure the shared value is built now and not in the
    // middle of a run.
    aspectRatio();
    m_archivingCushion = std::make_unique<ArchivingCushion>();
    TileExternals::debugBallKilled = false;
    // The outer walls a run builds are kept until it ends: room for a level's worth, so that
    // building the rows never grows the list in a steady frame.
    mOutTileDanger.reserve(kOutTileDangerRoom);
    // Set before the hooks and the state change, as static entry points such as ArchivingRestart
    // reach the manager through it.
    thisScript = this;
    engine::GUI::AddDrawer(this, [] { DrawDebugOverlay(); });
    InstallHooks();
    setDesignContentScale();
    // Without the hook or a state machine the level is set up all the same. If the game state is
    // already current it is re-entered, as no change of state would take place.
    if (AppStateMachine* states = RunExternals::GetStateMachine ? RunExternals::GetStateMachine() : nullptr) {
        if (states->IsCurrentState(AppStateNames::GameState)) {
            if (auto* game = states->GetState<GameState>(AppStateNames::GameState)) {
                game->ReEnter();
            }
        } else {
            states->ChangeState(AppStateNames::GameState);
        }
    }
    engine::Time::maximumDeltaTime = maxDeltaTime;
    SetUpRun();
}

// ---- the level ----

int32_t GameManager::WorldNum() {
    // A chosen level wins over the debug level, and level 1 is used when neither is set.
    if (chosenWorldNum.has_value()) {
        return *chosenWorldNum;
    }
    return DebugWorldNum.value_or(1);
}

// Keeps the copy in GameManagerState equal to the chosen level. StoreWorldNum does the same but
// leaves a pending fade-in untouched.
void GameManager::SetWorldNum(int32_t level, bool fadeIn) {
    chosenWorldNum = level;
    fadeInWorld = fadeIn;
    GameManagerState::WorldNum = level;
}

// Answers true once per request: a second call gives false until SetWorldNum asks for a fade
// again.
bool GameManager::QueryAndResetFadeInWorld() {
    const bool answer = fadeInWorld;
    fadeInWorld = false;
    return answer;
}

void GameManager::StoreWorldNum(int32_t level) {
    chosenWorldNum = level;
    GameManagerState::WorldNum = level;
}

// Both set-ups call this before they read the level buckets, so debug overrides are gone and the
// generator is freshly seeded from RandomSeed by then.
void GameManager::PreStart() {
    DebugWorldNum.reset();
    DebugStart.reset();
    GameManagerState::DebugSegmentType.reset();
    DebugDifficulty.reset();
    DebugSegmentNum.reset();
    DebugQuality.reset();
    Mute = false;
    Randomizer::SeedRandom(RandomSeed);
}

void GameManager::SetTargetFrameRate() {
    frameRateSet = true;  // vertical sync on every frame: nothing to set headless
}

void GameManager::SavePrefs() {
    SafePrefs::Save();
}

void GameManager::OnApplicationPause(bool paused) {
    // Acts only when the application goes into the background; coming back does not unpause the
    // game.
    if (paused) {
        TryPauseGame();
    }
}

void GameManager::OnApplicationFocus(bool focused) {
    if (!focused) {
        return;
    }
    // The player may return on a later day, so the daily values are looked at each time focus
    // comes back.
    Players().RefreshSameDay();
    Players().ResetDailyValues();
}

// ---- set-up ----

void GameManager::SetUpRun() {
    if (track_ == nullptr) {
        SetTrack(nullptr, nullptr);  // the game's own track
    }
    // A fresh run must not inherit anything to resume from: the recorded ball states, the resume
    // type and the resume count all go. SetUpRunFromCheckpoint depends on these and keeps them.
    ArchivingInSituData::stateList.clear();
    archivingType = EArchivingType::None;
    m_Archiving_Time = 0;

    GameManagerState::WorldNum = WorldNum();
    // Assigning the new controller destroys the old one, so a record pointer obtained through the
    // old one must not be held across a set-up.
    m_archivingController = std::make_unique<ArchivingController>(WorldNum());
    if (!LevelExternals::TowerRun()) {
        m_archivingController->CreateArchivingObjects();
    }
    if (!m_archivingCushion) {
        m_archivingCushion = std::make_unique<ArchivingCushion>();
    }
    m_archivingCushion->Refresh();

    // The old walls go before new ones are placed, otherwise two sets could stand in the level. A
    // resume keeps the fragment walls instead and hides the passed ones.
    if (RunExternals::DestroyTowerWalls) {
        RunExternals::DestroyTowerWalls();
    }
    LevelFragWalls::Clear();
    levelFragManager.reset();
    if (LevelInformationDataModule::ComputeLevelFragWallsApply()) {
        levelFragManager = std::make_unique<LevelFragWalls>(WorldNum());
        levelFragManager->Build();
    }
    if (LevelExternals::TowerRun() && RunExternals::PlaceTowerWalls) {
        RunExternals::PlaceTowerWalls();
    }
    if (RunExternals::PlaceCollectItems) {
        RunExternals::PlaceCollectItems();
    }
    Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(LocalMessageType::CC_ENTER_LEVEL));

    ServerConfigs::Refresh();
    PreStart();
    // Reads from row 0 with the flag off, where a resume passes true and its own starting row.
    LevelLoader::ReadLevelBuckets(false, 0);
    LevelLoader::LoadLevelBuckets(false, 0);

    GameStarted = false;
    m_CrownRandom.Initialize();
    // Left over from TearDown or an earlier run. The clearing has to precede the ball lookup
    // below, because it gives the old ball away.
    if (worldNeedsClear) {
        ClearWorld();
        worldNeedsClear = false;
    }
    HazardLinks::ClearReports();
    TileAnimator::PrepareRows();  // the rows a run animates at once, made before its frames
    TileMovement::PrepareSections(kSectionCells);
    Ball::ResetStoredPosition();
    // Needed once for the manager; later runs reuse the frame rate and the sound table.
    if (!soundsReady) {
        SetTargetFrameRate();
        Sounds[AudioName::Jump] = jumpSound;
        Sounds[AudioName::Fragile] = fragileSound;
        soundsReady = true;
    }
    thisScript = this;
    HudParts parts;
    parts.Set(HudPart::ScoreText, scoreText.Get());
    parts.Set(HudPart::PauseButton, pauseButton.Get());
    parts.Set(HudPart::InGameAchieve, inGameAchieve.Get());

    // Exactly one of the two openings is chosen: the prompt for PromptLevel(), the portal for all
    // other levels.
    PromptStart = WorldNum() == PromptLevel();
    PortalStart = !PromptStart;
    LevelDesigner::Reset();
    LevelLoader::Reset();
    const int32_t theme = LevelDesigner::GetStartingThemeNumberFor(WorldNum());
    MaterialManager::Initialize(theme, scoreText.Get());
    ApplyPostEffects();

    if (initializePools) {
        initializePools();
    } else {
        BufferManager::Initialize();
    }
    WorldCenter = 2.5f;
    // Empty on the first run and after ClearWorld. Otherwise the same ball is used again and only
    // initialized.
    if (!theBall_) {
        if (engine::Transform* ballObject = GetGeo(BallId)) {
            theBall_ = TransformUtils::Component<Ball>(ballObject);
        }
    }
    if (Ball* ball = theBall_.Get()) {
        ball->track = ballTrack_;
        ball->Initialize(2.5f, DebugStart.has_value() ? 0.0f : static_cast<float>(StartingRowOffset), 0.0f);
        ballActive = true;
        lastRowNum = ball->RowNum();
        ResetBallWideFlags();
        ReadyCloneBall(*ball);
    } else {
        // The set-up goes on without a ball, and the later steps that use one check for it.
        ballActive = false;
        lastRowNum = 0;
    }
    // The track builds its starting rows ahead of the published ball row: publish the new
    // ball's before it, or a run after a finished one builds ahead of the old run's last row.
    PublishState();
    if (track_ != nullptr) {
        track_->Reset();
    }
    if (PortalStart) {
        // Uses the ball's row, so it follows the ball's placement. The ball stays hidden behind
        // the portal until StartGameplay makes it jump.
        PlacePortal(false, BallRowNum());
        if (Ball* ball = theBall_.Get()) {
            ball->Hide();
        }
    }
    GameInput::Initialize();
    // Presses are ignored until the prompt turns listening on, half a second later.
    GameInput::m_isListen = false;
    // After a restart in place the HUD already has its parts and is only hidden. This must be read
    // before ResetRunFigures clears the flag.
    if (restartInPlace) {
        RunExternals::Hud().HideHud();
    } else {
        RunExternals::Hud().Initialize(parts);
    }
    RunExternals::Hud().ActiveMainUI(false);

    CameraControl::Initialize(PortalStart);
    MidgroundManager::Initialize(theme - 1);
    FinishManager::Initialize(2.5f);
    ParticleManager::Initialize(theBall_ ? theBall_->transform() : nullptr);
    RunExternals::Recorder().Initialize();

    if (engine::Transform* fly = mBallFlyTx.Get()) {
        fly->gameObject()->SetActive(false);
        // Kept for later runs: a resume uses this renderer without looking it up.
        ballFlyRenderer = TransformUtils::Component<engine::Renderer>(fly);
        if (engine::Renderer* renderer = ballFlyRenderer.Get()) {
            MaterialBlockUtils::SetFloat(*renderer, "_AlPha", 0.0f);
        }
    }

    // Comes before the delayed prompt, which may set PausedStart; resetting afterwards would let a
    // press start the run behind a dialog.
    ResetRunFigures();
    // A fresh run owes no unpause and no invincible effect on its first press.
    archivingInSituBeforePress = false;
    archivingPointBeforePress = false;
    backKeyEnabled = false;
    StartRoutine(PromptAfterDelay(false));
    InGameSmoothDeltaTime.Clear();
    runReady = true;
    PublishState();
}

engine::Routine GameManager::PromptAfterDelay(bool afterCheckpoint) {
    // Runs as a routine, so the set-up returns at once and the prompt opens on a later frame.
    co_await engine::WaitForSeconds(0.5f);
    if (afterCheckpoint) {
        ShowPreGamePromptAfterCheckpoint();
    } else {
        ShowPreGamePrompt();
    }
}

// Each theme flag shows its effect, except on the lowest quality; the tiles keep the flags.
void GameManager::ApplyPostEffects() {
    // The branches below only turn effects on, so those of the previous theme must all be switched
    // off first.
    CameraControl::TurnOffPostEffects();
    const bool quality = DeviceQualityChecker::QualityIsNotPour();
    Tile::isFilmGrain = quality && LevelDesigner::FilmGrainEffect();
    if (Tile::isFilmGrain) {
        CameraControl::TurnOnFilmGrainPostEffects();
    }
    Tile::isGreenEffect = quality && LevelDesigner::GreenMonitorEffect();
    if (Tile::isGreenEffect) {
        CameraControl::TurnOnGreenMonitorPostEffects();
    }
    Tile::isColorEffect = quality && LevelDesigner::ColorMonitorEffect();
    if (Tile::isColorEffect) {
        CameraControl::TurnOnColorMonitorPostEffects();
    }
    Tile::isRetroEffect = quality && LevelDesigner::RetroEffect();
    if (Tile::isRetroEffect) {
        CameraControl::TurnOnRetroPostEffects();
    }
}

void GameManager::TryClearWorld() {
    if (worldNeedsClear) {
        ClearWorld();
        worldNeedsClear = false;
    }
}

// The midground, the finish, the tile animations and every pooled object; the ball and the
// portal go back to their pools hidden.
void GameManager::ClearWorld() {
    // Pointers are dropped only after their objects have been given back, because the return needs
    // them. Afterwards the next set-up has to fetch a ball again and place any portal anew.
    MidgroundManager::TryClear();
    FinishManager::Clear();
    TileAnimator::Clear();
    if (track_ != nullptr) {
        track_->Clear();
    }
    if (reclaimPools) {
        reclaimPools(true);
    } else {
        BufferManager::Reclaim(true);
    }
    if (Ball* ball = theBall_.Get()) {
        ball->Hide();
        GiveGeo(ball->transform(), BallId, true);
    }
    theBall_ = nullptr;
    if (engine::Transform* portal = portalObject.Get()) {
        TransformUtils::Hide(portal);
        GiveGeo(portal, PortalId, true);
    }
    portalObject = nullptr;
    portalComponent = nullptr;
    portalPlaced = false;
}

void GameManager::ShowPreGamePrompt() {
    // The order matters: views are opened first, and the two checks at the end then close those
    // that would cover one another.
    GameInput::m_isListen = true;
    backKeyEnabled = true;
    const bool outOfLives = LivesManager::OutOfLives();
    if (outOfLives) {
        RunExternals::Hud().ShowGetLives();
        RunExternals::OpenView("ResultCountDownViewModule");
        // OnPress refuses to start the run while this is set, so a player without lives stays at
        // the dialog.
        PausedStart = true;
    }
    const std::string enteredKey = "HAS_ENTER_" + std::to_string(WorldNum());
    if (SafePrefs::GetInt(enteredKey) != 1) {
        SafePrefs::SetInt(enteredKey, 1);
        SafePrefs::Save();
    }
    if (!outOfLives) {
        RunExternals::OpenView("MainViewModule");
        // Each welfare hook may be unset. The counter moves on only when the main offer may not
        // show but the one without video may.
        if (RunExternals::StartWelfareMayShow && RunExternals::StartWelfareMayShow()) {
            RunExternals::OpenView("StartWelfareViewModule");
            if (RunExternals::StartWelfareSetOpenTypeOther) {
                RunExternals::StartWelfareSetOpenTypeOther();
            }
        } else if (RunExternals::StartWelfareMayShowWithoutVideo && RunExternals::StartWelfareMayShowWithoutVideo() &&
                   RunExternals::StartWelfareAdvanceCounter) {
            RunExternals::StartWelfareAdvanceCounter();
        }
    }
    // Portal levels and players without lives get no prompt from here.
    if (!PausedStart && PromptStart) {
        RunExternals::Hud().ShowPrompt();
    }
    // Opened only for a player with lives, outside the tower, when the pending type is exactly
    // OutOfTest.
    if (!outOfLives && RunExternals::RoleFragPendingOpenType &&
        RunExternals::RoleFragPendingOpenType() == static_cast<int32_t>(RoleFragOpenType::OutOfTest) &&
        !LevelExternals::TowerRun()) {
        RunExternals::OpenView("RoleFragCollectViewModule");
    }
    m_CrownRandom.PrepareRun();
    showTutorial();
    if (RunExternals::ShowTowerFloorHint) {
        RunExternals::ShowTowerFloorHint();
    }
    // The welfare view takes the place of the prompt, so the two are not open together.
    if (RunExternals::IsViewOpen("StartWelfareViewModule")) {
        RunExternals::CloseView("PromptViewModule");
    }
    // The tutorial goes first. The pending type becomes MainUI, which the OutOfTest check above
    // does not match, so this path will not open the view again.
    if (RunExternals::IsViewOpen("TutorialViewModule") && RunExternals::IsViewOpen("RoleFragCollectViewModule")) {
        RunExternals::CloseView("RoleFragCollectViewModule");
        if (RunExternals::SetRoleFragPendingOpenType) {
            RunExternals::SetRoleFragPendingOpenType(static_cast<int32_t>(RoleFragOpenType::MainUI));
        }
    }
}

void GameManager::showTutorial() {
    if (LivesManager::OutOfLives()) {
        return;
    }
    IPlayerProfiler& profiler = RunExternals::Profiler();
    const int32_t tutorial = profiler.TutorialNumber();
    // A positive number ends here, a negative one is logged as not set up, and only 0 goes on to
    // the tutorial.
    if (tutorial > 0) {
        return;
    }
    if (tutorial < 0) {
        GameLog::Log(engine::Format("GameManager: Error: Attempt to show tutorials number {0}, which is not yet setup",
                                    engine::WrapAdd(tutorial, 1)));
        return;
    }
    // The tutorial waits until enough games have been played, then blocks the start through
    // PausedStart.
    if (profiler.GameNumber() >= GamesBeforeFirstTutorial) {
        profiler.OnTutorial();
        GameLog::Log("--------------> show Tutorial view Module!!!");
        RunExternals::Hud().ShowTutorial();
        PausedStart = true;
    }
}

// ---- the first press ----

void GameManager::OnPress() {
    if (isDialogShow) {
        return;
    }
    // Once the run is going, a press belongs to the HUD buttons and also cancels a pending end of
    // game.
    if (GameStarted) {
        std::string button;
        RunExternals::Hud().CheckButtons(button);
        pendingEndGame = false;
        return;
    }
    if (PausedStart || engine::UIPointer::IsOverUI()) {
        return;
    }
    engine::GameObject* hovered = engine::UIPointer::hoveredObject();
    // A hovered object blocks the start unless it bears the name of the view root; names are
    // compared, not pointers. Without a root, anything hovered blocks it. With no camera or
    // nothing hovered, the press goes through.
    if (engine::UIPointer::mainCamera() != nullptr && hovered != nullptr) {
        engine::GameObject* root = Singleton<ViewModuleManager>::GetInstance().GetRoot();
        if (root == nullptr || hovered->name != root->name) {
            return;
        }
    }
    // Each of these flags works once, so the effect appears on the first press after a resume and
    // not on later ones.
    if (archivingPointBeforePress) {
        archivingPointBeforePress = false;
        if (Ball* ball = theBall_.Get()) {
            ball->ShowInvincibleEffect(true);
        }
    }
    if (archivingInSituBeforePress) {
        // Lifts the pause set by PauseNextFrame before play begins; otherwise the ball's behaviour
        // and the tiles would still be stopped as the run starts.
        UnpauseGame();
        archivingInSituBeforePress = false;
        if (Ball* ball = theBall_.Get()) {
            ball->ShowInvincibleEffect(true);
        }
    }
    StartGameplay();
}

void GameManager::OnInput(float x) {
    // Steering counts only during play, so a drag before the start or after the end does not move
    // the ball.
    if (GameStarted && !GameOver) {
        if (Ball* ball = theBall_.Get()) {
            ball->SetTargetHorizontalWorldXPos(x);
        }
    }
}

void GameManager::StartGameplay() {
    const int32_t level = WorldNum();
    // Games are counted only until the level is over, so replays of a finished level leave the
    // number alone.
    if (!Players().IsWorldOver(level)) {
        Players().SetGamesOfWorld(level, engine::WrapAdd(Players().GetGamesOfWorld(level), 1));
    }
    Ball* ball = theBall_.Get();
    if (ball != nullptr) {
        ball->StartRolling();
    }
    CameraControl::StartCamera();
    RunExternals::CloseView("PromptViewModule");
    BeatRowRecorder::StartRecording();
    RunExternals::Hud().OnGameplayStart();
    RunExternals::Profiler().OnGameplayStart();
    if (PortalAnim* portal = portalComponent.Get()) {
        portal->Deactivate();
        // The shield is shown here only in a run that has a portal and a ball, after the portal
        // has been deactivated.
        if (PropsShield::IsUseingShield() && ball != nullptr) {
            ball->ShowShield();
        }
    }
    if (IsRecording) {
        RunExternals::Recorder().StartRecording();
        RunExternals::Profiler().OnRecordingStart();
    }
    MusicPlayer& music = MusicPlayer::mInstance();
    music.SetVolume(1.0f);
    if (UserSettings::IsMusicOn()) {
        music.PlayScencGameMusic(level, std::nullopt);
    }
    PlayTime = 0.0f;
    // From here on OnPress serves the HUD and OnInput steers the ball.
    GameStarted = true;
    // A portal opening throws the ball out with a jump; a prompt start or a resume just rolls.
    if (PortalStart) {
        if (ball != nullptr) {
            ball->Jump(nullptr, true, false);
        }
        ParticleManager::Detonate(PrefabName::PortalStart);
    }
    // Comes after PlayScencGameMusic, so the seek applies to the music just started and not to
    // what played before. If no record is found, time and progress both stay 0.
    if (archivingType == EArchivingType::ArchivingPoint || archivingType == EArchivingType::InSitu) {
        float time = 0.0f;
        float progress = 0.0f;
        if (archivingType == EArchivingType::ArchivingPoint && m_archivingController &&
            m_archivingController->m_currentArchivingData() != nullptr) {
            time = m_archivingController->m_currentArchivingData()->m_time;
            progress = m_archivingController->m_currentArchivingData()->m_progress;
        } else if (m_archivingController && m_archivingController->m_archivingInSituData() != nullptr) {
            time = m_archivingController->m_archivingInSituData()->m_time;
            progress = m_archivingController->m_archivingInSituData()->m_progress;
        }
        music.SetTime(time);
        RunExternals::Hud().DisplayProgress(engine::FloatToInt(std::floor(progress * 100.0f)));
        if (m_archivingCushion) {
            // The cushion starts with the first press and not during the set-up, so time spent at
            // the prompt does not use it up.
            m_archivingCushion->OnStart(m_archivingCushionDuration);
        }
    }
    PublishState();
}

// The figures and flags of one run, as every set-up starts them.
void GameManager::ResetRunFigures() {
    PlayTime = 0.0f;
    GemsThisGame = 0;
    CrownsThisGame = 0;
    BallThisGame = 0;
    ShieldThisGame = 0;
    GameOver = false;
    GamePaused = false;
    pendingEndGame = false;
    endOfRunDone = false;
    // Dropped once a set-up has used it, so the next fresh run initializes the HUD fully unless
    // another restart sets it again.
    restartInPlace = false;
    GameManagerState::StartOffset = 0;
    PausedStart = false;
}

}  // namespace game
