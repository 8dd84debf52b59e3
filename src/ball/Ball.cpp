/*
 * Sets the ball up for a run, answers where it stands on the track, starts its deaths and switches
 * its looks. Awake finds or makes the child objects, the three-argument Initialize puts the run's
 * fields back and calls the plain one to replace the behaviour, and StartRolling then leaves the
 * waiting state. Position queries read m_position, whose y counts rows and whose x counts lanes.
 * The behaviour, the track and the BallExternals hooks can be absent, so they are tested before
 * use. Once m_isDead is set, further deaths and the world's end are ignored until the next set-up.
 */
#include "ball/Ball.h"

#include <cmath>

#include "ball/BallBase.h"
#include "ball/BallExternals.h"
#include "ball/BallManager.h"
#include "ball/display/AnimationCurveForBall.h"
#include "ball/props/PropManager.h"
#include "ball/props/PropsShield.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Renderer.h"
#include "foundation/GameManagerConstants.h"
#include "foundation/Singleton.h"
#include "foundation/TransformUtils.h"
#include "persistence/UserSettings.h"
#include "render/RendererUtilities.h"

namespace game {

namespace {

// A child that already exists is returned as it stands; `active` applies only to one made here.
engine::GameObject* FindOrMakeChild(engine::Transform* parent, const char* name, bool active) {
    if (engine::Transform* found = parent->Find(name); found != nullptr) {
        return found->gameObject();
    }
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    go->SetActive(active);
    return go;
}

// An existing source keeps its own settings. A new one has playOnAwake off, so that creating it
// makes no sound.
engine::AudioSource* FindOrMakeSound(engine::Transform* parent, const char* name) {
    engine::GameObject* go = FindOrMakeChild(parent, name, true);
    if (auto* source = go->GetComponent<engine::AudioSource>(); source != nullptr) {
        return source;
    }
    auto* source = go->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    return source;
}

// An empty reference is skipped, so callers may switch an effect without testing for it.
void SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) {
        go->SetActive(on);
    }
}

}  // namespace

// ---- life of the component ----

Ball::Ball() = default;
// Defined here, where BallBase is a complete type: the header only declares it, and the unique_ptr
// needs the full type to delete it.
Ball::~Ball() = default;

// The latest ball to awake becomes the current one, replacing an earlier ball that may still
// exist.
void Ball::Awake() {
    s_current = this;
    EnsureParts();
}

void Ball::OnDestroy() {
    if (m_ballBase) {
        // DestroyLocal needs the behaviour alive, so it comes before the reset that deletes it.
        m_ballBase->DestroyLocal();
        m_ballBase.reset();
    }
    // A newer ball may have taken the place in its own Awake; the end of an older one must not
    // clear it.
    if (s_current.Unchecked() == this) {
        s_current.Reset();
    }
}

Ball* Ball::Current() {
    return s_current.Get();
}

// The display group, effects and sounds of the ball object: the pool's template may carry them
// by name; whatever it lacks is made here once.
void Ball::EnsureParts() {
    engine::Transform* root = transform();
    display_ = FindOrMakeChild(root, "BallDisplay", true)->transform();
    superJumpEffect_ = FindOrMakeChild(root, "SuperJumpEffect", false);
    flyEffect_ = FindOrMakeChild(root, "FlyEffect", false);
    // The shield stays switched on and is moved aside while hidden, so that showing it is one move.
    shieldEffect_ = FindOrMakeChild(root, "ShieldEffect", true);
    TransformUtils::Hide(shieldEffect_);
    invincibleEffect_ = FindOrMakeChild(root, "InvincibleEffect", false);
    reviveEffect_ = FindOrMakeChild(root, "ReviveEffect", false);
    xunYunEffect_ = FindOrMakeChild(root, "XunYunEffect", false);
    giftObject_ = FindOrMakeChild(root, "GiftObject", false);
    collapsingForce_ = FindOrMakeChild(root, "CollapsingForce", false);
    shockWave_ = FindOrMakeChild(root, "ShockWave", true);
    // The object stays active, so a new particle system is stopped and kept from starting itself;
    // ShowShockWave then only has to play it.
    if (shockWave_->GetComponent<engine::ParticleSystem>() == nullptr) {
        auto* particles = shockWave_->AddComponent<engine::ParticleSystem>();
        particles->main().playOnAwake = false;
        particles->main().loop = false;
        particles->Stop();
    }
    m_snowManModeChanger.look = FindOrMakeChild(root, "SnowManLook", false);
    engine::Transform* sounds = FindOrMakeChild(root, "Sounds", true)->transform();
    pickupSound = FindOrMakeSound(sounds, "PickupSound");
    crownSound = FindOrMakeSound(sounds, "CrownSound");
    boxSound = FindOrMakeSound(sounds, "BoxSound");
    shieldSound = FindOrMakeSound(sounds, "ShieldSound");
    explosionSound = FindOrMakeSound(sounds, "ExplosionSound");
    AccelerateSound = FindOrMakeSound(sounds, "AccelerateSound");
    DecelerationSound = FindOrMakeSound(sounds, "DecelerationSound");
    SuccessiveJumperSound = FindOrMakeSound(sounds, "SuccessiveJumperSound");
    TeleportingSound = FindOrMakeSound(sounds, "TeleportingSound");
}

// ---- set-up ----

void Ball::Initialize(float x, float y, float z) {
    Singleton<PropManager>::GetInstance().RemoveProps();
    Initialize();

    // The height is snapped to one of two floors: z = -7 starts at -6.5, z = -3 at -0.5.
    const bool secondFloor = z <= SecondFloorZ;
    m_position = {x, y, secondFloor ? SecondFloorZ : MainFloorZ};
    m_moveVector = engine::Vector3::zero();
    EnterState(secondFloor ? State::SecondFloorWaiting : State::Waiting);
    // With the target at the ball's own x there is no sideways distance to cover until the input
    // sets another.
    m_targetX = x;
    SetCameraFloor(secondFloor ? SecondFloorCameraZ : 0.0f);

    // A resume keeps in step with the music moved to its checkpoint: the velocity of its row.
    const bool freshStart = y == static_cast<float>(GameManagerConstants::StartingRowOffset);
    if (track != nullptr) {
        // A resume at y = 37.6 takes the velocity of row 37. Without a track the previous velocity
        // stays.
        m_velocity = freshStart ? track->VelocityMin() : track->GetVelocity(static_cast<int32_t>(std::floor(y)));
    }

    // The pitch is put back only when this ball had lowered it; the flag is cleared in either
    // case.
    if (m_pitchLowered && BallExternals::SetMusicPitch) {
        BallExternals::SetMusicPitch(1.0f);
    }
    m_pitchLowered = false;
    mBallSpeedcoefficient = 1.0f;
    mJumpState = JumpState::Normal;
    inSuperJump = false;
    mBackTileNumber = 0;
    m_tempBallPos = engine::Vector3::zero();
    mChangeBallXPostion = 0.0f;
    mChangeBallYPostion = 0.0f;
    mBackTileRow = 0;
    mIsBackJumping = false;
    mRevserBallNumber = -1;
    mTempTime = 0.0f;
    mPauseBall = false;
    mShangPoLeftScaleBall = false;
    mShangPoRightScaleBall = false;
    m_chainIndex = -1;
    m_jumpTile = nullptr;

    // This flag and the next are static, so they would carry over from the last run even with a
    // new ball.
    breakEnable = false;
    IsLv4OHiddenMode = false;
    m_IsCloneMode = false;
    if (BallExternals::SetInputReverse) {
        BallExternals::SetInputReverse(false);
    }
    if (BallExternals::SetGameNotDeath) {
        BallExternals::SetGameNotDeath(false);
    }

    IsTrackable = true;
    // A ball object used for another run must lose these flags, or Destroy, Fall and StartWorldEnd
    // would return at once.
    m_isDead = false;
    m_isDestroyed = false;
    m_explosionTimer = 0.0f;
    m_fakeWorld = false;
    m_worldEndDone = false;
    m_runOutLength = 0;
    m_snowManModeChanger.ReturnToDefault(false);
    TransformUtils::Hide(shieldEffect_);
    SetShown(invincibleEffect_, false);
    SetShown(reviveEffect_, false);
    SetShown(xunYunEffect_, false);
    SetShown(giftObject_, false);
    SetShown(collapsingForce_, false);
    SetShown(superJumpEffect_, false);
    SetShown(flyEffect_, false);
    ShowQualityFrame();
    if (display_) {
        display_->SetLocalRotation(engine::Quaternion::identity());
    }
    RefreshPosition();
    transform()->SetPosition(m_position);
}

// A new behaviour of the run's ball type; the previous one goes first.
void Ball::Initialize() {
    if (m_ballBase) {
        m_ballBase->DestroyLocal();
    }
    // Emptied before the new behaviour is made, so that if none comes the list does not keep the
    // old one's groups.
    m_geoFrames.Clear();
    m_IsCloneMode = false;
    m_quality = DeviceQualityChecker::GetDeviceQuality();
    m_ballBase = BallManager::Get().CreateBall(m_quality, this);
    if (!m_ballBase) {
        return;
    }
    m_ballBase->Initialize();
    m_ballBase->SwitchQuality();
    // The behaviour's Initialize sets these groups, so the list is built after it. The order
    // matters: ShowQualityFrame uses the quality's number as the index.
    m_geoFrames = FrameList{QuadGroup.Get(), GeoLowPoly.Get(), GeoHighPoly.Get()};
    m_fragments = FrameAnim::Frame(FragmentsGroup.Get());
    // The fragments stay hidden until Destroy shows them.
    m_fragments.Hide();
    ShowQualityFrame();
}

// Clears the class-wide position, not the m_position of the ball itself; a current ball also stops
// faking the world's movement.
void Ball::ResetStoredPosition() {
    Position = engine::Vector3::zero();
    TilePosition = MathUtils::IntPair(0, 0);
    if (Ball* ball = Current(); ball != nullptr) {
        ball->m_fakeWorld = false;
    }
}

void Ball::ShowQualityFrame() {
    m_shown = true;
    const int32_t index = static_cast<int32_t>(m_quality);
    // A quality of 2 shows GeoHighPoly; a number outside 0 to 2 falls back to frame 0, QuadGroup.
    m_geoFrames.Show(index >= 0 && index <= 2 ? index : 0);
}

void Ball::ResetByQuality() {
    m_quality = DeviceQualityChecker::GetDeviceQuality();
    if (m_ballBase) {
        m_ballBase->m_quality = m_quality;
        // The behaviour's references to the old quality's geometry are dropped along with the
        // change.
        m_ballBase->m_poly.Reset();
        m_ballBase->m_polyParent.Reset();
    }
    // A hidden ball stays hidden; the new quality appears when it is next shown.
    if (m_shown) {
        ShowQualityFrame();
    }
}

void Ball::StartRolling() {
    if (!IsWaitingState()) {
        return;
    }
    ShowQualityFrame();
    // The floor is chosen from the waiting state still in force, so the ball rolls on the floor it
    // was set up on.
    EnterState(state == State::Waiting ? State::Rolling : State::SecondFloorRolling);
    if (m_ballBase) {
        m_ballBase->OnRollingEnter();
    }
}

// ---- queries ----

bool Ball::IsFloorState() const {
    // Waiting is left out, so CanFall is false for a ball that has not started.
    return state == State::Rolling || state == State::Landing || state == State::SecondFloorRolling ||
           state == State::BrideUp || state == State::BrideDown;
}

// States such as Falling, Exploding and WorldEnd are neither airborne nor on a floor.
bool Ball::IsAirborneState() const {
    switch (state) {
        case State::Jumping:
        case State::SecondJumping:
        case State::SecondFloorJumping:
        case State::BackJump:
        case State::StartFlyBall:
        case State::FlyBalling:
        case State::EndFlyBall:
        case State::ShootBall:
        case State::ShangPoLeft:
        case State::ShangPoLefting:
        case State::ShangPoRight:
        case State::ShangPoRighting:
            return true;
        default:
            return false;
    }
}

bool Ball::IsJumping() const {
    return IsAirborneState();
}

int32_t Ball::RowNum() const {
    const int32_t row = static_cast<int32_t>(std::floor(m_position.y));
    // Past the world's end the last world row is reported, so callers don't look up rows beyond
    // it.
    if (track != nullptr && !track->IsRowBeforeWorldEnd(row)) {
        return track->LastWorldRow();
    }
    return row;
}

int32_t Ball::TileNum() const {
    // Floor rather than a plain cast: x = 2.7 gives 2, but x = -0.3 gives -1, where a cast would
    // give lane 0.
    return static_cast<int32_t>(std::floor(m_position.x));
}

float Ball::RowPercent() const {
    return m_position.y - std::floor(m_position.y);
}

MathUtils::IntPair Ball::CloneTilePosition() const {
    // The clone mirrors the ball about x = 2.5: a ball at x = 1.3 in lane 1 has its clone at 3.7,
    // in lane 3. The row is the same.
    return MathUtils::IntPair(static_cast<int32_t>(std::floor(5.0f - m_position.x)), RowNum());
}

Tile* Ball::CurrentTile() const {
    if (track == nullptr) {
        return nullptr;
    }
    Tile* tile = track->TileAt(RowNum(), TileNum());
    return tile != nullptr && track->IsHidden(tile) ? nullptr : tile;
}

// Only a ball on a floor can fall, and then only where no solid tile carries it.
bool Ball::CanFall(const Tile* tile) const {
    if (!IsFloorState()) {
        return false;
    }
    if (tile == nullptr || track == nullptr) {
        return true;
    }
    // The lane comes from the given tile, the row from the ball. A missing tile or track has
    // already counted as a hole.
    return !track->TileIsSolid(RowNum(), track->LaneOf(tile), state == State::SecondFloorRolling);
}

void Ball::AnimateWorld(engine::Vector3 position) {
    if (track != nullptr) {
        track->SetAnimatorBallPos(position);
    }
}

// ---- deaths and the end ----

void Ball::Destroy(int32_t /*dangerType*/) {
    // The first death wins: a ball already falling does not explode, and a second collision
    // changes nothing.
    if (m_isDestroyed || m_isDead) {
        return;
    }
    m_isDestroyed = true;
    EnterState(State::Exploding);
    m_explosionTimer = ExplosionTime;
    // The geometry gives way to the fragments unless the behaviour asks to keep it.
    if (!(m_ballBase && m_ballBase->DeadToNotDrop())) {
        m_geoFrames.Hide();
    }
    m_fragments.Show();
    if (BallExternals::ShakeCamera) {
        BallExternals::ShakeCamera(GameManagerConstants::BallDeathShakeForce, true);
    }
    if (UserSettings::IsSoundOn() && explosionSound != nullptr) {
        explosionSound->volume = GameManagerConstants::ExplodeSoundVolume;
        explosionSound->Play();
    }
    m_isDead = true;
    IsTrackable = false;
#ifndef NDEBUG
    BallExternals::ShowText(1);
#endif
    if (m_ballBase) {
        // The behaviour's hook runs here with m_isDead already true; in Fall it runs before the
        // flag is set.
        m_ballBase->OnDeathEnter(BallBase::DeathType::COLLIDE);
    }
}

void Ball::Fall() {
    if (m_isDead) {
        return;
    }
    // Higher floors have the lower z, -6.5 against -0.5, so a positive z speed moves the ball
    // down.
    m_moveVector.z = FallGravity;
    EnterState(State::Falling);
    if (m_ballBase) {
        m_ballBase->OnDeathEnter(BallBase::DeathType::FALLING);
    }
    m_isDead = true;
    IsTrackable = false;
#ifndef NDEBUG
    BallExternals::ShowText(2);
#endif
}

// Position and speed are fixed at this moment: a velocity of 8 with a coefficient of 1.5 gives 12
// rows per second, whatever either becomes later.
void Ball::StartFakingWorldAnimations() {
    m_fakeWorld = true;
    m_fakeY = m_position.y;
    m_fakeSpeed = m_velocity * mBallSpeedcoefficient;
}

void Ball::StartWorldEnd(int32_t length) {
    if (m_isDead) {
        return;
    }
    // Stored before the state is entered, so that the entry can already read it.
    m_runOutLength = length;
    EnterState(State::WorldEnd);
}

void Ball::UpdatePortalling() {
    if (display_ && BallExternals::HoldPercentSmart) {
        // The held share becomes a turn about z: 0.25 gives 90 degrees. Initialize sets the
        // rotation back.
        display_->SetLocalEulerAngles({0.0f, 0.0f, 360.0f * BallExternals::HoldPercentSmart()});
    }
}

// ---- looks ----

void Ball::Hide() {
    // Remembered so that ResetByQuality does not bring the geometry back.
    m_shown = false;
    m_geoFrames.Hide();
}

void Ball::ShowShield() {
    TransformUtils::Show(shieldEffect_);
}

void Ball::HideShield() {
    TransformUtils::Hide(shieldEffect_);
}

void Ball::ShowInvincibleEffect(bool on) {
    SetShown(invincibleEffect_, on);
}

// The invincibility object's curve gives the glow's alpha for the time since the effect started;
// the renderer's own block carries it, so the shared glow material stays as the world set it.
void Ball::ShowInvincibleBreathe(float t) {
    if (!invincibleEffect_) {
        return;
    }
    auto* curve = TransformUtils::Component<AnimationCurveForBall>(invincibleEffect_);
    auto* renderer = TransformUtils::ComponentInChildren<engine::Renderer>(invincibleEffect_, true);
    if (curve == nullptr || renderer == nullptr) {
        return;
    }
    MaterialBlockUtils::SetFloat(*renderer, "_Alpha", curve->mAnimationCurve.Evaluate(t));
}

// A burst: it plays out once, while the resumed run waits for its press and after.
void Ball::ShowReviveEffect(bool on) {
    SetShown(reviveEffect_, on);
    // When hiding, or without an effect object, the pointer is null and nothing plays.
    if (auto* particles = on && reviveEffect_ ? reviveEffect_->GetComponent<engine::ParticleSystem>() : nullptr) {
        particles->Play();
    }
}

void Ball::ShowXunYunEffects(bool isShow) {
    SetShown(xunYunEffect_, isShow);
}

void Ball::ShowGift(bool isShow) {
    SetShown(giftObject_, isShow);
}

void Ball::ShowCollapsingForce() {
    // Switched on before playing; Initialize switches it off again.
    SetShown(collapsingForce_, true);
    if (auto* particles = TransformUtils::Component<engine::ParticleSystem>(collapsingForce_)) {
        particles->Play();
    }
}

void Ball::ShowShockWave() {
    if (m_quality == DeviceQuality::Pour || !shockWave_) {
        return;
    }
    if (auto* particles = TransformUtils::Component<engine::ParticleSystem>(shockWave_); particles != nullptr) {
        particles->Play();
    }
}

void Ball::ShowCloneBall() {
    // The mode is set even when there is no behaviour to make the clone.
    m_IsCloneMode = true;
    if (m_ballBase) {
        m_ballBase->CloneBall(superJumpEffect_.Get(), flyEffect_.Get());
    }
}

void Ball::DestroyCloneBall() {
    m_IsCloneMode = false;
    if (m_ballBase) {
        m_ballBase->HideCloneBall();
    }
}

// Hands over the same effects as ShowCloneBall but leaves m_IsCloneMode alone.
void Ball::ReadyCloneBall() {
    if (m_ballBase) {
        m_ballBase->ReadyCloneBall(superJumpEffect_.Get(), flyEffect_.Get());
    }
}

}  // namespace game
