/*
 * Steps the roller, floater, tower, building, tree and palm routines at chosen distances from the
 * ball and compares the transforms they leave behind. Each test builds a tile with Hazard, hangs
 * on it the children its routine drives, queues an entry and calls StepAt, which puts the ball d
 * rows before the row's start and runs the routine once. Tile and entry keep their state between
 * steps, so a result can depend on the steps before it, and loops that build a new tile reset
 * TileAnimator first. A height of -1 marks a part that no routine has moved yet.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HazardFixture.h"
#include "diagnostics/DeviceQualityChecker.h"
#include "level/animation/RollerRoutines.h"
#include "level/animation/TowerRoutines.h"

namespace game {
namespace {

// Rollers and floaters; towers, buildings and trees: growth in windows of the ball's distance.
class GrowthRoutinesTest : public HazardFixture {
protected:
    // The quality setting is static and the floater test ends on Low, so it goes back to High here
    // or it would carry over into the next test.
    void TearDown() override {
        DeviceQualityChecker::SetDeviceQuality(DeviceQuality::High);
        HazardFixture::TearDown();
    }

    // Replaces the tile's part list with n new children at local height y. The default of -1
    // doubles as the untouched mark in the height tables, so a routine that writes any other
    // height shows up.
    void Parts(Tile& tile, int n, float y = -1.0f) {
        tile.AnimPartTransforms.clear();
        for (int i = 0; i < n; ++i) {
            engine::Transform* part = Child(tile.RootTransform.Get(), "part" + std::to_string(i));
            part->SetLocalPosition(engine::Vector3(0.0f, y, 0.0f));
            tile.AnimPartTransforms.emplace_back(part);
        }
    }
    float Y(Tile& tile, size_t i) { return tile.AnimPartTransforms[i]->localPosition().y; }
};

// Maps an angle read as 0..360 to -180..180, so that 350 becomes -10 and a tiny negative turn read
// as 359.999 still compares as near 0. Exactly 180 stays 180.
float Signed(float a) {
    return a > 180.0f ? a - 360.0f : a;
}

TEST_F(GrowthRoutinesTest, RollerSweepsAsASliderAndRolls) {
    Tile* tile = Hazard(2);
    tile->SliderTransform = Child(tile->RootTransform.Get(), "roller");
    tile->AltAnimTransform = Child(tile->SliderTransform.Get(), "roll");
    int32_t row = Queue(*tile, TileAnimType::Roller);
    StepAt(RollerRoutines::AnimateRoller, row, *tile, 0.0f);
    EXPECT_NEAR(tile->SliderTransform->position().x, 2.5f, 1e-4f);
    EXPECT_NEAR(Signed(tile->AltAnimTransform->localEulerAngles().z), 0.0f, 1e-3f);
    // The second roller routine runs on the same entry, so it has to agree with the first: 5 rows
    // take x from 2.5 to 0.5 and roll the child by half a turn.
    StepAt(RollerRoutines::AnimateChristmasManRoller, row, *tile, 5.0f);  // a quarter sweep
    EXPECT_NEAR(tile->SliderTransform->position().x, 0.5f, 1e-3f);
    // Read without Signed, because at half a turn a rounding error above 180 would flip the result
    // to about -180.
    EXPECT_NEAR(tile->AltAnimTransform->localRotation().eulerAngles().z, 180.0f, 1e-2f);
}

TEST_F(GrowthRoutinesTest, FloaterMovesTurnsFoldsAndEnds) {
    struct Frame {
        float d;
        float z;
        float angle;  // the body's world x angle, 0..360
        bool removed;
        float shadow;  // on High quality
        float fold;    // the parts' local x angle
    };
    // The move runs evenly from 10 to 3 rows, so 6.5 is its middle: z is -1, halfway to -2, and
    // the angle is 0, halfway from -90 (listed as 270) to 90. The shadow grows evenly from 2 rows
    // to 1: 1.5 gives 0.46 + 0.54 * 0.5 = 0.73 and 1.2 gives 0.46 + 0.54 * 0.8 = 0.892. The fold
    // is eased: at 1.2 it is 6.09, where an even one would be 70.45 * 0.2 = 14.09.
    const std::vector<Frame> frames = {
        {10.5f, 9.0f, 0.0f, false, 0.46f, 70.45f},  // untouched
        {10.0f, 0.0f, 270.0f, false, 0.46f, 70.45f},
        {6.5f, -1.0f, 0.0f, false, 0.46f, 70.45f},
        {3.0f, -2.0f, 90.0f, false, 0.46f, 70.45f},
        {2.5f, -2.0f, 90.0f, false, 0.46f, 70.45f},
        {1.5f, -2.0f, 90.0f + 7.5f, false, 0.73f, 35.225f},
        {1.2f, -2.0f, 94.408f, false, 0.892f, 6.0907f},  // late in the wobble's ease-in
        {0.9f, -2.0f, 90.0f, true, 1.0f, 6.0907f},       // the parts keep their last fold
    };
    // Below High quality the shadow is never touched.
    for (DeviceQuality quality : {DeviceQuality::High, DeviceQuality::Low}) {
        SCOPED_TRACE(static_cast<int>(quality));
        // Both passes use the same tile index. Without the reset, Queue could find the row of the
        // pass before, with the old entry still at index 0.
        TileAnimator::ResetForTests();
        DeviceQualityChecker::SetDeviceQuality(quality);
        bool high = quality == DeviceQuality::High;
        Tile* tile = Hazard();
        tile->AnimTransform = Child(tile->RootTransform.Get(), "body");
        tile->AnimTransform->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 9.0f));
        tile->ShadowAltTransform = Child(tile->RootTransform.Get(), "shadow");
        // On Low the start is 0.3, a value the shadow column doesn't contain, so any write to the
        // scale would fail the check.
        float startShadow = high ? 0.46f : 0.3f;
        tile->ShadowAltTransform->SetLocalScale(engine::Vector3(startShadow, startShadow, startShadow));
        Parts(*tile, 2);
        for (auto& part : tile->AnimPartTransforms) {
            part->SetLocalEulerAngles(engine::Vector3(70.45f, 0.0f, 0.0f));
        }
        // The tile owns the switch after the reset call; the raw pointer is kept just to read its
        // counter.
        auto* look = new CountingSwitch(2);
        tile->tileAdditionSwitch.reset(look);
        tile->IsAdditionSwitchable = true;
        int32_t row = Queue(*tile, TileAnimType::Floater);
        for (const Frame& f : frames) {
            StepAt(RollerRoutines::AnimateFloater, row, *tile, f.d);
            EXPECT_NEAR(tile->AnimTransform->localPosition().z, f.z, 1e-3f) << f.d;
            // Leaves out the frame before the move starts, and the one at 6.5, where only z,
            // shadow and fold are compared.
            if (f.d <= 10.0f && f.d != 6.5f) {
                float x = tile->AnimTransform->rotation().eulerAngles().x;
                // Compares directions, not Euler angles, since one rotation has several readings:
                // an x of 97.5 equals an x of 82.5 with y and z turned by 180. The raw x is only
                // printed on failure.
                engine::Vector3 forward = tile->AnimTransform->rotation() * engine::Vector3(0.0f, 0.0f, 1.0f);
                engine::Vector3 expected = engine::Quaternion::Euler(engine::Vector3(f.angle, 0.0f, 0.0f)) *
                                           engine::Vector3(0.0f, 0.0f, 1.0f);
                EXPECT_NEAR((forward - expected).magnitude(), 0.0f, 1e-3f) << f.d << " angle " << x;
            }
            EXPECT_EQ(Removing(row), f.removed) << f.d;
            EXPECT_EQ(look->nexts, f.removed ? 1 : 0) << f.d;  // its addition's look switches as it ends
            EXPECT_NEAR(tile->ShadowAltTransform->localScale().x, high ? f.shadow : startShadow, 1e-3f) << f.d;
            for (size_t i = 0; i < 2; ++i) {
                EXPECT_NEAR(tile->AnimPartTransforms[i]->localEulerAngles().x, f.fold, 1e-2f)
                    << f.d << " part " << i;
            }
        }
        // One sound for the whole run of eight steps, so a routine that played it on each step
        // would fail.
        EXPECT_EQ(Sounds(*tile), 1);
    }
    // First reached closer than 3 rows: it snaps to its end of the move.
    TileAnimator::ResetForTests();
    Tile* late = Hazard();
    late->AnimTransform = Child(late->RootTransform.Get(), "body");
    late->AnimTransform->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 9.0f));
    int32_t row = Queue(*late, TileAnimType::Floater);
    StepAt(RollerRoutines::AnimateFloater, row, *late, 2.5f);
    EXPECT_NEAR(late->AnimTransform->localPosition().z, -2.0f, 1e-4f);
    EXPECT_NEAR(engine::Quaternion::Angle(late->AnimTransform->rotation(),
                                          engine::Quaternion::Euler(engine::Vector3(90.0f, 0.0f, 0.0f))),
                0.0f, 1e-2f);
}

TEST_F(GrowthRoutinesTest, TowerPartsRiseInStagesAndTheHeadFollowsTheBall) {
    struct Case {
        float d;
        std::vector<float> heights;  // parts 0..3; -1 untouched
        bool sound;
    };
    // 8.66 and 8.65 lie on either side of the opening of the first part's window: at 8.65 part 0
    // has already jumped from -1 to its starting height of 0.01 while the others wait. At 2 rows
    // all four stand at their final heights, which is 0.25 for part 3 and 0.5 for the rest.
    const std::vector<Case> cases = {
        {8.66f, {-1.0f, -1.0f, -1.0f, -1.0f}, false},
        {8.65f, {0.01f, -1.0f, -1.0f, -1.0f}, false},
        {2.0f, {0.5f, 0.5f, 0.5f, 0.25f}, true},
    };
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        Tile* tile = Hazard(2);
        Parts(*tile, 17);
        int32_t row = Queue(*tile, TileAnimType::Tower);
        StepAt(TowerRoutines::AnimateTower, row, *tile, c.d);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(Y(*tile, i), c.heights[i], 1e-3f) << c.d << " part " << i;
        }
        EXPECT_EQ(Sounds(*tile), c.sound ? 1 : 0) << c.d;
        EXPECT_FALSE(Removing(row));
    }
    // The branches unfold from their folded angles with the top part, then stand open.
    TileAnimator::ResetForTests();
    Tile* tile = Hazard(2);
    // The 17 parts are four stages (0 to 3), three groups of four branches (4 to 15) and the head
    // (16).
    Parts(*tile, 17);
    // Samples the first branch of each group. Halfway through the rise, -35, -20 and -30 must have
    // shrunk to -17.5, -10 and -15.
    const std::vector<std::pair<size_t, float>> folds = {{4, -35.0f}, {8, -20.0f}, {12, -30.0f}};
    for (size_t i = 4; i < 16; ++i) {
        tile->AnimPartTransforms[i]->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, i <= 7 ? -35.0f : i <= 11 ? -20.0f : -30.0f));
    }
    int32_t row = Queue(*tile, TileAnimType::Tower);
    StepAt(TowerRoutines::AnimateTower, row, *tile, 4.75f);  // halfway through the top part's rise
    for (auto [i, fold] : folds) {
        EXPECT_NEAR(Signed(tile->AnimPartTransforms[i]->localEulerAngles().z), fold / 2.0f, 1e-2f) << i;
    }
    // Level with the ball: the head looks straight at it; the branches are open.
    ball.position.x = tile->AnimPartTransforms[16]->position().x;
    StepAt(TowerRoutines::AnimateTower, row, *tile, 3.0f);
    EXPECT_NEAR(Signed(tile->AnimPartTransforms[16]->localEulerAngles().y), 0.0f, 1e-3f);
    for (auto [i, fold] : folds) {
        EXPECT_NEAR(Signed(tile->AnimPartTransforms[i]->localEulerAngles().z), 0.0f, 1e-3f) << i;
    }
    // The distance stays at 3 rows, so the head's turn can come only from the ball's sideways
    // shift. The size of the turn is checked, not its direction, and it must not pass 90 degrees.
    ball.position.x += 5.0f;
    StepAt(TowerRoutines::AnimateTower, row, *tile, 3.0f);
    float turned = Signed(tile->AnimPartTransforms[16]->localEulerAngles().y);
    EXPECT_GT(std::fabs(turned), 10.0f);
    EXPECT_LE(std::fabs(turned), 90.0f + 1e-3f);
}

TEST_F(GrowthRoutinesTest, BuildingTreeAndPalmFinishInTheirWindows) {
    struct Case {
        const char* name;
        AnimRoutines::Fn routine;
        int parts;
        mathutils::Tri flag;
        float d;
        // May be shorter than the part list; parts beyond its end are not compared.
        std::vector<float> heights;  // of the first parts
        bool removed;
        int sounds;
        float leaves = 0.0f;  // the palm's leaves, parts 10 on: open to 120 degrees
    };
    const std::vector<Case> cases = {
        {"building far", TowerRoutines::AnimateBuilding, 5, mathutils::Tri(false), 12.5f, {-1.0f, -1.0f}, false, 0},
        {"building done", TowerRoutines::AnimateBuilding, 5, mathutils::Tri(false), 5.9f, {0.685f, 0.88f, 0.505f, 1.559f, 0.723f}, true, 1},
        {"building extra", TowerRoutines::AnimateBuilding, 6, mathutils::Tri(false), 5.9f, {0.685f, 0.88f, 0.505f, 1.559f, 0.723f, 0.0f}, true, 1},
        {"tree done", TowerRoutines::AnimateTree, 3, mathutils::Tri(false), 2.6f, {0.3f, 0.3f, 0.3f}, true, 1},
        {"tree far", TowerRoutines::AnimateTree, 3, mathutils::Tri(false), 12.7f, {-1.0f}, false, 0},
        {"palm trunk", TowerRoutines::AnimatePalmTree, 12, mathutils::Tri(false), 5.0f, {0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.0f}, false, 1, 39.704f},
        {"palm done", TowerRoutines::AnimatePalmTree, 12, mathutils::Tri(false), 2.0f, {0.2f, 0.2f}, true, 1, 120.0f},
    };
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        Tile* tile = Hazard();
        tile->AnimTransform = Child(tile->RootTransform.Get(), "trunk");
        Parts(*tile, c.parts);
        // The queued type is Building for the trees too. It only provides an entry, because StepAt
        // calls the case's routine directly.
        int32_t row = Queue(*tile, TileAnimType::Building, c.flag);
        StepAt(c.routine, row, *tile, c.d);
        for (size_t i = 0; i < c.heights.size(); ++i) {
            EXPECT_NEAR(Y(*tile, i), c.heights[i], 1e-3f) << c.name << " part " << i;
        }
        EXPECT_EQ(Removing(row), c.removed) << c.name;
        EXPECT_EQ(Sounds(*tile), c.sounds) << c.name;
        // Runs only for the palm cases, whose 12 parts give leaves 10 and 11; the other cases have
        // at most 6 parts.
        for (size_t i = 10; i < tile->AnimPartTransforms.size(); ++i) {
            EXPECT_NEAR(tile->AnimPartTransforms[i]->localEulerAngles().z, c.leaves, 1e-2f) << c.name << " leaf " << i;
        }
    }
    // Comes from the "building extra" case: its sixth part has index 5, which has no height of its
    // own and ends at 0.
    EXPECT_TRUE(Logged("Tile Animator: Warning: Received unhandled case of 5 in RiseBuilding"));
}

TEST_F(GrowthRoutinesTest, TreeTrunkRisesLastOnThePlainTreeAndFirstOnTheSpecial) {
    struct Case {
        mathutils::Tri flag;
        float d;
        float trunk;  // -1 untouched
        int sounds;
    };
    mathutils::Tri special;
    special.SetIsSpecialTrue(true);
    // A trunk value of -2 is no height; it only says that the trunk must have left -1. The sound
    // is tied to different moments: the plain tree has played it by the time its trunk moves,
    // while the special tree's trunk is moving at 12 rows with no sound yet.
    const std::vector<Case> cases = {
        // plain with 3 parts: the trunk waits for the last 2/5 of the window (p >= 0.6)
        {mathutils::Tri(false), 7.0f, -1.0f, 0},
        {mathutils::Tri(false), 6.6f, -2.0f, 1},
        {special, 12.0f, -2.0f, 0},  // the trunk moves from the start; parts after a quarter
        {special, 10.0f, -2.0f, 1},
    };
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        Tile* tile = Hazard();
        tile->AnimTransform = Child(tile->RootTransform.Get(), "trunk");
        tile->AnimTransform->SetLocalPosition(engine::Vector3(0.0f, -1.0f, 0.0f));
        Parts(*tile, 3);
        int32_t row = Queue(*tile, TileAnimType::Tree, c.flag);
        StepAt(TowerRoutines::AnimateTree, row, *tile, c.d);
        float y = tile->AnimTransform->localPosition().y;
        if (c.trunk == -1.0f) {
            // Exact comparison is right here, as a height nobody wrote is still the very value set
            // above.
            EXPECT_EQ(y, -1.0f) << c.d;
        } else if (c.trunk == 0.0f) {
            EXPECT_NEAR(y, 0.0f, 1e-3f) << c.d;
        } else {
            EXPECT_NE(y, -1.0f) << c.d;
        }
        EXPECT_EQ(Sounds(*tile), c.sounds) << c.d;
    }
}

}  // namespace
}  // namespace game
