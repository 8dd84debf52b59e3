/*
 * Implements a float range in which either bound may be missing, and a pair of plain ranges for
 * the X and Y axes. The nullable range derives its presence flags and Length in CalculateLength,
 * and later methods test those flags before reading the bounds, so every change of a bound has to
 * end there. Containment, border and clamp calls pass the optional bounds straight to MathUtils,
 * while calculations that need two numbers return -1 when a bound is missing. The pair keeps no
 * derived state and leaves each axis to its own Range.
 */
#include "foundation/RangeNullable.h"

#include "engine/runtime/Format.h"
#include "foundation/MathUtils.h"
#include "foundation/Randomizer.h"

namespace game::mathutils {

namespace {
// Keeps a missing bound missing. Turning it into 0 would make an open side look like a real limit.
std::optional<float> ToFloat(std::optional<int32_t> value) {
    if (!value.has_value()) {
        return std::nullopt;
    }
    return static_cast<float>(*value);
}

std::string BoundText(const std::optional<float>& bound) {
    return bound ? engine::ToString(*bound) : "Null";
}
}  // namespace

// Integer bounds are converted first and then share the float path, including its swap of reversed
// bounds. Large integers may be rounded on the way.
RangeNullable::RangeNullable(std::optional<int32_t> min, std::optional<int32_t> max) {
    InitializeRange(ToFloat(min), ToFloat(max));
}

RangeNullable::RangeNullable(std::optional<float> min, std::optional<float> max) {
    InitializeRange(min, max);
}

void RangeNullable::InitializeRange(std::optional<float> min, std::optional<float> max) {
    // Only two present bounds can be compared, so 7 and 3 become 3 to 7, while a missing bound
    // stays on the side it was given for.
    if (min && max && *min > *max) {
        Min = max;
        Max = min;
    } else {
        Min = min;
        Max = max;
    }
    CalculateLength();
}

void RangeNullable::CalculateLength() {
    // HasNotValues and HasNoValues differ when one bound is present: with only Max set,
    // HasNotValues is true because the pair is incomplete, but HasNoValues is false.
    HasValues = Min.has_value() && Max.has_value();
    HasAValue = Min.has_value() || Max.has_value();
    HasNotValues = !HasValues;
    HasNoValues = !HasAValue;
    // The bounds are dereferenced only when both exist, as reading an empty optional is undefined
    // behaviour. Otherwise Length is empty as well, which keeps it distinct from a real length of
    // 0.
    Length = HasValues ? std::optional<float>(MathUtils::Abs(*Max - *Min)) : std::nullopt;
}

float RangeNullable::Random() const {
    // -1 is also an ordinary result for a range such as -2 to 0, so callers should check HasValues
    // instead of comparing against it. No random number is drawn when a bound is missing.
    return HasValues ? Randomizer::GetRandom(*Min, *Max) : -1.0f;
}
float RangeNullable::Average() const {
    return HasValues ? MathUtils::Average(*Min, *Max) : -1.0f;
}
float RangeNullable::Distance() const {
    return HasValues ? MathUtils::Distance(*Min, *Max) : -1.0f;
}

bool RangeNullable::Contains(float value) const {
    return HasWithin(value);
}
bool RangeNullable::Contains(float value, bool& wasBelow) const {
    return HasWithin(value, wasBelow);
}
bool RangeNullable::Contains(float value, float& overshoot) const {
    return HasWithin(value, overshoot);
}
bool RangeNullable::ContainsNot(float value) const {
    return HasNotWithin(value);
}
bool RangeNullable::ContainsNot(float value, bool& wasBelow) const {
    return HasNotWithin(value, wasBelow);
}
bool RangeNullable::ContainsNot(float value, float& overshoot) const {
    return HasNotWithin(value, overshoot);
}
bool RangeNullable::HasWithin(float value) const {
    // Hands over the optionals unchecked, so this also works with one bound or none; the MathUtils
    // overload for optional bounds decides what a missing side means.
    return MathUtils::IsWithin(value, Min, Max);
}
bool RangeNullable::HasWithin(float value, bool& wasBelow) const {
    return MathUtils::IsWithin(value, Min, Max, wasBelow);
}
bool RangeNullable::HasWithin(float value, float& overshoot) const {
    return MathUtils::IsWithin(value, Min, Max, overshoot);
}
bool RangeNullable::HasNotWithin(float value) const {
    return MathUtils::IsNotWithin(value, Min, Max);
}
bool RangeNullable::HasNotWithin(float value, bool& wasBelow) const {
    return MathUtils::IsNotWithin(value, Min, Max, wasBelow);
}
bool RangeNullable::HasNotWithin(float value, float& overshoot) const {
    return MathUtils::IsNotWithin(value, Min, Max, overshoot);
}
bool RangeNullable::HasBetween(float value) const {
    return MathUtils::IsBetween(value, Min, Max);
}
bool RangeNullable::HasBetween(float value, bool& wasBelow) const {
    return MathUtils::IsBetween(value, Min, Max, wasBelow);
}
bool RangeNullable::HasBetween(float value, float& overshoot) const {
    return MathUtils::IsBetween(value, Min, Max, overshoot);
}
bool RangeNullable::HasNotBetween(float value) const {
    return MathUtils::IsNotBetween(value, Min, Max);
}
bool RangeNullable::HasNotBetween(float value, bool& wasBelow) const {
    return MathUtils::IsNotBetween(value, Min, Max, wasBelow);
}
bool RangeNullable::HasNotBetween(float value, float& overshoot) const {
    return MathUtils::IsNotBetween(value, Min, Max, overshoot);
}
bool RangeNullable::DoesBorder(float value) const {
    return MathUtils::DoesBorder(value, Min, Max);
}
bool RangeNullable::DoesNotBorder(float value) const {
    return !DoesBorder(value);
}
float RangeNullable::Clamped(float value) const {
    return MathUtils::Clamp(value, Min, Max);
}

float RangeNullable::ToPercent(float value, bool inverse) const {
    return HasValues ? MathUtils::ToPercent(value, *Min, *Max, inverse) : -1.0f;
}

float RangeNullable::FromPercent(float percent, bool inverse) const {
    return HasValues ? MathUtils::FromPercent(percent, *Min, *Max, inverse) : -1.0f;
}

// Passing an empty optional removes the bound. Values are stored as given here and in Set; the
// swap of reversed bounds belongs to InitializeRange.
void RangeNullable::SetMin(std::optional<float> newMin) {
    Min = newMin;
    CalculateLength();
}
void RangeNullable::SetMax(std::optional<float> newMax) {
    Max = newMax;
    CalculateLength();
}
void RangeNullable::Set(std::optional<float> newMin, std::optional<float> newMax) {
    Min = newMin;
    Max = newMax;
    CalculateLength();
}
void RangeNullable::ShiftMin(float ammount, bool shiftNull) {
    AlterMinBy(ammount, shiftNull, false);
    CalculateLength();
}
void RangeNullable::ShiftMax(float ammount, bool shiftNull) {
    AlterMaxBy(ammount, shiftNull, false);
    CalculateLength();
}
// Shift, Compress and Expand differ only in which side is subtracted. With 2 to 10 and an amount
// of 1, Shift gives 3 to 11, Compress 3 to 9 and Expand 1 to 11.
void RangeNullable::Shift(float ammount, bool shiftNull) {
    AlterBy(ammount, ammount, shiftNull, false, false);
}
void RangeNullable::Compress(float ammount, bool shiftNull) {
    AlterBy(ammount, ammount, shiftNull, false, true);
}
void RangeNullable::Expand(float ammount, bool shiftNull) {
    AlterBy(ammount, ammount, shiftNull, true, false);
}
void RangeNullable::Shift(float minsAmmount, float maxsAmmount, bool shiftNull) {
    AlterBy(minsAmmount, maxsAmmount, shiftNull, false, false);
}
// A large amount can push the bounds past each other: compressing 0 to 4 by 3 on both sides leaves
// Min 3 and Max 1, with Length 2.
void RangeNullable::Compress(float minsAmmount, float maxsAmmount, bool shiftNull) {
    AlterBy(minsAmmount, maxsAmmount, shiftNull, false, true);
}
void RangeNullable::Expand(float minsAmmount, float maxsAmmount, bool shiftNull) {
    AlterBy(minsAmmount, maxsAmmount, shiftNull, true, false);
}

void RangeNullable::AlterBy(float minsAmmount, float maxsAmmount, bool shiftNull, bool reverseShiftMin,
                            bool reverseShiftMax) {
    AlterMinBy(minsAmmount, shiftNull, reverseShiftMin);
    AlterMaxBy(maxsAmmount, shiftNull, reverseShiftMax);
    // AlterMinBy and AlterMaxBy change only their bound, so whoever calls them must recalculate. A
    // bound filled from null also changes the flags, not just Length.
    CalculateLength();
}

void RangeNullable::AlterMinBy(float ammount, bool shiftNull, bool reverseShift) {
    if (Min.has_value()) {
        Min = reverseShift ? *Min - ammount : *Min + ammount;
    } else if (shiftNull) {
        Min = ammount;
    }
}

void RangeNullable::AlterMaxBy(float ammount, bool shiftNull, bool reverseShift) {
    if (Max.has_value()) {
        Max = reverseShift ? *Max - ammount : *Max + ammount;
    } else if (shiftNull) {
        Max = ammount;
    }
}

std::string RangeNullable::ToString() const {
    return ToString(false);
}

std::string RangeNullable::ToString(bool includeLength) const {
    if (HasValues) {
        if (includeLength) {
            // CalculateLength sets Length whenever it sets HasValues, so the 0 is only a fallback.
            return engine::Format("{0} to {1}, length: {2}", *Min, *Max, Length.value_or(0.0f));
        }
        return engine::Format("{0} to {1}", *Min, *Max);
    }
    if (HasNoValues) {
        return "Null";
    }
    // Reached with exactly one bound present, so one side reads "Null". The length is left out
    // even if it was asked for, since there is none.
    return BoundText(Min) + " to " + BoundText(Max);
}

// ---- RangePair ----

RangePair::RangePair(float maxX, float maxY) {
    // The order is minX, maxX, minY, maxY, so RangePair(4, 3) covers X 0 to 4 and Y 0 to 3.
    InitializeRangePair(0.0f, maxX, 0.0f, maxY);
}

RangePair::RangePair(float minX, float maxX, float minY, float maxY) {
    InitializeRangePair(minX, maxX, minY, maxY);
}

void RangePair::InitializeRangePair(float minX, float maxX, float minY, float maxY) {
    // Replaces each axis as a whole, so its Length arrives already computed by the Range
    // constructor.
    rangeX = Range(minX, maxX);
    rangeY = Range(minY, maxY);
}

engine::Vector2 RangePair::Random() const {
    // Two separate statements fix the order of the draws, X before Y. C++ does not specify the
    // order in which constructor arguments are evaluated, so drawing inside the call could swap
    // the axes for the same random sequence.
    float x = rangeX.Random();
    float y = rangeY.Random();
    return engine::Vector2(x, y);
}

engine::Vector2 RangePair::ToPercent(engine::Vector2 value, bool inverse) const {
    return ToPercent(value.x, value.y, inverse);
}
engine::Vector2 RangePair::ToPercent(float x, float y, bool inverse) const {
    // Each axis is converted against its own bounds, and inverse applies to both of them.
    return engine::Vector2(rangeX.ToPercent(x, inverse), rangeY.ToPercent(y, inverse));
}
engine::Vector2 RangePair::FromPercent(engine::Vector2 percent, bool inverse) const {
    return FromPercent(percent.x, percent.y, inverse);
}
engine::Vector2 RangePair::FromPercent(float x, float y, bool inverse) const {
    return engine::Vector2(rangeX.FromPercent(x, inverse), rangeY.FromPercent(y, inverse));
}

bool RangePair::DoesBorder(float x, float y, bool requireBoth) const {
    // With X 0 to 4 and Y 0 to 3, the point (4, 1) touches a border on X only: it passes when
    // either axis is enough and fails with requireBoth.
    if (requireBoth) {
        return rangeX.DoesBorder(x) && rangeY.DoesBorder(y);
    }
    return rangeX.DoesBorder(x) || rangeY.DoesBorder(y);
}

// No recalculation is needed at this level, because Range::ShiftMax updates the Length of its own
// axis.
void RangePair::ShiftMax(float byX, float byY) {
    rangeX.ShiftMax(byX);
    rangeY.ShiftMax(byY);
}

void RangePair::Shift(float byX, float byY) {
    rangeX.Shift(byX);
    rangeY.Shift(byY);
}

std::string RangePair::ToString(bool bracket, bool includeLengths) const {
    if (includeLengths) {
        if (bracket) {
            // Only this form separates the axes with a semicolon; the other three use a comma,
            // which matters to any code that splits the text.
            return engine::Format("(RangePair: X {0} to {1}, length: {2}; Y {3} to {4}, length: {5})",
                                  rangeX.Min, rangeX.Max, rangeX.Length, rangeY.Min, rangeY.Max,
                                  rangeY.Length);
        }
        return engine::Format("RangePair: X {0} to {1}, length: {2}, Y {3} to {4}, length: {5}", rangeX.Min,
                              rangeX.Max, rangeX.Length, rangeY.Min, rangeY.Max, rangeY.Length);
    }
    if (bracket) {
        return engine::Format("(RangePair: X {0} to {1}, Y {2} to {3})", rangeX.Min, rangeX.Max, rangeY.Min,
                              rangeY.Max);
    }
    return engine::Format("RangePair: X {0} to {1}, Y {2} to {3}", rangeX.Min, rangeX.Max, rangeY.Min,
                          rangeY.Max);
}

}  // namespace game::mathutils
