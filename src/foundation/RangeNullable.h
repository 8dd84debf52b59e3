/*
 * Declares a float interval whose ends may be absent, and a pair that answers for two axes by
 * delegating to one Range each. The nullable range stores its ends beside flags and a length
 * derived from them, all public, so a direct write to an end leaves the derived values as they
 * were until CalculateLength runs. The pair holds no state besides its two axis ranges: its inline
 * vector overloads unpack into the float overloads, which ask x and y separately and combine the
 * answers.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/Math3D.h"
#include "foundation/Range.h"

// A float range with optional bounds and a pair of ranges for x and y
// (MathUtils::RangeNullable, MathUtils::RangePair).
namespace game::mathutils {

// An absent bound sets no limit on its side. Within is open and Between closed here, as in
// the nullable-bound statics. No change reorders the bounds.
class RangeNullable {
public:
    // Two bare std::nullopt arguments fit both constructors equally well and do not compile;
    // giving one of them a type, as in std::optional<float>(), settles the choice.
    RangeNullable(std::optional<int32_t> min, std::optional<int32_t> max);
    RangeNullable(std::optional<float> min, std::optional<float> max);
    virtual ~RangeNullable() = default;

    void InitializeRange(std::optional<float> min, std::optional<float> max);  // orders two present bounds
    void CalculateLength();                                                    // the four flags and Length

    float Random() const;  // -1 unless both bounds are present; else one draw
    float Average() const;
    float Distance() const;

    // The second argument's type picks the overload. A non-const reference binds just to a
    // variable of that exact type, so a literal, or an int passed for the float, is rejected. A
    // subclass that overrides one form hides the others of the same name unless it adds a using
    // declaration.
    virtual bool Contains(float value) const;
    virtual bool Contains(float value, bool& wasBelow) const;
    virtual bool Contains(float value, float& overshoot) const;
    virtual bool ContainsNot(float value) const;
    virtual bool ContainsNot(float value, bool& wasBelow) const;
    virtual bool ContainsNot(float value, float& overshoot) const;
    virtual bool HasWithin(float value) const;
    virtual bool HasWithin(float value, bool& wasBelow) const;
    virtual bool HasWithin(float value, float& overshoot) const;
    virtual bool HasNotWithin(float value) const;
    virtual bool HasNotWithin(float value, bool& wasBelow) const;
    virtual bool HasNotWithin(float value, float& overshoot) const;
    virtual bool HasBetween(float value) const;
    virtual bool HasBetween(float value, bool& wasBelow) const;
    virtual bool HasBetween(float value, float& overshoot) const;
    virtual bool HasNotBetween(float value) const;
    virtual bool HasNotBetween(float value, bool& wasBelow) const;
    virtual bool HasNotBetween(float value, float& overshoot) const;
    virtual bool DoesBorder(float value) const;
    virtual bool DoesNotBorder(float value) const;
    virtual float Clamped(float value) const;
    float ToPercent(float value, bool inverse = false) const;  // -1 unless both bounds are present
    float FromPercent(float percent, bool inverse = false) const;

    virtual void SetMin(std::optional<float> newMin);
    virtual void SetMax(std::optional<float> newMax);
    virtual void Set(std::optional<float> newMin, std::optional<float> newMax);
    virtual void ShiftMin(float ammount, bool shiftNull);
    virtual void ShiftMax(float ammount, bool shiftNull);
    // With two arguments this form is chosen even if the second is a float, which converts to
    // bool: Shift(1.0f, 2.0f) means amount 1 with shiftNull true. Separate amounts need the third
    // argument spelled out. The same holds for Compress and Expand.
    virtual void Shift(float ammount, bool shiftNull);
    virtual void Compress(float ammount, bool shiftNull);  // Min up, Max down
    virtual void Expand(float ammount, bool shiftNull);    // Min down, Max up
    virtual void Shift(float minsAmmount, float maxsAmmount, bool shiftNull);
    virtual void Compress(float minsAmmount, float maxsAmmount, bool shiftNull);
    virtual void Expand(float minsAmmount, float maxsAmmount, bool shiftNull);
    void AlterBy(float minsAmmount, float maxsAmmount, bool shiftNull, bool reverseShiftMin,
                 bool reverseShiftMax);
    void AlterMinBy(float ammount, bool shiftNull,
                    bool reverseShift);  // an absent bound becomes ammount when shiftNull
    void AlterMaxBy(float ammount, bool shiftNull, bool reverseShift);

    virtual std::string ToString() const;
    std::string ToString(bool includeLength) const;

    std::optional<float> Min;
    std::optional<float> Max;
    // The starting values of the four flags agree with two empty bounds, which is why the negated
    // pair begins as true.
    bool HasValues = false;
    bool HasAValue = false;
    bool HasNotValues = true;
    bool HasNoValues = true;
    // Optional because an interval without one of its ends has no finite length.
    std::optional<float> Length;
};

// Two ranges for the x and y axes of a 2D value; both-axis members act on x first.
class RangePair {
public:
    RangePair(float maxX, float maxY);
    // Arguments are grouped by axis, not by end: (0, 10, -5, 5) names x as 0 to 10 and y as -5 to
    // 5. All are floats, so a mixed-up order still compiles.
    RangePair(float minX, float maxX, float minY, float maxY);
    virtual ~RangePair() = default;

    void InitializeRangePair(float minX, float maxX, float minY, float maxY);
    float MinX() const { return rangeX.Min; }
    float MaxX() const { return rangeX.Max; }
    float MinY() const { return rangeY.Min; }
    float MaxY() const { return rangeY.Max; }

    // The fixed order lets a repeated random sequence give the same pair again. Drawing both as
    // arguments of a single call would leave the order to the compiler.
    engine::Vector2 Random() const;  // drawn x first
    float RandomX() const { return rangeX.Random(); }
    float RandomY() const { return rangeY.Random(); }
    engine::Vector2 Average() const { return engine::Vector2(rangeX.Average(), rangeY.Average()); }
    float AverageX() const { return rangeX.Average(); }
    float AverageY() const { return rangeY.Average(); }
    engine::Vector2 Distance() const { return engine::Vector2(rangeX.Distance(), rangeY.Distance()); }
    float DistanceX() const { return rangeX.Distance(); }
    float DistanceY() const { return rangeY.Distance(); }
    bool Contains(engine::Vector2 value) const { return Contains(value.x, value.y); }
    // Both axes must accept the value; y is not tested once x has failed.
    bool Contains(float x, float y) const { return rangeX.Contains(x) && rangeY.Contains(y); }
    bool ContainsX(float x) const { return rangeX.Contains(x); }
    bool ContainsY(float y) const { return rangeY.Contains(y); }
    bool ContainsNot(engine::Vector2 value) const { return ContainsNot(value.x, value.y); }
    // Needs both axes to report the value outside, so it is not the negation of the two-axis
    // Contains. A point outside on x but inside on y gets false here.
    bool ContainsNot(float x, float y) const { return rangeX.ContainsNot(x) && rangeY.ContainsNot(y); }
    bool ContainsNotX(float x) const { return rangeX.ContainsNot(x); }
    bool ContainsNotY(float y) const { return rangeY.ContainsNot(y); }
    engine::Vector2 Clamp(engine::Vector2 value) const { return Clamp(value.x, value.y); }
    engine::Vector2 Clamp(float x, float y) const {
        return engine::Vector2(rangeX.Clamped(x), rangeY.Clamped(y));
    }
    float ClampX(float x) const { return rangeX.Clamped(x); }
    float ClampY(float y) const { return rangeY.Clamped(y); }
    engine::Vector2 ToPercent(engine::Vector2 value, bool inverse = false) const;
    engine::Vector2 ToPercent(float x, float y, bool inverse = false) const;
    float ToPercentX(float x, bool inverse = false) const { return rangeX.ToPercent(x, inverse); }
    float ToPercentY(float y, bool inverse = false) const { return rangeY.ToPercent(y, inverse); }
    engine::Vector2 FromPercent(engine::Vector2 percent, bool inverse = false) const;
    engine::Vector2 FromPercent(float x, float y, bool inverse = false) const;
    float FromPercentX(float x, bool inverse = false) const { return rangeX.FromPercent(x, inverse); }
    float FromPercentY(float y, bool inverse = false) const { return rangeY.FromPercent(y, inverse); }
    bool DoesBorder(engine::Vector2 value, bool requireBoth) const {
        return DoesBorder(value.x, value.y, requireBoth);
    }
    bool DoesBorder(float x, float y, bool requireBoth) const;
    bool DoesBorderX(float x) const { return rangeX.DoesBorder(x); }
    bool DoesBorderY(float y) const { return rangeY.DoesBorder(y); }

    // The setters hand the value straight to the axis range. The pair caches nothing, so it has
    // nothing to refresh afterwards.
    virtual void SetMinX(float newMin) { rangeX.SetMin(newMin); }
    virtual void SetMaxX(float newMax) { rangeX.SetMax(newMax); }
    virtual void SetMinY(float newMin) { rangeY.SetMin(newMin); }
    virtual void SetMaxY(float newMax) { rangeY.SetMax(newMax); }
    // Goes to the axis range directly and not through SetMinX and SetMaxX, so an override of those
    // two is not reached from here.
    virtual void SetX(float newMinX, float newMaxX) { rangeX.Set(newMinX, newMaxX); }
    virtual void SetY(float newMinY, float newMaxY) { rangeY.Set(newMinY, newMaxY); }
    virtual void ShiftMinX(float by) { rangeX.ShiftMin(by); }
    virtual void ShiftMaxX(float by) { rangeX.ShiftMax(by); }
    virtual void ShiftMinY(float by) { rangeY.ShiftMin(by); }
    virtual void ShiftMaxY(float by) { rangeY.ShiftMax(by); }
    // The vector form and the single-amount form both end in the two-float virtual, so overriding
    // that one changes all three. The Shift forms below are chained the same way.
    virtual void ShiftMax(engine::Vector2 by) { ShiftMax(by.x, by.y); }
    virtual void ShiftMax(float byX, float byY);
    virtual void ShiftMax(float by) { ShiftMax(by, by); }
    virtual void Shift(engine::Vector2 by) { Shift(by.x, by.y); }
    virtual void Shift(float byX, float byY);
    virtual void Shift(float by) { Shift(by, by); }
    virtual void ShiftX(float by) { rangeX.Shift(by); }
    virtual void ShiftY(float by) { rangeY.Shift(by); }

    std::string ToStringX() const { return rangeX.ToString(); }
    std::string ToStringY() const { return rangeY.ToString(); }
    std::string ToStringX(bool includeLength) const { return rangeX.ToString(includeLength); }
    std::string ToStringY(bool includeLength) const { return rangeY.ToString(includeLength); }
    virtual std::string ToString() const { return ToString(true, false); }
    // A lone flag means bracket here, whereas in ToStringX and ToStringY it means includeLength.
    std::string ToString(bool bracket) const { return ToString(bracket, false); }
    std::string ToString(bool bracket, bool includeLengths) const;

    // Both ranges are public, so a change made directly on one bypasses the virtual setters and
    // shifts above.
    Range rangeX{0.0f};
    Range rangeY{0.0f};
};

}  // namespace game::mathutils
