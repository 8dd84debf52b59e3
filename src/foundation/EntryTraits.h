#pragma once
#include <cmath>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/runtime/EnumNames.h"
#include "engine/runtime/Format.h"

// What a collection asks of its element type: equality (entry as receiver), text form and a
// readable type name. Every search, count and text of the collections goes through here.
namespace game::entry {

std::string DemangledName(const std::type_info& info);

template <class T>
struct IsOptional : std::false_type {};
template <class U>
struct IsOptional<std::optional<U>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class U>
struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {};

template <class T>
concept HasMemberToString = requires(const T& v) {
    { v.ToString() } -> std::convertible_to<std::string>;
};

template <class T>
concept HasFreeToString = requires(const T& v) {
    { ToString(v) } -> std::convertible_to<std::string>;
};

template <class T>
concept HasName = requires(const T& v) {
    { v.name } -> std::convertible_to<std::string>;
};

// Handles that are compared by the object they point to (raw pointers, engine Ref<T>).
template <class T>
concept HasUpperGet = requires(const T& v) {
    { v.Get() } -> std::convertible_to<const void*>;
};

template <class T>
concept PointerLike = std::is_pointer_v<T> || IsSharedPtr<T>::value || HasUpperGet<T>;

// Two-part flags compare part by part.
template <class T>
concept TwoPartFlag = requires(const T& v) {
    { v.boolean } -> std::convertible_to<bool>;
    { v.special } -> std::convertible_to<bool>;
};

template <class T>
auto RawPointer(const T& v) {
    if constexpr (std::is_pointer_v<T>) {
        return v;
    } else if constexpr (HasUpperGet<T>) {
        return v.Get();  // engine handles: null once the object is destroyed
    } else {
        return v.get();
    }
}

// Entry equality: floats treat two NaNs as equal; optionals are equal when both are absent;
// object handles are equal when they name the same object.
template <class T>
bool Equals(const T& entry, const T& value) {
    if constexpr (std::is_floating_point_v<T>) {
        return entry == value || (std::isnan(entry) && std::isnan(value));
    } else if constexpr (IsOptional<T>::value) {
        if (!entry.has_value() || !value.has_value()) {
            return entry.has_value() == value.has_value();
        }
        return Equals(*entry, *value);
    } else if constexpr (TwoPartFlag<T> && !std::equality_comparable<T>) {
        return entry.boolean == value.boolean && entry.special == value.special;
    } else if constexpr (PointerLike<T> && !std::equality_comparable<T>) {
        return RawPointer(entry) == RawPointer(value);
    } else {
        return entry == value;
    }
}

template <class T>
std::string TypeName() {
    if constexpr (std::is_same_v<T, bool>) {
        return "Boolean";
    } else if constexpr (std::is_same_v<T, int32_t>) {
        return "Int32";
    } else if constexpr (std::is_same_v<T, int64_t>) {
        return "Int64";
    } else if constexpr (std::is_same_v<T, float>) {
        return "Single";
    } else if constexpr (std::is_same_v<T, double>) {
        return "Double";
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "String";
    } else {
        return DemangledName(typeid(T));
    }
}

// The element type's own text form; an absent object or value writes as empty text.
template <class T>
std::string Text(const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        return v ? "True" : "False";
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(v);
    } else if constexpr (std::is_floating_point_v<T>) {
        return engine::ToString(v);
    } else if constexpr (std::is_convertible_v<T, std::string>) {
        if constexpr (std::is_pointer_v<T>) {
            if (v == nullptr) {
                return std::string();
            }
        }
        return std::string(v);
    } else if constexpr (IsOptional<T>::value) {
        return v.has_value() ? Text(*v) : std::string();
    } else if constexpr (PointerLike<T>) {
        const auto* object = RawPointer(v);
        if (object == nullptr) {
            return std::string();
        }
        using Pointee = std::remove_cvref_t<decltype(*object)>;
        if constexpr (HasName<Pointee> && !HasMemberToString<Pointee>) {
            return object->name;
        } else {
            return Text(*object);
        }
    } else if constexpr (HasMemberToString<T>) {
        return v.ToString();
    } else if constexpr (HasFreeToString<T>) {
        return ToString(v);
    } else if constexpr (std::is_enum_v<T>) {
        return engine::EnumToString(v);  // the member's name where the enum has a name table
    } else {
        return TypeName<T>();
    }
}

}  // namespace game::entry
