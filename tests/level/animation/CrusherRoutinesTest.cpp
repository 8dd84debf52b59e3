/*
 * Steps the crusher, hammer and slasher routines through falling ball distances and checks the
 * transforms, sounds and shakes that result. Each test builds a tile, gives it the child
 * transforms its routine moves, queues it to get a row index, and passes that index with a
 * distance to StepAt. Results are checked frame by frame or as extremes over a sweep. The
 * animator, world number, device quality and list of shakes all outlive a single tile.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "HazardFixture.h"
#include "diagnostics/DeviceQualityChecker.h"
#include "engine/scene/Engine.h"
#include "level/animation/CrusherRoutines.h"

namespace game {
namespace {

class CrusherRoutinesTest : public HazardFixture {
protected:
    void TearDown() override {
        // The quality is static and one test lowers it; without this, tests running afterwards in
        // the same process would start at low quality.
        DeviceQualityChecker::SetDeviceQuality(DeviceQuality::High);
        HazardFixture::TearDown();
    }

    // Builds a tile with a child for each part the crusher moves and queues it, handing the row
    // index back through row. The animator is reset first, so an index from an earlier call is
    // stale once this returns: finish with one crusher before building the next.
    Tile* Crusher(bool alternate, int32_t& row) {
        TileAnimator::ResetForTests();
        Tile* tile = Hazard();
        tile->AnimTransform = Child(tile->RootTransform.Get(), "head");
        tile->AltAnimTransform = Child(tile->RootTransform.Get(), "spin");
        tile->ShadowTransform = Child(tile->RootTransform.Get(), "shadow");
        tile->AnimPartTransforms = {Child(tile->RootTransform.Get(), "part")};
        row = Queue(*tile, TileAnimType::Crusher, mathutils::Tri(alternate));
        return tile;
    }

    // Sweeps the ball from d = from down to d = to in steps of 0.05 rows; answers the distances
    // at which the tile sounded.
    std::vector<float> Sweep(AnimRoutines::Fn routine, int32_t row, Tile& tile, float from, float to) {
        std::vector<float> at;
        for (int i = 0;; ++i) {
            // Computed from i each time instead of subtracting repeatedly, so rounding errors do
            // not add up over hundreds of steps and the distances stay comparable.
            float d = from - 0.05f * static_cast<float>(i);
            if (d < to) {
                break;
            }
            int before = Sounds(tile);
            StepAt(routine, row, tile, d);
            if (Sounds(tile) > before) {
                at.push_back(d);
            }
        }
        return at;
    }
};

TEST_F(CrusherRoutinesTest, CrusherSoundsAndShakesOnlyWhenItsHeadLands) {
    engine::Engine::Step(0.1f);  // frames of 0.1 s for the spinning part
    for (bool alternate : {false, true}) {
        int32_t row = 0;
        Tile* tile = Crusher(alternate, row);
        shakes.clear();
        float top = 0.0f;
        float partTop = 0.0f;
        float minShadow = 1.0f;
        float between = 0.0f;  // the spinning part's turn per frame
        float fastest = 0.0f;
        int landings = 0;
        bool first = true;
        for (float d = 15.0f; d > -33.0f; d -= 0.05f) {
            int before = Sounds(*tile);
            const engine::Quaternion spun = tile->AltAnimTransform->localRotation();
            StepAt(CrusherRoutines::AnimateCrusher, row, *tile, d);
            // At 0.1 s a frame, 50 degrees a second shows as 5 degrees and 1000 as 100. The angle
            // between two rotations never exceeds 180, so a larger turn could not be read here.
            const float turn = engine::Quaternion::Angle(spun, tile->AltAnimTransform->localRotation());
            if (first) {
                between = turn;
            }
            fastest = std::max(fastest, turn);
            if (Sounds(*tile) > before) {
                EXPECT_FALSE(first) << "the first frame never sounds";
                // Exact equality: the sound belongs to the frame on which the head rests at 0, not
                // to one merely close to it.
                EXPECT_EQ(tile->AnimTransform->localPosition().y, 0.0f) << d;
                landings += 1;
            }
            first = false;
            top = std::max(top, tile->AnimTransform->localPosition().y);
            partTop = std::max(partTop, tile->AnimPartTransforms[0]->localPosition().z);
            minShadow = std::min(minShadow, tile->ShadowTransform->localScale().x);
        }
        EXPECT_GE(landings, 1) << alternate;
        EXPECT_LE(shakes.size(), static_cast<size_t>(landings));  // faded out 20 rows away
        EXPECT_GE(shakes.size(), 1u);
        EXPECT_NEAR(top, 2.0f, 0.05f);
        EXPECT_NEAR(partTop, 0.2f, 0.01f);
        EXPECT_NEAR(minShadow, 0.7f, 0.01f);
        EXPECT_NEAR(between, 5.0f, 0.01f);  // 50 degrees a second between strokes
        EXPECT_GT(fastest, 90.0f);          // near 1000 at the top of a stroke
    }
}

TEST_F(CrusherRoutinesTest, CrusherVariantRunsFiveRowsAndAThirteenthAhead) {
    int32_t plainRow = 0;
    Tile* plain = Crusher(false, plainRow);
    std::vector<float> heights;
    for (float d = 15.0f; d > -5.0f; d -= 0.5f) {
        StepAt(CrusherRoutines::AnimateCrusher, plainRow, *plain, d);
        heights.push_back(plain->AnimTransform->localPosition().y);
    }
    int32_t altRow = 0;
    Tile* alt = Crusher(true, altRow);
    size_t i = 0;
    for (float d = 15.0f; d > -5.0f; d -= 0.5f, ++i) {
        // The alternate at d - 5.13 must match the plain one at d: the first pair compares 9.87
        // with 15. Subtracting also keeps the alternate within the 15 rows where crushers move.
        StepAt(CrusherRoutines::AnimateCrusher, altRow, *alt, d - 5.13f);
        EXPECT_NEAR(alt->AnimTransform->localPosition().y, heights[i], 1e-3f) << d;
    }
}

TEST_F(CrusherRoutinesTest, CrusherBeyondFifteenRowsAndLowQualityShadowsAreLeftAlone) {
    int32_t row = 0;
    Tile* tile = Crusher(false, row);
    // 7 is far above the stroke's top of about 2, so if the routine wrote the height at all the
    // check would show it.
    tile->AnimTransform->SetLocalPosition(engine::Vector3(0.0f, 7.0f, 0.0f));
    StepAt(CrusherRoutines::AnimateCrusher, row, *tile, 15.1f);
    EXPECT_EQ(tile->AnimTransform->localPosition().y, 7.0f);
    DeviceQualityChecker::SetDeviceQuality(DeviceQuality::Low);
    // 0.3 lies below the smallest scale of about 0.7 that the shadow reaches at high quality, so
    // it survives only if the steps leave it alone.
    tile->ShadowTransform->SetLocalScale(engine::Vector3(0.3f, 0.3f, 0.3f));
    for (float d = 15.0f; d > -9.0f; d -= 0.5f) {
        StepAt(CrusherRoutines::AnimateCrusher, row, *tile, d);
    }
    EXPECT_EQ(tile->ShadowTransform->localScale().x, 0.3f);
}

TEST_F(CrusherRoutinesTest, HammersAndSlashersSoundTwicePerCycle) {
    struct Case {
        AnimRoutines::Fn routine;
        bool alternate;
        float cycle;  // rows of travel per cycle
    };
    const std::vector<Case> cases = {
        {CrusherRoutines::AnimateBinaryHammer, false, 14.0f},  // world 50: beats of 7 rows
        {CrusherRoutines::AnimateBinaryHammer, true, 14.0f},
        {CrusherRoutines::AnimateBinarySlasher, false, 8.0f},
        {CrusherRoutines::AnimateBinarySlasherMini, true, 8.0f},
    };
    GameManagerState::WorldNum = 50;
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        shakes.clear();
        Tile* tile = Hazard();
        tile->AnimTransform = Child(tile->RootTransform.Get(), "arm");
        int32_t row = Queue(*tile, TileAnimType::BinaryHammer, mathutils::Tri(c.alternate));
        // Covers two cycles less 0.01 rows: for 14 rows it runs from 20 to just above -8. Stopping
        // short keeps a beat on the closing boundary from adding a fifth sound.
        std::vector<float> at = Sweep(c.routine, row, *tile, 20.0f, 20.0f - 2.0f * c.cycle + 0.01f);
        ASSERT_EQ(at.size(), 4u) << c.cycle;
        EXPECT_NEAR(at[0] - at[2], c.cycle, 0.06f);
        EXPECT_NEAR(at[1] - at[3], c.cycle, 0.06f);
        EXPECT_EQ(shakes.size(), c.routine == CrusherRoutines::AnimateBinaryHammer ? 4u : 0u);
    }
}

TEST_F(CrusherRoutinesTest, HammerSwingsTo146DegreesAndSlashersTurnOppositeWays) {
    GameManagerState::WorldNum = 50;
    TileAnimator::ResetForTests();
    Tile* hammer = Hazard(1);
    hammer->AnimTransform = Child(hammer->RootTransform.Get(), "arm");
    int32_t row = Queue(*hammer, TileAnimType::BinaryHammer);
    float top = 0.0f;
    for (float d = 20.0f; d > 6.0f; d -= 0.05f) {
        StepAt(CrusherRoutines::AnimateBinaryHammer, row, *hammer, d);
        top = std::max(top, hammer->AnimTransform->localEulerAngles().z);
    }
    EXPECT_NEAR(top, 146.0f, 0.5f);
    // The alternate hammer swings a beat later: raised while the plain one is down.
    Tile* late = Hazard(3);
    late->AnimTransform = Child(late->RootTransform.Get(), "arm");
    Queue(*late, TileAnimType::BinaryHammer, mathutils::Tri(true));
    // Both hammers share a row, so the last argument selects the entry in queue order: 0 for the
    // plain one, 1 for the late one.
    StepAt(CrusherRoutines::AnimateBinaryHammer, row, *hammer, 10.0f, AnimArgs{}, 0);
    StepAt(CrusherRoutines::AnimateBinaryHammer, row, *late, 10.0f, AnimArgs{}, 1);
    // The two angles add up to the full swing: 139.77 + 6.23 = 146.
    EXPECT_NEAR(hammer->AnimTransform->localEulerAngles().z, 139.77f, 0.05f);
    EXPECT_NEAR(late->AnimTransform->localEulerAngles().z, 6.23f, 0.05f);

    Tile* plain = Hazard(2, 12);
    Tile* other = Hazard(3, 12);
    plain->AnimTransform = Child(plain->RootTransform.Get(), "blade");
    other->AnimTransform = Child(other->RootTransform.Get(), "blade");
    // Tiles in row 12 get an animated row of their own, so the entry numbers start at 0 again.
    int32_t slashers = Queue(*plain, TileAnimType::BinarySlasher);
    Queue(*other, TileAnimType::BinarySlasher, mathutils::Tri(true));
    StepAt(CrusherRoutines::AnimateBinarySlasher, slashers, *plain, 1.0f, AnimArgs{}, 0);
    StepAt(CrusherRoutines::AnimateBinarySlasher, slashers, *other, 1.0f, AnimArgs{}, 1);
    float a = plain->AnimTransform->localRotation().eulerAngles().y;
    float b = other->AnimTransform->localRotation().eulerAngles().y;
    // Half a period apart and turning the other way: mirrored across the half turn.
    EXPECT_NEAR(a, 26.36f, 0.01f);
    EXPECT_NEAR(b, 180.0f - a, 0.01f);
}

}  // namespace
}  // namespace game
