#include <gtest/gtest.h>

#include "foundation/MathUtils.h"

namespace {
using game::MathUtils;
using OptF = std::optional<float>;

TEST(RangeNullableTest, OrdersTwoPresentBoundsAndTracksFlags) {
    MathUtils::RangeNullable range(OptF(8.0f), OptF(3.0f));
    EXPECT_EQ(3.0f, range.Min);
    EXPECT_EQ(8.0f, range.Max);
    EXPECT_EQ(5.0f, range.Length);
    EXPECT_FALSE(range.HasWithin(3.0f));
    EXPECT_TRUE(range.HasBetween(3.0f));
    MathUtils::RangeNullable half(OptF(), OptF(4.0f));
    EXPECT_TRUE(half.HasAValue);
    EXPECT_FALSE(half.HasValues);
    EXPECT_FALSE(half.Length.has_value());
    EXPECT_EQ(-1.0f, half.Average());
    EXPECT_EQ("Null to 4", half.ToString());
    EXPECT_EQ("Null", MathUtils::RangeNullable(OptF(), OptF()).ToString(true));
    EXPECT_EQ("3 to 8, length: 5", range.ToString(true));
}

TEST(RangeNullableTest, CompressionMayCrossTheBounds) {
    MathUtils::RangeNullable range(OptF(3.0f), OptF(8.0f));
    range.Compress(2.0f, false);
    EXPECT_EQ(5.0f, range.Min);
    EXPECT_EQ(6.0f, range.Max);
    MathUtils::RangeNullable crossed(OptF(3.0f), OptF(8.0f));
    crossed.Compress(4.0f, false);
    EXPECT_EQ(7.0f, crossed.Min);
    EXPECT_EQ(4.0f, crossed.Max);
    EXPECT_EQ(3.0f, crossed.Length);
}

TEST(RangeNullableTest, AbsentBoundsMoveOnlyWhenAsked) {
    MathUtils::RangeNullable shifted(OptF(), OptF(4.0f));
    shifted.ShiftMin(2.0f, true);
    EXPECT_EQ(2.0f, shifted.Min);
    MathUtils::RangeNullable expanded(OptF(), OptF(4.0f));
    expanded.Expand(2.0f, true);
    EXPECT_EQ(2.0f, expanded.Min);  // an absent bound takes the amount whatever the direction
    EXPECT_EQ(6.0f, expanded.Max);
    MathUtils::RangeNullable kept(OptF(), OptF(4.0f));
    kept.Expand(2.0f, false);
    EXPECT_FALSE(kept.Min.has_value());
    EXPECT_EQ(6.0f, kept.Max);
}

TEST(RangeNullableTest, RangePairAnswersPerAxis) {
    MathUtils::RangePair pair(10.0f, 20.0f);
    EXPECT_EQ("(RangePair: X 0 to 10, Y 0 to 20)", pair.ToString());
    EXPECT_EQ("RangePair: X 0 to 10, length: 10, Y 0 to 20, length: 20", pair.ToString(false, true));
    EXPECT_EQ(0.5f, pair.ToPercentY(10.0f));
    pair.SetMaxX(5.0f);
    EXPECT_EQ(20.0f, pair.MaxY());
    EXPECT_EQ(5.0f, pair.MaxX());
    EXPECT_FALSE(MathUtils::RangePair(10.0f, 20.0f).ContainsNot(15.0f, 5.0f));
    EXPECT_TRUE(MathUtils::RangePair(10.0f, 20.0f).ContainsNot(15.0f, 25.0f));
}

}  // namespace
