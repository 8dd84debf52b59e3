/*
 * Checks which routine, or pair of routines, the dispatch table runs for a tile animation type,
 * and with which arguments. SetUp puts a recorder into each routine slot, so no real routine body
 * runs here; a test sees just the slots that were called, their order and the AnimArgs they got.
 * Most tests go through StepOnce, which queues one tile, runs one animation step and hands back
 * the log, while a few ask AnimDispatch directly. The log is shared by the whole process, so it
 * has to be emptied before each step, and the base fixture puts the replaced routines back in
 * TearDown.
 */
#include <gtest/gtest.h>

#include <string>

#include "AnimationFixture.h"
#include "engine/scene/Animation.h"

namespace game {
namespace {

using AT = TileAnimType;
using R = AnimRoutine;
using IntTrio = mathutils::IntTrio;

class AnimDispatchTest : public AnimationFixture {
protected:
    void SetUp() override {
        AnimationFixture::SetUp();
        // Fills the slots from 0 up to AnimRoutine::Count, so a routine that a row runs by mistake
        // turns up in the log as well, not just the expected one.
        RecordAll();
    }

    // The routines one step of a single entry of that type runs, in order.
    std::vector<RoutineCall> StepOnce(AT type, bool withClipPlayer = true) {
        // Leaves the entry queued below as the only one. Without this and the clear, a loop over
        // several types would also see the calls of the types before it.
        TileAnimator::ResetForTests();
        calls.clear();
        Tile* tile = Queued(IntTrio(0, 0, 0), type);
        // Rows that need a clip player are skipped on a tile without one, so one is attached by
        // default; false leaves the tile as Queued made it.
        if (withClipPlayer) {
            tile->newAnimTrasFromAnimation =
                engine::GameObject::Create("part1")->AddComponent<engine::Animation>();
        }
        TileAnimator::UpdateAnimation();
        // Returned by value: the caller keeps its own copy, which the next StepOnce cannot clear.
        return calls;
    }
};

TEST_F(AnimDispatchTest, EveryDispatchedAnimTypeHasExactlyOneRow) {
    // Offending names are collected and compared once after the loop, so a single run lists them
    // all instead of stopping at the first.
    std::string unbound;
    std::string doubled;
    // Both ends of the range are included, so a type added between them without a binding fails
    // here.
    for (int32_t value = kFirstDispatchedAnimType; value <= kLastDispatchedAnimType; ++value) {
        auto type = static_cast<AT>(value);
        int32_t bindings = AnimDispatch::BindingsOf(type);
        if (bindings == 0) {
            unbound += TileAnimTypeName(type) + " ";
        } else if (bindings > 1) {
            doubled += TileAnimTypeName(type) + " ";
        }
    }
    EXPECT_EQ(unbound, "");
    EXPECT_EQ(doubled, "");
    // These two must lie outside the dispatched range; inside it, the loop above would have listed
    // them as unbound.
    EXPECT_EQ(AnimDispatch::BindingsOf(AT::SuperJumper), 0);
    EXPECT_EQ(AnimDispatch::BindingsOf(AT::Null), 0);
}

TEST_F(AnimDispatchTest, TypesOutsideTheTableAreNeverAnimatedNorRemoved) {
    for (AT type : {AT::SuperJumper, AT::Null, static_cast<AT>(470)}) {
        EXPECT_TRUE(StepOnce(type).empty());
        // The entry is still queued after the step: a type without a binding is passed over, not
        // dropped from its row.
        EXPECT_EQ(TileAnimator::GetRow(0).GetEntryCount(), 1);
    }
}

TEST_F(AnimDispatchTest, RowsHandTheirRoutineItsValues) {
    struct Case {
        AT type;
        R routine;
        float showBelow, shownAbove, startBelow, hideBelow;
        const char* clip;
        bool sound;
        AT hideType;
    };
    // A sample of the table, with one or more types for each routine named here. The hide type is
    // TeslaSlider except for EnemyLv32LightRight and EnemyLv32Cannon. EnemyDestroyUp is expected
    // to carry just a start distance and a clip, its other distances being 0, because
    // AnimateEnemyDestroy hides by a limit of its own.
    const Case cases[] = {
        {AT::EnemyWitchSoup, R::AnimateClipWindow, 15.0f, -5.0f, 11.0f, -8.0f, "", false, AT::TeslaSlider},
        {AT::JingleDoorRing, R::AnimateClipWindow, 22.0f, -5.0f, 6.0f, -14.0f, "", false, AT::TeslaSlider},
        {AT::EnemyBee, R::AnimateNamedClipWindow, 13.0f, -5.0f, 7.0f, -10.0f, "bee", false, AT::TeslaSlider},
        {AT::EnemyGamePad, R::AnimateNamedClipWindow, 20.0f, -13.0f, 13.0f, -5.0f, "gamepad", true,
         AT::TeslaSlider},
        {AT::EnemyLv20Roller, R::AnimateNamedClipWindow, 20.0f, -3.0f, 9.5f, -15.0f, "anim1", false,
         AT::TeslaSlider},
        {AT::EnemyLv25CubeDie, R::AnimateNamedClipWindow, 18.0f, 0.0f, 10.0f, -15.0f, "anim1", false,
         AT::TeslaSlider},
        {AT::TurnTileRight2, R::AnimateNamedClipWindow, 18.0f, -3.0f, 4.0f, -10.0f, "right2", false,
         AT::TeslaSlider},
        {AT::BeanLv28BasketballStandsCenter, R::AnimateNamedClipWindow, 18.0f, -3.0f, 10.0f, -15.0f, "",
         false, AT::TeslaSlider},
        {AT::EnemyLv32LightRight, R::AnimateNamedClipWindow, 18.0f, -3.0f, 10.0f, -15.0f, "anim1", true,
         AT::EnemyLv32Cannon},
        {AT::EnemyLv44Scoreboard04, R::AnimateNamedClipWindow, 18.0f, -3.0f, 6.0f, -15.0f, "anim4", false,
         AT::TeslaSlider},
        {AT::Enemy_560_Level48ClubRight, R::AnimateNamedClipWindow, 18.0f, -3.0f, 8.0f, -15.0f, "anim3",
         false, AT::TeslaSlider},
        {AT::Enemy_653_Level52_Dianju_Left, R::AnimateNamedClipWindow, 18.0f, -3.0f, 12.0f, -15.0f,
         "Take 001", true, AT::TeslaSlider},
        {AT::EnemyLv34SmallCane, R::AnimateLateClipWindow, 18.0f, -3.0f, 10.0f, -15.0f, "anim1", false,
         AT::TeslaSlider},
        {AT::BeanLv48Fly, R::AnimateLateClipWindow, 18.0f, -3.0f, 20.0f, -15.0f, "anim1", false,
         AT::TeslaSlider},
        {AT::EnemyLv30SpiderLife, R::AnimateClipWindowFreeze, 18.0f, -3.0f, 10.0f, -15.0f, "anim1", false,
         AT::TeslaSlider},
        {AT::EnemyLv32Cannon, R::AnimatorPlayShakeCamerastatic, 18.0f, -3.0f, 7.0f, -15.0f, "anim1", true,
         AT::EnemyLv32Cannon},
        {AT::EnemyLv34Snow, R::AnimateAdditionWindow, 18.0f, -3.0f, 0.0f, -15.0f, "", false, AT::TeslaSlider},
        {AT::Bean_604_Level50_PipeOut, R::AnimateAdditionWindow, 18.0f, -5.0f, 0.0f, -5.0f, "", false,
         AT::TeslaSlider},
        {AT::EnemyLv28Wall2, R::AnimateEnemyLv28Wall2, 18.0f, -3.0f, 0.0f, -15.0f, "", false,
         AT::TeslaSlider},
        {AT::Enemy_647_Level52_lazhu, R::AnimateParticleClipWindow, 18.0f, 0.0f, 0.0f, -5.0f, "Take 001",
         false, AT::TeslaSlider},
        {AT::EnemyDestroyUp, R::AnimateEnemyDestroy, 0.0f, 0.0f, 8.0f, 0.0f, "up", false, AT::TeslaSlider},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(TileAnimTypeName(c.type));
        auto stepped = StepOnce(c.type);
        // ASSERT rather than EXPECT, since reading stepped[0] from an empty log would be undefined
        // behaviour. It ends the whole test, so later cases do not run.
        ASSERT_EQ(stepped.size(), 1u);
        const AnimArgs& a = stepped[0].args;
        EXPECT_EQ(stepped[0].routine, c.routine);
        // Exact float comparison is fine here, as the row's values are expected to arrive
        // unchanged.
        EXPECT_EQ(a.ShowBelow, c.showBelow);
        EXPECT_EQ(a.ShownAbove, c.shownAbove);
        EXPECT_EQ(a.StartBelow, c.startBelow);
        EXPECT_EQ(a.HideBelow, c.hideBelow);
        EXPECT_EQ(a.clip, c.clip);
        EXPECT_EQ(a.playSound, c.sound);
        EXPECT_EQ(a.hideType, c.hideType);
    }
}

TEST_F(AnimDispatchTest, ValuesOfTheOtherShapedRows) {
    // ASSERT macros need a function that returns void, so this lambda uses EXPECT and falls back
    // to an empty RoutineCall; the caller then compares defaults instead of reading past the end.
    auto one = [this](AT type) {
        auto stepped = StepOnce(type);
        EXPECT_EQ(stepped.size(), 1u) << TileAnimTypeName(type);
        return stepped.empty() ? RoutineCall{} : stepped[0];
    };
    EXPECT_EQ(one(AT::Fireworks).routine, R::AnimateEnemyBatSwarm);
    EXPECT_EQ(one(AT::Fireworks).args.BurstBelow, 10.0f);
    EXPECT_EQ(one(AT::EnemyBatSwarm).args.StopBelow, -15.0f);
    EXPECT_EQ(one(AT::EnemyLv37Forward3Tile).args.count, 3);
    EXPECT_EQ(one(AT::EnemyLv42MonocycleLeft).args.travel, 2.0f);
    EXPECT_EQ(one(AT::EnemyLv44_RightTop).args.angle, -180.0f);
    EXPECT_EQ(one(AT::EnemyLv44_LeftBottom).args.angle, 180.0f);
    RoutineCall club = one(AT::EnemyLv46ClubMoveForword);
    EXPECT_EQ(club.routine, R::AnimateClipSlideHome);
    EXPECT_EQ(std::make_tuple(club.args.offsetX, club.args.offsetY, club.args.offsetZ),
              std::make_tuple(0.f, 0.f, 1.f));
    EXPECT_EQ(club.args.HomeBelow, 5.0f);
    RoutineCall tile = one(AT::EnemyLv46TileMoveRight);
    EXPECT_EQ(tile.routine, R::AnimateAdditionSlideHome);
    EXPECT_EQ(tile.args.offsetX, -1.0f);
    EXPECT_EQ(one(AT::GroundTileRight).routine, R::AnimateMoveJumpRight);
    EXPECT_EQ(one(AT::LeaningGeneralCube3).routine, R::AnimatePillar);
    EXPECT_EQ(one(AT::StarCollect).routine, R::AnimateCollect);
    EXPECT_EQ(one(AT::TetrisDownOneLine06).routine, R::AnimateTetrisDownOneLine06);
    EXPECT_EQ(one(AT::BeanLv44_Net).routine, R::AnimateBeanLv44Net);
}

TEST_F(AnimDispatchTest, WorldTwentyStartsExtendAndDestroyEarlier) {
    const std::tuple<AT, int32_t, float> cases[] = {
        {AT::EnemyExtendTile, 20, 5.0f},
        {AT::EnemyExtendTile, 21, 2.5f},
        {AT::EnemyDestroyMove, 20, 11.0f},
        {AT::EnemyDestroyMove, 1, 13.0f},
    };
    for (const auto& [type, world, startBelow] : cases) {
        // The world has to be set before the step. For EnemyDestroyMove, world 20 gives a start
        // distance of 11 and world 1 gives 13.
        GameManagerState::WorldNum = world;
        auto stepped = StepOnce(type);
        ASSERT_EQ(stepped.size(), 1u);
        EXPECT_EQ(stepped[0].args.StartBelow, startBelow) << TileAnimTypeName(type) << " in world " << world;
    }
    EXPECT_EQ(StepOnce(AT::EnemyDestroyMove)[0].args.clip, "move");
}

TEST_F(AnimDispatchTest, SliderStepsRunBeforeTheirBaseRoutineButAfterThePokerTree) {
    // The log keeps the order of the calls, so index 0 ran first. Four sliders step and then run
    // their base routine; the poker tree runs its clip window first and steps last.
    const std::tuple<AT, R, R> cases[] = {
        {AT::RiserSlider, R::StepSlider, R::AnimateRiser},
        {AT::FloodLaserSlider, R::StepSlider, R::AnimateFloodLaser},
        {AT::TurbineSlider, R::StepSlider, R::AnimateTurbine},
        {AT::PickupSlider, R::StepSlider, R::AnimatePickup},
        {AT::EnemyPokerTreeSlider, R::AnimateNamedClipWindow, R::StepSlider},
    };
    for (const auto& [type, first, second] : cases) {
        auto stepped = StepOnce(type);
        ASSERT_EQ(stepped.size(), 2u) << TileAnimTypeName(type);
        EXPECT_EQ(stepped[0].routine, first);
        EXPECT_EQ(stepped[1].routine, second);
    }
    // The plain slider has no base routine, so the slider step is its only call.
    auto slider = StepOnce(AT::Slider);
    ASSERT_EQ(slider.size(), 1u);
    EXPECT_EQ(slider[0].routine, R::StepSlider);
}

// A clip window never runs on a tile that has no clip player; EnemyCubeTurn's row is one.
TEST_F(AnimDispatchTest, ClipWindowsNeedAClipPlayer) {
    EXPECT_TRUE(AnimDispatch::NeedsClipPlayer(AT::EnemyCubeTurn));
    EXPECT_TRUE(StepOnce(AT::EnemyCubeTurn, false).empty());
    EXPECT_EQ(StepOnce(AT::EnemyCubeTurn, true).size(), 1u);
    EXPECT_TRUE(StepOnce(AT::EnemyChrisCard_Tree, false).empty());

    // The poker tree's slider step does not depend on the clip.
    auto poker = StepOnce(AT::EnemyPokerTreeSlider, false);
    // With a clip player this type logs two calls; without one the clip window drops out and one
    // is left.
    ASSERT_EQ(poker.size(), 1u);
    EXPECT_EQ(poker[0].routine, R::StepSlider);

    EXPECT_FALSE(AnimDispatch::NeedsClipPlayer(AT::Riser));
    EXPECT_EQ(StepOnce(AT::Riser, false).size(), 1u);
}

TEST_F(AnimDispatchTest, TheTwentyFourIdleTypesDoNothing) {
    int32_t idle = 0;
    for (int32_t value = kFirstDispatchedAnimType; value <= kLastDispatchedAnimType; ++value) {
        // Idle types still have a row, bound to Nothing, which is why they count as bound in the
        // range test above. Giving one a real routine, or adding another idle type, changes the 24
        // below.
        if (AnimDispatch::RowOf(static_cast<AT>(value)).routine == R::Nothing) {
            idle += 1;
        }
    }
    EXPECT_EQ(idle, 24);
    EXPECT_EQ(AnimDispatch::RowOf(AT::BeanLv44ShootBall).routine, R::Nothing);
    EXPECT_TRUE(AnimRoutines::IsBuilt(R::Nothing));
}

}  // namespace
}  // namespace game
