/*
 * Gives generic code one set of numeric operations over int32_t, float, int pairs, strings and
 * bools. The constructor records which kind Type is, and the operations then switch on that
 * record, convert their arguments to the kind, compute, and convert back. Kinds without a meaning
 * for an operation fall through to a default value, or to false in the comparisons. The
 * comparisons build on one another: the absolute forms use AbsOf and then the plain forms, which
 * compare magnitudes.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/runtime/Format.h"
#include "engine/runtime/Utf16.h"
#include "foundation/TypeUtils.h"
#include "foundation/GameLog.h"

namespace game {

// Classifies Type once and does the arithmetic generic numeric code needs. Every argument is
// converted to the stored kind first and the result back to Type.
template <class Type>
class TypeUtils::TypeInterface {
public:
    // Null means Type matched none of the handled kinds; operations then return defaults and
    // comparisons return false.
    enum class StoredType : int32_t {
        Integer = 0,
        IntegerPair = 1,
        Float = 2,
        String = 3,
        Bool = 4,
        Null = 5
    };

    // A virtual call made during base construction reaches the base version, so this path logs
    // with this class's own TryDebugError.
    TypeInterface() { StoreType(); }
    virtual ~TypeInterface() = default;

    StoredType GetStoredType() const { return storedType; }
    Type GetZeroValue() const { return Fixed(0); }
    Type GetOneValue() const { return Fixed(1); }
    Type GetSentinalValue() const { return Fixed(-1); }
    Type AbsOf(const Type& value) const;
    Type SumOf(const Type& firstValue, const Type& secondValue) const;
    Type Divide(const Type& dividee, const Type& divider) const;  // integer kinds: divider 0 throws
    float DivideByIntAsFloat(const Type& dividee, int32_t divider) const;
    Type DivideByInt(const Type& dividee, int32_t divider) const;
    bool IsSmaller(const Type& firstValue, const Type& secondValue) const;
    bool IsLarger(const Type& firstValue, const Type& secondValue) const;
    bool IsAbsSmaller(const Type& firstValue, const Type& secondValue) const;
    bool IsAbsLarger(const Type& firstValue, const Type& secondValue) const;

protected:
    // Tag for derived classes. Their constructor must call StoreType() itself, when their
    // TryDebugError override is already in effect; until then storedType stays Null and operations
    // return defaults.
    struct Deferred {};
    explicit TypeInterface(Deferred) {}  // the derived type classifies, so its own error text is used

    void StoreType();
    virtual void TryDebugError(std::string_view debugAction) const;

    StoredType storedType = StoredType::Null;

private:
    using IntPair = MathUtils::IntPair;
    // The switches run on a runtime value, so all their cases are compiled for each known Type.
    // Convert must therefore compile for every pairing of Type and kind used there, even those
    // that never run.
    template <class K>
    static K As(const Type& value) {
        return TypeUtils::Convert<K>(value);
    }
    template <class K>
    static Type Back(const K& value) {
        return TypeUtils::Convert<Type>(value);
    }
    Type Fixed(int32_t which) const;
    static double Magnitude(const Type& value, StoredType kind);
    static int32_t IntegerDivide(int32_t a, int32_t b);
};

// Matches exact types only: double or int64_t isn't treated as Float or Integer but is logged and
// stored as Null.
template <class Type>
void TypeUtils::TypeInterface<Type>::StoreType() {
    if constexpr (std::is_same_v<Type, float>) {
        storedType = StoredType::Float;
    } else if constexpr (std::is_same_v<Type, int32_t>) {
        storedType = StoredType::Integer;
    } else if constexpr (std::is_same_v<Type, MathUtils::IntPair>) {
        storedType = StoredType::IntegerPair;
    } else if constexpr (std::is_same_v<Type, std::string>) {
        storedType = StoredType::String;
    } else if constexpr (std::is_same_v<Type, bool>) {
        storedType = StoredType::Bool;
    } else {
        TryDebugError("create");
        storedType = StoredType::Null;
    }
}

template <class Type>
void TypeUtils::TypeInterface<Type>::TryDebugError(std::string_view debugAction) const {
    GameLog::Log(engine::Format(
        "PCPM: ERROR: Attempt to {0} a NumericInterface of type '{1}'.   However, this specific type of "
        "NmericInterface which has not yet been configured",
        debugAction, TypeUtils::TypeName(typeid(Type))));
}

// Supplies 0, 1 and -1 in the form of Type. For which = -1 an int gives -1, a pair (-1, -1) and a
// float -1.0f. A bool is true only for 1, so its zero and sentinel values are both false. Strings
// take the default case and give an empty string for all three.
template <class Type>
Type TypeUtils::TypeInterface<Type>::Fixed(int32_t which) const {
    // Discards the switch at compile time for unknown types, so Convert isn't instantiated for
    // them; they only need a default constructor.
    if constexpr (!typeutils::IsKnownKind<Type>) {
        return Type{};
    } else {
        switch (storedType) {
            case StoredType::Integer:
                return Back(which);
            case StoredType::IntegerPair:
                return Back(IntPair(which, which));
            case StoredType::Float:
                return Back(static_cast<float>(which));
            case StoredType::Bool:
                return Back(which == 1);
            default:
                return Type{};
        }
    }
}

template <class Type>
int32_t TypeUtils::TypeInterface<Type>::IntegerDivide(int32_t a, int32_t b) {
    // Integer division by zero is undefined in C++, so it is turned into an exception before
    // dividing. INT32_MIN / -1, whose result doesn't fit in int32_t, is left to WrapDiv.
    if (b == 0) {
        throw engine::Exception("Attempted to divide by zero.");
    }
    return engine::WrapDiv(a, b);
}

// Works on each part of a pair, so (-3, 2) becomes (3, 2). Strings and bools have no case here and
// come back as Type{}, not as the input.
template <class Type>
Type TypeUtils::TypeInterface<Type>::AbsOf(const Type& value) const {
    if constexpr (typeutils::IsKnownKind<Type>) {
        switch (storedType) {
            case StoredType::Integer:
                return Back(MathUtils::AbsInt(As<int32_t>(value)));
            case StoredType::IntegerPair: {
                IntPair p = As<IntPair>(value);
                return Back(IntPair(MathUtils::AbsInt(p.x), MathUtils::AbsInt(p.y)));
            }
            case StoredType::Float:
                return Back(MathUtils::Abs(As<float>(value)));
            default:
                break;
        }
    }
    return Type{};
}

// What a sum means depends on the kind: pairs add part by part, strings are joined with the first
// value in front, and bools give true only if both are true.
template <class Type>
Type TypeUtils::TypeInterface<Type>::SumOf(const Type& firstValue, const Type& secondValue) const {
    if constexpr (typeutils::IsKnownKind<Type>) {
        switch (storedType) {
            case StoredType::Integer:
                return Back(engine::WrapAdd(As<int32_t>(firstValue), As<int32_t>(secondValue)));
            case StoredType::IntegerPair: {
                IntPair a = As<IntPair>(firstValue);
                IntPair b = As<IntPair>(secondValue);
                return Back(IntPair(engine::WrapAdd(a.x, b.x), engine::WrapAdd(a.y, b.y)));
            }
            case StoredType::Float:
                return Back(As<float>(firstValue) + As<float>(secondValue));
            case StoredType::String:
                return Back(As<std::string>(firstValue) + As<std::string>(secondValue));
            case StoredType::Bool:
                return Back(As<bool>(firstValue) && As<bool>(secondValue));
            default:
                break;
        }
    }
    return Type{};
}

template <class Type>
Type TypeUtils::TypeInterface<Type>::Divide(const Type& dividee, const Type& divider) const {
    if constexpr (typeutils::IsKnownKind<Type>) {
        switch (storedType) {
            case StoredType::Integer:
                return Back(IntegerDivide(As<int32_t>(dividee), As<int32_t>(divider)));
            case StoredType::IntegerPair: {
                IntPair a = As<IntPair>(dividee);
                IntPair b = As<IntPair>(divider);
                // Parts divide separately, (8, 9) by (2, 3) giving (4, 3), and a zero in either
                // part of the divider throws.
                return Back(IntPair(IntegerDivide(a.x, b.x), IntegerDivide(a.y, b.y)));
            }
            case StoredType::Float:
                // No exception here: under IEEE arithmetic a zero divider gives infinity or NaN.
                return Back(As<float>(dividee) / As<float>(divider));
            default:
                break;
        }
    }
    return Type{};
}

// Divides in floating point, so int 7 by 2 gives 3.5. A pair is first reduced to the sum of its
// parts: (3, 4) by 2 also gives 3.5. A zero divider doesn't throw, unlike Divide. Ints beyond 2^24
// may be rounded on conversion to float: 16777217 becomes 16777216.
template <class Type>
float TypeUtils::TypeInterface<Type>::DivideByIntAsFloat(const Type& dividee, int32_t divider) const {
    float n = static_cast<float>(divider);
    if constexpr (typeutils::IsKnownKind<Type>) {
        switch (storedType) {
            case StoredType::Integer:
                return static_cast<float>(As<int32_t>(dividee)) / n;
            case StoredType::IntegerPair: {
                IntPair p = As<IntPair>(dividee);
                return static_cast<float>(engine::WrapAdd(p.x, p.y)) / n;
            }
            case StoredType::Float:
                return As<float>(dividee) / n;
            default:
                break;
        }
    }
    return 0.0f;
}

// Goes through the float quotient, so it shares that method's rounding and its summing of pairs,
// and Convert decides how the fraction is turned into Type.
template <class Type>
Type TypeUtils::TypeInterface<Type>::DivideByInt(const Type& dividee, int32_t divider) const {
    return TypeUtils::Convert<Type>(DivideByIntAsFloat(dividee, divider));
}

// The magnitude the comparisons use: the value, the sum of a pair's parts, a text's length.
template <class Type>
double TypeUtils::TypeInterface<Type>::Magnitude(const Type& value, StoredType kind) {
    // double holds every int32_t and float exactly, so converting to it can't change an ordering.
    if constexpr (typeutils::IsKnownKind<Type>) {
        switch (kind) {
            case StoredType::Integer:
                return static_cast<double>(As<int32_t>(value));
            case StoredType::IntegerPair: {
                IntPair p = As<IntPair>(value);
                return static_cast<double>(engine::WrapAdd(p.x, p.y));
            }
            case StoredType::Float:
                return static_cast<double>(As<float>(value));
            case StoredType::String:
                // Counts UTF-16 units rather than the bytes of the std::string, so text outside
                // ASCII can have a smaller magnitude than its size().
                return static_cast<double>(engine::Utf16Length(As<std::string>(value)));
            default:
                break;
        }
    }
    return 0.0;
}

// Strict comparison: equal magnitudes are neither smaller nor larger. Pairs (1, 5) and (3, 3) both
// have magnitude 6, and two strings of equal length tie whatever their text.
template <class Type>
bool TypeUtils::TypeInterface<Type>::IsSmaller(const Type& firstValue, const Type& secondValue) const {
    // Bools and unhandled types have no order, so both directions answer false; false must not be
    // read as "larger or equal".
    if (storedType == StoredType::Bool || storedType == StoredType::Null) {
        return false;
    }
    if (storedType == StoredType::Integer) {
        return As<int32_t>(firstValue) < As<int32_t>(secondValue);
    }
    return Magnitude(firstValue, storedType) < Magnitude(secondValue, storedType);
}

// Not the negation of IsSmaller: for ties, bools, unhandled types and NaN floats both return
// false.
template <class Type>
bool TypeUtils::TypeInterface<Type>::IsLarger(const Type& firstValue, const Type& secondValue) const {
    if (storedType == StoredType::Bool || storedType == StoredType::Null) {
        return false;
    }
    if (storedType == StoredType::Integer) {
        return As<int32_t>(firstValue) > As<int32_t>(secondValue);
    }
    return Magnitude(firstValue, storedType) > Magnitude(secondValue, storedType);
}

template <class Type>
bool TypeUtils::TypeInterface<Type>::IsAbsSmaller(const Type& firstValue, const Type& secondValue) const {
    if (storedType == StoredType::Bool || storedType == StoredType::Null) {
        return false;
    }
    // AbsOf returns an empty string for any text, which would make every pair of strings tie.
    // Lengths are never negative, so the plain comparison already serves.
    if (storedType == StoredType::String) {
        return IsSmaller(firstValue, secondValue);
    }
    // Pairs take absolute values before the parts are summed. For (-3, 2) against (4, 0) this
    // compares 5 with 4 and gives false, while IsSmaller compares -1 with 4 and gives true.
    return IsSmaller(AbsOf(firstValue), AbsOf(secondValue));
}

template <class Type>
bool TypeUtils::TypeInterface<Type>::IsAbsLarger(const Type& firstValue, const Type& secondValue) const {
    if (storedType == StoredType::Bool || storedType == StoredType::Null) {
        return false;
    }
    // Strings skip AbsOf for the same reason as in IsAbsSmaller.
    if (storedType == StoredType::String) {
        return IsLarger(firstValue, secondValue);
    }
    return IsLarger(AbsOf(firstValue), AbsOf(secondValue));
}

}  // namespace game
