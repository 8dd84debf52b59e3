#include <gtest/gtest.h>

#include <cmath>

#include "foundation/MathUtils.h"

namespace {
using game::MathUtils;
using std::nullopt;
using OptI = std::optional<int32_t>;
using OptF = std::optional<float>;

TEST(MathUtilsIntervalsTest, PlainIntTestsUseBoundsAsPassed) {
    EXPECT_TRUE(MathUtils::IsWithin(5, 5, 10));
    EXPECT_FALSE(MathUtils::IsBetween(5, 5, 10));
    EXPECT_FALSE(MathUtils::IsWithin(7, 10, 5));
    EXPECT_TRUE(MathUtils::IsNotWithin(7, 10, 5));
    EXPECT_TRUE(MathUtils::IsWithin(3, MathUtils::IntPair(3, 4)));
    EXPECT_FALSE(MathUtils::IsBetween01(1));
    EXPECT_TRUE(MathUtils::IsNotBetween01(0));
    EXPECT_TRUE(MathUtils::IsBetween11(0));
    EXPECT_FALSE(MathUtils::IsBetween11(1));
}

TEST(MathUtilsIntervalsTest, SideReportsOrderBoundsAndSwapOpenAndClosedForInts) {
    bool wasBelow = false;
    EXPECT_FALSE(MathUtils::IsWithin(5, 5, 10, wasBelow));
    EXPECT_TRUE(wasBelow);
    EXPECT_TRUE(MathUtils::IsBetween(5, 5, 10, wasBelow));
    EXPECT_FALSE(wasBelow);
    EXPECT_TRUE(MathUtils::IsWithin(7, 10, 5, wasBelow));
    EXPECT_TRUE(MathUtils::IsWithin(7.0f, 10.0f, 5.0f, wasBelow));
    EXPECT_TRUE(MathUtils::IsWithin(5.0f, 5.0f, 10.0f, wasBelow));  // float Within is closed
    EXPECT_FALSE(MathUtils::IsBetween(5.0f, 5.0f, 10.0f, wasBelow));
    EXPECT_TRUE(wasBelow);
}

TEST(MathUtilsIntervalsTest, DistanceReportsMeasureFromBoundsAsPassed) {
    struct Case {
        int32_t value, min, max;
        bool within, below;
        int32_t outside;
    };
    for (Case c : {Case{12, 0, 10, false, false, 2}, Case{-3, 0, 10, false, true, 3},
                   Case{4, 0, 10, true, false, 0}, Case{2, 20, 5, false, true, 18}}) {
        bool wasBelow = false;
        int32_t outsideBy = -99;
        EXPECT_EQ(c.within, MathUtils::IsWithin(c.value, c.min, c.max, wasBelow, outsideBy)) << c.value;
        EXPECT_EQ(c.below, wasBelow) << c.value;
        EXPECT_EQ(c.outside, outsideBy) << c.value;
        EXPECT_EQ(!c.within, MathUtils::IsNotWithin(c.value, c.min, c.max, outsideBy));
        EXPECT_EQ(c.outside, outsideBy);
    }
    int32_t outsideBy = -1;
    EXPECT_TRUE(MathUtils::IsBetween(4, 0, 10, outsideBy));
    EXPECT_EQ(0, outsideBy);
    EXPECT_FALSE(MathUtils::IsNotBetween(4, 0, 10, outsideBy));
    float floatOutside = 0.0f;
    EXPECT_FALSE(MathUtils::IsWithin(1.5f, OptF(0.0f), OptF(1.0f), floatOutside));
    EXPECT_EQ(0.5f, floatOutside);
}

TEST(MathUtilsIntervalsTest, NullableBoundsLimitOnlyPresentSides) {
    EXPECT_TRUE(MathUtils::IsWithin(5, OptI(), OptI()));
    EXPECT_FALSE(MathUtils::IsWithin(5, OptI(5), nullopt));
    EXPECT_TRUE(MathUtils::IsBetween(5, OptI(5), nullopt));
    EXPECT_FALSE(MathUtils::IsWithin(3.0f, nullopt, OptF(3.0f)));
    EXPECT_TRUE(MathUtils::DoesBorder(2.0000001f, nullopt, OptF(2.0f)));
}

TEST(MathUtilsIntervalsTest, NanPassesReportFormsAndFailsPlainOnes) {
    float nan = std::nanf("");
    EXPECT_FALSE(MathUtils::IsNotWithin(nan, 0.0f, 1.0f));
    EXPECT_FALSE(MathUtils::IsWithin(nan, 0.0f, 1.0f));
    bool wasBelow = true;
    EXPECT_TRUE(MathUtils::IsWithin(nan, 0.0f, 1.0f, wasBelow));
    EXPECT_FALSE(wasBelow);
    EXPECT_TRUE(std::isnan(MathUtils::Clamp01(nan)));
}

TEST(MathUtilsIntervalsTest, BordersAndClamps) {
    EXPECT_TRUE(MathUtils::DoesBorder(3, 3, 9));
    EXPECT_TRUE(MathUtils::DoesBorder(9, 3, 9));
    EXPECT_FALSE(MathUtils::DoesBorder(5, 3, 9));
    EXPECT_TRUE(MathUtils::DoesBorder01(1));
    EXPECT_EQ(1, MathUtils::Clamp01(1));
    EXPECT_EQ(0, MathUtils::Clamp01(0));
    EXPECT_EQ(-1, MathUtils::Clamp11(-2));
    EXPECT_EQ(1, MathUtils::Clamp(3, 5, 1));  // upper limit first
    EXPECT_EQ(5, MathUtils::Clamp(0, 5, 1));
    bool wasWithin = true;
    EXPECT_EQ(1.0f, MathUtils::Clamp01(1.5f, wasWithin));
    EXPECT_FALSE(wasWithin);
    bool below = false;
    bool above = true;
    EXPECT_EQ(0.0f, MathUtils::Clamp(-1.0f, 0.0f, 1.0f, below, above));
    EXPECT_TRUE(below);
    EXPECT_FALSE(above);
    int32_t x = 7;
    MathUtils::Clamp(std::ref(x), 0, 5);
    EXPECT_EQ(5, x);
    EXPECT_EQ(2.0f, MathUtils::Clamp(3.0f, OptF(), OptF(2.0f)));
}

TEST(MathUtilsIntervalsTest, VectorClampsWorkPerComponent) {
    const engine::Vector4 v(-2.0f, 0.5f, 2.0f, -0.5f);
    const engine::Vector4 c01 = MathUtils::Clamp01(v);
    EXPECT_EQ(0.0f, c01.x);
    EXPECT_EQ(0.5f, c01.y);
    EXPECT_EQ(1.0f, c01.z);
    EXPECT_EQ(0.0f, c01.w);
    const engine::Vector4 c11 = MathUtils::Clamp11(v);
    EXPECT_EQ(-1.0f, c11.x);
    EXPECT_EQ(1.0f, c11.z);
    EXPECT_EQ(-0.5f, c11.w);
    const engine::Vector3 c3 = MathUtils::Clamp(engine::Vector3(-2.0f, 0.5f, 9.0f), 0.0f, 2.0f);
    EXPECT_EQ(0.0f, c3.x);
    EXPECT_EQ(0.5f, c3.y);
    EXPECT_EQ(2.0f, c3.z);
}

}  // namespace
