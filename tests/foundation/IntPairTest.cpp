#include <gtest/gtest.h>

#include <unordered_map>

#include "engine/runtime/Exceptions.h"
#include "foundation/MathUtils.h"

namespace {
using game::MathUtils;

TEST(IntPairTest, FloatConstructorsFloor) {
    MathUtils::IntPair pair(-0.5f, 2.7f);
    EXPECT_EQ(-1, pair.x);
    EXPECT_EQ(2, pair.y);
    MathUtils::IntTrio trio(engine::Vector3(1.99f, -1.01f, 0.0f));
    EXPECT_EQ(MathUtils::IntTrio(1, -2, 0), trio);
}

TEST(IntPairTest, ComponentEqualityForms) {
    MathUtils::IntPair pair(3, 4);
    EXPECT_TRUE(pair.Equals(3));
    EXPECT_TRUE(MathUtils::IntPair::Equals(pair, 3));
    EXPECT_FALSE(pair.Equals(3, 5));
    EXPECT_TRUE(MathUtils::IntTrio(1, 2, 3).Equals(engine::Vector2(1.0f, 2.0f)));
    EXPECT_TRUE(MathUtils::IntPair::Equals(MathUtils::IntPair(1, 2), engine::Vector3(1.0f, 2.0f, 99.0f)));
    EXPECT_EQ("3, -1", MathUtils::IntPair(3, -1).ToString());
    EXPECT_EQ(12, pair.Product());
}

TEST(IntPairTest, MapKeysCompareAllComponents) {
    std::unordered_map<MathUtils::IntPair, int> map;
    map[MathUtils::IntPair(2, 5)] = 1;
    EXPECT_EQ(1u, map.count(MathUtils::IntPair(2.5f, 5.0f)));
    EXPECT_EQ(0u, map.count(MathUtils::IntPair(5, 2)));
    std::unordered_map<MathUtils::IntTrio, int> trios{{MathUtils::IntTrio(1, 2, 3), 7}};
    EXPECT_EQ(0u, trios.count(MathUtils::IntTrio(1, 2, 4)));
}

TEST(IntPairTest, TrioFromShortArrayThrows) {
    EXPECT_THROW(MathUtils::IntTrio(std::vector<int32_t>{1, 2}), engine::IndexOutOfRangeException);
}

TEST(IntPairTest, NullableFormsReadZeroAndPrintNull) {
    MathUtils::IntPairNullable pair(4);
    EXPECT_EQ("4, NULL", pair.ToString());
    EXPECT_EQ(4, pair.x());
    EXPECT_EQ(0, pair.y());
    EXPECT_TRUE(pair.HasOneValue());
    EXPECT_TRUE(pair.HasNull());
    EXPECT_FALSE(pair.HasNoValues());
    EXPECT_EQ("Null", MathUtils::IntPairNullable().ToString());
    MathUtils::NIntTrio trio(7);
    EXPECT_EQ("7, NULL, NULL", trio.ToString());
    EXPECT_TRUE(trio.IsNullY());
    EXPECT_FALSE(trio.IsNull());
    EXPECT_TRUE(trio.HasNull());
}

TEST(IntPairTest, IntFloatSortIsAStableArgsort) {
    MathUtils::IntFloatSort sort(std::vector<float>{0.5f, 0.2f, 0.5f, 0.1f});
    EXPECT_EQ((std::vector<int32_t>{3, 1, 0, 2}), sort.GetAsArray());
    EXPECT_EQ(-1, sort[4]);
    EXPECT_EQ(-1, sort[-1]);
    EXPECT_EQ("3, 0.1, 1, 0.2, 0, 0.5, 2, 0.5", sort.ToString());
    EXPECT_THROW(sort.Add(1.0f), engine::IndexOutOfRangeException);
    sort.Clear();
    EXPECT_EQ("Null", sort.ToString());
    EXPECT_TRUE(sort.GetAsArray().empty());
    sort.Add(2.0f);
    EXPECT_EQ(0, sort[0]);
}

}  // namespace
