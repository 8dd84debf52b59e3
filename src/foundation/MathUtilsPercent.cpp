/*
 * Converts between a value in a range and its fraction of that range, in both directions, for
 * float ranges, integer ranges and array positions. The layers build on one another: index forms
 * turn a length into a last index and call the integer forms, which do their arithmetic in float.
 * Names with 01 hold the fraction to 0 to 1, while the plain ones let it run outside. The Through
 * forms chain the two directions to carry a value from one range to another. No state is kept
 * between calls; results leave through the return value and the bool reference parameters.
 */
#include <utility>

#include "engine/runtime/Numeric.h"
#include "foundation/MathUtils.h"

namespace game {

namespace {

// Index ranges include both ends, so a length of 5 gives 4. A length of 0 gives -1, which places
// the upper bound below a minimum index of 0.
int32_t LastIndexOf(int32_t arrayLength) {
    return engine::WrapSub(arrayLength, 1);
}

}  // namespace

// Extrapolates outside the range: 25 in 10 to 20 gives 1.5, or -0.5 when inverse. Reversed bounds
// work too, since both differences change sign: 12 from 20 to 10 is -8 / -10 = 0.8. Equal bounds
// divide by zero in float, giving an infinity, or NaN when value equals them too.
float MathUtils::ToPercent(float value, float minimum, float maximum, bool inverse) {
    float p = (value - minimum) / (maximum - minimum);
    return inverse ? 1.0f - p : p;
}

// Bounds are ordered first, so the reports describe the fraction before inversion.
float MathUtils::ToPercent01(float value, float minimum, float maximum, const bool& inverse, bool& wasBelow0,
                             bool& wasAbove1) {
    // Ordering the bounds lets two plain comparisons cover both directions; swapped remembers that
    // the caller's fraction runs the other way. The parameter inverse is a reference that is read
    // after the reports are written, so it must not name the same variable as either report.
    bool swapped = minimum > maximum;
    float lo = swapped ? maximum : minimum;
    float hi = swapped ? minimum : maximum;
    // With bounds 20 to 10, a value of 5 is under lo, yet its fraction is -15 / -10 = 1.5, so it
    // is reported as above 1 and returns 1, or 0 when inverse.
    if (value < lo) {
        wasBelow0 = !swapped;
        wasAbove1 = swapped;
        return swapped != inverse ? 1.0f : 0.0f;
    }
    // Mirror case: 25 with bounds 20 to 10 has the fraction -0.5 and is reported as below 0. The
    // comparison is strict, so a value equal to a bound counts as within the range.
    if (value > hi) {
        wasBelow0 = swapped;
        wasAbove1 = !swapped;
        return swapped != inverse ? 0.0f : 1.0f;
    }
    wasBelow0 = false;
    wasAbove1 = false;
    // Measuring from lo flips the fraction of reversed bounds, and the changed inverse flag flips
    // it back. For 12 with bounds 20 to 10 this is 0.2, then 1 - 0.2 = 0.8, the same as ToPercent
    // gives on the original bounds.
    return ToPercent(value, lo, hi, inverse != swapped);
}

float MathUtils::ToPercent01(float value, float minimum, float maximum, const bool& inverse) {
    bool wasBelow0 = false;
    bool wasAbove1 = false;
    return ToPercent01(value, minimum, maximum, inverse, wasBelow0, wasAbove1);
}

// Overloads that differ in bool& and const bool& are told apart by the argument: a modifiable bool
// variable in fourth place selects this report form, while a literal or const bool selects
// inverse.
float MathUtils::ToPercent01(float value, float minimum, float maximum, bool& wasWithin01) {
    // The literal false cannot bind to bool&, so this call reaches the overload taking inverse and
    // one report, not the one taking two reports.
    return ToPercent01(value, minimum, maximum, false, wasWithin01);
}

float MathUtils::ToPercent01(float value, float minimum, float maximum, const bool& inverse,
                             bool& wasWithin01) {
    bool wasBelow0 = false;
    bool wasAbove1 = false;
    float result = ToPercent01(value, minimum, maximum, inverse, wasBelow0, wasAbove1);
    // Inversion can change which end is reported but not whether the value was inside, so
    // combining the two reports gives the same answer for either setting of inverse.
    wasWithin01 = !wasBelow0 && !wasAbove1;
    return result;
}

float MathUtils::ToPercent01(float value, float minimum, float maximum, bool& wasBelow0, bool& wasAbove1) {
    return ToPercent01(value, minimum, maximum, false, wasBelow0, wasAbove1);
}

// Undoes ToPercent when given the same bounds and inverse flag: 0.25 in 10 to 20 gives 12.5, or
// 17.5 when inverse. The fraction is not limited, so 1.5 gives 25.
float MathUtils::FromPercent(float percent, float minimum, float maximum, bool inverse) {
    float q = inverse ? 1.0f - percent : percent;
    return (maximum - minimum) * q + minimum;
}

float MathUtils::FromPercent01(float percent, float minimum, float maximum, bool inverse) {
    // Clamping before the inversion is enough, because 1 - percent maps 0 to 1 onto itself.
    return FromPercent(Clamp01(percent), minimum, maximum, inverse);
}

// Inversion is applied once, on the way into the fraction. With 10 to 20 mapped to 0 to 200, a
// value of 12 becomes 0.2 and then 40, or 0.8 and then 160 when inverse.
float MathUtils::ThroughPercent(float value, float minValue, float maxValue, float minResult, float maxResult,
                                bool inverse, bool clamp01) {
    float f = ToPercent(value, minValue, maxValue, inverse);
    if (clamp01) {
        // Limiting the fraction instead of the result works for a reversed result range too, with
        // no need to know which bound is larger.
        f = Clamp01(f);
    }
    // The inverse argument is left to the default in the declaration, so changing that default
    // would change this mapping.
    return FromPercent(f, minResult, maxResult);
}

float MathUtils::ThroughPercent01(float value, float minValue, float maxValue, float minResult,
                                  float maxResult, bool inverse) {
    return ThroughPercent(value, minValue, maxValue, minResult, maxResult, inverse, true);
}

// Converting before subtracting keeps wide ranges from overflowing int32_t. The cost is precision:
// float holds whole numbers exactly up to 16777216, and beyond that neighbouring integers can
// merge.
float MathUtils::ToPercentInt(int32_t value, int32_t minimum, int32_t maximum, bool inverse) {
    return ToPercent(static_cast<float>(value), static_cast<float>(minimum), static_cast<float>(maximum),
                     inverse);
}

// The int forms clamp the already inverted fraction, so their reports describe it.
float MathUtils::ToPercentInt01(int32_t value, int32_t minimum, int32_t maximum, const bool& inverse,
                                bool& wasBelow0, bool& wasAbove1) {
    // For 12 in 0 to 10 with inverse, the raw 1.2 becomes -0.2 before the clamp sees it, so the
    // low end is reported here, whereas the float form reports the high end for the same numbers.
    return Clamp01(ToPercentInt(value, minimum, maximum, inverse), wasBelow0, wasAbove1);
}

float MathUtils::ToPercentInt01(int32_t value, int32_t minimum, int32_t maximum, const bool& inverse) {
    bool wasBelow0 = false;
    bool wasAbove1 = false;
    return ToPercentInt01(value, minimum, maximum, inverse, wasBelow0, wasAbove1);
}

float MathUtils::ToPercentInt01(int32_t value, int32_t minimum, int32_t maximum, bool& wasWithin01) {
    return ToPercentInt01(value, minimum, maximum, false, wasWithin01);
}

float MathUtils::ToPercentInt01(int32_t value, int32_t minimum, int32_t maximum, const bool& inverse,
                                bool& wasWithin01) {
    bool wasBelow0 = false;
    bool wasAbove1 = false;
    float result = ToPercentInt01(value, minimum, maximum, inverse, wasBelow0, wasAbove1);
    wasWithin01 = !wasBelow0 && !wasAbove1;
    return result;
}

float MathUtils::ToPercentInt01(int32_t value, int32_t minimum, int32_t maximum, bool& wasBelow0,
                                bool& wasAbove1) {
    return ToPercentInt01(value, minimum, maximum, false, wasBelow0, wasAbove1);
}

// Bounds become float before the subtraction, so even the full int32_t span does not overflow. The
// result keeps its fractional part: 0.5 of 0 to 5 is 2.5.
float MathUtils::FromPercentInt(float percent, int32_t minimum, int32_t maximum, bool inverse) {
    float q = inverse ? 1.0f - percent : percent;
    return static_cast<float>(minimum) + (static_cast<float>(maximum) - static_cast<float>(minimum)) * q;
}

float MathUtils::FromPercentInt01(float percent, int32_t minimum, int32_t maximum, bool inverse) {
    return FromPercentInt(Clamp01(percent), minimum, maximum, inverse);
}

// Inversion happens before the conversion to an integer: 0.25 of 0 to 10 with inverse hands 7.5 to
// Floored, which differs from flipping an already floored 2.
int32_t MathUtils::FromPercentIntFloored(float percent, int32_t minimum, int32_t maximum, bool inverse) {
    return Floored(FromPercentInt(percent, minimum, maximum, inverse));
}
int32_t MathUtils::FromPercentInt01Floored(float percent, int32_t minimum, int32_t maximum, bool inverse) {
    return Floored(FromPercentInt01(percent, minimum, maximum, inverse));
}
int32_t MathUtils::FromPercentIntCeiled(float percent, int32_t minimum, int32_t maximum, bool inverse) {
    return Ceiled(FromPercentInt(percent, minimum, maximum, inverse));
}
int32_t MathUtils::FromPercentInt01Ceiled(float percent, int32_t minimum, int32_t maximum, bool inverse) {
    return Ceiled(FromPercentInt01(percent, minimum, maximum, inverse));
}
// The fourth argument here is roundDown, while in the floored and ceiled forms that place holds
// inverse. To invert as well, call the overload with five arguments.
int32_t MathUtils::FromPercentIntRounded(float percent, int32_t minimum, int32_t maximum, bool roundDown) {
    return FromPercentIntRounded(percent, minimum, maximum, false, roundDown);
}
int32_t MathUtils::FromPercentIntRounded(float percent, int32_t minimum, int32_t maximum, bool inverse,
                                         bool roundDown) {
    return Rounded(FromPercentInt(percent, minimum, maximum, inverse), roundDown);
}
int32_t MathUtils::FromPercentInt01Rounded(float percent, int32_t minimum, int32_t maximum, bool roundDown) {
    return FromPercentInt01Rounded(percent, minimum, maximum, false, roundDown);
}
int32_t MathUtils::FromPercentInt01Rounded(float percent, int32_t minimum, int32_t maximum, bool inverse,
                                           bool roundDown) {
    return Rounded(FromPercentInt01(percent, minimum, maximum, inverse), roundDown);
}

// Although the inputs are integers, the result stays a float; ThroughPercentIndex does its own
// flooring.
float MathUtils::ThroughPercentInt(int32_t value, int32_t minValue, int32_t maxValue, int32_t minResult,
                                   int32_t maxResult, bool inverse, bool clamp01) {
    return ThroughPercent(static_cast<float>(value), static_cast<float>(minValue),
                          static_cast<float>(maxValue), static_cast<float>(minResult),
                          static_cast<float>(maxResult), inverse, clamp01);
}

float MathUtils::ThroughPercentInt01(int32_t value, int32_t minValue, int32_t maxValue, int32_t minResult,
                                     int32_t maxResult, bool inverse) {
    return ThroughPercentInt(value, minValue, maxValue, minResult, maxResult, inverse, true);
}

// ---- index forms ----

float MathUtils::ToPercentIndex(int32_t index, int32_t arrayLength, int32_t minIndex, bool inverse) {
    return ToPercentInt(index, minIndex, LastIndexOf(arrayLength), inverse);
}
float MathUtils::ToPercentIndex(int32_t index, int32_t arrayLength, bool inverse) {
    return ToPercentIndex(index, arrayLength, 0, inverse);
}
float MathUtils::ToPercentIndex01(int32_t index, int32_t arrayLength, int32_t minIndex, const bool& inverse) {
    // The temporary made by bool(inverse) can bind to const bool& but not to bool&, which keeps
    // the call on the inverse overload and away from the one that would write a report.
    return ToPercentInt01(index, minIndex, LastIndexOf(arrayLength), bool(inverse));
}
float MathUtils::ToPercentIndex01(int32_t index, int32_t arrayLength, const bool& inverse) {
    return ToPercentIndex01(index, arrayLength, 0, bool(inverse));
}
float MathUtils::ToPercentIndex01(int32_t index, int32_t arrayLength, bool& wasWithin01) {
    return ToPercentIndex01(index, arrayLength, 0, false, wasWithin01);
}
float MathUtils::ToPercentIndex01(int32_t index, int32_t arrayLength, int32_t minIndex, bool& wasWithin01) {
    return ToPercentIndex01(index, arrayLength, minIndex, false, wasWithin01);
}
float MathUtils::ToPercentIndex01(int32_t index, int32_t arrayLength, const bool& inverse,
                                  bool& wasWithin01) {
    return ToPercentIndex01(index, arrayLength, 0, bool(inverse), wasWithin01);
}
float MathUtils::ToPercentIndex01(int32_t index, int32_t arrayLength, int32_t minIndex, const bool& inverse,
                                  bool& wasWithin01) {
    return ToPercentInt01(index, minIndex, LastIndexOf(arrayLength), bool(inverse), wasWithin01);
}
float MathUtils::ToPercentIndex01(int32_t index, int32_t arrayLength, bool& wasBelow0, bool& wasAbove1) {
    return ToPercentIndex01(index, arrayLength, 0, false, wasBelow0, wasAbove1);
}
float MathUtils::ToPercentIndex01(int32_t index, int32_t arrayLength, int32_t minIndex, bool& wasBelow0,
                                  bool& wasAbove1) {
    return ToPercentIndex01(index, arrayLength, minIndex, false, wasBelow0, wasAbove1);
}
float MathUtils::ToPercentIndex01(int32_t index, int32_t arrayLength, const bool& inverse, bool& wasBelow0,
                                  bool& wasAbove1) {
    return ToPercentIndex01(index, arrayLength, 0, bool(inverse), wasBelow0, wasAbove1);
}
float MathUtils::ToPercentIndex01(int32_t index, int32_t arrayLength, int32_t minIndex, const bool& inverse,
                                  bool& wasBelow0, bool& wasAbove1) {
    // Reports come from the integer form, so with inverse set an index past the end shows up as
    // below 0.
    return ToPercentInt01(index, minIndex, LastIndexOf(arrayLength), bool(inverse), wasBelow0, wasAbove1);
}

// Gives a position that may fall between two elements: 0.6 of length 5 is 2.4.
float MathUtils::FromPercentIndexAsFloat(float percent, int32_t arrayLength, int32_t minIndex, bool inverse) {
    return FromPercentInt(percent, minIndex, LastIndexOf(arrayLength), inverse);
}
float MathUtils::FromPercentIndexAsFloat(float percent, int32_t arrayLength, bool inverse) {
    return FromPercentIndexAsFloat(percent, arrayLength, 0, inverse);
}
float MathUtils::FromPercentIndex01AsFloat(float percent, int32_t arrayLength, int32_t minIndex,
                                           bool inverse) {
    return FromPercentInt01(percent, minIndex, LastIndexOf(arrayLength), inverse);
}
float MathUtils::FromPercentIndex01AsFloat(float percent, int32_t arrayLength, bool inverse) {
    return FromPercentIndex01AsFloat(percent, arrayLength, 0, inverse);
}
// The unqualified name means the floored form. For length 5, a fraction of 0.99 gives 3.96, so the
// last index is reached at a fraction of 1, not shortly before it.
int32_t MathUtils::FromPercentIndex(float percent, int32_t arrayLength, int32_t minIndex, bool inverse) {
    return FromPercentIndexFloored(percent, arrayLength, minIndex, inverse);
}
int32_t MathUtils::FromPercentIndex(float percent, int32_t arrayLength, bool inverse) {
    return FromPercentIndexFloored(percent, arrayLength, 0, inverse);
}
// The clamp limits the fraction, not the index. With length 0 and minIndex 0 the range is 0 to -1,
// so a fraction of 1 gives -1; check for an empty array before indexing with the result.
int32_t MathUtils::FromPercentIndex01(float percent, int32_t arrayLength, int32_t minIndex, bool inverse) {
    return FromPercentIndex01Floored(percent, arrayLength, minIndex, inverse);
}
int32_t MathUtils::FromPercentIndex01(float percent, int32_t arrayLength, bool inverse) {
    return FromPercentIndex01Floored(percent, arrayLength, 0, inverse);
}
// The result can lie outside the array: 1.5 of length 5 gives 6.
int32_t MathUtils::FromPercentIndexFloored(float percent, int32_t arrayLength, int32_t minIndex,
                                           bool inverse) {
    return FromPercentIntFloored(percent, minIndex, LastIndexOf(arrayLength), inverse);
}
int32_t MathUtils::FromPercentIndexFloored(float percent, int32_t arrayLength, bool inverse) {
    return FromPercentIndexFloored(percent, arrayLength, 0, inverse);
}
int32_t MathUtils::FromPercentIndex01Floored(float percent, int32_t arrayLength, int32_t minIndex,
                                             bool inverse) {
    return FromPercentInt01Floored(percent, minIndex, LastIndexOf(arrayLength), inverse);
}
int32_t MathUtils::FromPercentIndex01Floored(float percent, int32_t arrayLength, bool inverse) {
    return FromPercentIndex01Floored(percent, arrayLength, 0, inverse);
}
int32_t MathUtils::FromPercentIndexCeiled(float percent, int32_t arrayLength, int32_t minIndex,
                                          bool inverse) {
    return FromPercentIntCeiled(percent, minIndex, LastIndexOf(arrayLength), inverse);
}
int32_t MathUtils::FromPercentIndexCeiled(float percent, int32_t arrayLength, bool inverse) {
    return FromPercentIndexCeiled(percent, arrayLength, 0, inverse);
}
int32_t MathUtils::FromPercentIndex01Ceiled(float percent, int32_t arrayLength, int32_t minIndex,
                                            bool inverse) {
    return FromPercentInt01Ceiled(percent, minIndex, LastIndexOf(arrayLength), inverse);
}
int32_t MathUtils::FromPercentIndex01Ceiled(float percent, int32_t arrayLength, bool inverse) {
    return FromPercentIndex01Ceiled(percent, arrayLength, 0, inverse);
}
int32_t MathUtils::FromPercentIndexRounded(float percent, int32_t arrayLength, bool roundDown) {
    return FromPercentIndexRounded(percent, arrayLength, 0, false, roundDown);
}
int32_t MathUtils::FromPercentIndexRounded(float percent, int32_t arrayLength, int32_t minIndex,
                                           bool roundDown) {
    return FromPercentIndexRounded(percent, arrayLength, minIndex, false, roundDown);
}
// With four arguments, the type of the third one picks the overload: an int is taken as minIndex,
// a bool as inverse.
int32_t MathUtils::FromPercentIndexRounded(float percent, int32_t arrayLength, bool inverse, bool roundDown) {
    return FromPercentIndexRounded(percent, arrayLength, 0, inverse, roundDown);
}
int32_t MathUtils::FromPercentIndexRounded(float percent, int32_t arrayLength, int32_t minIndex, bool inverse,
                                           bool roundDown) {
    return FromPercentIntRounded(percent, minIndex, LastIndexOf(arrayLength), inverse, roundDown);
}
int32_t MathUtils::FromPercentIndex01Rounded(float percent, int32_t arrayLength, bool roundDown) {
    return FromPercentIndex01Rounded(percent, arrayLength, 0, false, roundDown);
}
int32_t MathUtils::FromPercentIndex01Rounded(float percent, int32_t arrayLength, int32_t minIndex,
                                             bool roundDown) {
    return FromPercentIndex01Rounded(percent, arrayLength, minIndex, false, roundDown);
}
int32_t MathUtils::FromPercentIndex01Rounded(float percent, int32_t arrayLength, bool inverse,
                                             bool roundDown) {
    return FromPercentIndex01Rounded(percent, arrayLength, 0, inverse, roundDown);
}
int32_t MathUtils::FromPercentIndex01Rounded(float percent, int32_t arrayLength, int32_t minIndex,
                                             bool inverse, bool roundDown) {
    return FromPercentInt01Rounded(percent, minIndex, LastIndexOf(arrayLength), inverse, roundDown);
}

int32_t MathUtils::ThroughPercentIndex(int32_t index, int32_t arrayLength, int32_t arrayLengthResult,
                                       bool inverse, bool clamp01) {
    return ThroughPercentIndex(index, arrayLength, 0, arrayLengthResult, 0, inverse, clamp01);
}
// Each length is followed by its own minimum index. Index 3 of length 5 is 0.75; in a result array
// of length 4 that is 2.25, which is then floored. First maps to first and last to last, or
// crosswise when inverse.
int32_t MathUtils::ThroughPercentIndex(int32_t index, int32_t arrayLength, int32_t minIndex,
                                       int32_t arrayLengthResult, int32_t minIndexResult, bool inverse,
                                       bool clamp01) {
    return Floored(ThroughPercentInt(index, minIndex, LastIndexOf(arrayLength), minIndexResult,
                                     LastIndexOf(arrayLengthResult), inverse, clamp01));
}
int32_t MathUtils::ThroughPercentIndex01(int32_t index, int32_t arrayLength, int32_t arrayLengthResult,
                                         bool inverse) {
    return ThroughPercentIndex(index, arrayLength, arrayLengthResult, inverse, true);
}
int32_t MathUtils::ThroughPercentIndex01(int32_t index, int32_t arrayLength, int32_t minIndex,
                                         int32_t arrayLengthResult, int32_t minIndexResult, bool inverse) {
    return ThroughPercentIndex(index, arrayLength, minIndex, arrayLengthResult, minIndexResult, inverse,
                               true);
}

// ---- percentages and small helpers ----

int32_t MathUtils::ToPercentageInt(float percent) {
    // The fraction is not limited to 0 to 1, so 1.5 gives 150. Digits below one percent are lost:
    // 0.756 becomes 75, and FromPercentageInt returns 0.75 for it.
    return FlooredMultiplication(percent, 100.0f);
}

float MathUtils::FromPercentageInt(int32_t percentage) {
    return static_cast<float>(percentage) / 100.0f;
}

int32_t MathUtils::FlooredMultiplication(float value, float multiplier) {
    // The last argument is the roundDown choice, fixed to true here.
    return RoundedMultiplication(value, multiplier, true);
}

float MathUtils::IntDivision(int32_t value, int32_t divider) {
    // Converting first keeps the fractional part, so 7 by 2 is 3.5. A divider of 0 gives an
    // infinity or NaN instead of an integer division by zero.
    return static_cast<float>(value) / static_cast<float>(divider);
}

void MathUtils::Switch(float& firstFloat, float& secondFloat) {
    std::swap(firstFloat, secondFloat);
}

void MathUtils::SwitchInt(int32_t& firstInt, int32_t& secondInt) {
    std::swap(firstInt, secondInt);
}

}  // namespace game
