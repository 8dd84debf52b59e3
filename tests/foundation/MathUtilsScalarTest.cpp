/*
 * Pins the scalar side of MathUtils: comparison by magnitude, distances, parity and sign tests,
 * complements, interpolation, trigonometry and points on curves. The tests share no state and can
 * run in any order. Values with an exact float result are compared with EXPECT_EQ, while results
 * that pass through sine, cosine or their inverses mostly get a tolerance. Several tests exist to
 * tell similar overloads apart, such as signed and absolute distance.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/MathUtils.h"

namespace {
using game::MathUtils;

TEST(MathUtilsScalarTest, MagnitudeChoosersKeepSignAndPreferSecondOnTies) {
    struct Case {
        float a, b, smallest, largest;
    };
    // Magnitudes are compared but the original signed value is returned: of -3 and 2 the largest
    // is -3. On equal magnitudes the second argument wins in both functions, so 4 and -4 give -4
    // twice and swapping the arguments changes the answer.
    for (Case c : {Case{-3, 2, 2, -3}, Case{-2, 3, -2, 3}, Case{-2, 2, 2, 2}, Case{-5, 4, 4, -5},
                   Case{4, -4, -4, -4}}) {
        EXPECT_EQ(c.smallest, MathUtils::Smallest(c.a, c.b)) << c.a << "," << c.b;
        EXPECT_EQ(c.largest, MathUtils::Largest(c.a, c.b)) << c.a << "," << c.b;
    }
}

TEST(MathUtilsScalarTest, IntFormsTruncateTowardZero) {
    EXPECT_EQ(3, MathUtils::AverageInt(3, 4));
    EXPECT_EQ(-3, MathUtils::AverageInt(-3, -4));
    EXPECT_EQ(2, MathUtils::AbsAsInt(-2.9f));
    // The magnitude 2147483648 does not fit in int32_t, so the result stays negative; callers
    // cannot assume that it is at least zero.
    EXPECT_EQ(INT32_MIN, MathUtils::AbsInt(INT32_MIN));
    EXPECT_EQ(1, MathUtils::Lerp(0, 3, 0.5f));
}

TEST(MathUtilsScalarTest, Distances) {
    // Without the absolute flag the result is first minus second, so the order of the arguments
    // sets the sign.
    EXPECT_EQ(3.0f, MathUtils::Distance(5.0f, 2.0f, false));
    EXPECT_EQ(-3.0f, MathUtils::Distance(2.0f, 5.0f, false));
    EXPECT_EQ(3.0f, MathUtils::Distance(2.0f, 5.0f, true));
    // The arguments are grouped by axis, both x values and then both y values: the differences 3
    // and 4 give 5. Reading them as two points, (0, 3) and (0, 4), would give 1.
    EXPECT_EQ(5.0f, MathUtils::Distance(0.0f, 3.0f, 0.0f, 4.0f));
    // The true length is about 1.41; the integer form cuts it to 1 even though it returns a float.
    EXPECT_EQ(1.0f, MathUtils::DistanceInt(0, 1, 0, 1));
    EXPECT_EQ(5.0f, MathUtils::DistanceInt(0, 3, 0, 4));
    // A lone Vector2 is taken as two numbers on one axis, 5 - 2 = 3, not as a vector whose length
    // is wanted; Hypotenuse does that.
    EXPECT_EQ(3.0f, MathUtils::Distance(engine::Vector2(5.0f, 2.0f)));
    EXPECT_FLOAT_EQ(7.0f, MathUtils::Distance(engine::Vector3(0, 0, 0), engine::Vector3(2, 3, 6)));
}

TEST(MathUtilsScalarTest, ParityAndFractionTests) {
    EXPECT_TRUE(MathUtils::IsEven(4.0f));
    EXPECT_TRUE(MathUtils::IsEven(-4.0f));
    EXPECT_FALSE(MathUtils::IsEven(3.0f));
    EXPECT_FALSE(MathUtils::IsEven(2.5f));
    // 2.5 is not even, and whatever is not even counts as odd here, fractions included.
    EXPECT_TRUE(MathUtils::IsOdd(2.5f));
    EXPECT_TRUE(MathUtils::IsEven(-4));
    // In C++ -3 % 2 is -1, so a parity test that compared the remainder with 1 would miss negative
    // odd numbers.
    EXPECT_TRUE(MathUtils::IsOdd(-3));
    EXPECT_FALSE(MathUtils::IsFractional(2.0f));
    EXPECT_TRUE(MathUtils::IsFractional(-2.25f));
    EXPECT_TRUE(MathUtils::IsFractionOf1(-0.99f));
    EXPECT_FALSE(MathUtils::IsFractionOf1(1.0f));
    EXPECT_TRUE(MathUtils::IsNotPositive(0));
    EXPECT_TRUE(MathUtils::IsNotNegative(0.0f));
    EXPECT_FALSE(MathUtils::IsPositive(0.0f));
    // Every ordered comparison with NaN is false, so NaN is not negative.
    EXPECT_FALSE(MathUtils::IsNegative(std::nanf("")));
}

TEST(MathUtilsScalarTest, InverseAndLerpClampOnlyWhereNamed) {
    // The complement 1 - 1.5 = -0.5 is raised to 0 and 1 + 0.5 = 1.5 is cut to 1; plain Inverse
    // below lets -0.5 through.
    EXPECT_EQ(0.0f, MathUtils::InverseClamped(1.5f));
    EXPECT_EQ(1.0f, MathUtils::InverseClamped(-0.5f));
    EXPECT_EQ(-0.5f, MathUtils::Inverse(1.5f));
    float v = 0.25f;
    MathUtils::Inverse(std::ref(v));
    EXPECT_EQ(0.75f, v);
    // Lerp limits its factor to 0..1 although its name does not say so: 1.5 stops at the end value
    // and -1 at the start value.
    EXPECT_EQ(20.0f, MathUtils::Lerp(10.0f, 20.0f, 1.5f));
    EXPECT_EQ(10.0f, MathUtils::Lerp(10.0f, 20.0f, -1.0f));
}

TEST(MathUtilsScalarTest, ParabolaAnglesAndCurves) {
    // The curve peaks at 4 for x = 0 and crosses zero at x = 2 and -2. It is not cut off beyond
    // them: 4 * (1 - (4/2)^2) = -12.
    EXPECT_EQ(4.0f, MathUtils::MathParabola(2, 4, 0));
    EXPECT_EQ(0.0f, MathUtils::MathParabola(2, 4, 2));
    EXPECT_EQ(0.0f, MathUtils::MathParabola(2, 4, -2));
    EXPECT_EQ(-12.0f, MathUtils::MathParabola(2, 4, 4));
    EXPECT_EQ(3.1415927f, MathUtils::ToRadians(180.0f));
    EXPECT_EQ(180.0f, MathUtils::ToDegrees(3.1415927f));
    // The circle is shifted left by its radius so that angle 0 lies on the origin; half a turn
    // then reaches x = -5 - 5 = -10.
    engine::Vector2 origin = MathUtils::FromCurvedX(0.0f, 5.0f);
    EXPECT_EQ(0.0f, origin.x);
    EXPECT_EQ(0.0f, origin.y);
    engine::Vector2 half = MathUtils::FromCurvedX(MathUtils::Pi, 5.0f);
    EXPECT_NEAR(-10.0f, half.x, 1e-5f);
    EXPECT_NEAR(0.0f, half.y, 1e-5f);
}

TEST(MathUtilsScalarTest, NanFailsOrderedComparisons) {
    float nan = std::nanf("");
    // A comparison with NaN fails, and a failed comparison yields the second argument. Which side
    // NaN is on therefore decides whether it survives.
    EXPECT_EQ(2.0f, MathUtils::Min(nan, 2.0f));
    EXPECT_TRUE(std::isnan(MathUtils::Min(2.0f, nan)));
}

TEST(MathUtilsScalarTest, EveryMinMaxDistanceAndMagnitudeForm) {
    struct Case {
        const char* name;
        float actual, expected;
    };
    const Case cases[] = {
        {"Max", MathUtils::Max(2.0f, 5.0f), 5.0f},
        {"Max first", MathUtils::Max(7.0f, 5.0f), 7.0f},
        {"MinInt", static_cast<float>(MathUtils::MinInt(-2, 5)), -2.0f},
        {"MinInt second", static_cast<float>(MathUtils::MinInt(9, 5)), 5.0f},
        {"MaxInt", static_cast<float>(MathUtils::MaxInt(-2, 5)), 5.0f},
        {"MaxInt first", static_cast<float>(MathUtils::MaxInt(9, 5)), 9.0f},
        {"DistanceAsInt", static_cast<float>(MathUtils::DistanceAsInt(1.0f, 3.9f)), 2.0f},
        {"DistanceAsInt planar", static_cast<float>(MathUtils::DistanceAsInt(0.0f, 1.0f, 0.0f, 1.0f)), 1.0f},
        {"DistanceAsInt pair", static_cast<float>(MathUtils::DistanceAsInt(engine::Vector2(-1.0f, 1.5f))), 2.0f},
        {"Distance point and vector", MathUtils::Distance(0.0f, 0.0f, 0.0f, engine::Vector3(2, 3, 6)), 7.0f},
        {"Distance vector and point", MathUtils::Distance(engine::Vector3(2, 3, 6), 0.0f, 0.0f, 0.0f), 7.0f},
        {"Hypotenuse vector", MathUtils::Hypotenuse(engine::Vector2(3, 4)), 5.0f},
        {"SmallestInt", static_cast<float>(MathUtils::SmallestInt(-2, 3)), -2.0f},
        {"SmallestInt tie", static_cast<float>(MathUtils::SmallestInt(-2, 2)), 2.0f},
        {"LargestInt", static_cast<float>(MathUtils::LargestInt(-5, 4)), -5.0f},
        {"LargestInt tie", static_cast<float>(MathUtils::LargestInt(4, -4)), -4.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(c.expected, c.actual) << c.name;
    }
    EXPECT_TRUE(MathUtils::IsSmallerInt(-2, 3));
    // Equal magnitudes count as neither smaller nor larger, so both tests are strict.
    EXPECT_FALSE(MathUtils::IsSmallerInt(-3, 3));
    EXPECT_TRUE(MathUtils::IsLargerInt(-4, 3));
    EXPECT_FALSE(MathUtils::IsLargerInt(3, -3));
}

TEST(MathUtilsScalarTest, EverySignFractionAndComplementForm) {
    EXPECT_TRUE(MathUtils::IsPositive(1));
    EXPECT_FALSE(MathUtils::IsPositive(0));
    EXPECT_TRUE(MathUtils::IsNegative(-1));
    EXPECT_FALSE(MathUtils::IsNegative(0));
    EXPECT_TRUE(MathUtils::IsNotPositive(0.0f));
    EXPECT_FALSE(MathUtils::IsNotPositive(0.5f));
    EXPECT_TRUE(MathUtils::IsNotNegative(0));
    EXPECT_FALSE(MathUtils::IsNotNegative(-1));
    EXPECT_TRUE(MathUtils::IsntFractionOf1(-1.0f));
    EXPECT_FALSE(MathUtils::IsntFractionOf1(0.99f));
    float v = 1.5f;
    MathUtils::InverseClamped(std::ref(v));
    EXPECT_EQ(0.0f, v);
    v = 0.25f;
    MathUtils::InverseClamped(std::ref(v));
    EXPECT_EQ(0.75f, v);
}

TEST(MathUtilsScalarTest, EveryInverseTrigAndCurveForm) {
    // The two-argument forms take the ratio of their arguments: 1/2 gives 30 degrees, a third of a
    // right angle.
    EXPECT_FLOAT_EQ(MathUtils::HalfPi / 3.0f, MathUtils::ArcSin(1.0f, 2.0f));
    EXPECT_FLOAT_EQ(30.0f, MathUtils::ArcSinInDegrees(1.0f, 2.0f));
    EXPECT_FLOAT_EQ(MathUtils::HalfPi * 2.0f / 3.0f, MathUtils::ArcCos(0.5f));
    EXPECT_FLOAT_EQ(MathUtils::HalfPi * 2.0f / 3.0f, MathUtils::ArcCos(1.0f, 2.0f));
    EXPECT_FLOAT_EQ(60.0f, MathUtils::ArcCosInDegrees(0.5f));
    EXPECT_FLOAT_EQ(60.0f, MathUtils::ArcCosInDegrees(1.0f, 2.0f));
    EXPECT_FLOAT_EQ(MathUtils::HalfPi / 2.0f, MathUtils::ArcTan(2.0f, 2.0f));
    EXPECT_FLOAT_EQ(-45.0f, MathUtils::ArcTanInDegrees(-2.0f, 2.0f));
    EXPECT_FLOAT_EQ(-45.0f, MathUtils::ArcTanInDegrees(2.0f, -2.0f));  // no quadrant

    const float r = MathUtils::HalfPi;
    // The float HalfPi is only close to a right angle, so its cosine is not exactly 0 and each
    // component needs a tolerance.
    auto near = [](engine::Vector2 actual, engine::Vector2 expected) {
        EXPECT_NEAR(expected.x, actual.x, 1e-5f);
        EXPECT_NEAR(expected.y, actual.y, 1e-5f);
    };
    near(MathUtils::FromPollar(0.0f, 3.0f), {3, 0});
    near(MathUtils::FromPollar(r, 3.0f), {0, 3});
    near(MathUtils::FromEliptical(0.0f, 3.0f, 5.0f), {3, 0});
    near(MathUtils::FromEliptical(r, 3.0f, 5.0f), {0, 5});
    near(MathUtils::FromEliptical(r, engine::Vector2(3, 5)), {0, 5});
    // The shift uses the x radius alone: a quarter turn gives 3 * 0 - 3 = -3 across and the full 5
    // up.
    near(MathUtils::FromCurvedX(r, 3.0f, 5.0f), {-3, 5});
    near(MathUtils::FromCurvedX(0.0f, 3.0f, 5.0f), {0, 0});
    near(MathUtils::FromCircular(r, 2.0f), {0, 2});
    near(MathUtils::FromCircular(0.0f, 3.0f, 5.0f), {3, 0});
    near(MathUtils::FromCircular(r, engine::Vector2(3, 5)), {0, 5});
}

}  // namespace
