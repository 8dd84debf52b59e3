/*
 * Gathers arithmetic helpers as static functions of one class and offers the mathutils helper
 * types under it. Which overload runs is decided by the argument types and by whether a bool is a
 * variable or a temporary, so a small change at a call can pick another form with other edges or
 * other outputs. The dependency runs both ways: Index folds its positions through Indexed and
 * IntPair builds from floats through Floored, which their .cpp files reach by including this
 * header. The vector templates are defined at the end so that callers can instantiate them.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/DateTime.h"
#include "engine/scene/Math3D.h"
#include "foundation/Buffer.h"
#include "foundation/FloatCompare.h"
#include "foundation/Index.h"
#include "foundation/IntPair.h"
#include "foundation/Range.h"
#include "foundation/RangeNullable.h"
#include "foundation/TimeUnit.h"
#include "foundation/Tri.h"

namespace game {

// The game's static arithmetic layer. Floats stay single precision; float-to-int truncates
// toward zero (NaN 0, saturating); integer sums and products wrap. "Floored", "Ceiled" and
// "Rounded" always mean the rule of RoundedAsFloat: a whole number moves one step when the
// asked direction points away from zero (Ceiled(2.0) is 3, Floored(-2.0) is -3).
//
// Calling conventions: an out parameter is T&. Where an in-place form would clash with the
// value form of the same arity, the in-place form takes std::reference_wrapper: call it as
// MathUtils::Clamp01(std::ref(x)). In the ToPercent01 families a bool lvalue in the inverse
// position binds to the out report; pass a flag held in a variable as a value:
// ToPercent01(v, lo, hi, bool(inverse)).
class MathUtils {
public:
    using IntPair = mathutils::IntPair;
    using IntTrio = mathutils::IntTrio;
    using IntPairNullable = mathutils::IntPairNullable;
    using NIntTrio = mathutils::NIntTrio;
    using IntFloat = mathutils::IntFloat;
    using IntFloatSort = mathutils::IntFloatSort;
    using Range = mathutils::Range;
    using RangeInt = mathutils::RangeInt;
    using Index = mathutils::Index;
    using Tri = mathutils::Tri;
    using Quad = mathutils::Quad;
    using ClasstypeBuffers = mathutils::ClasstypeBuffers;
    using Buffer = mathutils::Buffer;
    using BufferInt = mathutils::BufferInt;
    using RunningFloat = mathutils::RunningFloat;
    using RunningInt = mathutils::RunningInt;
    using SteppedFloat = mathutils::SteppedFloat;
    using RangeNullable = mathutils::RangeNullable;
    using RangePair = mathutils::RangePair;
    using FrameRate = mathutils::FrameRate;
    using TimeUnit = mathutils::TimeUnit;

    // Rounded to single precision, so results at these angles are close, not exact: the sine of
    // this Pi is about -8.7e-8 rather than 0.
    static constexpr float Pi = 3.1415927f;
    static constexpr float TwoPi = 6.2831855f;
    static constexpr float HalfPi = 1.5707964f;

    // ---- scalar helpers ----
    static float Min(float firstFloat, float secondFloat);
    static float Max(float firstFloat, float secondFloat);
    static int32_t MinInt(int32_t firstInt, int32_t secondInt);
    static int32_t MaxInt(int32_t firstInt, int32_t secondInt);
    static float Abs(float value);
    // -2147483648 has no positive counterpart in 32 bits, so a result of 0 or more cannot be
    // assumed for that one input.
    static int32_t AbsInt(int32_t value);  // the int minimum comes back unchanged
    static int32_t AbsAsInt(float value);
    static float Average(float firstFloat, float secondFloat);
    static int32_t AverageAsInt(float firstFloat, float secondFloat);
    static int32_t AverageInt(int32_t firstInt, int32_t secondInt);

    static float Distance(float firstFloat, float secondFloat);
    // Three arguments always mean two values and this bool. A float in third place converts to
    // bool implicitly, so Distance(1.0f, 2.0f, 3.0f) is not a distance between three values.
    static float Distance(float firstFloat, float secondFloat, bool returnAbs);
    static int32_t DistanceInt(int32_t firstValue, int32_t secondValue);
    static int32_t DistanceAsInt(float firstValue, float secondValue);
    // Arguments go by axis, not by point: from (0, 0) to (3, 4) the order is 0, 3, 0, 4, and the
    // answer is 5. Passing the points one after the other compiles too and measures something
    // else.
    static float Distance(float firstX, float secondX, float firstY, float secondY);
    static int32_t DistanceAsInt(float firstX, float secondX, float firstY, float secondY);
    static float DistanceInt(int32_t firstIntX, int32_t secondIntX, int32_t firstIntY,
                             int32_t secondIntY);  // truncated to a whole number
    static float Distance(float firstX, float secondX, float firstY, float secondY, float firstZ,
                          float secondZ);                 // hypotenuse of the x-y hypotenuse and dz
    // Not the length of the vector: (3, 10) holds two positions on a line and gives 7.
    static float Distance(engine::Vector2 pairOfValues);  // |x - y|: two values on one line
    static int32_t DistanceAsInt(engine::Vector2 pairOfValues);
    static float Distance(float firstX, float firstY, float firstZ, engine::Vector3 secondXYZ);
    static float Distance(engine::Vector3 firstXYZ, float secondX, float secondY, float secondZ);
    static float Distance(engine::Vector3 firstXYZ, engine::Vector3 secondXYZ);
    static float Hypotenuse(float firstSide, float secondSide);
    static float Hypotenuse(engine::Vector2 firstAndSecondSide);
    static int32_t HypotenuseInt(int32_t firstSide, int32_t secondSide);
    static float Sqrd(float value);
    static float Sqrt(float value);

    // Signs are ignored in the comparison: -1 is smaller than -5, and -5 is larger than 2.
    static bool IsSmaller(float queryFloat, float testAgainstFloat);  // by magnitude
    static bool IsLarger(float queryFloat, float testAgainstFloat);
    static bool IsSmallerInt(int32_t queryInt, int32_t testAgainstInt);
    static bool IsLargerInt(int32_t queryInt, int32_t testAgainstInt);
    // Compares magnitudes but returns the number as given: of -5 and 2 this gives 2 and Largest
    // gives -5. With -3 and 3 the magnitudes tie and the second argument, 3, is returned.
    static float Smallest(float firstFloat, float secondFloat);  // keeps the sign; ties give second
    static float Largest(float firstFloat, float secondFloat);
    static int32_t SmallestInt(int32_t firstInt, int32_t secondInt);
    static int32_t LargestInt(int32_t firstInt, int32_t secondInt);

    static float Inverse(float value);  // 1 - value
    // Changes the caller's variable and returns nothing. Inverse(x) without std::ref picks the
    // value form and leaves x as it was; 0.25 becomes 0.75 only in the returned number.
    static void Inverse(std::reference_wrapper<float> value);
    static float InverseClamped(float value);
    static void InverseClamped(std::reference_wrapper<float> value);
    static bool IsEven(int32_t value);
    static bool IsOdd(int32_t value);
    // With int and float overloads and no double one, IsEven(1.5) is ambiguous and does not
    // compile; write 1.5f.
    static bool IsEven(float value);
    static bool IsOdd(float value);  // 1.5 counts as odd
    static bool IsPositive(int32_t value);
    static bool IsPositive(float value);
    static bool IsNegative(int32_t value);
    static bool IsNegative(float value);
    static bool IsNotPositive(int32_t value);
    static bool IsNotPositive(float value);
    static bool IsNotNegative(int32_t value);
    static bool IsNotNegative(float value);
    static bool IsFractional(float value);
    static bool IsntFractional(float value);
    static bool IsFractionOf1(float value);
    static bool IsntFractionOf1(float value);

    // Angles are radians unless a name says FromDegrees, for the input, or InDegrees, for the
    // result.
    static float ToRadians(float degrees);
    static float ToDegrees(float radians);
    static float Sin(float radians);
    static float Cos(float radians);
    static float Tan(float radians);
    static float SinFromDegrees(float degrees);
    static float CosFromDegrees(float degrees);
    static float TanFromDegrees(float degrees);
    static float ArcSin(float oppositeOverHypotinuse);
    static float ArcSin(float opposite, float hypotinuse);
    static float ArcSinInDegrees(float oppositeOverHypotinuse);
    static float ArcSinInDegrees(float opposite, float hypotinuse);
    static float ArcCos(float adjacentOverHypotinuse);
    static float ArcCos(float adjacent, float hypotinuse);
    static float ArcCosInDegrees(float adjacentOverHypotinuse);
    static float ArcCosInDegrees(float adjacent, float hypotinuse);
    // 1 over 1 and -1 over -1 both come to 1, so two opposite directions give the same angle.
    static float ArcTan(float oppositeOverAdjacent);  // one-argument: the quadrant is lost
    static float ArcTan(float opposite, float adjacent);
    static float ArcTanInDegrees(float oppositeOverAdjacent);
    static float ArcTanInDegrees(float opposite, float adjacent);

    static engine::Vector2 FromPollar(float radians, float radius);
    static engine::Vector2 FromEliptical(float radians, float xRadius, float yRadius);
    static engine::Vector2 FromEliptical(float radians, engine::Vector2 radii);
    static engine::Vector2 FromCurvedX(float radians, float xRadius, float yRadius);  // angle 0 on the origin
    static engine::Vector2 FromCurvedX(float radians, float radius);
    static engine::Vector2 FromCircular(float radians, float radius);
    static engine::Vector2 FromCircular(float radians, float xRadius, float yRadius);
    static engine::Vector2 FromCircular(float radians, engine::Vector2 radii);

    static float MathParabola(float startPosX, float MaxY, float posX);
    // Weight 0 gives first and weight 1 gives second: from 10 to 20 at 0.25 it is 0.25 * 20 + 0.75
    // * 10 = 12.5. A weight past either end stays at that end.
    static float Lerp(float first, float second, float weight);  // w*second + (1-w)*first, w clamped
    // An int result cannot carry a fraction such as 12.5. Both ends need the same type: an int and
    // a float end fit the two overloads equally well, and the call is ambiguous.
    static int32_t Lerp(int32_t first, int32_t second, float weight);

    // ---- interval tests ----
    // Plain tests use the bounds as passed; see each group for open and closed forms.
    static bool IsWithin(int32_t value, IntPair range);
    // In the plain int tests Within counts the bounds as inside and Between does not, which is why
    // IsBetween01 never holds for an int and IsBetween11 holds only for 0.
    static bool IsBetween(int32_t value, IntPair range);
    static bool IsNotWithin(int32_t value, IntPair range);
    static bool IsNotBetween(int32_t value, IntPair range);
    // The bounds are not put in order: with minimum 5 and maximum 1 no value can pass.
    static bool IsWithin(int32_t value, int32_t minimum, int32_t maximum);
    static bool IsBetween(int32_t value, int32_t minimum, int32_t maximum);
    static bool IsNotWithin(int32_t value, int32_t minimum, int32_t maximum);
    static bool IsNotBetween(int32_t value, int32_t minimum, int32_t maximum);
    static bool IsWithin(int32_t value, const RangeInt& range);
    static bool IsBetween(int32_t value, const RangeInt& range);
    static bool IsNotWithin(int32_t value, const RangeInt& range);
    static bool IsNotBetween(int32_t value, const RangeInt& range);
    static bool IsWithin(int32_t value, int32_t maximum);
    static bool IsBetween(int32_t value, int32_t maximum);
    static bool IsNotWithin(int32_t value, int32_t maximum);
    static bool IsNotBetween(int32_t value, int32_t maximum);
    static bool IsWithin01(int32_t value);
    static bool IsBetween01(int32_t value);  // always false
    static bool IsNotWithin01(int32_t value);
    static bool IsNotBetween01(int32_t value);  // always true
    static bool IsWithin11(int32_t value);
    static bool IsBetween11(int32_t value);  // only 0
    static bool IsNotWithin11(int32_t value);
    static bool IsNotBetween11(int32_t value);
    // All three arguments need to be float. IsWithin(0.5f, 0, 1) fits neither the int nor the
    // float form better and does not compile.
    static bool IsWithin(float value, float minimum, float maximum);
    static bool IsBetween(float value, float minimum, float maximum);
    static bool IsNotWithin(float value, float minimum, float maximum);
    static bool IsNotBetween(float value, float minimum, float maximum);
    static bool IsWithin(float value, engine::Vector2 range);
    static bool IsBetween(float value, engine::Vector2 range);
    static bool IsNotWithin(float value, engine::Vector2 range);
    static bool IsNotBetween(float value, engine::Vector2 range);
    static bool IsWithin(float value, const Range& range);
    static bool IsBetween(float value, const Range& range);
    static bool IsNotWithin(float value, const Range& range);
    static bool IsNotBetween(float value, const Range& range);
    static bool IsWithin(float value, float maximum);
    static bool IsBetween(float value, float maximum);
    static bool IsNotWithin(float value, float maximum);
    static bool IsNotBetween(float value, float maximum);
    static bool IsWithin01(float value);
    static bool IsBetween01(float value);
    static bool IsNotWithin01(float value);
    static bool IsNotBetween01(float value);
    static bool IsWithin11(float value);
    static bool IsBetween11(float value);
    static bool IsNotWithin11(float value);
    static bool IsNotBetween11(float value);
    // Nullable bounds: an absent bound sets no limit. Within is open, Between closed here.
    static bool IsWithin(int32_t value, std::optional<int32_t> minimum, std::optional<int32_t> maximum);
    // Passing optionals turns the edges round: with 0 and 10 as optional bounds IsBetween accepts
    // 10 and IsWithin rejects it, the reverse of the plain int forms. Two absent bounds accept any
    // value.
    static bool IsBetween(int32_t value, std::optional<int32_t> minimum, std::optional<int32_t> maximum);
    static bool IsNotWithin(int32_t value, std::optional<int32_t> minimum, std::optional<int32_t> maximum);
    static bool IsNotBetween(int32_t value, std::optional<int32_t> minimum, std::optional<int32_t> maximum);
    static bool IsWithin(float value, std::optional<float> minimum, std::optional<float> maximum);
    static bool IsBetween(float value, std::optional<float> minimum, std::optional<float> maximum);
    static bool IsNotWithin(float value, std::optional<float> minimum, std::optional<float> maximum);
    static bool IsNotBetween(float value, std::optional<float> minimum, std::optional<float> maximum);

    // Side reports order explicit, pair and range bounds first. Int forms: Within open,
    // Between closed. Float forms: Within closed, Between open.
    static bool IsWithin(int32_t value, int32_t minimum, int32_t maximum, bool& wasBelow);
    // Adding the flag changes two things against the plain int form: the bounds are put in order
    // first, so 3 lies between 5 and 1, and Between now counts the bounds as inside.
    static bool IsBetween(int32_t value, int32_t minimum, int32_t maximum, bool& wasBelow);
    static bool IsNotWithin(int32_t value, int32_t minimum, int32_t maximum, bool& wasBelow);
    static bool IsNotBetween(int32_t value, int32_t minimum, int32_t maximum, bool& wasBelow);
    static bool IsWithin(int32_t value, IntPair range, bool& wasBelow);
    static bool IsBetween(int32_t value, IntPair range, bool& wasBelow);
    static bool IsNotWithin(int32_t value, IntPair range, bool& wasBelow);
    static bool IsNotBetween(int32_t value, IntPair range, bool& wasBelow);
    static bool IsWithin(int32_t value, const RangeInt& range, bool& wasBelow);
    static bool IsBetween(int32_t value, const RangeInt& range, bool& wasBelow);
    static bool IsNotWithin(int32_t value, const RangeInt& range, bool& wasBelow);
    static bool IsNotBetween(int32_t value, const RangeInt& range, bool& wasBelow);
    static bool IsWithin01(int32_t value, bool& wasBelow);
    static bool IsBetween01(int32_t value, bool& wasBelow);
    static bool IsNotWithin01(int32_t value, bool& wasBelow);
    static bool IsNotBetween01(int32_t value, bool& wasBelow);
    static bool IsWithin11(int32_t value, bool& wasBelow);
    static bool IsBetween11(int32_t value, bool& wasBelow);
    static bool IsNotWithin11(int32_t value, bool& wasBelow);
    static bool IsNotBetween11(int32_t value, bool& wasBelow);
    // The int and float forms treat the edges differently: with bounds 0 and 1, a float 1.0f is
    // within, an int 1 is not.
    static bool IsWithin(float value, float minimum, float maximum, bool& wasBelow);
    static bool IsBetween(float value, float minimum, float maximum, bool& wasBelow);
    static bool IsNotWithin(float value, float minimum, float maximum, bool& wasBelow);
    static bool IsNotBetween(float value, float minimum, float maximum, bool& wasBelow);
    static bool IsWithin(float value, engine::Vector2 range, bool& wasBelow);
    static bool IsBetween(float value, engine::Vector2 range, bool& wasBelow);
    static bool IsNotWithin(float value, engine::Vector2 range, bool& wasBelow);
    static bool IsNotBetween(float value, engine::Vector2 range, bool& wasBelow);
    static bool IsWithin(float value, const Range& range, bool& wasBelow);
    static bool IsBetween(float value, const Range& range, bool& wasBelow);
    static bool IsNotWithin(float value, const Range& range, bool& wasBelow);
    static bool IsNotBetween(float value, const Range& range, bool& wasBelow);
    static bool IsWithin01(float value, bool& wasBelow);
    static bool IsBetween01(float value, bool& wasBelow);
    static bool IsNotWithin01(float value, bool& wasBelow);
    static bool IsNotBetween01(float value, bool& wasBelow);
    static bool IsWithin11(float value, bool& wasBelow);
    static bool IsBetween11(float value, bool& wasBelow);
    static bool IsNotWithin11(float value, bool& wasBelow);
    static bool IsNotBetween11(float value, bool& wasBelow);
    static bool IsWithin(int32_t value, std::optional<int32_t> minimum, std::optional<int32_t> maximum,
                         bool& wasBelow);
    static bool IsBetween(int32_t value, std::optional<int32_t> minimum, std::optional<int32_t> maximum,
                          bool& wasBelow);
    static bool IsNotWithin(int32_t value, std::optional<int32_t> minimum, std::optional<int32_t> maximum,
                            bool& wasBelow);
    static bool IsNotBetween(int32_t value, std::optional<int32_t> minimum, std::optional<int32_t> maximum,
                             bool& wasBelow);
    static bool IsWithin(float value, std::optional<float> minimum, std::optional<float> maximum,
                         bool& wasBelow);
    static bool IsBetween(float value, std::optional<float> minimum, std::optional<float> maximum,
                          bool& wasBelow);
    static bool IsNotWithin(float value, std::optional<float> minimum, std::optional<float> maximum,
                            bool& wasBelow);
    static bool IsNotBetween(float value, std::optional<float> minimum, std::optional<float> maximum,
                             bool& wasBelow);

    // Distance reports: outsideBy is 0 when the positive test holds, else measured from the
    // bound on the side the value left, with the bounds as passed.
    static bool IsWithin(int32_t value, int32_t minimum, int32_t maximum, int32_t& outsideBy);
    // The type of the last argument selects the report: a bool variable receives the side, an int
    // variable the distance. A temporary or literal fits neither reference.
    static bool IsBetween(int32_t value, int32_t minimum, int32_t maximum, int32_t& outsideBy);
    // outsideBy follows the positive test, so it is 0 when this answers false. Where a form
    // excludes its bounds, a value exactly on a bound fails at distance 0; the return value
    // decides, not the distance.
    static bool IsNotWithin(int32_t value, int32_t minimum, int32_t maximum, int32_t& outsideBy);
    static bool IsNotBetween(int32_t value, int32_t minimum, int32_t maximum, int32_t& outsideBy);
    // Unlike the flag-only forms, this one takes the bounds as passed and does not reorder them,
    // so minimum must not exceed maximum for the distance to mean anything. 12 against 0..10 is 2
    // outside.
    static bool IsWithin(int32_t value, int32_t minimum, int32_t maximum, bool& wasBelow, int32_t& outsideBy);
    static bool IsBetween(int32_t value, int32_t minimum, int32_t maximum, bool& wasBelow,
                          int32_t& outsideBy);
    static bool IsNotWithin(int32_t value, int32_t minimum, int32_t maximum, bool& wasBelow,
                            int32_t& outsideBy);
    static bool IsNotBetween(int32_t value, int32_t minimum, int32_t maximum, bool& wasBelow,
                             int32_t& outsideBy);
    // There is no distance to an absent bound: 12 with no maximum is not outside on that side.
    static bool IsWithin(int32_t value, std::optional<int32_t> minimum, std::optional<int32_t> maximum,
                         int32_t& outsideBy);
    static bool IsBetween(int32_t value, std::optional<int32_t> minimum, std::optional<int32_t> maximum,
                          int32_t& outsideBy);
    static bool IsNotWithin(int32_t value, std::optional<int32_t> minimum, std::optional<int32_t> maximum,
                            int32_t& outsideBy);
    static bool IsNotBetween(int32_t value, std::optional<int32_t> minimum, std::optional<int32_t> maximum,
                             int32_t& outsideBy);
    static bool IsWithin(int32_t value, std::optional<int32_t> minimum, std::optional<int32_t> maximum,
                         bool& wasBelow, int32_t& outsideBy);
    static bool IsBetween(int32_t value, std::optional<int32_t> minimum, std::optional<int32_t> maximum,
                          bool& wasBelow, int32_t& outsideBy);
    static bool IsNotWithin(int32_t value, std::optional<int32_t> minimum, std::optional<int32_t> maximum,
                            bool& wasBelow, int32_t& outsideBy);
    static bool IsNotBetween(int32_t value, std::optional<int32_t> minimum, std::optional<int32_t> maximum,
                             bool& wasBelow, int32_t& outsideBy);
    static bool IsWithin(float value, float minimum, float maximum, float& outsideBy);
    static bool IsBetween(float value, float minimum, float maximum, float& outsideBy);
    static bool IsNotWithin(float value, float minimum, float maximum, float& outsideBy);
    static bool IsNotBetween(float value, float minimum, float maximum, float& outsideBy);
    static bool IsWithin(float value, float minimum, float maximum, bool& wasBelow, float& outsideBy);
    static bool IsBetween(float value, float minimum, float maximum, bool& wasBelow, float& outsideBy);
    static bool IsNotWithin(float value, float minimum, float maximum, bool& wasBelow, float& outsideBy);
    static bool IsNotBetween(float value, float minimum, float maximum, bool& wasBelow, float& outsideBy);
    static bool IsWithin(float value, std::optional<float> minimum, std::optional<float> maximum,
                         float& outsideBy);
    static bool IsBetween(float value, std::optional<float> minimum, std::optional<float> maximum,
                          float& outsideBy);
    static bool IsNotWithin(float value, std::optional<float> minimum, std::optional<float> maximum,
                            float& outsideBy);
    static bool IsNotBetween(float value, std::optional<float> minimum, std::optional<float> maximum,
                             float& outsideBy);
    static bool IsWithin(float value, std::optional<float> minimum, std::optional<float> maximum,
                         bool& wasBelow, float& outsideBy);
    static bool IsBetween(float value, std::optional<float> minimum, std::optional<float> maximum,
                          bool& wasBelow, float& outsideBy);
    static bool IsNotWithin(float value, std::optional<float> minimum, std::optional<float> maximum,
                            bool& wasBelow, float& outsideBy);
    static bool IsNotBetween(float value, std::optional<float> minimum, std::optional<float> maximum,
                             bool& wasBelow, float& outsideBy);

    static bool DoesBorder(int32_t value, int32_t minimum, int32_t maximum);
    static bool DoesNotBorder(int32_t value, int32_t minimum, int32_t maximum);
    static bool DoesBorder(int32_t value, IntPair range);
    static bool DoesNotBorder(int32_t value, IntPair range);
    static bool DoesBorder(int32_t value, const RangeInt& range);
    static bool DoesNotBorder(int32_t value, const RangeInt& range);
    static bool DoesBorder01(int32_t value);
    static bool DoesNotBorder01(int32_t value);
    static bool DoesBorder11(int32_t value);
    static bool DoesNotBorder11(int32_t value);
    static bool DoesBorder(int32_t value, std::optional<int32_t> minimum, std::optional<int32_t> maximum);
    static bool DoesNotBorder(int32_t value, std::optional<int32_t> minimum, std::optional<int32_t> maximum);
    // Float bounds have to arrive as std::optional<float>. With plain floats the int form is a
    // better match for the bounds and this one for the value, so the call is ambiguous.
    static bool DoesBorder(float value, std::optional<float> minimum,
                           std::optional<float> maximum);  // approx.
    static bool DoesNotBorder(float value, std::optional<float> minimum, std::optional<float> maximum);

    // Clamps test the upper limit first; NaN passes the float clamps unchanged.
    static int32_t Clamp(int32_t value, int32_t min, int32_t max);
    static int32_t Clamp01(int32_t value);
    static int32_t Clamp11(int32_t value);
    // The order of the tests matters when min lies above max: 3 with min 5 and max 1 is already
    // over the upper limit and gives 1, not 5.
    static float Clamp(float value, float min, float max);
    // NaN fails both comparisons and comes back as NaN, so the result is within 0..1 only for real
    // numbers.
    static float Clamp01(float value);
    static float Clamp11(float value);
    // The result goes into the wrapped variable. Clamp(x, min, max) as a statement on its own
    // changes nothing, because a plain variable selects the value form.
    static void Clamp(std::reference_wrapper<int32_t> value, int32_t min, int32_t max);
    static void Clamp01(std::reference_wrapper<int32_t> value);
    static void Clamp11(std::reference_wrapper<int32_t> value);
    static void Clamp(std::reference_wrapper<float> value, float min, float max);
    static void Clamp01(std::reference_wrapper<float> value);
    static void Clamp11(std::reference_wrapper<float> value);
    static float Clamp(float value, std::optional<float> min, std::optional<float> max);
    // One flag reports whether the value was inside; two flags, as in the overloads that follow,
    // report the side. The meaning is reversed: for a value inside the limits wasWithin is true,
    // while the pair is false and false.
    static float Clamp(float value, float min, float max, bool& wasWithin);
    static float Clamp01(float value, bool& wasWithin);
    static float Clamp11(float value, bool& wasWithin);
    static float Clamp(float value, float min, float max, bool& wasBelowMin, bool& wasAboveMax);
    static float Clamp01(float value, bool& wasBelow, bool& wasAbove);
    static float Clamp11(float value, bool& wasBelow, bool& wasAbove);
    static engine::Vector2 Clamp(engine::Vector2 value, float min, float max);  // per component
    static engine::Vector3 Clamp(engine::Vector3 value, float min, float max);
    static engine::Vector2 Clamp01(engine::Vector2 value);
    static engine::Vector3 Clamp01(engine::Vector3 value);
    static engine::Vector2 Clamp11(engine::Vector2 value);
    static engine::Vector3 Clamp11(engine::Vector3 value);
    static engine::Vector4 Clamp(engine::Vector4 value, float min, float max);
    static engine::Vector4 Clamp01(engine::Vector4 value);
    static engine::Vector4 Clamp11(engine::Vector4 value);

    // ---- percent conversions: 0 at a span's start, 1 at its end ----
    static float ToPercent(float value, float minimum, float maximum, bool inverse = false);
    // A temporary or literal can bind only to const bool&, while a bool variable prefers the bool&
    // of the reporting form. A by-value bool here would make a call with a variable ambiguous, so
    // the const reference matters. ToPercent01(15, 10, 30, true) asks for the inverse and reports
    // nothing.
    static float ToPercent01(float value, float minimum, float maximum, const bool& inverse = false);
    static float ToPercent01(float value, float minimum, float maximum, bool& wasWithin01);
    static float ToPercent01(float value, float minimum, float maximum, const bool& inverse,
                             bool& wasWithin01);
    // Two bool variables select this form and both are overwritten. With a literal or temporary
    // first, the call goes to the form that reads inverse and writes one flag.
    static float ToPercent01(float value, float minimum, float maximum, bool& wasBelow0, bool& wasAbove1);
    // With six arguments there is no rival form, so here a bool variable in the inverse position
    // is read, not written.
    static float ToPercent01(float value, float minimum, float maximum, const bool& inverse, bool& wasBelow0,
                             bool& wasAbove1);
    // The way back from a percent to a value: 0.25 of 10..30 is 15 and, with no limit applied, 1.5
    // is 40.
    static float FromPercent(float percent, float minimum, float maximum, bool inverse = false);
    static float FromPercent01(float percent, float minimum, float maximum, bool inverse = false);
    // Goes through a percent: 15 in 10..30 is 0.25, which in 0..100 is 25. inverse and clamp01 are
    // neighbouring bools with defaults, so clamping alone still needs inverse written out as
    // false.
    static float ThroughPercent(float value, float minValue, float maxValue, float minResult, float maxResult,
                                bool inverse = false, bool clamp01 = false);
    static float ThroughPercent01(float value, float minValue, float maxValue, float minResult,
                                  float maxResult, bool inverse = false);

    // Returns a float so that 1 in 0..4 can be 0.25; an integer quotient would drop it to 0.
    static float ToPercentInt(int32_t value, int32_t minimum, int32_t maximum, bool inverse = false);
    static float ToPercentInt01(int32_t value, int32_t minimum, int32_t maximum, const bool& inverse = false);
    static float ToPercentInt01(int32_t value, int32_t minimum, int32_t maximum, bool& wasWithin01);
    static float ToPercentInt01(int32_t value, int32_t minimum, int32_t maximum, const bool& inverse,
                                bool& wasWithin01);
    static float ToPercentInt01(int32_t value, int32_t minimum, int32_t maximum, bool& wasBelow0,
                                bool& wasAbove1);
    static float ToPercentInt01(int32_t value, int32_t minimum, int32_t maximum, const bool& inverse,
                                bool& wasBelow0, bool& wasAbove1);
    static float FromPercentInt(float percent, int32_t minimum, int32_t maximum, bool inverse = false);
    static float FromPercentInt01(float percent, int32_t minimum, int32_t maximum, bool inverse = false);
    static int32_t FromPercentIntFloored(float percent, int32_t minimum, int32_t maximum,
                                         bool inverse = false);
    static int32_t FromPercentInt01Floored(float percent, int32_t minimum, int32_t maximum,
                                           bool inverse = false);
    // Ceiled also moves a whole positive number: 0.5 of 0..4 is 2.0 and gives 3, and 1.0 gives 5,
    // one above maximum.
    static int32_t FromPercentIntCeiled(float percent, int32_t minimum, int32_t maximum,
                                        bool inverse = false);
    static int32_t FromPercentInt01Ceiled(float percent, int32_t minimum, int32_t maximum,
                                          bool inverse = false);
    // The last bool is roundDown here, while in the Floored and Ceiled forms the fourth argument
    // is inverse. Copying a call from one to the other compiles and changes its meaning.
    static int32_t FromPercentIntRounded(float percent, int32_t minimum, int32_t maximum, bool roundDown);
    static int32_t FromPercentIntRounded(float percent, int32_t minimum, int32_t maximum, bool inverse,
                                         bool roundDown);
    static int32_t FromPercentInt01Rounded(float percent, int32_t minimum, int32_t maximum, bool roundDown);
    static int32_t FromPercentInt01Rounded(float percent, int32_t minimum, int32_t maximum, bool inverse,
                                           bool roundDown);
    // Takes ints but answers a float, so 1 in 0..4 mapped to 0..10 can be 2.5.
    static float ThroughPercentInt(int32_t value, int32_t minValue, int32_t maxValue, int32_t minResult,
                                   int32_t maxResult, bool inverse = false, bool clamp01 = false);
    static float ThroughPercentInt01(int32_t value, int32_t minValue, int32_t maxValue, int32_t minResult,
                                     int32_t maxResult, bool inverse = false);

    // Index forms: the span runs from minIndex (0 when not given) to arrayLength - 1.
    static float ToPercentIndex(int32_t index, int32_t arrayLength, int32_t minIndex = 0,
                                bool inverse = false);
    // The type in third place decides: an int is minIndex, a bool is inverse. Writing 1 for true
    // therefore starts the span at index 1 instead of reversing it. With length 5 the span is
    // 0..4, so index 2 gives 0.5 and index 4 gives 1.
    static float ToPercentIndex(int32_t index, int32_t arrayLength, bool inverse);
    static float ToPercentIndex01(int32_t index, int32_t arrayLength, int32_t minIndex = 0,
                                  const bool& inverse = false);
    static float ToPercentIndex01(int32_t index, int32_t arrayLength, const bool& inverse);
    static float ToPercentIndex01(int32_t index, int32_t arrayLength, bool& wasWithin01);
    static float ToPercentIndex01(int32_t index, int32_t arrayLength, int32_t minIndex, bool& wasWithin01);
    static float ToPercentIndex01(int32_t index, int32_t arrayLength, const bool& inverse, bool& wasWithin01);
    static float ToPercentIndex01(int32_t index, int32_t arrayLength, int32_t minIndex, const bool& inverse,
                                  bool& wasWithin01);
    static float ToPercentIndex01(int32_t index, int32_t arrayLength, bool& wasBelow0, bool& wasAbove1);
    static float ToPercentIndex01(int32_t index, int32_t arrayLength, int32_t minIndex, bool& wasBelow0,
                                  bool& wasAbove1);
    // Called with three bool variables this form fits best, so the first is read and the other two
    // are written. With just two bool variables after arrayLength both are outputs.
    static float ToPercentIndex01(int32_t index, int32_t arrayLength, const bool& inverse, bool& wasBelow0,
                                  bool& wasAbove1);
    static float ToPercentIndex01(int32_t index, int32_t arrayLength, int32_t minIndex, const bool& inverse,
                                  bool& wasBelow0, bool& wasAbove1);
    // The position between two entries survives: 0.5 with length 4 is 1.5 in the span 0..3.
    static float FromPercentIndexAsFloat(float percent, int32_t arrayLength, int32_t minIndex = 0,
                                         bool inverse = false);
    static float FromPercentIndexAsFloat(float percent, int32_t arrayLength, bool inverse);
    static float FromPercentIndex01AsFloat(float percent, int32_t arrayLength, int32_t minIndex = 0,
                                           bool inverse = false);
    static float FromPercentIndex01AsFloat(float percent, int32_t arrayLength, bool inverse);
    // With length 4, that 1.5 comes out as 1 here, and a percent of 1 gives the last index, since
    // flooring leaves a positive whole number alone.
    static int32_t FromPercentIndex(float percent, int32_t arrayLength, int32_t minIndex = 0,
                                    bool inverse = false);  // floored
    static int32_t FromPercentIndex(float percent, int32_t arrayLength, bool inverse);
    static int32_t FromPercentIndex01(float percent, int32_t arrayLength, int32_t minIndex = 0,
                                      bool inverse = false);
    static int32_t FromPercentIndex01(float percent, int32_t arrayLength, bool inverse);
    static int32_t FromPercentIndexFloored(float percent, int32_t arrayLength, int32_t minIndex = 0,
                                           bool inverse = false);
    static int32_t FromPercentIndexFloored(float percent, int32_t arrayLength, bool inverse);
    static int32_t FromPercentIndex01Floored(float percent, int32_t arrayLength, int32_t minIndex = 0,
                                             bool inverse = false);
    static int32_t FromPercentIndex01Floored(float percent, int32_t arrayLength, bool inverse);
    // Can reach arrayLength itself: a percent of 1 with length 4 is 3.0, which Ceiled moves to 4.
    // A caller must test the result before using it as an index.
    static int32_t FromPercentIndexCeiled(float percent, int32_t arrayLength, int32_t minIndex = 0,
                                          bool inverse = false);
    static int32_t FromPercentIndexCeiled(float percent, int32_t arrayLength, bool inverse);
    static int32_t FromPercentIndex01Ceiled(float percent, int32_t arrayLength, int32_t minIndex = 0,
                                            bool inverse = false);
    static int32_t FromPercentIndex01Ceiled(float percent, int32_t arrayLength, bool inverse);
    // The bool after arrayLength means roundDown here, but inverse in the Floored and Ceiled
    // forms.
    static int32_t FromPercentIndexRounded(float percent, int32_t arrayLength, bool roundDown);
    static int32_t FromPercentIndexRounded(float percent, int32_t arrayLength, int32_t minIndex,
                                           bool roundDown);
    static int32_t FromPercentIndexRounded(float percent, int32_t arrayLength, bool inverse, bool roundDown);
    static int32_t FromPercentIndexRounded(float percent, int32_t arrayLength, int32_t minIndex, bool inverse,
                                           bool roundDown);
    static int32_t FromPercentIndex01Rounded(float percent, int32_t arrayLength, bool roundDown);
    static int32_t FromPercentIndex01Rounded(float percent, int32_t arrayLength, int32_t minIndex,
                                             bool roundDown);
    static int32_t FromPercentIndex01Rounded(float percent, int32_t arrayLength, bool inverse,
                                             bool roundDown);
    static int32_t FromPercentIndex01Rounded(float percent, int32_t arrayLength, int32_t minIndex,
                                             bool inverse, bool roundDown);
    // Keeps the relative place in a list of another length: index 2 of 5 is 0.5, which in a list
    // of 9 is index 4.
    static int32_t ThroughPercentIndex(int32_t index, int32_t arrayLength, int32_t arrayLengthResult,
                                       bool inverse = false, bool clamp01 = false);
    // For each list the length comes before the first index. Give both first indices: a call with
    // four ints matches the shorter form, where the fourth int turns into inverse.
    static int32_t ThroughPercentIndex(int32_t index, int32_t arrayLength, int32_t minIndex,
                                       int32_t arrayLengthResult, int32_t minIndexResult,
                                       bool inverse = false, bool clamp01 = false);
    static int32_t ThroughPercentIndex01(int32_t index, int32_t arrayLength, int32_t arrayLengthResult,
                                         bool inverse = false);
    static int32_t ThroughPercentIndex01(int32_t index, int32_t arrayLength, int32_t minIndex,
                                         int32_t arrayLengthResult, int32_t minIndexResult,
                                         bool inverse = false);

    // Keeps whole percents only, so the way back is not exact: 0.257 gives 25 and
    // FromPercentageInt(25) gives 0.25.
    static int32_t ToPercentageInt(float percent);  // 0.257 gives 25
    static float FromPercentageInt(int32_t percentage);
    static int32_t FlooredMultiplication(float value, float multiplier);
    static float IntDivision(int32_t value, int32_t divider);  // in floats: 1 / 0 is +infinity
    static void Switch(float& firstFloat, float& secondFloat);
    static void SwitchInt(int32_t& firstInt, int32_t& secondInt);

    // ---- rounding, division, modulus and wrapping ----
    static int32_t BoolTo01Int(bool boolValue);
    static int32_t BoolTo11Int(bool boolValue);
    static float BoolTo01(bool boolValue);
    static float BoolTo11(bool boolValue);

    // The direction is the caller's choice, not rounding to the nearest: 2.9 goes down to 2, and
    // 2.1 goes up to 3. A whole 2.0 stays 2 downward but becomes 3 upward; -2.0 stays -2 upward
    // but becomes -3 downward.
    static float RoundedAsFloat(float value, bool roundDown, float& remainder);  // the core rule
    static float RoundedAsFloat(float value, bool roundDown);
    static int32_t Rounded(float value, bool roundDown);
    static int32_t RoundedToInt(float value, bool roundDown, float& remainder);
    // IntPair and IntTrio built from floats go through this, so a change to its rule moves the
    // coordinates and map keys made that way.
    static int32_t Floored(float value);
    static int32_t Floored(float value, float& remainder);
    static int32_t Ceiled(float value);
    static int32_t Ceiled(float value, float& remainder);
    // Because of the int step a value beyond its range saturates: 3e9 comes back as about
    // 2147483648, so this does not stand in for std::floor on large numbers.
    static float FlooredAsFloat(float value);  // passes through an int
    static float CeiledAsFloat(float value);
    static int32_t HalfFloored(float value);
    // 4.0 halves to 2.0, which Ceiled moves to 3, while HalfIntCeiled(4) gives 2.
    static int32_t HalfCeiled(float value);
    static int32_t HalfRounded(float value, bool roundDown);
    static int32_t HalfFloored(float value, float& remainder);
    static int32_t HalfCeiled(float value, float& difference);
    static int32_t HalfCeiled(float value, bool roundDown, float& difference);
    static float HalfFlooredAsFloat(float value);
    static float HalfCeiledAsFloat(float value);
    static float HalfCeiledAsFloat(float value, bool roundDown);
    static int32_t HalfIntFloored(int32_t value);
    static int32_t HalfIntCeiled(int32_t value);
    static int32_t HalfIntRounded(int32_t value, bool roundDown);  // even values halve exactly

    // The 0 for a zero divider differs from IntDivision, which answers infinity for 1 / 0, and
    // cannot be told from a real quotient of 0.
    static int32_t RoundedDivision(float value, float divider, bool roundDown);  // by 0 gives 0
    static int32_t FlooredDivision(float value, float divider);
    static int32_t CeiledDivision(float value, float divider);
    static int32_t RoundedMultiplication(float value, float multiplier, bool roundDown);
    static int32_t CeiledMultiplication(float value, float multiplier);
    static int32_t RoundedIntDivision(int32_t value, int32_t divider, bool roundDown);
    // 7 by 2 gives 3. For -7 by 2 the quotient -3.5 goes down to -4, where the C++ operator / on
    // ints gives -3.
    static int32_t FlooredIntDivision(int32_t value, int32_t divider);
    static int32_t CeiledIntDivision(int32_t value, int32_t divider);
    static float IntDivisionOf1(int32_t divider);
    static float IntMultiplication(int32_t value, float multiplier);
    static float IntMultiplication(int32_t value, float multiplier, bool inversed);
    static int32_t IntMultiplicationAsInt(int32_t value, float multiplier);
    static int32_t IntMultiplicationAsInt(int32_t value, float multiplier, bool inversed);

    // 10 over 4 is a whole part of 2 and a rest of 2/4, which is not shortened to 1/2.
    static std::string FractionStringInt(int32_t value, int32_t divider);  // mixed fraction, not reduced
    // The zero case has to be caught because % by 0 is undefined on ints. The 0 returned looks the
    // same as a division without remainder.
    static int32_t RemainderInt(int32_t value, int32_t divider);  // a divider of 0 is logged and gives 0
    static int32_t RemainderInt(int32_t value, int32_t divider, int32_t& resultSansRemainder);
    // The divisor comes first, the reverse of RemainderInt: MultiplesInt(5, 17) asks how often 5
    // fits into 17, which is 3 times.
    static int32_t MultiplesInt(int32_t smallerValue, int32_t largerValue);
    static int32_t MultiplesInt(int32_t smallerValue, int32_t largerValue, int32_t& remainder);
    static float MultiplesIntAsFloat(int32_t smallerValue, int32_t largerValue);
    static float MultiplesIntAsFloat(int32_t smallerValue, int32_t largerValue, int32_t& remainder);
    // Differs from the overload above only in the type of remainder, so the declared type of the
    // caller's variable picks the form.
    static float MultiplesIntAsFloat(int32_t smallerValue, int32_t largerValue, float& remainder);
    static float MultiplesAsFloat(float smallerValue, float largerValue, float& remainder);
    static float MultiplesAsFloat(float smallerValue, float largerValue);
    static int32_t Multiples(float smallerValue, float largerValue);
    static int32_t Multiples(float smallerValue, float largerValue, int32_t& remainder);
    static bool HasEvenMultiples(float smallerValue, float largerValue);
    static bool HasEvenMultiples(float smallerValue, float largerValue, float& remainder);
    static bool HasOddMultiples(float smallerValue, float largerValue);
    static bool HasOddMultiples(float smallerValue, float largerValue, float& remainder);

    // Modulus keeps the sign of value; the Abs forms never answer a negative.
    static float CalculateModulus(float value, float modulator);
    static void CalculateModulus(std::reference_wrapper<float> value, float modulator);
    // By the sign rule -7 with modulator 3 gives -1, so a result is not ready to be an index;
    // Indexed folds into 0 and up.
    static float CalculateModulus(float value, float modulator, bool& wasNegative);
    static void CalculateModulus(std::reference_wrapper<float> value, float modulator, bool& wasNegative);
    static float CalculateModulusAbs(float value, float modulator);
    static void CalculateModulusAbs(std::reference_wrapper<float> value, float modulator);
    static float CalculateModulusAbs(float value, float modulator, bool& wasNegative);
    static void CalculateModulusAbs(std::reference_wrapper<float> value, float modulator, bool& wasNegative);
    static float Modulus(float value, float modulator);
    static void Modulus(std::reference_wrapper<float> value, float modulator);
    static float Modulus(float value, float modulator, bool& wasNegative);
    static void Modulus(std::reference_wrapper<float> value, float modulator, bool& wasNegative);
    static float ModulusAbs(float value, float modulator);
    static void ModulusAbs(std::reference_wrapper<float> value, float modulator);
    static float ModulusAbs(float value, float modulator, bool& wasNegative);
    static void ModulusAbs(std::reference_wrapper<float> value, float modulator, bool& wasNegative);
    // A modulator of 1 leaves the fraction: 2.75 gives 0.75 and -2.75 gives -0.75.
    static float Modulus1(float value);
    static void Modulus1(std::reference_wrapper<float> value);
    static float Modulus1(float value, bool& wasNegative);
    static void Modulus1(std::reference_wrapper<float> value, bool& wasNegative);
    static float Modulus1Abs(float value);
    static void Modulus1Abs(std::reference_wrapper<float> value);
    static float Modulus1Abs(float value, bool& wasNegative);
    static void Modulus1Abs(std::reference_wrapper<float> value, bool& wasNegative);

    // The float return type does not widen the product: 65536 to the power 2 wraps to 0 before it
    // is converted. Power(65536.0f, 2) multiplies floats and gives 4294967296.
    static float PowerInt(int32_t value, int32_t power);  // integer products wrap
    static float Power(float value, int32_t power);       // repeated multiplication
    // 46341 is the first positive value whose square no longer fits in an int and so wraps.
    static float SquaredInt(int32_t value);
    static float Squared(float value);

    static bool IndexIsWithin(int32_t index, int32_t arrayLength);
    static bool IndexIsNotWithin(int32_t index, int32_t arrayLength);
    template <class T>
    static bool IndexIsWithin(int32_t index, const std::vector<T>* array);  // false for no array
    template <class T>
    static bool IndexIsNotWithin(int32_t index, const std::vector<T>* array);  // false for no array
    // max is the count, not the last index: 0 of 5 gives 4. Applying it twice gives the index
    // back.
    static int32_t Reversed(int32_t index, int32_t max);                       // max - 1 - index
    template <class T>
    static int32_t GetLength(const std::vector<T>* array);  // 0 for no array
    static std::vector<int32_t> Flipped(const std::vector<int32_t>& array);
    // The 0 answered for a length below 1 is no usable index, as there is no element 0 to read.
    static int32_t ToWithin(int32_t index, int32_t arrayLength);  // logs a length below 1, answers 0
    // An int query selects this form. An IntPair query selects the template below, which compares
    // both components.
    static bool ArrayContains(const std::vector<IntPair>& array, int32_t queryIValue);
    static bool ArrayContains(const std::vector<IntPair>& array, int32_t queryIValue, int32_t& returnJValue);
    static bool ArrayContainsNot(const std::vector<IntPair>& array, int32_t queryIValue);
    static bool ArrayContainsNot(const std::vector<IntPair>& array, int32_t queryIValue,
                                 int32_t& returnJValue);
    // T is deduced from both arguments and has to agree: a vector of float searched for the int 1
    // does not compile, 1.0f does.
    template <class T>
    static bool ArrayContains(const std::vector<T>& array, const T& queryValue);
    template <class T>
    static bool ArrayContainsNot(const std::vector<T>& array, const T& queryValue);

    // With length 5, 7 gives 2 and -1 gives 4, where the C++ operator % would give -1.
    static int32_t Indexed(int32_t value, int32_t arrayLength);  // non-negative remainder
    static int32_t Indexed(int32_t value, std::string_view charactersString);
    // Three ints mean two bounds, not a length, so 0..4 is passed as 0, 4. Index folds its moves
    // through this form, and its wrap from one end to the other depends on both ends counting: 5
    // in 0..4 must give 0.
    static int32_t Indexed(int32_t value, int32_t minIndex, int32_t maxIndex);  // both ends included
    static int32_t Indexed(int32_t value, const RangeInt& range);
    static float IndexedFloat(float value, float max);  // both ends included
    static float IndexedFloat(float value, float min, float max);
    static float IndexedFloat(float value, const Range& range);
    // The bounds are non-const references as well as the shifts, so the call can change them, and
    // literals cannot be passed.
    static bool RangeShifted(float& min, float& max, float& valueShift, float& valueShiftFinal);
    static int32_t Rebounded(int32_t value, int32_t minIndex, int32_t maxIndex);
    static int32_t Rebounded(int32_t value, int32_t arrayLength);
    static int32_t Rebounded(int32_t value, const RangeInt& range);
    static float ReboundedFloat(float value, float min, float max);
    static float ReboundedFloat(float value, const Range& range);

    // ---- frame time, time since, texts, grids ----
    static FrameRate frameRateMinimum;             // 30 frames per second
    // Filled during static initialisation, whose order across source files is not fixed, so
    // another static's initialiser must not read it.
    static const std::vector<TimeUnit> timeUnits;  // second .. eternity
    static float frameRateMin();
    // Changes one setting shared by the whole program: SmoothedDeltaTime uses it as its cap for
    // later callers too.
    static void SetFrameRateMin(float value);
    // At the initial 30 frames per second the cap is 1/30, about 0.033 seconds. After a frame of
    // 0.5 seconds callers still see no more than that, so motion driven by it slows down rather
    // than jumps.
    static float SmoothedDeltaTime();  // the engine's smoothed frame time, capped by frameRateMinimum

    // A part, not a total: after 2 hours and 5 minutes this gives 5. It returns to 0 on each full
    // hour, so it cannot test whether more than an hour has passed.
    static int32_t MinutesSince(engine::DateTime givenDateTime);  // the minutes part of the span to UTC now
    // Likewise 1 minute 30 seconds gives 30, not 90.
    static int32_t SecondsSince(engine::DateTime givenDateTime);  // the seconds part
    // Reports a missing date through the return value, apart from the number; the form without Try
    // folds it into -1.
    static bool TryGetMinutesSince(std::optional<engine::DateTime> givenDateTime, int32_t& minutesSince);
    static bool TryGetMinutesSince(std::string_view givenDateTimeString, int32_t& minutesSince);
    static bool TryGetSecondsSince(std::optional<engine::DateTime> givenDateTime, int32_t& secondsSince);
    static bool TryGetSecondsSince(std::string_view givenDateTimeString, int32_t& secondsSince);
    static int32_t MinutesSince(std::optional<engine::DateTime> givenDateTime);  // -1 when none
    static int32_t MinutesSince(std::string_view givenDateTimeString);           // -1 when unparsable
    static int32_t SecondsSince(std::optional<engine::DateTime> givenDateTime);
    static int32_t SecondsSince(std::string_view givenDateTimeString);

    static bool CanParseToTime(float seconds, std::string& timeString);  // in the largest fitting unit
    static bool CannotParseToTime(float seconds, std::string& timeString);
    static std::string ToPriceString(float price, bool cents = false, bool spaced = false);
    static std::string ToRangeString(float rangeMin, float rangeMax, float length = -1.0f);
    // A single number is the upper end; with two numbers the first is the lower end.
    static std::string ToRangeString(float rangeMax);

    // With the default, an absent value and a stored 0 give the same answer; pass another
    // valueIfNull to keep them apart.
    static float FromNullable(std::optional<float> nullableFloat, float valueIfNull = 0.0f);
    static int32_t FromNullableInt(std::optional<int32_t> nullableInt, int32_t valueIfNull = 0);
    static std::string StringFromNullable(std::optional<float> nullableFloat,
                                          std::string_view valueIfNull = "NULL",
                                          std::string_view stringFormat = "0.00");
    static std::string StringFromNullableInt(std::optional<int32_t> nullableInt,
                                             std::string_view valueIfNull = "NULL");

    static float ToDeviation(float value, float minOrMax, float median, bool normalized = true);
    // Blends two elements, not two indices: in {10, 20, 40} the indices 0 and 2 stand for 10 and
    // 40.
    static int32_t Lerp(const std::vector<int32_t>& array, int32_t firstIndex, int32_t secondIndex,
                        float weight);
    static float Lerp(const std::vector<float>& array, int32_t firstIndex, int32_t secondIndex, float weight);
    // Grid positions are 1-based (row place, row number) unless startAtZero.
    static void ToGrid(int32_t number, int32_t rowWidth, int32_t& rowPos, int32_t& colPos);
    // rowPos receives the place within the row, 1 to rowWidth, and colPos the number of the row.
    // startAtZero makes both count from 0, so the last place in a row is then rowWidth - 1.
    static void ToGrid(int32_t number, int32_t rowWidth, bool startAtZero, int32_t& rowPos, int32_t& colPos);
    static void ToGrid(int32_t number, int32_t rowWidth, float& rowPos, float& colPos);
    static void ToGrid(int32_t number, int32_t rowWidth, bool startAtZero, float& rowPos, float& colPos);
    static void ToGrid(int32_t number, int32_t rowWidth, engine::Vector2& gridPos);
    static void ToGrid(int32_t number, int32_t rowWidth, bool startAtZero, engine::Vector2& gridPos);
    static IntPair ToGridPair(int32_t number, int32_t rowWidth, bool startAtZero = false);
    static engine::Vector2 ToGridVector(int32_t number, int32_t rowWidth, bool startAtZero = false);
    static float ToZollyDistance(float fieldOfView);
    static float ToZollyDistance(float fieldOfView, float startingFieldOfView);
    static float ToZollyDistance(float fieldOfView, float startingFieldOfView, float multIfLesserThanStarting,
                                 float multIfGreaterThanStarting);
    static Quad WithinRanges(float distanceSigned, const Range& rangePos, const Range& rangeNeg,
                             float& distancePercent);
    // [entriesNeeded][partsPerEntry] positions into a flat parameter list.
    static std::vector<std::vector<int32_t>> ToParamsIndices(int32_t paramsLength, int32_t entriesNeeded,
                                                             int32_t partsPerEntry);

private:
    // One helper for both units: getInMinutes chooses which number totalSince receives.
    static bool TryGetTimeSince(std::optional<engine::DateTime> givenDateTime, bool getInMinutes,
                                int32_t& totalSince);
    static bool TryGetTimeSince(std::string_view givenDateTimeString, bool getInMinutes, int32_t& totalSince);
};

template <class T>
bool MathUtils::IndexIsWithin(int32_t index, const std::vector<T>* array) {
    // A null array has no valid index. The test comes first because size() would read through the
    // pointer.
    if (array == nullptr) {
        return false;
    }
    // Cast to int before subtracting: on an empty vector that gives 0..-1, which holds no index,
    // whereas size() - 1 in size_t would wrap to a huge bound.
    return IsWithin(index, 0, static_cast<int32_t>(array->size()) - 1);
}

template <class T>
bool MathUtils::IndexIsNotWithin(int32_t index, const std::vector<T>* array) {
    // Both tests answer false for a null array, so this is not a plain negation there: false does
    // not prove that the index can be used.
    if (array == nullptr) {
        return false;
    }
    return !IndexIsWithin(index, array);
}

template <class T>
int32_t MathUtils::GetLength(const std::vector<T>* array) {
    // A missing array and an empty one look the same to the caller. size() is cast, as lengths are
    // int32_t in this class.
    return array == nullptr ? 0 : static_cast<int32_t>(array->size());
}

template <class T>
bool MathUtils::ArrayContains(const std::vector<T>& array, const T& queryValue) {
    // Scans from the front and stops at the first match; an empty vector goes straight to false.
    // operator== decides, so floats must match exactly and a NaN is never found.
    for (const T& element : array) {
        if (element == queryValue) {
            return true;
        }
    }
    return false;
}

template <class T>
bool MathUtils::ArrayContainsNot(const std::vector<T>& array, const T& queryValue) {
    return !ArrayContains(array, queryValue);
}

}  // namespace game
