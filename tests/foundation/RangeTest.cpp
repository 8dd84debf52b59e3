#include <gtest/gtest.h>

#include "engine/scene/Random.h"
#include "foundation/MathUtils.h"

namespace {
using game::MathUtils;

TEST(RangeTest, FloatRangeAnswersWithItsBoundsAsGiven) {
    MathUtils::Range range(2.0f, 6.0f);
    EXPECT_EQ(4.0f, range.Length);
    EXPECT_EQ(4.0f, range.Average());
    EXPECT_TRUE(range.HasWithin(6.0f));
    EXPECT_FALSE(range.HasBetween(6.0f));
    EXPECT_EQ("Range: 2 to 6", range.ToString());
    EXPECT_EQ("Range: 2 to 6, length: 4", range.ToString(true));

    MathUtils::Range reversed(6.0f, 2.0f);
    EXPECT_EQ(4.0f, reversed.Length);
    EXPECT_EQ(4.0f, reversed.Distance());
    EXPECT_FALSE(reversed.HasWithin(4.0f));
    bool wasBelow = true;
    EXPECT_TRUE(reversed.HasWithin(4.0f, wasBelow));
    float overshoot = 0.0f;
    EXPECT_FALSE(reversed.Contains(7.0f, wasBelow, overshoot));
    EXPECT_EQ(5.0f, overshoot);  // q - Max with the bounds as given
}

TEST(RangeTest, LengthIsRecomputedOnlyBySettersAndShifts) {
    MathUtils::Range range(2.0f, 6.0f);
    range.Min = 10.0f;
    EXPECT_EQ(4.0f, range.Length);
    range.SetMin(10.0f);
    EXPECT_EQ(4.0f, range.Length);
    range.SetMin(0.0f);
    EXPECT_EQ(6.0f, range.Length);
    range.Shift(1.0f);
    EXPECT_EQ(1.0f, range.Min);
    EXPECT_EQ(7.0f, range.Max);
}

TEST(RangeTest, FloatRangeConversions) {
    MathUtils::Range range(0.0f, 10.0f);
    EXPECT_EQ(7.0f, MathUtils::Range(5.0f, 10.0f).Indexed(12.0f));
    EXPECT_EQ(7.0f, range.Rebounded(13.0f));
    EXPECT_EQ(10.0f, range.Clamped(11.0f));
    EXPECT_EQ(0.25f, range.ToPercent(2.5f));
    EXPECT_EQ(1.0f, range.ToPercent01(12.0f));
    EXPECT_EQ(5.0f, range.FromPercent01(0.5f, true));
    EXPECT_TRUE(range.DoesBorder(10.0000001f));
}

TEST(RangeTest, IntRangeLengthCountsEndsInIndexMode) {
    EXPECT_EQ(5, MathUtils::RangeInt(0, 4, true).Length);
    MathUtils::RangeInt range(0, 4);
    EXPECT_EQ(4, range.Length);
    EXPECT_EQ("Range: 0 to 4, length: 4", range.ToString());
    EXPECT_EQ(0, MathUtils::RangeInt().Length);
}

TEST(RangeTest, IntRangeStepsWrapWithTheStaticIndexed) {
    MathUtils::RangeInt range(0, 4);
    EXPECT_EQ(0, range.GetAppendedWithin(4));
    EXPECT_EQ(4, range.GetDescendedWithin(0));
    EXPECT_EQ(3, range.GetAppendedWithin(2));
    EXPECT_EQ(4, range.GetAppendedBetween(3));
    EXPECT_EQ(0.5f, MathUtils::RangeInt(0, 10).ToPercent(5));
    EXPECT_EQ(5.0f, MathUtils::RangeInt(0, 10).FromPercent(0.5f));
    EXPECT_TRUE(MathUtils::RangeInt(3, 9).DoesBorder(9));
    EXPECT_FALSE(MathUtils::RangeInt(3, 9).DoesBorder(5));
}

TEST(RangeTest, CachedFloatBoundsAreDroppedByShiftsNotBySetters) {
    MathUtils::RangeInt range(3, 9);
    EXPECT_EQ(3.0f, range.MinAsFloat());
    range.SetMinAsFloat(2.5f);
    EXPECT_EQ(2.5f, range.MinAsFloat());
    EXPECT_EQ(3, range.Min);
    range.Min = 5;
    EXPECT_EQ(2.5f, range.MinAsFloat());
    range.ShiftMin(-1);
    EXPECT_EQ(4, range.Min);
    EXPECT_EQ(4.0f, range.MinAsFloat());
}

TEST(RangeTest, RandomDrawsOneValueFromTheSharedSource) {
    MathUtils::Range range(10.0f, 20.0f);
    int64_t before = engine::Random::DrawCount();
    engine::Random::ForceNext({0.25f, 1.0f});
    EXPECT_FLOAT_EQ(12.5f, range.Random());
    EXPECT_EQ(4, MathUtils::RangeInt(0, 4).Random());
    EXPECT_EQ(before + 2, engine::Random::DrawCount());
}

}  // namespace
