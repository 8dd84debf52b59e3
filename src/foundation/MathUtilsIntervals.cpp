/*
 * Tests integers and floats against intervals and their borders, and clamps them. Overloads taking
 * pairs, ranges or vectors unpack them into two bounds; calls that ask for a side or a distance go
 * on to a core helper, and GetOutsideBy turns its verdict into a distance. Whether end points
 * count depends on the overload as well as the name. Plain Within includes them and plain Between
 * does not, while the nullable forms do the reverse, as do the integer forms with two bounds that
 * report a side or distance. Only side and distance forms with two definite bounds sort them
 * first.
 */
#include "engine/runtime/Numeric.h"
#include "foundation/MathUtils.h"

namespace game {

using mathutils::Approximately;
using OptInt = std::optional<int32_t>;
using OptFloat = std::optional<float>;

namespace {

// Distance outside the bounds as passed: 0 when the test held.
int32_t GetOutsideBy(int32_t value, int32_t minimum, int32_t maximum, bool result, bool wasBelow) {
    // A failed test can also give 0. In an open interval a value equal to a bound is rejected but
    // lies no distance from it: 0 against 0 to 10 fails as below, and 0 - 0 is 0.
    if (result) {
        return 0;
    }
    // The cores sort the bounds, but this subtracts them in the order the caller gave. Two int32_t
    // values can lie further apart than an int32_t can hold, hence WrapSub in place of a plain
    // subtraction, whose overflow would be undefined.
    return wasBelow ? engine::WrapSub(minimum, value) : engine::WrapSub(value, maximum);
}

// result and wasBelow must come from the same core call, since wasBelow picks the bound to measure
// from. For 1.5 against 0 to 1, the test fails with wasBelow false, giving 1.5 - 1 = 0.5.
float GetOutsideBy(float value, float minimum, float maximum, bool result, bool wasBelow) {
    if (result) {
        return 0.0f;
    }
    return wasBelow ? minimum - value : value - maximum;
}

// The nullable forms report a side only where that bound is present.
int32_t GetOutsideBy(int32_t value, OptInt minimum, OptInt maximum, bool result, bool wasBelow) {
    // The 0 put in for an absent bound does not reach the caller. The nullable cores fail as below
    // only when minimum is present, and otherwise only when maximum is present, so the bound that
    // is subtracted is a real one.
    return GetOutsideBy(value, minimum.value_or(0), maximum.value_or(0), result, wasBelow);
}

float GetOutsideBy(float value, OptFloat minimum, OptFloat maximum, bool result, bool wasBelow) {
    return GetOutsideBy(value, minimum.value_or(0.0f), maximum.value_or(0.0f), result, wasBelow);
}

// Side-report cores: int Within open, Between closed; float Within closed, Between open.
bool IntWithinOrdered(int32_t value, int32_t minimum, int32_t maximum, bool& wasBelow) {
    // Sorting lets the caller pass the bounds in either order: 10 and 5 become lo 5 and hi 10.
    int32_t lo = minimum < maximum ? minimum : maximum;
    int32_t hi = minimum < maximum ? maximum : minimum;
    // The lower bound lies outside this open interval, so it counts as below: 5 against 5 to 10
    // fails with wasBelow true. 10 fails too, with wasBelow false. Equal bounds leave nothing
    // inside.
    wasBelow = value <= lo;
    return lo < value && value < hi;
}

bool IntBetweenOrdered(int32_t value, int32_t minimum, int32_t maximum, bool& wasBelow) {
    int32_t lo = minimum < maximum ? minimum : maximum;
    int32_t hi = minimum < maximum ? maximum : minimum;
    // Strict, because lo itself belongs to the closed interval. If both bounds are equal, just
    // that one value passes.
    wasBelow = value < lo;
    if (wasBelow) {
        return false;
    }
    return value <= hi;
}

bool FloatWithinOrdered(float value, float minimum, float maximum, bool& wasBelow) {
    float lo = minimum > maximum ? maximum : minimum;
    float hi = minimum > maximum ? minimum : maximum;
    // wasBelow is false both for a value inside and for one above, so it has meaning only together
    // with the returned result.
    wasBelow = value < lo;
    if (wasBelow) {
        return false;
    }
    // For NaN both < and > are false, so the negated test lets it count as inside. Writing value
    // <= hi would change that; the plain IsWithin, built on <=, returns false for NaN.
    return !(value > hi);
}

bool FloatBetweenOrdered(float value, float minimum, float maximum, bool& wasBelow) {
    float lo = minimum > maximum ? maximum : minimum;
    float hi = minimum > maximum ? minimum : maximum;
    // An open interval puts its lower end on the low side: 0 against 0 to 1 fails with wasBelow
    // true, and 1 fails with it false.
    wasBelow = value <= lo;
    return !(value <= lo) && !(value >= hi);
}

// An absent bound leaves its side unlimited, so with neither present each value passes. The bounds
// are not sorted: a minimum of 10 with a maximum of 5 lets nothing through.
bool IntWithinNullable(int32_t value, OptInt minimum, OptInt maximum, bool& wasBelow) {
    wasBelow = minimum.has_value() && value <= *minimum;
    if (wasBelow) {
        return false;
    }
    return !maximum.has_value() || value < *maximum;
}

// Unlike IntWithinNullable, this accepts the end points: 5 against 5 to 10 is inside here and
// below there.
bool IntBetweenNullable(int32_t value, OptInt minimum, OptInt maximum, bool& wasBelow) {
    wasBelow = minimum.has_value() && value < *minimum;
    if (wasBelow) {
        return false;
    }
    return !(maximum.has_value() && value > *maximum);
}

bool FloatWithinNullable(float value, OptFloat minimum, OptFloat maximum, bool& wasBelow) {
    wasBelow = minimum.has_value() && value <= *minimum;
    if (wasBelow) {
        return false;
    }
    // Reaching the maximum is enough to fail, as the interval is open. The test is phrased as a
    // rejection, so NaN, for which the comparison is false, falls through to true.
    if (maximum.has_value() && value >= *maximum) {
        return false;
    }
    return true;
}

// Closed at both present bounds. wasBelow can be true only if minimum has a value, so with a
// maximum alone all failures are on the high side.
bool FloatBetweenNullable(float value, OptFloat minimum, OptFloat maximum, bool& wasBelow) {
    wasBelow = minimum.has_value() && value < *minimum;
    if (wasBelow) {
        return false;
    }
    return !(maximum.has_value() && value > *maximum);
}

}  // namespace

// ---- plain tests ----

bool MathUtils::IsWithin(int32_t value, IntPair range) {
    // x is the lower end and y the upper. They are not sorted, so a pair with x above y contains
    // no value.
    return range.x <= value && value <= range.y;
}
bool MathUtils::IsBetween(int32_t value, IntPair range) {
    return range.x < value && value < range.y;
}
bool MathUtils::IsNotWithin(int32_t value, IntPair range) {
    return value < range.x || value > range.y;
}
bool MathUtils::IsNotBetween(int32_t value, IntPair range) {
    return value <= range.x || value >= range.y;
}

// Both ends count, so 5 in 5 to 10 is true. Passing the bounds as std::optional selects the
// nullable overload instead, where the same numbers give false.
bool MathUtils::IsWithin(int32_t value, int32_t minimum, int32_t maximum) {
    return minimum <= value && value <= maximum;
}
bool MathUtils::IsBetween(int32_t value, int32_t minimum, int32_t maximum) {
    return minimum < value && value < maximum;
}
bool MathUtils::IsNotWithin(int32_t value, int32_t minimum, int32_t maximum) {
    return value < minimum || value > maximum;
}
bool MathUtils::IsNotBetween(int32_t value, int32_t minimum, int32_t maximum) {
    return value <= minimum || value >= maximum;
}

// Min and Max go on unsorted to the form with two bounds, so that form decides about the end
// points.
bool MathUtils::IsWithin(int32_t value, const RangeInt& range) {
    return IsWithin(value, range.Min, range.Max);
}
bool MathUtils::IsBetween(int32_t value, const RangeInt& range) {
    return IsBetween(value, range.Min, range.Max);
}
bool MathUtils::IsNotWithin(int32_t value, const RangeInt& range) {
    return IsNotWithin(value, range.Min, range.Max);
}
bool MathUtils::IsNotBetween(int32_t value, const RangeInt& range) {
    return IsNotBetween(value, range.Min, range.Max);
}

// The lower bound is 0, so negative values fail, and a negative maximum leaves nothing that
// passes.
bool MathUtils::IsWithin(int32_t value, int32_t maximum) {
    return IsWithin(value, 0, maximum);
}
bool MathUtils::IsBetween(int32_t value, int32_t maximum) {
    return IsBetween(value, 0, maximum);
}
bool MathUtils::IsNotWithin(int32_t value, int32_t maximum) {
    return IsNotWithin(value, 0, maximum);
}
bool MathUtils::IsNotBetween(int32_t value, int32_t maximum) {
    return IsNotBetween(value, 0, maximum);
}

bool MathUtils::IsWithin01(int32_t value) {
    return 0 <= value && value <= 1;
}
// No integer lies strictly between 0 and 1, so the answer does not depend on the value.
bool MathUtils::IsBetween01(int32_t) {
    return false;
}
bool MathUtils::IsNotWithin01(int32_t value) {
    return value < 0 || value > 1;
}
bool MathUtils::IsNotBetween01(int32_t) {
    return true;
}

bool MathUtils::IsWithin11(int32_t value) {
    return -1 <= value && value <= 1;
}
// 0 is the only integer strictly between -1 and 1.
bool MathUtils::IsBetween11(int32_t value) {
    return value == 0;
}
bool MathUtils::IsNotWithin11(int32_t value) {
    return value < -1 || value > 1;
}
bool MathUtils::IsNotBetween11(int32_t value) {
    return value != 0;
}

// NaN fails here, because comparisons with it are false.
bool MathUtils::IsWithin(float value, float minimum, float maximum) {
    return minimum <= value && value <= maximum;
}
bool MathUtils::IsBetween(float value, float minimum, float maximum) {
    return minimum < value && value < maximum;
}
// Spelled out instead of negating IsWithin. The two differ for NaN, where this returns false just
// as IsWithin does, so for floats the pair are not strict opposites.
bool MathUtils::IsNotWithin(float value, float minimum, float maximum) {
    return value < minimum || value > maximum;
}
bool MathUtils::IsNotBetween(float value, float minimum, float maximum) {
    return value <= minimum || value >= maximum;
}

// The vector serves as a pair of bounds, with x as the lower and y as the upper.
bool MathUtils::IsWithin(float value, engine::Vector2 range) {
    return IsWithin(value, range.x, range.y);
}
bool MathUtils::IsBetween(float value, engine::Vector2 range) {
    return IsBetween(value, range.x, range.y);
}
bool MathUtils::IsNotWithin(float value, engine::Vector2 range) {
    return IsNotWithin(value, range.x, range.y);
}
bool MathUtils::IsNotBetween(float value, engine::Vector2 range) {
    return IsNotBetween(value, range.x, range.y);
}

bool MathUtils::IsWithin(float value, const Range& range) {
    return IsWithin(value, range.Min, range.Max);
}
bool MathUtils::IsBetween(float value, const Range& range) {
    return IsBetween(value, range.Min, range.Max);
}
bool MathUtils::IsNotWithin(float value, const Range& range) {
    return IsNotWithin(value, range.Min, range.Max);
}
bool MathUtils::IsNotBetween(float value, const Range& range) {
    return IsNotBetween(value, range.Min, range.Max);
}

bool MathUtils::IsWithin(float value, float maximum) {
    return IsWithin(value, 0.0f, maximum);
}
bool MathUtils::IsBetween(float value, float maximum) {
    return IsBetween(value, 0.0f, maximum);
}
// Negates the test, so NaN gives true here, whereas IsNotWithin with two bounds gives false.
bool MathUtils::IsNotWithin(float value, float maximum) {
    return !IsWithin(value, maximum);
}
bool MathUtils::IsNotBetween(float value, float maximum) {
    return !IsBetween(value, maximum);
}

bool MathUtils::IsWithin01(float value) {
    return IsWithin(value, 0.0f, 1.0f);
}
bool MathUtils::IsBetween01(float value) {
    return IsBetween(value, 0.0f, 1.0f);
}
bool MathUtils::IsNotWithin01(float value) {
    return IsNotWithin(value, 0.0f, 1.0f);
}
bool MathUtils::IsNotBetween01(float value) {
    return IsNotBetween(value, 0.0f, 1.0f);
}

bool MathUtils::IsWithin11(float value) {
    return IsWithin(value, -1.0f, 1.0f);
}
bool MathUtils::IsBetween11(float value) {
    return IsBetween(value, -1.0f, 1.0f);
}
bool MathUtils::IsNotWithin11(float value) {
    return IsNotWithin(value, -1.0f, 1.0f);
}
bool MathUtils::IsNotBetween11(float value) {
    return IsNotBetween(value, -1.0f, 1.0f);
}

// End points fail when their bound is present: 5 with a minimum of 5 is outside. The answer
// matches IntWithinNullable, so asking for the side as well does not change it.
bool MathUtils::IsWithin(int32_t value, OptInt minimum, OptInt maximum) {
    return (!minimum || value > *minimum) && (!maximum || value < *maximum);
}
// Present end points pass here, which makes this the wider of the two nullable tests.
bool MathUtils::IsBetween(int32_t value, OptInt minimum, OptInt maximum) {
    return (!minimum || value >= *minimum) && (!maximum || value <= *maximum);
}
bool MathUtils::IsNotWithin(int32_t value, OptInt minimum, OptInt maximum) {
    return !IsWithin(value, minimum, maximum);
}
bool MathUtils::IsNotBetween(int32_t value, OptInt minimum, OptInt maximum) {
    return !IsBetween(value, minimum, maximum);
}

// The negated comparisons keep this in step with FloatWithinNullable, NaN included: it passes in
// both. Turning <= into a positive > would make NaN fail here alone.
bool MathUtils::IsWithin(float value, OptFloat minimum, OptFloat maximum) {
    return (!minimum || !(value <= *minimum)) && (!maximum || !(value >= *maximum));
}
bool MathUtils::IsBetween(float value, OptFloat minimum, OptFloat maximum) {
    return (!minimum || !(value < *minimum)) && (!maximum || !(value > *maximum));
}
// A true negation, so unlike the plain float forms this is the exact opposite of IsWithin for NaN
// too.
bool MathUtils::IsNotWithin(float value, OptFloat minimum, OptFloat maximum) {
    return !IsWithin(value, minimum, maximum);
}
bool MathUtils::IsNotBetween(float value, OptFloat minimum, OptFloat maximum) {
    return !IsBetween(value, minimum, maximum);
}

// ---- side reports ----

bool MathUtils::IsWithin(int32_t value, int32_t minimum, int32_t maximum, bool& wasBelow) {
    // For integers, asking for the side changes the interval: it is open here. IsWithin(5, 5, 10)
    // is true without wasBelow, but with it returns false and sets wasBelow to true. Code that
    // adds or drops the argument has to allow for this.
    return IntWithinOrdered(value, minimum, maximum, wasBelow);
}
// Closed, so 5 against 5 to 10 passes here, while the plain IsBetween rejects it.
bool MathUtils::IsBetween(int32_t value, int32_t minimum, int32_t maximum, bool& wasBelow) {
    return IntBetweenOrdered(value, minimum, maximum, wasBelow);
}
// Only the returned value is negated. wasBelow comes out the same as from IsWithin, so a true
// result with wasBelow false means the value is at or above the upper bound.
bool MathUtils::IsNotWithin(int32_t value, int32_t minimum, int32_t maximum, bool& wasBelow) {
    return !IntWithinOrdered(value, minimum, maximum, wasBelow);
}
bool MathUtils::IsNotBetween(int32_t value, int32_t minimum, int32_t maximum, bool& wasBelow) {
    return !IntBetweenOrdered(value, minimum, maximum, wasBelow);
}

// The pair may be in either order here, because the core sorts it; the plain pair forms need x to
// be the lower end.
bool MathUtils::IsWithin(int32_t value, IntPair range, bool& wasBelow) {
    return IsWithin(value, range.x, range.y, wasBelow);
}
bool MathUtils::IsBetween(int32_t value, IntPair range, bool& wasBelow) {
    return IsBetween(value, range.x, range.y, wasBelow);
}
bool MathUtils::IsNotWithin(int32_t value, IntPair range, bool& wasBelow) {
    return IsNotWithin(value, range.x, range.y, wasBelow);
}
bool MathUtils::IsNotBetween(int32_t value, IntPair range, bool& wasBelow) {
    return IsNotBetween(value, range.x, range.y, wasBelow);
}

// Follows the open integer rule for two bounds, so Min and Max themselves are reported as outside.
bool MathUtils::IsWithin(int32_t value, const RangeInt& range, bool& wasBelow) {
    return IsWithin(value, range.Min, range.Max, wasBelow);
}
bool MathUtils::IsBetween(int32_t value, const RangeInt& range, bool& wasBelow) {
    return IsBetween(value, range.Min, range.Max, wasBelow);
}
bool MathUtils::IsNotWithin(int32_t value, const RangeInt& range, bool& wasBelow) {
    return IsNotWithin(value, range.Min, range.Max, wasBelow);
}
bool MathUtils::IsNotBetween(int32_t value, const RangeInt& range, bool& wasBelow) {
    return IsNotBetween(value, range.Min, range.Max, wasBelow);
}

// Written out because forwarding 0 and 1 to the integer form with two bounds would use its open
// interval and reject both. Here both pass.
bool MathUtils::IsWithin01(int32_t value, bool& wasBelow) {
    wasBelow = value < 0;
    return 0 <= value && value <= 1;
}
// The result is fixed, but wasBelow still splits the values: 0 and less are below, 1 and more are
// not.
bool MathUtils::IsBetween01(int32_t value, bool& wasBelow) {
    wasBelow = value <= 0;
    return false;
}
// The cast selects the float overload, whose Within is closed, which keeps this the opposite of
// IsWithin01. The integer overload would call 0 and 1 outside. Rounding a large integer to float
// cannot carry it across either bound.
bool MathUtils::IsNotWithin01(int32_t value, bool& wasBelow) {
    return IsNotWithin(static_cast<float>(value), 0.0f, 1.0f, wasBelow);
}
bool MathUtils::IsNotBetween01(int32_t value, bool& wasBelow) {
    return IsNotBetween(static_cast<float>(value), 0.0f, 1.0f, wasBelow);
}

bool MathUtils::IsWithin11(int32_t value, bool& wasBelow) {
    wasBelow = value < -1;
    return -1 <= value && value <= 1;
}
// Among integers, failing on the low side means -1 or less, which is the same as being below 0.
bool MathUtils::IsBetween11(int32_t value, bool& wasBelow) {
    wasBelow = value < 0;
    return value == 0;
}
bool MathUtils::IsNotWithin11(int32_t value, bool& wasBelow) {
    return IsNotWithin(static_cast<float>(value), -1.0f, 1.0f, wasBelow);
}
// The float Between is open, so -1 and 1 count as outside, in agreement with IsBetween11. The
// integer form with two bounds is closed and would let them in.
bool MathUtils::IsNotBetween11(int32_t value, bool& wasBelow) {
    return IsNotBetween(static_cast<float>(value), -1.0f, 1.0f, wasBelow);
}

// For floats the closed interval is the same with or without wasBelow. What changes is that the
// bounds are sorted, and that NaN counts as inside.
bool MathUtils::IsWithin(float value, float minimum, float maximum, bool& wasBelow) {
    return FloatWithinOrdered(value, minimum, maximum, wasBelow);
}
// End points fail, as in the plain float form, and a value equal to the lower one is reported as
// below.
bool MathUtils::IsBetween(float value, float minimum, float maximum, bool& wasBelow) {
    return FloatBetweenOrdered(value, minimum, maximum, wasBelow);
}
bool MathUtils::IsNotWithin(float value, float minimum, float maximum, bool& wasBelow) {
    return !FloatWithinOrdered(value, minimum, maximum, wasBelow);
}
bool MathUtils::IsNotBetween(float value, float minimum, float maximum, bool& wasBelow) {
    return !FloatBetweenOrdered(value, minimum, maximum, wasBelow);
}

// x and y may come in either order, since the core sorts them.
bool MathUtils::IsWithin(float value, engine::Vector2 range, bool& wasBelow) {
    return IsWithin(value, range.x, range.y, wasBelow);
}
bool MathUtils::IsBetween(float value, engine::Vector2 range, bool& wasBelow) {
    return IsBetween(value, range.x, range.y, wasBelow);
}
bool MathUtils::IsNotWithin(float value, engine::Vector2 range, bool& wasBelow) {
    return IsNotWithin(value, range.x, range.y, wasBelow);
}
bool MathUtils::IsNotBetween(float value, engine::Vector2 range, bool& wasBelow) {
    return IsNotBetween(value, range.x, range.y, wasBelow);
}

// Min and Max themselves pass, in contrast to the RangeInt form of the same name.
bool MathUtils::IsWithin(float value, const Range& range, bool& wasBelow) {
    return IsWithin(value, range.Min, range.Max, wasBelow);
}
bool MathUtils::IsBetween(float value, const Range& range, bool& wasBelow) {
    return IsBetween(value, range.Min, range.Max, wasBelow);
}
bool MathUtils::IsNotWithin(float value, const Range& range, bool& wasBelow) {
    return IsNotWithin(value, range.Min, range.Max, wasBelow);
}
bool MathUtils::IsNotBetween(float value, const Range& range, bool& wasBelow) {
    return IsNotBetween(value, range.Min, range.Max, wasBelow);
}

// Closed at 0 and 1: 0 passes with wasBelow false, and -0.1 fails with it true.
bool MathUtils::IsWithin01(float value, bool& wasBelow) {
    return IsWithin(value, 0.0f, 1.0f, wasBelow);
}
bool MathUtils::IsBetween01(float value, bool& wasBelow) {
    return IsBetween(value, 0.0f, 1.0f, wasBelow);
}
bool MathUtils::IsNotWithin01(float value, bool& wasBelow) {
    return IsNotWithin(value, 0.0f, 1.0f, wasBelow);
}
bool MathUtils::IsNotBetween01(float value, bool& wasBelow) {
    return IsNotBetween(value, 0.0f, 1.0f, wasBelow);
}
bool MathUtils::IsWithin11(float value, bool& wasBelow) {
    return IsWithin(value, -1.0f, 1.0f, wasBelow);
}
// Open at both ends, so -1 fails with wasBelow true and 1 fails with it false.
bool MathUtils::IsBetween11(float value, bool& wasBelow) {
    return IsBetween(value, -1.0f, 1.0f, wasBelow);
}
bool MathUtils::IsNotWithin11(float value, bool& wasBelow) {
    return IsNotWithin(value, -1.0f, 1.0f, wasBelow);
}
bool MathUtils::IsNotBetween11(float value, bool& wasBelow) {
    return IsNotBetween(value, -1.0f, 1.0f, wasBelow);
}

// The bounds must already be in order, as the nullable cores do not sort. If both are absent, the
// result is true and wasBelow false.
bool MathUtils::IsWithin(int32_t value, OptInt minimum, OptInt maximum, bool& wasBelow) {
    return IntWithinNullable(value, minimum, maximum, wasBelow);
}
bool MathUtils::IsBetween(int32_t value, OptInt minimum, OptInt maximum, bool& wasBelow) {
    return IntBetweenNullable(value, minimum, maximum, wasBelow);
}
bool MathUtils::IsNotWithin(int32_t value, OptInt minimum, OptInt maximum, bool& wasBelow) {
    return !IntWithinNullable(value, minimum, maximum, wasBelow);
}
// With no bounds present this is false, since nothing can be outside an unlimited interval.
bool MathUtils::IsNotBetween(int32_t value, OptInt minimum, OptInt maximum, bool& wasBelow) {
    return !IntBetweenNullable(value, minimum, maximum, wasBelow);
}

// End points fail here but pass in the float form with definite bounds, so 1.0 with a maximum of
// 1.0 changes its answer with the type of the bounds.
bool MathUtils::IsWithin(float value, OptFloat minimum, OptFloat maximum, bool& wasBelow) {
    return FloatWithinNullable(value, minimum, maximum, wasBelow);
}
bool MathUtils::IsBetween(float value, OptFloat minimum, OptFloat maximum, bool& wasBelow) {
    return FloatBetweenNullable(value, minimum, maximum, wasBelow);
}
bool MathUtils::IsNotWithin(float value, OptFloat minimum, OptFloat maximum, bool& wasBelow) {
    return !FloatWithinNullable(value, minimum, maximum, wasBelow);
}
bool MathUtils::IsNotBetween(float value, OptFloat minimum, OptFloat maximum, bool& wasBelow) {
    return !FloatBetweenNullable(value, minimum, maximum, wasBelow);
}

// ---- distance reports ----

bool MathUtils::IsWithin(int32_t value, int32_t minimum, int32_t maximum, int32_t& outsideBy) {
    // The type of the last variable selects what is reported: a bool asks for the side, an int32_t
    // for the distance. The side is still needed to measure the distance, and is then dropped.
    bool wasBelow = false;
    return IsWithin(value, minimum, maximum, wasBelow, outsideBy);
}
bool MathUtils::IsBetween(int32_t value, int32_t minimum, int32_t maximum, int32_t& outsideBy) {
    bool wasBelow = false;
    return IsBetween(value, minimum, maximum, wasBelow, outsideBy);
}
bool MathUtils::IsNotWithin(int32_t value, int32_t minimum, int32_t maximum, int32_t& outsideBy) {
    // outsideBy keeps the meaning it has in IsWithin: the distance for a value outside, and 0 for
    // one inside.
    return !IsWithin(value, minimum, maximum, outsideBy);
}
bool MathUtils::IsNotBetween(int32_t value, int32_t minimum, int32_t maximum, int32_t& outsideBy) {
    return !IsBetween(value, minimum, maximum, outsideBy);
}
bool MathUtils::IsWithin(int32_t value, int32_t minimum, int32_t maximum, bool& wasBelow,
                         int32_t& outsideBy) {
    // The core has to run first, because it sets the wasBelow that GetOutsideBy reads. For 12
    // against 0 to 10, the test fails with wasBelow false and outsideBy becomes 12 - 10 = 2. The
    // interval is open, so 10 fails with a distance of 0; test the returned value and not
    // outsideBy.
    bool result = IntWithinOrdered(value, minimum, maximum, wasBelow);
    outsideBy = GetOutsideBy(value, minimum, maximum, result, wasBelow);
    return result;
}
bool MathUtils::IsBetween(int32_t value, int32_t minimum, int32_t maximum, bool& wasBelow,
                          int32_t& outsideBy) {
    // The interval is closed, so with the bounds in order a failure is at least 1 away, and
    // outsideBy is 0 just when the value is inside.
    bool result = IntBetweenOrdered(value, minimum, maximum, wasBelow);
    outsideBy = GetOutsideBy(value, minimum, maximum, result, wasBelow);
    return result;
}
bool MathUtils::IsNotWithin(int32_t value, int32_t minimum, int32_t maximum, bool& wasBelow,
                            int32_t& outsideBy) {
    return !IsWithin(value, minimum, maximum, wasBelow, outsideBy);
}
bool MathUtils::IsNotBetween(int32_t value, int32_t minimum, int32_t maximum, bool& wasBelow,
                             int32_t& outsideBy) {
    return !IsBetween(value, minimum, maximum, wasBelow, outsideBy);
}

// The distance is taken from whichever present bound was missed. With a maximum of 10 alone, 13
// gives 3 and -50 gives 0, because nothing limits the low side.
bool MathUtils::IsWithin(int32_t value, OptInt minimum, OptInt maximum, int32_t& outsideBy) {
    bool wasBelow = false;
    return IsWithin(value, minimum, maximum, wasBelow, outsideBy);
}
bool MathUtils::IsBetween(int32_t value, OptInt minimum, OptInt maximum, int32_t& outsideBy) {
    bool wasBelow = false;
    return IsBetween(value, minimum, maximum, wasBelow, outsideBy);
}
bool MathUtils::IsNotWithin(int32_t value, OptInt minimum, OptInt maximum, int32_t& outsideBy) {
    return !IsWithin(value, minimum, maximum, outsideBy);
}
bool MathUtils::IsNotBetween(int32_t value, OptInt minimum, OptInt maximum, int32_t& outsideBy) {
    return !IsBetween(value, minimum, maximum, outsideBy);
}
bool MathUtils::IsWithin(int32_t value, OptInt minimum, OptInt maximum, bool& wasBelow, int32_t& outsideBy) {
    // wasBelow is written before GetOutsideBy is called with it; swapping these two lines would
    // measure from whatever side the caller's variable held before.
    bool result = IntWithinNullable(value, minimum, maximum, wasBelow);
    outsideBy = GetOutsideBy(value, minimum, maximum, result, wasBelow);
    return result;
}
bool MathUtils::IsBetween(int32_t value, OptInt minimum, OptInt maximum, bool& wasBelow, int32_t& outsideBy) {
    // End points pass here, so a present bound that is exactly met gives true and 0, where
    // IsWithin gives false and 0.
    bool result = IntBetweenNullable(value, minimum, maximum, wasBelow);
    outsideBy = GetOutsideBy(value, minimum, maximum, result, wasBelow);
    return result;
}
bool MathUtils::IsNotWithin(int32_t value, OptInt minimum, OptInt maximum, bool& wasBelow,
                            int32_t& outsideBy) {
    return !IsWithin(value, minimum, maximum, wasBelow, outsideBy);
}
bool MathUtils::IsNotBetween(int32_t value, OptInt minimum, OptInt maximum, bool& wasBelow,
                             int32_t& outsideBy) {
    return !IsBetween(value, minimum, maximum, wasBelow, outsideBy);
}

// A float as the last variable asks for the distance, in the same units as value.
bool MathUtils::IsWithin(float value, float minimum, float maximum, float& outsideBy) {
    bool wasBelow = false;
    return IsWithin(value, minimum, maximum, wasBelow, outsideBy);
}
bool MathUtils::IsBetween(float value, float minimum, float maximum, float& outsideBy) {
    bool wasBelow = false;
    return IsBetween(value, minimum, maximum, wasBelow, outsideBy);
}
bool MathUtils::IsNotWithin(float value, float minimum, float maximum, float& outsideBy) {
    return !IsWithin(value, minimum, maximum, outsideBy);
}
bool MathUtils::IsNotBetween(float value, float minimum, float maximum, float& outsideBy) {
    return !IsBetween(value, minimum, maximum, outsideBy);
}
bool MathUtils::IsWithin(float value, float minimum, float maximum, bool& wasBelow, float& outsideBy) {
    // Closed, so the ends pass with a distance of 0. For -0.5 against 0 to 1, wasBelow is true and
    // outsideBy is 0 - (-0.5) = 0.5.
    bool result = FloatWithinOrdered(value, minimum, maximum, wasBelow);
    outsideBy = GetOutsideBy(value, minimum, maximum, result, wasBelow);
    return result;
}
bool MathUtils::IsBetween(float value, float minimum, float maximum, bool& wasBelow, float& outsideBy) {
    // Open, so a value equal to a bound returns false with outsideBy 0. The distance alone does
    // not tell this case from a value inside.
    bool result = FloatBetweenOrdered(value, minimum, maximum, wasBelow);
    outsideBy = GetOutsideBy(value, minimum, maximum, result, wasBelow);
    return result;
}
bool MathUtils::IsNotWithin(float value, float minimum, float maximum, bool& wasBelow, float& outsideBy) {
    return !IsWithin(value, minimum, maximum, wasBelow, outsideBy);
}
bool MathUtils::IsNotBetween(float value, float minimum, float maximum, bool& wasBelow, float& outsideBy) {
    return !IsBetween(value, minimum, maximum, wasBelow, outsideBy);
}

// An absent bound produces no distance on its side, and with both absent outsideBy is 0.
bool MathUtils::IsWithin(float value, OptFloat minimum, OptFloat maximum, float& outsideBy) {
    bool wasBelow = false;
    return IsWithin(value, minimum, maximum, wasBelow, outsideBy);
}
bool MathUtils::IsBetween(float value, OptFloat minimum, OptFloat maximum, float& outsideBy) {
    bool wasBelow = false;
    return IsBetween(value, minimum, maximum, wasBelow, outsideBy);
}
bool MathUtils::IsNotWithin(float value, OptFloat minimum, OptFloat maximum, float& outsideBy) {
    return !IsWithin(value, minimum, maximum, outsideBy);
}
bool MathUtils::IsNotBetween(float value, OptFloat minimum, OptFloat maximum, float& outsideBy) {
    return !IsBetween(value, minimum, maximum, outsideBy);
}
bool MathUtils::IsWithin(float value, OptFloat minimum, OptFloat maximum, bool& wasBelow, float& outsideBy) {
    // Present bounds are excluded, so meeting one exactly returns false together with a distance
    // of 0.
    bool result = FloatWithinNullable(value, minimum, maximum, wasBelow);
    outsideBy = GetOutsideBy(value, minimum, maximum, result, wasBelow);
    return result;
}
bool MathUtils::IsBetween(float value, OptFloat minimum, OptFloat maximum, bool& wasBelow, float& outsideBy) {
    // Present bounds are included, so 2.0 with a maximum of 2.0 passes, and 2.5 fails with a
    // distance of 0.5.
    bool result = FloatBetweenNullable(value, minimum, maximum, wasBelow);
    outsideBy = GetOutsideBy(value, minimum, maximum, result, wasBelow);
    return result;
}
bool MathUtils::IsNotWithin(float value, OptFloat minimum, OptFloat maximum, bool& wasBelow,
                            float& outsideBy) {
    return !IsWithin(value, minimum, maximum, wasBelow, outsideBy);
}
bool MathUtils::IsNotBetween(float value, OptFloat minimum, OptFloat maximum, bool& wasBelow,
                             float& outsideBy) {
    return !IsBetween(value, minimum, maximum, wasBelow, outsideBy);
}

// ---- borders ----

bool MathUtils::DoesBorder(int32_t value, int32_t minimum, int32_t maximum) {
    // An exact match with either end, so the order of the bounds does not matter. Values inside
    // the interval do not border it.
    return value == minimum || value == maximum;
}
bool MathUtils::DoesNotBorder(int32_t value, int32_t minimum, int32_t maximum) {
    return value != minimum && value != maximum;
}
bool MathUtils::DoesBorder(int32_t value, IntPair range) {
    return DoesBorder(value, range.x, range.y);
}
bool MathUtils::DoesNotBorder(int32_t value, IntPair range) {
    return !DoesBorder(value, range);
}
bool MathUtils::DoesBorder(int32_t value, const RangeInt& range) {
    return DoesBorder(value, range.Min, range.Max);
}
bool MathUtils::DoesNotBorder(int32_t value, const RangeInt& range) {
    return !DoesBorder(value, range);
}
bool MathUtils::DoesBorder01(int32_t value) {
    return value == 0 || value == 1;
}
bool MathUtils::DoesNotBorder01(int32_t value) {
    return !DoesBorder01(value);
}
bool MathUtils::DoesBorder11(int32_t value) {
    return value == -1 || value == 1;
}
bool MathUtils::DoesNotBorder11(int32_t value) {
    return !DoesBorder11(value);
}
// An absent bound matches nothing, so with both absent this is false and DoesNotBorder is true.
// Each presence test guards the dereference after it.
bool MathUtils::DoesBorder(int32_t value, OptInt minimum, OptInt maximum) {
    return (minimum && value == *minimum) || (maximum && value == *maximum);
}
bool MathUtils::DoesNotBorder(int32_t value, OptInt minimum, OptInt maximum) {
    return !DoesBorder(value, minimum, maximum);
}
// Floats are matched with Approximately, so a value that misses a bound by a rounding error still
// borders it. The interval tests compare exactly and may put that same value just outside.
bool MathUtils::DoesBorder(float value, OptFloat minimum, OptFloat maximum) {
    return (minimum && Approximately(value, *minimum)) || (maximum && Approximately(value, *maximum));
}
bool MathUtils::DoesNotBorder(float value, OptFloat minimum, OptFloat maximum) {
    return !DoesBorder(value, minimum, maximum);
}

// ---- clamps ----

int32_t MathUtils::Clamp(int32_t value, int32_t min, int32_t max) {
    // The maximum is tested first and the bounds are not sorted, so min must not exceed max. With
    // min 10 and max 5, a 7 would become 5 and a 3 would become 10.
    if (value > max) {
        return max;
    }
    if (value < min) {
        return min;
    }
    return value;
}
int32_t MathUtils::Clamp01(int32_t value) {
    return Clamp(value, 0, 1);
}
int32_t MathUtils::Clamp11(int32_t value) {
    return Clamp(value, -1, 1);
}

// NaN fails both comparisons and is returned unchanged.
float MathUtils::Clamp(float value, float min, float max) {
    if (value > max) {
        return max;
    }
    if (value < min) {
        return min;
    }
    return value;
}
float MathUtils::Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}
float MathUtils::Clamp11(float value) {
    return Clamp(value, -1.0f, 1.0f);
}

// Clamps the caller's variable in place when it is passed through std::ref. A bare int32_t selects
// the overload that returns the result and leaves the variable alone.
void MathUtils::Clamp(std::reference_wrapper<int32_t> value, int32_t min, int32_t max) {
    // get() yields a plain int32_t, which selects the overload by value; passing the wrapper on
    // would call this function again.
    value.get() = Clamp(value.get(), min, max);
}
void MathUtils::Clamp01(std::reference_wrapper<int32_t> value) {
    value.get() = Clamp01(value.get());
}
void MathUtils::Clamp11(std::reference_wrapper<int32_t> value) {
    value.get() = Clamp11(value.get());
}
void MathUtils::Clamp(std::reference_wrapper<float> value, float min, float max) {
    value.get() = Clamp(value.get(), min, max);
}
void MathUtils::Clamp01(std::reference_wrapper<float> value) {
    value.get() = Clamp01(value.get());
}
void MathUtils::Clamp11(std::reference_wrapper<float> value) {
    value.get() = Clamp11(value.get());
}

// An absent bound does not limit its side, so with neither present the value comes back unchanged.
// The maximum again takes precedence when both would apply.
float MathUtils::Clamp(float value, OptFloat min, OptFloat max) {
    if (max && value > *max) {
        return *max;
    }
    if (min && value < *min) {
        return *min;
    }
    return value;
}

float MathUtils::Clamp(float value, float min, float max, bool& wasWithin) {
    bool wasBelowMin = false;
    bool wasAboveMax = false;
    float result = Clamp(value, min, max, wasBelowMin, wasAboveMax);
    // A value equal to a bound was not moved, so it counts as within: 1.0 clamped to 0 to 1 sets
    // the flag, and 1.2 clears it.
    wasWithin = !wasBelowMin && !wasAboveMax;
    return result;
}
float MathUtils::Clamp01(float value, bool& wasWithin) {
    return Clamp(value, 0.0f, 1.0f, wasWithin);
}
float MathUtils::Clamp11(float value, bool& wasWithin) {
    return Clamp(value, -1.0f, 1.0f, wasWithin);
}

float MathUtils::Clamp(float value, float min, float max, bool& wasBelowMin, bool& wasAboveMax) {
    // Both flags are cleared before the early returns, so the caller's old values cannot survive.
    // At most one of them is then set.
    wasBelowMin = false;
    wasAboveMax = false;
    if (value > max) {
        wasAboveMax = true;
        return max;
    }
    if (value < min) {
        wasBelowMin = true;
        return min;
    }
    return value;
}
float MathUtils::Clamp01(float value, bool& wasBelow, bool& wasAbove) {
    return Clamp(value, 0.0f, 1.0f, wasBelow, wasAbove);
}
float MathUtils::Clamp11(float value, bool& wasBelow, bool& wasAbove) {
    return Clamp(value, -1.0f, 1.0f, wasBelow, wasAbove);
}

// Each component is clamped by itself, not the length, so the direction can change: (3, 1) clamped
// to 0 to 1 becomes (1, 1).
engine::Vector2 MathUtils::Clamp(engine::Vector2 value, float min, float max) {
    return engine::Vector2(Clamp(value.x, min, max), Clamp(value.y, min, max));
}
engine::Vector3 MathUtils::Clamp(engine::Vector3 value, float min, float max) {
    return engine::Vector3(Clamp(value.x, min, max), Clamp(value.y, min, max), Clamp(value.z, min, max));
}
engine::Vector2 MathUtils::Clamp01(engine::Vector2 value) {
    return Clamp(value, 0.0f, 1.0f);
}
engine::Vector3 MathUtils::Clamp01(engine::Vector3 value) {
    return Clamp(value, 0.0f, 1.0f);
}
engine::Vector2 MathUtils::Clamp11(engine::Vector2 value) {
    return Clamp(value, -1.0f, 1.0f);
}
engine::Vector3 MathUtils::Clamp11(engine::Vector3 value) {
    return Clamp(value, -1.0f, 1.0f);
}
// w is treated like the other three components and gets the same limits.
engine::Vector4 MathUtils::Clamp(engine::Vector4 value, float min, float max) {
    return engine::Vector4(Clamp(value.x, min, max), Clamp(value.y, min, max), Clamp(value.z, min, max),
                           Clamp(value.w, min, max));
}
engine::Vector4 MathUtils::Clamp01(engine::Vector4 value) {
    return Clamp(value, 0.0f, 1.0f);
}
engine::Vector4 MathUtils::Clamp11(engine::Vector4 value) {
    return Clamp(value, -1.0f, 1.0f);
}

}  // namespace game
