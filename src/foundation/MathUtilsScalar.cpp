/*
 * Supplies the scalar helpers the rest of the class leans on: extremes, distances, parity and sign
 * tests, trigonometry, curve points and interpolation. Distances reduce to Abs in one dimension
 * and to Hypotenuse in two or three, with the vector overloads only unpacking their components.
 * Some comparisons use signed values and others magnitudes, so similar-looking functions can pick
 * different operands. Int variants of averages, hypotenuses and interpolation compute in float and
 * return through engine::FloatToInt, and no function keeps state between calls.
 */
#include <cmath>

#include "engine/runtime/Numeric.h"
#include "foundation/MathUtils.h"

namespace game {

using mathutils::Approximately;

// Comparisons with NaN are false, so a NaN in either place yields the second argument. Max behaves
// the same way.
float MathUtils::Min(float firstFloat, float secondFloat) {
    return firstFloat < secondFloat ? firstFloat : secondFloat;
}

float MathUtils::Max(float firstFloat, float secondFloat) {
    return firstFloat > secondFloat ? firstFloat : secondFloat;
}

int32_t MathUtils::MinInt(int32_t firstInt, int32_t secondInt) {
    return firstInt < secondInt ? firstInt : secondInt;
}

int32_t MathUtils::MaxInt(int32_t firstInt, int32_t secondInt) {
    return firstInt > secondInt ? firstInt : secondInt;
}

float MathUtils::Abs(float value) {
    return value < 0.0f ? -value : value;
}

// The int minimum has no positive counterpart in 32 bits, which is why the magnitude comparisons
// below widen with std::llabs instead.
int32_t MathUtils::AbsInt(int32_t value) {
    return value < 0 ? engine::WrapNeg(value) : value;
}

int32_t MathUtils::AbsAsInt(float value) {
    return engine::FloatToInt(Abs(value));
}

float MathUtils::Average(float firstFloat, float secondFloat) {
    return (firstFloat + secondFloat) * 0.5f;
}

int32_t MathUtils::AverageAsInt(float firstFloat, float secondFloat) {
    return engine::FloatToInt((firstFloat + secondFloat) * 0.5f);
}

// Adding as floats avoids int overflow in the sum, but ints are exact in float only up to a
// magnitude of 16777216.
int32_t MathUtils::AverageInt(int32_t firstInt, int32_t secondInt) {
    return AverageAsInt(static_cast<float>(firstInt), static_cast<float>(secondInt));
}

float MathUtils::Distance(float firstFloat, float secondFloat) {
    return Abs(firstFloat - secondFloat);
}

// Without returnAbs the sign tells the order: first minus second, so 2 and 5 give -3.
float MathUtils::Distance(float firstFloat, float secondFloat, bool returnAbs) {
    return returnAbs ? Abs(firstFloat - secondFloat) : firstFloat - secondFloat;
}

int32_t MathUtils::DistanceInt(int32_t firstValue, int32_t secondValue) {
    int32_t difference = engine::WrapSub(firstValue, secondValue);
    return difference < 0 ? engine::WrapSub(secondValue, firstValue) : difference;
}

int32_t MathUtils::DistanceAsInt(float firstValue, float secondValue) {
    return engine::FloatToInt(Abs(firstValue - secondValue));
}

// Arguments are grouped by axis, not by point: both x values, then both y values. Distance(1, 4,
// 2, 6) has sides 3 and 4 and gives 5.
float MathUtils::Distance(float firstX, float secondX, float firstY, float secondY) {
    return Hypotenuse(Abs(firstX - secondX), Abs(firstY - secondY));
}

int32_t MathUtils::DistanceAsInt(float firstX, float secondX, float firstY, float secondY) {
    return engine::FloatToInt(Distance(firstX, secondX, firstY, secondY));
}

// The return type is float, but the value is whole, because HypotenuseInt has already passed
// through FloatToInt.
float MathUtils::DistanceInt(int32_t firstIntX, int32_t secondIntX, int32_t firstIntY, int32_t secondIntY) {
    return static_cast<float>(
        HypotenuseInt(DistanceInt(firstIntX, secondIntX), DistanceInt(firstIntY, secondIntY)));
}

float MathUtils::Distance(float firstX, float secondX, float firstY, float secondY, float firstZ,
                          float secondZ) {
    // The flat distance in x and y becomes one side of a second triangle with z. Differences of 2,
    // 3 and 6 give the root of 13, then the root of 13 + 36, about 7.
    return Hypotenuse(Hypotenuse(Abs(firstX - secondX), Abs(firstY - secondY)), Abs(firstZ - secondZ));
}

// Measures the gap between the two components, not the length of the vector: (3, 7) gives 4.
// Hypotenuse gives the length.
float MathUtils::Distance(engine::Vector2 pairOfValues) {
    return Distance(pairOfValues.x, pairOfValues.y);
}

int32_t MathUtils::DistanceAsInt(engine::Vector2 pairOfValues) {
    return DistanceAsInt(pairOfValues.x, pairOfValues.y);
}

// The first point arrives point by point and is regrouped here by axis, the order the six-float
// overload expects.
float MathUtils::Distance(float firstX, float firstY, float firstZ, engine::Vector3 secondXYZ) {
    return Distance(firstX, secondXYZ.x, firstY, secondXYZ.y, firstZ, secondXYZ.z);
}

float MathUtils::Distance(engine::Vector3 firstXYZ, float secondX, float secondY, float secondZ) {
    return Distance(firstXYZ.x, secondX, firstXYZ.y, secondY, firstXYZ.z, secondZ);
}

float MathUtils::Distance(engine::Vector3 firstXYZ, engine::Vector3 secondXYZ) {
    return Distance(firstXYZ.x, secondXYZ.x, firstXYZ.y, secondXYZ.y, firstXYZ.z, secondXYZ.z);
}

float MathUtils::Hypotenuse(engine::Vector2 firstAndSecondSide) {
    return Hypotenuse(firstAndSecondSide.x, firstAndSecondSide.y);
}

float MathUtils::Hypotenuse(float firstSide, float secondSide) {
    return Sqrt(Sqrd(firstSide) + Sqrd(secondSide));
}

int32_t MathUtils::HypotenuseInt(int32_t firstSide, int32_t secondSide) {
    return engine::FloatToInt(Hypotenuse(static_cast<float>(firstSide), static_cast<float>(secondSide)));
}

float MathUtils::Sqrd(float value) {
    return value * value;
}

float MathUtils::Sqrt(float value) {
    return std::sqrt(value);
}

// Compares magnitudes, so -1 is smaller than -5, and 2 is smaller than -3.
bool MathUtils::IsSmaller(float queryFloat, float testAgainstFloat) {
    return Abs(queryFloat) < Abs(testAgainstFloat);
}

bool MathUtils::IsLarger(float queryFloat, float testAgainstFloat) {
    return Abs(queryFloat) > Abs(testAgainstFloat);
}

// Integer magnitudes are compared in 64 bits so that the int minimum has its true size.
bool MathUtils::IsSmallerInt(int32_t queryInt, int32_t testAgainstInt) {
    return std::llabs(queryInt) < std::llabs(testAgainstInt);
}

bool MathUtils::IsLargerInt(int32_t queryInt, int32_t testAgainstInt) {
    return std::llabs(queryInt) > std::llabs(testAgainstInt);
}

// Returns the chosen argument with its sign. On equal magnitudes the second one wins: 3 and -3
// give -3.
float MathUtils::Smallest(float firstFloat, float secondFloat) {
    return IsSmaller(firstFloat, secondFloat) ? firstFloat : secondFloat;
}

// Differs from Max when signs are mixed: 2 and -7 give -7 here, while Max gives 2.
float MathUtils::Largest(float firstFloat, float secondFloat) {
    return IsLarger(firstFloat, secondFloat) ? firstFloat : secondFloat;
}

int32_t MathUtils::SmallestInt(int32_t firstInt, int32_t secondInt) {
    return IsSmallerInt(firstInt, secondInt) ? firstInt : secondInt;
}

int32_t MathUtils::LargestInt(int32_t firstInt, int32_t secondInt) {
    return IsLargerInt(firstInt, secondInt) ? firstInt : secondInt;
}

// This is the complement to 1, not the reciprocal: 0.25 gives 0.75.
float MathUtils::Inverse(float value) {
    return 1.0f - value;
}

void MathUtils::Inverse(std::reference_wrapper<float> value) {
    value.get() = Inverse(value.get());
}

float MathUtils::InverseClamped(float value) {
    return 1.0f - Clamp01(value);
}

void MathUtils::InverseClamped(std::reference_wrapper<float> value) {
    value.get() = InverseClamped(value.get());
}

bool MathUtils::IsEven(int32_t value) {
    return (value & 1) == 0;
}

// Testing the lowest bit also works for negatives, where a remainder by 2 would be -1 for -3.
bool MathUtils::IsOdd(int32_t value) {
    return (value & 1) == 1;
}

bool MathUtils::IsEven(float value) {
    return Approximately(std::fmod(value, 2.0f), 0.0f);
}

// Means "not even", so a fractional value such as 2.5 counts as odd. Callers that want true parity
// must pass whole numbers.
bool MathUtils::IsOdd(float value) {
    return !IsEven(value);
}

bool MathUtils::IsPositive(int32_t value) {
    return value > 0;
}

bool MathUtils::IsPositive(float value) {
    return value > 0.0f;
}

bool MathUtils::IsNegative(int32_t value) {
    return value < 0;
}

bool MathUtils::IsNegative(float value) {
    return value < 0.0f;
}

bool MathUtils::IsNotPositive(int32_t value) {
    return value < 1;
}

// NaN fails both this test and IsPositive, so for floats the two are not exact opposites.
bool MathUtils::IsNotPositive(float value) {
    return value <= 0.0f;
}

bool MathUtils::IsNotNegative(int32_t value) {
    return value >= 0;
}

bool MathUtils::IsNotNegative(float value) {
    return value >= 0.0f;
}

bool MathUtils::IsFractional(float value) {
    return !IsntFractional(value);
}

bool MathUtils::IsntFractional(float value) {
    // The remainder keeps the sign of the value, so -2.5 leaves -0.5, and Abs makes the test the
    // same for both signs.
    return Approximately(Abs(std::fmod(value, 1.0f)), 0.0f);
}

// The bound is strict: 0 counts as a fraction of 1, while 1 and -1 do not.
bool MathUtils::IsFractionOf1(float value) {
    return Abs(value) < 1.0f;
}

bool MathUtils::IsntFractionOf1(float value) {
    return Abs(value) >= 1.0f;
}

float MathUtils::ToRadians(float degrees) {
    return (degrees * 3.1415927f) / 180.0f;
}

float MathUtils::ToDegrees(float radians) {
    return (radians * 180.0f) / 3.1415927f;
}

float MathUtils::Sin(float radians) {
    return std::sin(radians);
}

float MathUtils::Cos(float radians) {
    return std::cos(radians);
}

float MathUtils::Tan(float radians) {
    return std::tan(radians);
}

float MathUtils::SinFromDegrees(float degrees) {
    return Sin(ToRadians(degrees));
}

float MathUtils::CosFromDegrees(float degrees) {
    return Cos(ToRadians(degrees));
}

float MathUtils::TanFromDegrees(float degrees) {
    return Tan(ToRadians(degrees));
}

// The ratio must lie between -1 and 1; outside that the result is NaN. ArcCos has the same limit,
// so a zero hypotenuse also gives NaN in the two-argument forms.
float MathUtils::ArcSin(float oppositeOverHypotinuse) {
    return std::asin(oppositeOverHypotinuse);
}

float MathUtils::ArcSin(float opposite, float hypotinuse) {
    return ArcSin(opposite / hypotinuse);
}

float MathUtils::ArcSinInDegrees(float oppositeOverHypotinuse) {
    return (ArcSin(oppositeOverHypotinuse) * 180.0f) / 3.1415927f;
}

float MathUtils::ArcSinInDegrees(float opposite, float hypotinuse) {
    return ArcSinInDegrees(opposite / hypotinuse);
}

float MathUtils::ArcCos(float adjacentOverHypotinuse) {
    return std::acos(adjacentOverHypotinuse);
}

float MathUtils::ArcCos(float adjacent, float hypotinuse) {
    return ArcCos(adjacent / hypotinuse);
}

float MathUtils::ArcCosInDegrees(float adjacentOverHypotinuse) {
    return (ArcCos(adjacentOverHypotinuse) * 180.0f) / 3.1415927f;
}

float MathUtils::ArcCosInDegrees(float adjacent, float hypotinuse) {
    return ArcCosInDegrees(adjacent / hypotinuse);
}

float MathUtils::ArcTan(float oppositeOverAdjacent) {
    return std::atan(oppositeOverAdjacent);
}

// Only the quotient survives, so the quadrant is lost: (-1, -1) gives the same angle as (1, 1). A
// zero adjacent with a nonzero opposite gives a quarter turn, and 0 by 0 gives NaN.
float MathUtils::ArcTan(float opposite, float adjacent) {
    return ArcTan(opposite / adjacent);
}

float MathUtils::ArcTanInDegrees(float oppositeOverAdjacent) {
    return (ArcTan(oppositeOverAdjacent) * 180.0f) / 3.1415927f;
}

float MathUtils::ArcTanInDegrees(float opposite, float adjacent) {
    return ArcTanInDegrees(opposite / adjacent);
}

engine::Vector2 MathUtils::FromPollar(float radians, float radius) {
    return engine::Vector2(Cos(radians) * radius, Sin(radians) * radius);
}

engine::Vector2 MathUtils::FromEliptical(float radians, float xRadius, float yRadius) {
    return engine::Vector2(Cos(radians) * xRadius, Sin(radians) * yRadius);
}

engine::Vector2 MathUtils::FromEliptical(float radians, engine::Vector2 radii) {
    return engine::Vector2(radii.x * Cos(radians), radii.y * Sin(radians));
}

// Subtracting 1 from the cosine makes the curve start at the origin for angle 0. With positive
// radii x runs from 0 to -2 * xRadius, reached at half a turn.
engine::Vector2 MathUtils::FromCurvedX(float radians, float xRadius, float yRadius) {
    return engine::Vector2((Cos(radians) - 1.0f) * xRadius, Sin(radians) * yRadius);
}

engine::Vector2 MathUtils::FromCurvedX(float radians, float radius) {
    return engine::Vector2((Cos(radians) - 1.0f) * radius, Sin(radians) * radius);
}

engine::Vector2 MathUtils::FromCircular(float radians, float radius) {
    return FromPollar(radians, radius);
}

engine::Vector2 MathUtils::FromCircular(float radians, float xRadius, float yRadius) {
    return FromEliptical(radians, xRadius, yRadius);
}

engine::Vector2 MathUtils::FromCircular(float radians, engine::Vector2 radii) {
    return FromEliptical(radians, radii);
}

// Evaluated in the written order: square, division, subtraction from 0, two products, sum.
float MathUtils::MathParabola(float startPosX, float MaxY, float posX) {
    // The curve peaks at MaxY for posX 0 and crosses zero at plus and minus startPosX, which must
    // not be 0. With startPosX 2 and MaxY 8 the coefficient is -2, so posX 1 gives 6 and posX 2
    // gives 0.
    float coefficient = 0.0f - MaxY / (startPosX * startPosX);
    return (coefficient * posX) * posX + MaxY;
}

float MathUtils::Lerp(float first, float second, float weight) {
    float w = Clamp01(weight);
    // Weighting both ends, rather than adding a share of the difference, returns finite endpoints
    // exactly at weights 0 and 1. From 10 to 20 with weight 0.25 gives 5 + 7.5 = 12.5.
    return w * second + (1.0f - w) * first;
}

int32_t MathUtils::Lerp(int32_t first, int32_t second, float weight) {
    return engine::FloatToInt(Lerp(static_cast<float>(first), static_cast<float>(second), weight));
}

}  // namespace game
