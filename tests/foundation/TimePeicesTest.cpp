/*
 * Checks timers that are advanced by hand, one frame time per call: a simple one, a repeating one
 * and a progress value that climbs in steps. Frame sets the length of a call, so the expected
 * results follow from counting calls. Timers built with a range draw a random duration, and those
 * tests check bounds instead of exact values.
 */
#include "foundation/TimePeices.h"

#include <gtest/gtest.h>

#include "FrameFixture.h"

using TimePeices = game::TimePeices;

class TimePeicesTest : public FrameFixture {};

TEST_F(TimePeicesTest, SimpleTimerClampsAtItsDurationUnlessOverrunIsAllowed) {
    Frame(0.25f);
    TimePeices::SimpleTimePiece plain(1.0f);
    TimePeices::SimpleTimePiece overrun;
    // With overrun allowed, the fifth tick gives a progress of 1.25 where the plain timer stays at
    // 1. Both count as finished from the fourth tick.
    overrun.ConfigureFixed(1.0f, true);
    for (int tick = 1; tick <= 5; ++tick) {
        plain.Advance();
        overrun.Advance();
        EXPECT_FLOAT_EQ(plain.GetProgress(), tick < 4 ? 0.25f * static_cast<float>(tick) : 1.0f) << tick;
        EXPECT_EQ(plain.IsFinished, tick >= 4);
        EXPECT_FLOAT_EQ(overrun.GetProgress(), 0.25f * static_cast<float>(tick));
    }
    EXPECT_EQ(plain.Elapsed, 1.0f);
    EXPECT_TRUE(overrun.IsFinished);
    // Returns true because the timer had run out, and starts it again from zero in the same call.
    EXPECT_TRUE(plain.AdvanceAndRestart());
    EXPECT_EQ(plain.Elapsed, 0.0f);
    EXPECT_FALSE(plain.IsFinished);
}

TEST_F(TimePeicesTest, RepeatingTimerFiresOncePerPeriodAndDropsTheExtraTime) {
    Frame(0.4f);
    TimePeices::RepeatingTimePiece timer(1.0f);
    // Three ticks of 0.4 s make 1.2 s and fire. The 0.2 s left over is dropped, so the next period
    // needs three full ticks again; carried over, it would bring the second firing forward to
    // about the fifth tick.
    const bool expected[] = {false, false, true, false, false, true};
    for (int tick = 0; tick < 6; ++tick) {
        EXPECT_EQ(timer.Tick(), expected[tick]) << tick;
        EXPECT_EQ(timer.Fired, expected[tick]);
        if (expected[tick]) {
            EXPECT_EQ(timer.Elapsed, 0.0f);
        }
    }
    EXPECT_EQ(timer.Completions, 2);
    timer.ResetState();
    EXPECT_EQ(timer.Completions, 0);
    EXPECT_TRUE(timer.Fired);  // kept by a reset
}

TEST_F(TimePeicesTest, RangedTimersDrawANewDurationAtEveryRestart) {
    Frame(5.0f);
    TimePeices::RepeatingTimePiece timer(2.0f, 4.0f);
    for (int i = 0; i < 5; ++i) {
        EXPECT_GE(timer.Duration, 2.0f);
        EXPECT_LE(timer.Duration, 4.0f);
        // Firing restarts the timer, which draws the duration that the next round checks.
        EXPECT_TRUE(timer.Tick());  // 5 s is past any duration of the range
    }
    TimePeices::SimpleTimePiece simple(2.0f, 4.0f);
    simple.RestartWithDuration(10.0f);  // a ranged timer replaces it at once
    EXPECT_LE(simple.Duration, 4.0f);
}

TEST_F(TimePeicesTest, SteppedProgressClimbsInEqualStepsToItsMaximum) {
    Frame(0.2f);
    TimePeices::SteppedProgress progress(2.0f);  // five steps of 0.4 s
    ASSERT_TRUE(progress.Tick());                // the first call is a step; its 0.2 s count too
    EXPECT_EQ(progress.GetValue(), 0.0f);
    int tick = 1;
    for (float value : {0.2f, 0.4f, 0.6f, 0.8f, 1.0f}) {
        // A step of 0.4 s takes two ticks. The opening call has already supplied the first 0.2 s,
        // so the first round needs one tick, and later rounds begin with a tick that changes
        // nothing.
        if (tick > 1) {
            EXPECT_FALSE(progress.Tick());
            EXPECT_FLOAT_EQ(progress.GetValue(), value - 0.2f);  // unchanged between steps
        }
        EXPECT_TRUE(progress.Tick());
        EXPECT_FLOAT_EQ(progress.GetValue(), value);
        tick += 2;
    }
    EXPECT_TRUE(progress.IsFinished);
    progress.ResetState();
    EXPECT_EQ(progress.GetValue(), 1.0f);  // stays finished until cleared
}

TEST_F(TimePeicesTest, StepFractionsOutsideTheOpenUnitRangeFallBackToAFifth) {
    // An integer is a number of steps and a float is the fraction itself. One step would be a
    // fraction of 1, which lies outside the open range just as 0 and 1.5 do.
    for (auto progress : {TimePeices::SteppedProgress(2.0f, 1), TimePeices::SteppedProgress(2.0f, 0),
                          TimePeices::SteppedProgress(2.0f, 1.5f)}) {
        EXPECT_EQ(progress.stepFraction, 0.2f);
    }
    EXPECT_EQ(TimePeices::SteppedProgress(2.0f, 4).stepFraction, 0.25f);
}

TEST_F(TimePeicesTest, RestartsAndEveryRangedStepForm) {
    Frame(0.25f);
    TimePeices::SimpleTimePiece timer(2.0f);
    timer.Advance();
    EXPECT_FALSE(timer.AdvanceAndCheck());
    timer.RestartWithDuration(4.0f, false);  // keeps the time run so far
    EXPECT_EQ(timer.Duration, 4.0f);
    EXPECT_EQ(timer.Elapsed, 0.5f);
    // 0.5 s of 4 s has run, so 1 - 0.125 = 0.875 remains.
    EXPECT_FLOAT_EQ(timer.GetRemainingFraction(), 0.875f);
    timer.RestartWithDuration(1.0f, true);
    EXPECT_EQ(timer.Elapsed, 0.0f);
    EXPECT_EQ(timer.GetRemaining(), 1.0f);

    struct Case {
        TimePeices::SteppedProgress progress;
        float fraction, min, max;
    };
    // The value arguments come as maximum, then minimum, and the minimum is 0 when left out. The
    // last case shows that the fallback to a fifth keeps the given range.
    const Case cases[] = {
        {TimePeices::SteppedProgress(2.0f, 4, 10.0f), 0.25f, 0.0f, 10.0f},
        {TimePeices::SteppedProgress(2.0f, 0.5f, 8.0f), 0.5f, 0.0f, 8.0f},
        {TimePeices::SteppedProgress(2.0f, 4, 10.0f, 2.0f), 0.25f, 2.0f, 10.0f},
        {TimePeices::SteppedProgress(2.0f, 0.25f, 10.0f, 2.0f), 0.25f, 2.0f, 10.0f},
        {TimePeices::SteppedProgress(2.0f, 0.0f, 6.0f, 1.0f), 0.2f, 1.0f, 6.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.fraction, c.progress.stepFraction);
        EXPECT_EQ(c.min, c.progress.valueRange.Min);
        EXPECT_EQ(c.max, c.progress.valueRange.Max);
    }
    // One step adds a quarter of the span of 8, so the value goes from 2 to 4. The opening call
    // counts 0.25 s, and the second completes the first 0.5 s.
    TimePeices::SteppedProgress ranged(2.0f, 4, 10.0f, 2.0f);  // steps of 0.5 s, values 2..10
    ASSERT_TRUE(ranged.Tick());
    EXPECT_EQ(ranged.GetValue(), 2.0f);
    EXPECT_TRUE(ranged.Tick());  // 0.5 s: the first step
    EXPECT_EQ(ranged.GetValue(), 4.0f);
    EXPECT_FALSE(ranged.Tick());
    EXPECT_EQ(ranged.GetValue(), 4.0f);
}
