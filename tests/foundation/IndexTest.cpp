#include <gtest/gtest.h>

#include "engine/runtime/Exceptions.h"
#include "foundation/MathUtils.h"

namespace {
using game::MathUtils;

TEST(IndexTest, MovesCyclicallyOverBothEnds) {
    MathUtils::Index index(5, 7);
    EXPECT_EQ(2, index.Value);
    EXPECT_EQ(5, index.Length);
    index.Value = 4;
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
    EXPECT_TRUE(MathUtils::Index(3, 3, 3).IsValid);
}

TEST(IndexTest, SetWrapsTargetsOutsideAndReportsIt) {
    MathUtils::Index index(5);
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

}  // namespace
