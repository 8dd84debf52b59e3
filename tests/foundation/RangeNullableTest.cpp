/*
 * Tests ranges whose bounds may be absent, and the pair of ranges that applies one operation to an
 * X and a Y axis. RangeNullable sorts two present bounds when it is built, but later changes store
 * them as they come, so Min may end above Max while Length stays the positive distance. Flags and
 * Length follow every change, and values that need both bounds answer -1 when one is missing.
 * RangePair forwards to its two ranges, drawing X before Y. Forced draws and the draw counter show
 * what each random call consumes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Random.h"
#include "foundation/MathUtils.h"

namespace {
using game::MathUtils;
using OptF = std::optional<float>;

TEST(RangeNullableTest, OrdersTwoPresentBoundsAndTracksFlags) {
    MathUtils::RangeNullable range(OptF(8.0f), OptF(3.0f));
    EXPECT_EQ(3.0f, range.Min);
    EXPECT_EQ(8.0f, range.Max);
    EXPECT_EQ(5.0f, range.Length);
    // The names work the other way round from the plain Range: here Within leaves the ends out and
    // Between includes them, so the bound 3 fails the first test and passes the second.
    EXPECT_FALSE(range.HasWithin(3.0f));
    EXPECT_TRUE(range.HasBetween(3.0f));
    MathUtils::RangeNullable half(OptF(), OptF(4.0f));
    EXPECT_TRUE(half.HasAValue);
    EXPECT_FALSE(half.HasValues);
    EXPECT_FALSE(half.Length.has_value());
    // -1 means that a bound is missing. It can also be a true average, as for -3 to 1, so
    // HasValues is what tells the two apart.
    EXPECT_EQ(-1.0f, half.Average());
    EXPECT_EQ("Null to 4", half.ToString());
    // With both bounds absent a single word is printed, not "Null to Null".
    EXPECT_EQ("Null", MathUtils::RangeNullable(OptF(), OptF()).ToString(true));
    EXPECT_EQ("3 to 8, length: 5", range.ToString(true));
}

TEST(RangeNullableTest, CompressionMayCrossTheBounds) {
    MathUtils::RangeNullable range(OptF(3.0f), OptF(8.0f));
    // Each end moves inward by the full amount: 3 + 2 = 5 and 8 - 2 = 6.
    range.Compress(2.0f, false);
    EXPECT_EQ(5.0f, range.Min);
    EXPECT_EQ(6.0f, range.Max);
    MathUtils::RangeNullable crossed(OptF(3.0f), OptF(8.0f));
    // 4 from each end is more than the length of 5 can hold, so the ends pass each other: 3 + 4 =
    // 7 and 8 - 4 = 4. They are not sorted again, and Length is |4 - 7| = 3.
    crossed.Compress(4.0f, false);
    EXPECT_EQ(7.0f, crossed.Min);
    EXPECT_EQ(4.0f, crossed.Max);
    EXPECT_EQ(3.0f, crossed.Length);
}

TEST(RangeNullableTest, AbsentBoundsMoveOnlyWhenAsked) {
    MathUtils::RangeNullable shifted(OptF(), OptF(4.0f));
    // The flag asks for an absent bound to be treated as movable; it then becomes the amount
    // itself.
    shifted.ShiftMin(2.0f, true);
    EXPECT_EQ(2.0f, shifted.Min);
    MathUtils::RangeNullable expanded(OptF(), OptF(4.0f));
    expanded.Expand(2.0f, true);
    EXPECT_EQ(2.0f, expanded.Min);  // an absent bound takes the amount whatever the direction
    EXPECT_EQ(6.0f, expanded.Max);
    MathUtils::RangeNullable kept(OptF(), OptF(4.0f));
    // Without the flag only the present bound moves, 4 + 2 = 6, and the absent one stays absent.
    kept.Expand(2.0f, false);
    EXPECT_FALSE(kept.Min.has_value());
    EXPECT_EQ(6.0f, kept.Max);
}

TEST(RangeNullableTest, RangePairAnswersPerAxis) {
    // Two arguments are the maxima of X and Y; both minima are 0.
    MathUtils::RangePair pair(10.0f, 20.0f);
    EXPECT_EQ("(RangePair: X 0 to 10, Y 0 to 20)", pair.ToString());
    EXPECT_EQ("RangePair: X 0 to 10, length: 10, Y 0 to 20, length: 20", pair.ToString(false, true));
    EXPECT_EQ(0.5f, pair.ToPercentY(10.0f));
    pair.SetMaxX(5.0f);
    EXPECT_EQ(20.0f, pair.MaxY());
    EXPECT_EQ(5.0f, pair.MaxX());
    // ContainsNot is true only when both axes lie outside, so it is not the opposite of Contains.
    // Here 15 is outside X but 5 is inside Y, and the answer is false.
    EXPECT_FALSE(MathUtils::RangePair(10.0f, 20.0f).ContainsNot(15.0f, 5.0f));
    EXPECT_TRUE(MathUtils::RangePair(10.0f, 20.0f).ContainsNot(15.0f, 25.0f));
}

// Each question answers as the nullable static form over (Min, Max), reports included.
TEST(RangeNullableTest, QuestionsAnswerAsTheNullableStatics) {
    // Every pairing is tried: none, one or both bounds, equal bounds, and 8 before 3, which the
    // constructor has to sort.
    const OptF bounds[] = {OptF(), OptF(3.0f), OptF(8.0f)};
    for (OptF mn : bounds) {
        for (OptF mx : bounds) {
            MathUtils::RangeNullable range(mn, mx);
            // The expected answers use the bounds as the range stored them, not mn and mx, because
            // the constructor may have swapped those.
            const OptF lo = range.Min;
            const OptF hi = range.Max;
            // One value below both bounds, one on each bound, one between them and one above.
            for (float q : {1.0f, 3.0f, 5.0f, 8.0f, 9.0f}) {
                SCOPED_TRACE(::testing::Message() << q << " in " << lo.value_or(-99) << ".." << hi.value_or(99));
                EXPECT_EQ(MathUtils::IsWithin(q, lo, hi), range.HasWithin(q));
                EXPECT_EQ(MathUtils::IsWithin(q, lo, hi), range.Contains(q));
                // The negative members are compared with the negative statics and not with the
                // inverted positive ones, so for absent bounds they must follow whatever those
                // statics decide.
                EXPECT_EQ(MathUtils::IsNotWithin(q, lo, hi), range.HasNotWithin(q));
                EXPECT_EQ(MathUtils::IsNotWithin(q, lo, hi), range.ContainsNot(q));
                EXPECT_EQ(MathUtils::IsBetween(q, lo, hi), range.HasBetween(q));
                EXPECT_EQ(MathUtils::IsNotBetween(q, lo, hi), range.HasNotBetween(q));
                bool expectedBelow = false;
                bool below = false;
                float expectedBy = 0.0f;
                // Starts at a distance that differs from expectedBy, so that a member which never
                // writes its out argument does not match by chance.
                float by = -99.0f;
                using Side = bool (MathUtils::RangeNullable::*)(float, bool&) const;
                using Dist = bool (MathUtils::RangeNullable::*)(float, float&) const;
                // One row per question. The two member pointer types differ only in the out
                // argument, bool& for the side and float& for the distance, and that picks the
                // matching overload. The field within selects the static used as reference;
                // positive is false where the member answers the opposite.
                struct Form {
                    const char* name;
                    Side side;
                    Dist dist;
                    bool within;
                    bool positive;
                };
                const Form forms[] = {
                    {"HasWithin", &MathUtils::RangeNullable::HasWithin, &MathUtils::RangeNullable::HasWithin, true, true},
                    {"Contains", &MathUtils::RangeNullable::Contains, &MathUtils::RangeNullable::Contains, true, true},
                    {"HasNotWithin", &MathUtils::RangeNullable::HasNotWithin, &MathUtils::RangeNullable::HasNotWithin,
                     true, false},
                    {"ContainsNot", &MathUtils::RangeNullable::ContainsNot, &MathUtils::RangeNullable::ContainsNot,
                     true, false},
                    {"HasBetween", &MathUtils::RangeNullable::HasBetween, &MathUtils::RangeNullable::HasBetween, false,
                     true},
                    {"HasNotBetween", &MathUtils::RangeNullable::HasNotBetween,
                     &MathUtils::RangeNullable::HasNotBetween, false, false},
                };
                for (const Form& f : forms) {
                    const bool expected = f.within ? MathUtils::IsWithin(q, lo, hi, expectedBelow, expectedBy)
                                                   : MathUtils::IsBetween(q, lo, hi, expectedBelow, expectedBy);
                    // A negative form inverts the answer but reports the same side and the same
                    // distance as its positive partner.
                    EXPECT_EQ(f.positive ? expected : !expected, (range.*f.side)(q, below)) << f.name;
                    EXPECT_EQ(expectedBelow, below) << f.name;
                    EXPECT_EQ(f.positive ? expected : !expected, (range.*f.dist)(q, by)) << f.name;
                    EXPECT_EQ(expectedBy, by) << f.name;
                }
                EXPECT_EQ(MathUtils::DoesBorder(q, lo, hi), range.DoesBorder(q));
                EXPECT_EQ(!MathUtils::DoesBorder(q, lo, hi), range.DoesNotBorder(q));
                EXPECT_EQ(MathUtils::Clamp(q, lo, hi), range.Clamped(q));
            }
        }
    }
}

TEST(RangeNullableTest, DerivedValuesNeedBothBounds) {
    // Integer bounds are sorted and stored as floats, so 8 and 3 become 3 to 8.
    MathUtils::RangeNullable both(std::optional<int32_t>(8), std::optional<int32_t>(3));
    EXPECT_EQ(3.0f, both.Min);
    EXPECT_EQ(5.0f, both.Distance());
    EXPECT_EQ(5.5f, both.Average());
    // (5 - 3) / 5 = 0.4, and the inverse form gives 1 - 0.4 = 0.6.
    EXPECT_EQ(0.4f, both.ToPercent(5.0f));
    EXPECT_EQ(0.6f, both.ToPercent(5.0f, true));
    // Percentages are not clamped: 3 + 2 × 5 = 13 lies beyond the maximum. The inverse of 0.2 is
    // 0.8, so the next line gives 3 + 0.8 × 5 = 7.
    EXPECT_EQ(13.0f, both.FromPercent(2.0f));
    EXPECT_EQ(7.0f, both.FromPercent(0.2f, true));
    engine::Random::ForceNext({0.5f});
    EXPECT_EQ(5.5f, both.Random());

    MathUtils::RangeNullable half(std::optional<int32_t>(2), std::nullopt);
    EXPECT_EQ(2.0f, half.Min);
    EXPECT_TRUE(half.HasAValue);
    // HasNotValues means that at least one bound is missing, while HasNoValues means that both
    // are.
    EXPECT_TRUE(half.HasNotValues);
    EXPECT_FALSE(half.HasNoValues);
    EXPECT_EQ("2 to Null", half.ToString(true));  // no length with one bound
    // Random must return before drawing when a bound is missing, or the sequence seen by later
    // callers would shift.
    const int64_t draws = engine::Random::DrawCount();
    EXPECT_EQ(-1.0f, half.Random());
    EXPECT_EQ(draws, engine::Random::DrawCount());
    EXPECT_EQ(-1.0f, half.Distance());
    EXPECT_EQ(-1.0f, half.ToPercent(5.0f));
    EXPECT_EQ(-1.0f, half.FromPercent(0.5f, true));
    EXPECT_EQ("3 to 8", both.ToString());
}

TEST(RangeNullableTest, ChangesKeepTheBoundsUnorderedAndRecomputeTheFlags) {
    struct Case {
        const char* name;
        void (*apply)(MathUtils::RangeNullable&);
        OptF min, max;
    };
    // Each row starts from 3 to 8 and gives the bounds expected after one change. SetMax to 1 and
    // Set with 9 and 2 leave Min above Max. The forms with two amounts apply the first to Min and
    // the second to Max, so Compress by 1 and 2 gives 3 + 1 = 4 and 8 - 2 = 6.
    const Case cases[] = {
        {"SetMin absent", [](MathUtils::RangeNullable& r) { r.SetMin(std::nullopt); }, OptF(), OptF(8.0f)},
        {"SetMax", [](MathUtils::RangeNullable& r) { r.SetMax(1.0f); }, OptF(3.0f), OptF(1.0f)},
        {"Set unordered", [](MathUtils::RangeNullable& r) { r.Set(9.0f, 2.0f); }, OptF(9.0f), OptF(2.0f)},
        {"Set absent", [](MathUtils::RangeNullable& r) { r.Set(std::nullopt, std::nullopt); }, OptF(), OptF()},
        {"ShiftMin", [](MathUtils::RangeNullable& r) { r.ShiftMin(2.0f, false); }, OptF(5.0f), OptF(8.0f)},
        {"ShiftMax", [](MathUtils::RangeNullable& r) { r.ShiftMax(-2.0f, false); }, OptF(3.0f), OptF(6.0f)},
        {"Shift", [](MathUtils::RangeNullable& r) { r.Shift(1.0f, false); }, OptF(4.0f), OptF(9.0f)},
        {"Shift each", [](MathUtils::RangeNullable& r) { r.Shift(1.0f, 2.0f, false); }, OptF(4.0f), OptF(10.0f)},
        {"Compress each", [](MathUtils::RangeNullable& r) { r.Compress(1.0f, 2.0f, false); }, OptF(4.0f), OptF(6.0f)},
        {"Expand", [](MathUtils::RangeNullable& r) { r.Expand(1.0f, false); }, OptF(2.0f), OptF(9.0f)},
        {"Expand each", [](MathUtils::RangeNullable& r) { r.Expand(1.0f, 2.0f, true); }, OptF(2.0f), OptF(10.0f)},
    };
    for (const Case& c : cases) {
        // A new range for each row, so that no change builds on the one before.
        MathUtils::RangeNullable range(OptF(3.0f), OptF(8.0f));
        c.apply(range);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.min, range.Min);
        EXPECT_EQ(c.max, range.Max);
        EXPECT_EQ(c.min && c.max, range.HasValues);
        EXPECT_EQ(c.min || c.max, range.HasAValue);
        EXPECT_EQ(!(c.min || c.max), range.HasNoValues);
        EXPECT_EQ(!(c.min && c.max), range.HasNotValues);
        if (c.min && c.max) {
            // The absolute value matters for the unordered rows: 9 and 2 have a Length of 7, not
            // -7.
            EXPECT_EQ(std::fabs(*c.max - *c.min), range.Length);
        } else {
            EXPECT_FALSE(range.Length.has_value());
        }
    }

    // An absent bound takes the amount only when asked to, in every two-amount change.
    MathUtils::RangeNullable open{OptF(), OptF()};
    // The braces in the declaration of open are needed: with parentheses it would be read as a
    // function declaration.
    open.Shift(1.0f, 2.0f, true);
    EXPECT_EQ(OptF(1.0f), open.Min);
    EXPECT_EQ(OptF(2.0f), open.Max);
    MathUtils::RangeNullable maxOnly(OptF(), OptF(4.0f));
    // The absent Min becomes 1, while the present Max is compressed as usual, 4 - 2 = 2.
    maxOnly.Compress(1.0f, 2.0f, true);
    EXPECT_EQ(OptF(1.0f), maxOnly.Min);
    EXPECT_EQ(OptF(2.0f), maxOnly.Max);
    MathUtils::RangeNullable minOnly(OptF(4.0f), OptF());
    minOnly.ShiftMax(3.0f, false);
    EXPECT_FALSE(minOnly.Max.has_value());
    minOnly.ShiftMax(3.0f, true);
    EXPECT_EQ(OptF(3.0f), minOnly.Max);
    // Max became 3 below the Min of 4, and Length is still the positive distance 1.
    EXPECT_EQ(OptF(1.0f), minOnly.Length);
}

TEST(RangeNullableTest, RangePairMembersActOnTheirAxes) {
    // The arguments are X minimum, X maximum, Y minimum and Y maximum, so X runs from 0 to 10 and
    // Y from 20 to 40.
    MathUtils::RangePair pair(0.0f, 10.0f, 20.0f, 40.0f);
    const int64_t draws = engine::Random::DrawCount();
    engine::Random::ForceNext({0.5f, 0.25f});
    const engine::Vector2 drawn = pair.Random();
    EXPECT_EQ(5.0f, drawn.x);  // x is drawn first
    EXPECT_EQ(25.0f, drawn.y);
    EXPECT_EQ(draws + 2, engine::Random::DrawCount());
    engine::Random::ForceNext({0.5f, 0.5f});
    EXPECT_EQ(5.0f, pair.RandomX());
    EXPECT_EQ(30.0f, pair.RandomY());
    EXPECT_EQ(engine::Vector2(5, 30), pair.Average());
    EXPECT_EQ(5.0f, pair.AverageX());
    EXPECT_EQ(30.0f, pair.AverageY());
    EXPECT_EQ(engine::Vector2(10, 20), pair.Distance());
    EXPECT_EQ(10.0f, pair.DistanceX());
    EXPECT_EQ(20.0f, pair.DistanceY());
    EXPECT_EQ(0.0f, pair.MinX());
    EXPECT_EQ(20.0f, pair.MinY());

    // The pair counts its ends as inside: 10 is the X maximum and 20 the Y minimum.
    EXPECT_TRUE(pair.Contains(engine::Vector2(10, 20)));
    EXPECT_FALSE(pair.Contains(5.0f, 41.0f));
    EXPECT_TRUE(pair.ContainsX(0.0f));
    EXPECT_FALSE(pair.ContainsY(10.0f));
    // Both coordinates must be outside for this form; -1 is below X and 50 is above Y.
    EXPECT_TRUE(pair.ContainsNot(engine::Vector2(-1, 50)));
    EXPECT_TRUE(pair.ContainsNotX(11.0f));
    EXPECT_FALSE(pair.ContainsNotY(30.0f));
    // Each axis is clamped on its own: 12 drops to 10 and 5 rises to 20.
    EXPECT_EQ(engine::Vector2(10, 20), pair.Clamp(engine::Vector2(12, 5)));
    EXPECT_EQ(engine::Vector2(0, 40), pair.Clamp(-3.0f, 45.0f));
    EXPECT_EQ(10.0f, pair.ClampX(11.0f));
    EXPECT_EQ(40.0f, pair.ClampY(99.0f));
    EXPECT_EQ(engine::Vector2(0.5f, 0.25f), pair.ToPercent(engine::Vector2(5, 25)));
    // The inverse flag applies to both axes. X is halfway and stays 0.5, while Y turns from 0.25
    // into 0.75.
    EXPECT_EQ(engine::Vector2(0.5f, 0.75f), pair.ToPercent(5.0f, 25.0f, true));
    EXPECT_EQ(0.75f, pair.ToPercentX(2.5f, true));
    EXPECT_EQ(engine::Vector2(5, 25), pair.FromPercent(engine::Vector2(0.5f, 0.25f)));
    // Both axes use 1 - 0.25 = 0.75, which gives 0.75 × 10 = 7.5 and 20 + 0.75 × 20 = 35.
    EXPECT_EQ(engine::Vector2(7.5f, 35), pair.FromPercent(0.25f, 0.25f, true));
    EXPECT_EQ(2.5f, pair.FromPercentX(0.25f));
    EXPECT_EQ(35.0f, pair.FromPercentY(0.25f, true));
    // The flag chooses between one axis and both. X 10 is on a bound but Y 30 is not, so the
    // answer is true with false and false with true.
    EXPECT_TRUE(pair.DoesBorder(engine::Vector2(10, 30), false));
    EXPECT_FALSE(pair.DoesBorder(engine::Vector2(10, 30), true));
    EXPECT_TRUE(pair.DoesBorder(5.0f, 40.0f, false));
    EXPECT_TRUE(pair.DoesBorder(0.0f, 20.0f, true));
    EXPECT_TRUE(pair.DoesBorderX(10.0f));
    EXPECT_FALSE(pair.DoesBorderY(10.0f));
    EXPECT_EQ("Range: 0 to 10", pair.ToStringX());
    EXPECT_EQ("Range: 20 to 40, length: 20", pair.ToStringY(true));
    EXPECT_EQ("Range: 20 to 40", pair.ToStringY());
    EXPECT_EQ("Range: 0 to 10, length: 10", pair.ToStringX(true));
    EXPECT_EQ("RangePair: X 0 to 10, Y 20 to 40", pair.ToString(false));
    // With brackets and lengths together the axes are joined by a semicolon; the other forms use a
    // comma.
    EXPECT_EQ("(RangePair: X 0 to 10, length: 10; Y 20 to 40, length: 20)", pair.ToString(true, true));
}

TEST(RangeNullableTest, RangePairChangesMoveOnlyTheirAxes) {
    struct Case {
        const char* name;
        void (*apply)(MathUtils::RangePair&);
        engine::Vector4 bounds;  // min x, max x, min y, max y
    };
    // Each row starts from X 0 to 10 and Y 20 to 40 and lists all four bounds, so a change that
    // leaks into the other axis fails. A single amount given to Shift or ShiftMax goes to both
    // axes, while a vector or two amounts give each axis its own.
    const Case cases[] = {
        {"SetMinX", [](MathUtils::RangePair& p) { p.SetMinX(1.0f); }, {1, 10, 20, 40}},
        {"SetMinY", [](MathUtils::RangePair& p) { p.SetMinY(1.0f); }, {0, 10, 1, 40}},
        {"SetMaxY", [](MathUtils::RangePair& p) { p.SetMaxY(50.0f); }, {0, 10, 20, 50}},
        {"SetX", [](MathUtils::RangePair& p) { p.SetX(3.0f, 4.0f); }, {3, 4, 20, 40}},
        {"SetY", [](MathUtils::RangePair& p) { p.SetY(3.0f, 4.0f); }, {0, 10, 3, 4}},
        {"ShiftMinX", [](MathUtils::RangePair& p) { p.ShiftMinX(2.0f); }, {2, 10, 20, 40}},
        {"ShiftMaxX", [](MathUtils::RangePair& p) { p.ShiftMaxX(2.0f); }, {0, 12, 20, 40}},
        {"ShiftMinY", [](MathUtils::RangePair& p) { p.ShiftMinY(2.0f); }, {0, 10, 22, 40}},
        {"ShiftMaxY", [](MathUtils::RangePair& p) { p.ShiftMaxY(2.0f); }, {0, 10, 20, 42}},
        {"ShiftMax vector", [](MathUtils::RangePair& p) { p.ShiftMax(engine::Vector2(1, 2)); }, {0, 11, 20, 42}},
        {"ShiftMax each", [](MathUtils::RangePair& p) { p.ShiftMax(1.0f, 2.0f); }, {0, 11, 20, 42}},
        {"ShiftMax one", [](MathUtils::RangePair& p) { p.ShiftMax(1.0f); }, {0, 11, 20, 41}},
        {"Shift vector", [](MathUtils::RangePair& p) { p.Shift(engine::Vector2(1, 2)); }, {1, 11, 22, 42}},
        {"Shift each", [](MathUtils::RangePair& p) { p.Shift(1.0f, 2.0f); }, {1, 11, 22, 42}},
        {"Shift one", [](MathUtils::RangePair& p) { p.Shift(1.0f); }, {1, 11, 21, 41}},
        {"ShiftX", [](MathUtils::RangePair& p) { p.ShiftX(1.0f); }, {1, 11, 20, 40}},
        {"ShiftY", [](MathUtils::RangePair& p) { p.ShiftY(1.0f); }, {0, 10, 21, 41}},
    };
    for (const Case& c : cases) {
        MathUtils::RangePair pair(0.0f, 10.0f, 20.0f, 40.0f);
        c.apply(pair);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.bounds.x, pair.MinX());
        EXPECT_EQ(c.bounds.y, pair.MaxX());
        EXPECT_EQ(c.bounds.z, pair.MinY());
        EXPECT_EQ(c.bounds.w, pair.MaxY());
        // A plain difference is enough because every row keeps its maximum above its minimum.
        EXPECT_EQ(c.bounds.y - c.bounds.x, pair.rangeX.Length);
        EXPECT_EQ(c.bounds.w - c.bounds.z, pair.rangeY.Length);
    }
}

}  // namespace
