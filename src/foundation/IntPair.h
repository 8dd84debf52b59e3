/*
 * Defines small value types: two or three integers, the same with components that may be absent,
 * an int with a float, and a list that keeps such pairs in float order. The tuples are plain data
 * with public fields. On IntPair and IntTrio operator== looks at every component, while the Equals
 * overloads that take fewer numbers look only at the leading ones, so the two are not
 * interchangeable. The std::hash specialisations at the end let both serve as unordered map keys
 * and have to agree with operator==: equal tuples must hash alike.
 */
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Math3D.h"

// Integer tuples used as grid coordinates and map keys. They are nested in MathUtils
// (MathUtils::IntPair and friends); include "foundation/MathUtils.h" to use them.
namespace game::mathutils {

struct IntPair {
    int32_t x = 0;
    int32_t y = 0;

    IntPair() = default;
    // explicit keeps a plain int from turning into a pair unnoticed where an IntPair is expected.
    explicit IntPair(int32_t x);  // (x, 0)
    IntPair(int32_t x, int32_t y);
    // A mixed call such as IntPair(1, 2.0f) fits this form and the int form equally well and does
    // not compile; convert one argument first.
    IntPair(float x, float y);             // each component floored
    explicit IntPair(engine::Vector2 xy);  // floored
    explicit IntPair(engine::Vector3 xy);  // floored; z ignored

    int32_t Product() const;  // x * y, wrapping
    engine::Vector2 ToVector() const;
    bool Equals(engine::Vector2 xy) const;  // approximately equal components
    static IntPair Zero();
    static IntPair One();

    bool Equals(IntPair otherIntPair) const;
    bool Equals(int32_t x) const;  // y is not compared
    bool Equals(int32_t x, int32_t y) const;
    std::vector<int32_t> ToArray() const;

    static bool AreEqual(IntPair first, IntPair second);
    static bool AreNotEqual(IntPair first, IntPair second);
    static bool Equals(IntPair intPair, int32_t x);
    static bool Equals(IntPair intPair, int32_t x, int32_t y);
    static bool Equals(IntPair intPair, engine::Vector2 xy);
    static bool Equals(IntPair intPair, engine::Vector3 xyz);  // z ignored

    std::string ToString() const;  // "x, y"

    bool operator==(const IntPair&) const = default;  // map keys compare every component
};

struct IntTrio {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;

    IntTrio() = default;
    explicit IntTrio(int32_t x);
    IntTrio(int32_t x, int32_t y);
    IntTrio(int32_t x, int32_t y, int32_t z);
    explicit IntTrio(const std::vector<int32_t>& xyz);  // needs three elements
    IntTrio(float x, float y, float z);                 // each component floored
    explicit IntTrio(engine::Vector3 xyz);              // each component floored
    engine::Vector3 ToVector() const;
    bool Equals(engine::Vector2 xy) const;  // z ignored
    bool Equals(engine::Vector3 xyz) const;

    static IntTrio One();
    static IntTrio Zero();
    int32_t Product() const;  // wrapping

    bool Equals(IntTrio otherIntTrio) const;
    // The shorter overloads ignore what they are not given: (1, 2, 3) equals 1, and equals (1, 2).
    bool Equals(int32_t x) const;
    bool Equals(int32_t x, int32_t y) const;
    bool Equals(int32_t x, int32_t y, int32_t z) const;
    std::vector<int32_t> ToArray() const;

    static bool AreEqual(IntTrio first, IntTrio second);
    static bool AreNotEqual(IntTrio first, IntTrio second);
    static bool Equals(IntTrio intTrio, int32_t x);
    static bool Equals(IntTrio intTrio, int32_t x, int32_t y);
    static bool Equals(IntTrio intTrio, int32_t x, int32_t y, int32_t z);
    static bool Equals(IntTrio intTrio, engine::Vector2 xy);
    static bool Equals(IntTrio intTrio, engine::Vector3 xyz);

    std::string ToString() const;  // "x, y, z"

    bool operator==(const IntTrio&) const = default;
};

// Each component is present or absent on its own. x() and y() read an absent one as 0, so a stored
// 0 and an absence look alike there; HasValueX and HasValueY tell them apart.
struct IntPairNullable {
    std::optional<int32_t> nullableX;
    std::optional<int32_t> nullableY;

    IntPairNullable() = default;
    explicit IntPairNullable(int32_t x);
    IntPairNullable(int32_t x, int32_t y);
    explicit IntPairNullable(std::optional<int32_t> x);
    IntPairNullable(std::optional<int32_t> x, std::optional<int32_t> y);

    int32_t x() const;  // 0 when absent
    int32_t y() const;
    void SetX(int32_t value);  // makes the component present
    void SetY(int32_t value);

    bool HasValueX() const { return nullableX.has_value(); }
    bool IsNotNullX() const { return HasValueX(); }
    bool HasValueY() const { return nullableY.has_value(); }
    bool IsNotNullY() const { return HasValueY(); }
    bool HasNotValueX() const { return !HasValueX(); }
    bool IsNullX() const { return !HasValueX(); }
    bool HasNotValueY() const { return !HasValueY(); }
    bool IsNullY() const { return !HasValueY(); }
    bool HasAValue() const { return HasValueX() || HasValueY(); }
    bool HasValues() const { return HasValueX() && HasValueY(); }
    // Not the opposite of IsNull: with only one component present both answer false. The opposite
    // of this test is HasNull.
    bool IsNotNull() const { return HasValues(); }
    bool HasOneValue() const { return HasValueX() != HasValueY(); }
    bool OneNull() const { return HasOneValue(); }
    bool HasNoValues() const { return !HasValueX() && !HasValueY(); }
    bool IsNull() const { return HasNoValues(); }
    bool HasNull() const { return !HasValueX() || !HasValueY(); }

    std::string ToString() const;  // "Null", or each part's number or "NULL"
};

// Has no setter that makes a component absent again; that takes a write to the public optional.
struct NIntTrio {
    std::optional<int32_t> nullableX;
    std::optional<int32_t> nullableY;
    std::optional<int32_t> nullableZ;

    NIntTrio() = default;
    explicit NIntTrio(int32_t x);
    NIntTrio(int32_t x, int32_t y);
    NIntTrio(int32_t x, int32_t y, int32_t z);

    int32_t x() const;  // 0 when absent
    int32_t y() const;
    int32_t z() const;
    void SetX(int32_t value);
    void SetY(int32_t value);
    void SetZ(int32_t value);

    bool IsNullX() const { return !nullableX.has_value(); }
    bool IsNullY() const { return !nullableY.has_value(); }
    bool IsNullZ() const { return !nullableZ.has_value(); }
    bool IsNull() const { return IsNullX() && IsNullY() && IsNullZ(); }
    bool HasNull() const { return IsNullX() || IsNullY() || IsNullZ(); }

    std::string ToString() const;
};

// IntFloatSort stores the insertion number in intValue and sorts by floatValue.
struct IntFloat {
    int32_t intValue = 0;
    float floatValue = 0.0f;

    IntFloat() = default;
    explicit IntFloat(int32_t intValue);
    IntFloat(int32_t intValue, float floatValue);

    std::string ToString() const;  // "int, float"
};

// A fixed-capacity list of IntFloat kept in ascending order of the float; ties keep their
// insertion order. Built from floats it is an argsort of them.
class IntFloatSort {
public:
    explicit IntFloatSort(int32_t length);
    explicit IntFloatSort(const std::vector<float>& orderedFloatValues);

    void Add(float nextFloat);  // throws IndexOutOfRangeException when full
    int32_t LastIndex() const { return lastIndex_; }
    // Stored unchecked: the readers test against the array size as well, and Add rejects a slot
    // outside it. IsEmpty is not updated.
    void SetLastIndex(int32_t value) { lastIndex_ = value; }
    int32_t operator[](int32_t index) const;  // the entry's tag, -1 outside 0..LastIndex
    bool ContainsIndex(int32_t queryIndex) const;
    void Clear();
    std::vector<int32_t> GetAsArray() const;
    std::string ToString() const;
    std::string ToString(std::string_view elementSpacer) const;

    // The capacity asked for, not the number of entries in use, which is LastIndex() + 1.
    int32_t Length = 0;
    bool IsEmpty = true;

private:
    std::vector<IntFloat> sortedArray;
    // -1 means nothing is in use, so the first Add lands in slot 0.
    int32_t lastIndex_ = -1;
};

}  // namespace game::mathutils

template <>
struct std::hash<game::mathutils::IntPair> {
    size_t operator()(const game::mathutils::IntPair& p) const noexcept {
        // x fills the upper 32 bits and y the lower. The casts to uint32_t come first because a
        // negative y widened directly would set the upper bits too and wipe out x; (1, -1) packs
        // to 0x00000001FFFFFFFF.
        return std::hash<uint64_t>{}((static_cast<uint64_t>(static_cast<uint32_t>(p.x)) << 32) |
                                     static_cast<uint32_t>(p.y));
    }
};

template <>
struct std::hash<game::mathutils::IntTrio> {
    size_t operator()(const game::mathutils::IntTrio& t) const noexcept {
        size_t h = std::hash<int32_t>{}(t.x);
        // Multiplying before each xor makes the order of the components count, so (1, 2, 3) and
        // (3, 2, 1) usually hash apart. size_t is unsigned, so overflow simply wraps.
        h = h * 1000003u ^ std::hash<int32_t>{}(t.y);
        return h * 1000003u ^ std::hash<int32_t>{}(t.z);
    }
};
