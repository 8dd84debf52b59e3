#pragma once
#include <cstdint>
#include <memory>

#include "level/BallStates.h"
#include "ball/BallTrack.h"
#include "ball/SnowManModeChanger.h"
#include "diagnostics/DeviceQualityChecker.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math3D.h"
#include "engine/scene/Ref.h"
#include "foundation/MathUtils.h"
#include "render/FrameAnim.h"

namespace game {

class BallBase;

// The player's ball: it rolls forward at the world's velocity, steers towards the input's target,
// jumps, falls and dies, and drives its behaviour's hooks. Motion is counted in rows travelled
// since a state was entered, so scripted moves land on the rows the level counts at any speed.
// A state written from outside (by a tile) is noticed at the next update and entered then.
class Ball : public engine::ComponentOf<Ball> {
public:
    using State = BallState;
    using JumpState = BallJumpState;

    Ball();
    ~Ball() override;

    // Set-up and the run's calls.
    void Initialize(float x, float y, float z);  // a run's set-up; z <= -6.5 starts on the second floor
    void Initialize();                           // a new behaviour of the run's ball type
    void ChangeBall() { Initialize(); }          // the ball in use changed before the run
    static void ResetStoredPosition();
    void StartRolling();  // only from a waiting state
    void UpdateBall();    // one frame
    void SetVelocity(float v) { m_velocity = v; }
    void SetTargetHorizontalWorldXPos(float x) { m_targetX = x; }
    void Jump(Tile* currentTile, bool forceJump, bool smartJump);
    void EndJump();
    void Destroy(int32_t dangerType);  // the collision death; a TileDangerType value
    void Fall();                       // the falling death
    void StartFakingWorldAnimations();
    void StartWorldEnd(int32_t length);
    bool CanFall(const Tile* tile) const;
    void AnimateWorld(engine::Vector3 position);
    void UpdatePortalling();
    void ResetByQuality();

    // Looks.
    void Hide();
    void ShowShield();
    void HideShield();
    void ShowInvincibleEffect(bool on);
    void ShowInvincibleBreathe(float t);
    void ShowReviveEffect(bool on);
    void ShowXunYunEffects(bool isShow);
    void ShowGift(bool isShow);
    void ShowCollapsingForce();
    void ShowShockWave();  // not on Pour
    void ShowCloneBall();
    void DestroyCloneBall();
    void ReadyCloneBall();  // at a run's start, where the level holds a clone door

    // Queries.
    bool IsJumping() const;
    int32_t RowNum() const;
    int32_t TileNum() const;
    float RowPercent() const;
    float Distance() const { return m_position.y; }
    MathUtils::IntPair CloneTilePosition() const;
    bool IsDead() const { return m_isDead; }
    float Velocity() const { return m_velocity; }
    engine::Vector3 LocalPosition() const { return m_position; }
    BallBase* Behaviour() const { return m_ballBase.get(); }
    Tile* CurrentTile() const;  // the tile under the ball; a hidden one counts as none

    static Ball* Current();  // the run's ball: the last one made that still exists

    // Ball-wide values.
    static inline engine::Vector3 Position;
    static inline MathUtils::IntPair TilePosition;
    static inline bool IsTrackable = false;
    static inline bool breakEnable = false;
    static inline bool IsLv4OHiddenMode = false;

    // Fields that tiles and the run read or write; writing only stores the value.
    State state = State::Waiting;
    JumpState mJumpState = JumpState::Normal;
    bool inSuperJump = false;
    int32_t mBackTileNumber = 0;
    engine::Vector3 m_tempBallPos;
    DeviceQuality m_quality = DeviceQuality::High;
    float mBallSpeedcoefficient = 1.0f;
    float mChangeBallXPostion = 0.0f;
    float mChangeBallYPostion = 0.0f;
    int32_t mBackTileRow = 0;
    bool mIsBackJumping = false;
    int32_t mRevserBallNumber = -1;
    float mTempTime = 0.0f;
    bool mPauseBall = false;
    bool mShangPoLeftScaleBall = false;
    bool mShangPoRightScaleBall = false;
    bool m_IsCloneMode = false;
    float slideSpeed = 20.0f;  // top sideways speed, units per second
    float slideMargin = 1.0f;  // distance below which the sideways speed slows in proportion

    // The behaviour's geometry groups, set by its Initialize.
    engine::Ref<engine::Transform> QuadGroup;
    engine::Ref<engine::Transform> GeoGroup;
    engine::Ref<engine::Transform> FragmentsGroup;
    engine::Ref<engine::Transform> GeoQuad;
    engine::Ref<engine::Transform> GeoLowPoly;
    engine::Ref<engine::Transform> GeoHighPoly;

    std::unique_ptr<BallBase> m_ballBase;
    SnowManModeChanger m_snowManModeChanger;
    BallTrack* track = nullptr;  // the run's track; the ball does not own it

    // Parts of the ball object, found by name or made when absent.
    engine::Transform* DisplayGroup() const { return display_.Get(); }
    engine::GameObject* SuperJumpEffect() const { return superJumpEffect_.Get(); }
    engine::GameObject* FlyEffect() const { return flyEffect_.Get(); }
    engine::AudioSource* pickupSound = nullptr;
    engine::AudioSource* crownSound = nullptr;
    engine::AudioSource* boxSound = nullptr;
    engine::AudioSource* shieldSound = nullptr;
    engine::AudioSource* explosionSound = nullptr;
    engine::AudioSource* AccelerateSound = nullptr;
    engine::AudioSource* DecelerationSound = nullptr;
    engine::AudioSource* SuccessiveJumperSound = nullptr;
    engine::AudioSource* TeleportingSound = nullptr;

    static constexpr float MainFloorZ = -0.5f;
    static constexpr float SecondFloorZ = -6.5f;
    static constexpr float SecondFloorCameraZ = -6.0f;
    static constexpr float BridgeZ = -1.0f;
    static constexpr float ExplosionTime = 5.0f;
    static constexpr float FallGravity = 9.8f;

    void Awake() override;
    void OnDestroy() override;

private:
    // One step of motion and contact per state (BallMotion.cpp).
    void EnterState(State next);
    void RunEntry(State entered);
    void StepState(float dt);
    void StepFloor(float dt, bool secondFloor);
    void StepAirborneArc(float dt);
    void StepScripted(float dt);
    void StepFly(float dt);
    float Forward(float dt, bool backwards = false);
    void Steer(float dt);
    void HoldSteering() { m_targetX = m_position.x; }
    void Contacts(bool onFloor, bool secondFloorRolling);
    bool JumpedOffPassedPad(float yBefore);
    void PickupsOnly();
    void CheckPitch();
    void Hooks(Tile* tile, engine::Vector3 displacement);
    float FloorZ() const;
    bool IsFloorState() const;
    bool IsAirborneState() const;
    bool IsWaitingState() const { return state == State::Waiting || state == State::SecondFloorWaiting; }
    void StartArc(int32_t rows, float height);
    void ChainOrLand();
    void SetCameraFloor(float z);
    void RefreshPosition();
    void ShowQualityFrame();
    void EnsureParts();
    static float Arch(float p);

    engine::Vector3 m_position;    // where the ball is this frame
    float m_velocity = 0.0f;       // rows per second
    float m_targetX = 2.5f;
    engine::Vector3 m_moveVector;  // per second; z > 0 falls
    State m_steppedState = State::Waiting;
    float m_stateRows = 0.0f;  // rows travelled since the state was entered
    float m_x0 = 0.0f;
    float m_y0 = 0.0f;
    float m_z0 = 0.0f;
    float m_cameraZ0 = 0.0f;
    float m_cameraZ = 0.0f;
    float m_carryEndY = 0.0f;  // where a pipe's carry ends: the start of its exit's row
    int32_t m_jumpRows = 4;
    float m_jumpHeight = 2.0f;
    float m_jumpFloorZ = MainFloorZ;
    int32_t m_chainIndex = -1;  // the arc of a successive chain, -1 outside one
    Tile* m_jumpTile = nullptr;
    bool m_isDead = false;
    bool m_isDestroyed = false;
    float m_explosionTimer = 0.0f;
    bool m_fakeWorld = false;
    float m_fakeY = 0.0f;
    float m_fakeSpeed = 0.0f;
    int32_t m_runOutLength = 0;
    bool m_worldEndDone = false;
    bool m_pitchLowered = false;
    bool m_shown = true;

    FrameList m_geoFrames;  // QuadGroup, GeoLowPoly, GeoHighPoly
    FrameAnim::Frame m_fragments;
    engine::Ref<engine::Transform> display_;
    engine::Ref<engine::GameObject> superJumpEffect_;
    engine::Ref<engine::GameObject> flyEffect_;
    engine::Ref<engine::GameObject> shieldEffect_;
    engine::Ref<engine::GameObject> invincibleEffect_;
    engine::Ref<engine::GameObject> reviveEffect_;
    engine::Ref<engine::GameObject> xunYunEffect_;
    engine::Ref<engine::GameObject> giftObject_;
    engine::Ref<engine::GameObject> collapsingForce_;
    engine::Ref<engine::GameObject> shockWave_;

    static inline engine::Ref<Ball> s_current;
};

}  // namespace game
