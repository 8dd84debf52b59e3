/*
 * Exercises the choosers that avoid repeating recent values, by queueing the engine's next random
 * draws and then reading the result, the recorded history and the log. A chooser draws a
 * candidate, steps past values still in its history, and records what it answers. The history
 * holds about half the range length, so its size follows every reconfiguration. A range of one
 * value switches the chooser to single mode, which neither draws nor records.
 */
#include <gtest/gtest.h>

#include "engine/scene/Debug.h"
#include "engine/scene/Random.h"
#include "foundation/Randomizer.h"
#include "foundation/GameLog.h"

namespace {
using game::Randomizer;

class RandomNextTest : public ::testing::Test {
protected:
    // The tests that look for messages need the log switched on. It is static state, so TearDown
    // has to switch it off again for other suites, and it also drops forced draws that a test left
    // unused.
    void SetUp() override { game::GameLog::m_enabled = true; }
    void TearDown() override {
        game::GameLog::m_enabled = false;
        engine::Random::ClearForced();
    }
    engine::LogCapture capture;
};

TEST_F(RandomNextTest, IndexModeCountsBothEnds) {
    Randomizer::RandomIndex index(4);
    EXPECT_EQ(0, index.range->Min);
    EXPECT_EQ(3, index.range->Max);
    EXPECT_EQ(4, index.range->Length);
    Randomizer::RandomNext next(0, 3);
    EXPECT_EQ(3, next.range->Length);
    EXPECT_EQ(2, next.previous->LengthMax);   // HalfCeiled(3)
    EXPECT_EQ(3, index.previous->LengthMax);  // HalfCeiled(4): a whole half still steps up
}

TEST_F(RandomNextTest, SingleModeAlwaysAnswersItsValue) {
    // Minimum index 3 in an array of length 4 leaves index 3 as the sole choice.
    Randomizer::RandomIndex single(3, 4);
    EXPECT_TRUE(single.singleMode);
    int64_t before = engine::Random::DrawCount();
    EXPECT_EQ(3, single.GetNext());
    EXPECT_EQ(before, engine::Random::DrawCount());
    // Still empty after GetNext, because single mode records nothing.
    EXPECT_EQ("Rand choice: [empty]", single.ToString());
}

TEST_F(RandomNextTest, RecentValuesAreSkippedUpwardWithWrap) {
    Randomizer::RandomNext next(0, 3);
    engine::Random::ForceNext({0.99f});  // draws 3
    EXPECT_EQ(3, next.GetNext());
    engine::Random::ForceNext({0.99f});  // 3 again: the next value upward wraps to 0
    EXPECT_EQ(0, next.GetNext());
    EXPECT_TRUE(capture.Entries().empty());
}

TEST_F(RandomNextTest, FullHistoryIsClearedWithAFreshDraw) {
    Randomizer::RandomNext next(0, 1);  // range length 1: only the drawn candidate is tested
    // The first 0.0 serves the first GetNext. The second GetNext takes the other 0.0, which gives
    // the recorded 0, and then 0.9, which gives 1; hence the draw count grows by two.
    engine::Random::ForceNext({0.0f, 0.0f, 0.9f});
    EXPECT_EQ(0, next.GetNext());
    int64_t before = engine::Random::DrawCount();
    EXPECT_EQ(1, next.GetNext());  // 0 is recorded: give up, clear, take the fresh draw
    EXPECT_EQ(before + 2, engine::Random::DrawCount());
    EXPECT_TRUE(capture.Contains(
        "MTUT: ERROR: UCC: randNext class was unable to choose a new next choice after 1 attempts - clearing "
        "buffer of previous choices(IntBuffer: [0])and choosing 1 instead"));
    EXPECT_EQ(1, next.previous->GetLast());
}

TEST_F(RandomNextTest, TentativeDrawsAreConfirmedOnce) {
    Randomizer::RandomNextConfirmed chooser(0, 9);
    engine::Random::ForceNext({0.0f});
    EXPECT_EQ(0, chooser.GetNextUnconfirmed());
    EXPECT_EQ(0, chooser.unconfirmedChoice);
    // Confirming empties the pending choice, so the ConfirmChoice that follows has nothing to
    // confirm and only logs a warning.
    chooser.ConfirmLastChoice();
    EXPECT_FALSE(chooser.unconfirmedChoice.has_value());
    chooser.ConfirmChoice();
    EXPECT_TRUE(capture.Contains("RNNT: Attempt to confirm choice when no choice has been confirmed"));
    EXPECT_EQ(engine::LogType::Warning, capture.Entries().back().type);
}

TEST_F(RandomNextTest, ForceToRecordsOnlyValuesWithinTheRange) {
    Randomizer::RandomNext next(2, 6);
    // A value outside 2 to 6 is handed back to the caller but not recorded, so the chooser still
    // has no value.
    EXPECT_EQ(9, next.ForceTo(9));
    EXPECT_FALSE(next.hasValue);
    EXPECT_EQ(4, next.ForceTo(4));
    EXPECT_EQ(4, next.GetValue());
    // The range length is 4, so the history has three slots; those not yet filled print as 0.
    EXPECT_EQ("Rand choice: [4Range: 2 to 6, length: 4IntBuffer: [4, 0, 0]]", next.ToString());
}

TEST_F(RandomNextTest, ClearingReconfigureLeavesNothingRecorded) {
    Randomizer::RandomIndex chooser(4);
    engine::Random::ForceNext({0.1f});
    EXPECT_EQ(0, chooser.GetNext());
    chooser.Reconfigure(6, true);
    EXPECT_EQ("Rand choice: [empty]", chooser.ToString());
    engine::Random::ForceNext({0.99f});
    EXPECT_EQ(5, chooser.GetValue());  // a fresh draw, not the emptied history's -1
}

TEST_F(RandomNextTest, RollerRejectsChancesOutsideUnitRange) {
    Randomizer::RandomRoller roller(1.5f);
    EXPECT_EQ(0.5f, roller.chance);
    EXPECT_TRUE(
        capture.Contains("MTUT: ERROR: OOR: recieved a 'chance' with a value of 1.5 out the expected range"));
    // The upper bound 1.0 is itself a valid chance. Below, a roll that equals the chance of 0.5
    // succeeds.
    EXPECT_EQ(1.0f, Randomizer::RandomRoller(1.0f).chance);
    engine::Random::ForceNext({0.5f});
    EXPECT_TRUE(roller.Roll());
}

TEST_F(RandomNextTest, EveryConstructorAndReconfigureForm) {
    Randomizer::RandomNext upTo(5);
    EXPECT_EQ(0, upTo.range->Min);
    EXPECT_EQ(5, upTo.range->Max);
    Randomizer::RandomNext started(2, 6, 5);
    EXPECT_EQ(5, started.GetValue());  // the starting value is recorded
    // For the index chooser the second argument is an array length, not a maximum: 1 and 4 give
    // the indices 1 to 3.
    Randomizer::RandomIndex indices(1, 4);
    EXPECT_EQ(1, indices.range->Min);
    EXPECT_EQ(3, indices.range->Max);
    Randomizer::RandomIndex startedIndex(0, 4, 2);
    EXPECT_EQ(2, startedIndex.GetValue());

    // Into single mode and back: the range is made anew when none was kept.
    Randomizer::RandomNext chooser(4, 4);
    EXPECT_TRUE(chooser.singleMode);
    EXPECT_EQ(nullptr, chooser.range);
    EXPECT_TRUE(chooser.Contains(4));
    EXPECT_FALSE(chooser.Contains(5));
    // The arguments are minimum, maximum, starting value and whether to clear the history. The
    // single-mode chooser had no range object, so one must exist before the bounds below are read.
    chooser.Reconfigure(1, 3, 2, true);
    EXPECT_FALSE(chooser.singleMode);
    ASSERT_NE(nullptr, chooser.range);
    EXPECT_EQ(1, chooser.range->Min);
    EXPECT_EQ(3, chooser.range->Max);
    EXPECT_EQ(2, chooser.previous->LengthMax);  // HalfCeiled(2): a whole half steps up
    EXPECT_EQ(2, chooser.GetValue());
    chooser.Reconfigure(7, 7, true);
    EXPECT_TRUE(chooser.singleMode);
    EXPECT_EQ(7, chooser.GetValue());
    EXPECT_EQ(7, chooser.GetNext());
    ASSERT_NE(nullptr, chooser.range);  // kept while single
    chooser.Reconfigure(9, false);
    EXPECT_FALSE(chooser.singleMode);
    EXPECT_EQ(0, chooser.range->Min);
    EXPECT_EQ(9, chooser.range->Max);
    EXPECT_EQ(5, chooser.previous->LengthMax);  // HalfCeiled(9)
    // 9 has not been chosen here, so Contains asks about the bounds and not about the history.
    EXPECT_TRUE(chooser.Contains(9));

    Randomizer::RandomIndex index(4);
    index.Reconfigure(2, 6, false);
    EXPECT_EQ(2, index.range->Min);
    EXPECT_EQ(5, index.range->Max);
    // Minimum 1, array length 3 and starting index 2, which gives the indices 1 to 2.
    index.Reconfigure(1, 3, 2, true);
    EXPECT_EQ(2, index.GetValue());
    EXPECT_EQ(1, index.range->Min);
    EXPECT_EQ(2, index.range->Max);
    index.Reconfigure(1, 2, true);  // array length 2 from 1: the single index 1
    EXPECT_TRUE(index.singleMode);
    EXPECT_EQ(1, index.GetNext());
}

}  // namespace
