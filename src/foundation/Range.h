/*
 * Declares two parallel value types, one over float and one over int32_t, that hold a lower bound,
 * an upper bound and a stored Length. Queries are const and leave the range untouched, while
 * setters and shifts change the bounds and then refresh Length. The fields are public, so code
 * that writes a bound directly takes on that refresh itself by calling CalculateLength. Most
 * operations are virtual, which lets a subclass change containment, wrapping or mutation
 * separately.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

// Float and integer ranges, nested in MathUtils (MathUtils::Range, MathUtils::RangeInt);
// include "foundation/MathUtils.h" to use them. Neither orders its bounds, and every question
// answers exactly as the MathUtils static of the same kind does with (Min, Max).
namespace game::mathutils {

// There is no default constructor, so a class with a Range member has to give it bounds in its own
// constructor or in a member initializer.
class Range {
public:
    // Explicit, so a bare float does not silently turn into a range that starts at 0.
    explicit Range(float max);
    Range(float min, float max);
    virtual ~Range() = default;

    void InitializeRange(float min, float max);
    void CalculateLength();  // Length = |Max - Min|

    float Random() const;  // one draw of the shared random source
    float Average() const;
    float Distance() const;

    // A subclass that overrides just one overload hides the others of that name when called
    // through the subclass type, unless it adds a using declaration.
    virtual bool Contains(float value) const;
    virtual bool Contains(float value, bool& wasBelow) const;
    virtual bool Contains(float value, float& overshoot) const;
    virtual bool Contains(float value, bool& wasBelow, float& overshoot) const;
    virtual bool ContainsNot(float value) const;
    virtual bool ContainsNot(float value, bool& wasBelow) const;
    virtual bool ContainsNot(float value, float& overshoot) const;
    virtual bool ContainsNot(float value, bool& wasBelow, float& overshoot) const;
    // Within and Between are separate families that go to different MathUtils statics, so
    // overriding one has no effect on the other.
    virtual bool HasWithin(float value) const;
    virtual bool HasWithin(float value, bool& wasBelow) const;
    virtual bool HasWithin(float value, float& overshoot) const;
    virtual bool HasWithin(float value, bool& wasBelow, float& overshoot) const;
    virtual bool HasNotWithin(float value) const;
    virtual bool HasNotWithin(float value, bool& wasBelow) const;
    virtual bool HasNotWithin(float value, float& overshoot) const;
    virtual bool HasNotWithin(float value, bool& wasBelow, float& overshoot) const;
    virtual bool HasBetween(float value) const;
    virtual bool HasBetween(float value, bool& wasBelow) const;
    virtual bool HasBetween(float value, float& overshoot) const;
    virtual bool HasBetween(float value, bool& wasBelow, float& overshoot) const;
    virtual bool HasNotBetween(float value) const;
    virtual bool HasNotBetween(float value, bool& wasBelow) const;
    virtual bool HasNotBetween(float value, float& overshoot) const;
    virtual bool HasNotBetween(float value, bool& wasBelow, float& overshoot) const;
    virtual bool DoesBorder(float value) const;  // approximately equal to either bound
    virtual bool DoesNotBorder(float value) const;
    virtual float Clamped(float value) const;
    virtual float Indexed(float value) const;    // cyclic wrap into the range
    virtual float Rebounded(float value) const;  // folded back at the bounds

    virtual void SetMin(float newMin);
    virtual void SetMax(float newMax);
    virtual void Set(float newMin, float newMax);
    virtual void ShiftMin(float by);
    virtual void ShiftMax(float by);
    virtual void Shift(float by);

    // The percent conversions are not virtual: a subclass influences them only through the values
    // of Min and Max.
    float ToPercent(float value, bool inverse = false) const;
    float ToPercent01(float value, bool inverse = false) const;
    float FromPercent(float percent, bool inverse = false) const;
    float FromPercent01(float percent, bool inverse = false) const;

    virtual std::string ToString() const;
    // Not virtual, unlike the overload without parameters. Calling it through a Range gives this
    // class's text even if a subclass replaces ToString().
    std::string ToString(bool includeLength) const;

    float Min = 0.0f;
    float Max = 0.0f;
    float Length = 0.0f;  // as last computed; assigning Min or Max does not update it
};

// Integer counterpart of Range. It has fewer overloads: no query reports the side and the
// overshoot in the same call.
class RangeInt {
public:
    // The field initializers below make this a consistent range of 0 to 0 with Length 0 and index
    // mode off.
    RangeInt() = default;
    explicit RangeInt(int32_t max);
    RangeInt(int32_t min, int32_t max);
    RangeInt(int32_t max, bool indexMode);
    RangeInt(int32_t min, int32_t max, bool indexMode);
    virtual ~RangeInt() = default;

    void InitializeIntRange(int32_t min, int32_t max, bool indexMode);
    void CalculateLength();  // |Max - Min|, plus 1 in index mode

    int32_t Random() const;  // one draw of the shared random source
    int32_t GetRandomWithin() const;
    // Not const, so it cannot be called through a const RangeInt; cast Min there instead.
    float MinAsFloat();  // caches (float)Min on first read
    void SetMinAsFloat(float value);
    float MaxAsFloat();
    void SetMaxAsFloat(float value);

    virtual bool Contains(int32_t value) const;
    virtual bool Contains(int32_t value, bool& wasBelow) const;
    virtual bool Contains(int32_t value, int32_t& overshoot) const;
    virtual bool ContainsNot(int32_t value) const;
    virtual bool ContainsNot(int32_t value, bool& wasBelow) const;
    virtual bool ContainsNot(int32_t value, int32_t& overshoot) const;
    virtual bool HasWithin(int32_t value) const;
    virtual bool HasWithin(int32_t value, bool& wasBelow) const;
    virtual bool HasWithin(int32_t value, int32_t& overshoot) const;
    virtual bool HasNotWithin(int32_t value) const;
    virtual bool HasNotWithin(int32_t value, bool& wasBelow) const;
    virtual bool HasNotWithin(int32_t value, int32_t& overshoot) const;
    virtual bool HasBetween(int32_t value) const;
    virtual bool HasBetween(int32_t value, bool& wasBelow) const;
    virtual bool HasBetween(int32_t value, int32_t& overshoot) const;
    virtual bool HasNotBetween(int32_t value) const;
    virtual bool HasNotBetween(int32_t value, bool& wasBelow) const;
    virtual bool HasNotBetween(int32_t value, int32_t& overshoot) const;
    virtual bool DoesBorder(int32_t value) const;
    virtual bool DoesNotBorder(int32_t value) const;
    virtual int32_t Clamped(int32_t value) const;
    virtual int32_t Indexed(int32_t value) const;  // cyclic wrap into Min..Max, both ends included
    virtual int32_t Rebounded(int32_t value) const;

    virtual void SetMin(int32_t newMin);
    virtual void SetMax(int32_t newMax);
    virtual void SetMinMax(int32_t newMin, int32_t newMax);
    virtual void ShiftMin(int32_t by);
    virtual void ShiftMax(int32_t by);
    virtual void ShiftMinMax(int32_t by);

    // Moves intToShift and returns the result; the range itself stays unchanged, unlike with
    // ShiftMin, ShiftMax and ShiftMinMax. The four methods below are this call with a step of 1 or
    // -1.
    virtual int32_t Shifted(int32_t intToShift, int32_t shiftAmnt, bool inclusive) const;
    virtual int32_t GetAppendedWithin(int32_t value) const;
    virtual int32_t GetDescendedWithin(int32_t value) const;
    virtual int32_t GetAppendedBetween(int32_t value) const;
    virtual int32_t GetDescendedBetween(int32_t value) const;

    float ToPercent(int32_t value, bool inverse = false) const;
    // The argument type chooses between the two overloads. A double converts equally well to
    // int32_t and to float, so passing one is ambiguous and does not compile; write 2.5f, not 2.5.
    float ToPercent(float value, bool inverse = false) const;
    float FromPercent(float percent, bool inverse = false) const;

    virtual std::string ToString() const;  // "Range: Min to Max, length: Length"

    // Empty means not read or set since the bound last went through a setter or shift. MinAsFloat
    // then fills it from Min.
    std::optional<float> minFloat;
    std::optional<float> maxFloat;
    // Feeds into Length only when CalculateLength runs, so changing it directly calls for a
    // recalculation. Containment and wrapping do not look at it.
    bool indexMode = false;
    // Assigning Min or Max directly bypasses both the Length update and the clearing of the cached
    // float. SetMin, SetMax and SetMinMax take care of both.
    int32_t Min = 0;
    int32_t Max = 0;
    int32_t Length = 0;
};

}  // namespace game::mathutils
