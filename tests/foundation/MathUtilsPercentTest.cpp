#include <gtest/gtest.h>

#include <cmath>

#include "foundation/MathUtils.h"

namespace {
using game::MathUtils;

TEST(MathUtilsPercentTest, ToPercentDoesNotClamp) {
    EXPECT_EQ(0.5f, MathUtils::ToPercent(15, 10, 20));
    EXPECT_EQ(0.5f, MathUtils::ToPercent(15, 10, 20, true));
    EXPECT_EQ(1.5f, MathUtils::ToPercent(25, 10, 20));
    EXPECT_EQ(1.5f, MathUtils::ToPercent(5, 20, 10));
}

TEST(MathUtilsPercentTest, ClampedFloatFractionReportsBeforeInversion) {
    struct Case {
        float value, min, max;
        bool inverse;
        float result;
        bool below, above;
    };
    for (Case c : {Case{25, 10, 20, false, 1, false, true}, Case{5, 10, 20, true, 1, true, false},
                   Case{25, 20, 10, false, 0, true, false}, Case{12, 20, 10, false, 0.8f, false, false}}) {
        bool below = false;
        bool above = false;
        EXPECT_FLOAT_EQ(c.result, MathUtils::ToPercent01(c.value, c.min, c.max, c.inverse, below, above))
            << c.value;
        EXPECT_EQ(c.below, below) << c.value;
        EXPECT_EQ(c.above, above) << c.value;
    }
    EXPECT_TRUE(std::isnan(MathUtils::ToPercent01(5, 5, 5)));
}

TEST(MathUtilsPercentTest, ClampedIntFractionReportsAfterInversion) {
    bool below = false;
    bool above = false;
    EXPECT_EQ(1.0f, MathUtils::ToPercentInt01(5, 10, 20, true, below, above));
    EXPECT_FALSE(below);
    EXPECT_TRUE(above);
    EXPECT_EQ(0.5f, MathUtils::ToPercentInt01(15, 20, 10));
    bool within = false;
    EXPECT_EQ(1.0f, MathUtils::ToPercentIndex01(9, 7, within));
    EXPECT_FALSE(within);
}

TEST(MathUtilsPercentTest, FromAndThroughPercent) {
    EXPECT_EQ(12.5f, MathUtils::FromPercent(0.25f, 10, 20));
    EXPECT_EQ(17.5f, MathUtils::FromPercent(0.25f, 10, 20, true));
    EXPECT_EQ(25.0f, MathUtils::FromPercent(1.5f, 10, 20));
    EXPECT_EQ(20.0f, MathUtils::FromPercent01(1.5f, 10, 20));
    EXPECT_EQ(10.0f, MathUtils::FromPercent01(1.5f, 10, 20, true));
    EXPECT_EQ(50.0f, MathUtils::ThroughPercent(15, 10, 20, 0, 100));
    EXPECT_EQ(200.0f, MathUtils::ThroughPercent(30, 10, 20, 0, 100));
    EXPECT_EQ(100.0f, MathUtils::ThroughPercent01(30, 10, 20, 0, 100));
    EXPECT_FLOAT_EQ(80.0f, MathUtils::ThroughPercent(12, 10, 20, 0, 100, true));
}

TEST(MathUtilsPercentTest, IndexForms) {
    EXPECT_EQ(0.5f, MathUtils::ToPercentIndex(3, 7));
    EXPECT_FLOAT_EQ(0.4f, MathUtils::ToPercentIndex(3, 7, 1));
    EXPECT_TRUE(std::isnan(MathUtils::ToPercentIndex(0, 1)));
    EXPECT_EQ(2.0f, MathUtils::FromPercentIndexAsFloat(0.5f, 5));
    EXPECT_EQ(2, MathUtils::FromPercentIndex(0.6f, 5));
    EXPECT_EQ(0, MathUtils::FromPercentIndex01(-1.0f, 5));
    EXPECT_EQ(3, MathUtils::FromPercentIndexCeiled(0.5f, 5));  // 2.0 ceils to 3
    EXPECT_EQ(4, MathUtils::ThroughPercentIndex(2, 5, 9));
    EXPECT_EQ(4, MathUtils::ThroughPercentIndex(2, 5, 9, true));
    EXPECT_EQ(2, MathUtils::ThroughPercentIndex(1, 5, 9));
}

TEST(MathUtilsPercentTest, PercentagesAndSwaps) {
    EXPECT_EQ(25, MathUtils::ToPercentageInt(0.257f));
    EXPECT_EQ(0.25f, MathUtils::FromPercentageInt(25));
    EXPECT_EQ(3.5f, MathUtils::IntDivision(7, 2));
    EXPECT_EQ(INFINITY, MathUtils::IntDivision(1, 0));
    float a = 2.0f;
    MathUtils::Switch(a, a);
    EXPECT_EQ(2.0f, a);
    int32_t i = 1;
    int32_t k = 2;
    MathUtils::SwitchInt(i, k);
    EXPECT_EQ(2, i);
    EXPECT_EQ(1, k);
}

}  // namespace
