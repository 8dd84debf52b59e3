/*
 * Feeds the static segment tracker by hand and steps it forward one row at a time, checking what
 * it calls the last, current and next segment as rows run out. Segments are added first, then
 * Forward uses up their rows, and a change happens inside the step that finishes a segment. The
 * closing test needs no tracker state and checks the small value types alone.
 */
#include <gtest/gtest.h>

#include "level/track/SegmentTracker.h"
#include "level/track/TrackFixture.h"
#include "platform/PlayerProfiler.h"

namespace game {
namespace {

class SegmentTrackerTest : public testing::TrackFixture {
protected:
    // Tracker and profiler are both static, so segments and survival counts from an earlier test
    // would otherwise add to this one's.
    void SetUp() override {
        TrackFixture::SetUp();
        SegmentTracker::Reset();
        PlayerProfiler::ResetForTests();
    }
    // Adds a segment with the arguments that matter here. The 7, 3 and false are the same for each
    // segment, and no test in this suite reads them back.
    static void Add(int32_t number, SegmentType type, int32_t rows, float offset, int32_t difficulty = 0) {
        SegmentTracker::AddSegment(number, type, difficulty, 7, rows, offset, 3, false);
    }
    // One call per row, so a segment change can fall in the middle of the loop, as it does in
    // Forward(5) below.
    static void Forward(int32_t rows) {
        for (int32_t i = 0; i < rows; ++i) {
            SegmentTracker::OnMoveForward();
        }
    }
};

TEST_F(SegmentTrackerTest, FirstSegmentCountsFromTheStartingRow) {
    Add(0, SegmentType::Level, 10, 0.0f, 3);
    Add(1, SegmentType::End, 6, 10.0f, 4);
    // Of the first segment's 10 rows 8 are left before any move, so the first segment is 2 rows
    // shorter to count than its length.
    EXPECT_EQ(8, SegmentTracker::RowsLeftThisSegment());
    // With no segment left behind yet, the answers are the text Null, the number -1 and the type
    // Start. The same three stand for a missing next segment further down.
    EXPECT_EQ("Null", SegmentTracker::LastSegmentIDAsString());
    EXPECT_EQ(-1, SegmentTracker::LastSegmentTypeAsInt());
    EXPECT_EQ(SegmentType::Start, SegmentTracker::LastSegmentType());
    Forward(7);
    EXPECT_EQ(0, SegmentTracker::CurrentSegmentCount());
    Forward(1);  // the first row of the second segment
    EXPECT_EQ(1, SegmentTracker::CurrentSegmentCount());
    // The survival is booked for the type of the segment just left, Level, not for the End segment
    // being entered.
    EXPECT_EQ(1, PlayerProfiler::SurvivedCount(static_cast<int32_t>(SegmentType::Level)));
    EXPECT_EQ(0, SegmentTracker::LastSegmentID().Number);
    // The text is the segment's difficulty, 3, and not its number, which is 0.
    EXPECT_EQ("3", SegmentTracker::LastSegmentIDAsString());
    EXPECT_EQ(SegmentType::End, SegmentTracker::CurrentSegmentType());
    // From the second segment on the full length counts: 6 rows, with none taken off for the
    // start.
    EXPECT_EQ(6, SegmentTracker::RowsLeftThisSegment());
    EXPECT_FALSE(SegmentTracker::HasNextSegment());
    EXPECT_EQ(-1, SegmentTracker::NextSegmentTypeAsInt());
    EXPECT_EQ("Null", SegmentTracker::NextSegmentIDAsString());
    EXPECT_EQ(SegmentType::Start, SegmentTracker::NextSegmentType());
}

TEST_F(SegmentTrackerTest, LaterChangesMoveAlongTheQueue) {
    Add(0, SegmentType::Level, 4, 0.0f, 1);
    Add(1, SegmentType::Level, 5, 4.0f, 2);
    Add(2, SegmentType::End, 3, 9.0f, 3);
    // The first segment has 4 - 2 = 2 rows to go, so two steps make segment 1 current and leave
    // segment 2 as next.
    Forward(2);
    EXPECT_TRUE(SegmentTracker::HasNextSegment());
    EXPECT_EQ(2, SegmentTracker::NextSegmentID().Number);
    Forward(5);
    EXPECT_EQ(2, SegmentTracker::CurrentSegmentCount());
    EXPECT_EQ(1, SegmentTracker::LastSegmentID().Number);
    EXPECT_EQ(2, SegmentTracker::CurrentSegmentID().Number);
    EXPECT_EQ("3", SegmentTracker::LatestSegementIDAsString());
}

TEST_F(SegmentTrackerTest, ACountThatEndsWithNothingQueuedStaysOnItsSegment) {
    Add(0, SegmentType::Level, 4, 0.0f);
    Forward(2);  // the first change takes the only segment as the last one
    // The count had restarted at the segment's full 4 rows, so four more steps end it a second
    // time. With nothing queued, the change is counted but the segment stays current and its rows
    // start over.
    Forward(4);
    EXPECT_EQ(2, SegmentTracker::CurrentSegmentCount());
    EXPECT_EQ(0, SegmentTracker::CurrentSegmentID().Number);
    EXPECT_EQ(4, SegmentTracker::RowsLeftThisSegment());
}

TEST_F(SegmentTrackerTest, OffsetsAnswerByNumberAndWarnOutsideTheList) {
    Add(0, SegmentType::Level, 10, 0.0f);
    Add(1, SegmentType::Level, 10, 10.0f);
    EXPECT_EQ(10.0f, SegmentTracker::GetSegmentOffset(1));
    // A number past the end of the list gives 0 and a logged message instead of failing.
    EXPECT_EQ(0.0f, SegmentTracker::GetSegmentOffset(2));
    EXPECT_TRUE(
        log.Contains("SGTK: ERROR: Was unable to find segmentNumber 2 in segmentOffsets, whose indexes range "
                     "from 0 to 1"));
    // Offsets are stored by position. Two are already there, so segment 5 lands at index 2, and
    // asking for segment 2 then gives its 20.
    Add(5, SegmentType::Level, 10, 20.0f);
    EXPECT_TRUE(log.Contains(
        "BTTK: DEBUG: Problem adding Segment Offset - Segment 5's offset was stored under index 2."));
    EXPECT_EQ(20.0f, SegmentTracker::GetSegmentOffset(2));
}

TEST(SegmentValues, TextsOfSegmentIdentitiesAndPairs) {
    // The difficulty becomes a letter counted from A: 0 is A, 2 is C and 25 is Z.
    EXPECT_EQ("LevelA", SegmentID(SegmentType::Level, 0).ToString());
    EXPECT_EQ("EndC", SegmentID(SegmentType::End, 2).ToString());
    EXPECT_EQ("Z", SegmentID(SegmentType::Start, 25).DifficultyChar());
    EXPECT_EQ(2, SegmentID(SegmentType::Level, 0).TypeAsInt());
    EXPECT_EQ("12", SegmentTracker::SegmentID(1, SegmentType::Level, 12, 0, 30).ToString());
    // A pair made from one float drops the fraction and leaves the second value at -1, the null
    // mark. One null is enough for hasNull, while isNull needs both.
    const intPair fromFloat(2.7f);
    EXPECT_EQ(2, fromFloat.i);
    EXPECT_EQ(-1, fromFloat.j);
    EXPECT_TRUE(fromFloat.hasNull());
    EXPECT_FALSE(fromFloat.isNull());
    EXPECT_TRUE(intPair(-1, -1).isNull());
    // Fractions are cut toward zero, so -3.9 becomes -3 and not -4.
    EXPECT_EQ(intPair(-3, 4), intPair(-3.9f, 4.2f));
}

}  // namespace
}  // namespace game
