/*
 * Exercises a cyclic index that keeps its value inside an inclusive range and wraps at both ends.
 * Movers change the stored value, so the expectations in a test depend on the calls before them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/Exceptions.h"
#include "foundation/MathUtils.h"

namespace {
using game::MathUtils;

TEST(IndexTest, MovesCyclicallyOverBothEnds) {
    // Length 5 gives the range 0..4, and the start 7 wraps to 7 - 5 = 2.
    MathUtils::Index index(5, 7);
    EXPECT_EQ(2, index.Value);
    EXPECT_EQ(5, index.Length);
    index.Value = 4;
    // GetNext moves the index as well as returning it: 4 goes to 0, and GetPrevious then steps
    // back to 4.
    EXPECT_EQ(0, index.GetNext());
    EXPECT_EQ(4, index.GetPrevious());
    index.Value = 1;
    EXPECT_TRUE(index.Append(7));
    EXPECT_EQ(3, index.Value);
    EXPECT_EQ(1, index.GetDescended(2));
}

TEST(IndexTest, SinglePositionIsNotValidAndNeverMoves) {
    MathUtils::Index single(1);
    EXPECT_FALSE(single.IsValid);
    EXPECT_EQ(-1, single.GetNext());
    EXPECT_FALSE(single.Append());
    EXPECT_EQ(0, single.Value);
    // A single position given as explicit bounds 3..3 does count as valid, unlike length 1.
    EXPECT_TRUE(MathUtils::Index(3, 3, 3).IsValid);
}

TEST(IndexTest, SetWrapsTargetsOutsideAndReportsIt) {
    MathUtils::Index index(5);
    // False means the target was outside, yet the wrapped value is stored: 9 - 5 = 4.
    EXPECT_FALSE(index.Set(9));
    EXPECT_EQ(4, index.Value);
    EXPECT_TRUE(index.Set(3));
    EXPECT_EQ(3, index.Value);
    EXPECT_THROW(index.Set(std::optional<int32_t>()), engine::InvalidOperationException);
    MathUtils::Index restart(2, 4, 7);
    restart.Append();
    restart.Reset();
    EXPECT_EQ(4, restart.Value);  // 7 wrapped into 2..4
    EXPECT_EQ("4", restart.ToString());
}

TEST(IndexTest, EveryMoverAndTheArrayAndIndexForms) {
    MathUtils::Index index(0, 4, 2);
    EXPECT_TRUE(index.Descend());
    EXPECT_EQ(1, index.Value);
    EXPECT_TRUE(index.Descend(3));  // 1 - 3 wraps to 3
    EXPECT_EQ(3, index.Value);
    EXPECT_TRUE(index.ShiftIndex(4));  // 7 wraps to 2
    EXPECT_EQ(2, index.Value);
    // These forms move too: 2 to 3, then 3 + 2 wraps to 0, then 0 + 7 wraps to 2.
    EXPECT_EQ(3, index.GetAppended());
    EXPECT_EQ(0, index.GetAppended(2));
    EXPECT_EQ(2, index.ShiftedIndex(7));
    EXPECT_EQ(1, index.GetDescended());

    const MathUtils::Index other(0, 9, 7);
    EXPECT_FALSE(index.Set(other));  // 7 lies outside 0..4
    EXPECT_EQ(2, index.Value);
    EXPECT_TRUE(index.Set(std::optional<int32_t>(4)));
    EXPECT_EQ(4, index.Value);
    EXPECT_TRUE(index.Set(MathUtils::Index(0, 9, 3)));
    EXPECT_EQ(3, index.Value);

    const std::vector<int> three{1, 2, 3};
    const MathUtils::Index overArray(&three, 5);
    EXPECT_EQ(2, overArray.Max);
    EXPECT_EQ(2, overArray.Value);  // 5 wrapped into 0..2
    const MathUtils::Index overNothing(static_cast<const std::vector<int>*>(nullptr));
    EXPECT_TRUE(overNothing.IsntValid());
    MathUtils::Index invalid(1);
    EXPECT_FALSE(invalid.Descend(2));
    EXPECT_EQ(-1, invalid.GetDescended(1));
    EXPECT_EQ(-1, invalid.ShiftedIndex(1));
}

}  // namespace
