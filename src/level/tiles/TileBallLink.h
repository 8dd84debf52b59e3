#pragma once
#include <cstdint>
#include <functional>

#include "engine/scene/Math3D.h"
#include "level/BallStates.h"
#include "level/pools/PrefabName.h"
#include "level/tiles/DangerType.h"

namespace game {

class Tile;

// The ball's states and jump kinds, as the tiles name them.
using TileBallState = BallState;
using TileBallJumpState = BallJumpState;

enum class TileBallField : int32_t {
    mBallSpeedcoefficient,
    mChangeBallXPostion,
    mChangeBallYPostion,
    mBackTileRow,
    mBackTileNumber,
    mIsBackJumping,
    mRevserBallNumber,
    mTempTime,
    mPauseBall,
    mShangPoLeftScaleBall,
    mShangPoRightScaleBall,
    inSuperJump,
};

enum class TileBallSound : int32_t { AccelerateSound, DecelerationSound, SuccessiveJumperSound, TeleportingSound };

// What tile contact, beans and the finish ask of the ball, the run, the camera and the input.
// Unset hooks answer as a ball that rolls at the origin and a run that ignores every request.
struct TileBallLink {
    static inline bool breakEnable = false;       // ball-wide: a breakable hazard may be broken
    static inline bool IsLv4OHiddenMode = false;  // ball-wide
    static inline bool Game_Not_Death = false;    // the run's no-fall-death switch

    static inline std::function<TileBallState()> GetState;
    static inline std::function<void(TileBallState)> SetState;
    static inline std::function<TileBallJumpState()> GetJumpState;
    static inline std::function<void(TileBallJumpState)> SetJumpState;
    static inline std::function<bool()> IsJumping;
    static inline std::function<engine::Vector3()> Position;       // world position of the ball
    static inline std::function<float()> LocalHeight;              // the ball object's local z
    static inline std::function<int32_t()> RowNum;                 // the ball's row
    static inline std::function<float(TileBallField)> GetField;
    static inline std::function<void(TileBallField, float)> SetField;
    static inline std::function<void(engine::Vector3)> SetTempBallPos;  // m_tempBallPos
    static inline std::function<void(TileBallSound)> PlayBallSound;
    static inline std::function<void(Tile* currentTile, bool forceJump, bool smartJump)> Jump;
    static inline std::function<void()> EndJump;
    static inline std::function<void(const char* effect, bool on)> ShowEffect;  // "CloneBall", "Gift", ...
    static inline std::function<void()> EnterSnowManMode;

    static inline std::function<void(TileDangerType, bool clone)> KillBall;
    static inline std::function<void(bool clone)> FallToDeath;
    static inline std::function<void()> StartEndingWorld;
    static inline std::function<void(PrefabName)> Detonate;  // the particle manager
    static inline std::function<bool()> IsSoundOn;           // the user's sound switch
    static inline std::function<void(bool)> ChangeMouseXPos;
    static inline std::function<void()> ToggleReverse;       // GameInput.m_IsReverse := !m_IsReverse
    static inline std::function<bool()> IsReverse;
    static inline std::function<void(bool add)> ArchiveReverseState;  // ArchivingInSituData add/remove reverse
    static inline std::function<void(int32_t cameraState)> SwitchCameraState;  // 1 open, 2 close double ball
    static inline std::function<void(float z)> PlaceCameraAtFloor;    // SecondFloorPos z, then placed
    static inline std::function<float()> ProgressPercent;             // the run's progress fraction

    static TileBallState State() { return GetState ? GetState() : TileBallState::Rolling; }
    static TileBallJumpState JumpState() { return GetJumpState ? GetJumpState() : TileBallJumpState::Normal; }
    static bool Jumping() { return IsJumping && IsJumping(); }
    static engine::Vector3 BallPosition() { return Position ? Position() : engine::Vector3(2.5f, 0.0f, -0.5f); }
    static bool SoundOn() { return IsSoundOn && IsSoundOn(); }
    static void Set(TileBallField field, float value) {
        if (SetField) {
            SetField(field, value);
        }
    }
    static void ResetForTests();
};

}  // namespace game
