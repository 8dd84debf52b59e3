/*
 * Pins the motion of a single spring and of its variants with a temporary tension. A step closes
 * the share tension × frame time of the remaining distance, and snaps to the target and settles
 * once that distance is within the margin. Friction weakens the first steps after a new target,
 * and settling is also what ends a temporary tension. Tests therefore set the frame time first,
 * then the target, then advance.
 */
#include "foundation/SpringUtils.h"

#include <gtest/gtest.h>

#include "FrameFixture.h"

using Spring = game::SpringUtils::Spring;
using SpringAdvanced = game::SpringUtils::SpringAdvanced;
using SpringAdvancedVariant = game::SpringUtils::SpringAdvancedVariant;
using Tension = game::SpringUtils::Tension;

class SpringTest : public FrameFixture {};

TEST_F(SpringTest, NewSpringIsSettledAtStartWithDefaults) {
    Spring spring;
    EXPECT_EQ(spring.CurrentTension().baseTension, 1.0f);
    EXPECT_EQ(spring.Target, 0.0f);
    EXPECT_EQ(spring.GetValue(), 0.0f);
    EXPECT_EQ(spring.Margin(), 0.001f);
    EXPECT_TRUE(spring.IsSettled);
    EXPECT_TRUE(spring.IsAtStart);
}

TEST_F(SpringTest, ClosesAShareOfTheDistanceEachFrameAndSnapsWithinTheMargin) {
    // 12 × 1/60 gives a share of 0.2 per step.
    Frame(1.0f / 60.0f);
    Spring spring(12.0f, 0.0f, 0.0f, 0.01f);
    spring.SetTarget(1.0f);
    float expected = 0.0f;
    int steps = 0;
    while (spring.IsMoving() && steps < 100) {
        // The snap is decided on the distance before the step, so a step that merely arrives
        // within the margin still leaves the spring moving.
        bool snaps = 1.0f - expected <= 0.01f;
        spring.Advance();
        expected = snaps ? 1.0f : expected + (1.0f - expected) * 0.2f;
        ASSERT_NEAR(spring.GetValue(), expected, 1e-5f) << "step " << steps;
        ++steps;
    }
    EXPECT_TRUE(spring.IsSettled);
    EXPECT_EQ(spring.GetValue(), 1.0f);
    EXPECT_EQ(steps, 22);  // 21 moving steps leave 0.8^21 = 0.0092 to go; the 22nd snaps
}

TEST_F(SpringTest, AnApproximatelyEqualTargetNeitherUnsettlesNorRestartsTheRamp) {
    Frame(0.05f);
    Spring settled(10.0f, 1.0f, 2.0f, 0.001f);
    // The sum is the next float above 1, which counts as the same target.
    settled.SetTarget(1.0f + 1e-7f);
    EXPECT_TRUE(settled.IsSettled);

    Spring moving(10.0f, 0.0f, 2.0f, 0.001f);
    moving.SetTarget(5.0f);
    moving.Advance();
    moving.Advance();
    float ramp = moving.CurrentTension().frictionNow;
    // The ramp must have fallen below 1 by now; otherwise the next check could not tell a kept
    // ramp from a restarted one.
    ASSERT_LT(ramp, 1.0f);
    moving.SetTarget(5.0f + 1e-7f);
    EXPECT_EQ(moving.CurrentTension().frictionNow, ramp);
    moving.SetTarget(6.0f);
    EXPECT_EQ(moving.CurrentTension().frictionNow, 1.0f);
}

TEST_F(SpringTest, AFullStepLandsOnTheTargetAndTheNextSettles) {
    Frame(0.5f);
    // 4 × 0.5 would be a share of 2 and carry the value to 6; the share is capped at 1, so it
    // lands on 3. Landing is not settling: the following step finds no distance left and settles.
    Spring spring(4.0f);
    spring.SetTarget(3.0f);
    spring.Advance();
    EXPECT_EQ(spring.GetValue(), 3.0f);
    EXPECT_FALSE(spring.IsSettled);
    spring.Advance();
    EXPECT_TRUE(spring.IsSettled);
}

TEST_F(SpringTest, FrictionRampHoldsTheFirstStepAndEndsAfterItsTime) {
    Frame(0.05f);
    Spring spring(10.0f, 0.0f, 2.0f, 0.001f);
    spring.SetTarget(10.0f);
    spring.Advance();
    EXPECT_EQ(spring.GetValue(), 0.0f);  // ramp at 1: no tension
    // Steps two to four. Friction is still active before each of them and ends with the fourth,
    // after 4 × 0.05 s.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(spring.CurrentTension().frictionActive);
        spring.Advance();
    }
    EXPECT_FALSE(spring.CurrentTension().frictionActive);  // 0.2 s of steps have passed
    float before = spring.GetValue();
    spring.Advance();
    EXPECT_NEAR(spring.GetValue(), before + (10.0f - before) * 0.5f, 1e-4f);  // full tension 10 * 0.05
}

TEST_F(SpringTest, AtStartFollowsSettlingAtTheStartValueOnly) {
    Frame(1.0f);
    Spring spring(1.0f, 2.0f);
    spring.SetImmediately(5.0f);
    EXPECT_TRUE(spring.IsAtStart);  // SetImmediately elsewhere leaves it as it was
    spring.SetTarget(7.0f);
    EXPECT_FALSE(spring.IsAtStart);
    // This settles the spring, but at 4 rather than at its start value 2, so the flag stays false.
    spring.SetImmediately(4.0f);
    EXPECT_FALSE(spring.IsAtStart);
    spring.SetTarget(2.0f);
    // Tension 1 over 1 s covers the whole distance in the first step; the second settles and sets
    // the flag again.
    spring.Advance();
    spring.Advance();
    EXPECT_TRUE(spring.IsSettled);
    EXPECT_TRUE(spring.IsAtStart);
}

TEST_F(SpringTest, TemporaryTensionRestoresTheFirstSavedTensionOnSettling) {
    Frame(0.1f);
    SpringAdvanced spring(3.0f);
    spring.SetTarget(1.0f);
    spring.SetTemporaryTension(5.0f);
    spring.SetTemporaryTension(7.0f);
    EXPECT_EQ(spring.CurrentTension().baseTension, 7.0f);
    spring.SetTension(4.0f);  // only the tension to restore changes
    EXPECT_EQ(spring.CurrentTension().baseTension, 7.0f);
    // Settling by an immediate value also ends the temporary tension. It returns to the 4 set
    // meanwhile, not to 5 or 7.
    spring.SetImmediately(1.0f);
    EXPECT_FALSE(spring.HasTemporaryTension());
    EXPECT_EQ(spring.CurrentTension().baseTension, 4.0f);
}

TEST_F(SpringTest, PresetTemporaryTensionRunsUntilSettledThenReturns) {
    Frame(0.1f);
    // 6 is the spring's own tension and 1 the preset that SetTargetWithPreset switches to until
    // the spring settles.
    SpringAdvancedVariant spring(6.0f, 1.0f);
    spring.SetTargetWithPreset(1.0f);
    spring.Advance();
    EXPECT_NEAR(spring.GetValue(), 0.1f, 1e-6f);  // tension 1 at 0.1 s
    while (spring.IsMoving()) {
        spring.Advance();
    }
    EXPECT_EQ(spring.CurrentTension().baseTension, 6.0f);
}

TEST_F(SpringTest, TextForms) {
    // Zero friction leaves out the bracketed part.
    EXPECT_EQ(Tension(1.5f, 0.0f).ToString(), "Tension: 1.50");
    EXPECT_EQ(Tension(1.0f, 2.0f).ToString(), "Tension: 1.00 (friction: 2.00, friction now: 100%)");
    Spring spring(1.0f, 0.0f, 0.0f, 0.01f);
    spring.SetTarget(2.0f);
    EXPECT_EQ(spring.Describe(1),
              "Elastic - TargetValue 2.00, SmoothValue 0.00, Tension: 1.00, Margin 0.0100");
    // A settled spring writes only its target, without value or tension.
    EXPECT_EQ(Spring().ToString(), "Elastic - TargetValue 0.00");
}

TEST_F(SpringTest, AdvancedSpringTemporaryTargetsAndTheirText) {
    Frame(0.1f);
    Spring plain;
    plain.SetTargetAndAdvance(2.0f);
    EXPECT_NEAR(plain.GetValue(), 0.2f, 1e-6f);  // tension 1 for 0.1 s closes a tenth

    SpringAdvanced spring(3.0f);
    spring.SetTension(5.0f);  // no temporary tension: the current one is replaced
    EXPECT_EQ(spring.CurrentTension().baseTension, 5.0f);
    EXPECT_EQ(spring.Describe(0), "Elastic Advanced - TargetValue 0.00");
    spring.SetTargetWithTemporaryTension(1.0f, 10.0f);
    EXPECT_TRUE(spring.HasTemporaryTension());
    EXPECT_EQ(spring.Target, 1.0f);
    // The percentage compares the temporary tension with the one to be restored: 10 / 5 = 200%.
    EXPECT_EQ(spring.Describe(0), "Elastic Advanced - TargetValue 1.00, SmoothValue 0.00, Temporary Tension 200%");
    EXPECT_EQ(spring.ToString(),
              "Elastic Advanced - TargetValue 1.00, SmoothValue 0.00, Temporary Tension 200%, Tension: 10.00");
    spring.Advance();
    EXPECT_NEAR(spring.GetValue(), 1.0f, 1e-6f);  // 10 × 0.1 closes the whole distance
    // The value has already arrived; this step settles the spring, which brings back tension 5.
    spring.Advance();
    EXPECT_FALSE(spring.HasTemporaryTension());
    EXPECT_EQ(spring.CurrentTension().baseTension, 5.0f);
}

TEST_F(SpringTest, ADistanceOfExactlyTheMarginSnaps) {
    Frame(0.1f);
    // The margin equals the whole distance, so the comparison must be inclusive. An ordinary step
    // would reach only 0.05. SetTarget still unsettles the spring, though the target already lies
    // within the margin.
    Spring spring(1.0f, 0.0f, 0.0f, 0.5f);
    spring.SetTarget(0.5f);
    EXPECT_TRUE(spring.IsMoving());
    spring.Advance();
    EXPECT_EQ(spring.GetValue(), 0.5f);
    EXPECT_TRUE(spring.IsSettled);
}
