/*
 * Checks the interval tests, border tests and clamps of game::MathUtils for ints, floats, optional
 * bounds, range objects and vectors. The first tests pin single cases; the later ones loop over
 * bounds and values, work out the expected answer with plain comparisons and hold the matching
 * overloads to it. The overloads differ in three ways: whether a bound itself counts as inside,
 * whether reversed bounds are put in order first, and what NaN gives. Output arguments are often
 * preset to a wrong value, so that a call which fails to write them is noticed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/MathUtils.h"

namespace {
using game::MathUtils;
using std::nullopt;
using OptI = std::optional<int32_t>;
using OptF = std::optional<float>;

TEST(MathUtilsIntervalsTest, PlainIntTestsUseBoundsAsPassed) {
    // Without output arguments, Within includes its bounds and Between leaves them out.
    EXPECT_TRUE(MathUtils::IsWithin(5, 5, 10));
    EXPECT_FALSE(MathUtils::IsBetween(5, 5, 10));
    // Reversed bounds are not put in order here: 7 would have to be at least 10 and at most 5,
    // which no number is.
    EXPECT_FALSE(MathUtils::IsWithin(7, 10, 5));
    EXPECT_TRUE(MathUtils::IsNotWithin(7, 10, 5));
    EXPECT_TRUE(MathUtils::IsWithin(3, MathUtils::IntPair(3, 4)));
    // No integer lies strictly between 0 and 1, so the int form is false for 1 and for 0 alike.
    // Between -1 and 1 only 0 remains.
    EXPECT_FALSE(MathUtils::IsBetween01(1));
    EXPECT_TRUE(MathUtils::IsNotBetween01(0));
    EXPECT_TRUE(MathUtils::IsBetween11(0));
    EXPECT_FALSE(MathUtils::IsBetween11(1));
}

TEST(MathUtilsIntervalsTest, SideReportsOrderBoundsAndSwapOpenAndClosedForInts) {
    bool wasBelow = false;
    // Adding the bool output changes the int rule: Within now leaves its bounds out, so 5 fails
    // against 5..10 and is reported as below. Between includes them, so the same 5 passes.
    EXPECT_FALSE(MathUtils::IsWithin(5, 5, 10, wasBelow));
    EXPECT_TRUE(wasBelow);
    EXPECT_TRUE(MathUtils::IsBetween(5, 5, 10, wasBelow));
    EXPECT_FALSE(wasBelow);
    // This overload orders the bounds first, so 10 and 5 mean 5..10 and 7 is inside, unlike in the
    // plain form.
    EXPECT_TRUE(MathUtils::IsWithin(7, 10, 5, wasBelow));
    EXPECT_TRUE(MathUtils::IsWithin(7.0f, 10.0f, 5.0f, wasBelow));
    EXPECT_TRUE(MathUtils::IsWithin(5.0f, 5.0f, 10.0f, wasBelow));  // float Within is closed
    // Floats do not swap: Between stays open with the bool output, and a value equal to the lower
    // bound is reported as below.
    EXPECT_FALSE(MathUtils::IsBetween(5.0f, 5.0f, 10.0f, wasBelow));
    EXPECT_TRUE(wasBelow);
}

TEST(MathUtilsIntervalsTest, DistanceReportsMeasureFromBoundsAsPassed) {
    struct Case {
        int32_t value, min, max;
        bool within, below;
        int32_t outside;
    };
    // The side comes from ordered bounds but the distance from the bounds as passed. In the last
    // row 2 lies below 5..20, and the distance is taken to the first argument: 20 - 2 = 18, not 5
    // - 2 = 3.
    for (Case c : {Case{12, 0, 10, false, false, 2}, Case{-3, 0, 10, false, true, 3},
                   Case{4, 0, 10, true, false, 0}, Case{2, 20, 5, false, true, 18}}) {
        bool wasBelow = false;
        int32_t outsideBy = -99;
        EXPECT_EQ(c.within, MathUtils::IsWithin(c.value, c.min, c.max, wasBelow, outsideBy)) << c.value;
        EXPECT_EQ(c.below, wasBelow) << c.value;
        EXPECT_EQ(c.outside, outsideBy) << c.value;
        // The negated form flips the result only; the distance it writes is the same one.
        EXPECT_EQ(!c.within, MathUtils::IsNotWithin(c.value, c.min, c.max, outsideBy));
        EXPECT_EQ(c.outside, outsideBy);
    }
    int32_t outsideBy = -1;
    // A value inside writes 0, so the output can be read whatever the result is.
    EXPECT_TRUE(MathUtils::IsBetween(4, 0, 10, outsideBy));
    EXPECT_EQ(0, outsideBy);
    EXPECT_FALSE(MathUtils::IsNotBetween(4, 0, 10, outsideBy));
    float floatOutside = 0.0f;
    EXPECT_FALSE(MathUtils::IsWithin(1.5f, OptF(0.0f), OptF(1.0f), floatOutside));
    EXPECT_EQ(0.5f, floatOutside);
}

TEST(MathUtilsIntervalsTest, NullableBoundsLimitOnlyPresentSides) {
    EXPECT_TRUE(MathUtils::IsWithin(5, OptI(), OptI()));
    // With optional bounds Within is open and Between closed, the reverse of the plain forms. Here
    // 5 equals the lower bound, so it fails Within and passes Between.
    EXPECT_FALSE(MathUtils::IsWithin(5, OptI(5), nullopt));
    EXPECT_TRUE(MathUtils::IsBetween(5, OptI(5), nullopt));
    EXPECT_FALSE(MathUtils::IsWithin(3.0f, nullopt, OptF(3.0f)));
    // Floats just above 2 are about 2.4e-7 apart, so the literal 2.0000001f rounds to exactly
    // 2.0f. The border test therefore needs no tolerance to pass.
    EXPECT_TRUE(MathUtils::DoesBorder(2.0000001f, nullopt, OptF(2.0f)));
}

TEST(MathUtilsIntervalsTest, NanPassesReportFormsAndFailsPlainOnes) {
    float nan = std::nanf("");
    // Both plain forms are false for NaN, because each is built from comparisons and NaN fails
    // them. One cannot be replaced by the negation of the other.
    EXPECT_FALSE(MathUtils::IsNotWithin(nan, 0.0f, 1.0f));
    EXPECT_FALSE(MathUtils::IsWithin(nan, 0.0f, 1.0f));
    bool wasBelow = true;
    // The form with output asks whether the value is outside; NaN is neither below nor above, so
    // it counts as inside.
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
    // std::ref selects the overload that changes the variable itself instead of returning the
    // clamped value.
    MathUtils::Clamp(std::ref(x), 0, 5);
    EXPECT_EQ(5, x);
    // An absent lower limit is skipped, so only the upper one can act.
    EXPECT_EQ(2.0f, MathUtils::Clamp(3.0f, OptF(), OptF(2.0f)));
}

TEST(MathUtilsIntervalsTest, VectorClampsWorkPerComponent) {
    const engine::Vector4 v(-2.0f, 0.5f, 2.0f, -0.5f);
    // Each component is limited on its own: -2 and -0.5 rise to 0, 2 drops to 1, and 0.5 stays.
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

// Every argument form of the int tests answers as its row of the table: the plain forms use
// the bounds as passed, the side and distance forms order them (Within open, Between closed),
// and a range object answers as the static call with its bounds spelled out.
TEST(MathUtilsIntervalsTest, EveryIntBoundFormFollowsItsRow) {
    using RangeInt = MathUtils::RangeInt;
    using IntPair = MathUtils::IntPair;
    // The pairs cover ordered bounds, reversed bounds, a range of a single value and a range
    // around zero. The values from -3 to 13 reach past both ends of each pair.
    for (IntPair b : {IntPair(0, 10), IntPair(10, 0), IntPair(4, 4), IntPair(-1, 1)}) {
        const int32_t mn = b.x;
        const int32_t mx = b.y;
        const RangeInt range(mn, mx);
        for (int32_t v = -3; v <= 13; ++v) {
            SCOPED_TRACE(::testing::Message() << v << " in " << mn << ".." << mx);
            // These follow the bounds as passed. For 10..0 both are false for every value; for
            // 4..4 only 4 is within and nothing is between.
            const bool within = mn <= v && v <= mx;
            const bool between = mn < v && v < mx;
            // The static calls and the range methods must give the same answer, whether the bounds
            // come as two numbers, a pair or a range.
            for (bool r : {MathUtils::IsWithin(v, mn, mx), MathUtils::IsWithin(v, b), MathUtils::IsWithin(v, range),
                           range.HasWithin(v), range.Contains(v)}) {
                EXPECT_EQ(within, r);
            }
            for (bool r : {MathUtils::IsNotWithin(v, mn, mx), MathUtils::IsNotWithin(v, b),
                           MathUtils::IsNotWithin(v, range), range.HasNotWithin(v), range.ContainsNot(v)}) {
                EXPECT_EQ(!within, r);
            }
            for (bool r : {MathUtils::IsBetween(v, mn, mx), MathUtils::IsBetween(v, b),
                           MathUtils::IsBetween(v, range), range.HasBetween(v)}) {
                EXPECT_EQ(between, r);
            }
            for (bool r : {MathUtils::IsNotBetween(v, mn, mx), MathUtils::IsNotBetween(v, b),
                           MathUtils::IsNotBetween(v, range), range.HasNotBetween(v)}) {
                EXPECT_EQ(!between, r);
            }
            // The overload with one bound takes 0 as the lower one, so it can be compared only
            // when the pair starts at 0.
            if (mn == 0) {
                EXPECT_EQ(within, MathUtils::IsWithin(v, mx));
                EXPECT_EQ(between, MathUtils::IsBetween(v, mx));
                EXPECT_EQ(!within, MathUtils::IsNotWithin(v, mx));
                EXPECT_EQ(!between, MathUtils::IsNotBetween(v, mx));
            }

            // The forms with a side output work on ordered bounds, so the expected values below
            // use lo and hi instead of mn and mx.
            const int32_t lo = std::min(mn, mx);
            const int32_t hi = std::max(mn, mx);
            const bool openWithin = lo < v && v < hi;
            // Below is the exact complement of the lower check: an open lower bound makes v == lo
            // count as below, a closed one does not. For 0..10 and v = 0, Within reports below and
            // Between does not.
            const bool withinBelow = v <= lo;
            const bool closedBetween = lo <= v && v <= hi;
            const bool betweenBelow = v < lo;
            using Side = bool (*)(int32_t, int32_t, int32_t, const RangeInt&, bool&);
            // One row per overload: a name for the failure message, the call, and the result and
            // side it must give.
            struct SideForm {
                const char* name;
                Side test;
                bool result, below;
            };
            // The lambdas capture nothing, so they convert to the plain function pointer type Side
            // and can share one table. Each receives the numbers and the range and uses just what
            // its overload takes.
            const SideForm sides[] = {
                {"IsWithin", [](int32_t q, int32_t l, int32_t h, const RangeInt&, bool& w) {
                     return MathUtils::IsWithin(q, l, h, w);
                 }, openWithin, withinBelow},
                {"IsWithin pair", [](int32_t q, int32_t l, int32_t h, const RangeInt&, bool& w) {
                     return MathUtils::IsWithin(q, IntPair(l, h), w);
                 }, openWithin, withinBelow},
                {"IsWithin range", [](int32_t q, int32_t, int32_t, const RangeInt& g, bool& w) {
                     return MathUtils::IsWithin(q, g, w);
                 }, openWithin, withinBelow},
                {"HasWithin", [](int32_t q, int32_t, int32_t, const RangeInt& g, bool& w) {
                     return g.HasWithin(q, w);
                 }, openWithin, withinBelow},
                {"Contains", [](int32_t q, int32_t, int32_t, const RangeInt& g, bool& w) {
                     return g.Contains(q, w);
                 }, openWithin, withinBelow},
                {"IsNotWithin", [](int32_t q, int32_t l, int32_t h, const RangeInt&, bool& w) {
                     // A negated form expects the opposite result but the same side flag as its
                     // positive partner.
                     return MathUtils::IsNotWithin(q, l, h, w);
                 }, !openWithin, withinBelow},
                {"IsNotWithin pair", [](int32_t q, int32_t l, int32_t h, const RangeInt&, bool& w) {
                     return MathUtils::IsNotWithin(q, IntPair(l, h), w);
                 }, !openWithin, withinBelow},
                {"IsNotWithin range", [](int32_t q, int32_t, int32_t, const RangeInt& g, bool& w) {
                     return MathUtils::IsNotWithin(q, g, w);
                 }, !openWithin, withinBelow},
                {"HasNotWithin", [](int32_t q, int32_t, int32_t, const RangeInt& g, bool& w) {
                     return g.HasNotWithin(q, w);
                 }, !openWithin, withinBelow},
                {"ContainsNot", [](int32_t q, int32_t, int32_t, const RangeInt& g, bool& w) {
                     return g.ContainsNot(q, w);
                 }, !openWithin, withinBelow},
                {"IsBetween", [](int32_t q, int32_t l, int32_t h, const RangeInt&, bool& w) {
                     // From here the rows use the closed expectation, since Between with a side
                     // output includes its bounds for ints.
                     return MathUtils::IsBetween(q, l, h, w);
                 }, closedBetween, betweenBelow},
                {"IsBetween pair", [](int32_t q, int32_t l, int32_t h, const RangeInt&, bool& w) {
                     return MathUtils::IsBetween(q, IntPair(l, h), w);
                 }, closedBetween, betweenBelow},
                {"IsBetween range", [](int32_t q, int32_t, int32_t, const RangeInt& g, bool& w) {
                     return MathUtils::IsBetween(q, g, w);
                 }, closedBetween, betweenBelow},
                {"HasBetween", [](int32_t q, int32_t, int32_t, const RangeInt& g, bool& w) {
                     return g.HasBetween(q, w);
                 }, closedBetween, betweenBelow},
                {"IsNotBetween", [](int32_t q, int32_t l, int32_t h, const RangeInt&, bool& w) {
                     return MathUtils::IsNotBetween(q, l, h, w);
                 }, !closedBetween, betweenBelow},
                {"IsNotBetween pair", [](int32_t q, int32_t l, int32_t h, const RangeInt&, bool& w) {
                     return MathUtils::IsNotBetween(q, IntPair(l, h), w);
                 }, !closedBetween, betweenBelow},
                {"IsNotBetween range", [](int32_t q, int32_t, int32_t, const RangeInt& g, bool& w) {
                     return MathUtils::IsNotBetween(q, g, w);
                 }, !closedBetween, betweenBelow},
                {"HasNotBetween", [](int32_t q, int32_t, int32_t, const RangeInt& g, bool& w) {
                     return g.HasNotBetween(q, w);
                 }, !closedBetween, betweenBelow},
            };
            for (const SideForm& f : sides) {
                // Starting from the opposite of the expected side makes a call that never writes
                // the flag fail the check.
                bool wasBelow = !f.below;
                EXPECT_EQ(f.result, f.test(v, mn, mx, range, wasBelow)) << f.name;
                EXPECT_EQ(f.below, wasBelow) << f.name;
            }

            // Distances are measured from the bounds as passed.
            const int32_t withinBy = openWithin ? 0 : (withinBelow ? mn - v : v - mx);
            // Same measure with the closed test, so a value on either ordered bound counts as
            // inside and gives 0.
            const int32_t betweenBy = closedBetween ? 0 : (betweenBelow ? mn - v : v - mx);
            int32_t by = -99;
            bool below = !withinBelow;
            // An int as last argument selects the distance overload, a bool the side overload; the
            // longest form takes the side first and the distance second.
            EXPECT_EQ(openWithin, MathUtils::IsWithin(v, mn, mx, by));
            EXPECT_EQ(withinBy, by);
            EXPECT_EQ(!openWithin, MathUtils::IsNotWithin(v, mn, mx, below, by));
            EXPECT_EQ(withinBelow, below);
            EXPECT_EQ(withinBy, by);
            EXPECT_EQ(openWithin, range.HasWithin(v, by));
            EXPECT_EQ(withinBy, by);
            EXPECT_EQ(openWithin, range.Contains(v, by));
            EXPECT_EQ(!openWithin, range.HasNotWithin(v, by));
            EXPECT_EQ(!openWithin, range.ContainsNot(v, by));
            EXPECT_EQ(withinBy, by);
            by = -99;
            below = !betweenBelow;
            EXPECT_EQ(closedBetween, MathUtils::IsBetween(v, mn, mx, below, by));
            EXPECT_EQ(betweenBelow, below);
            EXPECT_EQ(betweenBy, by);
            EXPECT_EQ(!closedBetween, MathUtils::IsNotBetween(v, mn, mx, by));
            EXPECT_EQ(betweenBy, by);
            by = -99;
            below = !betweenBelow;
            EXPECT_EQ(!closedBetween, MathUtils::IsNotBetween(v, mn, mx, below, by));
            EXPECT_EQ(betweenBelow, below);
            EXPECT_EQ(betweenBy, by);
            EXPECT_EQ(closedBetween, range.HasBetween(v, by));
            EXPECT_EQ(!closedBetween, range.HasNotBetween(v, by));
            EXPECT_EQ(betweenBy, by);

            // A border is plain equality with either bound, so the order of the bounds makes no
            // difference and 4..4 has one border value.
            const bool border = v == mn || v == mx;
            for (bool r : {MathUtils::DoesBorder(v, mn, mx), MathUtils::DoesBorder(v, b),
                           MathUtils::DoesBorder(v, range), MathUtils::DoesBorder(v, OptI(mn), OptI(mx)),
                           range.DoesBorder(v)}) {
                EXPECT_EQ(border, r);
            }
            for (bool r : {MathUtils::DoesNotBorder(v, mn, mx), MathUtils::DoesNotBorder(v, b),
                           MathUtils::DoesNotBorder(v, range), MathUtils::DoesNotBorder(v, OptI(mn), OptI(mx)),
                           range.DoesNotBorder(v)}) {
                EXPECT_EQ(!border, r);
            }
        }
    }
}

TEST(MathUtilsIntervalsTest, FixedIntRangesFollowTheirRows) {
    for (int32_t v = -3; v <= 3; ++v) {
        SCOPED_TRACE(v);
        // Around 0..1 and -1..1 the plain int forms follow the general rule, so Within includes
        // both ends.
        EXPECT_EQ(0 <= v && v <= 1, MathUtils::IsWithin01(v));
        EXPECT_EQ(v < 0 || v > 1, MathUtils::IsNotWithin01(v));
        EXPECT_EQ(-1 <= v && v <= 1, MathUtils::IsWithin11(v));
        EXPECT_EQ(v < -1 || v > 1, MathUtils::IsNotWithin11(v));
        // Zero is the only integer strictly between -1 and 1.
        EXPECT_EQ(v != 0, MathUtils::IsNotBetween11(v));
        EXPECT_EQ(v == 0 || v == 1, MathUtils::DoesBorder01(v));
        EXPECT_EQ(v != 0 && v != 1, MathUtils::DoesNotBorder01(v));
        EXPECT_EQ(v == -1 || v == 1, MathUtils::DoesBorder11(v));
        EXPECT_EQ(v != -1 && v != 1, MathUtils::DoesNotBorder11(v));

        bool below = false;
        // The fixed ranges do not follow the swap of the general int forms: with a side output
        // Within01 still includes 0 and 1, and Between01 is still open, which leaves no integer
        // inside.
        EXPECT_EQ(0 <= v && v <= 1, MathUtils::IsWithin01(v, below));
        EXPECT_EQ(v < 0, below);
        EXPECT_FALSE(MathUtils::IsBetween01(v, below));
        // The open lower bound makes 0 itself count as below, whereas Within01 reports below from
        // -1 downwards.
        EXPECT_EQ(v <= 0, below);
        EXPECT_EQ(v < 0 || v > 1, MathUtils::IsNotWithin01(v, below));  // float closed form
        EXPECT_EQ(v < 0, below);
        EXPECT_EQ(v <= 0 || v >= 1, MathUtils::IsNotBetween01(v, below));  // float open form
        EXPECT_EQ(v <= 0, below);
        EXPECT_EQ(-1 <= v && v <= 1, MathUtils::IsWithin11(v, below));
        EXPECT_EQ(v < -1, below);
        EXPECT_EQ(v == 0, MathUtils::IsBetween11(v, below));
        // For integers v < 0 and v <= -1 are the same condition, so this agrees with the check on
        // IsNotBetween11 below.
        EXPECT_EQ(v < 0, below);
        EXPECT_EQ(v < -1 || v > 1, MathUtils::IsNotWithin11(v, below));
        EXPECT_EQ(v < -1, below);
        EXPECT_EQ(v != 0, MathUtils::IsNotBetween11(v, below));
        EXPECT_EQ(v <= -1, below);

        // std::clamp needs its lower limit not to exceed the upper one, which holds for both fixed
        // ranges, so it can serve as the reference.
        const int32_t c01 = std::clamp(v, 0, 1);
        const int32_t c11 = std::clamp(v, -1, 1);
        EXPECT_EQ(c01, MathUtils::Clamp01(v));
        EXPECT_EQ(c11, MathUtils::Clamp11(v));
        int32_t in = v;
        // The in-place form must leave the same value in the variable as the other form returns;
        // the input is restored before the second call.
        MathUtils::Clamp01(std::ref(in));
        EXPECT_EQ(c01, in);
        in = v;
        MathUtils::Clamp11(std::ref(in));
        EXPECT_EQ(c11, in);
    }
}

// The float forms: plain tests use the bounds as passed and fail NaN on every comparison; the
// side and distance forms order them (Within closed, Between open).
TEST(MathUtilsIntervalsTest, EveryFloatBoundFormFollowsItsRow) {
    using Range = MathUtils::Range;
    const float nan = std::nanf("");
    // The last two pairs match the fixed 01 and 11 ranges, so those forms can be checked in the
    // same loop. The others cover ordered, reversed and equal bounds.
    const engine::Vector2 boundsList[] = {{0, 10}, {10, 0}, {4, 4}, {0, 1}, {-1, 1}};
    for (engine::Vector2 b : boundsList) {
        const float mn = b.x;
        const float mx = b.y;
        const Range range(mn, mx);
        // The numbers are whole or end in .5, which floats hold exactly, so differences can be
        // compared with EXPECT_EQ. NaN comes last to run through the same expectations.
        for (float v : {-2.0f, -1.0f, -0.5f, 0.0f, 0.5f, 1.0f, 1.5f, 4.0f, 9.5f, 10.0f, 12.0f, nan}) {
            SCOPED_TRACE(::testing::Message() << v << " in " << mn << ".." << mx);
            const bool within = mn <= v && v <= mx;
            const bool between = mn < v && v < mx;
            // Written out instead of negating within, because for NaN both are false: it is
            // neither in the range nor past a bound.
            const bool notWithin = v < mn || v > mx;
            const bool notBetween = v <= mn || v >= mx;
            for (bool r : {MathUtils::IsWithin(v, mn, mx), MathUtils::IsWithin(v, b), MathUtils::IsWithin(v, range),
                           range.HasWithin(v), range.Contains(v)}) {
                EXPECT_EQ(within, r);
            }
            for (bool r : {MathUtils::IsNotWithin(v, mn, mx), MathUtils::IsNotWithin(v, b),
                           MathUtils::IsNotWithin(v, range), range.HasNotWithin(v), range.ContainsNot(v)}) {
                EXPECT_EQ(notWithin, r);
            }
            for (bool r : {MathUtils::IsBetween(v, mn, mx), MathUtils::IsBetween(v, b),
                           MathUtils::IsBetween(v, range), range.HasBetween(v)}) {
                EXPECT_EQ(between, r);
            }
            for (bool r : {MathUtils::IsNotBetween(v, mn, mx), MathUtils::IsNotBetween(v, b),
                           MathUtils::IsNotBetween(v, range), range.HasNotBetween(v)}) {
                EXPECT_EQ(notBetween, r);
            }
            // Here the one-bound form and the form with two bounds part ways on NaN: the negated
            // one-bound call gives true, the negated two-bound call false.
            if (mn == 0.0f) {
                EXPECT_EQ(within, MathUtils::IsWithin(v, mx));
                EXPECT_EQ(between, MathUtils::IsBetween(v, mx));
                EXPECT_EQ(!within, MathUtils::IsNotWithin(v, mx));  // a negation: NaN is not within
                EXPECT_EQ(!between, MathUtils::IsNotBetween(v, mx));
            }
            if (mn == 0.0f && mx == 1.0f) {
                EXPECT_EQ(within, MathUtils::IsWithin01(v));
                EXPECT_EQ(between, MathUtils::IsBetween01(v));
                EXPECT_EQ(notWithin, MathUtils::IsNotWithin01(v));
                EXPECT_EQ(notBetween, MathUtils::IsNotBetween01(v));
            }
            if (mn == -1.0f && mx == 1.0f) {
                EXPECT_EQ(within, MathUtils::IsWithin11(v));
                EXPECT_EQ(between, MathUtils::IsBetween11(v));
                EXPECT_EQ(notWithin, MathUtils::IsNotWithin11(v));
                EXPECT_EQ(notBetween, MathUtils::IsNotBetween11(v));
            }

            const float lo = std::min(mn, mx);
            const float hi = std::max(mn, mx);
            const bool withinBelow = v < lo;
            // The tests are phrased as not below and not above, so NaN passes both and is inside.
            // With numbers this equals lo <= v && v <= hi.
            const bool closedWithin = !withinBelow && !(v > hi);
            const bool betweenBelow = v <= lo;
            // Negated for the same reason. A value equal to lo or hi is outside, and one equal to
            // lo also counts as below.
            const bool openBetween = !(v <= lo) && !(v >= hi);
            using Side = bool (*)(float, float, float, const Range&, bool&);
            struct SideForm {
                const char* name;
                Side test;
                bool result, below;
            };
            // A vector rather than an array, because the rows for the fixed ranges are added
            // further down only when the bounds match them.
            std::vector<SideForm> sides = {
                {"IsWithin", [](float q, float l, float h, const Range&, bool& w) {
                     return MathUtils::IsWithin(q, l, h, w);
                 }, closedWithin, withinBelow},
                {"IsWithin vector", [](float q, float l, float h, const Range&, bool& w) {
                     return MathUtils::IsWithin(q, engine::Vector2(l, h), w);
                 }, closedWithin, withinBelow},
                {"IsWithin range", [](float q, float, float, const Range& g, bool& w) {
                     return MathUtils::IsWithin(q, g, w);
                 }, closedWithin, withinBelow},
                {"HasWithin", [](float q, float, float, const Range& g, bool& w) { return g.HasWithin(q, w); },
                 closedWithin, withinBelow},
                {"Contains", [](float q, float, float, const Range& g, bool& w) { return g.Contains(q, w); },
                 closedWithin, withinBelow},
                {"IsNotWithin", [](float q, float l, float h, const Range&, bool& w) {
                     // The negated rows use !closedWithin, so NaN gives false here, just as the
                     // plain IsNotWithin does, but for a different reason: it counts as inside.
                     return MathUtils::IsNotWithin(q, l, h, w);
                 }, !closedWithin, withinBelow},
                {"IsNotWithin vector", [](float q, float l, float h, const Range&, bool& w) {
                     return MathUtils::IsNotWithin(q, engine::Vector2(l, h), w);
                 }, !closedWithin, withinBelow},
                {"IsNotWithin range", [](float q, float, float, const Range& g, bool& w) {
                     return MathUtils::IsNotWithin(q, g, w);
                 }, !closedWithin, withinBelow},
                {"HasNotWithin", [](float q, float, float, const Range& g, bool& w) {
                     return g.HasNotWithin(q, w);
                 }, !closedWithin, withinBelow},
                {"ContainsNot", [](float q, float, float, const Range& g, bool& w) {
                     return g.ContainsNot(q, w);
                 }, !closedWithin, withinBelow},
                {"IsBetween", [](float q, float l, float h, const Range&, bool& w) {
                     // Between keeps its open bounds in the float side forms, so these rows expect
                     // openBetween and the wider betweenBelow, which includes lo.
                     return MathUtils::IsBetween(q, l, h, w);
                 }, openBetween, betweenBelow},
                {"IsBetween vector", [](float q, float l, float h, const Range&, bool& w) {
                     return MathUtils::IsBetween(q, engine::Vector2(l, h), w);
                 }, openBetween, betweenBelow},
                {"IsBetween range", [](float q, float, float, const Range& g, bool& w) {
                     return MathUtils::IsBetween(q, g, w);
                 }, openBetween, betweenBelow},
                {"HasBetween", [](float q, float, float, const Range& g, bool& w) { return g.HasBetween(q, w); },
                 openBetween, betweenBelow},
                {"IsNotBetween", [](float q, float l, float h, const Range&, bool& w) {
                     return MathUtils::IsNotBetween(q, l, h, w);
                 }, !openBetween, betweenBelow},
                {"IsNotBetween vector", [](float q, float l, float h, const Range&, bool& w) {
                     return MathUtils::IsNotBetween(q, engine::Vector2(l, h), w);
                 }, !openBetween, betweenBelow},
                {"IsNotBetween range", [](float q, float, float, const Range& g, bool& w) {
                     return MathUtils::IsNotBetween(q, g, w);
                 }, !openBetween, betweenBelow},
                {"HasNotBetween", [](float q, float, float, const Range& g, bool& w) {
                     return g.HasNotBetween(q, w);
                 }, !openBetween, betweenBelow},
            };
            // The fixed forms take no bounds, so their rows make sense only while the loop is at
            // 0..1.
            if (mn == 0.0f && mx == 1.0f) {
                sides.push_back({"IsWithin01", [](float q, float, float, const Range&, bool& w) {
                                     return MathUtils::IsWithin01(q, w);
                                 }, closedWithin, withinBelow});
                sides.push_back({"IsNotWithin01", [](float q, float, float, const Range&, bool& w) {
                                     return MathUtils::IsNotWithin01(q, w);
                                 }, !closedWithin, withinBelow});
                sides.push_back({"IsBetween01", [](float q, float, float, const Range&, bool& w) {
                                     return MathUtils::IsBetween01(q, w);
                                 }, openBetween, betweenBelow});
                sides.push_back({"IsNotBetween01", [](float q, float, float, const Range&, bool& w) {
                                     return MathUtils::IsNotBetween01(q, w);
                                 }, !openBetween, betweenBelow});
            }
            // Likewise for -1..1; the passed bounds are ignored by these lambdas.
            if (mn == -1.0f && mx == 1.0f) {
                sides.push_back({"IsWithin11", [](float q, float, float, const Range&, bool& w) {
                                     return MathUtils::IsWithin11(q, w);
                                 }, closedWithin, withinBelow});
                sides.push_back({"IsNotWithin11", [](float q, float, float, const Range&, bool& w) {
                                     return MathUtils::IsNotWithin11(q, w);
                                 }, !closedWithin, withinBelow});
                sides.push_back({"IsBetween11", [](float q, float, float, const Range&, bool& w) {
                                     return MathUtils::IsBetween11(q, w);
                                 }, openBetween, betweenBelow});
                sides.push_back({"IsNotBetween11", [](float q, float, float, const Range&, bool& w) {
                                     return MathUtils::IsNotBetween11(q, w);
                                 }, !openBetween, betweenBelow});
            }
            for (const SideForm& f : sides) {
                bool wasBelow = !f.below;
                EXPECT_EQ(f.result, f.test(v, mn, mx, range, wasBelow)) << f.name;
                EXPECT_EQ(f.below, wasBelow) << f.name;
            }

            // The side is found with ordered bounds, the distance with the passed ones: for 10..0
            // and v = -2 it is 10 - (-2) = 12. NaN counts as inside, so its distance is 0.
            const float withinBy = closedWithin ? 0.0f : (withinBelow ? mn - v : v - mx);
            // Because Between is open, a value on a bound of 0..10 is outside with distance 0.
            const float betweenBy = openBetween ? 0.0f : (betweenBelow ? mn - v : v - mx);
            auto expectBy = [](float expected, float actual) {
                if (std::isnan(expected)) {
                    EXPECT_TRUE(std::isnan(actual));
                } else {
                    EXPECT_EQ(expected, actual);
                }
            };
            float by = -99.0f;
            bool below = !withinBelow;
            // A float as last argument is the distance, not a third bound: it is taken by
            // reference and written.
            EXPECT_EQ(closedWithin, MathUtils::IsWithin(v, mn, mx, by));
            expectBy(withinBy, by);
            EXPECT_EQ(!closedWithin, MathUtils::IsNotWithin(v, mn, mx, by));
            expectBy(withinBy, by);
            by = -99.0f;
            EXPECT_EQ(closedWithin, MathUtils::IsWithin(v, mn, mx, below, by));
            EXPECT_EQ(withinBelow, below);
            expectBy(withinBy, by);
            // Reset to the wrong side again, since the call before left the right answer in it.
            below = !withinBelow;
            EXPECT_EQ(!closedWithin, MathUtils::IsNotWithin(v, mn, mx, below, by));
            EXPECT_EQ(withinBelow, below);
            // Both calls finish while the list is built, before the loop body first runs, so by
            // holds what the last call wrote.
            for (bool r : {range.HasWithin(v, by), range.Contains(v, by)}) {
                EXPECT_EQ(closedWithin, r);
                expectBy(withinBy, by);
            }
            for (bool r : {range.HasNotWithin(v, by), range.ContainsNot(v, by)}) {
                EXPECT_EQ(!closedWithin, r);
                expectBy(withinBy, by);
            }
            // Same order of events with two outputs: below and by are read after both calls are
            // done.
            for (bool r : {range.HasWithin(v, below, by), range.Contains(v, below, by)}) {
                EXPECT_EQ(closedWithin, r);
                EXPECT_EQ(withinBelow, below);
                expectBy(withinBy, by);
            }
            for (bool r : {range.HasNotWithin(v, below, by), range.ContainsNot(v, below, by)}) {
                EXPECT_EQ(!closedWithin, r);
                EXPECT_EQ(withinBelow, below);
                expectBy(withinBy, by);
            }
            by = -99.0f;
            EXPECT_EQ(openBetween, MathUtils::IsBetween(v, mn, mx, by));
            expectBy(betweenBy, by);
            EXPECT_EQ(!openBetween, MathUtils::IsNotBetween(v, mn, mx, by));
            expectBy(betweenBy, by);
            below = !betweenBelow;
            by = -99.0f;
            EXPECT_EQ(openBetween, MathUtils::IsBetween(v, mn, mx, below, by));
            EXPECT_EQ(betweenBelow, below);
            expectBy(betweenBy, by);
            below = !betweenBelow;
            EXPECT_EQ(!openBetween, MathUtils::IsNotBetween(v, mn, mx, below, by));
            EXPECT_EQ(betweenBelow, below);
            EXPECT_EQ(openBetween, range.HasBetween(v, by));
            expectBy(betweenBy, by);
            EXPECT_EQ(!openBetween, range.HasNotBetween(v, by));
            expectBy(betweenBy, by);
            // The range forms with both outputs must agree with the static calls that were given
            // the same bounds.
            EXPECT_EQ(openBetween, range.HasBetween(v, below, by));
            EXPECT_EQ(betweenBelow, below);
            EXPECT_EQ(!openBetween, range.HasNotBetween(v, below, by));
            EXPECT_EQ(betweenBelow, below);
            expectBy(betweenBy, by);

            // NaN equals nothing, itself included, so it is never a border and DoesNotBorder is
            // true for it.
            const bool border = v == mn || v == mx;
            EXPECT_EQ(border, range.DoesBorder(v));
            EXPECT_EQ(!border, range.DoesNotBorder(v));
            // Both bounds are present here, so the optional form must answer like the range.
            EXPECT_EQ(border, MathUtils::DoesBorder(v, OptF(mn), OptF(mx)));
            EXPECT_EQ(!border, MathUtils::DoesNotBorder(v, OptF(mn), OptF(mx)));
        }
    }
}

// Nullable bounds are never reordered; an absent one sets no limit, and the open and closed kinds
// swap against the float plain forms (Within open, Between closed).
TEST(MathUtilsIntervalsTest, NullableBoundFormsFollowTheirRows) {
    // The nested loops pair these freely, which gives no limit at all, a limit on one side, equal
    // bounds and the reversed 10..0.
    const OptI intBounds[] = {nullopt, OptI(0), OptI(10)};
    for (OptI mn : intBounds) {
        for (OptI mx : intBounds) {
            for (int32_t v = -2; v <= 12; ++v) {
                // The -99 and 99 stand for an absent bound in the failure message only; the calls
                // receive the empty optional.
                SCOPED_TRACE(::testing::Message() << v << " in " << mn.value_or(-99) << ".." << mx.value_or(99));
                // An absent bound passes its side at once, and the short circuit keeps *mn and *mx
                // from being read when empty. For 10..0 nothing is within, as the bounds are not
                // reordered.
                const bool within = (!mn || v > *mn) && (!mx || v < *mx);
                const bool between = (!mn || v >= *mn) && (!mx || v <= *mx);
                EXPECT_EQ(within, MathUtils::IsWithin(v, mn, mx));
                EXPECT_EQ(!within, MathUtils::IsNotWithin(v, mn, mx));
                EXPECT_EQ(between, MathUtils::IsBetween(v, mn, mx));
                EXPECT_EQ(!between, MathUtils::IsNotBetween(v, mn, mx));
                // Below is judged against the lower bound alone: for 10..0, v = 5 counts as below
                // because 5 <= 10. Without a lower bound nothing is below.
                const bool withinBelow = mn && v <= *mn;
                const bool betweenBelow = mn && v < *mn;
                // Works out to the same condition as within, so for optional bounds the plain and
                // the reporting forms agree.
                const bool sideWithin = !withinBelow && (!mx || v < *mx);
                const bool sideBetween = !betweenBelow && !(mx && v > *mx);
                // When the value is outside but not below, the upper bound must be present, so *mx
                // is read only when it holds a value. For 10..0, v = 5 gives 10 - 5 = 5 and v = 12
                // gives 12 - 0 = 12.
                const int32_t withinBy = sideWithin ? 0 : (withinBelow ? *mn - v : v - *mx);
                const int32_t betweenBy = sideBetween ? 0 : (betweenBelow ? *mn - v : v - *mx);
                bool below = !withinBelow;
                // The -99 cannot be a real distance here, as the distances in this loop are never
                // negative; it is put back before later calls so each has to write its own.
                int32_t by = -99;
                EXPECT_EQ(sideWithin, MathUtils::IsWithin(v, mn, mx, below));
                EXPECT_EQ(withinBelow, below);
                below = !withinBelow;
                EXPECT_EQ(!sideWithin, MathUtils::IsNotWithin(v, mn, mx, below));
                EXPECT_EQ(withinBelow, below);
                below = !withinBelow;
                EXPECT_EQ(sideWithin, MathUtils::IsWithin(v, mn, mx, below, by));
                EXPECT_EQ(withinBelow, below);
                EXPECT_EQ(withinBy, by);
                by = -99;
                EXPECT_EQ(!sideWithin, MathUtils::IsNotWithin(v, mn, mx, below, by));
                EXPECT_EQ(withinBy, by);
                by = -99;
                EXPECT_EQ(sideWithin, MathUtils::IsWithin(v, mn, mx, by));
                EXPECT_EQ(withinBy, by);
                by = -99;
                EXPECT_EQ(!sideWithin, MathUtils::IsNotWithin(v, mn, mx, by));
                EXPECT_EQ(withinBy, by);

                // The same checks for the closed kind: a value equal to a bound is now inside, not
                // below, and its distance is 0.
                below = !betweenBelow;
                EXPECT_EQ(sideBetween, MathUtils::IsBetween(v, mn, mx, below));
                EXPECT_EQ(betweenBelow, below);
                below = !betweenBelow;
                EXPECT_EQ(!sideBetween, MathUtils::IsNotBetween(v, mn, mx, below));
                EXPECT_EQ(betweenBelow, below);
                below = !betweenBelow;
                by = -99;
                EXPECT_EQ(sideBetween, MathUtils::IsBetween(v, mn, mx, below, by));
                EXPECT_EQ(betweenBelow, below);
                EXPECT_EQ(betweenBy, by);
                by = -99;
                EXPECT_EQ(!sideBetween, MathUtils::IsNotBetween(v, mn, mx, below, by));
                EXPECT_EQ(betweenBy, by);
                by = -99;
                EXPECT_EQ(sideBetween, MathUtils::IsBetween(v, mn, mx, by));
                EXPECT_EQ(betweenBy, by);
                by = -99;
                EXPECT_EQ(!sideBetween, MathUtils::IsNotBetween(v, mn, mx, by));
                EXPECT_EQ(betweenBy, by);

                // An absent bound cannot be touched, so with both absent no value is a border.
                const bool border = (mn && v == *mn) || (mx && v == *mx);
                EXPECT_EQ(border, MathUtils::DoesBorder(v, mn, mx));
                EXPECT_EQ(!border, MathUtils::DoesNotBorder(v, mn, mx));
            }
        }
    }

    const float nan = std::nanf("");
    const OptF floatBounds[] = {nullopt, OptF(0.0f), OptF(10.0f)};
    for (OptF mn : floatBounds) {
        for (OptF mx : floatBounds) {
            for (float v : {-1.0f, 0.0f, 0.5f, 9.5f, 10.0f, 11.5f, nan}) {
                SCOPED_TRACE(::testing::Message() << v << " in " << mn.value_or(-99) << ".." << mx.value_or(99));
                // The negated comparisons let NaN through: v <= *mn is false for it, so it counts
                // as within. The plain forms with ordinary float bounds give false instead.
                const bool within = (!mn || !(v <= *mn)) && (!mx || !(v >= *mx));
                const bool between = (!mn || !(v < *mn)) && (!mx || !(v > *mx));
                EXPECT_EQ(within, MathUtils::IsWithin(v, mn, mx));
                EXPECT_EQ(!within, MathUtils::IsNotWithin(v, mn, mx));
                EXPECT_EQ(between, MathUtils::IsBetween(v, mn, mx));
                EXPECT_EQ(!between, MathUtils::IsNotBetween(v, mn, mx));
                const bool withinBelow = mn && v <= *mn;
                const bool betweenBelow = mn && v < *mn;
                // For NaN neither comparison holds, so the side forms also report it as inside and
                // not below.
                const bool sideWithin = !withinBelow && !(mx && v >= *mx);
                const bool sideBetween = !betweenBelow && !(mx && v > *mx);
                // NaN is inside for any pair of bounds, so this yields 0 for it and a plain
                // EXPECT_EQ on the distance works throughout the loop.
                const float withinBy = sideWithin ? 0.0f : (withinBelow ? *mn - v : v - *mx);
                const float betweenBy = sideBetween ? 0.0f : (betweenBelow ? *mn - v : v - *mx);
                bool below = !withinBelow;
                float by = -99.0f;
                EXPECT_EQ(sideWithin, MathUtils::IsWithin(v, mn, mx, below));
                EXPECT_EQ(withinBelow, below);
                below = !withinBelow;
                EXPECT_EQ(!sideWithin, MathUtils::IsNotWithin(v, mn, mx, below));
                EXPECT_EQ(withinBelow, below);
                below = !withinBelow;
                EXPECT_EQ(sideWithin, MathUtils::IsWithin(v, mn, mx, below, by));
                EXPECT_EQ(withinBelow, below);
                EXPECT_EQ(withinBy, by);
                by = -99.0f;
                EXPECT_EQ(!sideWithin, MathUtils::IsNotWithin(v, mn, mx, below, by));
                EXPECT_EQ(withinBy, by);
                by = -99.0f;
                EXPECT_EQ(!sideWithin, MathUtils::IsNotWithin(v, mn, mx, by));
                EXPECT_EQ(withinBy, by);

                // Between with optional float bounds is closed, so 0 against a lower bound of 0 is
                // inside here, while Within above reports it as below.
                below = !betweenBelow;
                EXPECT_EQ(sideBetween, MathUtils::IsBetween(v, mn, mx, below));
                EXPECT_EQ(betweenBelow, below);
                below = !betweenBelow;
                EXPECT_EQ(!sideBetween, MathUtils::IsNotBetween(v, mn, mx, below));
                EXPECT_EQ(betweenBelow, below);
                below = !betweenBelow;
                by = -99.0f;
                EXPECT_EQ(sideBetween, MathUtils::IsBetween(v, mn, mx, below, by));
                EXPECT_EQ(betweenBelow, below);
                EXPECT_EQ(betweenBy, by);
                by = -99.0f;
                EXPECT_EQ(!sideBetween, MathUtils::IsNotBetween(v, mn, mx, below, by));
                EXPECT_EQ(betweenBy, by);
                by = -99.0f;
                EXPECT_EQ(sideBetween, MathUtils::IsBetween(v, mn, mx, by));
                EXPECT_EQ(betweenBy, by);
                by = -99.0f;
                EXPECT_EQ(!sideBetween, MathUtils::IsNotBetween(v, mn, mx, by));
                EXPECT_EQ(betweenBy, by);

                // NaN matches no bound, so it never borders, even though it counts as inside.
                EXPECT_EQ((mn && v == *mn) || (mx && v == *mx), MathUtils::DoesBorder(v, mn, mx));
                EXPECT_EQ(!((mn && v == *mn) || (mx && v == *mx)), MathUtils::DoesNotBorder(v, mn, mx));
            }
        }
    }
}

// Every float clamp tests the upper limit first, reports which limit applied, and passes NaN.
TEST(MathUtilsIntervalsTest, FloatClampFormsAgree) {
    const float nan = std::nanf("");
    // The pair 5..1 has its limits reversed, which shows the order of the checks: 3 becomes 1,
    // while 0.5 becomes 5.
    for (engine::Vector2 b : {engine::Vector2(0, 1), engine::Vector2(-1, 1), engine::Vector2(5, 1)}) {
        for (float v : {-2.0f, -1.0f, -0.5f, 0.0f, 0.5f, 1.0f, 3.0f, nan}) {
            SCOPED_TRACE(::testing::Message() << v << " in " << b.x << ".." << b.y);
            const bool above = v > b.y;
            // The lower limit counts only when the upper one did not apply, so the two flags are
            // never both true.
            const bool under = !above && v < b.x;
            // NaN is neither above nor under, so it comes back unchanged.
            const float expected = above ? b.y : (under ? b.x : v);
            // EXPECT_EQ would fail on two NaN values, since NaN differs from itself, so that case
            // is checked with isnan.
            auto same = [&](float actual) {
                if (std::isnan(expected)) {
                    EXPECT_TRUE(std::isnan(actual));
                } else {
                    EXPECT_EQ(expected, actual);
                }
            };
            same(MathUtils::Clamp(v, b.x, b.y));
            same(MathUtils::Clamp(v, OptF(b.x), OptF(b.y)));
            float in = v;
            MathUtils::Clamp(std::ref(in), b.x, b.y);
            same(in);
            bool wasWithin = false;
            same(MathUtils::Clamp(v, b.x, b.y, wasWithin));
            // A value equal to a limit was not changed and counts as within; so does NaN.
            EXPECT_EQ(!above && !under, wasWithin);
            // Both flags start out wrong, so the overload has to write both, including the one
            // that ends up false.
            bool wasBelow = !under;
            bool wasAbove = !above;
            same(MathUtils::Clamp(v, b.x, b.y, wasBelow, wasAbove));
            EXPECT_EQ(under, wasBelow);
            EXPECT_EQ(above, wasAbove);
            // The value sits in the last component, so these two lines show that the clamp reaches
            // y and w.
            same(MathUtils::Clamp(engine::Vector2(v, v), b.x, b.y).y);
            same(MathUtils::Clamp(engine::Vector4(0, 0, 0, v), b.x, b.y).w);
            // The reversed pair starts at 5 and is left out, since the fixed forms exist for 0..1
            // and -1..1.
            if (b.x == 0.0f || b.x == -1.0f) {
                const bool is01 = b.x == 0.0f;
                same(is01 ? MathUtils::Clamp01(v) : MathUtils::Clamp11(v));
                in = v;
                // Only the chosen branch of the conditional runs, so the variable is clamped once,
                // by the form that matches the pair.
                is01 ? MathUtils::Clamp01(std::ref(in)) : MathUtils::Clamp11(std::ref(in));
                same(in);
                same(is01 ? MathUtils::Clamp01(v, wasWithin) : MathUtils::Clamp11(v, wasWithin));
                EXPECT_EQ(!above && !under, wasWithin);
                same(is01 ? MathUtils::Clamp01(v, wasBelow, wasAbove) : MathUtils::Clamp11(v, wasBelow, wasAbove));
                EXPECT_EQ(under, wasBelow);
                EXPECT_EQ(above, wasAbove);
                same(is01 ? MathUtils::Clamp01(engine::Vector2(0, v)).y : MathUtils::Clamp11(engine::Vector2(0, v)).y);
                same(is01 ? MathUtils::Clamp01(engine::Vector3(0, 0, v)).z
                          : MathUtils::Clamp11(engine::Vector3(0, 0, v)).z);
            }
        }
    }
    // With one limit absent the value is free on that side: -3 stays without a lower limit and 9
    // stays without an upper one.
    EXPECT_EQ(-3.0f, MathUtils::Clamp(-3.0f, nullopt, OptF(2.0f)));
    EXPECT_EQ(0.0f, MathUtils::Clamp(-3.0f, OptF(0.0f), nullopt));
    EXPECT_EQ(9.0f, MathUtils::Clamp(9.0f, OptF(0.0f), nullopt));
}

}  // namespace
