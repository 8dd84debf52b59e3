/*
 * Pins down the numeric behaviour of the MathUtils helpers that turn a value into a fraction of a
 * range, turn a fraction back into a value, or chain both to map one range onto another. The
 * groups cover float bounds, integer bounds and array indices, each with inverted and clamped
 * variants, plus a few small arithmetic helpers. Tests share no state, so they can run in any
 * order. Results with an exact binary form are compared with EXPECT_EQ, while fractions such as
 * 0.8 or 1/3 use EXPECT_FLOAT_EQ. Larger groups gather results in tables whose names label a
 * failure.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "foundation/MathUtils.h"

namespace {
using game::MathUtils;

TEST(MathUtilsPercentTest, ToPercentDoesNotClamp) {
    EXPECT_EQ(0.5f, MathUtils::ToPercent(15, 10, 20));
    EXPECT_EQ(0.5f, MathUtils::ToPercent(15, 10, 20, true));
    EXPECT_EQ(1.5f, MathUtils::ToPercent(25, 10, 20));
    // Reversed bounds are legal and flip the direction: (5 - 20) / (10 - 20) = 1.5, so going past
    // the second bound still gives more than 1.
    EXPECT_EQ(1.5f, MathUtils::ToPercent(5, 20, 10));
}

// The flags of the float form describe the raw fraction, before inversion and clamping. With 5 in
// 10..20 the raw fraction is -0.5, so below is set, yet inversion makes it 1.5 and the clamped
// result is 1. The integer and index forms report differently.
TEST(MathUtilsPercentTest, ClampedFloatFractionReportsBeforeInversion) {
    struct Case {
        float value, min, max;
        bool inverse;
        float result;
        bool below, above;
    };
    // In the third case 25 is numerically above both bounds but counts as below, because the range
    // runs from 20 down to 10 and (25 - 20) / (10 - 20) = -0.5. The flags follow the direction of
    // the range, not the size of the value.
    for (Case c : {Case{25, 10, 20, false, 1, false, true}, Case{5, 10, 20, true, 1, true, false},
                   Case{25, 20, 10, false, 0, true, false}, Case{12, 20, 10, false, 0.8f, false, false}}) {
        bool below = false;
        bool above = false;
        EXPECT_FLOAT_EQ(c.result, MathUtils::ToPercent01(c.value, c.min, c.max, c.inverse, below, above))
            << c.value;
        EXPECT_EQ(c.below, below) << c.value;
        EXPECT_EQ(c.above, above) << c.value;
    }
    // An empty range gives 0 / 0, and clamping must let the NaN through instead of turning it into
    // 0 or 1. NaN never equals itself, hence isnan and not EXPECT_EQ.
    EXPECT_TRUE(std::isnan(MathUtils::ToPercent01(5, 5, 5)));
    // Both flags start true so that the check on above proves the call clears a flag that does not
    // apply.
    bool below = true;
    bool above = true;
    EXPECT_EQ(0.0f, MathUtils::ToPercent01(5, 10, 20, below, above));
    EXPECT_TRUE(below);
    EXPECT_FALSE(above);
}

// Here the flags describe the fraction after inversion, the opposite of the float form. The value
// 5 gives -0.5, which inverts to 1.5, so above is set and below is not. Swapping a float call for
// an integer one therefore changes the flags for inverted input outside the range.
TEST(MathUtilsPercentTest, ClampedIntFractionReportsAfterInversion) {
    bool below = false;
    bool above = false;
    EXPECT_EQ(1.0f, MathUtils::ToPercentInt01(5, 10, 20, true, below, above));
    EXPECT_FALSE(below);
    EXPECT_TRUE(above);
    EXPECT_EQ(0.5f, MathUtils::ToPercentInt01(15, 20, 10));
    bool within = false;
    // An array of 7 spans 0..6, so index 9 gives 1.5, which is clamped to 1 and reported as not
    // within.
    EXPECT_EQ(1.0f, MathUtils::ToPercentIndex01(9, 7, within));
    EXPECT_FALSE(within);
}

TEST(MathUtilsPercentTest, FromAndThroughPercent) {
    EXPECT_EQ(12.5f, MathUtils::FromPercent(0.25f, 10, 20));
    // Inversion replaces the fraction with 1 - 0.25 = 0.75 before it is applied to the range,
    // giving 10 + 0.75 * 10.
    EXPECT_EQ(17.5f, MathUtils::FromPercent(0.25f, 10, 20, true));
    EXPECT_EQ(25.0f, MathUtils::FromPercent(1.5f, 10, 20));
    EXPECT_EQ(20.0f, MathUtils::FromPercent01(1.5f, 10, 20));
    EXPECT_EQ(10.0f, MathUtils::FromPercent01(1.5f, 10, 20, true));
    EXPECT_EQ(50.0f, MathUtils::ThroughPercent(15, 10, 20, 0, 100));
    EXPECT_EQ(200.0f, MathUtils::ThroughPercent(30, 10, 20, 0, 100));
    EXPECT_EQ(100.0f, MathUtils::ThroughPercent01(30, 10, 20, 0, 100));
    // 12 lies 0.2 into 10..20; inverted that is 0.8, which lands on 80 in 0..100.
    EXPECT_FLOAT_EQ(80.0f, MathUtils::ThroughPercent(12, 10, 20, 0, 100, true));
}

TEST(MathUtilsPercentTest, IndexForms) {
    EXPECT_EQ(0.5f, MathUtils::ToPercentIndex(3, 7));
    // An integer third argument is minIndex, so the span becomes 1..6 and the result (3 - 1) / (6
    // - 1) = 0.4.
    EXPECT_FLOAT_EQ(0.4f, MathUtils::ToPercentIndex(3, 7, 1));
    // A single-element array has a span of zero, so even its only valid index yields NaN.
    EXPECT_TRUE(std::isnan(MathUtils::ToPercentIndex(0, 1)));
    EXPECT_EQ(2.0f, MathUtils::FromPercentIndexAsFloat(0.5f, 5));
    EXPECT_EQ(2, MathUtils::FromPercentIndex(0.6f, 5));
    EXPECT_EQ(0, MathUtils::FromPercentIndex01(-1.0f, 5));
    // Ceiling means floor plus one, so a whole number also moves up.
    EXPECT_EQ(3, MathUtils::FromPercentIndexCeiled(0.5f, 5));  // 2.0 ceils to 3
    EXPECT_EQ(4, MathUtils::ThroughPercentIndex(2, 5, 9));
    EXPECT_EQ(4, MathUtils::ThroughPercentIndex(2, 5, 9, true));
    EXPECT_EQ(2, MathUtils::ThroughPercentIndex(1, 5, 9));
}

TEST(MathUtilsPercentTest, PercentagesAndSwaps) {
    EXPECT_EQ(25, MathUtils::ToPercentageInt(0.257f));
    EXPECT_EQ(0.25f, MathUtils::FromPercentageInt(25));
    EXPECT_EQ(3.5f, MathUtils::IntDivision(7, 2));
    // The operands are divided as floats, so a zero divisor yields infinity and no integer
    // division by zero takes place.
    EXPECT_EQ(INFINITY, MathUtils::IntDivision(1, 0));
    float a = 2.0f;
    // Passing the same variable twice must leave it unchanged; a swap done by adding and
    // subtracting in place would zero it.
    MathUtils::Switch(a, a);
    EXPECT_EQ(2.0f, a);
    int32_t i = 1;
    int32_t k = 2;
    MathUtils::SwitchInt(i, k);
    EXPECT_EQ(2, i);
    EXPECT_EQ(1, k);
}

TEST(MathUtilsPercentTest, FloatReportFormsAndThroughFlags) {
    bool within = true;
    EXPECT_EQ(1.0f, MathUtils::ToPercent01(25, 10, 20, within));
    EXPECT_FALSE(within);
    // With two trailing bools the first is the inverse option and the second is the output flag.
    EXPECT_EQ(0.5f, MathUtils::ToPercent01(15, 10, 20, true, within));
    EXPECT_TRUE(within);
    EXPECT_EQ(1.0f, MathUtils::ToPercent01(5, 10, 20, true));
    EXPECT_FLOAT_EQ(0.2f, MathUtils::ToPercent01(12, 10, 20));
    // The last two arguments are inverse and clamp. 30 gives a fraction of 2, which the clamp cuts
    // to 1 before it is mapped to 100.
    EXPECT_EQ(100.0f, MathUtils::ThroughPercent(30, 10, 20, 0, 100, false, true));
    EXPECT_EQ(100.0f, MathUtils::ThroughPercent01(5, 10, 20, 0, 100, true));  // 1.5 clamped after inverting
}

TEST(MathUtilsPercentTest, IntBoundFormsConvertThenRoundByName) {
    EXPECT_EQ(0.5f, MathUtils::ToPercentInt(15, 10, 20, true));
    // The integers are converted to float before dividing: 2 / 10 must give 0.2, then 0.8
    // inverted, where integer division would give 0.
    EXPECT_FLOAT_EQ(0.8f, MathUtils::ToPercentInt(12, 10, 20, true));
    EXPECT_EQ(1.0f, MathUtils::ToPercentInt01(25, 10, 20));
    EXPECT_EQ(0.0f, MathUtils::ToPercentInt01(25, 10, 20, true));
    EXPECT_FLOAT_EQ(0.8f, MathUtils::ToPercentInt01(12, 10, 20, true));
    bool within = true;
    EXPECT_EQ(1.0f, MathUtils::ToPercentInt01(25, 10, 20, within));
    EXPECT_FALSE(within);
    EXPECT_EQ(0.5f, MathUtils::ToPercentInt01(15, 10, 20, true, within));
    EXPECT_TRUE(within);
    bool below = true;
    bool above = false;
    EXPECT_EQ(1.0f, MathUtils::ToPercentInt01(25, 10, 20, below, above));
    EXPECT_FALSE(below);
    EXPECT_TRUE(above);

    EXPECT_EQ(12.5f, MathUtils::FromPercentInt(0.25f, 10, 20));
    EXPECT_EQ(17.5f, MathUtils::FromPercentInt(0.25f, 10, 20, true));
    EXPECT_EQ(25.0f, MathUtils::FromPercentInt(1.5f, 10, 20));
    EXPECT_EQ(20.0f, MathUtils::FromPercentInt01(1.5f, 10, 20));
    EXPECT_EQ(10.0f, MathUtils::FromPercentInt01(1.5f, 10, 20, true));

    struct Case {
        const char* name;
        int32_t actual, expected;
    };
    // Floored drops the fraction and Ceiled is floor plus one, so 12.5 becomes 13 but a whole 20
    // becomes 21, beyond the upper bound even in the clamped form. In the Rounded forms the last
    // bool picks the direction, true for down. A lone bool there is the direction, not inverse as
    // in the other forms; inverse comes first when both are given.
    const Case cases[] = {
        {"IntFloored", MathUtils::FromPercentIntFloored(0.25f, 10, 20), 12},
        {"IntFloored inverse", MathUtils::FromPercentIntFloored(0.25f, 10, 20, true), 17},
        {"Int01Floored", MathUtils::FromPercentInt01Floored(1.5f, 10, 20), 20},
        {"Int01Floored inverse", MathUtils::FromPercentInt01Floored(-1.0f, 10, 20, true), 20},
        {"IntCeiled", MathUtils::FromPercentIntCeiled(0.25f, 10, 20), 13},
        {"IntCeiled whole", MathUtils::FromPercentIntCeiled(1.0f, 10, 20), 21},
        {"Int01Ceiled", MathUtils::FromPercentInt01Ceiled(1.5f, 10, 20), 21},
        {"Int01Ceiled inverse", MathUtils::FromPercentInt01Ceiled(0.25f, 10, 20, true), 18},
        {"IntRounded down", MathUtils::FromPercentIntRounded(0.25f, 10, 20, true), 12},
        {"IntRounded up", MathUtils::FromPercentIntRounded(0.25f, 10, 20, false), 13},
        {"IntRounded inverse up", MathUtils::FromPercentIntRounded(0.25f, 10, 20, true, false), 18},
        {"Int01Rounded down", MathUtils::FromPercentInt01Rounded(1.5f, 10, 20, true), 20},
        {"Int01Rounded up", MathUtils::FromPercentInt01Rounded(1.5f, 10, 20, false), 21},
        {"Int01Rounded inverse down", MathUtils::FromPercentInt01Rounded(0.25f, 10, 20, true, true), 17},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, c.actual) << c.name;
    }

    EXPECT_EQ(50.0f, MathUtils::ThroughPercentInt(15, 10, 20, 0, 100));
    EXPECT_FLOAT_EQ(80.0f, MathUtils::ThroughPercentInt(12, 10, 20, 0, 100, true));
    EXPECT_EQ(200.0f, MathUtils::ThroughPercentInt(30, 10, 20, 0, 100));
    EXPECT_EQ(100.0f, MathUtils::ThroughPercentInt(30, 10, 20, 0, 100, false, true));
    EXPECT_EQ(100.0f, MathUtils::ThroughPercentInt01(30, 10, 20, 0, 100));
    // The fraction 2 inverts to -1 and is clamped to 0, so the result is the start of the target
    // range.
    EXPECT_EQ(0.0f, MathUtils::ThroughPercentInt01(30, 10, 20, 0, 100, true));
}

// Over an array of 5: the span is 0..4, or 1..4 with minIndex 1.
TEST(MathUtilsPercentTest, EveryIndexFormSpansFromMinIndexToTheLastIndex) {
    EXPECT_EQ(0.25f, MathUtils::ToPercentIndex(1, 5));
    // The literal's type selects the overload: true means inverse, giving 1 - 0.25, whereas an
    // integer 1 would be minIndex and give 0.
    EXPECT_EQ(0.75f, MathUtils::ToPercentIndex(1, 5, true));
    EXPECT_FLOAT_EQ(1.0f / 3.0f, MathUtils::ToPercentIndex(2, 5, 1));
    EXPECT_FLOAT_EQ(2.0f / 3.0f, MathUtils::ToPercentIndex(2, 5, 1, true));
    EXPECT_EQ(0.75f, MathUtils::ToPercentIndex01(1, 5, true));
    EXPECT_EQ(1.0f, MathUtils::ToPercentIndex01(6, 5));
    EXPECT_FLOAT_EQ(2.0f / 3.0f, MathUtils::ToPercentIndex01(2, 5, 1, true));

    struct Report {
        const char* name;
        float result;
        bool below, above;
        float expected;
        bool expectedBelow, expectedAbove;
    };
    std::vector<Report> reports;
    // Each flag starts as the opposite of its expected value, so a call that fails to write either
    // one is caught. The callable lets one helper drive overloads with different argument lists.
    auto both = [&](const char* name, float expected, bool expectedBelow, bool expectedAbove, auto call) {
        bool below = !expectedBelow;
        bool above = !expectedAbove;
        float result = call(below, above);
        reports.push_back({name, result, below, above, expected, expectedBelow, expectedAbove});
    };
    both("plain", 1.0f, false, true, [](bool& b, bool& a) { return MathUtils::ToPercentIndex01(6, 5, b, a); });
    both("minIndex", 0.0f, true, false, [](bool& b, bool& a) { return MathUtils::ToPercentIndex01(0, 5, 1, b, a); });
    // Index forms report after inversion, like the integer ones: 6 / 4 = 1.5 becomes -0.5, so
    // below is set although the index is past the end.
    both("inverse", 0.0f, true, false, [](bool& b, bool& a) { return MathUtils::ToPercentIndex01(6, 5, true, b, a); });
    both("minIndex inverse", 0.0f, true, false,
         [](bool& b, bool& a) { return MathUtils::ToPercentIndex01(6, 5, 1, true, b, a); });
    for (const Report& r : reports) {
        EXPECT_EQ(r.expected, r.result) << r.name;
        EXPECT_EQ(r.expectedBelow, r.below) << r.name;
        EXPECT_EQ(r.expectedAbove, r.above) << r.name;
    }
    bool within = true;
    EXPECT_EQ(0.0f, MathUtils::ToPercentIndex01(0, 5, 1, within));
    EXPECT_FALSE(within);
    EXPECT_EQ(0.0f, MathUtils::ToPercentIndex01(6, 5, true, within));
    EXPECT_FALSE(within);
    EXPECT_FLOAT_EQ(2.0f / 3.0f, MathUtils::ToPercentIndex01(2, 5, 1, true, within));
    EXPECT_TRUE(within);

    EXPECT_EQ(2.5f, MathUtils::FromPercentIndexAsFloat(0.5f, 5, 1));
    EXPECT_EQ(2.5f, MathUtils::FromPercentIndexAsFloat(0.5f, 5, 1, true));
    EXPECT_EQ(3.0f, MathUtils::FromPercentIndexAsFloat(0.25f, 5, true));
    EXPECT_EQ(4.0f, MathUtils::FromPercentIndex01AsFloat(1.5f, 5));
    // 1.5 inverts to -0.5 and clamps to 0, which maps to minIndex 1 and not to 0.
    EXPECT_EQ(1.0f, MathUtils::FromPercentIndex01AsFloat(1.5f, 5, 1, true));
    EXPECT_EQ(4.0f, MathUtils::FromPercentIndex01AsFloat(-1.0f, 5, true));

    struct Case {
        const char* name;
        int32_t actual, expected;
    };
    // Ceiled and round-up results can equal the array size: 1.0 over 5 elements gives 4, then 5,
    // one past the last index, even when the fraction was clamped. The Through calls take each
    // array size followed by its own minIndex: index 2 in 1..4 is 1/3, and 1 + 7/3 in 1..8 is
    // 3.33, floored to 3.
    const Case cases[] = {
        {"Index minIndex", MathUtils::FromPercentIndex(0.6f, 5, 1), 2},  // 2.8
        {"Index inverse", MathUtils::FromPercentIndex(0.6f, 5, true), 1},  // 1.6
        {"Index01 minIndex", MathUtils::FromPercentIndex01(1.5f, 5, 1), 4},
        {"Index01 inverse", MathUtils::FromPercentIndex01(1.5f, 5, true), 0},
        {"Floored", MathUtils::FromPercentIndexFloored(0.6f, 5), 2},
        {"Floored minIndex inverse", MathUtils::FromPercentIndexFloored(0.6f, 5, 1, true), 2},  // 2.2
        {"Floored inverse", MathUtils::FromPercentIndexFloored(0.6f, 5, true), 1},
        {"01Floored", MathUtils::FromPercentIndex01Floored(2.0f, 5), 4},
        {"01Floored minIndex inverse", MathUtils::FromPercentIndex01Floored(2.0f, 5, 1, true), 1},
        {"01Floored inverse", MathUtils::FromPercentIndex01Floored(0.6f, 5, true), 1},
        {"Ceiled minIndex", MathUtils::FromPercentIndexCeiled(0.6f, 5, 1), 3},
        {"Ceiled inverse", MathUtils::FromPercentIndexCeiled(0.6f, 5, true), 2},
        {"Ceiled whole", MathUtils::FromPercentIndexCeiled(1.0f, 5), 5},
        {"01Ceiled", MathUtils::FromPercentIndex01Ceiled(1.5f, 5), 5},
        {"01Ceiled minIndex inverse", MathUtils::FromPercentIndex01Ceiled(0.6f, 5, 1, true), 3},
        {"01Ceiled inverse", MathUtils::FromPercentIndex01Ceiled(0.6f, 5, true), 2},
        {"Rounded down", MathUtils::FromPercentIndexRounded(0.6f, 5, true), 2},
        {"Rounded up", MathUtils::FromPercentIndexRounded(0.6f, 5, false), 3},
        {"Rounded minIndex down", MathUtils::FromPercentIndexRounded(0.6f, 5, 1, true), 2},
        {"Rounded inverse up", MathUtils::FromPercentIndexRounded(0.6f, 5, true, false), 2},
        {"Rounded minIndex inverse up", MathUtils::FromPercentIndexRounded(0.6f, 5, 1, true, false), 3},
        {"01Rounded down", MathUtils::FromPercentIndex01Rounded(1.5f, 5, true), 4},
        {"01Rounded up", MathUtils::FromPercentIndex01Rounded(1.5f, 5, false), 5},
        {"01Rounded minIndex down", MathUtils::FromPercentIndex01Rounded(0.6f, 5, 1, true), 2},
        {"01Rounded inverse down", MathUtils::FromPercentIndex01Rounded(0.6f, 5, true, true), 1},
        {"01Rounded minIndex inverse up", MathUtils::FromPercentIndex01Rounded(0.6f, 5, 1, true, false), 3},
        {"Through minIndex", MathUtils::ThroughPercentIndex(2, 5, 1, 9, 1), 3},  // 3.33
        {"Through minIndex inverse", MathUtils::ThroughPercentIndex(2, 5, 1, 9, 1, true), 5},  // 5.67
        {"Through clamped", MathUtils::ThroughPercentIndex(7, 5, 9, false, true), 8},
        {"Through unclamped", MathUtils::ThroughPercentIndex(7, 5, 9), 14},
        {"Through01", MathUtils::ThroughPercentIndex01(7, 5, 9), 8},
        {"Through01 inverse", MathUtils::ThroughPercentIndex01(7, 5, 9, true), 0},
        {"Through01 minIndex", MathUtils::ThroughPercentIndex01(0, 5, 1, 9, 1), 1},
        {"Through01 minIndex inverse", MathUtils::ThroughPercentIndex01(2, 5, 1, 9, 1, true), 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, c.actual) << c.name;
    }
}

TEST(MathUtilsPercentTest, FlooredMultiplicationRoundsDown) {
    EXPECT_EQ(7, MathUtils::FlooredMultiplication(2.5f, 3.0f));
    // Flooring goes toward negative infinity, so -7.5 becomes -8 where an integer cast would give
    // -7.
    EXPECT_EQ(-8, MathUtils::FlooredMultiplication(-2.5f, 3.0f));
    EXPECT_EQ(6, MathUtils::FlooredMultiplication(2.0f, 3.0f));
    // The percentage conversion floors the same way: -6.1 becomes -7.
    EXPECT_EQ(-7, MathUtils::ToPercentageInt(-0.061f));
}

}  // namespace
