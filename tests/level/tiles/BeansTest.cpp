#include "level/tiles/Beans.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "TrackTileFixture.h"
#include "engine/scene/ParticleSystem.h"

namespace game {
namespace {

using S = TileBallState;
using J = TileBallJumpState;
using F = TileBallField;

class BeansTest : public TrackTileFixture {
protected:
    Tile* Bean(TileVal value, mathutils::IntTrio index = mathutils::IntTrio(0, 4, 2)) {
        Tile* tile = NewTile(index, value, TileType::Bean);
        tile->dangerType = TileDangerType::Null;
        return tile;
    }
};

// One bean a row: the ball before, what the bean does, and whether it is eaten.
TEST_F(BeansTest, EffectsByValue) {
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
             EXPECT_EQ(b.state, S::ShootBall);
             EXPECT_FLOAT_EQ(b.fields.at(F::mChangeBallXPostion), 2.5f);
         }},
        {"basket missed", TileVal::BeanLv28BasketballStandsLeft, [](FakeBall& b) { b.position.x = 2.95f; }, true,
         [](const FakeBall& b) {
             EXPECT_EQ(b.falls, 1);
             EXPECT_EQ(b.state, S::Rolling);
         }},
        {"net in a super jump jumps back", TileVal::BeanLv28Net, [](FakeBall& b) { b.jumpState = J::SuperJump; }, true,
         [](const FakeBall& b) {
             EXPECT_EQ(b.state, S::BackJump);
             EXPECT_EQ(b.jumpState, J::BackJump);
             EXPECT_TRUE(b.kills.empty());
         }},
        {"net kills a plain ball", TileVal::BeanLv44_Hand, none, true,
         [](const FakeBall& b) {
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
             EXPECT_EQ(b.state, S::StartFlyBall);
             EXPECT_FLOAT_EQ(b.fields.at(F::mBackTileRow), 17.0f);
         }},
        {"double jump needs a jump", TileVal::BeanDouableJumpTile, none, false,
         [](const FakeBall& b) { EXPECT_EQ(b.state, S::Rolling); }},
        {"double jump", TileVal::BeanDouableJumpTile, [](FakeBall& b) { b.jumping = true; }, true,
         [](const FakeBall& b) {
             EXPECT_EQ(b.state, S::SecondFloorJumping);
             EXPECT_EQ(b.detonated.size(), 1u);
         }},
        {"back six waits for the floor", TileVal::BeanBack6Tile, [](FakeBall& b) { b.position.z = -0.7f; }, false,
         [](const FakeBall& b) { EXPECT_EQ(b.state, S::Rolling); }},
        {"back six", TileVal::BeanBack6Tile, none, true,
         [](const FakeBall& b) {
             EXPECT_EQ(b.state, S::BackJump);
             EXPECT_FLOAT_EQ(b.fields.at(F::inSuperJump), 1.0f);
         }},
        {"jump ten", TileVal::BeanJump10Tile, none, true, [](const FakeBall& b) { EXPECT_EQ(b.jumps, 1); }},
        {"jump ten in a super jump", TileVal::BeanJump10Tile, [](FakeBall& b) { b.jumpState = J::SuperJump; }, false,
         [](const FakeBall& b) { EXPECT_EQ(b.jumps, 0); }},
        {"slope left", TileVal::BackwardQueryLv26shangpoLeft,
         [](FakeBall& b) {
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
             ASSERT_EQ(b.kills.size(), 1u);
             EXPECT_EQ(b.kills[0].first, TileDangerType::BackwardQueryLv26shangpoRight);
         }},
        {"air kill from the right", TileVal::SimulationAirKillBall,
         [](FakeBall& b) {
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
        {"unlisted value", TileVal::Ground, none, false, [](const FakeBall&) {}},
    };
    for (const Case& c : cases) {
        grid.clear();
        ball = FakeBall{};
        ball.position = engine::Vector3(2.5f, 4.0f, -0.5f);
        c.before(ball);
        Tile* tile = Bean(c.value);
        Beans::EatBean(*tile);
        EXPECT_EQ(tile->isEat, c.eaten) << c.name;
        c.check(ball);
    }
}

TEST_F(BeansTest, BigBeanLetsTheBallBreakHazards) {
    Tile* tile = Bean(TileVal::EnemyBigBean);
    Beans::EatBean(*tile);
    EXPECT_TRUE(TileBallLink::breakEnable);
    EXPECT_TRUE(tile->isEat);
    EXPECT_EQ(ball.effects, std::vector<std::string>({"CollapsingForce+"}));
}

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

TEST_F(BeansTest, PipeCarriesTheBallToItsExit) {
    Tile* in = Bean(TileVal::Bean_603_Level50_PipeIn, mathutils::IntTrio(0, 4, 1));
    ball.position.z = -0.49f;  // not exactly on the floor: nothing this frame
    Beans::EatBean(*in);
    EXPECT_FALSE(in->isEat);

    ball.position.z = -0.5f;
    Beans::EatBean(*in);  // no exit within ten rows
    EXPECT_TRUE(in->isEat);
    EXPECT_EQ(ball.state, S::Rolling);

    in->isEat = false;
    Tile* out = Bean(TileVal::Bean_604_Level50_PipeOut, mathutils::IntTrio(0, 9, 3));
    out->IsSecondFloor = true;
    engine::Vector3 carried;
    TileBallLink::SetTempBallPos = [&carried](engine::Vector3 v) { carried = v; };
    float cameraZ = 1.0f;
    TileBallLink::PlaceCameraAtFloor = [&cameraZ](float z) { cameraZ = z; };
    Beans::EatBean(*in);
    EXPECT_EQ(ball.state, S::ChangeSecondXPos);
    EXPECT_TRUE(TileBallLink::Game_Not_Death);
    EXPECT_FLOAT_EQ(carried.x, 2.0f);
    EXPECT_FLOAT_EQ(carried.y, 5.0f);

    Beans::EatBean(*out);
    EXPECT_EQ(ball.state, S::SecondFloorRolling);
    EXPECT_FLOAT_EQ(cameraZ, -6.0f);
    EXPECT_TRUE(out->IsJump);
    EXPECT_FALSE(TileBallLink::Game_Not_Death);
}

}  // namespace
}  // namespace game
