/*
 * Checks when enemy models appear, start their clip, sound, shake, straighten and disappear as the
 * ball's distance falls. A helper builds a tile with all the clips on an inactive model, Queue
 * gives the row index, and StepAt runs one routine on that tile at a chosen distance. The table
 * tests reset the animator before each case, so cases do not affect each other. Within a case the
 * order of distances matters, because later effects can depend on the clip having started earlier.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HazardFixture.h"
#include "level/animation/EnemyWindowRoutines.h"
#include "level/animation/TurningRoutines.h"

namespace game {
namespace {

using E = EnemyWindowRoutines;
using R = AnimRoutine;

class EnemyWindowRoutinesTest : public HazardFixture {
protected:
    // A tile whose enemy model holds every clip the enemies play, inactive as the set-up leaves it.
    engine::Animation* Enemy(Tile*& tile, int32_t column = 2) {
        // The tile goes back through the reference and the clip player as the result, since tests
        // step the one and inspect the other.
        tile = Hazard(column);
        engine::Animation* animation =
            GiveClips(*tile, {"001", "Take 001", "anim01", "enemyTower", "enemyTower_down", "enemyTower_UP",
                              "Restore", "Sign", "HammerTower", "HammerTower_R", "Box_one_LtoR", "Box_one_RtoL",
                              "Box_Two_LtoR", "Box_Two_RtoL", "snake", "verticalCannon", "blocksRotate"});
        animation->gameObject()->SetActive(false);
        return animation;
    }
};

// Lets the tables name routines by enum value, which also gives the failure messages a readable
// name.
AnimRoutines::Fn Slot(R routine) {
    return AnimRoutines::Slot(routine);
}

// Follows each routine through five distances: just outside its start band, just inside, 0.1 rows
// on, at its hide distance and 0.01 beyond. The UFO, for example, is stepped at 8, 7.9, 7.8, -18
// and -18.01.
TEST_F(EnemyWindowRoutinesTest, EveryEnemyStartsItsClipInItsBandAndHidesBelowItsHide) {
    struct Case {
        R routine;
        float before;  // in the shown band, the clip not yet started (or not shown at all)
        float start;   // inside the start band
        const char* clip;
        float hide;
    };
    const std::vector<Case> cases = {
        {R::AnimateEnemyUFO, 8.0f, 7.9f, "001", -18.0f},
        {R::AnimateEnemyPanda, 17.0f, 16.9f, "Take 001", -6.0f},
        {R::AnimateEnemyGhost, 7.0f, 6.9f, "anim01", -14.0f},
        {R::AnimateEnemyGhostL, 12.0f, 11.9f, "anim01", -16.0f},
        {R::AnimateEnemyGhostR, 12.0f, 11.9f, "anim01", -16.0f},
        {R::AnimateEnemyTower, 8.0f, 7.9f, "enemyTower", -8.0f},
        {R::AnimateEnemyCollapseTower, 12.0f, 11.9f, "enemyTower_down", -10.0f},
        {R::AnimateEnemyLeaningTower, 14.0f, 13.9f, "enemyTower_UP", -8.0f},
        {R::AnimateEnemyLeaningRiser, 20.0f, 19.9f, "Restore", -8.0f},
        {R::AnimateEnemyMiracle, 8.0f, 7.9f, "Sign", -8.0f},
        {R::AnimateEnemyFallHammerL, 15.0f, 14.9f, "HammerTower", -8.0f},
        {R::AnimateEnemyFallHammerR, 15.0f, 14.9f, "HammerTower_R", -8.0f},
        {R::AnimateEnemyPendulum, 12.5f, 12.4f, "Take 001", -4.99f},  // shown down to -5, below its hide of -3
        {R::AnimateEnemyStakes, 6.5f, 6.4f, "Take 001", -8.0f},
        {R::AnimateEnemyTombstone, 10.0f, 9.9f, "anim01", -15.0f},
        {R::AnimateEnemyJumpFromL1, 16.0f, 15.9f, "Box_one_LtoR", -20.0f},
        {R::AnimateEnemyJumpFromR1, 16.0f, 15.9f, "Box_one_RtoL", -20.0f},
        {R::AnimateEnemyJumpFromL2, 16.0f, 15.9f, "Box_Two_LtoR", -8.0f},
        {R::AnimateEnemyJumpFromR2, 16.0f, 15.9f, "Box_Two_RtoL", -8.0f},
        {R::AnimateEnemySnakerCoiled01, 25.0f, 24.9f, "snake", -8.0f},
        {R::AnimateEnemySnakerFrontMove, 16.0f, 15.9f, "snake", -8.0f},
        {R::AnimateEnemySnakerSideMove, 15.0f, 14.9f, "snake", -8.0f},  // starts on entering its band
        {R::AnimateEnemyRetroSnaker01, 16.0f, 15.9f, "snake", -8.0f},
        {R::AnimateEnemyRetroSnaker02, 16.0f, 15.9f, "snake", -8.0f},
        {R::AnimateEnemySnakerWall, 16.0f, 15.9f, "snake", -8.0f},
        {R::AnimateEnemyVerticalCannon, 8.0f, 7.9f, "verticalCannon", -8.0f},
        {R::AnimateEnemyRotateFourBlock, 16.0f, 15.9f, "blocksRotate", -8.0f},
    };
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        Tile* tile = nullptr;
        engine::Animation* animation = Enemy(tile);
        int32_t row = Queue(*tile, TileAnimType::EnemyUFO);
        const std::string name = engine::EnumToString(c.routine);
        StepAt(Slot(c.routine), row, *tile, c.before);
        EXPECT_EQ(animation->PlayCount(c.clip), 0) << name;
        StepAt(Slot(c.routine), row, *tile, c.start);
        EXPECT_EQ(animation->PlayCount(c.clip), 1) << name;
        EXPECT_TRUE(Active(animation)) << name;
        StepAt(Slot(c.routine), row, *tile, c.start - 0.1f);
        // Counts starts of any clip, not just the expected one, so a second clip started by
        // mistake would show as well.
        EXPECT_EQ(animation->playCount(), 1) << name << ": one start per entry";
        StepAt(Slot(c.routine), row, *tile, c.hide);
        EXPECT_TRUE(Active(animation)) << name << " at its hide distance";
        // Moved off its origin so that the reset to zero on hiding can be seen; with the model
        // already at zero, the last check would prove nothing.
        animation->transform()->SetLocalPosition(engine::Vector3(1.0f, 0.0f, 0.0f));
        // For the pendulum this step lands on -5, where it is already hidden; that is why its
        // table entry is -4.99 and not -5.
        StepAt(Slot(c.routine), row, *tile, c.hide - 0.01f);
        EXPECT_FALSE(Active(animation)) << name;
        EXPECT_EQ(animation->transform()->localPosition(), engine::Vector3(0.0f, 0.0f, 0.0f)) << name;
    }
}

TEST_F(EnemyWindowRoutinesTest, SoundsShowingAndPassEffects) {
    struct Frame {
        float d;
        bool active;
        // Plays, sounds and shakes are totals since the case began, so a frame that adds nothing
        // repeats the previous numbers. The UFO's 1, 1, 1 at distance 1 means the pass at 2.9 was
        // not repeated.
        int plays;
        int sounds;
        int shakes;
    };
    struct Case {
        R routine;
        std::vector<Frame> frames;
    };
    const std::vector<Case> cases = {
        {R::AnimateEnemyUFO,
         {{15.0f, false, 0, 0, 0},
          {10.0f, true, 0, 0, 0},
          {7.0f, true, 1, 0, 0},
          {3.0f, true, 1, 0, 0},
          {2.9f, true, 1, 1, 1},
          {1.0f, true, 1, 1, 1}}},
        {R::AnimateEnemyUFO, {{2.9f, true, 0, 0, 0}, {1.0f, true, 0, 0, 0}}},  // no start, no pass
        {R::AnimateEnemyPanda, {{16.0f, true, 1, 1, 0}, {-5.5f, true, 1, 1, 0}, {-6.1f, false, 1, 1, 0}}},
        {R::AnimateEnemyGhost, {{10.0f, false, 0, 0, 0}, {7.5f, true, 0, 0, 0}, {6.9f, true, 1, 1, 0}}},
        {R::AnimateEnemyPendulum,
         {{13.0f, false, 0, 0, 0},
          {12.0f, true, 1, 1, 0},
          {2.9f, true, 1, 2, 1},
          {-4.0f, true, 1, 2, 1},
          {-5.0f, false, 1, 2, 1}}},
        {R::AnimateEnemyStakes, {{6.0f, true, 1, 1, 0}, {2.0f, true, 1, 1, 0}}},
        {R::AnimateEnemyTombstone, {{9.0f, true, 1, 0, 0}, {-5.0f, true, 1, 0, 0}}},
    };
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        // The list belongs to the fixture and outlives the tile, while the expected shakes count
        // from zero.
        shakes.clear();
        Tile* tile = nullptr;
        engine::Animation* animation = Enemy(tile);
        int32_t row = Queue(*tile, TileAnimType::EnemyUFO);
        const std::string name = engine::EnumToString(c.routine);
        for (const Frame& f : c.frames) {
            StepAt(Slot(c.routine), row, *tile, f.d);
            EXPECT_EQ(Active(animation), f.active) << name << " d " << f.d;
            EXPECT_EQ(animation->playCount(), f.plays) << name << " d " << f.d;
            EXPECT_EQ(Sounds(*tile), f.sounds) << name << " d " << f.d;
            ASSERT_EQ(static_cast<int>(shakes.size()), f.shakes) << name << " d " << f.d;
            if (!shakes.empty()) {
                EXPECT_FALSE(shakes.back().withEffect);
            }
        }
    }
}

TEST_F(EnemyWindowRoutinesTest, TwoEnemiesOfARowStartOnConsecutiveFrames) {
    Tile* a = nullptr;
    Tile* b = nullptr;
    engine::Animation* first = Enemy(a, 1);
    engine::Animation* second = Enemy(b, 3);
    int32_t row = Queue(*a, TileAnimType::EnemyTower);
    Queue(*b, TileAnimType::EnemyTower);
    // Both towers are already in the start band at 7, as it opens by 7.9, so the second is held
    // back by the first one's start and not by distance. It must start on the next frame, while
    // still inside the band.
    StepRowAt(Slot(R::AnimateEnemyTower), row, 7.0f);
    EXPECT_EQ(first->playCount(), 1);
    EXPECT_EQ(second->playCount(), 0);
    StepRowAt(Slot(R::AnimateEnemyTower), row, 6.9f);
    EXPECT_EQ(first->playCount(), 1);
    EXPECT_EQ(second->playCount(), 1);
}

TEST_F(EnemyWindowRoutinesTest, LeaningEnemiesStraightenUnlessTheyAreAnimationChildren) {
    struct Case {
        R routine;
        bool animChild;
        float d;
        float angle;
    };
    const std::vector<Case> cases = {
        {R::AnimateEnemyLeaningTower, false, 6.0f, 15.0f},
        {R::AnimateEnemyLeaningTower, true, 6.0f, 0.0f},
        {R::AnimateEnemyJumpFromL1, false, 3.0f, 0.0f},
        {R::AnimateEnemyJumpFromL2, false, 6.0f, 0.0f},  // no turn step
    };
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        Tile* tile = nullptr;
        Enemy(tile);
        tile->IsAnimChild = c.animChild;
        tile->yAngle = 30.0f;
        int32_t row = Queue(*tile, TileAnimType::EnemyLeaningTower);
        // One step on a fresh tile must give the angle, so it follows from yAngle and the
        // distance, not from earlier frames: at 6 rows the tower has 15 of its 30 degrees left. An
        // animation child stays at 0.
        StepAt(Slot(c.routine), row, *tile, c.d);
        float y = tile->transform()->eulerAngles().y;
        // Euler angles come back between 0 and 360, so a tiny negative turn reads as nearly 360;
        // subtracting 360 makes 359.9995 into -0.0005, within the tolerance.
        EXPECT_NEAR(y > 180.0f ? y - 360.0f : y, c.angle, 1e-3f) << engine::EnumToString(c.routine);
    }
}

}  // namespace
}  // namespace game
