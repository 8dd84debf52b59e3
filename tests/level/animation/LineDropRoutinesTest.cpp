/*
 * Checks that the line-drop routines play their two clips once each, with sound and particles, and
 * remove the entry behind the ball. The second stage depends on the first: a tile first stepped
 * too close plays neither clip. Each case therefore walks one tile through its frames from far to
 * near, and the counts in the table are totals since the tile was made.
 */
#include <gtest/gtest.h>

#include <vector>

#include "HazardFixture.h"
#include "level/animation/LineDropRoutines.h"

namespace game {
namespace {

class LineDropRoutinesTest : public HazardFixture {};

TEST_F(LineDropRoutinesTest, LinesDropInTwoStagesAndLeaveBehindTheBall) {
    struct Frame {
        float d;
        int one;
        int two;
        int sounds;
        int altSounds;
        bool active;
        bool removed;
    };
    struct Case {
        AnimRoutines::Fn routine;
        std::vector<Frame> frames;
    };
    // 11.5 repeats the first stage's range to show that the clip does not restart. Variant 08
    // differs from 01 at 5 rows, where it shows the model again. In the last case the very first
    // step is already at -5, and the entry is not removed.
    const std::vector<Case> cases = {
        {LineDropRoutines::AnimateTetrisDownOneLine01,
         {{15.0f, 0, 0, 0, 0, false, false},
          {12.0f, 1, 0, 1, 0, true, false},
          {11.5f, 1, 0, 1, 0, true, false},
          {5.0f, 1, 1, 1, 1, false, false},  // the first seven leave the model as it was
          {0.0f, 1, 1, 1, 1, false, false},
          {-2.5f, 1, 1, 1, 1, false, true}}},
        {LineDropRoutines::AnimateTetrisDownOneLine08,
         {{12.0f, 1, 0, 1, 0, true, false}, {5.0f, 1, 1, 1, 1, true, false}, {-2.5f, 1, 1, 1, 1, false, true}}},
        {LineDropRoutines::AnimateTetrisDownOneLine01,  // first stepped inside 11 rows: no stage, still removed
         {{10.0f, 0, 0, 0, 0, false, false}, {5.0f, 0, 0, 0, 0, false, false}, {-3.0f, 0, 0, 0, 0, false, true}}},
        {LineDropRoutines::AnimateTetrisDownOneLine01, {{-5.0f, 0, 0, 0, 0, false, false}}},
    };
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        Tile* tile = Hazard();
        engine::Animation* line = GiveClips(*tile, {"DownPartOne", "DownPartTwo"});
        // Model and particle start hidden, so being active later must be the routine's doing.
        line->gameObject()->SetActive(false);
        tile->TileParticle = GiveParticles(*tile, "particle");
        tile->TileParticle->gameObject()->SetActive(false);
        int32_t row = Queue(*tile, TileAnimType::TetrisDownOneLine01);
        for (const Frame& f : c.frames) {
            // Plays the clip's part by hand before the step; only then can the active column tell
            // whether the second stage shows the model again.
            if (f.d < 6.0f && f.one == 1) {
                line->gameObject()->SetActive(false);  // as the first clip leaves it
            }
            StepAt(c.routine, row, *tile, f.d);
            EXPECT_EQ(line->PlayCount("DownPartOne"), f.one) << f.d;
            EXPECT_EQ(line->PlayCount("DownPartTwo"), f.two) << f.d;
            EXPECT_EQ(Sounds(*tile), f.sounds) << f.d;
            EXPECT_EQ(AltSounds(*tile), f.altSounds) << f.d;
            EXPECT_EQ(Active(line), f.active) << f.d;
            EXPECT_EQ(Removing(row), f.removed) << f.d;
            EXPECT_EQ(tile->TileParticle->isPlaying(), f.two == 1 && !f.removed) << f.d;  // from the second drop on
        }
        // Every case with a second drop also ends in removal, so the particle's object must be
        // hidden at the end of each.
        EXPECT_EQ(Active(tile->TileParticle.Get()), !c.frames.back().removed && c.frames.back().two == 1);
    }
}

}  // namespace
}  // namespace game
