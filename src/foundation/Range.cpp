/*
 * Keeps a pair of bounds plus a derived Length, and answers questions about them by passing (Min,
 * Max) to the MathUtils statics or to Randomizer. The code here mostly does bookkeeping: each
 * method that changes a bound ends in CalculateLength, because Length is stored rather than
 * computed on reading. The integer half follows the same pattern and adds an index mode that
 * counts both ends, float copies of the bounds that are filled on demand, and a step-and-wrap
 * helper. Bounds are stored in the order given, so Min may be greater than Max in either class.
 */
#include "foundation/Range.h"

#include "engine/runtime/Format.h"
#include "engine/runtime/Numeric.h"
#include "foundation/MathUtils.h"
#include "foundation/Randomizer.h"

namespace game::mathutils {

// A single argument is the upper bound and the lower one is 0. A negative argument is kept as it
// is: Range(-3) has Min 0, Max -3 and Length 3.
Range::Range(float max) : Range(0.0f, max) {}

Range::Range(float min, float max) {
    InitializeRange(min, max);
}

// Not virtual, so the constructor can rely on it. It can also be called later to replace both
// bounds at once.
void Range::InitializeRange(float min, float max) {
    Min = min;
    Max = max;
    CalculateLength();
}

void Range::CalculateLength() {
    // The absolute value keeps Length from going negative when the bounds are reversed: 5 to 2
    // gives 3, the same as 2 to 5.
    Length = MathUtils::Abs(Max - Min);
}

float Range::Random() const {
    return Randomizer::GetRandom(Min, Max);
}
float Range::Average() const {
    return MathUtils::Average(Min, Max);
}
float Range::Distance() const {
    return MathUtils::Distance(Min, Max);
}

// The Contains family forwards to the virtual HasWithin overload with the same parameters. A
// subclass that overrides a HasWithin overload therefore changes the matching Contains as well.
bool Range::Contains(float value) const {
    return HasWithin(value);
}
bool Range::Contains(float value, bool& wasBelow) const {
    return HasWithin(value, wasBelow);
}
// The type of the out argument picks the overload. A non-const reference binds only to a variable
// of its own type, so a bool asks for the side and a float asks for the overshoot.
bool Range::Contains(float value, float& overshoot) const {
    return HasWithin(value, overshoot);
}
bool Range::Contains(float value, bool& wasBelow, float& overshoot) const {
    return HasWithin(value, wasBelow, overshoot);
}
bool Range::ContainsNot(float value) const {
    return HasNotWithin(value);
}
bool Range::ContainsNot(float value, bool& wasBelow) const {
    return HasNotWithin(value, wasBelow);
}
bool Range::ContainsNot(float value, float& overshoot) const {
    return HasNotWithin(value, overshoot);
}
bool Range::ContainsNot(float value, bool& wasBelow, float& overshoot) const {
    return HasNotWithin(value, wasBelow, overshoot);
}
bool Range::HasWithin(float value) const {
    return MathUtils::IsWithin(value, Min, Max);
}
bool Range::HasWithin(float value, bool& wasBelow) const {
    return MathUtils::IsWithin(value, Min, Max, wasBelow);
}
bool Range::HasWithin(float value, float& overshoot) const {
    return MathUtils::IsWithin(value, Min, Max, overshoot);
}
bool Range::HasWithin(float value, bool& wasBelow, float& overshoot) const {
    return MathUtils::IsWithin(value, Min, Max, wasBelow, overshoot);
}
// Calls its own static instead of negating HasWithin. A subclass that overrides HasWithin must
// override this too, or the two can disagree about the same value.
bool Range::HasNotWithin(float value) const {
    return MathUtils::IsNotWithin(value, Min, Max);
}
bool Range::HasNotWithin(float value, bool& wasBelow) const {
    return MathUtils::IsNotWithin(value, Min, Max, wasBelow);
}
bool Range::HasNotWithin(float value, float& overshoot) const {
    return MathUtils::IsNotWithin(value, Min, Max, overshoot);
}
bool Range::HasNotWithin(float value, bool& wasBelow, float& overshoot) const {
    return MathUtils::IsNotWithin(value, Min, Max, wasBelow, overshoot);
}
bool Range::HasBetween(float value) const {
    return MathUtils::IsBetween(value, Min, Max);
}
bool Range::HasBetween(float value, bool& wasBelow) const {
    return MathUtils::IsBetween(value, Min, Max, wasBelow);
}
bool Range::HasBetween(float value, float& overshoot) const {
    return MathUtils::IsBetween(value, Min, Max, overshoot);
}
bool Range::HasBetween(float value, bool& wasBelow, float& overshoot) const {
    return MathUtils::IsBetween(value, Min, Max, wasBelow, overshoot);
}
bool Range::HasNotBetween(float value) const {
    return MathUtils::IsNotBetween(value, Min, Max);
}
bool Range::HasNotBetween(float value, bool& wasBelow) const {
    return MathUtils::IsNotBetween(value, Min, Max, wasBelow);
}
bool Range::HasNotBetween(float value, float& overshoot) const {
    return MathUtils::IsNotBetween(value, Min, Max, overshoot);
}
bool Range::HasNotBetween(float value, bool& wasBelow, float& overshoot) const {
    return MathUtils::IsNotBetween(value, Min, Max, wasBelow, overshoot);
}
bool Range::DoesBorder(float value) const {
    // Wrapping the bounds in optionals selects the DoesBorder overload that takes optional bounds,
    // the same form RangeNullable passes.
    return MathUtils::DoesBorder(value, std::optional<float>(Min), std::optional<float>(Max));
}
bool Range::DoesNotBorder(float value) const {
    // Negates the virtual call, so an override of DoesBorder carries over here without further
    // work.
    return !DoesBorder(value);
}
float Range::Clamped(float value) const {
    return MathUtils::Clamp(value, Min, Max);
}
float Range::Indexed(float value) const {
    return MathUtils::IndexedFloat(value, Min, Max);
}
float Range::Rebounded(float value) const {
    return MathUtils::ReboundedFloat(value, Min, Max);
}

// Nothing stops the new bound from passing the other one: SetMin(8) on 0 to 5 leaves 8 to 5 with
// Length 3.
void Range::SetMin(float newMin) {
    Min = newMin;
    CalculateLength();
}
void Range::SetMax(float newMax) {
    Max = newMax;
    CalculateLength();
}
// Writes the fields directly instead of calling SetMin and SetMax, so Length is computed once,
// after both bounds are in place. Overrides of those two setters are not run from here.
void Range::Set(float newMin, float newMax) {
    Min = newMin;
    Max = newMax;
    CalculateLength();
}
void Range::ShiftMin(float by) {
    Min += by;
    CalculateLength();
}
void Range::ShiftMax(float by) {
    Max += by;
    CalculateLength();
}
void Range::Shift(float by) {
    Min += by;
    Max += by;
    // Moving both bounds by the same amount can still change Length, because float addition
    // rounds. Shifting 0 to 1 by 100000000 rounds both bounds to 100000000, and Length becomes 0.
    CalculateLength();
}

float Range::ToPercent(float value, bool inverse) const {
    return MathUtils::ToPercent(value, Min, Max, inverse);
}
float Range::ToPercent01(float value, bool inverse) const {
    return MathUtils::ToPercent01(value, Min, Max, bool(inverse));
}
float Range::FromPercent(float percent, bool inverse) const {
    return MathUtils::FromPercent(percent, Min, Max, inverse);
}
float Range::FromPercent01(float percent, bool inverse) const {
    return MathUtils::FromPercent01(percent, Min, Max, inverse);
}

std::string Range::ToString() const {
    return ToString(false);
}

std::string Range::ToString(bool includeLength) const {
    if (includeLength) {
        // Prints the stored Length, so a bound assigned directly shows up here beside the old
        // length until CalculateLength runs.
        return engine::Format("Range: {0} to {1}, length: {2}", Min, Max, Length);
    }
    return engine::Format("Range: {0} to {1}", Min, Max);
}

// ---- RangeInt ----

RangeInt::RangeInt(int32_t max) : RangeInt(0, max, false) {}
RangeInt::RangeInt(int32_t min, int32_t max) : RangeInt(min, max, false) {}
// A bool second argument selects this constructor, while an int selects the (min, max) one.
// RangeInt(5, true) is 0 to 5 in index mode; RangeInt(5, 1) is 5 to 1 without it.
RangeInt::RangeInt(int32_t max, bool indexMode) : RangeInt(0, max, indexMode) {}
RangeInt::RangeInt(int32_t min, int32_t max, bool indexMode) {
    InitializeIntRange(min, max, indexMode);
}

void RangeInt::InitializeIntRange(int32_t min, int32_t max, bool indexMode) {
    Min = min;
    Max = max;
    // The parameter hides the field, hence this->. It has to be stored before CalculateLength,
    // which reads it.
    this->indexMode = indexMode;
    CalculateLength();
}

void RangeInt::CalculateLength() {
    // Plain signed subtraction would be undefined behaviour on overflow, for instance with bounds
    // near opposite ends of int32_t, so the difference goes through WrapSub.
    Length = MathUtils::AbsInt(engine::WrapSub(Max, Min));
    // Index mode counts the positions instead of the gap between the bounds: 0 to 9 has Length 10
    // here and 9 otherwise. A range whose bounds are equal has Length 1.
    if (indexMode) {
        Length = engine::WrapAdd(Length, 1);
    }
}

int32_t RangeInt::Random() const {
    return Randomizer::GetRandomInt(Min, Max);
}
int32_t RangeInt::GetRandomWithin() const {
    return Random();
}

// Fills the cache on the first read, which is why the method is not const. Above 16777216 a float
// cannot hold every integer, so 16777217 comes back as 16777216.
float RangeInt::MinAsFloat() {
    if (!minFloat.has_value()) {
        minFloat = static_cast<float>(Min);
    }
    return *minFloat;
}
// Replaces only the cached float; Min and Length stay as they are. The value lasts until SetMin,
// SetMinMax, ShiftMin or ShiftMinMax clears it.
void RangeInt::SetMinAsFloat(float value) {
    minFloat = value;
}
float RangeInt::MaxAsFloat() {
    if (!maxFloat.has_value()) {
        maxFloat = static_cast<float>(Max);
    }
    return *maxFloat;
}
void RangeInt::SetMaxAsFloat(float value) {
    maxFloat = value;
}

bool RangeInt::Contains(int32_t value) const {
    return HasWithin(value);
}
bool RangeInt::Contains(int32_t value, bool& wasBelow) const {
    return HasWithin(value, wasBelow);
}
bool RangeInt::Contains(int32_t value, int32_t& overshoot) const {
    return HasWithin(value, overshoot);
}
bool RangeInt::ContainsNot(int32_t value) const {
    return HasNotWithin(value);
}
bool RangeInt::ContainsNot(int32_t value, bool& wasBelow) const {
    return HasNotWithin(value, wasBelow);
}
bool RangeInt::ContainsNot(int32_t value, int32_t& overshoot) const {
    return HasNotWithin(value, overshoot);
}
bool RangeInt::HasWithin(int32_t value) const {
    return MathUtils::IsWithin(value, Min, Max);
}
bool RangeInt::HasWithin(int32_t value, bool& wasBelow) const {
    return MathUtils::IsWithin(value, Min, Max, wasBelow);
}
bool RangeInt::HasWithin(int32_t value, int32_t& overshoot) const {
    return MathUtils::IsWithin(value, Min, Max, overshoot);
}
bool RangeInt::HasNotWithin(int32_t value) const {
    return MathUtils::IsNotWithin(value, Min, Max);
}
bool RangeInt::HasNotWithin(int32_t value, bool& wasBelow) const {
    return MathUtils::IsNotWithin(value, Min, Max, wasBelow);
}
bool RangeInt::HasNotWithin(int32_t value, int32_t& overshoot) const {
    return MathUtils::IsNotWithin(value, Min, Max, overshoot);
}
bool RangeInt::HasBetween(int32_t value) const {
    return MathUtils::IsBetween(value, Min, Max);
}
bool RangeInt::HasBetween(int32_t value, bool& wasBelow) const {
    return MathUtils::IsBetween(value, Min, Max, wasBelow);
}
bool RangeInt::HasBetween(int32_t value, int32_t& overshoot) const {
    return MathUtils::IsBetween(value, Min, Max, overshoot);
}
bool RangeInt::HasNotBetween(int32_t value) const {
    return MathUtils::IsNotBetween(value, Min, Max);
}
bool RangeInt::HasNotBetween(int32_t value, bool& wasBelow) const {
    return MathUtils::IsNotBetween(value, Min, Max, wasBelow);
}
bool RangeInt::HasNotBetween(int32_t value, int32_t& overshoot) const {
    return MathUtils::IsNotBetween(value, Min, Max, overshoot);
}
bool RangeInt::DoesBorder(int32_t value) const {
    return MathUtils::DoesBorder(value, Min, Max);
}
bool RangeInt::DoesNotBorder(int32_t value) const {
    return !DoesBorder(value);
}
int32_t RangeInt::Clamped(int32_t value) const {
    return MathUtils::Clamp(value, Min, Max);
}
int32_t RangeInt::Indexed(int32_t value) const {
    return MathUtils::Indexed(value, Min, Max);
}
int32_t RangeInt::Rebounded(int32_t value) const {
    return MathUtils::Rebounded(value, Min, Max);
}

void RangeInt::SetMin(int32_t newMin) {
    Min = newMin;
    // Without the reset, MinAsFloat would go on returning the float of the previous bound.
    // maxFloat is left alone because Max has not changed.
    minFloat.reset();
    CalculateLength();
}
void RangeInt::SetMax(int32_t newMax) {
    Max = newMax;
    maxFloat.reset();
    CalculateLength();
}
void RangeInt::SetMinMax(int32_t newMin, int32_t newMax) {
    Min = newMin;
    Max = newMax;
    minFloat.reset();
    maxFloat.reset();
    CalculateLength();
}
void RangeInt::ShiftMin(int32_t by) {
    // The integer shifts add through WrapAdd, as plain signed addition past the int32_t limits
    // would be undefined behaviour.
    Min = engine::WrapAdd(Min, by);
    minFloat.reset();
    CalculateLength();
}
void RangeInt::ShiftMax(int32_t by) {
    Max = engine::WrapAdd(Max, by);
    maxFloat.reset();
    CalculateLength();
}
void RangeInt::ShiftMinMax(int32_t by) {
    Min = engine::WrapAdd(Min, by);
    Max = engine::WrapAdd(Max, by);
    minFloat.reset();
    maxFloat.reset();
    CalculateLength();
}

// The wrap is the static one, not the range's own Indexed.
int32_t RangeInt::Shifted(int32_t intToShift, int32_t shiftAmnt, bool inclusive) const {
    int32_t y = engine::WrapAdd(intToShift, shiftAmnt);
    // Both tests are virtual, so an override can change which results count as inside and
    // therefore when the wrap below is applied.
    bool holds = inclusive ? HasWithin(y) : HasBetween(y);
    // On a range of 0 to 5, stepping 5 up by 1 with inclusive set gives 6, which is outside and
    // wraps to 0. Stepping 2 up gives 3, which is returned unwrapped.
    return holds ? y : MathUtils::Indexed(y, Min, Max);
}
int32_t RangeInt::GetAppendedWithin(int32_t value) const {
    return Shifted(value, 1, true);
}
// Going below the lower end comes out at the top: on 0 to 5, a value of 0 becomes -1 and wraps to
// 5.
int32_t RangeInt::GetDescendedWithin(int32_t value) const {
    return Shifted(value, -1, true);
}
int32_t RangeInt::GetAppendedBetween(int32_t value) const {
    return Shifted(value, 1, false);
}
int32_t RangeInt::GetDescendedBetween(int32_t value) const {
    return Shifted(value, -1, false);
}

// Both overloads read Min and Max themselves, so a float set through SetMinAsFloat or
// SetMaxAsFloat has no effect on percentages.
float RangeInt::ToPercent(int32_t value, bool inverse) const {
    return MathUtils::ToPercentInt(value, Min, Max, inverse);
}
float RangeInt::ToPercent(float value, bool inverse) const {
    return MathUtils::ToPercent(value, static_cast<float>(Min), static_cast<float>(Max), inverse);
}
float RangeInt::FromPercent(float percent, bool inverse) const {
    return MathUtils::FromPercentInt(percent, Min, Max, inverse);
}

std::string RangeInt::ToString() const {
    // The length is part of the text in either mode, so 0 to 5 prints length 5 normally and 6 in
    // index mode.
    return engine::Format("Range: {0} to {1}, length: {2}", Min, Max, Length);
}

}  // namespace game::mathutils
