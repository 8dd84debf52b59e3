#pragma once
#include <cstdint>
#include <string_view>

#include "level/BallStates.h"
#include "ball/BallTypes.h"
#include "ball/props/PropState.h"
#include "diagnostics/DeviceQualityChecker.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math3D.h"
#include "engine/scene/Ref.h"

namespace game {

class Ball;
class BallChildMap;
class BallRow;
class Tile;

// What the ball data module hands a behaviour: its type and the type's ball table row.
struct BallBaseData {
    BallType m_ballType = BallType::DefaultBall;
    const BallRow* m_ballRow = nullptr;
};

// The base of the thirteen in-run ball behaviours. The ball and the game manager call its
// hooks; a subclass overrides what its type does differently. Made afresh at every set-up.
class BallBase {
public:
    enum class DeathType : int32_t { COLLIDE = 0, FALLING = 1 };

    BallBase() = default;
    virtual ~BallBase() = default;
    BallBase(const BallBase&) = delete;
    BallBase& operator=(const BallBase&) = delete;

    virtual void Initialize() = 0;  // binds the ball's six groups and the type's own parts
    virtual void OnRollingEnter() {}
    virtual void OnRollingWating() {}
    virtual void OnRollingUpdate(engine::Vector3 /*ballPostion*/, int32_t /*ballState*/, Tile* /*tile*/) {}
    virtual void OnDeathEnter(DeathType /*deathType*/) {}
    virtual void OnDeathUpdate(DeathType /*deathType*/) {}
    virtual void OnJumpEnter(Tile* /*tile*/, bool /*isSuperJump*/) {}
    virtual void OnJumpUpdate(Tile* /*tile*/) {}  // never called
    virtual void OnJumpExit(Tile* /*tile*/) {}
    virtual void DestroyLocal();  // the ball object, then the clone
    virtual bool IsCanKillBall() { return false; }
    virtual bool DeadToNotDrop() { return false; }
    virtual bool IsCanFallBall() { return false; }
    virtual void PauseGame() {}
    virtual void UnPauseGame() {}
    virtual void HandleProp(std::string_view name, PropState state) = 0;
    virtual void ShowCloneBall(engine::GameObject* /*obj*/) { mIsCloneModle = true; }
    virtual void CloseCloneBall() { mIsCloneModle = false; }

    engine::GameObject* Poly();        // the geometry object of the quality
    engine::GameObject* PolyParent();  // its parent's object
    void SwitchQuality();
    void OnBallRotationUpdate(engine::Vector3 ballPostion, engine::Vector3 ballVelocity);
    void CloneBall(engine::GameObject* superJumpObj, engine::GameObject* flyObj);
    void DestoryCloneBall();
    // Makes the clone ball hidden, ahead of a level's clone door, so that the door only shows it
    // and its merge only hides it again: no copies are made while the ball rolls.
    void ReadyCloneBall(engine::GameObject* superJumpObj, engine::GameObject* flyObj);
    void HideCloneBall();
    void UpdateCloneBall(engine::Vector3 ballPostion, BallJumpState jumpState, BallState state);

    BallBaseData m_data;
    Ball* m_ball = nullptr;
    DeviceQuality m_quality = DeviceQuality::High;
    engine::Ref<engine::GameObject> m_ballObject;
    engine::Ref<engine::GameObject> m_poly;
    engine::Ref<engine::GameObject> m_polyParent;
    bool m_isCanRotation = true;
    bool mIsForwardRotation = false;
    float m_rotationSpeed = 1.0f;
    engine::Ref<engine::GameObject> m_CloneBall;
    engine::Ref<engine::GameObject> m_CloneBallSuperJump;
    engine::Ref<engine::GameObject> m_CloneBallFly;
    bool mIsCloneModle = false;
    bool m_cloneReady = false;  // made by ReadyCloneBall: kept, hidden, after a merge

    static constexpr float RollDegreesPerRow = 50.0f;
    static constexpr float MaxLeanDegrees = 60.0f;

protected:
    // The six ball groups, in their order, from the map of the ball object.
    void BindBallGroups(const BallChildMap& map);
    void PostBallDied() const;  // event 49 with this behaviour's type
};

}  // namespace game
