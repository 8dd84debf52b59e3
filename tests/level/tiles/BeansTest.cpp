/*
 * Drives Beans::EatBean by hand with a fake ball and compares what the ball recorded (states,
 * fields, kills, sounds, effects) and the tile's isEat flag with what the bean's value calls for.
 * A test sets up the ball, places the bean in the grid, calls EatBean and reads the results; beans
 * that act on tiles ahead, such as pipe entries and buttons, need those targets in the grid before
 * the call. The ball, grid and theme come from the fixture, while TileBallLink holds static flags
 * and hooks that replacing the ball does not reset. Scene parts hang under a bean's addition and
 * must also exist before it is eaten.
 */
#include "level/tiles/Beans.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "TrackTileFixture.h"
#include "engine/scene/Animation.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/ParticleSystem.h"

namespace game {
namespace {

using S = TileBallState;
using J = TileBallJumpState;
using F = TileBallField;

// Adds to the track fixture a bean maker, a builder for the scene parts a bean plays, and a probe
// that tells whether they play. The value table gets by with Bean alone; Addition is for the tests
// that look at particles, clips or sounds.
class BeansTest : public TrackTileFixture {
protected:
    // The default index is row 4, column 2. Columns are one unit wide with centres at .5, so the
    // tables' ball at x 2.5, y 4.0 stands in the middle of this tile.
    Tile* Bean(TileVal value, mathutils::IntTrio index = mathutils::IntTrio(0, 4, 2)) {
        Tile* tile = NewTile(index, value, TileType::Bean);
        // With the type nulled here, a danger type that a test later reads from ball.kills is not
        // one this helper left on the tile.
        tile->dangerType = TileDangerType::Null;
        return tile;
    }

    // An addition under the bean with stopped particle systems, clip players ("anim1") and sound
    // players at the given paths, by the component named after the colon.
    engine::Transform* Addition(Tile& tile, const std::vector<std::string>& entries) {
        engine::Transform* addition = Child(tile.RootTransform.Get(), "addition");
        tile.m_AdditionTransform = addition;
        // Entries are built in order and a parent is looked up among those already made, so "nani"
        // and "nani/part1" must come before "nani/part1/tx_Miss:Particles". That entry splits into
        // the kind "Particles", the parent path "nani/part1" and the object name "tx_Miss". An
        // entry without a colon becomes a plain object with no component.
        for (const std::string& entry : entries) {
            const size_t colon = entry.find(':');
            const std::string path = entry.substr(0, colon);
            const std::string kind = colon == std::string::npos ? "" : entry.substr(colon + 1);
            engine::Transform* parent = addition;
            const size_t slash = path.rfind('/');
            if (slash != std::string::npos) {
                parent = addition->Find(path.substr(0, slash));
            }
            engine::GameObject* object =
                Child(parent, path.substr(slash == std::string::npos ? 0 : slash + 1))->gameObject();
            if (kind == "Particles") {
                auto* system = object->AddComponent<engine::ParticleSystem>();
                // Switched off and stopped, so that a system found playing afterwards was started
                // by the bean and not by its own creation.
                system->main().playOnAwake = false;
                system->Stop();
            } else if (kind == "Clips") {
                auto* clips = object->AddComponent<engine::Animation>();
                clips->playAutomatically = false;
                // Two clips let a bean pick the wrong one: Playing asks for "anim1" alone, so a
                // player running "anim2" reads as not playing.
                clips->AddClip("anim1", 1.0f);
                clips->AddClip("anim2", 1.0f);
            } else if (kind == "Sound") {
                object->AddComponent<engine::AudioSource>();
            }
        }
        return addition;
    }
    // Checks for a particle system first, then a clip player, and otherwise takes the object to
    // carry a sound player. The path must therefore name an object that Addition gave a component;
    // a plain parent has nothing to ask.
    static bool Playing(Tile& tile, const char* path) {
        engine::GameObject* object = tile.m_AdditionTransform->Find(path)->gameObject();
        if (auto* system = object->GetComponent<engine::ParticleSystem>()) {
            return system->isPlaying();
        }
        if (auto* clips = object->GetComponent<engine::Animation>()) {
            return clips->IsPlaying("anim1");
        }
        return object->GetComponent<engine::AudioSource>()->playCount() > 0;  // no clip: counted only
    }
};

// One bean a row: the ball before, what the bean does, and whether it is eaten.
TEST_F(BeansTest, EffectsByValue) {
    // The row's before function changes the default ball, and check reads the ball once EatBean
    // has returned. The eaten flag is kept apart because a bean can be used up without any effect
    // on the ball, as when a net meets a shot ball.
    struct Case {
        const char* name;
        TileVal value;
        std::function<void(FakeBall&)> before;
        bool eaten;
        std::function<void(const FakeBall&)> check;
    };
    auto none = [](FakeBall&) {};
    const std::vector<Case> cases = {
        {"basket on its line", TileVal::BeanLv28BasketballStandsCenter, [](FakeBall& b) { b.position.x = 2.85f; }, true,
         [](const FakeBall& b) {
             // The ball is 0.35 from the column's centre at 2.5, inside the basket's margin of
             // 0.4, so it goes over to the shot.
             EXPECT_EQ(b.state, S::ShootBall);
             // The target is the basket's line, 2.5, and not the 2.85 at which the ball arrived.
             EXPECT_FLOAT_EQ(b.fields.at(F::mChangeBallXPostion), 2.5f);
         }},
        {"basket missed", TileVal::BeanLv28BasketballStandsLeft, [](FakeBall& b) { b.position.x = 2.95f; }, true,
         [](const FakeBall& b) {
             // At 2.95 the ball is 0.45 from the column's centre, past the 0.4 margin. A miss
             // counts as a fall and leaves the state as it was, yet the bean is still eaten.
             EXPECT_EQ(b.falls, 1);
             EXPECT_EQ(b.state, S::Rolling);
         }},
        {"net in a super jump jumps back", TileVal::BeanLv28Net, [](FakeBall& b) { b.jumpState = J::SuperJump; }, true,
         [](const FakeBall& b) {
             // The super jump turns the net from a killer into a rebound: both the state and the
             // jump state change to the back jump and no kill is recorded.
             EXPECT_EQ(b.state, S::BackJump);
             EXPECT_EQ(b.jumpState, J::BackJump);
             EXPECT_TRUE(b.kills.empty());
         }},
        {"net kills a plain ball", TileVal::BeanLv44_Hand, none, true,
         [](const FakeBall& b) {
             // ASSERT leaves the lambda when the list is empty, so the next line never indexes
             // into nothing; the loop then goes on with the following row.
             ASSERT_EQ(b.kills.size(), 1u);
             EXPECT_EQ(b.kills[0].first, TileDangerType::TallTree);
         }},
        {"net spares a shot ball", TileVal::BeanSimulationNet, [](FakeBall& b) { b.jumpState = J::ShootBasketball; },
         true, [](const FakeBall& b) { EXPECT_TRUE(b.kills.empty()); }},
        {"bounce plate while jumping waits", TileVal::BeanLv28BouncePlate, [](FakeBall& b) { b.state = S::Jumping; },
         false, [](const FakeBall& b) { EXPECT_EQ(b.jumpState, J::Normal); }},
        {"bounce plate", TileVal::BeanLv28BouncePlate, none, true,
         [](const FakeBall& b) { EXPECT_EQ(b.jumpState, J::ShootBasketball); }},
        {"cobweb slows", TileVal::BeanLv30Cobweb, none, true,
         [](const FakeBall& b) {
             // Half speed, against 2.0 for the accelerating beans. The next row runs another
             // decelerating bean with the sound switched off and expects no sound recorded at all.
             EXPECT_FLOAT_EQ(b.fields.at(F::mBallSpeedcoefficient), 0.5f);
             EXPECT_EQ(b.sounds, std::vector<TileBallSound>({TileBallSound::DecelerationSound}));
         }},
        {"silent slow", TileVal::BeanLv25Deceleration, [](FakeBall& b) { b.soundOn = false; }, true,
         [](const FakeBall& b) { EXPECT_TRUE(b.sounds.empty()); }},
        {"accelerate", TileVal::BeanLv25Accelerate, none, true,
         [](const FakeBall& b) { EXPECT_FLOAT_EQ(b.fields.at(F::mBallSpeedcoefficient), 2.0f); }},
        {"bridge up", TileVal::BeanLv25BrigdeUp, none, true, [](const FakeBall& b) { EXPECT_EQ(b.state, S::BrideUp); }},
        {"fly", TileVal::BeanLv48Fly, [](FakeBall& b) { b.row = 17; }, true,
         [](const FakeBall& b) {
             // The bean itself lies in row 4, so 17 shows that the ball's own row is the one
             // stored.
             EXPECT_EQ(b.state, S::StartFlyBall);
             EXPECT_FLOAT_EQ(b.fields.at(F::mBackTileRow), 17.0f);
         }},
        {"double jump needs a jump", TileVal::BeanDouableJumpTile, none, false,
         [](const FakeBall& b) { EXPECT_EQ(b.state, S::Rolling); }},
        {"double jump", TileVal::BeanDouableJumpTile, [](FakeBall& b) { b.jumping = true; }, true,
         [](const FakeBall& b) {
             // The row above differs in the jumping flag alone: without it the bean stays uneaten
             // and the ball keeps rolling.
             EXPECT_EQ(b.state, S::SecondFloorJumping);
             EXPECT_EQ(b.detonated.size(), 1u);
         }},
        {"back six waits for the floor", TileVal::BeanBack6Tile, [](FakeBall& b) { b.position.z = -0.7f; }, false,
         [](const FakeBall& b) { EXPECT_EQ(b.state, S::Rolling); }},
        {"back six", TileVal::BeanBack6Tile, none, true,
         [](const FakeBall& b) {
             // The row above holds the ball at z -0.7, off the floor height of -0.5, and there the
             // bean neither acts nor is eaten. Height is negative z, so a smaller z means higher
             // up.
             EXPECT_EQ(b.state, S::BackJump);
             EXPECT_FLOAT_EQ(b.fields.at(F::inSuperJump), 1.0f);
         }},
        {"jump ten", TileVal::BeanJump10Tile, none, true, [](const FakeBall& b) { EXPECT_EQ(b.jumps, 1); }},
        {"jump ten in a super jump", TileVal::BeanJump10Tile, [](FakeBall& b) { b.jumpState = J::SuperJump; }, false,
         [](const FakeBall& b) { EXPECT_EQ(b.jumps, 0); }},
        {"slope left", TileVal::BackwardQueryLv26shangpoLeft,
         [](FakeBall& b) {
             // Both parts of the setup matter: the ball is off the floor and already in the
             // opposite slope's state. The later row that meets a slope at floor height in the
             // Rolling state ends in a kill.
             b.position.z = -0.6f;
             b.state = S::ShangPoRighting;
         },
         true,
         [](const FakeBall& b) {
             EXPECT_EQ(b.state, S::ShangPoLeft);
             EXPECT_FLOAT_EQ(b.fields.at(F::mShangPoRightScaleBall), 1.0f);
         }},
        {"slope met on the floor kills", TileVal::BackwardQueryLv26shangpoRight, none, true,
         [](const FakeBall& b) {
             // The kill carries the slope's own danger type, unlike the net, which reports
             // TallTree.
             ASSERT_EQ(b.kills.size(), 1u);
             EXPECT_EQ(b.kills[0].first, TileDangerType::BackwardQueryLv26shangpoRight);
         }},
        {"air kill from the right", TileVal::SimulationAirKillBall,
         [](FakeBall& b) {
             // Jumping and standing right of the centre at 2.5 are both needed here. Two later
             // rows take away one condition at a time, and in both the ball lives although the
             // bean is still eaten.
             b.jumping = true;
             b.position.x = 2.6f;
         },
         true, [](const FakeBall& b) { EXPECT_EQ(b.kills.size(), 1u); }},
        {"goal remainder kills", TileVal::SimulationGoal, [](FakeBall& b) { b.position.y = 4.08f; }, true,
         [](const FakeBall& b) { EXPECT_EQ(b.kills.size(), 1u); }},
        {"goal remainder spares", TileVal::SimulationGoal, [](FakeBall& b) { b.position.y = 4.06f; }, false,
         [](const FakeBall& b) { EXPECT_TRUE(b.kills.empty()); }},
        {"goal spares a shot", TileVal::SimulationGoal,
         [](FakeBall& b) {
             // Further into the row than the 4.08 that kills a plain ball, so the shot is what
             // spares this one. A goal that spares the ball also stays uneaten.
             b.position.y = 4.09f;
             b.jumpState = J::ShootBasketball;
         },
         false, [](const FakeBall& b) { EXPECT_TRUE(b.kills.empty()); }},
        {"clone door", TileVal::EnemyLv46door2, none, true,
         [](const FakeBall& b) { EXPECT_EQ(b.effects, std::vector<std::string>({"CloneBall+"})); }},
        {"gift show", TileVal::BeanLv34FatherChristmaShow, none, true,
         [](const FakeBall& b) { EXPECT_EQ(b.effects, std::vector<std::string>({"Gift+"})); }},
        {"one-tile jump while jumping waits", TileVal::BeanLv34Jump1Tile, [](FakeBall& b) { b.state = S::Jumping; },
         false, [](const FakeBall&) {}},
        {"net leaves a back jump alone", TileVal::BeanLv28Net, [](FakeBall& b) { b.jumpState = J::BackJump; }, true,
         [](const FakeBall& b) {
             // The back jump is what the net itself sets after a super jump. Meeting a net in that
             // state uses the bean up but must neither kill the ball nor start the rebound again.
             EXPECT_TRUE(b.kills.empty());
             EXPECT_EQ(b.state, S::Rolling);
         }},
        {"simulation death", TileVal::EnemySimulationDie, none, true, [](const FakeBall& b) { EXPECT_EQ(b.falls, 1); }},
        {"bridge down", TileVal::BeanLv25BrigdeDown, none, true,
         [](const FakeBall& b) { EXPECT_EQ(b.state, S::BrideDown); }},
        {"shoot ball speeds up", TileVal::BeanLv44ShootBall, none, true,
         [](const FakeBall& b) {
             EXPECT_FLOAT_EQ(b.fields.at(F::mBallSpeedcoefficient), 2.0f);
             EXPECT_EQ(b.sounds, std::vector<TileBallSound>({TileBallSound::AccelerateSound}));
         }},
        {"clone door opens the double camera", TileVal::EnemyLv46door2, none, true,
         [](const FakeBall& b) { EXPECT_EQ(b.cameraStates, std::vector<int32_t>({1})); }},
        {"merge door", TileVal::EnemyLv46door2MergeBall, none, true,
         [](const FakeBall& b) {
             // Mirrors the clone door: the effect that door adds with "CloneBall+" is taken off
             // again, and the camera state goes to 2 where the clone door sets 1.
             EXPECT_EQ(b.effects, std::vector<std::string>({"CloneBall-"}));
             EXPECT_EQ(b.cameraStates, std::vector<int32_t>({2}));
         }},
        {"gift hide", TileVal::BeanLv34FatherChristmaHide, none, true,
         [](const FakeBall& b) { EXPECT_EQ(b.effects, std::vector<std::string>({"Gift-"})); }},
        {"gift box while jumping waits", TileVal::BeanLv34GiftBox, [](FakeBall& b) { b.state = S::Jumping; }, false,
         [](const FakeBall& b) { EXPECT_EQ(b.snowMan, 0); }},
        {"gift box", TileVal::BeanLv34GiftBox, none, true, [](const FakeBall& b) { EXPECT_EQ(b.snowMan, 1); }},
        {"one-tile jump", TileVal::BeanLv34Jump1Tile, none, true, [](const FakeBall&) {}},
        {"show button", TileVal::BeanLv40ShowButton, none, true,
         [](const FakeBall&) { EXPECT_TRUE(TileBallLink::IsLv4OHiddenMode); }},
        {"hide button", TileVal::BeanLv40HideButton, [](FakeBall&) { TileBallLink::IsLv4OHiddenMode = true; }, true,
         [](const FakeBall&) { EXPECT_FALSE(TileBallLink::IsLv4OHiddenMode); }},
        {"back six ends the jump", TileVal::BeanBack6Tile, none, true,
         [](const FakeBall& b) {
             // Same bean and same ball as the earlier "back six" row; this one pins down the rest
             // of its effects. The running jump is ended, the back jump takes its place and the
             // tile counter starts from zero.
             EXPECT_EQ(b.endJumps, 1);
             EXPECT_EQ(b.jumpState, J::BackJump);
             EXPECT_FLOAT_EQ(b.fields.at(F::mBackTileNumber), 0.0f);
             EXPECT_EQ(b.sounds, std::vector<TileBallSound>({TileBallSound::DecelerationSound}));
         }},
        {"slope right", TileVal::BackwardQueryLv26shangpoRight,
         [](FakeBall& b) {
             // Mirror of "slope left": the ball comes from the left slope's state, and the scale
             // field written is the left one, named after the slope being left.
             b.position.z = -0.6f;
             b.state = S::ShangPoLefting;
         },
         true,
         [](const FakeBall& b) {
             EXPECT_EQ(b.state, S::ShangPoRight);
             EXPECT_FLOAT_EQ(b.fields.at(F::mShangPoLeftScaleBall), 1.0f);
             EXPECT_EQ(b.sounds, std::vector<TileBallSound>({TileBallSound::SuccessiveJumperSound}));
         }},
        {"air kill spares a rolling ball", TileVal::SimulationAirKillBall, [](FakeBall& b) { b.position.x = 2.6f; },
         true, [](const FakeBall& b) { EXPECT_TRUE(b.kills.empty()); }},
        {"air kill from the right spares the left half", TileVal::SimulationAirKillBall,
         [](FakeBall& b) {
             // The half alone decides here: the same jumping ball at 2.6 is killed. A circle in
             // the next column swaps the halves, which has its own test below.
             b.jumping = true;
             b.position.x = 2.4f;
         },
         true, [](const FakeBall& b) { EXPECT_TRUE(b.kills.empty()); }},
        {"unlisted value", TileVal::Ground, none, false, [](const FakeBall&) {}},
    };
    for (const Case& c : cases) {
        // Rows reuse the same tile index, so the tile of the row before must go first.
        grid.clear();
        // A fresh ball also empties the recorded lists (kills, sounds, effects), so the exact
        // comparisons in the checks see this row's entries alone.
        ball = FakeBall{};
        ball.position = engine::Vector3(2.5f, 4.0f, -0.5f);
        // This flag is static and outlives the ball. It has to be cleared ahead of before, because
        // the "hide button" row sets it to true there.
        TileBallLink::IsLv4OHiddenMode = false;
        // Runs on top of the defaults, so a row states just what differs from a rolling ball in
        // the middle of the bean's tile.
        c.before(ball);
        Tile* tile = Bean(c.value);
        Beans::EatBean(*tile);
        // EXPECT keeps the table going after a mismatch, and the streamed name tells which row it
        // was. Failures inside check are told apart by their source line.
        EXPECT_EQ(tile->isEat, c.eaten) << c.name;
        c.check(ball);
    }
}

// The margin is inclusive: 0.5f - 0.1f rounds to exactly 0.4f, so a strict comparison would turn
// this shot into a fall. Column 0 is needed for that; the same offset in column 2, 2.5f - 2.1f,
// comes out slightly above 0.4f.
TEST_F(BeansTest, BasketShootsFromExactlyItsMargin) {
    Tile* stand = Bean(TileVal::BeanLv28BasketballStandsRight, mathutils::IntTrio(0, 4, 0));
    ball.position.x = 0.1f;  // its line is at 0.5: in floats exactly 0.4 away
    Beans::EatBean(*stand);
    EXPECT_EQ(ball.state, S::ShootBall);
    EXPECT_EQ(ball.falls, 0);
}

// The permission to break hazards lives in a static flag of TileBallLink, not on the ball, so the
// ball shows just the effect that goes with it.
TEST_F(BeansTest, BigBeanLetsTheBallBreakHazards) {
    Tile* tile = Bean(TileVal::EnemyBigBean);
    Beans::EatBean(*tile);
    EXPECT_TRUE(TileBallLink::breakEnable);
    EXPECT_TRUE(tile->isEat);
    EXPECT_EQ(ball.effects, std::vector<std::string>({"CollapsingForce+"}));
}

// Two beans side by side in row 9 must count as one: a second toggle would switch the reversal
// straight back off and a second effect would join the list. The end bean is eaten with the ball
// in another row, so it is not a repeat of row 9.
TEST_F(BeansTest, TwoReverseBeansInOneRowToggleOnce) {
    ball.row = 9;
    Tile* first = Bean(TileVal::BeanLv32StartReverse, mathutils::IntTrio(0, 9, 1));
    Tile* second = Bean(TileVal::BeanLv32StartReverse, mathutils::IntTrio(0, 9, 3));
    Beans::EatBean(*first);
    Beans::EatBean(*second);
    EXPECT_TRUE(ball.reverse);
    EXPECT_EQ(ball.effects, std::vector<std::string>({"XunYun+"}));
    ball.row = 12;
    Beans::EatBean(*Bean(TileVal::BeanLv32EndReverse, mathutils::IntTrio(0, 12, 1)));
    EXPECT_FALSE(ball.reverse);
}

// Follows one trip through the pipe. The entry is tried off the floor, then without an exit, then
// with one, and the exit is eaten last, while the ball is still in the state the entry gave it.
TEST_F(BeansTest, PipeCarriesTheBallToItsExit) {
    Tile* in = Bean(TileVal::Bean_603_Level50_PipeIn, mathutils::IntTrio(0, 4, 1));
    ball.position.z = -0.49f;  // not exactly on the floor: nothing this frame
    Beans::EatBean(*in);
    EXPECT_FALSE(in->isEat);

    ball.position.z = -0.5f;
    // Without an exit the entry is used up but the ball rolls on as if nothing had happened.
    Beans::EatBean(*in);  // no exit within ten rows
    EXPECT_TRUE(in->isEat);
    EXPECT_EQ(ball.state, S::Rolling);

    // The entry is set back to uneaten so that it can be tried again, now with an exit five rows
    // ahead, within its reach of ten.
    in->isEat = false;
    Tile* out = Bean(TileVal::Bean_604_Level50_PipeOut, mathutils::IntTrio(0, 9, 3));
    // This flag on the exit decides where the ball is sent: ChangeSecondXPos here, plain
    // ChangeXPos in the test whose exit lies on the ground.
    out->IsSecondFloor = true;
    engine::Vector3 carried;
    TileBallLink::SetTempBallPos = [&carried](engine::Vector3 v) { carried = v; };
    // Starts at a height that neither exit uses (-6 for the second floor, 0 for the ground), so a
    // changed value proves the hook was called. The hooks hold references to locals and are meant
    // for this test's body alone.
    float cameraZ = 1.0f;
    TileBallLink::PlaceCameraAtFloor = [&cameraZ](float z) { cameraZ = z; };
    Beans::EatBean(*in);
    EXPECT_EQ(ball.state, S::ChangeSecondXPos);
    EXPECT_TRUE(TileBallLink::Game_Not_Death);
    // The ball is carried by the distance between the two pipes: from column 1 to 3 is 2 across,
    // from row 4 to 9 is 5 ahead.
    EXPECT_FLOAT_EQ(carried.x, 2.0f);
    EXPECT_FLOAT_EQ(carried.y, 5.0f);

    Beans::EatBean(*out);
    EXPECT_EQ(ball.state, S::SecondFloorRolling);
    EXPECT_FLOAT_EQ(cameraZ, -6.0f);
    EXPECT_TRUE(out->IsJump);
    // The entry raised this flag and the exit lowers it, so it spans exactly the time inside the
    // pipe.
    EXPECT_FALSE(TileBallLink::Game_Not_Death);
}

// The beans that play parts of their addition: particles, clips and sounds at their paths.
TEST_F(BeansTest, BeansPlayThePartsOfTheirAddition) {
    // The entries have the form that Addition reads, and playing lists the paths that must run
    // afterwards. Every other entry with a component must stay still, so an empty list checks that
    // the bean starts nothing, as with the sound off or the ball in the air.
    struct Case {
        const char* name;
        TileVal value;
        std::vector<std::string> entries;
        std::function<void(FakeBall&)> before;
        std::vector<const char*> playing;
    };
    auto none = [](FakeBall&) {};
    const std::vector<Case> cases = {
        {"jump ten", TileVal::BeanJump10Tile, {"state01", "state01/chufa:Particles"}, none, {"state01/chufa"}},
        {"back six", TileVal::BeanBack6Tile, {"state01", "state01/level_30_fantanban:Clips"}, none,
         {"state01/level_30_fantanban"}},
        {"net of 44 on the ground", TileVal::BeanLv44_Net, {"nani", "nani/lizi:Particles"}, none, {"nani/lizi"}},
        {"net of 44 in the air", TileVal::BeanLv44_Net, {"nani", "nani/lizi:Particles"},
         [](FakeBall& b) { b.jumping = true; }, {}},
        {"show button", TileVal::BeanLv40ShowButton,
         {"state01", "state01/tx_button:Particles", "state01/level40_anniu:Clips"}, none,
         {"state01/tx_button", "state01/level40_anniu"}},
        {"gift box", TileVal::BeanLv34GiftBox, {"sound:Sound"}, none, {"sound"}},
        {"silent gift box", TileVal::BeanLv34GiftBox, {"sound:Sound"}, [](FakeBall& b) { b.soundOn = false; }, {}},
        {"basket missed", TileVal::BeanLv28BasketballStandsRight,
         {"nani", "nani/part1", "nani/part1/tx_Miss:Particles"}, [](FakeBall& b) { b.position.x = 1.9f; },
         {"nani/part1/tx_Miss"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid.clear();
        ball = FakeBall{};
        ball.position = engine::Vector3(2.5f, 4.0f, -0.5f);
        c.before(ball);
        Tile* tile = Bean(c.value);
        // The parts must hang on the tile before EatBean runs, since that call is what starts
        // them.
        Addition(*tile, c.entries);
        Beans::EatBean(*tile);
        EXPECT_TRUE(tile->isEat);
        for (const std::string& entry : c.entries) {
            const std::string path = entry.substr(0, entry.find(':'));
            // An entry without a colon is a bare parent with no component, which Playing cannot be
            // asked about.
            if (entry.find(':') == std::string::npos) {
                continue;
            }
            // The list holds C strings, but comparing them with a std::string compares the text,
            // not the pointers.
            bool expected = std::find(c.playing.begin(), c.playing.end(), path) != c.playing.end();
            EXPECT_EQ(Playing(*tile, path.c_str()), expected) << path;
        }
    }
}

TEST_F(BeansTest, ReverseBeanMovesItsSparkToTheBallAndRecordsTheCheckpointState) {
    ball.row = 6;
    ball.position.x = 3.25f;
    Tile* start = Bean(TileVal::BeanLv32StartReverse, mathutils::IntTrio(0, 6, 1));
    Addition(*start, {"state01", "state01/tx_chenkpoint_after", "state01/tx_chenkpoint_after/lizi:Particles"});
    Beans::EatBean(*start);
    engine::Transform* spark = start->m_AdditionTransform->Find("state01/tx_chenkpoint_after/lizi");
    // The spark is placed from the middle of the track: 3.25 - 2.5 = 0.75. Measured from the
    // bean's own column centre at 1.5 it would be 1.75.
    EXPECT_FLOAT_EQ(spark->localPosition().x, 0.75f);
    EXPECT_TRUE(Playing(*start, "state01/tx_chenkpoint_after/lizi"));
    ball.row = 9;
    Beans::EatBean(*Bean(TileVal::BeanLv32EndReverse, mathutils::IntTrio(0, 9, 1)));
    // Both beans archive the new reversal state, so the start leaves true and the end leaves
    // false, in the order eaten.
    EXPECT_EQ(ball.archivedReverse, std::vector<bool>({true, false}));
    EXPECT_EQ(ball.effects, std::vector<std::string>({"XunYun+", "XunYun-"}));
}

TEST_F(BeansTest, ThemesChooseTheSpeedAndTheDoorsAButtonOpens) {
    // Theme 72 has its own speed: the same bean gives 2.0 in the value table, which leaves the
    // theme alone.
    theme = 72;
    Tile* fast = Bean(TileVal::BeanLv25Accelerate);
    Beans::EatBean(*fast);
    EXPECT_FLOAT_EQ(ball.fields.at(F::mBallSpeedcoefficient), 1.6f);

    // A button opens the doors ahead of its theme: in themes 50 and 51 the level 32 door with
    // "anim2", elsewhere the level 28 wall with "anim1".
    for (int32_t t : {50, 28}) {
        SCOPED_TRACE(t);
        grid.clear();
        theme = t;
        Tile* button = Bean(TileVal::BeanLv28Button, mathutils::IntTrio(0, 4, 2));
        Tile* door = NewTile(mathutils::IntTrio(0, 7, 2), TileVal::EnemyLv32Door, TileType::Enemy);
        Tile* wall = NewTile(mathutils::IntTrio(0, 8, 1), TileVal::EnemyLv28Wall2, TileType::Enemy);
        // Both targets get both clips, so a button that picks the wrong target or the wrong clip
        // really plays something and is caught below. The clip player is handed to the tile
        // directly because these tiles are built without their usual scene parts.
        for (Tile* target : {door, wall}) {
            auto* clips = Child(target->RootTransform.Get(), "anim")->gameObject()->AddComponent<engine::Animation>();
            clips->playAutomatically = false;
            clips->AddClip("anim1", 1.0f);
            clips->AddClip("anim2", 1.0f);
            target->newAnimTrasFromAnimation = clips;
        }
        Beans::EatBean(*button);
        EXPECT_TRUE(button->isEat);
        EXPECT_EQ(door->newAnimTrasFromAnimation->IsPlaying("anim2"), t == 50);
        EXPECT_EQ(wall->newAnimTrasFromAnimation->IsPlaying("anim1"), t != 50);
        // Holds for both themes: the door must not be opened with the clip meant for the wall.
        EXPECT_FALSE(door->newAnimTrasFromAnimation->IsPlaying("anim1"));
    }
}

TEST_F(BeansTest, AirKillBesideACircleKillsOnTheLeftHalf) {
    ball.jumping = true;
    // The circle sits in the column left of the bean and swaps the deadly half: without it 2.6
    // kills and 2.4 spares. The grid is not cleared inside the loop because the circle has to
    // stay.
    NewTile(mathutils::IntTrio(0, 4, 1), TileVal::EnemyLv42Circle, TileType::Enemy);
    for (float x : {2.4f, 2.6f}) {
        // The ball is shared by both passes, so the kill at 2.4 would otherwise still be counted
        // at 2.6.
        ball.kills.clear();
        ball.position.x = x;
        Tile* bean = Bean(TileVal::SimulationAirKillBall);
        Beans::EatBean(*bean);
        EXPECT_EQ(ball.kills.size(), x < 2.5f ? 1u : 0u) << x;
        if (!ball.kills.empty()) {
            EXPECT_EQ(ball.kills[0].first, TileDangerType::EnemyLv42Door);
        }
    }
}

// The second-floor entry acts at the second floor's height; the ground exit returns the camera
// and the ball to the ground and plays its smoke.
TEST_F(BeansTest, SecondFloorPipeEntryAndGroundExit) {
    Tile* in = Bean(TileVal::Second_Bean_626_Level50_PipeIn, mathutils::IntTrio(0, 4, 3));
    Tile* out = Bean(TileVal::Second_Bean_627_Level50_PipeOut, mathutils::IntTrio(0, 7, 1));
    ball.position.z = -0.5f;
    Beans::EatBean(*in);
    EXPECT_FALSE(in->isEat);
    // The second floor's rolling height: the ground's -0.5 less the 6 between the floors. At -0.5
    // the same entry has just been ignored and left uneaten.
    ball.position.z = -6.5f;
    engine::Vector3 carried;
    TileBallLink::SetTempBallPos = [&carried](engine::Vector3 v) { carried = v; };
    Beans::EatBean(*in);
    EXPECT_TRUE(in->isEat);
    EXPECT_EQ(ball.state, S::ChangeXPos);  // the exit lies on the ground
    EXPECT_FLOAT_EQ(ball.fields.at(F::mChangeBallXPostion), 3.0f);
    // Exit minus entry again, and it may be negative: column 1 - 3 = -2 across, row 7 - 4 = 3
    // ahead.
    EXPECT_FLOAT_EQ(carried.x, -2.0f);
    EXPECT_FLOAT_EQ(carried.y, 3.0f);
    // The entry records a single true, and the exit below must match it with a false.
    EXPECT_EQ(ball.mouseMoves, std::vector<bool>({true}));

    Addition(*out, {"nani", "nani/part1", "nani/part1/50_yantong1002", "nani/part1/50_yantong1002/glow06:Particles",
                    "pipe:Clips"});
    // Addition creates the clip player but does not tell the tile about it, so the link is made
    // here, before the exit is eaten.
    out->newAnimTrasFromAnimation = out->m_AdditionTransform->Find("pipe")->gameObject()->GetComponent<engine::Animation>();
    float cameraZ = 1.0f;
    TileBallLink::PlaceCameraAtFloor = [&cameraZ](float z) { cameraZ = z; };
    Beans::EatBean(*out);
    EXPECT_EQ(ball.state, S::Rolling);
    EXPECT_FLOAT_EQ(cameraZ, 0.0f);
    EXPECT_FALSE(TileBallLink::Game_Not_Death);
    EXPECT_EQ(ball.mouseMoves, std::vector<bool>({true, false}));
    EXPECT_TRUE(Playing(*out, "pipe"));
    EXPECT_TRUE(Playing(*out, "nani/part1/50_yantong1002/glow06"));

    // Reached again outside the pipe's travel, the exit is only eaten.
    out->isEat = false;
    ball.state = S::Rolling;
    // Back to a height the exit never asks for, so an unchanged 1.0 shows that the camera hook was
    // not called. The state set above matters: in Rolling the ball is not travelling through the
    // pipe.
    cameraZ = 1.0f;
    Beans::EatBean(*out);
    EXPECT_TRUE(out->isEat);
    EXPECT_FLOAT_EQ(cameraZ, 1.0f);
}

}  // namespace
}  // namespace game
