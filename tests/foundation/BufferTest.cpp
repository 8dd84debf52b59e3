/*
 * Checks the fixed-capacity float and int buffers, the running extremes and the stepped float. A
 * buffer fills from slot 0 and, once full, drops its oldest value for each new one; its queries
 * read the slots in use, while its text shows the whole storage. Each test builds its own objects,
 * but the log switch is a shared static, so the test that turns it on also turns it off.
 */
#include <gtest/gtest.h>

#include "engine/scene/Debug.h"
#include "foundation/MathUtils.h"
#include "foundation/GameLog.h"

namespace {
using game::MathUtils;

TEST(BufferTest, SlidesOnceFull) {
    MathUtils::Buffer buffer(3);
    for (float v : {1.0f, 2.0f, 3.0f, 4.0f}) {
        buffer.Add(v);
    }
    // The fourth value pushes out the 1, so the average is (2 + 3 + 4) / 3 = 3 and the dropped
    // value is no longer found.
    EXPECT_EQ((std::vector<float>{2, 3, 4}), buffer.array);
    EXPECT_EQ(3.0f, buffer.GetAverage());
    EXPECT_EQ(4.0f, buffer.GetLast());
    EXPECT_EQ(2.0f, buffer.GetMinimum());
    EXPECT_TRUE(buffer.Contains(3));
    EXPECT_FALSE(buffer.Contains(1));
}

TEST(BufferTest, AveragesOnlyTheSlotsInUseAndPrintsTheWholeStorage) {
    MathUtils::Buffer buffer(4);
    EXPECT_EQ(-1.0f, buffer.GetAverage());
    EXPECT_EQ("Buffer: [empty]", buffer.ToString());
    buffer.Add(2.0f);
    EXPECT_EQ(2.0f, buffer.GetMaximum());
    buffer.Add(6.0f);
    // (2 + 6) / 2 = 4; dividing by the capacity of 4 would give 2.
    EXPECT_EQ(4.0f, buffer.GetAverage());
    EXPECT_EQ("Buffer: [2.00, 6, 0, 0]", buffer.ToString());
}

TEST(BufferTest, LengthBelowOneIsLoggedAndBecomesOne) {
    engine::LogCapture capture;
    // The capture must exist and logging must be on before the constructor runs, because the
    // message is written there.
    game::GameLog::m_enabled = true;
    MathUtils::Buffer buffer(0);
    game::GameLog::m_enabled = false;
    EXPECT_TRUE(capture.Contains(
        "MTUT: CTBF: ERROR: attempt to create a buffer of length 0 - overriding to length of 1"));
    buffer.Add(5.0f);
    buffer.Add(7.0f);
    EXPECT_EQ(1, buffer.LengthMax);
    EXPECT_EQ(7.0f, buffer.GetLast());
    EXPECT_EQ(7.0f, buffer.GetAverage());
}

TEST(BufferTest, IntBufferMagnitudeQueriesReturnStoredValues) {
    MathUtils::BufferInt buffer(4);
    for (int32_t v : {-5, 3, -1}) {
        buffer.Add(v);
    }
    // Smallest and largest compare magnitudes but return the signed value: -5, 3 and -1 have
    // magnitudes 5, 3 and 1. The minimum compares the signed values themselves.
    EXPECT_EQ(-1, buffer.GetSmallest());
    EXPECT_EQ(-5, buffer.GetLargest());
    EXPECT_EQ(-5, buffer.GetMinimum());
    EXPECT_EQ(-1.0f, buffer.GetAverage());
    EXPECT_EQ("IntBuffer: [-5, 3, -1, 0]", buffer.ToString());
}

TEST(BufferTest, ShrinkingWhileKeepingCountersTreatsTheBufferAsFull) {
    MathUtils::BufferInt buffer(4);
    buffer.Add(1);
    buffer.Add(2);
    buffer.Add(3);
    // False keeps the counters, but three stored values do not fit two slots. The next add
    // therefore slides, puts 9 in the last slot and leaves the index at 2.
    buffer.SetNewLength(2, false);
    buffer.Add(9);  // must not write past the new storage
    EXPECT_EQ(2, buffer.NextFreeIndex);
    EXPECT_EQ(9, buffer.GetLast());
}

TEST(BufferTest, GrowingAFullBufferWhileKeepingCountersFillsOnward) {
    MathUtils::BufferInt buffer(2);
    for (int32_t v : {1, 2, 3}) {
        buffer.Add(v);
    }
    // After three adds into two slots the next free index is 2, so 9 goes to slot 2 of the grown
    // storage and the index moves to 3.
    buffer.SetNewLength(4, false);
    buffer.Add(9);  // lands in the next slot in use, not past the slots the queries read
    EXPECT_EQ(3, buffer.NextFreeIndex);
    EXPECT_EQ(9, buffer.GetLast());
    EXPECT_TRUE(buffer.Contains(9));
    EXPECT_EQ(3.0f, buffer.GetAverage());  // the kept slots were zeroed: (0 + 0 + 9) / 3
}

TEST(BufferTest, RunningValuesTakeTheFirstAndThenStrictImprovements) {
    MathUtils::RunningInt running(true);
    EXPECT_TRUE(running.CheckAgainst(7));
    // A tie is no improvement: true means that the result has just been replaced.
    EXPECT_FALSE(running.CheckAgainst(7));
    EXPECT_TRUE(running.CheckAgainst(3));
    EXPECT_EQ(3, running.result);
    MathUtils::RunningFloat highest(false);
    highest.Add(1.0f);
    EXPECT_FALSE(highest.CheckAgainst(0.5f));
    EXPECT_EQ(1.0f, highest.result);
}

TEST(BufferTest, SteppedFloatWrapsOrRebounds) {
    MathUtils::SteppedFloat wrapping(0.25f, 0.0f, 1.0f);
    std::vector<float> seen;
    for (int i = 0; i < 6; ++i) {
        seen.push_back(wrapping.GetNext());
    }
    // Each call steps first and then returns, so the first value is 0.25 and not 0. The upper
    // bound is itself a valid result, and the step after it restarts at the lower bound. Quarters
    // are exact in binary, which permits exact comparison.
    EXPECT_EQ((std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 0.0f, 0.25f}), seen);
    MathUtils::SteppedFloat bouncing(0.25f, 0.0f, 1.0f, true);
    for (int i = 0; i < 4; ++i) {
        bouncing.GetNext();
    }
    // Four calls climb to 1.0; the fifth turns back and flips the sign of the step itself, so 0.75
    // and then 0.5 follow.
    EXPECT_EQ(0.75f, bouncing.GetNext());
    EXPECT_EQ(-0.25f, bouncing.step);
    EXPECT_EQ(0.5f, bouncing.GetNext());
}

TEST(BufferTest, FloatQueriesAndAddAndGetForms) {
    MathUtils::Buffer buffer(4);
    // An empty buffer answers -1, which can also be a stored value, so a caller needs IsEmpty to
    // tell the two apart.
    EXPECT_EQ(-1.0f, buffer.GetMinimum());
    EXPECT_EQ(-1.0f, buffer.GetLast());
    // The zeros that fill unused slots do not count as content.
    EXPECT_FALSE(buffer.Contains(0));
    EXPECT_EQ(-3.0f, buffer.AddAndGetMinimum(-3.0f));  // one value: slot 0 as stored
    EXPECT_EQ(-3.0f, buffer.AddAndGetMaximum(-5.0f));
    EXPECT_EQ(-3.0f, buffer.AddAndGetSmallest(4.0f));
    EXPECT_EQ(-5.0f, buffer.AddAndGetLargest(2.0f));
    EXPECT_EQ(1.5f, buffer.AddAndGetAverage(5.0f));  // slides: -5, 4, 2, 5
    EXPECT_EQ(-5.0f, buffer.GetMinimum());
    EXPECT_EQ(5.0f, buffer.GetMaximum());
    EXPECT_EQ(2.0f, buffer.GetSmallest());
    EXPECT_EQ(-5.0f, buffer.GetLargest());  // tie of magnitudes keeps the earlier slot
    EXPECT_EQ(-5.0f, buffer.Get(static_cast<MathUtils::Buffer::Operation>(9)));  // unknown goal: slot 0
    EXPECT_TRUE(buffer.Contains(-5));
    buffer.Clear();
    EXPECT_TRUE(buffer.IsEmpty);
    EXPECT_EQ(-1.0f, buffer.GetAverage());
    EXPECT_EQ(0, buffer.TotalStored);
}

TEST(BufferTest, IntQueriesAndAddAndGetForms) {
    MathUtils::BufferInt buffer(3);
    EXPECT_EQ(-1, buffer.GetMaximum());
    EXPECT_EQ(-1.0f, buffer.GetAverage());
    EXPECT_EQ(-1, buffer.GetLast());
    EXPECT_FALSE(buffer.Contains(-1));
    EXPECT_EQ("IntBuffer: [empty]", buffer.ToString());
    EXPECT_EQ(7, buffer.AddAndGetMinimum(7));
    EXPECT_EQ(7.0f, buffer.GetAverage());  // one value
    EXPECT_EQ(7, buffer.AddAndGetMaximum(-2));
    EXPECT_EQ(-2, buffer.AddAndGetSmallest(4));
    EXPECT_EQ(-6, buffer.AddAndGetLargest(-6));  // slides: -2, 4, -6
    EXPECT_EQ(2.0f, buffer.AddAndGetAverage(8));  // 4, -6, 8
    EXPECT_EQ(8, buffer.GetLast());
    EXPECT_TRUE(buffer.Contains(-6));
    EXPECT_FALSE(buffer.Contains(7));
    EXPECT_EQ(4, buffer.Get(static_cast<MathUtils::BufferInt::Operation>(7)));
    // True resets the counters along with the length, so the next add starts again at slot 0.
    buffer.SetNewLength(2, true);
    EXPECT_TRUE(buffer.IsEmpty);
    EXPECT_EQ("IntBuffer: [empty]", buffer.ToString());
    buffer.Add(1);
    EXPECT_EQ("IntBuffer: [1, 0]", buffer.ToString());
}

TEST(BufferTest, RunningMaximumAndFloatMinimum) {
    MathUtils::RunningFloat minimum(true);
    EXPECT_EQ(-1.0f, minimum.result);
    // The first value replaces the initial -1 without being compared; otherwise 2.5 could not
    // become the minimum.
    minimum.Add(2.5f);
    minimum.Add(3.0f);
    EXPECT_EQ(2.5f, minimum.result);
    EXPECT_TRUE(minimum.CheckAgainst(-1.0f));
    EXPECT_EQ(-1.0f, minimum.result);
    MathUtils::RunningInt maximum(false);
    maximum.Add(-4);
    EXPECT_EQ(-4, maximum.result);
    EXPECT_FALSE(maximum.CheckAgainst(-5));
    EXPECT_TRUE(maximum.CheckAgainst(2));
    maximum.Add(1);
    EXPECT_EQ(2, maximum.result);
}

TEST(BufferTest, SetNewReplacesTheStorageAndMinimumScansEverySlot) {
    MathUtils::Buffer buffer(3);
    for (float v : {4.0f, 1.0f, 3.0f}) {
        buffer.Add(v);
    }
    EXPECT_EQ(1.0f, buffer.GetMinimum());
    buffer.SetNew(2, true);
    EXPECT_TRUE(buffer.IsEmpty);
    EXPECT_EQ((std::vector<float>{0, 0}), buffer.array);
    buffer.Add(5.0f);
    buffer.Add(-2.0f);
    buffer.Add(7.0f);
    EXPECT_EQ((std::vector<float>{-2, 7}), buffer.array);
    EXPECT_EQ(-2.0f, buffer.GetMinimum());
}

TEST(BufferTest, AStepLongerThanTheRangeIsWrappedIntoIt) {
    MathUtils::SteppedFloat stepped(2.5f, 0.0f, 1.0f);  // 2.5 wraps to 0.5
    EXPECT_EQ(0.5f, stepped.step);
    EXPECT_EQ(0.5f, stepped.GetNext());
    EXPECT_EQ(1.0f, stepped.GetNext());
}

}  // namespace
