/*
 * Checks how the ball waits, rolls, steers, jumps, lands and falls. Typically a test lays ground
 * and pads on the track, sets up a ball, starts it with Press and steps frames until a state is
 * reached, then compares the result with distances worked out from velocity and frame time. In
 * these coordinates y runs along the rows, x across the lanes, and a smaller z is higher: the ball
 * rests at -0.5 on the ground and at -6.5 on the second floor. Position and TilePosition are
 * class-wide, so they describe the ball moved last.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "BallFixture.h"

namespace game {
namespace {

using State = Ball::State;
using JumpState = Ball::JumpState;

class BallMovementTest : public BallFixture {};

TEST_F(BallMovementTest, SetUpWaitsOnTheFloorOfItsHeight) {
    // Starts true so that the check for false proves the callback was called.
    bool reverse = true;
    BallExternals::SetInputReverse = [&reverse](bool on) { reverse = on; };
    track.Ground(0, 40);
    Ball& b = MakeBall(2.5f, 2.0f, 0.0f);
    EXPECT_EQ(b.state, State::Waiting);
    EXPECT_FLOAT_EQ(Ball::Position.x, 2.5f);
    EXPECT_FLOAT_EQ(Ball::Position.y, 2.0f);
    // A start height of 0 is brought to the ground's resting height, -0.5.
    EXPECT_FLOAT_EQ(Ball::Position.z, -0.5f);
    EXPECT_EQ(Ball::TilePosition, MathUtils::IntPair(2, 2));
    EXPECT_FLOAT_EQ(b.Velocity(), 5.98125f);
    EXPECT_TRUE(Ball::IsTrackable);
    EXPECT_FALSE(reverse);
    EXPECT_FLOAT_EQ(b.mBallSpeedcoefficient, 1.0f);

    float cameraZ = 0.0f;
    // Installed after the first set-up, so the value can only come from the second floor: -6.0,
    // half a unit below the ball's -6.5.
    BallExternals::SetCameraFloorZ = [&cameraZ](float z) { cameraZ = z; };
    b.Initialize(2.5f, 2.0f, -6.5f);
    EXPECT_EQ(b.state, State::SecondFloorWaiting);
    EXPECT_FLOAT_EQ(Ball::Position.z, -6.5f);
    EXPECT_FLOAT_EQ(cameraZ, -6.0f);
    RecordingBall& rec = Record();
    b.StartRolling();
    // The second call must change nothing: a ball already rolling does not enter rolling again, so
    // the count stays at 1.
    b.StartRolling();
    EXPECT_EQ(b.state, State::SecondFloorRolling);
    EXPECT_EQ(rec.Count("RollingEnter"), 1);
}

TEST_F(BallMovementTest, ResumeRollsAtTheVelocityOfItsRow) {
    track.Ground(0, 400);
    track.velocity = [](int32_t row) { return 5.0f + 0.01f * static_cast<float>(row); };
    Ball& b = MakeBall(1.5f, 300.5f, 0.0f);
    // Position 300.5 lies in row 300, where the profile gives 5 + 0.01 * 300 = 8.
    EXPECT_FLOAT_EQ(b.Velocity(), 8.0f);
    b.Initialize(2.5f, 2.0f, 0.0f);
    // Near the start the profile is not asked: row 2 would give 5.02, but the ball takes
    // velocityMin.
    EXPECT_FLOAT_EQ(b.Velocity(), track.velocityMin);
}

TEST_F(BallMovementTest, WaitingSteersWithoutRollingAndWaitsBeforeEachUpdate) {
    track.Ground(0, 40);
    Ball& b = MakeBall();
    RecordingBall& rec = Record();
    b.SetTargetHorizontalWorldXPos(4.0f);
    run->Frames(60);
    EXPECT_FLOAT_EQ(Ball::Position.y, 2.0f);
    EXPECT_FLOAT_EQ(Ball::Position.x, 4.0f);
    // Two hooks a frame for 60 frames; the loop then checks that each pair has the waiting hook
    // first.
    ASSERT_EQ(rec.hooks.size(), 120u);
    for (size_t i = 0; i < rec.hooks.size(); i += 2) {
        EXPECT_EQ(rec.hooks[i], "RollingWating");
        EXPECT_EQ(rec.hooks[i + 1], "RollingUpdate");
    }
}

TEST_F(BallMovementTest, RollsAtTheWorldVelocityOneRowAtATime) {
    track.Ground(0, 40);
    Ball& b = MakeBall();
    run->Press();
    int32_t lastRow = b.RowNum();
    for (int i = 0; i < 120; ++i) {
        run->Frame();
        // At about 0.1 rows a frame the ball can cross at most one row boundary in a step.
        EXPECT_LE(b.RowNum() - lastRow, 1);
        lastRow = b.RowNum();
        EXPECT_EQ(track.animatorBallPos.y, Ball::Position.y);
        EXPECT_FLOAT_EQ(b.RowPercent(), Ball::Position.y - std::floor(Ball::Position.y));
    }
    // 120 frames of 1/60 s make 2 s, so the ball has come 11.9625 rows and stands at 13.9625, in
    // row 13.
    EXPECT_NEAR(Ball::Position.y, 2.0f + 2.0f * 5.98125f, 1e-3f);
    EXPECT_EQ(b.RowNum(), 13);
    EXPECT_EQ(b.state, State::Rolling);

    // Stays in force because followVelocity is off in this test.
    b.SetVelocity(8.0f);
    const float y = Ball::Position.y;
    run->Frame();
    EXPECT_NEAR(Ball::Position.y - y, 8.0f / 60.0f, 1e-5f);
}

// A world whose velocity grows with the row: the ball reaches a row when the profile's time says.
TEST_F(BallMovementTest, FollowsARisingVelocityProfileInTime) {
    const float vMin = 6.83125f;
    const float vMax = 7.15f;
    const int32_t rowOfMax = 805;
    track.velocityMin = vMin;
    track.velocity = [=](int32_t row) {
        // Capped at 1, so the velocity stays at vMax beyond row 805.
        const float p = std::min(1.0f, static_cast<float>(row) / static_cast<float>(rowOfMax));
        return vMin + (vMax - vMin) * p;
    };
    // Distance divided by the mean of the first and last velocity. That is an approximation for a
    // velocity that grows with the row, but from 6.83 to 7.15 the error is only a few hundredths
    // of a second, well inside the 0.25 s allowed.
    const auto timeOf = [&](int32_t row) { return 2.0f * static_cast<float>(row) / (track.velocity(row) + vMin); };
    track.Ground(0, 900);
    Ball& b = MakeBall();
    run->followVelocity = true;
    run->Press();
    // The way takes about 115 s, or nearly 6,900 frames, more than StepUntil's usual limit of
    // 5000.
    const int frames = StepUntil([&] { return b.RowNum() >= 805; }, 20000);
    EXPECT_NEAR(static_cast<float>(frames) * kDt, timeOf(805) - timeOf(2), 0.25f);
}

TEST_F(BallMovementTest, SteersOntoItsTargetWithoutPassingIt) {
    track.Ground(0, 100);
    Ball& b = MakeBall();
    run->Press();
    b.SetTargetHorizontalWorldXPos(4.5f);
    float last = Ball::Position.x;
    int reachedAt = -1;
    for (int frame = 1; frame <= 40; ++frame) {
        run->Frame();
        EXPECT_GE(Ball::Position.x, last);
        EXPECT_LE(Ball::Position.x, 4.5f);
        // Compared exactly on purpose: the ball has to end on the target itself, not close to it.
        // The 2 units take 21 frames, or 0.35 s.
        if (reachedAt < 0 && Ball::Position.x == 4.5f) {
            reachedAt = frame;
        }
        last = Ball::Position.x;
    }
    EXPECT_EQ(reachedAt, 21);
    EXPECT_EQ(Ball::Position.x, 4.5f);

    // A target equal to the present position must not set the ball swinging around it.
    b.SetTargetHorizontalWorldXPos(Ball::Position.x);
    run->Frame();
    EXPECT_EQ(Ball::Position.x, 4.5f);
}

TEST_F(BallMovementTest, SteeringOffTheEdgeFalls) {
    track.Ground(0, 100);
    Ball& b = MakeBall();
    RecordingBall& rec = Record();
    run->Press();
    // Lane 0 begins at x = 0, so the target lies beside the track and the fall must come as the
    // ball crosses that edge.
    b.SetTargetHorizontalWorldXPos(-0.75f);
    StepUntil([&] { return run->over; }, 200);
    EXPECT_EQ(b.state, State::Falling);
    EXPECT_LT(Ball::Position.x, 0.0f);
    EXPECT_EQ(rec.Count("DeathEnter FALLING"), 1);
    EXPECT_EQ(run->livesTaken, 1);
}

TEST_F(BallMovementTest, PadLaunchesAtItsCentreAndLandsFourRowsOn) {
    track.Ground(0, 40);
    HandCell pad;
    pad.val = TileVal::Jump;
    pad.isJump = true;
    track.Put(6, 2, pad);
    Ball& b = MakeBall();
    RecordingBall& rec = Record();
    run->Press();
    StepUntil([&] { return b.state == State::Jumping; }, 400);
    ASSERT_EQ(b.state, State::Jumping);
    EXPECT_EQ(b.RowNum(), 6);
    // The pad throws only from the middle of its row. At about 0.1 rows a frame the first step
    // past the middle ends below 0.6.
    EXPECT_GE(b.RowPercent(), 0.5f);
    EXPECT_LT(b.RowPercent(), 0.6f);
    const float y0 = Ball::Position.y;
    EXPECT_EQ(b.mJumpState, JumpState::Normal);
    EXPECT_EQ(rec.Count("JumpEnter"), 1);
    EXPECT_EQ(rec.lastJumpTile, track.AsTile(6, 2));
    EXPECT_EQ(track.Cell(6, 2)->jumps, 1);
    EXPECT_EQ(track.Cell(6, 2)->jumpSounds, 1);
    b.Jump(nullptr, false, false);  // a jump asked for in the air is not taken
    EXPECT_EQ(rec.Count("JumpEnter"), 1);

    float minZ = 0.0f;
    float yAtMin = 0.0f;
    while (b.state == State::Jumping) {
        EXPECT_TRUE(b.IsJumping());
        run->Frame();
        if (Ball::Position.z < minZ) {
            minZ = Ball::Position.z;
            yAtMin = Ball::Position.y;
        }
    }
    // The arc rises 2 above the resting height of -0.5 and has its top halfway along the four
    // rows.
    EXPECT_NEAR(minZ, -2.5f, 0.01f);
    EXPECT_NEAR(yAtMin, y0 + 2.0f, 0.1f);
    EXPECT_EQ(b.state, State::Landing);
    EXPECT_GE(Ball::Position.y, y0 + 4.0f);
    // Landing is noticed on the first frame at or past the end of the arc, so the ball may be one
    // step, just under 0.1 rows, too far.
    EXPECT_LT(Ball::Position.y, y0 + 4.0f + 0.11f);
    EXPECT_FLOAT_EQ(Ball::Position.z, -0.5f);
    EXPECT_FALSE(b.IsJumping());
    EXPECT_EQ(rec.Count("JumpExit"), 1);
    // Landing lasts a single frame before the ball rolls again.
    run->Frame();
    EXPECT_EQ(b.state, State::Rolling);
}

// A fast ball on coarse frames steps more than half a row a frame: whatever part of the pad's row
// its steps land on, it takes off from the pad and comes down four rows on.
TEST_F(BallMovementTest, AFastBallTakesOffFromAPadItsStepsCarryOverTheHalfOf) {
    for (const float step : {0.55f, 0.65f, 0.75f, 0.85f, 0.95f}) {
        SCOPED_TRACE("rows a frame " + std::to_string(step));
        track.Ground(0, 40);
        HandCell pad;
        pad.val = TileVal::Jump;
        pad.isJump = true;
        track.Put(6, 2, pad);
        Ball& b = MakeBall();
        run->Press();
        b.mBallSpeedcoefficient = 2.0f;
        // The coefficient doubles the velocity, so half the wanted speed is set: for 0.55 rows a
        // frame that is 16.5, and 16.5 * 2 / 60 = 0.55.
        b.SetVelocity(step / (2.0f * kDt));
        int32_t takeOffRow = -1;
        for (int i = 0; i < 40 && b.state != State::Landing; ++i) {
            run->Frame();
            if (takeOffRow < 0 && b.state == State::Jumping) {
                takeOffRow = b.RowNum();
            }
        }
        // Thrown from the pad: seen on its row, or on the next where the step carried it past.
        EXPECT_GE(takeOffRow, 6);
        EXPECT_LE(takeOffRow, 7);
        EXPECT_EQ(b.state, State::Landing);  // the last step of the arc may carry it into the row after
        EXPECT_GE(b.RowNum(), 10);
        EXPECT_LE(b.RowNum(), 11);
    }
}

// The first flags describe the pad that is laid; jumpState and the fields after it are what the
// jump must show. rows is its length and height its rise above the resting height.
struct JumpCase {
    const char* name;
    TileVal val;
    bool super;
    bool successive;
    bool fictitious;
    JumpState jumpState;
    float rows;
    float height;
    bool superJump;
    int jumpSounds;
};

class JumpKindTest : public BallMovementTest, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(JumpKindTest, LandsAfterItsRowsAtItsHeight) {
    const JumpCase& c = GetParam();
    track.Ground(0, 60);
    HandCell pad;
    pad.val = c.val;
    pad.isJump = true;
    pad.isSuperJump = c.super;
    pad.isSuccessiveJump = c.successive;
    pad.isFictitious = c.fictitious;
    track.Put(6, 2, pad);
    Ball& b = MakeBall();
    RecordingBall& rec = Record();
    run->Press();
    StepUntil([&] { return b.IsJumping(); }, 400);
    ASSERT_TRUE(b.IsJumping());
    const float y0 = Ball::Position.y;
    EXPECT_EQ(b.mJumpState, c.jumpState);
    EXPECT_EQ(b.inSuperJump, c.superJump);
    float minZ = 0.0f;
    // The condition doubles as a probe: it runs before every frame and once after the last, so
    // minZ takes in the whole arc.
    StepUntil([&] {
        minZ = std::min(minZ, Ball::Position.z);
        return !b.IsJumping();
    });
    EXPECT_EQ(b.state, State::Landing);
    EXPECT_NEAR(Ball::Position.y - y0, c.rows, 0.11f);
    EXPECT_NEAR(minZ, -0.5f - c.height, 0.02f);
    EXPECT_EQ(track.Cell(6, 2)->jumps, 1);
    EXPECT_EQ(track.Cell(6, 2)->jumpSounds, c.jumpSounds);
    EXPECT_EQ(rec.Count("JumpExit"), 1);
    // Special jumps must not leave their kind behind for the next one.
    EXPECT_EQ(b.mJumpState, JumpState::Normal);
}

// The expected inSuperJump does not simply repeat the pad's flag: the clown tile has no flag but
// counts as a super jump, the bounce plate has the flag but does not. The clown tile is also the
// one kind without a jump sound.
INSTANTIATE_TEST_SUITE_P(
    Kinds, JumpKindTest,
    ::testing::Values(JumpCase{"Pad", TileVal::Jump, false, false, false, JumpState::Normal, 4.0f, 2.0f, false, 1},
                      JumpCase{"Smart", TileVal::BeanLv34Jump1Tile, false, false, false, JumpState::SmartJump, 2.0f,
                               1.5f, false, 1},
                      JumpCase{"TenTiles", TileVal::BeanJump10Tile, true, false, false, JumpState::Jump10Tile, 10.0f,
                               3.5f, true, 1},
                      JumpCase{"Clown", TileVal::BeanLv42ClownDown, false, false, false, JumpState::Clown6Tile, 6.0f,
                               3.5f, true, 0},
                      JumpCase{"BouncePlate", TileVal::BeanLv28BouncePlate, true, false, false,
                               JumpState::ShootBasketball, 4.0f, 2.5f, false, 1},
                      JumpCase{"Successive", TileVal::EnemySuccessiveJump, false, true, false, JumpState::TripleJump,
                               18.0f, 2.0f, false, 1},
                      JumpCase{"Fictitious", TileVal::EnemySuperJumperFictitious, true, false, true,
                               JumpState::SuperJumperFictitious, 6.0f, 3.5f, true, 1},
                      JumpCase{"Super", TileVal::EnemySuperJumper, true, false, false, JumpState::SuperJump, 8.0f,
                               3.5f, true, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A fast ball (a shot's doubled speed) on a long frame may be carried off a pad's row in one step
// before it is seen past the middle: the pad throws it all the same, from its own row.
TEST_F(BallMovementTest, APadABallIsCarriedOffInOneStepStillThrowsIt) {
    track.Ground(0, 40);
    HandCell pad;
    pad.val = TileVal::Jump;
    pad.isJump = true;
    track.Put(6, 2, pad);
    Ball& b = MakeBall();
    RecordingBall& rec = Record();
    run->Press();
    StepUntil([&] { return b.RowNum() == 6; }, 400);
    ASSERT_EQ(b.RowNum(), 6);
    // The case needs a ball on the pad's row that has not reached the middle, otherwise it would
    // already have jumped.
    ASSERT_LT(b.RowPercent(), 0.5f);
    const float y = Ball::Position.y;
    run->Frame();
    const float perFrame = Ball::Position.y - y;
    ASSERT_GT(perFrame, 0.0f);
    ASSERT_EQ(b.state, State::Rolling);
    if (b.RowPercent() >= 0.5f) {
        GTEST_SKIP() << "the frame came past the middle";
    }
    // The next step goes on from short of the middle to past the row's end.
    dt = kDt * (7.2f - Ball::Position.y) / perFrame;
    run->Frame();
    EXPECT_EQ(b.state, State::Jumping);
    EXPECT_EQ(rec.lastJumpTile, track.AsTile(6, 2));
    EXPECT_EQ(track.Cell(6, 2)->jumps, 1);
}

TEST_F(BallMovementTest, SecondFloorPadJumpsAroundTheSecondFloor) {
    for (int32_t r = 0; r <= 40; ++r) {
        for (int32_t l = 0; l < 5; ++l) {
            HandCell cell;
            cell.val = TileVal::SecondGroundTile;
            cell.isSecondFloor = true;
            track.Put(r, l, cell);
        }
    }
    // Changed in place, so the pad keeps the isSecondFloor mark set in the loop.
    HandCell& pad = *track.Cell(6, 2);
    pad.val = TileVal::Second_Jump;
    pad.isJump = true;
    Ball& b = MakeBall(2.5f, 2.0f, -6.5f);
    run->Press();
    StepUntil([&] { return b.IsJumping(); }, 400);
    EXPECT_EQ(b.state, State::SecondJumping);
    float minZ = 0.0f;
    StepUntil([&] {
        minZ = std::min(minZ, Ball::Position.z);
        return !b.IsJumping();
    });
    // The same rise of 2 as on the ground, counted from -6.5.
    EXPECT_NEAR(minZ, -8.5f, 0.02f);
    EXPECT_EQ(b.state, State::SecondFloorRolling);
    EXPECT_FLOAT_EQ(Ball::Position.z, -6.5f);
    // Shows that the ball really rolls on the upper tiles after landing, and leaves it in a state
    // that can take the next jump.
    run->Frames(30);
    EXPECT_FALSE(run->over);

    b.Jump(nullptr, true, false);  // a forced jump without a tile: the ball's height tells the floor
    EXPECT_EQ(b.state, State::SecondJumping);
    StepUntil([&] { return !b.IsJumping(); });
    EXPECT_EQ(b.state, State::SecondFloorRolling);
    EXPECT_FLOAT_EQ(Ball::Position.z, -6.5f);
}

// The gap is row 10. A pad in row 6 throws the ball from about 6.5 to about 10.5, right into it;
// one in row 7 carries it to about 11.5, past it.
struct GapCase {
    const char* name;
    int32_t padRow;  // -1: none
    bool falls;
};

class GapTest : public BallMovementTest, public ::testing::WithParamInterface<GapCase> {};

TEST_P(GapTest, FallsIntoAnEmptyRowUnlessAJumpClearsIt) {
    const GapCase& c = GetParam();
    track.Ground(0, 40);
    track.Clear(10);
    if (c.padRow >= 0) {
        HandCell pad;
        pad.val = TileVal::Jump;
        pad.isJump = true;
        track.Put(c.padRow, 2, pad);
    }
    Ball& b = MakeBall();
    RecordingBall& rec = Record();
    run->Press();
    // A ball that clears the gap is down again well before row 14, so it must be rolling by then.
    StepUntil([&] { return run->over || Ball::Position.y > 14.0f; }, 600);
    EXPECT_EQ(run->over, c.falls);
    if (!c.falls) {
        EXPECT_EQ(b.state, State::Rolling);
        return;
    }
    EXPECT_EQ(b.state, State::Falling);
    EXPECT_EQ(b.RowNum(), 10);
    EXPECT_EQ(rec.Count("DeathEnter FALLING"), 1);
    EXPECT_FALSE(Ball::IsTrackable);
    EXPECT_EQ(run->livesTaken, 1);
    const float z = Ball::Position.z;
    const float animatedY = track.animatorBallPos.y;
    run->Frame();
    // Falling means a growing z, as lower places have larger values.
    EXPECT_GT(Ball::Position.z, z);
    // The ball no longer rolls, but the position given to the track's animations goes on at the
    // old velocity, 5.98125 / 60 a frame.
    EXPECT_NEAR(track.animatorBallPos.y - animatedY, 5.98125f / 60.0f, 1e-4f);
    EXPECT_EQ(rec.Count("DeathUpdate FALLING"), 1);
}

INSTANTIATE_TEST_SUITE_P(Gaps, GapTest,
                         ::testing::Values(GapCase{"NoJump", -1, true}, GapCase{"LandsInTheGap", 6, true},
                                           GapCase{"ClearsTheGap", 7, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A hidden tile is no tile for the ball: nothing on it is picked up and it does not carry it.
TEST_F(BallMovementTest, AJumpPassesOverAHiddenTileWithoutTouchingIt) {
    track.Ground(0, 40);
    HandCell pad;
    pad.val = TileVal::Jump;
    pad.isJump = true;
    track.Put(6, 2, pad);
    // Row 8 lies in the middle of the arc from about 6.5 to 10.5. MiniRun ends the run when the
    // ball's current tile is a hidden one, so staying alive shows that the jumping ball does not
    // report this tile as its own.
    track.Cell(8, 2)->hidden = true;
    Ball& b = MakeBall();
    run->Press();
    StepUntil([&] { return run->over || Ball::Position.y > 12.0f; }, 600);
    EXPECT_FALSE(run->over);
    EXPECT_EQ(b.state, State::Rolling);
    EXPECT_EQ(track.Cell(8, 2)->pickups, 0);
    EXPECT_GT(track.Cell(7, 2)->pickups, 0);  // the visible tiles under the arc are met
}

TEST_F(BallMovementTest, ResetStoredPositionClearsTheClassWideValues) {
    track.Ground(0, 10);
    // The set-up fills the class-wide values, so the zeros below can only come from the reset.
    MakeBall();
    Ball::ResetStoredPosition();
    EXPECT_FLOAT_EQ(Ball::Position.y, 0.0f);
    EXPECT_EQ(Ball::TilePosition, MathUtils::IntPair(0, 0));
}

}  // namespace
}  // namespace game
