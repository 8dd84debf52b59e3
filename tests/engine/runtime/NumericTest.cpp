/*
 * Pins the integer helpers at the inputs where the plain C++ operation is undefined or overflows:
 * out-of-range and NaN conversions, signed overflow, and division by zero.
 */
#include "engine/runtime/Numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

TEST(NumericTest, FloatToIntTruncatesAndSaturates) {
    // A value past either end clamps, NaN gives 0, and 2147483647.5 already counts as too large
    // although its whole part would fit.
    const struct {
        double value;
        int32_t expected;
    } cases[] = {
        {2.9, 2},      {-2.9, -2},           {0.5, 0},
        {-0.5, 0},     {std::nan(""), 0},    {1e10, kMax},
        {-1e10, kMin}, {2147483647.5, kMax}, {std::numeric_limits<double>::infinity(), kMax},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FloatToInt(c.value), c.expected) << c.value;
    }
    EXPECT_EQ(FloatToLong(-1e30), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(FloatToLong(std::nan("")), 0);
}

TEST(NumericTest, WrappingArithmeticNeverTraps) {
    EXPECT_EQ(WrapAdd(kMax, 1), kMin);
    EXPECT_EQ(WrapSub(kMin, 1), kMax);
    // 65536 * 65536 is 2^32, whose low 32 bits are zero.
    EXPECT_EQ(WrapMul(65536, 65536), 0);
    EXPECT_EQ(WrapNeg(kMin), kMin);
    // The true quotient, 2147483648, has no int32_t form, so it wraps back to kMin.
    EXPECT_EQ(WrapDiv(kMin, -1), kMin);
    EXPECT_EQ(WrapRem(kMin, -1), 0);
    EXPECT_EQ(WrapDiv(5, 0), 0);
    EXPECT_EQ(WrapRem(5, 0), 0);
    EXPECT_EQ(WrapDiv(-7, 2), -3);
    EXPECT_EQ(WrapRem(-7, 2), -1);
}

TEST(NumericTest, SaturatingAdditionHoldsAtTheEnds) {
    const struct {
        // kMax + kMin is -1: operands of opposite sign cannot overflow and must not be clamped.
        int32_t a, b, expected;
    } cases[] = {{kMax, 1, kMax}, {kMax - 5, 100000, kMax}, {kMin, -1, kMin}, {kMin + 3, -7, kMin},
                 {kMax, kMin, -1}, {-5, 3, -2},           {0, kMax, kMax}};
    for (const auto& c : cases) {
        EXPECT_EQ(SaturatingAdd(c.a, c.b), c.expected) << c.a << " + " << c.b;
    }
}

}  // namespace
}  // namespace engine
