/*
 * Drives a ball along handmade tracks, plays the beans and tiles by writing the ball's public
 * fields between frames, and checks its path, its states and its calls through BallExternals. Each
 * test lays its cells, makes the ball, presses to start the run and steps until a row or state is
 * reached. Height runs along negative z: the ground floor is at -0.5 and the second floor at -6.5.
 * The position is static, so tests read it from the class, but the state from the object. The pipe
 * tests write the state from the run's kill-test hook instead.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "BallFixture.h"

namespace game {
namespace {

using State = Ball::State;
using JumpState = Ball::JumpState;

class BallScriptedTest : public BallFixture {
protected:
    // Rolls to the row, then lets the "tile" write the state as a bean does between two updates.
    void RollTo(float y) {
        // Stops on the first frame at or past the row, so the ball is usually a fraction beyond y.
        // Tests that measure a distance therefore take their own start position or allow about one
        // frame's travel.
        StepUntil([&] { return Ball::Position.y >= y; }, 2000);
    }
};

TEST_F(BallScriptedTest, FlyBeanLiftsTheBallForTwentyRows) {
    std::vector<bool> flyTexture;
    std::vector<float> blend;
    BallExternals::OpenOrCloseBallFlyTx = [&](bool hide) { flyTexture.push_back(hide); };
    BallExternals::SetCameraFlyBlend = [&](float w) { blend.push_back(w); };
    track.Ground(0, 60);
    track.Clear(15);  // flown over
    Ball& b = MakeBall();
    RecordingBall& rec = Record();
    run->Press();
    RollTo(5.2f);
    b.state = State::StartFlyBall;
    // The flight is counted from this row, not from where the ball was caught: 5 + 20 = 25. The
    // landing must fall in 25.0 to 25.2, while twenty rows from the catch at 5.2 or later would
    // end beyond that.
    b.mBackTileRow = 5;
    run->Frame();
    EXPECT_EQ(rec.Count("JumpEnter super"), 1);
    EXPECT_EQ(b.mJumpState, JumpState::FLY);
    ASSERT_EQ(flyTexture.size(), 1u);
    EXPECT_FALSE(flyTexture[0]);
    StepUntil([&] { return b.state == State::FlyBalling; }, 200);
    // Two units above the rolling height of -0.5, since up is negative.
    EXPECT_NEAR(Ball::Position.z, -2.5f, 1e-4f);
    StepUntil([&] { return b.state == State::EndFlyBall; }, 400);
    EXPECT_GE(Ball::Position.y, 23.0f);
    StepUntil([&] { return b.state == State::Landing; }, 200);
    EXPECT_GE(Ball::Position.y, 25.0f);
    EXPECT_LT(Ball::Position.y, 25.2f);
    EXPECT_FLOAT_EQ(Ball::Position.z, -0.5f);
    ASSERT_EQ(flyTexture.size(), 2u);
    EXPECT_TRUE(flyTexture[1]);
    EXPECT_FLOAT_EQ(blend.back(), 0.0f);
    EXPECT_FALSE(run->over);
    // Still one after the landing: the whole flight enters the super jump a single time.
    EXPECT_EQ(rec.Count("JumpEnter super"), 1);
}

TEST_F(BallScriptedTest, DoubleJumpBeanReachesTheSecondFloorAndFallsBackDown) {
    float cameraZ = 0.0f;
    BallExternals::SetCameraFloorZ = [&](float z) { cameraZ = z; };
    track.Ground(0, 60);
    for (int32_t r = 12; r <= 30; ++r) {
        for (int32_t l = 0; l < 5; ++l) {
            HandCell cell;
            cell.val = TileVal::SecondGroundTile;
            cell.isSecondFloor = true;
            // Put replaces the ground cell under the same row and lane, so rows 12 to 30 have a
            // second floor and nothing below it.
            track.Put(r, l, cell);
        }
    }
    HandCell pad;
    pad.val = TileVal::Jump;
    pad.isJump = true;
    track.Put(6, 2, pad);
    Ball& b = MakeBall();
    RecordingBall& rec = Record();
    run->Press();
    StepUntil([&] { return b.state == State::Jumping; }, 200);
    RollTo(8.0f);
    b.state = State::SecondFloorJumping;  // the double-jump bean, met mid-jump
    // The leap is measured from here, about row 8, so eight rows bring the ball down near row 16,
    // well inside the second floor's rows 12 to 30.
    const float y0 = Ball::Position.y;
    run->Frame();
    EXPECT_EQ(rec.Count("JumpEnter super"), 1);
    run->KillBall(static_cast<int32_t>(TileDangerType::Riser), false);  // killing is ignored meanwhile
    EXPECT_FALSE(run->over);
    StepUntil([&] { return b.state == State::SecondFloorRolling; }, 400);
    EXPECT_NEAR(Ball::Position.y - y0, 8.0f, 0.11f);
    EXPECT_FLOAT_EQ(Ball::Position.z, -6.5f);
    // The camera rises by the same six units as the ball, from -0.5 to -6.5, and must be back at 0
    // after the drop.
    EXPECT_FLOAT_EQ(cameraZ, -6.0f);
    // Taken before the ball reaches row 20, so that a higher count later shows it offers pickups
    // to second-floor tiles as it rolls over them.
    const int pickupsOnMain = track.Cell(20, 2)->pickups;
    StepUntil([&] { return b.state == State::SecondFloorFallDown; }, 1000);
    // Row 31 is the first with plain ground again. The end of the second floor there is a drop to
    // the lower floor, not a lost run.
    EXPECT_EQ(b.RowNum(), 31);
    EXPECT_GT(track.Cell(20, 2)->pickups, pickupsOnMain);
    EXPECT_FALSE(b.CanFall(nullptr));
    StepUntil([&] { return b.state == State::Landing; }, 400);
    EXPECT_FLOAT_EQ(Ball::Position.z, -0.5f);
    EXPECT_FLOAT_EQ(cameraZ, 0.0f);
    run->Frame();
    EXPECT_EQ(b.state, State::Rolling);
    EXPECT_FALSE(run->over);
}

TEST_F(BallScriptedTest, GapOnTheSecondFloorIsAFall) {
    for (int32_t r = 0; r <= 30; ++r) {
        for (int32_t l = 0; l < 5; ++l) {
            HandCell cell;
            cell.val = TileVal::SecondGroundTile;
            cell.isSecondFloor = true;
            track.Put(r, l, cell);
        }
    }
    track.Clear(10);
    // Starts at the second floor's height with no state written by the test. The track reports
    // these cells as solid only to a ball rolling on that floor, so getting as far as row 10
    // depends on the ball knowing its floor from its start.
    Ball& b = MakeBall(2.5f, 2.0f, -6.5f);
    run->Press();
    StepUntil([&] { return run->over; }, 400);
    EXPECT_EQ(b.state, State::Falling);
    EXPECT_EQ(b.RowNum(), 10);
}

TEST_F(BallScriptedTest, PipeCarriesTheBallAcrossToItsExit) {
    track.Ground(0, 40);
    track.Clear(12);  // the pipe runs over a gap
    Ball& b = MakeBall(1.5f);
    run->Press();
    RollTo(10.0f);
    b.mChangeBallXPostion = 1.0f;  // the entry's column
    // The way to the exit, in lanes and rows from the entry: from lane 1, two lanes across give 1
    // + 2 + 0.5 = 3.5, the centre of lane 3, and four rows lead from row 10 to row 14.
    b.m_tempBallPos = {2.0f, 4.0f, 0.0f};
    b.mChangeBallYPostion = 0.0f;
    b.state = State::ChangeXPos;
    // Held on while the ball is carried over the empty row 12, and put back by the test once the
    // exit is reached.
    run->gameNotDeath = true;
    float last = Ball::Position.x;
    for (int i = 0; i < 60 && Ball::Position.y < 14.0f; ++i) {
        run->Frame();
        // The ball may pause sideways but must never swing back on its way to the exit.
        EXPECT_GE(Ball::Position.x, last);
        EXPECT_FALSE(b.CanFall(nullptr));
        last = Ball::Position.x;
    }
    EXPECT_NEAR(Ball::Position.x, 3.5f, 1e-4f);
    EXPECT_NEAR(b.mChangeBallYPostion, 4.0f, 0.11f);
    b.SetTargetHorizontalWorldXPos(0.0f);  // the input follows the ball while it is carried
    run->Frame();
    EXPECT_NEAR(Ball::Position.x, 3.5f, 1e-4f);
    b.state = State::Rolling;  // the exit bean
    run->gameNotDeath = false;
    run->Frame();
    EXPECT_EQ(b.state, State::Rolling);
    EXPECT_FALSE(run->over);
}

// A pipe up to the second floor and one back down, with the tiles' side played by the run's kill
// test as the game's tiles play it: a second-floor tile under a ball that is neither on the second
// floor nor in the air falls away; an entry takes the ball in (from the given part of its row on,
// as a ball that slid or landed onto it part-way); an exit sets the ball's floor and throws it.
class BallPipeTest : public BallScriptedTest, public ::testing::WithParamInterface<float> {
protected:
    static constexpr int32_t kUpEntry = 10;
    static constexpr int32_t kUpExit = 14;
    static constexpr int32_t kDownEntry = 25;
    static constexpr int32_t kDownExit = 29;

    void BuildPipes() {
        track.Ground(0, kUpEntry);
        for (int32_t l = 0; l < 5; ++l) {
            // Edits the ground cells just laid, so Ground has to run first. All five lanes become
            // entries, whichever lane the ball comes in.
            track.Cell(kUpEntry, l)->val = TileVal::Bean_603_Level50_PipeIn;
        }
        HandCell up;
        up.val = TileVal::Second_Bean_627_Level50_PipeOut;
        up.isSecondFloor = true;
        // The exit is a single cell in lane 2. Rows 11 to 13 stay empty, as do rows 26 to 28 on
        // the way down, so only the carry gets the ball across.
        track.Put(kUpExit, 2, up);
        for (int32_t r = kUpExit + 1; r <= kDownEntry; ++r) {
            for (int32_t l = 0; l < 5; ++l) {
                HandCell cell;
                cell.val = r == kDownEntry ? TileVal::Second_Bean_626_Level50_PipeIn : TileVal::SecondGroundTile;
                cell.isSecondFloor = true;
                track.Put(r, l, cell);
            }
        }
        HandCell down;
        down.val = TileVal::Bean_604_Level50_PipeOut;
        track.Put(kDownExit, 2, down);
        track.Ground(kDownExit + 1, 60);
    }

    // Uses the run's kill test as a hook for side effects and always answers false, so no tile
    // kills here and a run can only be lost by falling. The hook keeps a reference to the ball,
    // which must outlive it.
    void PlayTiles(Ball& b, float takenFrom) {
        run->shouldKill = [this, &b, takenFrom](Tile* tile, bool jumping, int32_t&) {
            HandCell& cell = HandmadeTrack::Of(tile);
            // Greater than -6.5 means lower than the second floor. A fallen cell is no longer
            // solid, so a ball that arrives too low loses the tile under it.
            if (cell.isSecondFloor && Ball::Position.z > -6.5f && !jumping) {
                cell.fallen = true;
            }
            const int32_t row = b.RowNum();
            // The part of the row already covered: at y = 10.62 on row 10 it is 0.62, enough for
            // 0.5 but not for 0.8.
            const bool taken = Ball::Position.y - static_cast<float>(row) >= takenFrom;
            if (cell.val == TileVal::Bean_603_Level50_PipeIn || cell.val == TileVal::Second_Bean_626_Level50_PipeIn) {
                const float floor = cell.isSecondFloor ? -6.5f : -0.5f;
                // The height is compared exactly, so the ball must be resting on the entry's own
                // floor. The activated flag lets each entry cell take the ball once.
                if (Ball::Position.z == floor && taken && cell.activated == false) {
                    cell.activated = true;
                    const bool up = row == kUpEntry;
                    b.mChangeBallXPostion = static_cast<float>(b.TileNum());
                    b.mChangeBallYPostion = 0.0f;
                    // From lane 0 on row 10 this gives 2 - 0 = 2 lanes and 14 - 10 = 4 rows; from
                    // lane 2 on row 25 it gives 0 lanes and 4 rows.
                    b.m_tempBallPos = {2.0f - static_cast<float>(b.TileNum()),
                                       static_cast<float>((up ? kUpExit : kDownExit) - row), 0.0f};
                    b.state = up ? State::ChangeSecondXPos : State::ChangeXPos;
                    run->gameNotDeath = true;
                }
            } else if (b.state == State::ChangeSecondXPos || b.state == State::ChangeXPos) {
                exitHeights.push_back(Ball::Position.z);
                b.state = cell.isSecondFloor ? State::SecondFloorRolling : State::Rolling;
                // Makes the exit a jump tile, which is how it throws the ball onward.
                cell.isJump = true;
                run->gameNotDeath = false;
            }
            return false;
        };
    }

    std::vector<float> exitHeights;  // the ball's height on the first frame over each exit
};

TEST_P(BallPipeTest, CarriesTheBallUpOntoTheSecondFloorAndBackDownWhereverItWasTakenIn) {
    BuildPipes();
    Ball& b = MakeBall(0.5f);
    PlayTiles(b, GetParam());
    run->Press();
    // Waiting also for a lost run ends the wait at once, and the assertion after it then reports
    // the loss.
    StepUntil([&] { return b.state == State::SecondFloorRolling || run->over; }, 2000);
    ASSERT_FALSE(run->over);
    EXPECT_EQ(b.RowNum(), kUpExit);
    EXPECT_FALSE(track.Cell(kUpExit, 2)->fallen);
    StepUntil([&] { return b.state == State::SecondJumping || run->over; }, 200);
    StepUntil([&] { return b.RowNum() == kDownEntry - 1 || run->over; }, 2000);
    ASSERT_FALSE(run->over);
    EXPECT_EQ(b.state, State::SecondFloorRolling);
    EXPECT_FLOAT_EQ(Ball::Position.z, -6.5f);
    StepUntil([&] { return b.RowNum() == kDownExit + 6 || run->over; }, 2000);
    ASSERT_FALSE(run->over);
    EXPECT_EQ(b.state, State::Rolling);
    EXPECT_FLOAT_EQ(Ball::Position.z, -0.5f);
    ASSERT_EQ(exitHeights.size(), 2u);
    EXPECT_FLOAT_EQ(exitHeights[0], -6.5f);  // already on the second floor over the exit's row
    EXPECT_FLOAT_EQ(exitHeights[1], -0.5f);
    EXPECT_NEAR(Ball::Position.x, 2.5f, 1e-4f);
}

// The pipe is always given as four rows, but a ball taken in at 10.8 has only 3.2 rows left before
// row 14, and must be at the exit's height by then.
INSTANTIATE_TEST_SUITE_P(TakenIn, BallPipeTest, ::testing::Values(0.0f, 0.5f, 0.8f));

TEST_F(BallScriptedTest, TeleportHidesTheBallOverAGapAndShowsItAgain) {
    track.Ground(0, 40);
    for (int32_t r = 11; r <= 14; ++r) {
        track.Clear(r);
    }
    Ball& b = MakeBall();
    run->Press();
    RollTo(10.0f);
    b.state = State::TeleportingStart;
    // The row where the teleport ends, the first solid one after the gap in rows 11 to 14.
    b.mChangeBallYPostion = 15.0f;
    run->Frame();
    EXPECT_TRUE(run->gameNotDeath);
    EXPECT_EQ(b.state, State::Teleportinging);
    EXPECT_FLOAT_EQ(b.GeoHighPoly->localPosition().x, -100000.0f);  // hidden
    // Only the drawn ball is moved away; its position keeps rolling across the gap.
    RollTo(15.2f);
    b.state = State::TeleportingEnd;  // the end query
    run->Frame();
    EXPECT_FALSE(run->gameNotDeath);
    EXPECT_FLOAT_EQ(b.GeoHighPoly->localPosition().x, 0.0f);
    run->Frame();
    EXPECT_EQ(b.state, State::Rolling);
    EXPECT_FALSE(run->over);
}

TEST_F(BallScriptedTest, BackJumpGoesSixRowsBackThenForwardAgain) {
    track.Ground(0, 40);
    Ball& b = MakeBall();
    run->Press();
    RollTo(20.0f);
    b.inSuperJump = true;
    b.EndJump();
    // Counts the rows gone back; it starts at 0 and stands at 6 on landing.
    b.mBackTileNumber = 0;
    b.state = State::BackJump;
    b.mJumpState = JumpState::BackJump;
    const float y0 = Ball::Position.y;
    StepUntil([&] { return b.state == State::Landing; }, 400);
    EXPECT_NEAR(y0 - Ball::Position.y, 6.0f, 0.11f);
    EXPECT_EQ(b.mBackTileNumber, 6);
    EXPECT_FALSE(b.mIsBackJumping);
    run->Frames(2);
    EXPECT_GT(Ball::Position.y, y0 - 6.0f);
}

TEST_F(BallScriptedTest, ShootBallDropsOntoTheStandCentreInOneRow) {
    track.Ground(0, 40);
    Ball& b = MakeBall(2.2f);
    run->Press();
    RollTo(10.0f);
    b.m_tempBallPos = engine::Vector3::zero();
    b.mChangeBallXPostion = 1.5f;
    b.state = State::ShootBall;
    const float y0 = Ball::Position.y;
    StepUntil([&] { return b.state == State::Landing; }, 100);
    EXPECT_NEAR(Ball::Position.x, 1.5f, 1e-4f);
    EXPECT_NEAR(Ball::Position.y - y0, 1.0f, 0.11f);
}

TEST_F(BallScriptedTest, SlopeHoldsThenArcsOneLaneAside) {
    for (const bool right : {false, true}) {
        // Both sides run in one test body, so each pass sets up and tears down a fixture of its
        // own, besides the framework's calls around the body.
        SetUp();
        track.Ground(0, 40);
        Ball& b = MakeBall(2.5f);
        run->Press();
        RollTo(10.0f);
        b.mTempTime = 0.05f;
        b.state = right ? State::ShangPoRight : State::ShangPoLeft;
        run->Frames(4);
        EXPECT_EQ(b.state, right ? State::ShangPoRighting : State::ShangPoLefting);
        StepUntil([&] { return b.state == State::Landing; }, 200);
        EXPECT_NEAR(Ball::Position.x, right ? 3.5f : 1.5f, 1e-4f);
        TearDown();
    }
}

TEST_F(BallScriptedTest, BridgeRaisesTheBallAndLowersItAgain) {
    track.Ground(0, 40);
    Ball& b = MakeBall();
    run->Press();
    RollTo(10.0f);
    b.state = State::BrideUp;
    RollTo(12.0f);
    // Half a unit above the ground. The ball stays in the raised state until the test writes the
    // lowering one, which returns to Rolling by itself.
    EXPECT_FLOAT_EQ(Ball::Position.z, -1.0f);
    b.state = State::BrideDown;
    StepUntil([&] { return b.state == State::Rolling; }, 100);
    EXPECT_FLOAT_EQ(Ball::Position.z, -0.5f);
}

TEST_F(BallScriptedTest, SpeedFactorChangesTheStepAndThePitchOnce) {
    std::vector<float> pitches;
    BallExternals::SetMusicPitch = [&](float p) { pitches.push_back(p); };
    track.Ground(0, 60);
    Ball& b = MakeBall();
    run->Press();
    run->Frame();
    const auto step = [&] {
        const float y = Ball::Position.y;
        run->Frame();
        return Ball::Position.y - y;
    };
    const float normal = step();
    b.mBallSpeedcoefficient = 0.5f;
    EXPECT_NEAR(step(), normal * 0.5f, 1e-5f);
    // A further frame at an unchanged factor, so that a pitch sent on every frame would show up in
    // the list.
    step();
    b.mBallSpeedcoefficient = 2.0f;
    EXPECT_NEAR(step(), normal * 2.0f, 1e-5f);
    step();
    // Half speed sends 0.9 and double speed 1.0, once each, and the frames at normal speed before
    // them send nothing.
    EXPECT_EQ(pitches, (std::vector<float>{0.9f, 1.0f}));
}

TEST_F(BallScriptedTest, RunOutCentresTheBallAndEndsTheWorldOnce) {
    int portal = 0;
    int ends = 0;
    BallExternals::DetonatePortalEnd = [&] { ++portal; };
    BallExternals::OnWorldEnd = [&] { ++ends; };
    track.Ground(0, 30);
    HandCell hazard;
    // Lies in the ball's starting lane, six rows into the run-out, where the ball has to get by
    // without losing the run.
    hazard.danger = DangerClass::Always;
    track.Put(26, 4, hazard);
    Ball& b = MakeBall(4.5f);
    run->Press();
    RollTo(20.0f);
    b.StartWorldEnd(8);
    EXPECT_EQ(b.state, State::WorldEnd);
    bool trackableAtQuarter = true;
    StepUntil([&] {
        // A quarter of the eight rows is 2, and 0.2 more leaves room for the frame that crosses
        // it.
        if (b.Distance() > 20.0f + 2.2f) {
            // Turns false for good if the ball is still trackable on any frame past that point.
            trackableAtQuarter = trackableAtQuarter && !Ball::IsTrackable;
        }
        return b.state == State::Stopped;
    }, 400);
    EXPECT_TRUE(trackableAtQuarter);
    EXPECT_EQ(b.state, State::Stopped);
    EXPECT_NEAR(Ball::Position.x, 2.5f, 1e-4f);
    EXPECT_FALSE(run->over);
    EXPECT_EQ(portal, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(run->gameNotDeath);
    run->Frames(10);
    EXPECT_EQ(ends, 1);
}

TEST_F(BallScriptedTest, CloneMirrorsTheBallAndItsFallTakesNoLife) {
    track.Ground(0, 40);
    track.Cell(15, 1)->fallen = true;  // only under the clone's lane
    Ball& b = MakeBall(3.5f);
    run->Press();
    RollTo(8.0f);
    b.ShowCloneBall();
    EXPECT_TRUE(b.m_IsCloneMode);
    // The mirror line is the middle of the five lanes: 5 - 3.5 = 1.5, which is lane 1.
    EXPECT_EQ(b.CloneTilePosition(), MathUtils::IntPair(1, 8));
    run->Frame();
    ASSERT_TRUE(b.m_ballBase->m_CloneBall);
    const engine::Vector3 clone = b.m_ballBase->m_CloneBall->transform()->localPosition();
    EXPECT_NEAR(clone.x, 5.0f - Ball::Position.x, 1e-5f);
    EXPECT_NEAR(clone.y, Ball::Position.y, 1e-5f);
    StepUntil([&] { return run->over; }, 400);
    EXPECT_EQ(b.RowNum(), 15);
    // The run ends on row 15 although the ball's own lane is solid there, and the clone's fall
    // costs no life.
    EXPECT_EQ(run->livesTaken, 0);

    b.Initialize(2.5f, 2.0f, 0.0f);
    EXPECT_FALSE(b.m_IsCloneMode);
}

}  // namespace
}  // namespace game
