/*
 * Connects the run to the areas below it by pointing the static hooks of the input, ball, tile,
 * display, material, finish and archiving code at functions of the run. InstallHooks does the
 * wiring and calls InstallTileBallLink for the tiles' share. Hooks that need the ball or the
 * manager look it up when called, not when installed, so they can be set before either exists and
 * follow a replacement. PublishState works the other way: it copies plain values, which stay as
 * they were until it runs again. SetTrack and the pool redirects choose which track and which
 * pools the run uses.
 */
#include <cmath>
#include <string_view>

#include "engine/runtime/Numeric.h"

#include "ball/Ball.h"
#include "ball/BallExternals.h"
#include "ball/props/PropManager.h"
#include "engine/runtime/EnumNames.h"
#include "foundation/Singleton.h"
#include "level/GameManagerState.h"
#include "level/objects/FinishManager.h"
#include "level/pools/BufferManager.h"
#include "level/tiles/TileBallLink.h"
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
    // Both answers come from statics of Ball, so the target needs no ball pointer and still
    // answers when no ball exists.
    engine::Vector3 Position() const override { return Ball::Position; }
    bool IsTrackable() const override { return Ball::IsTrackable; }
};

// Has static storage because InstallHooks hands its address to CameraControl; a local object would
// be gone as soon as the installation returned.
BallTarget s_ballTarget;

// The display and particle hooks carry a prefab's type and name as plain integers; this turns the
// pair back into the typed id that the pools take.
PrefabID Id(int32_t type, int32_t name) {
    return PrefabID(static_cast<PrefabType>(type), static_cast<PrefabName>(name));
}

// The ball's fly pose blends the camera between its normal and its cinematic pose.
void BlendCameraFly(float weight) {
    // The camera is asked for at each call, and without one the blend is simply skipped.
    engine::Camera* camera = CameraControl::MainCamera();
    if (camera == nullptr) {
        return;
    }
    engine::Transform* pose = camera->transform();
    // Weight 0 gives the normal pose, 1 the cinematic one, and 0.25 a quarter of the way between.
    // Position and rotation must use the same weight, or the camera would look in a direction that
    // belongs to another point of the path. SecondFloorPos is read afresh, so a height set by
    // SetCameraFloor counts from the next blend.
    pose->SetLocalPosition(engine::Vector3::Lerp(CameraControl::SecondFloorPos, CameraControl::cinematicPosition, weight));
    pose->SetLocalRotation(
        engine::Quaternion::Slerp(CameraControl::normalQuaternion, CameraControl::cinematicQuaternion, weight));
}

// The height is stored before the camera is looked up, so it is kept even when there is no camera
// to move. The camera then takes the whole stored position, not just its z, which replaces any
// blended position it had.
void SetCameraFloor(float z) {
    CameraControl::SecondFloorPos.z = z;
    if (engine::Camera* camera = CameraControl::MainCamera()) {
        camera->transform()->SetLocalPosition(CameraControl::SecondFloorPos);
    }
}

// The ball's fields that tiles write for its state machine.
float GetBallField(TileBallField field) {
    // One float channel serves fields of three types: numbers pass through, whole numbers are
    // converted and flags become 1 or 0. Whole numbers survive the trip exactly up to 16777216,
    // the limit of a float's precision. Without a ball the answer is 0, which a caller can't tell
    // from a field that holds 0.
    const Ball* ball = Ball::Current();
    if (ball == nullptr) {
        return 0.0f;
    }
    // A new TileBallField needs a case both here and in SetBallField. Without one, reading it
    // gives 0 and writing it does nothing.
    switch (field) {
        case TileBallField::mBallSpeedcoefficient:
            return ball->mBallSpeedcoefficient;
        case TileBallField::mChangeBallXPostion:
            return ball->mChangeBallXPostion;
        case TileBallField::mChangeBallYPostion:
            return ball->mChangeBallYPostion;
        case TileBallField::mBackTileRow:
            return static_cast<float>(ball->mBackTileRow);
        case TileBallField::mBackTileNumber:
            return static_cast<float>(ball->mBackTileNumber);
        case TileBallField::mIsBackJumping:
            return ball->mIsBackJumping ? 1.0f : 0.0f;
        case TileBallField::mRevserBallNumber:
            return static_cast<float>(ball->mRevserBallNumber);
        case TileBallField::mTempTime:
            return ball->mTempTime;
        case TileBallField::mPauseBall:
            return ball->mPauseBall ? 1.0f : 0.0f;
        case TileBallField::mShangPoLeftScaleBall:
            return ball->mShangPoLeftScaleBall ? 1.0f : 0.0f;
        case TileBallField::mShangPoRightScaleBall:
            return ball->mShangPoRightScaleBall ? 1.0f : 0.0f;
        case TileBallField::inSuperJump:
            return ball->inSuperJump ? 1.0f : 0.0f;
    }
    // Reached only by a value that none of the cases lists.
    return 0.0f;
}

void SetBallField(TileBallField field, float value) {
    Ball* ball = Ball::Current();
    if (ball == nullptr) {
        return;
    }
    // Both conversions are made up front and each case takes the one that fits its field. Writing
    // 12.0 to mBackTileRow stores 12; writing 1.0 to mPauseBall stores true. For a flag any value
    // other than zero counts as on, so 0.5 is true as well.
    const int32_t whole = engine::FloatToInt(value);
    const bool on = value != 0.0f;
    switch (field) {
        case TileBallField::mBallSpeedcoefficient:
            ball->mBallSpeedcoefficient = value;
            break;
        case TileBallField::mChangeBallXPostion:
            ball->mChangeBallXPostion = value;
            break;
        case TileBallField::mChangeBallYPostion:
            ball->mChangeBallYPostion = value;
            break;
        case TileBallField::mBackTileRow:
            ball->mBackTileRow = whole;
            break;
        case TileBallField::mBackTileNumber:
            ball->mBackTileNumber = whole;
            break;
        case TileBallField::mIsBackJumping:
            ball->mIsBackJumping = on;
            break;
        case TileBallField::mRevserBallNumber:
            ball->mRevserBallNumber = whole;
            break;
        case TileBallField::mTempTime:
            ball->mTempTime = value;
            break;
        case TileBallField::mPauseBall:
            ball->mPauseBall = on;
            break;
        case TileBallField::mShangPoLeftScaleBall:
            ball->mShangPoLeftScaleBall = on;
            break;
        case TileBallField::mShangPoRightScaleBall:
            ball->mShangPoRightScaleBall = on;
            break;
        case TileBallField::inSuperJump:
            ball->inSuperJump = on;
            break;
    }
}

void PlayBallSound(TileBallSound sound) {
    Ball* ball = Ball::Current();
    if (ball == nullptr) {
        return;
    }
    // Stays null for a sound without a case, and may also be null when the ball has no such
    // source; the check below covers both. The sound setting is not consulted here:
    // TileBallLink::IsSoundOn is the hook that reports it.
    engine::AudioSource* source = nullptr;
    switch (sound) {
        case TileBallSound::AccelerateSound:
            source = ball->AccelerateSound;
            break;
        case TileBallSound::DecelerationSound:
            source = ball->DecelerationSound;
            break;
        case TileBallSound::SuccessiveJumperSound:
            source = ball->SuccessiveJumperSound;
            break;
        case TileBallSound::TeleportingSound:
            source = ball->TeleportingSound;
            break;
    }
    if (source != nullptr) {
        source->Play();
    }
}

void ShowBallEffect(const char* effect, bool on) {
    Ball* ball = Ball::Current();
    if (ball == nullptr) {
        return;
    }
    // The effect is chosen by its text, so the pointer must be a valid, terminated string:
    // building a string_view from null is undefined. The match is exact and case-sensitive, and an
    // unknown name does nothing.
    const std::string_view name = effect;
    if (name == "XunYun") {
        ball->ShowXunYunEffects(on);
    } else if (name == "CloneBall") {
        // The clone has separate calls for showing and destroying it, where the other switched
        // effects take the flag itself.
        if (on) {
            ball->ShowCloneBall();
        } else {
            ball->DestroyCloneBall();
        }
    } else if (name == "CollapsingForce") {
        ball->ShowCollapsingForce();
    } else if (name == "Gift") {
        ball->ShowGift(on);
    }
}

// The tiles' view of the ball and of the run: the ball's state and fields, the deaths, the
// input's reversal and carry, the camera and the snapshot's replayed states.
void InstallTileBallLink() {
    // Ball::state and TileBallState are converted by number in both directions, so matching states
    // must keep equal values in the two enums. Reordering only one of them would still compile but
    // give tiles the wrong state. Without a ball the tiles read Rolling.
    TileBallLink::GetState = [] {
        const Ball* ball = Ball::Current();
        return ball != nullptr ? static_cast<TileBallState>(ball->state) : TileBallState::Rolling;
    };
    // With no ball the write is dropped, as in the other setters here; nothing is stored for a
    // ball that comes later.
    TileBallLink::SetState = [](TileBallState state) {
        if (Ball* ball = Ball::Current()) {
            ball->state = static_cast<Ball::State>(state);
        }
    };
    // The jump states are converted by number too, with the same need for equal values in both
    // enums.
    TileBallLink::GetJumpState = [] {
        const Ball* ball = Ball::Current();
        return ball != nullptr ? static_cast<TileBallJumpState>(ball->mJumpState) : TileBallJumpState::Normal;
    };
    TileBallLink::SetJumpState = [](TileBallJumpState state) {
        if (Ball* ball = Ball::Current()) {
            ball->mJumpState = static_cast<Ball::JumpState>(state);
        }
    };
    TileBallLink::IsJumping = [] {
        const Ball* ball = Ball::Current();
        return ball != nullptr && ball->IsJumping();
    };
    // Ball::Position is static, so this needs no check for a ball.
    TileBallLink::Position = [] { return Ball::Position; };
    // The height is the z of the ball's local position, while the hook above returns
    // Ball::Position unchanged.
    TileBallLink::LocalHeight = [] {
        const Ball* ball = Ball::Current();
        return ball != nullptr ? ball->LocalPosition().z : 0.0f;
    };
    TileBallLink::RowNum = [] {
        const Ball* ball = Ball::Current();
        return ball != nullptr ? ball->RowNum() : 0;
    };
    // Reads and writes must be changed as a pair, since both rely on the same coding of flags and
    // whole numbers as floats.
    TileBallLink::GetField = GetBallField;
    TileBallLink::SetField = SetBallField;
    TileBallLink::SetTempBallPos = [](engine::Vector3 position) {
        if (Ball* ball = Ball::Current()) {
            ball->m_tempBallPos = position;
        }
    };
    TileBallLink::PlayBallSound = PlayBallSound;
    TileBallLink::Jump = [](Tile* tile, bool forceJump, bool smartJump) {
        if (Ball* ball = Ball::Current()) {
            ball->Jump(tile, forceJump, smartJump);
        }
    };
    TileBallLink::EndJump = [] {
        if (Ball* ball = Ball::Current()) {
            ball->EndJump();
        }
    };
    TileBallLink::ShowEffect = ShowBallEffect;
    TileBallLink::EnterSnowManMode = [] {
        if (Ball* ball = Ball::Current()) {
            ball->m_snowManModeChanger.EnterSnowManMode();
        }
    };
    // Deaths go through GameManager and not straight to the ball. BallExternals::KillBall ends in
    // the same function, so deaths reported by tiles and by the ball take one path.
    TileBallLink::KillBall = [](TileDangerType danger, bool clone) { GameManager::KillBall(danger, clone); };
    TileBallLink::FallToDeath = [](bool clone) { GameManager::FallToDeath(clone); };
    TileBallLink::StartEndingWorld = [] { GameManager::StartEndingWorld(); };
    TileBallLink::Detonate = [](PrefabName kind) { ParticleManager::Detonate(kind); };
    TileBallLink::IsSoundOn = [] { return UserSettings::IsSoundOn(); };
    TileBallLink::ChangeMouseXPos = [](bool isStart) { GameInput::ChangeMouseXPos(isStart); };
    // Flips the same flag that BallExternals::SetInputReverse sets outright. Two toggles cancel
    // out, so a tile must call this once per crossing, not once per frame.
    TileBallLink::ToggleReverse = [] { GameInput::m_IsReverse = !GameInput::m_IsReverse; };
    TileBallLink::IsReverse = [] { return GameInput::m_IsReverse; };
    // Changes only the archived list of states. The live input flag is separate, so a caller that
    // wants both must also use ToggleReverse.
    TileBallLink::ArchiveReverseState = [](bool add) {
        if (add) {
            ArchivingInSituData::AddState(EBallState::reverse);
        } else {
            ArchivingInSituData::RemoveState(EBallState::reverse);
        }
    };
    // The state arrives as a number, so the tiles' values must match those of CameraState.
    TileBallLink::SwitchCameraState = [](int32_t state) {
        CameraControl::SwitchCameraState(static_cast<CameraControl::CameraState>(state));
    };
    TileBallLink::PlaceCameraAtFloor = SetCameraFloor;
    TileBallLink::ProgressPercent = [] { return FinishManager::ProgressPercent(); };
}

ArchivingController::RunFigures Figures() {
    // Gathers the figures afresh at each call, because InstallHooks gives the archiving controller
    // this function and not a filled structure.
    ArchivingController::RunFigures figures;
    figures.musicTime = MusicPlayer::mInstance().GetTime();
    figures.progress = FinishManager::ProgressPercent();
    figures.worldLength = LevelDesigner::WorldLength();
    figures.themeIndexCurrent = LevelDesigner::CurrentWorldTheme().themeIndexCurrent;
    figures.themeIndexGenerating = LevelDesigner::CurrentWorldTheme().themeIndexGenerating;
    figures.ballX = Ball::Position.x;
    // Effects count as on only when all three hold: the user's setting is on, the run has not
    // disabled sounds and the game has started. Before the start this is false whatever the
    // setting says.
    figures.effectSoundsOn = UserSettings::IsSoundOn() && !RunState::DisableSounds && RunState::GameStarted;
    return figures;
}

}  // namespace

// Both stay null until SetTrack runs. The tile queries of GameManager test track_ for null and
// answer false until then.
RunTrack* GameManager::track_ = nullptr;
BallTrack* GameManager::ballTrack_ = nullptr;

// lendGeo, when set, replaces the buffers entirely: its answer is returned even if it is null,
// with no second try at BufferManager.
engine::Transform* GameManager::GetGeo(PrefabID id) {
    return lendGeo ? lendGeo(id) : BufferManager::GetGeo(id);
}

// The counterpart of GetGeo, with its own redirect. lendGeo and returnGeo should be set and
// cleared together, otherwise an instance taken from one pool would be handed back to another. A
// null instance is ignored before either route is tried.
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

// Null means the default adapter, so after this call neither pointer is null. The two are chosen
// separately: a caller may pass its own run track and still get the adapter's view for the ball.
void GameManager::SetTrack(RunTrack* track, BallTrack* ballTrack) {
    track_ = track != nullptr ? track : &TrackAdapter::Instance();
    ballTrack_ = ballTrack != nullptr ? ballTrack : &TrackAdapter::BallView();
    // A ball that already exists holds its own pointer to the track and would keep using the old
    // one without this.
    if (Ball* ball = theBall_.Get()) {
        ball->track = ballTrack_;
    }
}

engine::Vector3 GameManager::BallPosition() {
    return Ball::Position;
}

mathutils::IntPair GameManager::BallTilePosition() {
    return Ball::TilePosition;
}

// Returns 0 without a ball, which is also a number a row can have; a caller that must tell the two
// apart has to check for the ball itself.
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

// The ball-wide flags that the ball and the tiles each keep: a set-up clears both copies.
void GameManager::ResetBallWideFlags() {
    // The copy goes one way, from Ball to the tiles' link, so Ball's flags must have their new
    // values before this is called.
    TileBallLink::breakEnable = Ball::breakEnable;
    TileBallLink::IsLv4OHiddenMode = Ball::IsLv4OHiddenMode;
}

// The door only shows a clone made here: making it there would copy its materials while the
// ball rolls.
void GameManager::ReadyCloneBall(Ball& ball) {
    // Tests the filled geometry buffers, so it gives a useful answer only after they have been
    // loaded for the level. For levels without this door the clone is not prepared here.
    if (BufferManager::IfGeoBuffersContain(PrefabName::EnemyLv46door2)) {
        ball.ReadyCloneBall();
    }
}

void GameManager::PublishState() {
    // These are copies, not hooks: after a change of world, ball tile or either switch, the
    // readers see the old value until this runs again. BallExternals::DisableSounds, by contrast,
    // reads the live flag.
    GameManagerState::WorldNum = WorldNum();
    GameManagerState::BallTilePosition = Ball::TilePosition;
    TileExternals::DisableSounds = DisableSounds;
    TileExternals::DisableMaterialSwitching = DisableMaterialSwitching;
}

// Points the hooks that the lower areas own at the run; the scene's own parts (camera,
// background) are handed over by the component at creation.
void GameManager::InstallHooks() {
    // Every line here is a plain assignment, so a second call replaces the hooks and does not add
    // to them. The lambdas capture nothing, which means no pointer to a ball or manager can go
    // stale inside them.
    GameInput::pressHandler = [] { OnPress(); };
    GameInput::inputHandler = [](float x) { OnInput(x); };
    GameInput::ballX = [] { return Ball::Position.x; };

    BallExternals::SmoothDeltaTime = [] { return SmoothedDeltaTime(); };
    // The ball passes the danger as a number; it must be a value of TileDangerType, since the cast
    // checks nothing.
    BallExternals::KillBall = [](int32_t danger, bool clone) { KillBall(static_cast<TileDangerType>(danger), clone); };
    BallExternals::OnWorldEnd = [] { OnWorldEnd(); };
    BallExternals::SetGameNotDeath = [](bool on) { Game_Not_Death = on; };
    BallExternals::DisableSounds = [] { return DisableSounds; };
    BallExternals::SetGUIShowText = [](int32_t notice) { sGUIShowText = notice; };
    // The manager is looked up at each call, so the request is dropped when none exists. Note that
    // true means hide.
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
    // The state travels as an integer and GameManager::HandleProp casts it back to PropState
    // before passing it to the ball's behaviour.
    PropManager::HandleProp = [](std::string_view name, PropState state) {
        HandleProp(name, static_cast<int32_t>(state));
    };

    TileExternals::GameStarted = [] { return GameStarted; };
    // Looks the clip up without adding an entry for a missing name, and returns null for it. The
    // caller receives a shared pointer, so a clip in use stays alive even after Sounds is cleared.
    TileExternals::GetSound = [](AudioName name) -> std::shared_ptr<engine::AudioClip> {
        const auto found = Sounds.find(name);
        return found != Sounds.end() ? found->second : nullptr;
    };
    TileExternals::ApplyScoreFor = [](TilePickupType type, int32_t crownIndex) { ApplyScoreFor(type, crownIndex); };
    // Compares the live state, so it is false without a ball and in every state other than
    // SecondFloorRolling.
    TileExternals::BallIsSecondFloorRolling = [] {
        const Ball* ball = theBall();
        return ball != nullptr && ball->state == Ball::State::SecondFloorRolling;
    };
    TileExternals::ShakeCamera = [](float strength, bool effect) { CameraControl::ShakeCamera(strength, effect); };

    // Goes through GameManager::GetGeo, not BufferManager, so that a redirect set in lendGeo also
    // applies to the display code. GiveGeo and the particle recycler below follow the same rule
    // for returnGeo.
    DisplayExternals::GetGeo = [](int32_t type, int32_t name) { return GetGeo(Id(type, name)); };
    DisplayExternals::GiveGeo = [](engine::Transform* instance, int32_t type, int32_t name, bool hide) {
        GiveGeo(instance, Id(type, name), hide);
    };
    // hasTemplate takes precedence, in line with lendGeo and returnGeo, so that the answer can
    // describe the same pool that GetGeo draws from.
    DisplayExternals::HasTemplate = [](int32_t type, int32_t name) {
        if (hasTemplate) {
            return hasTemplate(Id(type, name));
        }
        // Must come before the lookup below, which needs the prefabs to be there.
        if (!BufferManager::HasPrefabs()) {
            return false;
        }
        // Looked up in place: asked at every pickup, so it must not copy the kind's templates.
        const BufferManager::TemplateMap* templates = BufferManager::Prefabs().Find(static_cast<PrefabType>(type));
        // Two steps: the type selects a map and the name is sought in it. A type without a map
        // counts as having no template.
        return templates != nullptr && templates->ContainsKey(static_cast<PrefabName>(name));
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
    // Besides storing the length, SetWorldEnd places the end portal one row before endRow.
    GameManagerState::SetWorldEnd = [](int32_t rows, int32_t endRow) { SetWorldEnd(rows, endRow); };
    // The index is a reference, so the caller sees what NextSlot writes to it. ApplyScoreFor later
    // looks up slots by index in this same m_CrownRandom, so both must work on one object.
    GameManagerState::NextCrownSlot = [](int32_t& index) { return m_CrownRandom.NextSlot(index); };
    BufferManager::ProgressPercent = [] { return FinishManager::ProgressPercent(); };

    // Forward is the y axis: PlacePortal likewise puts a row number into y.
    FinishManager::BallForward = [] { return Ball::Position.y; };
    FinishManager::GemsThisGame = [] { return GemsThisGame; };
    FinishManager::CrownsThisGame = [] { return CrownsThisGame; };
    FinishManager::DisplayProgress = [](int32_t percent) { RunExternals::Hud().DisplayProgress(percent); };
    FinishManager::StartEndingWorld = [] { StartEndingWorld(); };
    // The same scoring as the tiles' hook above, for a caller that holds the pickup type as a
    // number.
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
    // Drives the same ball effect as the tiles' "XunYun" name, so a reversal restored from the
    // archive looks like one started by a tile.
    ArchivingInSituData::showReverseEffect = [](bool shown) {
        if (Ball* ball = theBall()) {
            ball->ShowXunYunEffects(shown);
        }
    };
    InstallTileBallLink();
    CameraControl::SetTarget(&s_ballTarget);
    // The camera and background are handed over only if a manager already exists. If the hooks are
    // installed earlier, the ball is still set as the target, but these two must be supplied
    // later.
    if (GameManager* manager = thisScript.Get()) {
        CameraControl::SetMainCamera(manager->m_mainCamera.Get());
        CameraControl::SetBackground(manager->background.Get());
    }
}

// Puts the static state of the run back to its starting values, because statics outlive a single
// test. Hooks installed in other classes are not touched, and a new static of GameManager that a
// test can change needs a line here.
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
    // The one flag in this list whose starting value is true.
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
    cloneTileRead = false;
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
    levelFragManager.reset();
    m_archivingCushion.reset();
    m_Archiving_Time = 0;
    archivingInSituBeforePress = false;
    archivingPointBeforePress = false;
    // A fresh object drops the slots and any progress through them, so the next run deals its
    // crowns anew.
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
    // With these three empty, GetGeo, GiveGeo and the template check fall back to BufferManager.
    lendGeo = nullptr;
    hasTemplate = nullptr;
    returnGeo = nullptr;
    initializePools = nullptr;
    reclaimPools = nullptr;
    issueRenderEvent = nullptr;
    handleBackKey = nullptr;
    endGame = nullptr;
    theBall_ = nullptr;
    // From here the tile queries answer false until SetTrack is called again.
    track_ = nullptr;
    ballTrack_ = nullptr;
}

}  // namespace game
