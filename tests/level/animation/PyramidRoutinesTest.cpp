/*
 * Steps the pyramid, Tesla and pillar routines at chosen distances and checks part positions,
 * sounds, camera shakes and removal from the queue. The Tri given to Queue picks a routine's
 * variant, and the optional value after it sets a pillar's height. Bodies and blocks placed at 9
 * beforehand show whether a routine wrote to them, so an expected 9 means left alone; in the Tesla
 * table it means not compared. The fixture's shakes and grid outlive a case and are cleared by
 * hand where they are counted.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "HazardFixture.h"
#include "foundation/Easing.h"
#include "level/animation/PyramidRoutines.h"

namespace game {
namespace {

class PyramidRoutinesTest : public HazardFixture {
protected:
    // Replaces the tile's part list with n new children of its root, so a test can choose how many
    // blocks or segments the routine finds.
    void Parts(Tile& tile, int n) {
        tile.AnimPartTransforms.clear();
        for (int i = 0; i < n; ++i) {
            tile.AnimPartTransforms.emplace_back(Child(tile.RootTransform.Get(), "part" + std::to_string(i)));
        }
    }
    // Builds the third state of a Tri, which the constructor from bool does not give; the routines
    // treat it as a variant apart from true and false.
    static mathutils::Tri Special() {
        mathutils::Tri t;
        t.SetIsSpecialTrue(true);
        return t;
    }
};

TEST_F(PyramidRoutinesTest, PyramidJumpsStacksAndLandsWithItsVariantsShake) {
    struct Case {
        mathutils::Tri flag;
        int parts;
        float d;
        float body;
        float lastBlock;
        bool landed;
        float shake;  // requested strength before the camera's easing
    };
    // The jump runs from 10 rows to 1, so 10 - 0.85 * 9 = 2.35 rows is 85% of the way. There the
    // body stands at 3, 2 or 1.25 by variant, and the last block at 0.25 or 0.1875. The fifth case
    // stops just short of 40%, where the block overshoots to 1.3 times its rest height; its body
    // of -1 means the body is not compared.
    const std::vector<Case> cases = {
        {mathutils::Tri(false), 4, 10.5f, 9.0f, 9.0f, false, 0.0f},  // untouched
        {Special(), 4, 10.0f - 0.85f * 9.0f, 3.0f, 0.25f, false, 0.0f},
        {mathutils::Tri(true), 4, 10.0f - 0.85f * 9.0f, 2.0f, 0.25f, false, 0.0f},
        {mathutils::Tri(false), 4, 10.0f - 0.85f * 9.0f, 1.25f, 0.1875f, false, 0.0f},
        {mathutils::Tri(false), 4, 10.0f - 0.4f * 9.0f + 1e-4f, -1.0f, 1.3f * 0.1875f, false, 0.0f},
        {Special(), 4, 0.9f, 0.0f, 0.25f, true, 1.0f},
        {mathutils::Tri(true), 4, 0.9f, 0.0f, 0.25f, true, 0.75f},
        {mathutils::Tri(false), 1, 0.9f, 0.0f, 9.0f, true, 0.25f},  // no blocks: the body still lands
    };
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        // The landing check counts shakes exactly, so those of the case before must not carry
        // over.
        shakes.clear();
        Tile* tile = Hazard();
        tile->AnimTransform = Child(tile->RootTransform.Get(), "body");
        tile->AnimTransform->SetLocalPosition(engine::Vector3(0.0f, 9.0f, 0.0f));
        Parts(*tile, c.parts);
        for (auto& part : tile->AnimPartTransforms) {
            part->SetLocalPosition(engine::Vector3(0.0f, 9.0f, 0.0f));
        }
        int32_t row = Queue(*tile, TileAnimType::Pyramid, c.flag);
        StepAt(PyramidRoutines::AnimatePyramid, row, *tile, c.d);
        if (c.body >= 0.0f) {
            EXPECT_NEAR(tile->AnimTransform->localPosition().y, c.body, 1e-3f) << c.d;
        }
        EXPECT_NEAR(tile->AnimPartTransforms.back()->localPosition().y, c.lastBlock, 1e-3f) << c.d;
        EXPECT_EQ(Removing(row), c.landed) << c.d;
        EXPECT_EQ(Sounds(*tile), c.landed ? 1 : 0) << c.d;
        // Has to be an assertion that stops the test, because shakes[0] is read below.
        ASSERT_EQ(shakes.size(), c.landed ? 1u : 0u) << c.d;
        if (c.landed) {
            EXPECT_NEAR(shakes[0].strength, Easing::EaseSine(c.shake, true, false), 1e-5f);  // not faded by distance
        }
    }
}

TEST_F(PyramidRoutinesTest, TeslaUnfoldsInTwoStepsAndEndsBehindTheBall) {
    struct Frame {
        float d;
        float seg0;
        float seg3;
        bool particles;
        int altSounds;
        bool removed;
        bool playing;  // the sparks
    };
    struct Case {
        std::vector<Frame> frames;
    };
    // Segment 0 rises first and is up at 8 rows; segment 3 follows and is up at 5. Each step has
    // its own sound, the first below 14 rows and the second below 8. The sparks start on changing
    // from hidden to shown, which takes an earlier step further out. Passing the ball stops them
    // but leaves their object active.
    const std::vector<Case> cases = {
        {{{15.0f, -1.1f, -0.9f, false, 0, false, false},
          {14.0f, -1.1f, -0.9f, false, 0, false, false},
          {13.9f, -1.1f, -0.9f, false, 1, false, false},
          {8.0f, 0.0f, -0.9f, false, 1, false, false},
          {7.9f, 0.0f, 9.0f, true, 2, false, true},
          {5.0f, 0.0f, 0.0f, true, 2, false, true},
          {-0.1f, 0.0f, 0.0f, true, 2, true, false}}},
        // First stepped inside 8 rows: never restarts its sound, nor starts its sparks already shown.
        {{{7.0f, 0.0f, 9.0f, true, 0, false, false}, {5.5f, 0.0f, 0.0f, true, 0, false, false}}},
    };
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        Tile* tile = Hazard();
        Parts(*tile, 4);
        tile->AnimParticleSystem = GiveParticles(*tile, "sparks");
        int32_t row = Queue(*tile, TileAnimType::Tesla);
        for (const Frame& f : c.frames) {
            StepAt(PyramidRoutines::AnimateTesla, row, *tile, f.d);
            EXPECT_NEAR(tile->AnimPartTransforms[0]->localPosition().y, f.seg0, 1e-3f) << f.d;
            if (f.seg3 != 9.0f) {
                EXPECT_NEAR(tile->AnimPartTransforms[3]->localPosition().y, f.seg3, 1e-3f) << f.d;
            }
            EXPECT_EQ(Active(tile->AnimParticleSystem.Get()), f.particles) << f.d;
            EXPECT_EQ(AltSounds(*tile), f.altSounds) << f.d;
            EXPECT_EQ(Removing(row), f.removed) << f.d;
            EXPECT_EQ(tile->AnimParticleSystem->isPlaying(), f.playing) << f.d;
        }
    }
}

TEST_F(PyramidRoutinesTest, TeslaOnATurnedParentFacesAcross) {
    Tile* tile = Hazard();
    Parts(*tile, 4);
    tile->AnimParticleSystem = GiveParticles(*tile, "sparks");
    engine::Transform* grand = Child(tile->RootTransform.Get(), "grand");
    engine::Transform* parent = Child(grand, "parent");
    tile->SetAdditionTransform(Child(parent, "addition"));
    // The half turn sits two levels above the addition, on its parent's parent, and the addition
    // is expected to end up at a world yaw of 270.
    grand->SetEulerAngles(engine::Vector3(0.0f, 0.0f, 180.0f));
    int32_t row = Queue(*tile, TileAnimType::Tesla);
    StepAt(PyramidRoutines::AnimateTesla, row, *tile, 10.0f);
    engine::Vector3 e = tile->AdditionTransform()->eulerAngles();
    EXPECT_NEAR(e.y, 270.0f, 1e-2f);
}

TEST_F(PyramidRoutinesTest, PillarMovesOutByItsHeightAndBack) {
    struct Case {
        float height;
        std::vector<float> ds;
        float z;  // 9: untouched
        bool removed;
    };
    // The body slides to minus its height by 3 rows, so a height of 4 gives -4 and a height of 2
    // gives -2. At -3.6 rows it is back at 0 and its entry is marked for removal.
    const std::vector<Case> cases = {
        {4.0f, {13.5f}, 9.0f, false},
        {4.0f, {3.0f}, -4.0f, false},
        {2.0f, {3.0f}, -2.0f, false},
        {1.0f, {12.0f}, 9.0f, false},  // z stays positive early in the window
        {2.0f, {3.0f, 1.0f}, -2.0f, false},  // held between 3 and 0.5 rows
        {2.0f, {3.0f, -3.6f}, 0.0f, true},
    };
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        Tile* tile = Hazard();
        tile->AnimTransform = Child(tile->RootTransform.Get(), "body");
        tile->AnimTransform->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 9.0f));
        int32_t row = Queue(*tile, TileAnimType::Pillar, mathutils::Tri(false), c.height);
        for (float d : c.ds) {
            StepAt(PyramidRoutines::AnimatePillar, row, *tile, d);
        }
        EXPECT_NEAR(tile->AnimTransform->localPosition().z, c.z, 1e-3f) << c.height << " at " << c.ds.back();
        EXPECT_EQ(Removing(row), c.removed);
    }
}

TEST_F(PyramidRoutinesTest, HeatPillarTremblesThenEruptsOverItsColumnOnce) {
    struct Case {
        int32_t pillarRow;
        bool trembled;
        int heatRows;
    };
    // The heat covers the pillar's own row and up to seven before it: row 20 heats 20 down to 13,
    // while row 3 stops at row 0 after four. With no tremble step beforehand there is no eruption
    // at all.
    const std::vector<Case> cases = {
        {20, true, 8},
        {3, true, 4},  // only the rows of its own segment
        {20, false, 0},
    };
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        // Cases one and three use the same rows, so heated ground left in the grid by the first
        // would be counted in the third, where none is expected.
        grid.clear();
        shakes.clear();
        Tile* pillar = Hazard(2, c.pillarRow);
        pillar->AnimTransform = Child(pillar->RootTransform.Get(), "body");
        auto* look = new CountingSwitch(2);
        // The tile's switch takes ownership; the raw pointer is kept just to read the count while
        // the tile is alive.
        pillar->tileAdditionSwitch.reset(look);
        pillar->IsAdditionSwitchable = true;
        Tile* existing = NewTile(mathutils::IntTrio(0, c.pillarRow - 1, 2));
        int created = 0;
        HazardLinks::CreateFakeGroundTile = [&](mathutils::IntTrio, mathutils::IntTrio at) {
            created += 1;
            return NewTile(at);
        };
        int32_t row = Queue(*pillar, TileAnimType::Pillar, Special(), 4.0f);
        if (c.trembled) {
            StepAt(PyramidRoutines::AnimatePillar, row, *pillar, 10.9f);
            EXPECT_GT(std::fabs(pillar->AnimTransform->localPosition().x), 0.01f);
        }
        StepAt(PyramidRoutines::AnimatePillar, row, *pillar, 4.9f);
        // A second step inside the eruption range shows that ground, sound, look and shake all
        // come once.
        StepAt(PyramidRoutines::AnimatePillar, row, *pillar, 4.8f);
        int heat = 0;
        // Looks two rows beyond the eight that can heat, so a column that is too long would fail.
        // Near row 0 this asks for negative rows, hence the null check.
        for (int32_t r = c.pillarRow; r > c.pillarRow - 10; --r) {
            Tile* t = TileExternals::TileAt(mathutils::IntTrio(0, r, 2));
            heat += t != nullptr && t->dangerType == TileDangerType::Heat ? 1 : 0;
        }
        EXPECT_EQ(heat, c.heatRows) << c.pillarRow;
        EXPECT_EQ(created, c.heatRows > 0 ? c.heatRows - 2 : 0) << c.pillarRow;  // its own and the existing one
        EXPECT_EQ(existing->dangerType == TileDangerType::Heat, c.heatRows > 0);
        EXPECT_EQ(AltSounds(*pillar), c.heatRows > 0 ? 1 : 0);
        EXPECT_EQ(Sounds(*pillar), c.trembled ? 1 : 0);
        EXPECT_EQ(look->nexts, c.heatRows > 0 ? 1 : 0);  // the erupting look
        EXPECT_EQ(shakes.size(), c.heatRows > 0 ? 1u : 0u);
    }
}

}  // namespace
}  // namespace game
