/*
 * Tests the queue of animated rows and the helpers that routines call on it. Tiles are queued
 * under a segment and row key, then altered, removed or cleared, and the tests read back the rows,
 * their entries, the log and the tile itself. The remaining tests cover what a row offers during a
 * frame: its distance to the ball, the entry latch, the cycle phase, the stereo pan and the faded
 * camera shake. A row keeps its distance until EndFrame, so moving the ball within a test takes
 * effect on GetDistance after that call.
 */
#include <gtest/gtest.h>

#include "AnimationFixture.h"
#include "engine/scene/Animation.h"
#include "foundation/Easing.h"

namespace game {
namespace {

using AT = TileAnimType;
using IntTrio = mathutils::IntTrio;

class TileAnimatorTest : public AnimationFixture {};

TEST_F(TileAnimatorTest, NewRowsReuseTheFirstEmptyRowUnlessTheirKeyIsQueued) {
    Queued(IntTrio(0, 0, 0), AT::Riser);
    Queued(IntTrio(0, 1, 0), AT::Riser);
    TileAnimator::TryRemove(IntTrio(0, 0, 0));
    ASSERT_TRUE(TileAnimator::GetRow(0).IsEmpty());

    // Taking the empty row here would put the same key in the queue twice, so a queued key has to
    // win over a free row.
    Queued(IntTrio(0, 1, 3), AT::Tower);  // its key is queued further down
    EXPECT_TRUE(TileAnimator::GetRow(0).IsEmpty());
    EXPECT_EQ(TileAnimator::GetRow(1).GetEntryCount(), 2);

    Queued(IntTrio(0, 7, 2), AT::Tree);  // a new key re-keys the empty row
    EXPECT_EQ(TileAnimator::RowCount(), 2);
    EXPECT_EQ(TileAnimator::GetRow(0).Row, 7);
    EXPECT_EQ(TileAnimator::ActiveRowCount(), 2);
}

TEST_F(TileAnimatorTest, RowPositionsComeFromTheSegmentOffset) {
    // Set before queueing, since a row's positions are worked out when it is added: offset 40 plus
    // row 3 gives a start of 43, and the centre lies half a row on.
    TileExternals::GetSegmentOffset = [](int32_t segment) { return segment == 2 ? 40.0f : 0.0f; };
    Queued(IntTrio(2, 3, 1), AT::Riser);
    TileAnimator::BallPos = engine::Vector3(0.0f, 35.0f, 0.0f);
    const AnimatedRow& row = TileAnimator::GetRow(0);
    EXPECT_EQ(row.StartPosition, 43.0f);
    EXPECT_EQ(row.CenterPosition, 43.5f);
    // Measured from the row's start, not its centre: 43 - 35 = 8. ComputeDistance below skips the
    // kept value and gives 43 - 40 = 3.
    EXPECT_EQ(TileAnimator::GetRow(0).GetDistance(), 8.0f);
    TileAnimator::BallPos.y = 40.0f;
    EXPECT_EQ(TileAnimator::GetRow(0).GetDistance(), 8.0f);  // kept for the frame
    EXPECT_EQ(row.ComputeDistance(), 3.0f);

    TileAnimator::AddSpecial(AT::Save);
    // A special entry belongs to no tile, so it gets a row of its own with an index of -1
    // throughout.
    EXPECT_EQ(TileAnimator::GetRow(1).StartPosition, 0.0f);  // positions not computed
    EXPECT_EQ(TileAnimator::GetRow(1).GetEntry(0).tileIndex, IntTrio(-1, -1, -1));
}

// What queueing a tile that already has an entry does, by the two types and the ball's floor.
struct DuplicateCase {
    const char* name;
    AT queued;
    AT added;
    bool secondFloor;
    // Set on the tile after its first queueing, so it affects the second one.
    bool hidden;
    std::vector<AT> after;  // the row's types, the first entry being another tile's Riser
    bool scored;
    bool warned;
};

TEST_F(TileAnimatorTest, QueueingATileTwiceFollowsTheDuplicateRules) {
    // Outcomes fall into four groups: the entry stays as it was, with or without a warning; it
    // takes the added type; it becomes a combined type, as Crusher and Faller make CrusherFaller;
    // or, for a hidden tile, a second entry is added beside it. Collecting leaves the type alone
    // and marks the tile scored.
    const DuplicateCase cases[] = {
        {"same type twice", AT::Riser, AT::Riser, false, false, {AT::Riser, AT::Riser}, false, true},
        {"crusher falls",
         AT::Crusher,
         AT::Faller,
         false,
         false,
         {AT::Riser, AT::CrusherFaller},
         false,
         false},
        {"jump on a pickup", AT::Pickup, AT::Jump, false, false, {AT::Riser, AT::Jump}, true, false},
        {"jump on the second floor", AT::Pickup, AT::Jump, true, false, {AT::Riser, AT::Pickup}, false, true},
        {"star falls", AT::Star, AT::Faller, false, false, {AT::Riser, AT::Faller}, true, false},
        {"collecting only scores",
         AT::Tower,
         AT::PickupCollect,
         false,
         false,
         {AT::Riser, AT::Tower},
         true,
         false},
        {"move jump takes the new type",
         AT::MoveJumpLeft,
         AT::Faller,
         false,
         false,
         {AT::Riser, AT::Faller},
         false,
         false},
        {"pipe out takes the new type",
         AT::Bean_604_Level50_PipeOut,
         AT::Mover,
         false,
         false,
         {AT::Riser, AT::Mover},
         false,
         false},
        {"hidden tile never counts",
         AT::Riser,
         AT::Riser,
         false,
         true,
         {AT::Riser, AT::Riser, AT::Riser},
         false,
         false},
    };
    for (const DuplicateCase& c : cases) {
        SCOPED_TRACE(c.name);
        TileAnimator::ResetForTests();
        grid.clear();
        // The first case logs the very warning that the second expects not to find.
        log.Clear();
        // Captures a copy of the flag, so the hook does not depend on the loop variable.
        TileExternals::BallIsSecondFloorRolling = [second = c.secondFloor] { return second; };
        Queued(IntTrio(0, 0, 0), AT::Riser);
        Tile* tile = Queued(IntTrio(0, 0, 1), c.queued, 0.5f);
        tile->IsHidden = c.hidden;
        TileAnimator::Add(IntTrio(0, 0, 1), c.added, mathutils::Tri(true), Direction::Left, std::nullopt);
        EXPECT_EQ(RowTypes(0), c.after);
        EXPECT_EQ(tile->IsScored, c.scored);
        EXPECT_EQ(
            log.Contains("TLAN: WARNING: Tried to add multiple coppies of tile 0, 0, 1 to animatedRows."),
            c.warned);
    }
}

TEST_F(TileAnimatorTest, AlteredEntriesMoveToTheEndAndStartAfresh) {
    Queued(IntTrio(0, 0, 0), AT::Pickup, 0.75f);
    Queued(IntTrio(0, 0, 1), AT::Riser);
    AnimatedRow& row = TileAnimator::GetRow(0);
    row.GetEntry(0).AdvanceStage();
    // Called for its side effect: it uses up the first step, so the check after the change can
    // show that the latch was reset.
    row.IsFirstStep(0);

    TileAnimator::Alter(IntTrio(0, 0, 0), AT::PickupCollect);
    ASSERT_EQ(RowTypes(0), (std::vector<AT>{AT::Riser, AT::PickupCollect}));
    EXPECT_EQ(row.GetEntry(1).GetStage(), 0);
    EXPECT_TRUE(row.IsFirstStep(1));
    // No value was passed to Alter, so the old 0.75 is carried over; the next call passes 2.0 and
    // replaces it.
    EXPECT_EQ(row.GetOptionalValue(1), 0.75f);

    // Tile 1 moved to index 0 when tile 0 was altered. Altering it now sends it back to the end,
    // which is why index 1 is read.
    TileAnimator::Alter(IntTrio(0, 0, 1), AT::Faller, mathutils::Tri(true), Direction::Right, 2.0f);
    EXPECT_EQ(row.GetEntry(1).direction, Direction::Right);
    EXPECT_TRUE(row.GetEntry(1).alternateAnim.IsTrue());
    EXPECT_EQ(row.GetValue(1), 2.0f);

    TileAnimator::Alter(IntTrio(0, 4, 0), AT::Faller);
    EXPECT_TRUE(
        log.Contains("TLAN: ERROR: Was unable to find animated tile 0, 4, 0 to alter its AnimType to Faller\n"
                     "Row: 0, 0 @ 0 - Tile: 0 = PickupCollect, Tile: 1 = Faller-alternate"));
    TileAnimator::Alter(IntTrio(0, 0, 4), AT::Faller);  // in a queued row but not queued: silent
    EXPECT_EQ(row.GetEntryCount(), 2);
}

TEST_F(TileAnimatorTest, RemovingNineSliderTypesLeavesASlider) {
    // The name does not decide this: BuildingSlider and TurbineSlider go at once, while
    // RiserSlider leaves a Slider behind. A plain Slider does go, so a second removal empties the
    // row.
    const std::tuple<AT, bool> cases[] = {
        {AT::RiserSlider, true}, {AT::TowerSlider, true},     {AT::EnemyPokerTreeSlider, true},
        {AT::StarSlider, true},  {AT::BuildingSlider, false}, {AT::TurbineSlider, false},
        {AT::Slider, false},     {AT::Riser, false},
    };
    for (const auto& [type, becomesSlider] : cases) {
        SCOPED_TRACE(TileAnimTypeName(type));
        TileAnimator::ResetForTests();
        Queued(IntTrio(0, 0, 2), type);
        TileAnimator::TryRemove(IntTrio(0, 0, 2));
        EXPECT_EQ(RowTypes(0), becomesSlider ? std::vector<AT>{AT::Slider} : std::vector<AT>{});
    }
    // Looks for the message of the first case, which is still there because resetting the animator
    // does not clear the log.
    EXPECT_TRUE(log.Contains("TLAN: DEBUG: Replacing tile's animation 0, 0, 2 from RiserSlider to Slider"));

    // Neither call finds an entry, once for want of the row and once for want of the tile, and
    // both must simply return.
    TileAnimator::TryRemove(IntTrio(3, 3, 3));  // nothing queued there
    TileAnimator::TryRemove(IntTrio(0, 0, 4));
}

TEST_F(TileAnimatorTest, ClearEmptiesEveryRowAndListsThemEmpty) {
    EXPECT_EQ(TileAnimator::ListAnimatedTiles(), "Null");
    Queued(IntTrio(0, 1, 2), AT::Riser);
    TileAnimator::GetRow(0).GetEntry(0).alternateAnim = mathutils::Tri(true);
    Queued(IntTrio(0, 2, 0), AT::Tower);
    EXPECT_EQ(TileAnimator::ListAnimatedTiles(),
              "Row: 0, 1 @ 1 - Tile: 2 = Riser-alternate\nRow: 0, 2 @ 2 - Tile: 0 = Tower");
    TileAnimator::Clear();
    // Clearing drops the entries but keeps the rows and their keys, ready for reuse, so RowCount
    // stays at 2 while no row is active.
    EXPECT_EQ(TileAnimator::ListAnimatedTiles(),
              "EMPTY - Row: 0, 1 @ 1 - Empty\nEMPTY - Row: 0, 2 @ 2 - Empty");
    EXPECT_EQ(TileAnimator::ActiveRowCount(), 0);
    EXPECT_EQ(TileAnimator::RowCount(), 2);
}

TEST_F(TileAnimatorTest, ClearInWorld17PosesAndHidesTheClips) {
    GameManagerState::WorldNum = 17;
    Tile* tile = Queued(IntTrio(0, 0, 0), AT::EnemyCube1);
    auto* model = engine::GameObject::Create("part1");
    auto* clips = model->AddComponent<engine::Animation>();
    // With this link set, clearing in this world samples the clip once, which poses the model,
    // before its object is switched off.
    tile->newAnimTrasFromAnimation = clips;
    TileAnimator::Clear();
    EXPECT_EQ(clips->sampleCount(), 1);
    EXPECT_FALSE(model->activeSelf());
}

TEST_F(TileAnimatorTest, EntryLatchHasThreeStates) {
    Queued(IntTrio(0, 0, 0), AT::Riser);
    AnimatedRow& row = TileAnimator::GetRow(0);
    // Both calls work on one latch per entry, so reading the trigger first spoils the first-step
    // check. A routine that needs both has to ask for the first step first.
    EXPECT_FALSE(row.ConsumeTrigger(0));  // unset reads false, then false is stored
    EXPECT_FALSE(row.IsFirstStep(0));     // set now, so not a first step
    TileAnimator::ResetForTests();
    Queued(IntTrio(0, 0, 0), AT::Riser);
    AnimatedRow& fresh = TileAnimator::GetRow(0);
    EXPECT_TRUE(fresh.IsFirstStep(0));
    EXPECT_FALSE(fresh.IsFirstStep(0));
    // The first step left the latch true, so the trigger fires once and is then stored as false.
    EXPECT_TRUE(fresh.ConsumeTrigger(0));
    EXPECT_FALSE(fresh.ConsumeTrigger(0));
    TileAnimator::ResetForTests();
    Queued(IntTrio(0, 0, 0), AT::Riser);
    AnimatedRow& flags = TileAnimator::GetRow(0);
    // The first call has nothing to compare with, so it stores true and reports no change; a
    // change is reported when the stored value and the new one differ.
    EXPECT_FALSE(flags.FlagChanged(0, true));
    EXPECT_FALSE(flags.FlagChanged(0, true));
    EXPECT_TRUE(flags.FlagChanged(0, false));
}

TEST_F(TileAnimatorTest, CyclePhaseRepeatsEveryTwoCycles) {
    Queued(IntTrio(0, 10, 0), AT::Riser);
    // The phase is 1 - distance / (2 * length), wrapped once it passes 1. Ball 9 is 1 row away: 1
    // - 1/4 = 0.75. Ball 11 is at -1: 1.25 wraps to 0.25. Exactly 1 is kept, while 2, at ball 14,
    // becomes 0. An offset of 0.5 adds 0.25.
    const std::tuple<float, float, float, float> cases[] = {
        // ball y, cycle length, phase offset, phase
        {10.0f, 2.0f, 0.0f, 1.0f},  {9.0f, 2.0f, 0.0f, 0.75f}, {8.0f, 2.0f, 0.0f, 0.5f},
        {11.0f, 2.0f, 0.0f, 0.25f}, {14.0f, 2.0f, 0.0f, 0.0f}, {10.0f, 2.0f, 0.5f, 0.25f},
        {6.0f, 4.0f, 0.0f, 0.5f},
    };
    for (const auto& [ball, length, offset, phase] : cases) {
        TileAnimator::BallPos.y = ball;
        // Drops the distance kept for the frame; without it each case would read the phase of the
        // first ball position.
        TileAnimator::GetRow(0).EndFrame();
        EXPECT_FLOAT_EQ(TileAnimator::GetCyclePhase(0, length, offset), phase) << ball << " " << length;
    }
}

TEST_F(TileAnimatorTest, StereoPanFollowsTheTileAcrossTheBall) {
    Tile* tile = Queued(IntTrio(0, 0, 0), AT::Riser);
    auto* anim = engine::GameObject::Create("anim");
    tile->AnimTransform = anim->transform();
    TileAnimator::BallPos.x = 2.5f;
    // The pan is the sideways gap divided by the width of 3, held within -1 and 1: (1 - 2.5) / 3 =
    // -0.5, while a tile at -4 would give about -2.2 and is held at -1.
    const std::tuple<float, float> cases[] = {{-4.0f, -1.0f}, {1.0f, -0.5f}, {2.5f, 0.0f}, {9.0f, 1.0f}};
    for (const auto& [x, pan] : cases) {
        anim->transform()->SetPosition(engine::Vector3(x, 0.0f, 0.0f));
        EXPECT_FLOAT_EQ(TileAnimator::GetStereoPan(0, 0, 3.0f), pan) << x;
    }
}

TEST_F(TileAnimatorTest, CameraShakesFadeWithTheRowDistance) {
    std::vector<std::pair<float, bool>> shakes;
    TileExternals::ShakeCamera = [&shakes](float strength, bool effect) {
        shakes.emplace_back(strength, effect);
    };
    Queued(IntTrio(0, 10, 0), AT::Riser);
    TileAnimator::BallPos.y = 0.0f;  // 10 rows away: half the strength, then the in-ease
    TileAnimator::ShakeCameraNear(0.8f, 0, true);
    TileAnimator::GetRow(0).EndFrame();
    TileAnimator::BallPos.y = -10.0f;  // 20 rows away: nothing
    TileAnimator::ShakeCameraNear(0.8f, 0, false);
    // Without a row there is no distance to fade by, so the full 0.5 goes into the easing. Three
    // calls thus leave two shakes, the one at 20 rows being dropped.
    TileAnimator::ShakeCameraNear(0.5f, std::nullopt, false);
    ASSERT_EQ(shakes.size(), 2u);
    EXPECT_FLOAT_EQ(shakes[0].first, Easing::EaseSine(0.4f, true, false));
    EXPECT_TRUE(shakes[0].second);
    EXPECT_FLOAT_EQ(shakes[1].first, Easing::EaseSine(0.5f, true, false));
}

// Both types end up inactive; the difference is the local position, which goes back to the origin
// for TeslaSlider and stays at 1, 2, 3 for the cannon.
TEST_F(TileAnimatorTest, HiddenAnimationsGoHomeExceptTheCannon) {
    for (AT hideType : {AT::TeslaSlider, AT::EnemyLv32Cannon}) {
        auto* object = engine::GameObject::Create("part1");
        object->transform()->SetLocalPosition(engine::Vector3(1.0f, 2.0f, 3.0f));
        auto* clips = object->AddComponent<engine::Animation>();
        TileAnimator::HideAnimation(clips, hideType);
        EXPECT_FALSE(object->activeSelf());
        EXPECT_EQ(object->transform()->localPosition(),
                  hideType == AT::EnemyLv32Cannon ? engine::Vector3(1.0f, 2.0f, 3.0f) : engine::Vector3());
    }
}

}  // namespace
}  // namespace game
