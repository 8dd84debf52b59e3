#include <cmath>

#include "ball/Ball.h"
#include "ball/BallExternals.h"
#include "ball/props/PropManager.h"
#include "engine/runtime/EnumNames.h"
#include "foundation/Singleton.h"
#include "level/GameManagerState.h"
#include "level/objects/FinishManager.h"
#include "level/pools/BufferManager.h"
#include "level/tiles/TileExternals.h"
#include "level/track/LevelDesigner.h"
#include "level/track/WorldTheme.h"
#include "persistence/UserSettings.h"
#include "render/CameraControl.h"
#include "render/DisplayExternals.h"
#include "render/ParticleManager.h"
#include "render/effects/ParticleRecycler.h"
#include "render/materials/MaterialExternals.h"
#include "run/ArchivingController.h"
#include "run/ArchivingCushion.h"
#include "run/GameInput.h"
#include "run/GameManager.h"
#include "run/LivesManager.h"
#include "run/MusicPlayer.h"
#include "run/RunExternals.h"
#include "run/TrackAdapter.h"

namespace game {
namespace {

// What the camera follows: the run's ball as the ball publishes it.
class BallTarget final : public ICameraTarget {
public:
    engine::Vector3 Position() const override { return Ball::Position; }
    bool IsTrackable() const override { return Ball::IsTrackable; }
};

BallTarget s_ballTarget;

PrefabID Id(int32_t type, int32_t name) {
    return PrefabID(static_cast<PrefabType>(type), static_cast<PrefabName>(name));
}

// The ball's fly pose blends the camera between its normal and its cinematic pose.
void BlendCameraFly(float weight) {
    engine::Camera* camera = CameraControl::MainCamera();
    if (camera == nullptr) {
        return;
    }
    engine::Transform* pose = camera->transform();
    pose->SetLocalPosition(engine::Vector3::Lerp(CameraControl::SecondFloorPos, CameraControl::cinematicPosition, weight));
    pose->SetLocalRotation(
        engine::Quaternion::Slerp(CameraControl::normalQuaternion, CameraControl::cinematicQuaternion, weight));
}

void SetCameraFloor(float z) {
    CameraControl::SecondFloorPos.z = z;
    if (engine::Camera* camera = CameraControl::MainCamera()) {
        camera->transform()->SetLocalPosition(CameraControl::SecondFloorPos);
    }
}

ArchivingController::RunFigures Figures() {
    ArchivingController::RunFigures figures;
    figures.musicTime = MusicPlayer::mInstance().GetTime();
    figures.progress = FinishManager::ProgressPercent();
    figures.worldLength = LevelDesigner::WorldLength();
    figures.themeIndexCurrent = LevelDesigner::CurrentWorldTheme().themeIndexCurrent;
    figures.themeIndexGenerating = LevelDesigner::CurrentWorldTheme().themeIndexGenerating;
    figures.ballX = Ball::Position.x;
    figures.effectSoundsOn = UserSettings::IsSoundOn() && !RunState::DisableSounds && RunState::GameStarted;
    return figures;
}

}  // namespace

RunTrack* GameManager::track_ = &TrackAdapter::Instance();
BallTrack* GameManager::ballTrack_ = &TrackAdapter::Instance();

engine::Transform* GameManager::GetGeo(PrefabID id) {
    return lendGeo ? lendGeo(id) : BufferManager::GetGeo(id);
}

void GameManager::GiveGeo(engine::Transform* instance, PrefabID id, bool hide) {
    if (instance == nullptr) {
        return;
    }
    if (returnGeo) {
        returnGeo(instance, id, hide);
        return;
    }
    BufferManager::GiveGeo(instance, id, hide);
}

void GameManager::SetTrack(RunTrack* track, BallTrack* ballTrack) {
    track_ = track != nullptr ? track : &TrackAdapter::Instance();
    ballTrack_ = ballTrack != nullptr ? ballTrack : &TrackAdapter::Instance();
    if (Ball* ball = theBall_.Get()) {
        ball->track = ballTrack;
    }
}

engine::Vector3 GameManager::BallPosition() {
    return Ball::Position;
}

mathutils::IntPair GameManager::BallTilePosition() {
    return Ball::TilePosition;
}

int32_t GameManager::BallRowNum() {
    const Ball* ball = theBall_.Get();
    return ball != nullptr ? ball->RowNum() : 0;
}

int32_t GameManager::BallTileNum() {
    const Ball* ball = theBall_.Get();
    return ball != nullptr ? ball->TileNum() : 0;
}

float GameManager::BallRowPercent() {
    const Ball* ball = theBall_.Get();
    return ball != nullptr ? ball->RowPercent() : 0.0f;
}

float GameManager::BallDistance() {
    const Ball* ball = theBall_.Get();
    return ball != nullptr ? ball->Distance() : 0.0f;
}

void GameManager::PublishState() {
    GameManagerState::WorldNum = WorldNum();
    GameManagerState::BallTilePosition = Ball::TilePosition;
    TileExternals::DisableSounds = DisableSounds;
    TileExternals::DisableMaterialSwitching = DisableMaterialSwitching;
}

// Points the hooks that the lower areas own at the run; the scene's own parts (camera,
// background) are handed over by the component at creation.
void GameManager::InstallHooks() {
    GameInput::pressHandler = [] { OnPress(); };
    GameInput::inputHandler = [](float x) { OnInput(x); };
    GameInput::ballX = [] { return Ball::Position.x; };

    BallExternals::SmoothDeltaTime = [] { return SmoothedDeltaTime(); };
    BallExternals::KillBall = [](TileDangerType danger, bool clone) { KillBall(danger, clone); };
    BallExternals::OnWorldEnd = [] { OnWorldEnd(); };
    BallExternals::SetGameNotDeath = [](bool on) { Game_Not_Death = on; };
    BallExternals::DisableSounds = [] { return DisableSounds; };
    BallExternals::SetGUIShowText = [](int32_t notice) { sGUIShowText = notice; };
    BallExternals::OpenOrCloseBallFlyTx = [](bool hide) {
        if (GameManager* manager = thisScript.Get()) {
            manager->OpenOrCloseBallFlyTx(hide);
        }
    };
    BallExternals::BallFlyTxAlpha = [](float alpha) {
        if (GameManager* manager = thisScript.Get()) {
            manager->BallFlyTxAlpha(alpha);
        }
    };
    BallExternals::SetInputReverse = [](bool on) { GameInput::m_IsReverse = on; };
    BallExternals::HoldPercentSmart = [] { return GameInput::HoldPercentSmart(); };
    BallExternals::OutOfLives = [] { return LivesManager::OutOfLives(); };
    BallExternals::StartingLives = [] { return StartingLives; };
    BallExternals::HavePurchasedPremium = [] { return RunExternals::Profiler().HavePurchasedPremium(); };
    BallExternals::OpenView = [](std::string_view view) { RunExternals::OpenView(view); };
    BallExternals::ShakeCamera = [](float force, bool effect) { CameraControl::ShakeCamera(force, effect); };
    BallExternals::StartCentering = [] { CameraControl::StartCentering(); };
    BallExternals::SetCameraFloorZ = SetCameraFloor;
    BallExternals::SetCameraFlyBlend = BlendCameraFly;
    BallExternals::DetonatePortalEnd = [] { ParticleManager::Detonate(PrefabName::PortalEnd); };
    PropManager::HandleProp = [](std::string_view name, PropState state) {
        HandleProp(name, static_cast<int32_t>(state));
    };

    TileExternals::GameStarted = [] { return GameStarted; };
    TileExternals::GetSound = [](AudioName name) -> std::shared_ptr<engine::AudioClip> {
        const auto found = Sounds.find(name);
        return found != Sounds.end() ? found->second : nullptr;
    };
    TileExternals::ApplyScoreFor = [](TilePickupType type, int32_t crownIndex) { ApplyScoreFor(type, crownIndex); };
    TileExternals::BallIsSecondFloorRolling = [] {
        const Ball* ball = theBall();
        return ball != nullptr && ball->state == Ball::State::SecondFloorRolling;
    };
    TileExternals::ShakeCamera = [](float strength, bool effect) { CameraControl::ShakeCamera(strength, effect); };

    DisplayExternals::GetGeo = [](int32_t type, int32_t name) { return GetGeo(Id(type, name)); };
    DisplayExternals::GiveGeo = [](engine::Transform* instance, int32_t type, int32_t name, bool hide) {
        GiveGeo(instance, Id(type, name), hide);
    };
    DisplayExternals::HasTemplate = [](int32_t type, int32_t name) {
        if (hasTemplate) {
            return hasTemplate(Id(type, name));
        }
        if (!BufferManager::HasPrefabs()) {
            return false;
        }
        BufferManager::TemplateMap templates;
        return BufferManager::Prefabs().TryGetValue(static_cast<PrefabType>(type), templates) &&
               templates.ContainsKey(static_cast<PrefabName>(name));
    };
    DisplayExternals::PrefabNameText = [](int32_t name) { return engine::EnumToString(static_cast<PrefabName>(name)); };
    DisplayExternals::CurrentWorldThemeNumber = [] { return LevelDesigner::CurrentWorldThemeNumber(); };
    DisplayExternals::SmoothedDeltaTime = [] { return SmoothedDeltaTime(); };
    ParticleRecycler::GiveGeo = [](engine::Transform* instance, int32_t type, int32_t name, bool hide) {
        GiveGeo(instance, Id(type, name), hide);
    };
    MaterialExternals::GetStartingThemeIndexFor = [](int32_t world) { return LevelDesigner::GetStartingThemeIndexFor(world); };
    MaterialExternals::GetStartingThemeNumberFor = [](int32_t world) { return LevelDesigner::GetStartingThemeNumberFor(world); };
    MaterialExternals::CurrentWorldThemeIndex = [] { return LevelDesigner::CurrentWorldThemeIndex(); };
    MaterialExternals::NextWorldThemeIndex = [] { return LevelDesigner::NextWorldThemeIndex(); };
    MaterialExternals::GetNextWorldIndex = [] { return GetNextWorldIndex(); };
    GameManagerState::GetNextWorldIndex = [] { return GetNextWorldIndex(); };
    GameManagerState::SetWorldEnd = [](int32_t rows, int32_t endRow) { SetWorldEnd(rows, endRow); };
    GameManagerState::NextCrownSlot = [](int32_t& index) { return m_CrownRandom.NextSlot(index); };
    BufferManager::ProgressPercent = [] { return FinishManager::ProgressPercent(); };

    FinishManager::BallForward = [] { return Ball::Position.y; };
    FinishManager::GemsThisGame = [] { return GemsThisGame; };
    FinishManager::CrownsThisGame = [] { return CrownsThisGame; };
    FinishManager::DisplayProgress = [](int32_t percent) { RunExternals::Hud().DisplayProgress(percent); };
    FinishManager::StartEndingWorld = [] { StartEndingWorld(); };
    FinishManager::ApplyScoreFor = [](int32_t type, int32_t crownIndex) {
        ApplyScoreFor(static_cast<TilePickupType>(type), crownIndex);
    };

    ArchivingController::figures = Figures;
    ArchivingCushion::ballLook.showInvincibleBreathe = [](float time) {
        if (Ball* ball = theBall()) {
            ball->ShowInvincibleBreathe(time);
        }
    };
    ArchivingCushion::ballLook.showInvincibleEffect = [](bool on) {
        if (Ball* ball = theBall()) {
            ball->ShowInvincibleEffect(on);
        }
    };
    ArchivingInSituData::showReverseEffect = [](bool shown) {
        if (Ball* ball = theBall()) {
            ball->ShowXunYunEffects(shown);
        }
    };
    CameraControl::SetTarget(&s_ballTarget);
    if (GameManager* manager = thisScript.Get()) {
        CameraControl::SetMainCamera(manager->m_mainCamera.Get());
        CameraControl::SetBackground(manager->background.Get());
    }
}

void GameManager::ResetForTests() {
    chosenWorldNum.reset();
    fadeInWorld = false;
    runReady = false;
    GameStarted = false;
    GameOver = false;
    GamePaused = false;
    archivingType = EArchivingType::None;
    InGameSmoothDeltaTime.Clear();
    PausedStart = false;
    PromptStart = false;
    PortalStart = true;
    IsRecording = false;
    PlayTime = 0.0f;
    GemsThisGame = 0;
    CrownsThisGame = 0;
    BallThisGame = 0;
    ShieldThisGame = 0;
    WorldEndLength = 0;
    ballActive = false;
    currentTile = nullptr;
    currentTileValid = false;
    cloneCurrentTile = nullptr;
    lastRowNum = 0;
    mOutTileDanger.clear();
    gameOverTimer = 0.0f;
    endOfRunDone = false;
    pendingEndGame = false;
    worldNeedsClear = false;
    Not_Death = false;
    Game_Not_Death = false;
    Not_Archiving = false;
    isDialogShow = false;
    m_archivingController.reset();
    m_archivingCushion.reset();
    m_Archiving_Time = 0;
    archivingInSituBeforePress = false;
    archivingPointBeforePress = false;
    m_CrownRandom = CrownBoxManager();
    Sounds.clear();
    thisScript = nullptr;
    portalObject = nullptr;
    portalComponent = nullptr;
    portalPlaced = false;
    backKeyEnabled = false;
    restartInPlace = false;
    soundsReady = false;
    frameRateSet = false;
    sGUIShowText = 0;
    DebugWorldNum.reset();
    DebugStart.reset();
    lendGeo = nullptr;
    hasTemplate = nullptr;
    returnGeo = nullptr;
    initializePools = nullptr;
    reclaimPools = nullptr;
    issueRenderEvent = nullptr;
    handleBackKey = nullptr;
    endGame = nullptr;
    theBall_ = nullptr;
    track_ = &TrackAdapter::Instance();
    ballTrack_ = &TrackAdapter::Instance();
}

}  // namespace game
