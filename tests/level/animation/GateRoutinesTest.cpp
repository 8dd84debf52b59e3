/*
 * Checks the dropping blocks and the two-piece shrines against tables of distances, comparing
 * visibility, position, sounds and removal after each step. The frames of a case run in order on
 * one tile, since what happens at a distance depends on earlier frames: a block that was not
 * announced further out never appears. The last test lets a routine throw, first when called
 * directly and then within a full animator frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "HazardFixture.h"
#include "level/animation/GateRoutines.h"

namespace game {
namespace {

class GateRoutinesTest : public HazardFixture {};

TEST_F(GateRoutinesTest, BlocksAreAnnouncedDroppedAndHidden) {
    struct Frame {
        float d;
        bool active;
        int sounds;
        bool removed;
    };
    struct Case {
        AnimRoutines::Fn routine;
        std::vector<Frame> frames;
        bool shown = false;  // the block as a reused tile may bring it
    };
    // The first case is a full pass: one sound at 9, the block in view at 7, then hidden and up
    // for removal at -2.1.
    const std::vector<Case> cases = {
        {GateRoutines::AnimateOneBlockInToOff,
         {{13.0f, false, 0, false},
          {11.0f, false, 0, false},
          {9.0f, false, 1, false},
          {8.0f, false, 1, false},
          {7.0f, true, 1, false},
          {-2.0f, true, 1, false},
          {-2.1f, false, 1, true}}},
        {GateRoutines::AnimateOneBlockOffToInD, {{11.0f, false, 1, false}, {10.0f, false, 1, false}, {9.0f, true, 1, false}}},
        {GateRoutines::AnimateOneBlockInToOff, {{7.0f, false, 0, false}, {-3.0f, false, 0, true}}},  // never announced
        {GateRoutines::AnimateOneBlockInToOff, {{12.0f, true, 0, false}, {12.1f, false, 0, false}}, true},
    };
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        Tile* tile = Hazard();
        engine::Animation* block = GiveClips(*tile, {"drop"});
        block->gameObject()->SetActive(c.shown);
        tile->TileParticle = GiveParticles(*tile, "Particle");
        int32_t row = Queue(*tile, TileAnimType::OneBlockInToOff);
        for (const Frame& f : c.frames) {
            StepAt(c.routine, row, *tile, f.d);
            EXPECT_EQ(Active(block), f.active) << f.d;
            EXPECT_EQ(Sounds(*tile), f.sounds) << f.d;
            EXPECT_EQ(Removing(row), f.removed) << f.d;
            // Checked only while the routine itself has brought the block into view ahead of the
            // ball; a block that arrived already shown was not dropped by it.
            if (f.active && f.d > 0.0f && !c.shown) {
                EXPECT_EQ(block->transform()->localPosition(), engine::Vector3(0.0f, 0.0f, -50.0f));
                EXPECT_TRUE(tile->TileParticle->isPlaying());
            }
        }
    }
}

TEST_F(GateRoutinesTest, ShrinePiecesRiseOrFallInTwoSteps) {
    struct Frame {
        float d;
        float z1;
        float y2;
        int sounds;
        int altSounds;
    };
    struct Case {
        AnimRoutines::Fn routine;
        std::vector<Frame> frames;
    };
    const float u = 9.0f;  // untouched
    // Pieces move linearly with distance. When rising, the second piece takes 1.5 rows, from 4.5
    // to 3: at 3.75 it is halfway, at -0.5, and at 3.5 two thirds up, at -1/3.
    const std::vector<Case> cases = {
        {GateRoutines::AnimateShintoRise,
         {{8.0f, 0.6f, -1.0f, 0, 0},
          {7.0f, 0.6f, -1.0f, 0, 0},
          {6.25f, 0.3f, -1.0f, 1, 0},
          {4.75f, 0.3f, -1.0f, 1, 0},  // nothing set between 5 and 4.5
          {3.75f, 0.0f, -0.5f, 1, 1},
          {2.0f, 0.0f, 0.0f, 1, 1}}},
        {GateRoutines::AnimateShintoFall,
         {{8.0f, 0.0f, 0.0f, 0, 0},
          {6.25f, 0.0f, -0.5f, 0, 1},
          {3.75f, 0.3f, -1.0f, 1, 1},
          {2.0f, 0.6f, -1.0f, 1, 1}}},
        {GateRoutines::AnimateShintoRise, {{4.75f, u, u, 0, 0}, {3.5f, 0.0f, -1.0f / 3.0f, 0, 0}}},  // late: silent
    };
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        Tile* tile = Hazard();
        tile->AnimTransform = Child(tile->RootTransform.Get(), "part1");
        tile->AltAnimTransform = Child(tile->AnimTransform.Get(), "part2");
        tile->AnimTransform->SetLocalPosition(engine::Vector3(0.0f, 0.0f, u));
        tile->AltAnimTransform->SetLocalPosition(engine::Vector3(0.0f, u, 0.0f));
        int32_t row = Queue(*tile, TileAnimType::ShintoRise);
        for (const Frame& f : c.frames) {
            StepAt(c.routine, row, *tile, f.d);
            EXPECT_NEAR(tile->AnimTransform->localPosition().z, f.z1, 1e-4f) << f.d;
            // The second piece is a child of the first, so local positions are compared to keep
            // the first one's travel out of its reading.
            EXPECT_NEAR(tile->AltAnimTransform->localPosition().y, f.y2, 1e-4f) << f.d;
            EXPECT_EQ(Sounds(*tile), f.sounds) << f.d;
            EXPECT_EQ(AltSounds(*tile), f.altSounds) << f.d;
        }
    }
}

TEST_F(GateRoutinesTest, RisingShrineWithoutItsSecondPieceRaisesItsDiagnosticAndTheStepGoesOn) {
    Tile* tile = Hazard();
    tile->AnimTransform = Child(tile->RootTransform.Get(), "part1");
    int32_t row = Queue(*tile, TileAnimType::ShintoRise);
    // Caught by hand because the whole text is compared: it records which piece is null, the two
    // check flags, the row and entry, and the world number.
    try {
        StepAt(GateRoutines::AnimateShintoRise, row, *tile, 8.0f);
        ADD_FAILURE() << "no diagnostic";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()),
                  "===>RiseShinto==>4==> ifPart1Null:False==>ifPart2Null:True==>ifFirstCheck:False==>"
                  "iSecondCheck:False==>param:(" +
                      std::to_string(row) + ",0)==>worldNum:1==>no part 2");
    }
    // The frame step catches it and the other entries of the engine keep animating.
    Tile* other = Hazard(3, 12);
    other->AnimTransform = Child(other->RootTransform.Get(), "part1");
    other->AltAnimTransform = Child(other->AnimTransform.Get(), "part2");
    Queue(*other, TileAnimType::ShintoRise);
    // The tile is in row 12, so a ball at 4 gives it distance 8, where the rise sets the first
    // piece to 0.6.
    BallAt(12.0f - 8.0f);
    // Runs both entries: the broken one throws again and is logged, and the shrine in the other
    // row must still move.
    TileAnimator::UpdateAnimation();
    EXPECT_NEAR(other->AnimTransform->localPosition().z, 0.6f, 1e-4f);
    EXPECT_TRUE(Logged("RiseShinto"));
}

}  // namespace
}  // namespace game
