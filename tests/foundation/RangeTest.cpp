/*
 * Checks the float and integer ranges with fixed bounds: membership, wrapping, percentages, random
 * draws and what each change does to the derived values. Neither type sorts its bounds, and Length
 * is stored, not worked out on reading. RangeInt also keeps a float copy of each bound, which can
 * differ from the integer until a method that changes that bound drops it. Assigning straight to a
 * field skips this upkeep, so the tables compare bounds, Length and cached floats together.
 */
#include <gtest/gtest.h>

#include "engine/scene/Random.h"
#include "foundation/MathUtils.h"

namespace {
using game::MathUtils;

TEST(RangeTest, FloatRangeAnswersWithItsBoundsAsGiven) {
    MathUtils::Range range(2.0f, 6.0f);
    EXPECT_EQ(4.0f, range.Length);
    EXPECT_EQ(4.0f, range.Average());
    // Within includes the ends and Between leaves them out.
    EXPECT_TRUE(range.HasWithin(6.0f));
    EXPECT_FALSE(range.HasBetween(6.0f));
    EXPECT_EQ("Range: 2 to 6", range.ToString());
    EXPECT_EQ("Range: 2 to 6, length: 4", range.ToString(true));

    MathUtils::Range reversed(6.0f, 2.0f);
    EXPECT_EQ(4.0f, reversed.Length);
    EXPECT_EQ(4.0f, reversed.Distance());
    // No number is both at least 6 and at most 2, so the plain form refuses 4. The form with an
    // out argument accepts it.
    EXPECT_FALSE(reversed.HasWithin(4.0f));
    bool wasBelow = true;
    EXPECT_TRUE(reversed.HasWithin(4.0f, wasBelow));
    float overshoot = 0.0f;
    EXPECT_FALSE(reversed.Contains(7.0f, wasBelow, overshoot));
    // With a Max of 2 the overshoot is 7 - 2 = 5, not the 1 by which 7 passes the larger bound.
    EXPECT_EQ(5.0f, overshoot);  // q - Max with the bounds as given
}

TEST(RangeTest, LengthIsRecomputedOnlyBySettersAndShifts) {
    MathUtils::Range range(2.0f, 6.0f);
    range.Min = 10.0f;
    EXPECT_EQ(4.0f, range.Length);
    range.SetMin(10.0f);
    EXPECT_EQ(4.0f, range.Length);
    // This is the first step that alters the number: |6 - 10| is 4, just as 6 - 2 was, while 6 - 0
    // gives 6.
    range.SetMin(0.0f);
    EXPECT_EQ(6.0f, range.Length);
    range.Shift(1.0f);
    EXPECT_EQ(1.0f, range.Min);
    EXPECT_EQ(7.0f, range.Max);
}

TEST(RangeTest, FloatRangeConversions) {
    MathUtils::Range range(0.0f, 10.0f);
    // The float cycle is as long as the range: 12 is 7 above 5, one turn of 5 leaves 2, and 5 + 2
    // = 7.
    EXPECT_EQ(7.0f, MathUtils::Range(5.0f, 10.0f).Indexed(12.0f));
    // Going 3 past the maximum is reflected back inside, 10 - 3 = 7.
    EXPECT_EQ(7.0f, range.Rebounded(13.0f));
    EXPECT_EQ(10.0f, range.Clamped(11.0f));
    EXPECT_EQ(0.25f, range.ToPercent(2.5f));
    EXPECT_EQ(1.0f, range.ToPercent01(12.0f));
    EXPECT_EQ(5.0f, range.FromPercent01(0.5f, true));
    EXPECT_TRUE(range.DoesBorder(10.0000001f));
}

TEST(RangeTest, IntRangeLengthCountsEndsInIndexMode) {
    // Index mode counts the values from 0 to 4, while the plain mode below measures the distance
    // of 4.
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
    // 4 is an end and so not between the bounds, yet the result is still 4, because both ends
    // belong to the cycle.
    EXPECT_EQ(4, range.GetAppendedBetween(3));
    EXPECT_EQ(0.5f, MathUtils::RangeInt(0, 10).ToPercent(5));
    EXPECT_EQ(5.0f, MathUtils::RangeInt(0, 10).FromPercent(0.5f));
    EXPECT_TRUE(MathUtils::RangeInt(3, 9).DoesBorder(9));
    EXPECT_FALSE(MathUtils::RangeInt(3, 9).DoesBorder(5));
}

TEST(RangeTest, CachedFloatBoundsAreDroppedByShiftsNotBySetters) {
    MathUtils::RangeInt range(3, 9);
    EXPECT_EQ(3.0f, range.MinAsFloat());
    // Replaces only the cached float; the integer Min stays 3.
    range.SetMinAsFloat(2.5f);
    EXPECT_EQ(2.5f, range.MinAsFloat());
    EXPECT_EQ(3, range.Min);
    // Assigning to the field leaves the cached 2.5 in place. ShiftMin then moves the integer from
    // 5 to 4 and drops the cache, so the float is read from Min again.
    range.Min = 5;
    EXPECT_EQ(2.5f, range.MinAsFloat());
    range.ShiftMin(-1);
    EXPECT_EQ(4, range.Min);
    EXPECT_EQ(4.0f, range.MinAsFloat());
}

TEST(RangeTest, RandomDrawsOneValueFromTheSharedSource) {
    MathUtils::Range range(10.0f, 20.0f);
    int64_t before = engine::Random::DrawCount();
    // 0.25 of 10 to 20 is 12.5. The integer draw uses the full 1.0 and still stays at its maximum
    // of 4.
    engine::Random::ForceNext({0.25f, 1.0f});
    EXPECT_FLOAT_EQ(12.5f, range.Random());
    EXPECT_EQ(4, MathUtils::RangeInt(0, 4).Random());
    EXPECT_EQ(before + 2, engine::Random::DrawCount());
    engine::Random::ForceNext({0.0f});
    EXPECT_EQ(2, MathUtils::RangeInt(2, 9).GetRandomWithin());
    EXPECT_EQ(before + 3, engine::Random::DrawCount());
}

TEST(RangeTest, FloatChangesMoveTheirBoundsAndRecomputeLength) {
    struct Case {
        const char* name;
        void (*apply)(MathUtils::Range&);
        float min, max, length;
    };
    // Each row starts from 2 to 6. SetMax to -1 and Set with 8 and 1 leave the bounds reversed,
    // and Length is their distance, 3 and 7.
    const Case cases[] = {
        {"SetMax", [](MathUtils::Range& r) { r.SetMax(-1.0f); }, 2, -1, 3},
        {"Set", [](MathUtils::Range& r) { r.Set(8.0f, 1.0f); }, 8, 1, 7},
        {"ShiftMin", [](MathUtils::Range& r) { r.ShiftMin(3.0f); }, 5, 6, 1},
        {"ShiftMax", [](MathUtils::Range& r) { r.ShiftMax(-5.0f); }, 2, 1, 1},
        {"Shift", [](MathUtils::Range& r) { r.Shift(-2.0f); }, 0, 4, 4},
        {"InitializeRange", [](MathUtils::Range& r) { r.InitializeRange(-3.0f, 3.0f); }, -3, 3, 6},
    };
    for (const Case& c : cases) {
        MathUtils::Range range(2.0f, 6.0f);
        c.apply(range);
        EXPECT_EQ(c.min, range.Min) << c.name;
        EXPECT_EQ(c.max, range.Max) << c.name;
        EXPECT_EQ(c.length, range.Length) << c.name;
    }
    const MathUtils::Range upTo(5.0f);
    EXPECT_EQ(0.0f, upTo.Min);
    EXPECT_EQ(5.0f, upTo.Length);
}

TEST(RangeTest, IntChangesDropTheCachedFloatOfEachBoundTheyTouch) {
    struct Case {
        const char* name;
        void (*apply)(MathUtils::RangeInt&);
        int32_t min, max, length;
        float minFloat, maxFloat;  // what the cached floats read afterwards
    };
    // The cached floats start at 0.25 and 0.5, unlike any bound, so a dropped cache is easy to
    // tell from a kept one. SetMin drops only its own, and SetMinMax and ShiftMinMax drop both.
    // The last row assigns the field: Max becomes 20, but Length stays 6 and the cached float
    // stays 0.5.
    const Case cases[] = {
        {"SetMin", [](MathUtils::RangeInt& r) { r.SetMin(1); }, 1, 9, 8, 1.0f, 0.5f},
        {"SetMax", [](MathUtils::RangeInt& r) { r.SetMax(4); }, 3, 4, 1, 0.25f, 4.0f},
        {"SetMinMax", [](MathUtils::RangeInt& r) { r.SetMinMax(7, 2); }, 7, 2, 5, 7.0f, 2.0f},
        {"ShiftMax", [](MathUtils::RangeInt& r) { r.ShiftMax(2); }, 3, 11, 8, 0.25f, 11.0f},
        {"ShiftMinMax", [](MathUtils::RangeInt& r) { r.ShiftMinMax(-3); }, 0, 6, 6, 0.0f, 6.0f},
        {"property", [](MathUtils::RangeInt& r) { r.Max = 20; }, 3, 20, 6, 0.25f, 0.5f},
    };
    for (const Case& c : cases) {
        MathUtils::RangeInt range(3, 9);
        range.SetMinAsFloat(0.25f);
        range.SetMaxAsFloat(0.5f);
        c.apply(range);
        EXPECT_EQ(c.min, range.Min) << c.name;
        EXPECT_EQ(c.max, range.Max) << c.name;
        EXPECT_EQ(c.length, range.Length) << c.name;
        EXPECT_EQ(c.minFloat, range.MinAsFloat()) << c.name;
        EXPECT_EQ(c.maxFloat, range.MaxAsFloat()) << c.name;
    }
    const MathUtils::RangeInt upTo(4);
    EXPECT_EQ(0, upTo.Min);
    EXPECT_EQ(4, upTo.Length);
    const MathUtils::RangeInt indices(4, true);
    EXPECT_EQ(0, indices.Min);
    EXPECT_EQ(5, indices.Length);
    MathUtils::RangeInt reset(1, 2);
    reset.InitializeIntRange(9, 0, true);
    // The ends are 9 apart, and index mode adds one.
    EXPECT_EQ(10, reset.Length);
}

TEST(RangeTest, IntRangeConversionsUseTheStaticHelpers) {
    const MathUtils::RangeInt range(2, 5);
    EXPECT_EQ(5, range.Clamped(9));
    EXPECT_EQ(2, range.Clamped(-1));
    EXPECT_EQ(2, range.Indexed(6));  // both ends belong to the cycle
    EXPECT_EQ(5, range.Indexed(1));
    // Values past an end are reflected: -4 is 4 below the minimum and comes back as 4.
    EXPECT_EQ(4, MathUtils::RangeInt(0, 10).Rebounded(-4));
    EXPECT_EQ(7, MathUtils::RangeInt(0, 10).Rebounded(13));
    EXPECT_EQ(5, range.GetDescendedBetween(2));  // 1 fails the open test and wraps
    EXPECT_EQ(3, range.GetDescendedBetween(4));
    EXPECT_EQ(2, range.GetDescendedWithin(3));

    const MathUtils::RangeInt tens(0, 10);
    EXPECT_EQ(0.75f, tens.ToPercent(7.5f));
    EXPECT_EQ(0.25f, tens.ToPercent(7.5f, true));
    EXPECT_EQ(0.3f, tens.ToPercent(7, true));
    // The inverse of 0.75 is 0.25, so a quarter of the way from 0 to 10.
    EXPECT_EQ(2.5f, tens.FromPercent(0.75f, true));
    EXPECT_EQ(15.0f, tens.FromPercent(1.5f));  // not clamped
}

TEST(RangeTest, FloatRangePercentsHonourInverse) {
    const MathUtils::Range range(10.0f, 20.0f);
    EXPECT_EQ(0.75f, range.ToPercent(12.5f, true));
    // 5 lies below the minimum, so it is clamped to the start, which the inverse form reports as
    // 1.
    EXPECT_EQ(1.0f, range.ToPercent01(5.0f, true));
    EXPECT_EQ(0.0f, range.ToPercent01(5.0f));
    EXPECT_EQ(25.0f, range.FromPercent(1.5f));
    EXPECT_EQ(12.5f, range.FromPercent(0.75f, true));
    EXPECT_EQ(20.0f, range.FromPercent01(1.5f));
    // Unlike FromPercent, which goes on to 25 for 1.5, the 01 form keeps its result within the
    // bounds; -1 inverted ends at the maximum.
    EXPECT_EQ(20.0f, range.FromPercent01(-1.0f, true));
}

}  // namespace
