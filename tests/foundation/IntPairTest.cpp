/*
 * Covers the small integer tuples and their relatives: pairs and trios, versions whose components
 * may be null, an int with a float, and a sorter that returns original positions. Float input is
 * floored, equality can look at only the leading components, and the tuples serve as hash map
 * keys. The first tests show the main rules and the later ones go through the remaining
 * constructors and flags.
 */
#include <gtest/gtest.h>

#include <unordered_map>

#include "engine/runtime/Exceptions.h"
#include "foundation/MathUtils.h"

namespace {
using game::MathUtils;

TEST(IntPairTest, FloatConstructorsFloor) {
    // Flooring goes towards minus infinity, so -0.5 becomes -1, where a plain cast would give 0.
    MathUtils::IntPair pair(-0.5f, 2.7f);
    EXPECT_EQ(-1, pair.x);
    EXPECT_EQ(2, pair.y);
    MathUtils::IntTrio trio(engine::Vector3(1.99f, -1.01f, 0.0f));
    EXPECT_EQ(MathUtils::IntTrio(1, -2, 0), trio);
}

TEST(IntPairTest, ComponentEqualityForms) {
    MathUtils::IntPair pair(3, 4);
    // The one-number form compares only x, so a pair of 3 and 4 equals 3.
    EXPECT_TRUE(pair.Equals(3));
    EXPECT_TRUE(MathUtils::IntPair::Equals(pair, 3));
    EXPECT_FALSE(pair.Equals(3, 5));
    // Against a shorter vector the trio's z is ignored, and in the next check the vector's extra
    // 99 is ignored.
    EXPECT_TRUE(MathUtils::IntTrio(1, 2, 3).Equals(engine::Vector2(1.0f, 2.0f)));
    EXPECT_TRUE(MathUtils::IntPair::Equals(MathUtils::IntPair(1, 2), engine::Vector3(1.0f, 2.0f, 99.0f)));
    EXPECT_EQ("3, -1", MathUtils::IntPair(3, -1).ToString());
    EXPECT_EQ(12, pair.Product());
}

TEST(IntPairTest, MapKeysCompareAllComponents) {
    std::unordered_map<MathUtils::IntPair, int> map;
    map[MathUtils::IntPair(2, 5)] = 1;
    // The float key floors to (2, 5) before hashing, so it finds the entry. Swapped components
    // below must not.
    EXPECT_EQ(1u, map.count(MathUtils::IntPair(2.5f, 5.0f)));
    EXPECT_EQ(0u, map.count(MathUtils::IntPair(5, 2)));
    std::unordered_map<MathUtils::IntTrio, int> trios{{MathUtils::IntTrio(1, 2, 3), 7}};
    EXPECT_EQ(0u, trios.count(MathUtils::IntTrio(1, 2, 4)));
}

TEST(IntPairTest, TrioFromShortArrayThrows) {
    // Fewer than three elements throws; a longer array is accepted and its extra elements are
    // dropped.
    EXPECT_THROW(MathUtils::IntTrio(std::vector<int32_t>{1, 2}), engine::IndexOutOfRangeException);
}

TEST(IntPairTest, NullableFormsReadZeroAndPrintNull) {
    MathUtils::IntPairNullable pair(4);
    EXPECT_EQ("4, NULL", pair.ToString());
    EXPECT_EQ(4, pair.x());
    // A null component reads as 0, so only the flags or the text tell it from a stored zero.
    EXPECT_EQ(0, pair.y());
    EXPECT_TRUE(pair.HasOneValue());
    EXPECT_TRUE(pair.HasNull());
    EXPECT_FALSE(pair.HasNoValues());
    EXPECT_EQ("Null", MathUtils::IntPairNullable().ToString());
    MathUtils::NIntTrio trio(7);
    EXPECT_EQ("7, NULL, NULL", trio.ToString());
    EXPECT_TRUE(trio.IsNullY());
    // IsNull needs all components to be null, while HasNull needs just one.
    EXPECT_FALSE(trio.IsNull());
    EXPECT_TRUE(trio.HasNull());
}

TEST(IntPairTest, IntFloatSortIsAStableArgsort) {
    // The result lists original positions by rising value: 0.1 was at 3, 0.2 at 1, and the equal
    // 0.5 values keep their order, 0 before 2.
    MathUtils::IntFloatSort sort(std::vector<float>{0.5f, 0.2f, 0.5f, 0.1f});
    EXPECT_EQ((std::vector<int32_t>{3, 1, 0, 2}), sort.GetAsArray());
    // Positions outside the list read as -1 in both directions instead of throwing.
    EXPECT_EQ(-1, sort[4]);
    EXPECT_EQ(-1, sort[-1]);
    EXPECT_EQ("3, 0.1, 1, 0.2, 0, 0.5, 2, 0.5", sort.ToString());
    // Capacity was fixed by the four source values, so a fifth has no room.
    EXPECT_THROW(sort.Add(1.0f), engine::IndexOutOfRangeException);
    sort.Clear();
    EXPECT_EQ("Null", sort.ToString());
    EXPECT_TRUE(sort.GetAsArray().empty());
    // Clearing frees the slots, and numbering of positions starts again from 0.
    sort.Add(2.0f);
    EXPECT_EQ(0, sort[0]);
}

TEST(IntPairTest, EveryPairConstructorAndTest) {
    using IntPair = MathUtils::IntPair;
    EXPECT_EQ(IntPair(3, 0), IntPair(3));
    EXPECT_EQ(IntPair(-2, 2), IntPair(engine::Vector2(-1.0f, 2.5f)));  // -1.0 floors to -2
    EXPECT_EQ(IntPair(1, -1), IntPair(engine::Vector3(1.5f, -0.5f, 99.0f)));
    EXPECT_EQ(IntPair(0, 0), IntPair::Zero());
    EXPECT_EQ(IntPair(1, 1), IntPair::One());
    EXPECT_EQ(engine::Vector2(3, -4), IntPair(3, -4).ToVector());
    EXPECT_EQ((std::vector<int32_t>{3, -4}), IntPair(3, -4).ToArray());
    // 65536 * 32768 is 2147483648, one above the largest int32, so it comes out as the smallest.
    EXPECT_EQ(-2147483648, IntPair(65536, 32768).Product());  // wraps

    const IntPair pair(3, 4);
    EXPECT_TRUE(pair.Equals(IntPair(3, 4)));
    EXPECT_FALSE(pair.Equals(IntPair(3, 5)));
    EXPECT_TRUE(pair.Equals(3, 4));
    EXPECT_FALSE(pair.Equals(4));
    // Floats near 3 lie about 0.00000024 apart, so this literal rounds to exactly 3.
    EXPECT_TRUE(pair.Equals(engine::Vector2(3.0000001f, 4.0f)));
    EXPECT_FALSE(pair.Equals(engine::Vector2(3.0f, 4.1f)));
    EXPECT_TRUE(IntPair::AreEqual(pair, IntPair(3, 4)));
    EXPECT_FALSE(IntPair::AreEqual(pair, IntPair(4, 4)));
    EXPECT_TRUE(IntPair::AreNotEqual(pair, IntPair(3, 5)));
    EXPECT_FALSE(IntPair::AreNotEqual(pair, pair));
    EXPECT_TRUE(IntPair::Equals(pair, 3, 4));
    EXPECT_FALSE(IntPair::Equals(pair, 4, 4));
    EXPECT_TRUE(IntPair::Equals(pair, engine::Vector2(3, 4)));
    EXPECT_FALSE(IntPair::Equals(pair, engine::Vector2(3, 5)));
    // Here x differs. A different z alone would not matter to a pair.
    EXPECT_FALSE(IntPair::Equals(pair, engine::Vector3(2, 4, 0)));
}

TEST(IntPairTest, EveryTrioConstructorAndTest) {
    using IntTrio = MathUtils::IntTrio;
    EXPECT_EQ(IntTrio(3, 0, 0), IntTrio(3));
    EXPECT_EQ(IntTrio(3, 4, 0), IntTrio(3, 4));
    EXPECT_EQ(IntTrio(1, 2, 3), IntTrio(std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(IntTrio(-1, 2, -4), IntTrio(-0.5f, 2.9f, -3.0f));  // a whole negative floors one lower
    EXPECT_EQ(IntTrio(1, 1, 1), IntTrio::One());
    EXPECT_EQ(IntTrio(0, 0, 0), IntTrio::Zero());
    EXPECT_EQ(24, IntTrio(2, 3, 4).Product());
    EXPECT_EQ(engine::Vector3(2, 3, 4), IntTrio(2, 3, 4).ToVector());
    EXPECT_EQ((std::vector<int32_t>{2, 3, 4}), IntTrio(2, 3, 4).ToArray());
    EXPECT_EQ("2, -3, 4", IntTrio(2, -3, 4).ToString());

    const IntTrio trio(2, 3, 4);
    EXPECT_TRUE(trio.Equals(IntTrio(2, 3, 4)));
    EXPECT_FALSE(trio.Equals(IntTrio(2, 3, 5)));
    // One, two or three numbers compare that many leading components, so a trio starting with 2
    // equals 2 whatever follows.
    EXPECT_TRUE(trio.Equals(2));
    EXPECT_FALSE(trio.Equals(3));
    EXPECT_TRUE(trio.Equals(2, 3));
    EXPECT_FALSE(trio.Equals(2, 4));
    EXPECT_TRUE(trio.Equals(2, 3, 4));
    EXPECT_FALSE(trio.Equals(2, 3, 5));
    EXPECT_TRUE(trio.Equals(engine::Vector3(2, 3, 4)));
    // The trio's components are not matched against a floored vector: 4.5 would floor to 4 and
    // pass.
    EXPECT_FALSE(trio.Equals(engine::Vector3(2, 3, 4.5f)));
    EXPECT_FALSE(trio.Equals(engine::Vector2(2, 3.5f)));
    EXPECT_TRUE(IntTrio::AreEqual(trio, IntTrio(2, 3, 4)));
    EXPECT_FALSE(IntTrio::AreEqual(trio, IntTrio(1, 3, 4)));
    EXPECT_TRUE(IntTrio::AreNotEqual(trio, IntTrio(2, 3, 0)));
    EXPECT_FALSE(IntTrio::AreNotEqual(trio, trio));
    EXPECT_TRUE(IntTrio::Equals(trio, 2));
    EXPECT_TRUE(IntTrio::Equals(trio, 2, 3));
    EXPECT_FALSE(IntTrio::Equals(trio, 2, 2));
    EXPECT_TRUE(IntTrio::Equals(trio, 2, 3, 4));
    EXPECT_FALSE(IntTrio::Equals(trio, 2, 3, 3));
    EXPECT_TRUE(IntTrio::Equals(trio, engine::Vector2(2, 3)));
    EXPECT_TRUE(IntTrio::Equals(trio, engine::Vector3(2, 3, 4)));
    EXPECT_FALSE(IntTrio::Equals(trio, engine::Vector3(2, 3, 3)));
}

TEST(IntPairTest, NullableComponentsAndTheirFlags) {
    // Each row states which components are set, and all flag expectations below are derived from
    // those two values. The rows cover both set, neither set, and each one alone.
    struct Case {
        MathUtils::IntPairNullable pair;
        bool hasX, hasY;
        const char* text;
    };
    // An empty optional passed as x gives the same state as no arguments, and nullopt for x still
    // allows y to be set.
    const Case cases[] = {
        {MathUtils::IntPairNullable(), false, false, "Null"},
        {MathUtils::IntPairNullable(4, -2), true, true, "4, -2"},
        {MathUtils::IntPairNullable(std::optional<int32_t>()), false, false, "Null"},
        {MathUtils::IntPairNullable(std::optional<int32_t>(5)), true, false, "5, NULL"},
        {MathUtils::IntPairNullable(std::nullopt, std::optional<int32_t>(6)), false, true, "NULL, 6"},
    };
    for (const Case& c : cases) {
        const MathUtils::IntPairNullable& p = c.pair;
        // Adds the row's text to each failure inside the loop, as the assertions alone would not
        // show which row failed.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.text, p.ToString());
        EXPECT_EQ(c.hasX, p.HasValueX());
        EXPECT_EQ(c.hasX, p.IsNotNullX());
        EXPECT_EQ(!c.hasX, p.HasNotValueX());
        EXPECT_EQ(!c.hasX, p.IsNullX());
        EXPECT_EQ(c.hasY, p.HasValueY());
        EXPECT_EQ(c.hasY, p.IsNotNullY());
        EXPECT_EQ(!c.hasY, p.HasNotValueY());
        EXPECT_EQ(!c.hasY, p.IsNullY());
        EXPECT_EQ(c.hasX || c.hasY, p.HasAValue());
        EXPECT_EQ(c.hasX && c.hasY, p.HasValues());
        EXPECT_EQ(c.hasX && c.hasY, p.IsNotNull());
        // Unequal flags mean exactly one component is set, so a full pair fails this test just as
        // an empty one does.
        EXPECT_EQ(c.hasX != c.hasY, p.HasOneValue());
        EXPECT_EQ(c.hasX != c.hasY, p.OneNull());
        EXPECT_EQ(!c.hasX && !c.hasY, p.HasNoValues());
        EXPECT_EQ(!c.hasX && !c.hasY, p.IsNull());
        // True for a partly filled pair too, which separates it from IsNull above.
        EXPECT_EQ(!c.hasX || !c.hasY, p.HasNull());
    }
    MathUtils::IntPairNullable pair;
    // Setting one component leaves the other null; y becoming -3 does not turn x into a stored
    // zero.
    pair.SetY(-3);
    EXPECT_EQ("NULL, -3", pair.ToString());
    EXPECT_EQ(-3, pair.y());
    EXPECT_EQ(0, pair.x());
    pair.SetX(8);
    EXPECT_TRUE(pair.HasValues());
    EXPECT_EQ(8, pair.x());

    MathUtils::NIntTrio trio;
    EXPECT_EQ("Null", trio.ToString());
    EXPECT_TRUE(trio.IsNull());
    // Components can be filled in any order, so z may be set while x and y are still null.
    trio.SetZ(3);
    EXPECT_EQ("NULL, NULL, 3", trio.ToString());
    EXPECT_FALSE(trio.IsNull());
    EXPECT_EQ(3, trio.z());
    EXPECT_EQ(0, trio.y());
    EXPECT_TRUE(trio.IsNullX());
    EXPECT_FALSE(trio.IsNullZ());
    trio.SetX(1);
    trio.SetY(2);
    EXPECT_FALSE(trio.HasNull());
    EXPECT_EQ("1, 2, 3", trio.ToString());
    EXPECT_EQ("4, 5, NULL", MathUtils::NIntTrio(4, 5).ToString());
    EXPECT_EQ(5, MathUtils::NIntTrio(4, 5).y());
    EXPECT_EQ("4, 5, 6", MathUtils::NIntTrio(4, 5, 6).ToString());
    EXPECT_EQ(6, MathUtils::NIntTrio(4, 5, 6).z());
    EXPECT_EQ(4, MathUtils::NIntTrio(4).x());
}

TEST(IntPairTest, IntFloatsAndAnEmptySortByLength) {
    EXPECT_EQ("3, 0", MathUtils::IntFloat(3).ToString());
    EXPECT_EQ("3, 0.5", MathUtils::IntFloat(3, 0.5f).ToString());
    // The int sets the capacity, not the content: Length is 3 at once while the list is still
    // empty and the last index is -1.
    MathUtils::IntFloatSort sort(3);
    EXPECT_EQ(3, sort.Length);
    EXPECT_TRUE(sort.IsEmpty);
    EXPECT_EQ(-1, sort.LastIndex());
    EXPECT_FALSE(sort.ContainsIndex(0));
    // Positions follow the order of adding, so 0.7 gets 0 and 0.3 gets 1.
    sort.Add(0.7f);
    sort.Add(0.3f);
    EXPECT_FALSE(sort.IsEmpty);
    EXPECT_TRUE(sort.ContainsIndex(1));
    // Index 2 lies within Length but has not been filled, so it is not contained.
    EXPECT_FALSE(sort.ContainsIndex(2));
    // The smaller 0.3 comes first with its position 1. The argument separates entries, while the
    // comma inside an entry stays.
    EXPECT_EQ("1, 0.3 | 0, 0.7", sort.ToString(" | "));
}

}  // namespace
