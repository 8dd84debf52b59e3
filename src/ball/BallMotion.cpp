/*
 * Moves the ball through a state machine, one step a frame from UpdateBall. RunEntry records where
 * a state began and zeroes its row count; the Step functions compute height, sideways shift and
 * camera from those start values, so they rely on the entry having run first. Contacts and Jump
 * can change the state in the middle of a step, which is why the step functions compare the state
 * with the one they started from before moving on. A smaller z is higher: arcs and flight subtract
 * from the floor height.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "ball/Ball.h"
#include "ball/BallBase.h"
#include "ball/BallExternals.h"
#include "ball/props/PropManager.h"
#include "ball/props/PropsShield.h"
#include "engine/scene/Transform.h"
#include "foundation/Easing.h"
#include "foundation/GameManagerConstants.h"
#include "foundation/Singleton.h"

// The ball's frame: the entry of a state written from outside, the state's motion, the new
// position, the contacts with the tile under the ball, and the behaviour's hooks. Every scripted
// move is a function of the rows travelled since its state was entered.
namespace game {

namespace {

// Jump starts the chain with entry 0 and ChainOrLand walks through the rest, so the array's size
// is also the number of arcs: 4 + 5 + 4 + 5 = 18 rows in all.
constexpr std::array<int32_t, 4> kSuccessiveJumpDistance = {4, 5, 4, 5};  // the arcs of a successive chain
// Serves Steer twice: as the distance at which the ball is put exactly on its target, and as the
// margin when slideMargin is not positive, so that the division there is never by zero.
constexpr float kSnap = 0.001f;
constexpr int32_t kSecondFloorJumpRows = 8;
constexpr int32_t kFallDownRows = 4;
constexpr int32_t kFlyRampRows = 2;
constexpr int32_t kFlyLevelUntilRows = 18;  // rows after the fly bean where the descent starts
constexpr float kFlyHeight = 2.0f;
constexpr int32_t kBackJumpRows = 6;
constexpr int32_t kSlopeRows = 4;
constexpr float kArcHeight = 2.0f;

// Does not limit t, so a value above 1 would run past b. Callers here clamp their progress first,
// because the last step of a move normally overshoots its length.
float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

float Clamp01(float t) {
    return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
}

}  // namespace

float Ball::Arch(float p) {
    return Easing::EaseArch(p);
}

void Ball::UpdateBall() {
    const float dt = BallExternals::FrameTime();
    // Only a change of value is noticed: writing the state the ball is already in does not restart
    // it. EnterState does restart it, because it runs the entry itself, and RunEntry's note in
    // m_steppedState keeps the entry from running a second time here.
    if (state != m_steppedState) {
        RunEntry(state);  // a tile or query wrote the state since the last step
    }
    // Runs on frame time at its own speed, so the fake world keeps scrolling even while mPauseBall
    // holds the real position.
    if (m_fakeWorld) {
        m_fakeY += m_fakeSpeed * dt;
    }
    // Taken after the entry, so a height snapped there does not count as movement. The difference
    // at the end is what the behaviour gets as this frame's displacement for the ball's rotation.
    const engine::Vector3 before = m_position;
    StepState(dt);
    // Needed although most steps refresh on their own: falling and exploding return without doing
    // so, and a landing corrects z after the step's last refresh.
    RefreshPosition();
    transform()->SetPosition(m_position);
    CheckPitch();
    Hooks(CurrentTile(), m_position - before);
}

// The position of this frame for everyone who reads it, the tile animations included, before the
// ball meets the tile under it.
void Ball::RefreshPosition() {
    Position = m_position;
    TilePosition = MathUtils::IntPair(TileNum(), RowNum());
    // The fake row position goes only to the world animation; Position keeps the real one for
    // everything else.
    AnimateWorld(m_fakeWorld ? engine::Vector3{m_position.x, m_fakeY, m_position.z} : Position);
}

// ---- entering a state ----

void Ball::EnterState(State next) {
    state = next;
    RunEntry(next);
}

void Ball::RunEntry(State entered) {
    // The start values are stored before the switch, so they hold the place the ball came from,
    // not the floor height the entry may snap it to. Ramps such as the bridge and the pipe carry
    // blend from them, and the camera start lets the camera follow the same progress.
    m_steppedState = entered;
    m_stateRows = 0.0f;
    m_x0 = m_position.x;
    m_y0 = m_position.y;
    m_z0 = m_position.z;
    m_cameraZ0 = m_cameraZ;
    switch (entered) {
        case State::Waiting:
        case State::Rolling:
            m_position.z = MainFloorZ;
            break;
        case State::SecondFloorWaiting:
            m_position.z = SecondFloorZ;
            break;
        case State::SecondFloorRolling:
            m_position.z = SecondFloorZ;
            SetCameraFloor(SecondFloorCameraZ);
            break;
        case State::SecondFloorJumping:
            // Jump never enters this state, so the entry does the part Jump does otherwise: it
            // sets the jump kind and the super flag and tells the behaviour. StartFlyBall below
            // does the same.
            mJumpState = JumpState::SuperJump;
            inSuperJump = true;
            if (m_ballBase) {
                m_ballBase->OnJumpEnter(CurrentTile(), true);
            }
            break;
        case State::StartFlyBall:
            mJumpState = JumpState::FLY;
            inSuperJump = true;
            if (m_ballBase) {
                m_ballBase->OnJumpEnter(CurrentTile(), true);
            }
            if (BallExternals::OpenOrCloseBallFlyTx) {
                BallExternals::OpenOrCloseBallFlyTx(false);
            }
            break;
        case State::BackJump:
            mIsBackJumping = true;
            // The landing floor is chosen by the height at take-off: a ball at or above the second
            // floor comes back to it, any other to the main floor.
            m_jumpFloorZ = m_position.z <= SecondFloorZ ? SecondFloorZ : MainFloorZ;
            break;
        case State::ChangeXPos:
        case State::ChangeSecondXPos:
            // Replaces the stored x with the middle of the entry's column, so the carry starts
            // centred: column 2 gives 2.5.
            m_x0 = mChangeBallXPostion + 0.5f;
            // The exit's row, counted from the entry's: the ball is on the exit's floor when it
            // comes onto that row, wherever in the entry's row it was taken in.
            m_carryEndY = std::floor(m_y0) + std::max(m_tempBallPos.y, 0.0f);
            break;
        case State::TeleportingStart:
            m_geoFrames.Hide();
            // Switched on here and off again in the entry of TeleportingEnd. A teleport that left
            // by another state would leave it on. The run-out has its own pair: on at its entry,
            // off when it finishes.
            if (BallExternals::SetGameNotDeath) {
                BallExternals::SetGameNotDeath(true);
            }
            break;
        case State::TeleportingEnd:
            ShowQualityFrame();
            if (BallExternals::SetGameNotDeath) {
                BallExternals::SetGameNotDeath(false);
            }
            break;
        case State::WorldEnd:
            if (BallExternals::SetGameNotDeath) {
                BallExternals::SetGameNotDeath(true);
            }
            if (BallExternals::StartCentering) {
                BallExternals::StartCentering();
            }
            mJumpState = JumpState::Normal;
            break;
        default:
            break;
    }
}

// ---- helpers ----

float Ball::Forward(float dt, bool backwards) {
    // Every row-based move advances through this, so pausing the ball also freezes its arcs and
    // ramps. With velocity 8, coefficient 0.5 and a frame of 0.02 s the ball moves 0.08 rows.
    const float dy = mPauseBall ? 0.0f : m_velocity * mBallSpeedcoefficient * dt;
    m_position.y += backwards ? -dy : dy;
    // Counts distance, not direction, so a back jump makes progress while y decreases.
    m_stateRows += std::fabs(dy);
    return dy;
}

// Towards the target at up to slideSpeed, slowing in proportion within slideMargin of it; never
// past it, and onto it once within the snap.
void Ball::Steer(float dt) {
    const float dx = m_targetX - m_position.x;
    if (dx == 0.0f) {
        return;
    }
    const float margin = slideMargin > 0.0f ? slideMargin : kSnap;
    // Full speed outside the margin, proportional inside it: with slideSpeed 6, a margin of 0.5
    // and 0.25 left to go, the ratio is 0.5 and the speed 3.
    const float vx = slideSpeed * std::clamp(dx / margin, -1.0f, 1.0f);
    float step = vx * dt;
    // A long frame could carry the ball beyond the target and make it swing back, so the step is
    // cut to the distance left.
    if (std::fabs(step) > std::fabs(dx)) {
        step = dx;
    }
    m_position.x += step;
    if (std::fabs(m_targetX - m_position.x) <= kSnap) {
        m_position.x = m_targetX;
    }
}

// The second-floor states are tested before the airborne ones, so SecondFloorJumping does not
// depend on m_jumpFloorZ, which the other airborne states use as their landing height.
float Ball::FloorZ() const {
    switch (state) {
        case State::SecondFloorRolling:
        case State::SecondFloorWaiting:
        case State::SecondFloorJumping:
            return SecondFloorZ;
        default:
            break;
    }
    if (IsAirborneState()) {
        return m_jumpFloorZ;
    }
    return MainFloorZ;
}

void Ball::SetCameraFloor(float z) {
    // Stored even when no camera hook is set, because RunEntry copies it as the start of the next
    // camera ramp.
    m_cameraZ = z;
    if (BallExternals::SetCameraFloorZ) {
        BallExternals::SetCameraFloorZ(z);
    }
}

void Ball::StartArc(int32_t rows, float height) {
    // The row count is the divisor of the arc's progress, so it is kept at 1 or more.
    m_jumpRows = rows > 0 ? rows : 1;
    m_jumpHeight = height;
}

// ---- the state step ----

void Ball::StepState(float dt) {
    switch (state) {
        case State::Waiting:
        case State::SecondFloorWaiting:
            Steer(dt);
            m_position.z = FloorZ();
            break;
        // EndJump leaves the ball in Landing for the rest of the touch-down frame, so the hooks
        // see it once. The next step turns it into Rolling and rolls at once, so no frame of
        // movement is lost. The super jump flag also lasts until here.
        case State::Landing:
            EnterState(State::Rolling);
            inSuperJump = false;
            StepFloor(dt, false);
            break;
        case State::Rolling:
            StepFloor(dt, false);
            break;
        case State::SecondFloorRolling:
            StepFloor(dt, true);
            break;
        case State::BrideUp:
        case State::BrideDown:
            StepFloor(dt, false);
            break;
        case State::Jumping:
        case State::SecondJumping:
        case State::BackJump:
        case State::ShootBall:
        case State::ShangPoLeft:
        case State::ShangPoRight:
        case State::ShangPoLefting:
        case State::ShangPoRighting:
        case State::SecondFloorJumping:
            StepAirborneArc(dt);
            break;
        case State::StartFlyBall:
        case State::FlyBalling:
        case State::EndFlyBall:
            StepFly(dt);
            break;
        case State::Falling:
            // Distance uses the speed from before this frame's gravity. The early return means no
            // tile contacts or pickups while falling.
            HoldSteering();
            Forward(dt);
            m_position.z += m_moveVector.z * dt;
            m_moveVector.z += FallGravity * dt;
            return;
        case State::Exploding:
            HoldSteering();
            // Rolls on only with a behaviour whose DeadToNotDrop is false; without a behaviour the
            // ball stays where it is. The timer runs on time, not rows, so the explosion ends
            // either way.
            if (m_ballBase && !m_ballBase->DeadToNotDrop()) {
                Forward(dt);
            }
            m_explosionTimer -= dt;
            if (m_explosionTimer <= 0.0f) {
                EnterState(State::Exploded);
            }
            return;
        case State::Stopped:
        case State::Exploded:
            return;
        default:
            StepScripted(dt);
            break;
    }
}

// Rolling on a floor: steer, roll on, keep the floor height exactly, then meet the tile.
void Ball::StepFloor(float dt, bool secondFloor) {
    Steer(dt);
    // Kept for JumpedOffPassedPad, which compares the rows before and after the step.
    const float yBefore = m_position.y;
    Forward(dt);
    if (state == State::BrideUp) {
        // The climb takes one row: after 0.25 rows the ball is a quarter of the way from its entry
        // height to BridgeZ, and past one row it stays there.
        m_position.z = Lerp(m_z0, BridgeZ, std::min(1.0f, m_stateRows));
    } else if (state == State::BrideDown) {
        m_position.z = Lerp(m_z0, MainFloorZ, std::min(1.0f, m_stateRows));
    } else {
        m_position.z = secondFloor ? SecondFloorZ : MainFloorZ;
    }
    RefreshPosition();
    // A ball thrown from the passed tile is no longer on the floor, so the tile it has just
    // reached must not be touched.
    if (JumpedOffPassedPad(yBefore)) {
        return;
    }
    Contacts(true, secondFloor);
    // The state is tested again because the contacts above may already have started a jump, which
    // this must not overwrite. BrideUp has no such end here and holds the bridge height.
    if (state == State::BrideDown && m_stateRows >= 1.0f) {
        EnterState(State::Rolling);
    }
}

// Jumps and the other arcs through the air, each over a number of rows.
void Ball::StepAirborneArc(float dt) {
    const State s = state;
    const bool steerable = s == State::Jumping || s == State::SecondJumping || s == State::BackJump ||
                           s == State::SecondFloorJumping;
    if (steerable) {
        Steer(dt);
    } else {
        HoldSteering();
    }
    Forward(dt, s == State::BackJump);
    bool done = false;
    switch (s) {
        case State::Jumping:
        case State::SecondJumping: {
            const float p = m_stateRows / static_cast<float>(m_jumpRows);
            // The base line runs from the take-off height to the landing floor and the arch is
            // subtracted to lift the ball above it. With 4 rows, one row travelled gives p = 0.25.
            // Clamping the base keeps it from passing the landing floor when the last step
            // overshoots.
            m_position.z = Lerp(m_z0, m_jumpFloorZ, Clamp01(p)) - m_jumpHeight * Arch(p);
            done = p >= 1.0f;
            break;
        }
        case State::SecondFloorJumping: {
            const float p = m_stateRows / static_cast<float>(kSecondFloorJumpRows);
            m_position.z = Lerp(m_z0, SecondFloorZ, Clamp01(p)) - kArcHeight * Arch(p);
            SetCameraFloor(Lerp(m_cameraZ0, SecondFloorCameraZ, Clamp01(p)));
            // This arc settles itself on the second floor and leaves done false, so the shared
            // landing below is not run for it.
            if (p >= 1.0f) {
                m_position.z = SecondFloorZ;
                mJumpState = JumpState::Normal;
                inSuperJump = false;
                EnterState(State::SecondFloorRolling);
            }
            break;
        }
        case State::BackJump: {
            // Whole rows moved back so far: 2.7 rows give 2.
            mBackTileNumber = static_cast<int32_t>(std::floor(m_stateRows));
            const float p = m_stateRows / static_cast<float>(kBackJumpRows);
            m_position.z = Lerp(m_z0, m_jumpFloorZ, Clamp01(p)) - kArcHeight * Arch(p);
            if (p >= 1.0f) {
                mIsBackJumping = false;
                done = true;
            }
            break;
        }
        case State::ShootBall: {
            const float p = Clamp01(m_stateRows);
            m_position.x = Lerp(m_x0, mChangeBallXPostion, p);
            m_position.z = Lerp(m_z0, MainFloorZ, p);
            m_tempBallPos.y = m_stateRows;
            // EndJump reads the landing height from m_jumpFloorZ, and Jump, which normally sets
            // it, is not part of this move. The slope moves below set it for the same reason.
            m_jumpFloorZ = MainFloorZ;
            done = m_stateRows >= 1.0f;
            break;
        }
        case State::ShangPoLeft:
        case State::ShangPoRight:
            // A wait in seconds at unchanged height while the ball keeps rolling forward. Entering
            // the slope state then restarts the row count and the start values, so the slope
            // begins where the wait ended.
            mTempTime -= dt;
            if (mTempTime <= 0.0f) {
                EnterState(s == State::ShangPoLeft ? State::ShangPoLefting : State::ShangPoRighting);
            }
            break;
        case State::ShangPoLefting:
        case State::ShangPoRighting: {
            const float p = m_stateRows / static_cast<float>(kSlopeRows);
            const float side = s == State::ShangPoLefting ? -1.0f : 1.0f;
            // The whole shift is one unit of x: when the ease reaches 1, a ball that began at 2.5
            // is at 1.5 on the left slope or 3.5 on the right.
            m_position.x = m_x0 + side * Easing::EaseSine(Clamp01(p), true, true);
            m_position.z = Lerp(m_z0, MainFloorZ, Clamp01(p)) - kArcHeight * Arch(p);
            m_jumpFloorZ = MainFloorZ;
            done = p >= 1.0f;
            break;
        }
        default:
            break;
    }
    RefreshPosition();
    PickupsOnly();
    // If a pickup has put the ball in another state, that state wins and the finished arc is not
    // landed over it.
    if (done && state == s) {
        if (s == State::Jumping || s == State::SecondJumping) {
            ChainOrLand();
        } else {
            EndJump();
        }
    }
}

// The end of an arc: the next arc of a successive chain, or the landing.
void Ball::ChainOrLand() {
    // An index of -1 means no chain, so an ordinary jump goes straight to EndJump, as does the
    // last arc of a chain.
    if (m_chainIndex >= 0 && m_chainIndex + 1 < static_cast<int32_t>(kSuccessiveJumpDistance.size())) {
        // Distance beyond the arc's end is carried over, so long frames do not lengthen the chain:
        // a 4-row arc left at 4.3 rows starts the 5-row arc at 0.3.
        const float overshoot = m_stateRows - static_cast<float>(m_jumpRows);
        ++m_chainIndex;
        // The floor height must be set before RunEntry, which takes it as the next arc's start,
        // and the overshoot put back after it, since RunEntry zeroes the row count.
        m_position.z = m_jumpFloorZ;
        const State s = state;
        RunEntry(s);
        m_stateRows = overshoot;
        StartArc(kSuccessiveJumpDistance[static_cast<size_t>(m_chainIndex)], m_jumpHeight);
        if (m_ballBase) {
            m_ballBase->OnJumpEnter(m_jumpTile, false);
        }
        return;
    }
    EndJump();
}

void Ball::StepFly(float dt) {
    Steer(dt);
    Forward(dt);
    const State s = state;
    // Shared by the camera blend and the effect's alpha: it rises from 0 to 1 on the way up, stays
    // 1 in level flight and falls on the way down. Half a row into the 2-row descent p is 0.25 and
    // the weight 0.75.
    float weight = 1.0f;
    if (s == State::StartFlyBall) {
        const float p = Clamp01(m_stateRows / static_cast<float>(kFlyRampRows));
        m_position.z = MainFloorZ - kFlyHeight * Easing::EaseSine(p, true, true);
        weight = p;
    } else if (s == State::FlyBalling) {
        m_position.z = MainFloorZ - kFlyHeight;
    } else {
        const float p = Clamp01(m_stateRows / static_cast<float>(kFlyRampRows));
        m_position.z = MainFloorZ - kFlyHeight + kFlyHeight * Easing::EaseSine(p, true, true);
        weight = 1.0f - p;
    }
    if (BallExternals::SetCameraFlyBlend) {
        BallExternals::SetCameraFlyBlend(weight);
    }
    if (BallExternals::BallFlyTxAlpha) {
        BallExternals::BallFlyTxAlpha(weight);
    }
    RefreshPosition();
    PickupsOnly();
    if (state == s) {
        // The two ramps end by rows since their entry, but level flight ends at an absolute row:
        // with mBackTileRow at 100 the descent starts once y reaches 118, however long the climb
        // took.
        if (s == State::StartFlyBall && m_stateRows >= static_cast<float>(kFlyRampRows)) {
            EnterState(State::FlyBalling);
        } else if (s == State::FlyBalling &&
                   m_position.y >= static_cast<float>(mBackTileRow + kFlyLevelUntilRows)) {
            EnterState(State::EndFlyBall);
        } else if (s == State::EndFlyBall && m_stateRows >= static_cast<float>(kFlyRampRows)) {
            if (BallExternals::OpenOrCloseBallFlyTx) {
                BallExternals::OpenOrCloseBallFlyTx(true);
            }
            if (BallExternals::SetCameraFlyBlend) {
                BallExternals::SetCameraFlyBlend(0.0f);
            }
            m_jumpFloorZ = MainFloorZ;
            EndJump();
        }
    }
}

// Pipes, teleports, the fall to the main floor and the run-out: carried, not steered (except the
// fall and the teleport), and never able to fall off.
void Ball::StepScripted(float dt) {
    const State s = state;
    switch (s) {
        case State::SecondFloorFallDown: {
            Steer(dt);
            Forward(dt);
            const float p = Clamp01(m_stateRows / static_cast<float>(kFallDownRows));
            // Quadratic, so the drop starts slowly and speeds up: after 2 of the 4 rows p is 0.5
            // and the ball is 1.5 units down. The camera uses the same p squared and stays in step
            // with it.
            m_position.z = SecondFloorZ + 6.0f * p * p;
            SetCameraFloor(SecondFloorCameraZ * (1.0f - p * p));
            RefreshPosition();
            PickupsOnly();
            if (p >= 1.0f && state == s) {
                // Sets the exact floor and camera heights, so the landing does not depend on the
                // curve's last value.
                m_position.z = MainFloorZ;
                SetCameraFloor(0.0f);
                EnterState(State::Landing);
            }
            break;
        }
        case State::TeleportingStart:
            HoldSteering();
            Forward(dt);
            RefreshPosition();
            // This state lasts a single step; its work is done in its entry.
            if (state == s) {
                EnterState(State::Teleportinging);
            }
            break;
        case State::Teleportinging:
            Steer(dt);
            Forward(dt);
            RefreshPosition();
            // Here mChangeBallYPostion is an absolute row, and the ball must have passed it
            // completely: 30 means y of at least 31.
            if (state == s && m_position.y >= mChangeBallYPostion + 1.0f) {
                EnterState(State::TeleportingEnd);
            }
            break;
        case State::TeleportingEnd:
            HoldSteering();
            Forward(dt);
            m_position.z = MainFloorZ;
            RefreshPosition();
            if (state == s) {
                EnterState(State::Rolling);
            }
            break;
        case State::ChangeXPos:
        case State::ChangeSecondXPos: {
            Forward(dt);
            // The same field that holds a target row during a teleport holds the rows travelled
            // during a carry.
            mChangeBallYPostion = m_stateRows;
            const float span = m_carryEndY - m_y0;
            // Entering at y 10.7 with m_tempBallPos.y at 3 gives an end of 13 and a span of 2.3,
            // so p is 0.5 at y 11.85. A span of zero or less counts as finished, which also avoids
            // dividing by it.
            const float p = m_position.y >= m_carryEndY || span <= 0.0f ? 1.0f : Clamp01((m_position.y - m_y0) / span);
            const bool second = s == State::ChangeSecondXPos;
            m_position.x = m_x0 + m_tempBallPos.x * Easing::EaseSine(p, true, true);
            m_position.z = Lerp(m_z0, second ? SecondFloorZ : MainFloorZ, p);
            SetCameraFloor(Lerp(m_cameraZ0, second ? SecondFloorCameraZ : 0.0f, p));
            HoldSteering();
            RefreshPosition();
            break;
        }
        case State::WorldEnd: {
            HoldSteering();
            Forward(dt);
            const float length = static_cast<float>(m_runOutLength);
            // A run-out of length 0 counts as complete on its first step.
            const float q = length > 0.0f ? m_stateRows / length : 1.0f;
            m_position.x = Lerp(m_x0, 2.5f, Easing::EaseSine(Clamp01(q), true, true));
            m_position.z = Lerp(m_z0, MainFloorZ, std::min(1.0f, m_stateRows));
            // True once a quarter of the run-out is behind the ball: from 5 rows on when the
            // length is 20.
            if (length - m_stateRows <= 0.75f * length) {
                IsTrackable = false;
            }
            HoldSteering();
            RefreshPosition();
            if (length - m_stateRows <= 1.0f) {
                UpdatePortalling();
            }
            PickupsOnly();
            // The flag lets the ending run once only. The state is already Stopped when OnWorldEnd
            // is called, so a callback that reads it finds the ball at rest.
            if (q >= 1.0f && state == s && !m_worldEndDone) {
                m_worldEndDone = true;
                if (BallExternals::DetonatePortalEnd) {
                    BallExternals::DetonatePortalEnd();
                }
                if (BallExternals::ShakeCamera) {
                    BallExternals::ShakeCamera(0.5f, false);
                }
                Hide();
                EnterState(State::Stopped);
                if (BallExternals::SetGameNotDeath) {
                    BallExternals::SetGameNotDeath(false);
                }
                if (BallExternals::OnWorldEnd) {
                    BallExternals::OnWorldEnd();
                }
            }
            break;
        }
        default:
            HoldSteering();
            return;
    }
}

// ---- contacts ----

void Ball::PickupsOnly() {
    Contacts(false, false);
}

void Ball::Contacts(bool onFloor, bool secondFloorRolling) {
    // A dead ball, or one without a track, touches nothing and picks nothing up.
    if (track == nullptr || m_isDead) {
        return;
    }
    Tile* tile = CurrentTile();
    if (tile == nullptr) {
        return;
    }
    const bool rolling = state == State::Rolling;
    // The flying states count as jumping. In states on neither list, such as SecondFloorRolling
    // and BackJump, both flags are false.
    const bool jumping = state == State::Jumping || state == State::StartFlyBall || state == State::FlyBalling ||
                         state == State::EndFlyBall || state == State::SecondJumping;
    track->TryPickup(tile, rolling, jumping);
    if (!onFloor) {
        return;
    }
    const BallTileFacts facts = track->Facts(tile);
    if (facts.isUntouchedFragile) {
        track->TouchFragile(tile, m_position.y);
    }
    if (facts.isUntouchedMover) {
        track->TouchMover(tile, m_position.y);
    }
    // The ball takes off from the middle of the jump tile's row or later, not at its front edge.
    if (facts.isJump && RowPercent() >= 0.5f) {
        Jump(tile, false, false);
        return;
    }
    // The drop starts only where the main floor has a solid tile to land on; the state test skips
    // it if the ball has already left the rolling state.
    if (secondFloorRolling && state == State::SecondFloorRolling && !facts.isSecondFloor &&
        track->TileIsSolid(RowNum(), TileNum(), false)) {
        EnterState(State::SecondFloorFallDown);
    }
}

// A step long enough (a fast ball, a long frame) carries the ball off a jump tile's row before it
// is seen past the middle: it is thrown from that tile all the same, as a slower one would be.
bool Ball::JumpedOffPassedPad(float yBefore) {
    const int32_t rowBefore = static_cast<int32_t>(std::floor(yBefore));
    // Stepping from y 7.45 to 8.02 skips the second half of row 7, so its tile is checked here.
    // From 7.5 on, Contacts has already had its chance on that row. The column is the one the ball
    // has after steering.
    if (track == nullptr || m_isDead || !IsFloorState() || yBefore - static_cast<float>(rowBefore) >= 0.5f ||
        static_cast<int32_t>(std::floor(m_position.y)) == rowBefore) {
        return false;
    }
    Tile* passed = track->TileAt(rowBefore, TileNum());
    if (passed == nullptr || track->IsHidden(passed) || !track->Facts(passed).isJump) {
        return false;
    }
    Jump(passed, false, false);
    // Also returned when Jump stops at a deadly take-off, so the new row's contacts are skipped
    // then too.
    return true;
}

void Ball::CheckPitch() {
    // The flag makes the pitch change only when the coefficient crosses 1, not on each slow frame.
    if (mBallSpeedcoefficient < 1.0f && !m_pitchLowered) {
        m_pitchLowered = true;
        if (BallExternals::SetMusicPitch) {
            BallExternals::SetMusicPitch(GameManagerConstants::GameMusicSlowMoPitch);
        }
    } else if (mBallSpeedcoefficient >= 1.0f && m_pitchLowered) {
        m_pitchLowered = false;
        if (BallExternals::SetMusicPitch) {
            BallExternals::SetMusicPitch(1.0f);
        }
    }
}

// The behaviour's hooks of this frame, after the position and the contacts.
void Ball::Hooks(Tile* tile, engine::Vector3 displacement) {
    if (!m_ballBase) {
        return;
    }
    // A falling or exploding ball gets its death update and then the ordinary rolling hooks as
    // well; only Stopped and Exploded end the hooks.
    if (state == State::Exploding) {
        m_ballBase->OnDeathUpdate(BallBase::DeathType::COLLIDE);
    } else if (state == State::Falling) {
        m_ballBase->OnDeathUpdate(BallBase::DeathType::FALLING);
    }
    if (state == State::Stopped || state == State::Exploded) {
        return;
    }
    if (IsWaitingState()) {
        m_ballBase->OnRollingWating();
    }
    m_ballBase->OnRollingUpdate(Position, static_cast<int32_t>(state), tile);
    m_ballBase->UpdateCloneBall(Position, mJumpState, state);
    m_ballBase->OnBallRotationUpdate(Position, displacement);
}

// ---- jumps ----

void Ball::Jump(Tile* currentTile, bool forceJump, bool smartJump) {
    // forceJump lifts the need to be on a floor, so it can start a jump in the air, but it does
    // not lift the check for a dead ball.
    if (m_isDead || (!forceJump && !IsFloorState())) {
        return;
    }
    TileDangerType danger = TileDangerType::Danger;
    if (currentTile != nullptr && track != nullptr && track->KillsAtTakeOff(currentTile, Position, danger)) {
        // The kill is reported first, and the jump goes on only if one of the shields is in use
        // and the ball is still alive afterwards.
        if (BallExternals::KillBall) {
            BallExternals::KillBall(static_cast<int32_t>(danger), false);
        }
        const auto& props = Singleton<PropManager>::GetInstance();
        const bool shielded = PropsShield::IsUseingShield() || props.IsUsing(PropPassiveShield::kName) ||
                              props.IsUsing(PropSnowManShield::kName);
        if (!shielded || m_isDead) {
            return;
        }
    }
    const BallTileFacts facts = currentTile != nullptr && track != nullptr ? track->Facts(currentTile)
                                                                           : BallTileFacts{};
    // Read before the reset, so that a jump made in the middle of a chain does not report to the
    // track again below.
    const bool inChain = m_chainIndex >= 0;
    m_chainIndex = -1;
    using GM = GameManagerConstants;
    // The first match wins, so order matters: fictitious super jumps are also super jumps and must
    // be tested before the plain ones. Without a tile or track the facts are defaults, and the
    // smartJump argument or the current jump kind can still pick a special arc.
    if (smartJump || facts.typeVal == TileVal::BeanLv34Jump1Tile) {
        mJumpState = JumpState::SmartJump;
        StartArc(GM::SmartJumpDistance, GM::SmartJumpHeight);
        inSuperJump = false;
    } else if (facts.typeVal == TileVal::BeanJump10Tile) {
        mJumpState = JumpState::Jump10Tile;
        StartArc(GM::SuperJumper10Tile, GM::LiftRange);
        inSuperJump = true;
    } else if (facts.typeVal == TileVal::BeanLv42ClownDown) {
        mJumpState = JumpState::Clown6Tile;
        StartArc(6, GM::LiftRange);
        inSuperJump = true;
    } else if (facts.typeVal == TileVal::BeanLv28BouncePlate || mJumpState == JumpState::ShootBasketball) {
        // Also reached when mJumpState was already ShootBasketball, whatever ordinary tile is
        // below; EndJump puts it back to Normal, so it holds until the next landing.
        mJumpState = JumpState::ShootBasketball;
        StartArc(GM::JumpDistance, GM::ShootBasketballJumpHeight);
        inSuperJump = false;
    } else if (facts.isSuccessiveJump) {
        mJumpState = JumpState::TripleJump;
        StartArc(kSuccessiveJumpDistance[0], GM::JumpHeight);
        inSuperJump = false;
        m_chainIndex = 0;
    } else if (facts.isSuperJump && facts.isFictitiousSuperJump) {
        mJumpState = JumpState::SuperJumperFictitious;
        StartArc(GM::SuperJumperFictitiousDistance, GM::LiftRange);
        inSuperJump = true;
    } else if (facts.isSuperJump) {
        mJumpState = JumpState::SuperJump;
        StartArc(GM::SuperJumpDistance, GM::LiftRange);
        inSuperJump = true;
    } else {
        mJumpState = JumpState::Normal;
        StartArc(GM::JumpDistance, GM::JumpHeight);
        inSuperJump = false;
    }
    if (currentTile != nullptr && facts.isJump && !inChain && track != nullptr) {
        track->JumpFrom(currentTile, facts.typeVal != TileVal::BeanLv42ClownDown);
    }
    // Height decides as well as the tile, so a ball at or above the second floor lands there even
    // when the tile is not a second-floor one.
    const bool secondFloor = facts.isSecondFloor || m_position.z <= SecondFloorZ;
    m_jumpFloorZ = secondFloor ? SecondFloorZ : MainFloorZ;
    // Kept for the whole jump, because the behaviour is given the take-off tile again at each new
    // arc of a chain and on landing, when the ball is over another tile.
    m_jumpTile = currentTile;
    EnterState(secondFloor ? State::SecondJumping : State::Jumping);
    if (m_ballBase) {
        m_ballBase->OnJumpEnter(currentTile, inSuperJump);
    }
}

void Ball::EndJump() {
    // Snapped before EnterState so that the next state's start values hold the exact floor height,
    // not the arc's last one.
    m_position.z = m_jumpFloorZ;
    const bool secondFloor = m_jumpFloorZ <= SecondFloorZ;
    EnterState(secondFloor ? State::SecondFloorRolling : State::Landing);
    mJumpState = JumpState::Normal;
    m_chainIndex = -1;
    if (m_ballBase) {
        m_ballBase->OnJumpExit(m_jumpTile);
    }
}

}  // namespace game
