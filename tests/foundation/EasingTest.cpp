/*
 * Checks the easing and wave curves against hand-computed points, then the countdown step built on
 * frame time. Tables pair a curve with an input and an expected value, once for the forms that
 * return their result and once for the forms that write it back through a reference. Two further
 * tests check properties of a curve rather than points. The countdown tests need a frame to be run
 * first, since the step takes its elapsed time from there and not from an argument.
 */
#include "foundation/Easing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "FrameFixture.h"

using game::Easing;

namespace {

// The lambda fixes the extra arguments, so curves with different parameter lists all fit the one
// shape of float in, float out.
struct CurveCase {
    const char* name;
    std::function<float(float)> curve;
    float t;
    float expected;
};

}  // namespace

// Covers each curve at its ends, its peak or dip and its fallbacks for bad arguments. An exponent
// of 1 or less leaves t unchanged, a wobble amount above 1 is replaced by the default dip of 0.25,
// and a split of exactly 0 or 1 gives the symmetric curve.
TEST(EasingTest, CurvesMatchTheirKnownPoints) {
    // Squared in-out at 0.25 is 2 * 0.25^2 = 0.125. A wobble reaches 1 at its point, dips halfway
    // through the rest and ends at 1: with point 0.5 and amount 0.1 it is at 0.9 for t = 0.75.
    // Four steps at 0.3125 stand a quarter into the second step, so the result is 0.25 + 0.25 * (1
    // - cos(pi / 4)) / 2, about 0.2866.
    const std::vector<CurveCase> cases = {
        {"power in-out below half", [](float t) { return Easing::EasePower(t, true, true, 2); }, 0.25f,
         0.125f},
        {"power in-out above half", [](float t) { return Easing::EasePower(t, true, true, 2); }, 0.75f,
         0.875f},
        {"power n 1 is t", [](float t) { return Easing::EasePower(t, true, true, 1); }, 0.3f, 0.3f},
        {"power n 0 is t", [](float t) { return Easing::EasePower(t, true, false, 0); }, 0.3f, 0.3f},
        {"power negative n is t", [](float t) { return Easing::EasePower(t, -3); }, 0.3f, 0.3f},
        {"power out", [](float t) { return Easing::EasePower(t, 2); }, 0.5f, 0.75f},
        {"sine at 0", [](float t) { return Easing::EaseSine(t); }, 0.0f, 0.0f},
        {"sine at half", [](float t) { return Easing::EaseSine(t); }, 0.5f, 0.70710677f},
        {"sine at 1", [](float t) { return Easing::EaseSine(t); }, 1.0f, 1.0f},
        {"sine in-out half", [](float t) { return Easing::EaseSine(t, true, true); }, 0.5f, 0.5f},
        {"sine no flags is t", [](float t) { return Easing::EaseSine(t, false, false); }, 0.3f, 0.3f},
        {"arch below 0 is clamped", [](float t) { return Easing::EaseArch(t); }, -0.2f, 0.0f},
        {"arch above 1 is clamped", [](float t) { return Easing::EaseArch(t); }, 1.3f, 0.0f},
        {"arch peak", [](float t) { return Easing::EaseArch(t); }, 0.5f, 1.0f},
        {"wobble start", [](float t) { return Easing::EaseWobble(t, 0.1f, 0.5f); }, 0.0f, 0.0f},
        {"wobble at point", [](float t) { return Easing::EaseWobble(t, 0.1f, 0.5f); }, 0.5f, 1.0f},
        {"wobble dip", [](float t) { return Easing::EaseWobble(t, 0.1f, 0.5f); }, 0.75f, 0.9f},
        {"wobble end", [](float t) { return Easing::EaseWobble(t, 0.1f, 0.5f); }, 1.0f, 1.0f},
        {"wobble bad amount dips by default", [](float t) { return Easing::EaseWobble(t, 1.5f); }, 0.75f,
         0.75f},
        {"wobble amount 1 dips to 0", [](float t) { return Easing::EaseWobble(t, 1.0f); }, 0.75f, 0.0f},
        {"wobble early dip", [](float t) { return Easing::EaseWobbleEarly(t, 0.2f); }, 0.625f, 0.8f},
        {"wobble late end", [](float t) { return Easing::EaseWobbleLate(t); }, 1.0f, 1.0f},
        {"steps first step", [](float t) { return Easing::EaseSteps(t, 4); }, 0.25f, 0.25f},
        {"steps half", [](float t) { return Easing::EaseSteps(t, 4); }, 0.5f, 0.5f},
        {"steps between", [](float t) { return Easing::EaseSteps(t, 4); }, 0.375f, 0.375f},
        {"steps rise eased", [](float t) { return Easing::EaseSteps(t, 4); }, 0.3125f, 0.28661165f},
        {"steps end", [](float t) { return Easing::EaseSteps(t, 4); }, 1.0f, 1.0f},
        {"one step is a sine ease", [](float t) { return Easing::EaseSteps(t, 1); }, 0.5f, 0.5f},
        {"split peak", [](float t) { return Easing::EaseSplit(t, 0.25f); }, 0.25f, 1.0f},
        {"split falling half", [](float t) { return Easing::EaseSplit(t, 0.25f); }, 0.625f, 0.5f},
        {"split end", [](float t) { return Easing::EaseSplit(t, 0.25f); }, 1.0f, 0.0f},
        {"split 0 is symmetric", [](float t) { return Easing::EaseSplit(t, 0.0f); }, 0.5f, 1.0f},
        {"split 1 is symmetric", [](float t) { return Easing::EaseSplit(t, 1.0f); }, 0.25f, 0.5f},
        {"scaled split overshoot", [](float t) { return Easing::EaseScaledSplit(t, 1.2f); }, 0.5f, 1.2f},
        {"scaled split end", [](float t) { return Easing::EaseScaledSplit(t, 1.2f); }, 1.0f, 1.0f},
        {"scaled split bad split", [](float t) { return Easing::EaseScaledSplit(t, 1.2f, 1.5f); }, 0.5f,
         1.2f},
        {"wave01 start", [](float t) { return Easing::SineWave01(t); }, 0.0f, 0.0f},
        {"wave01 top", [](float t) { return Easing::SineWave01(t); }, 0.5f, 1.0f},
        {"wave01 end", [](float t) { return Easing::SineWave01(t); }, 1.0f, 0.0f},
        {"wave11 quarter", [](float t) { return Easing::SineWave11(t); }, 0.25f, 1.0f},
        {"wave11 half", [](float t) { return Easing::SineWave11(t); }, 0.5f, 0.0f},
        {"wave11 three quarters", [](float t) { return Easing::SineWave11(t); }, 0.75f, -1.0f},
        {"flat wave", [](float t) { return Easing::SineWave(t, 3.0f, 3.0f); }, 0.37f, 3.0f},
        {"wave01 power", [](float t) { return Easing::SineWave01(t, 1.0f, 2); }, 0.25f, 0.75f},
        {"wave01 power top", [](float t) { return Easing::SineWave01(t, 1.0f, 2); }, 0.5f, 1.0f},
        {"wave01 power duration", [](float t) { return Easing::SineWave01(t, 2.0f, 2); }, 0.5f, 0.75f},
        {"pause start", [](float t) { return Easing::EaseSinePause(t, 0.5f); }, 0.0f, 0.0f},
        {"pause rest", [](float t) { return Easing::EaseSinePause(t, 0.5f); }, 0.5f, 0.5f},
        {"pause end", [](float t) { return Easing::EaseSinePause(t, 0.5f); }, 1.0f, 1.0f},
        {"pause bad split", [](float t) { return Easing::EaseSinePause(t, 1.0f); }, 0.5f, 0.5f},
        {"pause wraps t", [](float t) { return Easing::EaseSinePause(t); }, 1.25f,
         Easing::EaseSinePause(0.25f)},
        {"hump", [](float t) { return Easing::HumpWave(t); }, 0.5f, 1.0f},
        {"hump second unit", [](float t) { return Easing::HumpWave(t); }, 1.5f, -1.0f},
        {"hump negative", [](float t) { return Easing::HumpWave(t); }, -0.5f, -1.0f},
        {"dwell crossing", [](float t) { return Easing::DwellWave(t); }, 1.0f, 0.0f},
        {"dwell top", [](float t) { return Easing::HumpWave(t, true); }, 0.5f, 1.0f},
    };
    for (const CurveCase& c : cases) {
        // The tolerance absorbs float rounding in the sine and power calls. The streamed name
        // identifies the failing row, and the loop goes on to the next one.
        EXPECT_NEAR(c.curve(c.t), c.expected, 2e-6f) << c.name;
    }
}

TEST(EasingTest, SplitAtHalfEqualsTheSineWaveForAnyBlend) {
    // With the peak in the middle the rise and fall are equally long, so the blend must change
    // nothing. The sample points lie on the rise, at the peak and on the fall.
    for (float blend : {0.0f, 0.5f, 1.0f}) {
        for (float t : {0.1f, 0.3f, 0.5f, 0.8f}) {
            EXPECT_NEAR(Easing::SplitCurve(t, 0.5f, blend), Easing::SineWave01(t), 1e-6f);
        }
    }
}

TEST(EasingTest, SinePauseRestsWithZeroSlopeAtTheSplit) {
    // The samples lie 0.001 to either side of the split. A curve crossing 0.5 with slope 1 would
    // be off by 0.001 there, a hundred times the tolerance, so passing means that the curve is
    // nearly flat.
    float before = Easing::EaseSinePause(0.499f);
    float after = Easing::EaseSinePause(0.501f);
    EXPECT_NEAR(before, 0.5f, 1e-5f);
    EXPECT_NEAR(after, 0.5f, 1e-5f);
}

TEST(EasingTest, InPlaceFormsWriteTheCurveBack) {
    float t = 0.5f;
    // std::ref selects the form that stores its result in t; passing t itself would select the one
    // that returns it.
    Easing::EaseSine(std::ref(t));
    EXPECT_NEAR(t, 0.70710677f, 1e-6f);
    float u = 1.0f;
    // The second argument is a duration: 1 of 2 is the halfway point, where the arch peaks at 1.
    // Without it, an input of 1 would be the end of the arch and give 0.
    Easing::EaseArch(std::ref(u), 2.0f);
    EXPECT_NEAR(u, 1.0f, 1e-6f);
}

// Covers the flag combinations, default arguments, split blending and the phase helpers that the
// first table leaves out.
TEST(EasingTest, RemainingCurveFormsMatchTheirKnownPoints) {
    // Where a sine ease also takes an exponent, the power comes first: 0.5 becomes 1 - 0.5^2 =
    // 0.75, and sin(0.75 * pi / 2) is about 0.9239. The opposite order would give about 0.914.
    // Halfway through the shorter side of an uneven split, a blend of 1 gives 0.75 and a blend of
    // 0 gives 0.5. The phase helper undoes the wave: it multiplies by the divisor, subtracts the
    // offset, then takes asin / (2 * pi), divided by the frequency.
    const std::vector<CurveCase> cases = {
        {"power in only", [](float t) { return Easing::EasePower(t, true, false, 3); }, 0.5f, 0.125f},
        {"power out only", [](float t) { return Easing::EasePower(t, false, true, 3); }, 0.5f, 0.875f},
        {"power no flags", [](float t) { return Easing::EasePower(t, false, false, 3); }, 0.3f, 0.3f},
        {"sine in only", [](float t) { return Easing::EaseSine(t, true, false); }, 0.5f, 0.29289323f},
        {"sine of power out", [](float t) { return Easing::EaseSine(t, false, true, 2); }, 0.5f, 0.9238795f},
        {"sine of power in-out", [](float t) { return Easing::EaseSine(t, true, true, 2); }, 0.25f, 0.03806023f},
        {"wobble default dip", [](float t) { return Easing::EaseWobble(t); }, 0.75f, 0.75f},
        {"wobble rise", [](float t) { return Easing::EaseWobble(t); }, 0.25f, 0.29289323f},
        {"wobble early default dip", [](float t) { return Easing::EaseWobbleEarly(t); }, 0.625f, 0.75f},
        {"wobble late dip", [](float t) { return Easing::EaseWobbleLate(t, 0.2f); }, 0.875f, 0.8f},
        {"split absent is the arch", [](float t) { return Easing::SplitCurve(t, std::nullopt, std::nullopt); },
         0.25f, 0.5f},
        {"early split blended rise", [](float t) { return Easing::EaseSplit(t, 0.25f, 1.0f); }, 0.125f, 0.75f},
        {"early split unblended rise", [](float t) { return Easing::EaseSplit(t, 0.25f, 0.0f); }, 0.125f, 0.5f},
        {"late split blended fall", [](float t) { return Easing::EaseSplit(t, 0.75f, 1.0f); }, 0.875f, 0.75f},
        {"late split unblended fall", [](float t) { return Easing::EaseSplit(t, 0.75f, 0.0f); }, 0.875f, 0.5f},
        {"late split default blend", [](float t) { return Easing::EaseSplit(t, 0.75f); }, 0.8125f, 0.9330127f},
        {"scaled split rising", [](float t) { return Easing::EaseScaledSplit(t, 1.2f); }, 0.25f, 0.6f},
        {"dwell early hump", [](float t) { return Easing::DwellWave(t); }, 0.25f, 0.5f},
        {"wave phase has no effect", [](float t) { return Easing::SineWave(t, 0.0f, 1.0f, 0.7f); }, 0.25f, 0.5f},
        {"wave01 duration", [](float t) { return Easing::SineWave01(t, 2.0f); }, 1.0f, 1.0f},
        {"cycle", [](float t) { return Easing::SineCycle(t); }, 0.25f, 1.0f},
        {"cycle duration", [](float t) { return Easing::SineCycle(t, 2.0f); }, 0.5f, 1.0f},
        {"phase of 1", [](float t) { return Easing::SinePhaseFor(t); }, 1.0f, 0.25f},
        {"phase with offset", [](float t) { return Easing::SinePhaseFor(t, -0.5f); }, 0.5f, 0.25f},
        {"phase with divisor", [](float t) { return Easing::SinePhaseFor(t, 0.0f, 2.0f); }, 0.25f, 1.0f / 12.0f},
        {"phase with frequency", [](float t) { return Easing::SinePhaseFor(t, 0.0f, 1.0f, 2.0f); }, 0.5f,
         1.0f / 24.0f},
        {"from coefficients", [](float t) { return Easing::SineFromCoefficients(t, 1.0f, 2.0f, 0.0f); }, 0.25f,
         1.0f},
        {"from coefficients frequency",
         [](float t) { return Easing::SineFromCoefficients(t, 1.0f, 2.0f, 0.0f, 2.0f); }, 0.125f, 1.0f},
    };
    for (const CurveCase& c : cases) {
        EXPECT_NEAR(c.curve(c.t), c.expected, 2e-6f) << c.name;
    }

    // The outputs start at -1, a value none of the checks expects, so an output left unwritten
    // cannot pass.
    float offset = -1.0f;
    float divisor = -1.0f;
    float shift = -1.0f;
    // The limits 1 and 0 are put in order, giving (sin + 1) / 2 with a range of 0 to 1. A shift of
    // -0.25 cycles makes the sine -1 at the start, so the wave begins at 0.
    EXPECT_TRUE(Easing::SineWaveCoefficients(1.0f, 0.0f, 0.0f, offset, divisor, shift));  // ordered first
    EXPECT_EQ(1.0f, offset);
    EXPECT_EQ(2.0f, divisor);
    EXPECT_NEAR(-0.25f, shift, 1e-6f);
    // Equal limits leave no range to scale the sine into. The call returns false and clears all
    // three outputs, here overwriting the results of the call before, so the divisor is then 0 and
    // must not be used.
    EXPECT_FALSE(Easing::SineWaveCoefficients(3.0f, 3.0f, 0.0f, offset, divisor, shift));
    EXPECT_EQ(0.0f, offset);
    EXPECT_EQ(0.0f, divisor);
    EXPECT_EQ(0.0f, shift);
}

// Repeats known points through the reference forms, so that a form which forwards its arguments in
// the wrong order or forgets to store its result shows up.
TEST(EasingTest, EveryInPlaceFormWritesItsCurveBack) {
    struct InPlace {
        const char* name;
        // A plain function pointer suffices because the lambdas capture nothing. They take a
        // float& and wrap it in std::ref themselves.
        void (*apply)(float&);
        float t;
        float expected;
    };
    const InPlace cases[] = {
        {"EasePower flags", [](float& t) { Easing::EasePower(std::ref(t), true, false, 3); }, 0.5f, 0.125f},
        {"EasePower n", [](float& t) { Easing::EasePower(std::ref(t), 2); }, 0.5f, 0.75f},
        {"EaseSine flags n", [](float& t) { Easing::EaseSine(std::ref(t), false, true, 2); }, 0.5f, 0.9238795f},
        {"EaseSine flags", [](float& t) { Easing::EaseSine(std::ref(t), true, false); }, 0.5f, 0.29289323f},
        {"EaseArch", [](float& t) { Easing::EaseArch(std::ref(t)); }, 0.5f, 1.0f},
        {"SineWave", [](float& t) { Easing::SineWave(std::ref(t), -1.0f, 1.0f); }, 0.25f, 1.0f},
        {"SineWave phase", [](float& t) { Easing::SineWave(std::ref(t), 0.0f, 1.0f, 0.3f); }, 0.5f, 1.0f},
        {"SineWave01", [](float& t) { Easing::SineWave01(std::ref(t)); }, 0.5f, 1.0f},
        {"SineWave01 duration", [](float& t) { Easing::SineWave01(std::ref(t), 2.0f); }, 0.5f, 0.5f},
        {"SineWave01 power", [](float& t) { Easing::SineWave01(std::ref(t), 1.0f, 2); }, 0.25f, 0.75f},
        {"SineWave11", [](float& t) { Easing::SineWave11(std::ref(t)); }, 0.75f, -1.0f},
        {"SineCycle", [](float& t) { Easing::SineCycle(std::ref(t)); }, 0.25f, 1.0f},
        {"SineCycle duration", [](float& t) { Easing::SineCycle(std::ref(t), 4.0f); }, 1.0f, 1.0f},
    };
    for (const InPlace& c : cases) {
        // The curve overwrites its input, so it works on a copy and the const table stays intact.
        float t = c.t;
        c.apply(t);
        EXPECT_NEAR(t, c.expected, 2e-6f) << c.name;
    }
}

// Supplies Frame, which sets the elapsed time that the countdown step subtracts.
class StepCountdownTest : public FrameFixture {};

// Each call subtracts the frame time once, even when several calls share a frame, so a real
// countdown must be stepped once per frame.
TEST_F(StepCountdownTest, CountsDownByTheFrameTimeAndEndsAtZero) {
    Frame(0.1f);
    struct Case {
        bool remaining;
        float progressRunning;
        float progressEnded;
    };
    // With 0.4 of 1 second left, the fraction done is 1 - 0.4 = 0.6 and the fraction remaining is
    // 0.4. At the end they are 1 and 0.
    for (Case c : {Case{false, 0.6f, 1.0f}, Case{true, 0.4f, 0.0f}}) {
        float timeLeft = 0.5f;
        float progress = -1.0f;
        EXPECT_FALSE(Easing::StepCountdown(timeLeft, 1.0f, progress, c.remaining));
        EXPECT_NEAR(timeLeft, 0.4f, 1e-6f);
        EXPECT_NEAR(progress, c.progressRunning, 1e-6f);

        // Less time is left than the frame takes. 0.05 - 0.1 is held at 0 instead of going
        // negative, so the checks on the end state can be exact.
        timeLeft = 0.05f;
        EXPECT_TRUE(Easing::StepCountdown(timeLeft, 1.0f, progress, c.remaining));
        EXPECT_EQ(timeLeft, 0.0f);
        EXPECT_EQ(progress, c.progressEnded);
        // Stepping an ended countdown is harmless: it reports the end again and keeps the final
        // progress.
        EXPECT_TRUE(Easing::StepCountdown(timeLeft, 1.0f, progress, c.remaining));  // stays ended
        EXPECT_EQ(progress, c.progressEnded);
    }
}

TEST_F(StepCountdownTest, EasedProgressFollowsTheSineEase) {
    Frame(0.25f);
    // One step takes 0.25 off this, leaving half of the duration, which is the f = 0.5 used below.
    float timeLeft = 0.75f;
    float progress = 0.0f;
    // The ease is applied to the fraction left and the result subtracted from 1, so progress still
    // rises as time runs out: 1 - 0.2929 = 0.7071.
    Easing::StepCountdown(timeLeft, 1.0f, progress, false, true);  // flag5: ease-in of the fraction left
    float f = 0.5f;
    EXPECT_NEAR(progress, 1.0f - (std::sin((f - 1.0f) * Easing::HalfPi) + 1.0f), 1e-6f);
    // The same value by another route, since sin((f - 1) * pi / 2) equals -cos(f * pi / 2).
    EXPECT_NEAR(progress, std::cos(f * Easing::HalfPi), 1e-6f);

    // The call before changed timeLeft, so it is set back to make f come out at 0.5 again.
    timeLeft = 0.75f;
    EXPECT_FALSE(Easing::StepCountdown(timeLeft, 1.0f, progress));  // no ease: the fraction done
    EXPECT_NEAR(progress, 0.5f, 1e-6f);
    timeLeft = 0.75f;
    // With five arguments the fourth selects the ease-out, whereas with four it selects the plain
    // fraction remaining. Here progress is 1 - sin(pi / 4), about 0.2929.
    Easing::StepCountdown(timeLeft, 1.0f, progress, true, false);  // flag4: ease-out of the fraction left
    EXPECT_NEAR(progress, 1.0f - std::sin(f * Easing::HalfPi), 1e-6f);
}
