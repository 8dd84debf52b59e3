/*
 * Turns values of generic code into one another and into text, choosing the path at compile time
 * from the source and target types. Convert throws when a pair of types or a value can't be
 * converted, while ToString answers an unsupported type by logging an error and returning empty
 * text. ToString also accepts scene components and textures, which Convert can only return
 * unchanged. Both put TypeName into their messages, and Convert sends a float through RoundToInt
 * when the target is an int.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/assets/Texture2D.h"
#include "engine/runtime/Exceptions.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/Numeric.h"
#include "engine/runtime/Parse.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "foundation/IntPair.h"
#include "foundation/MathUtils.h"
#include "foundation/GameLog.h"

namespace game {

// Conversions between the five value kinds of generic code (int, IntPair, float, text, flag)
// and their text forms. A missing text is the empty text here.
class TypeUtils {
public:
    template <class NewType, class Type>
    static NewType Convert(const Type& value);  // InvalidCast/Format/OverflowException where it fails
    template <class Type>
    static std::string ToString(const Type& value);

    static std::string TypeName(const std::type_info& type);  // readable, for messages

    template <class Type>
    class TypeInterface;  // TypeInterface.h
};

namespace typeutils {

// The match is exact, so int64_t, double and std::string_view are not known kinds, and Convert
// rejects them unless source and target are the same type.
template <class T>
constexpr bool IsKnownKind =
    std::is_same_v<T, int32_t> || std::is_same_v<T, float> || std::is_same_v<T, bool> ||
    std::is_same_v<T, std::string> || std::is_same_v<T, MathUtils::IntPair>;

template <class T>
constexpr bool IsTextureHandle = false;
// Matches a shared_ptr to Texture2D or to a type derived from it, const or not; other types keep
// the false above.
template <class T>
constexpr bool IsTextureHandle<std::shared_ptr<T>> =
    std::is_base_of_v<engine::Texture2D, std::remove_cv_t<T>>;

int32_t RoundToInt(float value);  // halves to even; OverflowException outside the int range

}  // namespace typeutils

template <class NewType, class Type>
NewType TypeUtils::Convert(const Type& value) {
    using mathutils::IntPair;
    // Tested first so that identity also works for IntPair and for kinds the next branch rejects.
    if constexpr (std::is_same_v<NewType, Type>) {
        return value;
    } else if constexpr (std::is_same_v<Type, IntPair> || std::is_same_v<NewType, IntPair> ||
                         !typeutils::IsKnownKind<Type> || !typeutils::IsKnownKind<NewType>) {
        // Thrown at run time, not refused by the compiler, so generic code can instantiate Convert
        // for unsupported pairs. An IntPair lands here for every target but itself, text included.
        throw engine::InvalidCastException("Invalid cast from '" + TypeName(typeid(Type)) + "' to '" +
                                           TypeName(typeid(NewType)) + "'.");
    } else if constexpr (std::is_same_v<Type, int32_t>) {
        if constexpr (std::is_same_v<NewType, float>) {
            // Ints beyond 2^24 can lose their last digits: 16777217 becomes 16777216.
            return static_cast<float>(value);
        } else if constexpr (std::is_same_v<NewType, bool>) {
            return value != 0;
        } else {
            return engine::ToString(value);
        }
    } else if constexpr (std::is_same_v<Type, float>) {
        if constexpr (std::is_same_v<NewType, int32_t>) {
            // 2.5f gives 2 and 3.5f gives 4; NaN and 2147483648.0f throw.
            return typeutils::RoundToInt(value);
        } else if constexpr (std::is_same_v<NewType, bool>) {
            // Both 0.0f and -0.0f give false; NaN compares unequal to zero and gives true.
            return value != 0.0f;
        } else {
            return engine::ToString(value);
        }
    } else if constexpr (std::is_same_v<Type, bool>) {
        if constexpr (std::is_same_v<NewType, int32_t>) {
            return value ? 1 : 0;
        } else if constexpr (std::is_same_v<NewType, float>) {
            return value ? 1.0f : 0.0f;
        } else {
            return engine::ToString(value);
        }
    } else {  // text
        if constexpr (std::is_same_v<NewType, int32_t>) {
            return engine::ParseInt(value);
        } else if constexpr (std::is_same_v<NewType, float>) {
            return engine::ParseFloat(value);
        } else {
            bool result = false;
            if (!engine::TryParseBool(value, result)) {
                throw engine::FormatException("String '" + value +
                                              "' was not recognized as a valid Boolean.");
            }
            return result;
        }
    }
}

template <class Type>
std::string TypeUtils::ToString(const Type& value) {
    if constexpr (std::is_same_v<Type, float>) {
        return engine::ToString(value);
    } else if constexpr (std::is_same_v<Type, int32_t>) {
        return engine::ToString(value);
    } else if constexpr (std::is_same_v<Type, MathUtils::IntPair>) {
        return value.ToString();
    } else if constexpr (std::is_same_v<Type, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<Type, bool>) {
        return engine::ToString(value);
    } else if constexpr (std::is_pointer_v<Type> &&
                         std::is_base_of_v<engine::Component,
                                           std::remove_cv_t<std::remove_pointer_t<Type>>>) {
        // The order matters: gameObject() is called through value, so value has to pass before its
        // object is looked at.
        if (!engine::IsAlive(value) || !engine::IsAlive(value->gameObject())) {
            return "null";
        }
        return value->gameObject()->name;  // a transform's name is its object's name
    } else if constexpr (std::is_pointer_v<Type> &&
                         std::is_base_of_v<engine::Texture2D,
                                           std::remove_cv_t<std::remove_pointer_t<Type>>>) {
        return engine::IsAlive(value) ? value->name : std::string("null");
    } else if constexpr (typeutils::IsTextureHandle<Type>) {
        // The raw pointer goes back through ToString and picks the texture-pointer branch, so
        // handles and pointers print alike.
        return ToString(value.get());
    } else {
        GameLog::Log(
            engine::Format("TYUT: ERROR: Attempt to convert a value of type '{0}' to a string.   However, "
                           "this specific type of "
                           "value has not yet been configured for ToString()",
                           TypeName(typeid(Type))));
        // No exception is raised, so only the log tells an unsupported type from an empty string.
        return std::string();
    }
}

}  // namespace game
