/*
 * Supplies rounding, division, remainder, power, index-wrapping and bouncing arithmetic on ints
 * and floats. The rounding and division variants funnel into RoundedAsFloat, which sets the
 * rounding rule, and engine::FloatToInt then makes the int. MultiplesInt and MultiplesAsFloat
 * count how often one magnitude fits into another; the parity tests and the wrapping of indexes
 * and floats build on those counts. No function keeps anything between calls: extra results leave
 * through reference parameters, and the std::reference_wrapper overloads overwrite the caller's
 * variable. Zero dividers and collapsed ranges mostly get a fixed answer, and in two places a log
 * line as well.
 */
#include <cmath>
#include <cstdlib>

#include "engine/runtime/Numeric.h"
#include "foundation/MathUtils.h"
#include "foundation/GameLog.h"

namespace game {

using mathutils::Approximately;

namespace {

// Keeps the low 32 bits, so the magnitude 2147483648, one more than int32_t can hold, comes out as
// the int minimum.
int32_t ToInt32Wrapped(int64_t value) {
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}

// Mixed fraction of two magnitudes; 64 bits so that the int minimum has its true size.
std::string FractionOfMagnitudes(int64_t a, int64_t d) {
    // Needs d > 0, which FractionStringInt ensures by answering a zero divider itself. The
    // fraction is not reduced: 2 and 4 give "2/4".
    if (a < d) {
        return std::to_string(a) + "/" + std::to_string(d);
    }
    std::string whole =
        std::to_string(MathUtils::FlooredDivision(static_cast<float>(a), static_cast<float>(d)));
    int64_t rem = a % d;
    // The remainder is smaller than d, so the nested call ends in the first branch and the
    // recursion is one level deep. For 7 and 2 the whole is 3, the remainder 1 and the text "3
    // 1/2".
    if (rem >= 1) {
        return whole + " " + FractionOfMagnitudes(rem, d);
    }
    return whole;
}

// Reflects an overshoot t beyond one bound back into a range of length d (d > 0).
template <class T>
T Reflect(T t, T d, T lo, T hi, bool fromTop, bool parityOdd) {
    // An even number of whole lengths leaves us measuring from the same bound.
    bool measureFromTop = fromTop != parityOdd;
    (void)d;
    // In the range 0 to 4, the value 6 overshoots the top by 2 and lands on 4 - 2 = 2. The value 9
    // overshoots by 5, one whole length plus 1, so the odd parity switches to the bottom and gives
    // 0 + 1 = 1.
    return measureFromTop ? hi - t : lo + t;
}

}  // namespace

int32_t MathUtils::BoolTo01Int(bool boolValue) {
    return boolValue ? 1 : 0;
}
int32_t MathUtils::BoolTo11Int(bool boolValue) {
    return boolValue ? 1 : -1;
}
float MathUtils::BoolTo01(bool boolValue) {
    return boolValue ? 1.0f : 0.0f;
}
float MathUtils::BoolTo11(bool boolValue) {
    return boolValue ? 1.0f : -1.0f;
}

// Truncate toward zero, then step one away from zero when the asked direction points away
// from zero, whole numbers included. NaN and the infinities give NaN.
float MathUtils::RoundedAsFloat(float value, bool roundDown, float& remainder) {
    // Splitting the magnitude keeps the remainder non-negative for either sign: -2.25 leaves 0.25.
    float magnitude = std::fabs(value);
    float r = std::fmod(magnitude, 1.0f);
    remainder = r;
    // The negated test also sends NaN this way, and the arithmetic carries it through. 2.5 gives 2
    // down and 3 up, and a whole 2.0 gives 3 up.
    if (!(value < 0.0f)) {
        float w = value - r;
        return roundDown ? w : w + 1.0f;
    }
    // For -2.5 the truncated -2 is already the upward answer. Rounding down steps on to -3, as it
    // does for a whole -2.0.
    float w = -(magnitude - r);
    return roundDown ? w - 1.0f : w;
}

float MathUtils::RoundedAsFloat(float value, bool roundDown) {
    float remainder = 0.0f;
    return RoundedAsFloat(value, roundDown, remainder);
}

int32_t MathUtils::Rounded(float value, bool roundDown) {
    return engine::FloatToInt(RoundedAsFloat(value, roundDown));
}

int32_t MathUtils::RoundedToInt(float value, bool roundDown, float& remainder) {
    return engine::FloatToInt(RoundedAsFloat(value, roundDown, remainder));
}

int32_t MathUtils::Floored(float value) {
    return Rounded(value, true);
}
int32_t MathUtils::Floored(float value, float& remainder) {
    return RoundedToInt(value, true, remainder);
}
int32_t MathUtils::Ceiled(float value) {
    return Rounded(value, false);
}
int32_t MathUtils::Ceiled(float value, float& remainder) {
    return RoundedToInt(value, false, remainder);
}
// The value passes through int32_t on its way back to float, so unlike RoundedAsFloat this is only
// meaningful for results that fit an int.
float MathUtils::FlooredAsFloat(float value) {
    return static_cast<float>(Rounded(value, true));
}
float MathUtils::CeiledAsFloat(float value) {
    return static_cast<float>(Rounded(value, false));
}
int32_t MathUtils::HalfFloored(float value) {
    return Rounded(value * 0.5f, true);
}
int32_t MathUtils::HalfCeiled(float value) {
    return Rounded(value * 0.5f, false);
}
int32_t MathUtils::HalfRounded(float value, bool roundDown) {
    return Rounded(value * 0.5f, roundDown);
}
// The remainder belongs to the halved value, not to the original: 5 becomes 2.5, which gives 2 and
// 0.5.
int32_t MathUtils::HalfFloored(float value, float& remainder) {
    return RoundedToInt(value * 0.5f, true, remainder);
}
int32_t MathUtils::HalfCeiled(float value, float& difference) {
    return RoundedToInt(value * 0.5f, false, difference);
}
// The flag alone decides the direction in this overload, so true rounds down.
int32_t MathUtils::HalfCeiled(float value, bool roundDown, float& difference) {
    return RoundedToInt(value * 0.5f, roundDown, difference);
}
float MathUtils::HalfFlooredAsFloat(float value) {
    return static_cast<float>(Rounded(value * 0.5f, true));
}
float MathUtils::HalfCeiledAsFloat(float value) {
    return static_cast<float>(Rounded(value * 0.5f, false));
}
float MathUtils::HalfCeiledAsFloat(float value, bool roundDown) {
    return static_cast<float>(Rounded(value * 0.5f, roundDown));
}
int32_t MathUtils::HalfIntFloored(int32_t value) {
    return HalfRounded(static_cast<float>(value), true);
}
int32_t MathUtils::HalfIntCeiled(int32_t value) {
    return HalfRounded(static_cast<float>(value), false);
}
int32_t MathUtils::HalfIntRounded(int32_t value, bool roundDown) {
    // Even values are halved exactly in integers. Through Rounded, a whole half would still be
    // stepped: 4 rounded up would give 3 rather than 2, as HalfIntCeiled does. Odd values have a
    // true half, so 5 gives 2 down and 3 up.
    if (IsEven(value)) {
        return value / 2;
    }
    return Rounded(static_cast<float>(value) * 0.5f, roundDown);
}

int32_t MathUtils::RoundedDivision(float value, float divider, bool roundDown) {
    return Rounded(value / divider, roundDown);
}
int32_t MathUtils::FlooredDivision(float value, float divider) {
    return RoundedDivision(value, divider, true);
}
int32_t MathUtils::CeiledDivision(float value, float divider) {
    return RoundedDivision(value, divider, false);
}
int32_t MathUtils::RoundedMultiplication(float value, float multiplier, bool roundDown) {
    return Rounded(value * multiplier, roundDown);
}
int32_t MathUtils::CeiledMultiplication(float value, float multiplier) {
    return RoundedMultiplication(value, multiplier, false);
}
// The division is done in float, so a zero divider does not trap: the quotient is infinite or NaN,
// and RoundedAsFloat turns either into NaN before the int conversion. An exact quotient is stepped
// when rounding up, so 6 by 3 gives 3.
int32_t MathUtils::RoundedIntDivision(int32_t value, int32_t divider, bool roundDown) {
    return Rounded(static_cast<float>(value) / static_cast<float>(divider), roundDown);
}
int32_t MathUtils::FlooredIntDivision(int32_t value, int32_t divider) {
    return RoundedDivision(static_cast<float>(value), static_cast<float>(divider), true);
}
int32_t MathUtils::CeiledIntDivision(int32_t value, int32_t divider) {
    return RoundedDivision(static_cast<float>(value), static_cast<float>(divider), false);
}
float MathUtils::IntDivisionOf1(int32_t divider) {
    return 1.0f / static_cast<float>(divider);
}
float MathUtils::IntMultiplication(int32_t value, float multiplier) {
    return static_cast<float>(value) * multiplier;
}
float MathUtils::IntMultiplication(int32_t value, float multiplier, bool inversed) {
    // Inversed uses the share that the multiplier leaves over: 10 with 0.25 gives 7.5 instead of
    // 2.5.
    return inversed ? static_cast<float>(value) * (1.0f - multiplier)
                    : static_cast<float>(value) * multiplier;
}
// The product goes straight to FloatToInt without passing through Rounded, so the stepping of
// whole numbers does not apply here.
int32_t MathUtils::IntMultiplicationAsInt(int32_t value, float multiplier) {
    return engine::FloatToInt(IntMultiplication(value, multiplier));
}
int32_t MathUtils::IntMultiplicationAsInt(int32_t value, float multiplier, bool inversed) {
    return engine::FloatToInt(IntMultiplication(value, multiplier, inversed));
}

std::string MathUtils::FractionStringInt(int32_t value, int32_t divider) {
    // Tested before the divider, so 0 over 0 reads "0". Other values over zero read "infinity"
    // without a sign.
    if (value == 0) {
        return "0";
    }
    if (divider == 0) {
        return "infinity";
    }
    std::string text = FractionOfMagnitudes(std::llabs(value), std::llabs(divider));
    // The text is built from magnitudes, so the sign is put in front here, when exactly one
    // operand is negative: -7 over 2 gives "-3 1/2", and -7 over -2 gives "3 1/2".
    if ((value < 0) != (divider < 0)) {
        return "-" + text;
    }
    return text;
}

int32_t MathUtils::RemainderInt(int32_t value, int32_t divider) {
    // An integer remainder by zero is undefined, so it is logged and answered with 0 before the
    // operation is reached.
    if (divider == 0) {
        GameLog::Log("MTUT: ERROR: EXV: recieved unexpected value for 'divider' of '0'");
        return 0;
    }
    return engine::WrapRem(value, divider);
}

int32_t MathUtils::RemainderInt(int32_t value, int32_t divider, int32_t& resultSansRemainder) {
    resultSansRemainder = FlooredDivision(static_cast<float>(value), static_cast<float>(divider));
    return RemainderInt(value, divider);
}

int32_t MathUtils::MultiplesInt(int32_t smallerValue, int32_t largerValue) {
    int32_t remainder = 0;
    return MultiplesInt(smallerValue, largerValue, remainder);
}

// The divisor comes first: smallerValue is counted into largerValue. The names are not enforced,
// so 10 into 3 gives 0 with remainder 3. The count carries the sign while the remainder is a
// magnitude: 3 into -10 gives -3 with remainder 1.
int32_t MathUtils::MultiplesInt(int32_t smallerValue, int32_t largerValue, int32_t& remainder) {
    if (smallerValue == 0) {
        remainder = 0;
        return 0;
    }
    // In 64 bits the int minimum has a positive magnitude, and dividing it by -1 cannot overflow.
    // That quotient, 2147483648, is wrapped on return.
    int64_t larger = std::llabs(largerValue);
    int64_t smaller = std::llabs(smallerValue);
    int64_t q = larger / smaller;
    remainder = ToInt32Wrapped(larger % smaller);
    bool oneNegative = (smallerValue < 0) != (largerValue < 0);
    return ToInt32Wrapped(oneNegative ? -q : q);
}

float MathUtils::MultiplesIntAsFloat(int32_t smallerValue, int32_t largerValue) {
    return static_cast<float>(MultiplesInt(smallerValue, largerValue));
}
float MathUtils::MultiplesIntAsFloat(int32_t smallerValue, int32_t largerValue, int32_t& remainder) {
    return static_cast<float>(MultiplesInt(smallerValue, largerValue, remainder));
}
float MathUtils::MultiplesIntAsFloat(int32_t smallerValue, int32_t largerValue, float& remainder) {
    int32_t intRemainder = 0;
    float result = static_cast<float>(MultiplesInt(smallerValue, largerValue, intRemainder));
    remainder = static_cast<float>(intRemainder);
    return result;
}

float MathUtils::MultiplesAsFloat(float smallerValue, float largerValue, float& remainder) {
    // A divisor close to zero counts as zero, which keeps the division below from producing
    // infinity or NaN.
    if (Approximately(smallerValue, 0.0f)) {
        remainder = 0.0f;
        return 0.0f;
    }
    float larger = std::fabs(largerValue);
    float smaller = std::fabs(smallerValue);
    // Taking the remainder off first leaves a multiple of the divisor, so the quotient is whole
    // without a rounding step: 2 into 7.5 leaves 1.5, and 6 / 2 gives 3.
    float r = std::fmod(larger, smaller);
    remainder = r;
    float result = (larger - r) / smaller;
    bool oneNegative = (smallerValue < 0.0f) != (largerValue < 0.0f);
    return oneNegative ? -result : result;
}

float MathUtils::MultiplesAsFloat(float smallerValue, float largerValue) {
    float remainder = 0.0f;
    return MultiplesAsFloat(smallerValue, largerValue, remainder);
}

int32_t MathUtils::Multiples(float smallerValue, float largerValue) {
    return engine::FloatToInt(MultiplesAsFloat(smallerValue, largerValue));
}

int32_t MathUtils::Multiples(float smallerValue, float largerValue, int32_t& remainder) {
    float floatRemainder = 0.0f;
    int32_t result = engine::FloatToInt(MultiplesAsFloat(smallerValue, largerValue, floatRemainder));
    remainder = engine::FloatToInt(floatRemainder);
    return result;
}

// Parity is judged on the float count, so counts beyond the int range still work. A divisor near
// zero yields a count of 0, which is even.
bool MathUtils::HasEvenMultiples(float smallerValue, float largerValue) {
    return IsEven(MultiplesAsFloat(smallerValue, largerValue));
}
bool MathUtils::HasEvenMultiples(float smallerValue, float largerValue, float& remainder) {
    return IsEven(MultiplesAsFloat(smallerValue, largerValue, remainder));
}
bool MathUtils::HasOddMultiples(float smallerValue, float largerValue) {
    return IsOdd(MultiplesAsFloat(smallerValue, largerValue));
}
bool MathUtils::HasOddMultiples(float smallerValue, float largerValue, float& remainder) {
    return IsOdd(MultiplesAsFloat(smallerValue, largerValue, remainder));
}

// The sign is taken off, then restored, so the result follows the value and not the modulator:
// -7.5 by 2 gives -1.5. A zero modulator gives NaN.
float MathUtils::CalculateModulus(float value, float modulator, bool& wasNegative) {
    wasNegative = value < 0.0f;
    float result = std::fmod(std::fabs(value), modulator);
    return wasNegative ? -result : result;
}
float MathUtils::CalculateModulus(float value, float modulator) {
    bool wasNegative = false;
    return CalculateModulus(value, modulator, wasNegative);
}
// Overwrites the caller's variable. It is chosen only when the caller passes std::ref or a
// wrapper; a plain float prefers the overload that returns its result.
void MathUtils::CalculateModulus(std::reference_wrapper<float> value, float modulator) {
    value.get() = CalculateModulus(value.get(), modulator);
}
void MathUtils::CalculateModulus(std::reference_wrapper<float> value, float modulator, bool& wasNegative) {
    value.get() = CalculateModulus(value.get(), modulator, wasNegative);
}

// The result mirrors negatives rather than wrapping them: -0.25 by 1 gives 0.25, not 0.75. After
// the call, wasNegative is the only trace of the sign.
float MathUtils::CalculateModulusAbs(float value, float modulator, bool& wasNegative) {
    wasNegative = value < 0.0f;
    return std::fmod(std::fabs(value), modulator);
}
float MathUtils::CalculateModulusAbs(float value, float modulator) {
    bool wasNegative = false;
    return CalculateModulusAbs(value, modulator, wasNegative);
}
void MathUtils::CalculateModulusAbs(std::reference_wrapper<float> value, float modulator) {
    value.get() = CalculateModulusAbs(value.get(), modulator);
}
void MathUtils::CalculateModulusAbs(std::reference_wrapper<float> value, float modulator, bool& wasNegative) {
    value.get() = CalculateModulusAbs(value.get(), modulator, wasNegative);
}

float MathUtils::Modulus(float value, float modulator) {
    return CalculateModulus(value, modulator);
}
void MathUtils::Modulus(std::reference_wrapper<float> value, float modulator) {
    CalculateModulus(value, modulator);
}
float MathUtils::Modulus(float value, float modulator, bool& wasNegative) {
    return CalculateModulus(value, modulator, wasNegative);
}
void MathUtils::Modulus(std::reference_wrapper<float> value, float modulator, bool& wasNegative) {
    CalculateModulus(value, modulator, wasNegative);
}
float MathUtils::ModulusAbs(float value, float modulator) {
    return CalculateModulusAbs(value, modulator);
}
void MathUtils::ModulusAbs(std::reference_wrapper<float> value, float modulator) {
    CalculateModulusAbs(value, modulator);
}
float MathUtils::ModulusAbs(float value, float modulator, bool& wasNegative) {
    return CalculateModulusAbs(value, modulator, wasNegative);
}
void MathUtils::ModulusAbs(std::reference_wrapper<float> value, float modulator, bool& wasNegative) {
    CalculateModulusAbs(value, modulator, wasNegative);
}
// Leaves the fractional part with its sign: -2.25 gives -0.25.
float MathUtils::Modulus1(float value) {
    return CalculateModulus(value, 1.0f);
}
void MathUtils::Modulus1(std::reference_wrapper<float> value) {
    CalculateModulus(value, 1.0f);
}
float MathUtils::Modulus1(float value, bool& wasNegative) {
    return CalculateModulus(value, 1.0f, wasNegative);
}
void MathUtils::Modulus1(std::reference_wrapper<float> value, bool& wasNegative) {
    CalculateModulus(value, 1.0f, wasNegative);
}
float MathUtils::Modulus1Abs(float value) {
    return CalculateModulusAbs(value, 1.0f);
}
void MathUtils::Modulus1Abs(std::reference_wrapper<float> value) {
    CalculateModulusAbs(value, 1.0f);
}
float MathUtils::Modulus1Abs(float value, bool& wasNegative) {
    return CalculateModulusAbs(value, 1.0f, wasNegative);
}
void MathUtils::Modulus1Abs(std::reference_wrapper<float> value, bool& wasNegative) {
    CalculateModulusAbs(value, 1.0f, wasNegative);
}

// Wrapping products are associative, so squaring gives the same value as one factor at a time.
float MathUtils::PowerInt(int32_t value, int32_t power) {
    if (power >= 2) {
        // Each bit of the power decides whether the current square is multiplied in. For 3 to the
        // 5th, binary 101, result takes 3, skips 9 and takes 81, giving 243. Products wrap in 32
        // bits before the float conversion, so 10 to the 10th gives 1410065408.
        int32_t result = 1;
        int32_t base = value;
        for (uint32_t rest = static_cast<uint32_t>(power); rest != 0; rest >>= 1) {
            if ((rest & 1u) != 0) {
                result = engine::WrapMul(result, base);
            }
            base = engine::WrapMul(base, base);
        }
        return static_cast<float>(result);
    }
    if (power == 1) {
        return static_cast<float>(value);
    }
    if (power == 0) {
        return 1.0f;
    }
    // Negative powers are computed in float by Power, so they do not wrap: 2 to the -3 gives
    // 0.125. A zero value gives infinity.
    return 1.0f / Power(static_cast<float>(value), engine::WrapNeg(power));
}

namespace {
// The limit is inclusive. Float products depend on the order of multiplication, so changing it can
// alter the last digits of results for the powers that switch paths.
constexpr uint64_t kPowerFactorsOneByOne = 64;
}  // namespace

// Up to kPowerFactorsOneByOne factors the product is formed one factor at a time, each rounded
// to single precision; longer products are formed by squaring, so that no exponent (the int
// minimum included) costs more than a few dozen multiplications.
float MathUtils::Power(float value, int32_t power) {
    if (power == 0) {
        return 1.0f;
    }
    // 64 bits so that the int minimum negates to a positive count.
    uint64_t count =
        power < 0 ? static_cast<uint64_t>(-static_cast<int64_t>(power)) : static_cast<uint64_t>(power);
    float result = value;
    if (count <= kPowerFactorsOneByOne) {
        // Starts at 1 because result already holds the first factor.
        for (uint64_t i = 1; i < count; ++i) {
            result *= value;
        }
    } else {
        result = 1.0f;
        float base = value;
        // A count of 100 is binary 1100100, so the squares for 4, 32 and 64 are multiplied in.
        for (; count != 0; count >>= 1) {
            if ((count & 1u) != 0) {
                result *= base;
            }
            base *= base;
        }
    }
    // The reciprocal is taken once, after the whole product, so a product that overflowed to
    // infinity gives 0.
    return power < 0 ? 1.0f / result : result;
}

// The square is wrapped in 32 bits before it becomes a float: 50000 gives -1794967296. Squared on
// floats has no such limit.
float MathUtils::SquaredInt(int32_t value) {
    return static_cast<float>(engine::WrapMul(value, value));
}

float MathUtils::Squared(float value) {
    return value * value;
}

// A length of 0 makes the last index -1, so no index passes.
bool MathUtils::IndexIsWithin(int32_t index, int32_t arrayLength) {
    return index >= 0 && index <= engine::WrapSub(arrayLength, 1);
}

bool MathUtils::IndexIsNotWithin(int32_t index, int32_t arrayLength) {
    return !IndexIsWithin(index, arrayLength);
}

// Here max is a count, not the last index: with 5, index 0 becomes 4 and 4 becomes 0. An index
// outside the count is not brought back in.
int32_t MathUtils::Reversed(int32_t index, int32_t max) {
    return engine::WrapSub(engine::WrapSub(max, 1), index);
}

std::vector<int32_t> MathUtils::Flipped(const std::vector<int32_t>& array) {
    return std::vector<int32_t>(array.rbegin(), array.rend());
}

int32_t MathUtils::ToWithin(int32_t index, int32_t arrayLength) {
    if (arrayLength < 1) {
        GameLog::Log("MTUT: ERROR: EXV: recieved unexpected value for 'arrayLength' of '" +
                     std::to_string(arrayLength) + "'");
        return 0;
    }
    // Same result as adding or subtracting the length one step at a time.
    int32_t result = index % arrayLength;
    // The % operator keeps the sign of the index, so negatives need one length added: -1 with
    // length 5 gives 4.
    return result < 0 ? result + arrayLength : result;
}

bool MathUtils::ArrayContains(const std::vector<IntPair>& array, int32_t queryIValue) {
    int32_t returnJValue = 0;
    return ArrayContains(array, queryIValue, returnJValue);
}

// The first matching pair wins when keys repeat.
bool MathUtils::ArrayContains(const std::vector<IntPair>& array, int32_t queryIValue, int32_t& returnJValue) {
    for (const IntPair& pair : array) {
        if (pair.x == queryIValue) {
            returnJValue = pair.y;
            return true;
        }
    }
    // A stored y may itself be -1, so the returned bool, not this value, tells a hit from a miss.
    returnJValue = -1;
    return false;
}

bool MathUtils::ArrayContainsNot(const std::vector<IntPair>& array, int32_t queryIValue) {
    return !ArrayContains(array, queryIValue);
}

bool MathUtils::ArrayContainsNot(const std::vector<IntPair>& array, int32_t queryIValue,
                                 int32_t& returnJValue) {
    return !ArrayContains(array, queryIValue, returnJValue);
}

int32_t MathUtils::Indexed(int32_t value, int32_t arrayLength) {
    if (value >= arrayLength) {
        // The length goes first, as the divisor of MultiplesInt: 12 with length 5 holds 2
        // multiples and gives 12 - 10 = 2. A length of 0 counts no multiples and returns the value
        // unchanged, without the log line of ToWithin.
        return engine::WrapSub(value, engine::WrapMul(arrayLength, MultiplesInt(arrayLength, value)));
    }
    if (value < 0) {
        if (arrayLength <= 0) {
            return value;  // no multiple of such a length lifts the value
        }
        int32_t result = value % arrayLength;
        return result < 0 ? result + arrayLength : result;
    }
    return value;
}

// Only the number of characters matters; an empty string gives length 0, and the value comes back
// as it was.
int32_t MathUtils::Indexed(int32_t value, std::string_view charactersString) {
    return Indexed(value, static_cast<int32_t>(charactersString.size()));
}

int32_t MathUtils::Indexed(int32_t value, int32_t minIndex, int32_t maxIndex) {
    if (minIndex == maxIndex) {
        return minIndex;
    }
    int32_t lo = minIndex < maxIndex ? minIndex : maxIndex;
    int32_t hi = minIndex < maxIndex ? maxIndex : minIndex;
    // Both bounds belong to the range, hence the added 1. For 3 to 6 the length is 4: the value 8
    // is shifted to 5, wraps to 1 and returns as 4, while 2 returns as 6.
    int32_t length = engine::WrapAdd(engine::WrapSub(hi, lo), 1);
    return engine::WrapAdd(lo, Indexed(engine::WrapSub(value, lo), length));
}

int32_t MathUtils::Indexed(int32_t value, const RangeInt& range) {
    return Indexed(value, range.Min, range.Max);
}

float MathUtils::IndexedFloat(float value, float max) {
    // A value equal to max stays there, but higher multiples fall to 0: with max 3, the value 6
    // gives 0 and 7.5 gives 1.5.
    if (value > max) {
        return value - MultiplesAsFloat(max, value) * max;
    }
    if (value < 0.0f) {
        // The extra length lifts the value above zero after the whole multiples are added: -1 with
        // max 3 gives 2. An exact negative multiple such as -3 ends on max.
        return value + (MultiplesAsFloat(max, -value) + 1.0f) * max;
    }
    return value;
}

float MathUtils::IndexedFloat(float value, float min, float max) {
    float shiftedMin = min;
    float shiftedMax = max;
    float valueShift = 0.0f;
    float valueShiftFinal = 0.0f;
    if (!RangeShifted(shiftedMin, shiftedMax, valueShift, valueShiftFinal)) {
        return min;
    }
    // The range is moved to start at zero, wrapped there and moved back. For 12 in 5 to 8 the
    // shift is 5 and the length 3: 7 wraps to 1 and returns as 6.
    return IndexedFloat(value - valueShift, shiftedMax) + valueShift - valueShiftFinal;
}

float MathUtils::IndexedFloat(float value, const Range& range) {
    return IndexedFloat(value, range.Min, range.Max);
}

// Rewrites the caller's bounds in place, so IndexedFloat passes copies. False means the bounds
// nearly coincide; they are then left as they were and both shifts are 0.
bool MathUtils::RangeShifted(float& min, float& max, float& valueShift, float& valueShiftFinal) {
    valueShift = 0.0f;
    valueShiftFinal = 0.0f;
    if (Approximately(min, max)) {
        return false;
    }
    // The bounds must be in ascending order before the subtraction below, or max - min would not
    // be a positive length.
    if (min > max) {
        Switch(min, max);
    }
    if (!Approximately(min, 0.0f)) {
        valueShift = min;
        max = max - min;
        min = 0.0f;
    }
    if (max < 0.0f) {
        max = -max;
        valueShiftFinal = max;
    }
    return true;
}

// Inside the range the first bound as given comes back; an overshoot longer than the range
// bounces between the bounds, the parity of whole lengths choosing the bound to measure from.
int32_t MathUtils::Rebounded(int32_t value, int32_t minIndex, int32_t maxIndex) {
    // Equal bounds would make the length 0 and the division below undefined.
    if (minIndex == maxIndex) {
        return minIndex;
    }
    // The differences are taken in 64 bits because bounds or values far apart can differ by more
    // than an int holds.
    int64_t lo = minIndex < maxIndex ? minIndex : maxIndex;
    int64_t hi = minIndex < maxIndex ? maxIndex : minIndex;
    int64_t d = hi - lo;
    bool fromTop = value > hi;
    if (!fromTop && !(value < lo)) {
        return minIndex;
    }
    int64_t t = fromTop ? value - hi : lo - value;
    int64_t lengths = t / d;
    // An overshoot of exactly one length is left whole and reaches the opposite bound without a
    // parity switch: 8 in 0 to 4 gives 4 - 4 = 0.
    int64_t rest = t > d ? t % d : t;
    bool parityOdd = t > d && (lengths % 2) == 1;
    return static_cast<int32_t>(Reflect<int64_t>(rest, d, lo, hi, fromTop, parityOdd));
}

int32_t MathUtils::Rebounded(int32_t value, int32_t arrayLength) {
    return Rebounded(value, 0, engine::WrapSub(arrayLength, 1));
}

int32_t MathUtils::Rebounded(int32_t value, const RangeInt& range) {
    return Rebounded(value, range.Min, range.Max);
}

float MathUtils::ReboundedFloat(float value, float min, float max) {
    if (Approximately(min, max)) {
        return min;
    }
    float lo = min < max ? min : max;
    float hi = min < max ? max : min;
    float d = Distance(lo, hi);
    bool fromTop = value > hi;
    if (!fromTop && !(value < lo)) {
        return min;
    }
    float t = fromTop ? value - hi : lo - value;
    // An overshoot too small to tell from zero is treated as lying inside the range.
    if (Approximately(t, 0.0f)) {
        return min;
    }
    if (!IsLarger(t, d)) {
        return Reflect<float>(t, d, lo, hi, fromTop, false);
    }
    // The count stays in float, so a huge overshoot needs no int conversion. For 5.5 in 0 to 2,
    // the overshoot 3.5 holds 1 length with 1.5 left; the odd count measures from the bottom and
    // gives 1.5.
    float lengths = std::floor(t / d);
    float rest = std::fmod(t, d);
    bool parityOdd = std::fmod(lengths, 2.0f) == 1.0f;
    return Reflect<float>(rest, d, lo, hi, fromTop, parityOdd);
}

float MathUtils::ReboundedFloat(float value, const Range& range) {
    return ReboundedFloat(value, range.Min, range.Max);
}

}  // namespace game
