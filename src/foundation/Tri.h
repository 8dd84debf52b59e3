#pragma once
#include <cstdint>
#include <string>

// Flag values with a refinement. Tri and Quad are nested in MathUtils (MathUtils::Tri,
// MathUtils::Quad); include "foundation/MathUtils.h" to use them by those names.
namespace game::mathutils {

// A boolean with a special refinement: False, True or Special. Setters rewrite both flags.
struct Tri {
    bool boolean = false;
    bool special = false;

    Tri() = default;
    explicit Tri(bool isTrue);
    Tri(bool isTrue, bool isSpecial);
    explicit Tri(int32_t value);  // 0 False, 1 True, 2 Special; others are logged

    bool Value() const { return boolean; }
    void SetValue(bool v) { Assign(v, false); }
    bool IsTrue() const { return boolean; }
    void SetIsTrue(bool v) { Assign(v, false); }
    bool Boolean() const { return boolean; }
    void SetBoolean(bool v) { Assign(v, false); }
    bool IsFalse() const { return !boolean; }
    void SetIsFalse(bool v) { Assign(!v, false); }
    bool Special() const { return special; }
    void SetSpecial(bool v) { Assign(v, v); }
    bool IsSpecialTrue() const { return special; }
    void SetIsSpecialTrue(bool v) { Assign(v, v); }
    bool IsNormal() const { return !special; }
    void SetIsNormal(bool v) { Assign(!v, !v); }
    bool IsNormalTrue() const { return boolean && !special; }
    void SetIsNormalTrue(bool v) { Assign(v, !v); }
    bool IsNotSpecialTrue() const { return !special; }
    bool IsNotNormalTrue() const { return !boolean || special; }

    std::string ToString() const;  // "Special", "True" or "False"

private:
    void Assign(bool b, bool s) {
        boolean = b;
        special = s;
    }
};

// The same two flags read as four states; a setter of one flag leaves the other alone.
struct Quad {
    bool boolean = false;
    bool special = false;

    Quad() = default;
    explicit Quad(bool isTrue);
    Quad(bool isTrue, bool isSpecial);
    explicit Quad(int32_t value);  // 0 False, 1 True, 2 Special True, 3 Special False

    bool Value() const { return boolean; }
    void SetValue(bool v) { boolean = v; }
    bool IsTrue() const { return boolean; }
    void SetIsTrue(bool v) { boolean = v; }
    bool Boolean() const { return boolean; }
    void SetBoolean(bool v) { boolean = v; }
    bool IsFalse() const { return !boolean; }
    void SetIsFalse(bool v) { boolean = !v; }
    bool Special() const { return special; }
    void SetSpecial(bool v) { special = v; }
    bool IsSpecial() const { return special; }
    void SetIsSpecial(bool v) { special = v; }
    bool IsNormal() const { return !special; }
    void SetIsNormal(bool v) { special = !v; }
    bool IsNormalTrue() const { return boolean && !special; }
    void SetIsNormalTrue(bool v) { Assign(v, !v); }
    bool IsNormalFalse() const { return !boolean && !special; }
    void SetIsNormalFalse(bool v) { Assign(!v, !v); }
    bool IsSpecialTrue() const { return boolean && special; }
    void SetIsSpecialTrue(bool v) { Assign(v, v); }
    bool IsSpecialFalse() const { return !boolean && special; }
    void SetIsSpecialFalse(bool v) { Assign(!v, v); }
    bool HasTrue() const { return boolean || special; }
    bool HasFalse() const { return !boolean || !special; }

    std::string ToString() const;  // "True", "False", "Special True" or "Special False"

private:
    void Assign(bool b, bool s) {
        boolean = b;
        special = s;
    }
};

}  // namespace game::mathutils

namespace game {

// Three floats and a flag; the float -1 marks a component as absent.
struct floatTriBool {
    static constexpr const char* classCode = "FTB";
    static constexpr float nullCode = -1.0f;

    float i = 0.0f;
    float j = 0.0f;
    float k = 0.0f;
    bool boolean = false;

    floatTriBool() = default;
    floatTriBool(float i, bool boolean);
    floatTriBool(float i, float j, bool boolean);
    floatTriBool(float i, float j, float k, bool boolean);

    bool isNull() const;                   // all three absent
    bool hasNull() const;                  // at least one absent
    float Get(int32_t index) const;        // -1 and a logged range error outside 0..2
    void Set(int32_t index, float value);  // dropped and logged outside 0..2
    void Nullify();
    bool NotNull(int32_t index) const;  // true and logged outside 0..2
    static void PrintRangeError(int32_t index);
};

}  // namespace game
