#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/runtime/EnumNames.h"

// Invariant-culture number text and composite formatting with the original runtime's rules
// (decimal point ".", group separator ",").
//
// ToString(float) is the general text with at most 7 significant digits ("0.3333333", "1E-05",
// "1E+10"); ToString(double) uses 15. Formats: standard ones ("D2", "F2", "N0", "P0", "E3",
// "G", "R", "X4") and custom patterns ("0.0", "00", "#.##", "0.#", "#,##0", "0%", "0.0E+00",
// sections "pos;neg;zero", quoted literals). Rounding to a pattern rounds halves away from
// zero on the decimal value ("0.0" prints 9.25 as "9.3"). A bad format throws FormatException.
namespace engine {

std::string ToString(int32_t value);
std::string ToString(int64_t value);
std::string ToString(uint32_t value);
std::string ToString(uint64_t value);
std::string ToString(float value);
std::string ToString(double value);
std::string ToString(bool value);  // "True" / "False"
std::string ToString(char value);
std::string ToString(const char* value);
std::string ToString(const std::string& value);
std::string ToString(std::string_view value);

std::string ToString(int32_t value, std::string_view format);
std::string ToString(int64_t value, std::string_view format);
std::string ToString(uint32_t value, std::string_view format);
std::string ToString(uint64_t value, std::string_view format);
std::string ToString(float value, std::string_view format);
std::string ToString(double value, std::string_view format);

// Composite format: "{index[,alignment][:format]}", "{{" and "}}" for braces. Arguments: any
// integer type, float, double, bool, char, texts, enums (by name; "D" prints the number), and
// types with a member ToString(std::string_view format) or ToString(). A bad item or an index
// beyond the arguments throws FormatException.
template <class... Args>
std::string Format(std::string_view composite, const Args&... args);

// ---------------------------------------------------------------------------------------------

namespace detail {

struct FormatArg {
    const void* value;
    std::string (*render)(const void* value, std::string_view format);
};

template <class T>
constexpr bool kHasFormatToString = requires(const T& v, std::string_view f) {
    { v.ToString(f) } -> std::convertible_to<std::string>;
};
template <class T>
constexpr bool kHasToString = requires(const T& v) {
    { v.ToString() } -> std::convertible_to<std::string>;
};

template <class T>
std::string RenderArg(const void* raw, std::string_view format) {
    const T& v = *static_cast<const T*>(raw);
    if constexpr (std::is_same_v<T, bool>) {
        return ToString(v);
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, v);
    } else if constexpr (std::is_enum_v<T>) {
        if (format == "D" || format == "d") {
            return EnumNumberText(v);
        }
        return EnumToString(v);
    } else if constexpr (std::is_integral_v<T>) {
        using Wide =
            std::conditional_t<std::is_signed_v<T>, std::conditional_t<(sizeof(T) > 4), int64_t, int32_t>,
                               std::conditional_t<(sizeof(T) > 4), uint64_t, uint32_t>>;
        return format.empty() ? ToString(static_cast<Wide>(v)) : ToString(static_cast<Wide>(v), format);
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        return format.empty() ? ToString(v) : ToString(v, format);
    } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
        return v == nullptr ? std::string() : std::string(v);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(v));
    } else if constexpr (kHasFormatToString<T>) {
        return v.ToString(format);
    } else if constexpr (kHasToString<T>) {
        return v.ToString();
    } else {
        static_assert(sizeof(T) == 0, "engine::Format: this argument type has no text form");
    }
}

template <class T>
FormatArg MakeFormatArg(const T& value) {
    return FormatArg{&value, &RenderArg<T>};
}

std::string FormatComposite(std::string_view composite, const FormatArg* args, size_t count);

}  // namespace detail

template <class... Args>
std::string Format(std::string_view composite, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return detail::FormatComposite(composite, nullptr, 0);
    } else {
        const detail::FormatArg list[] = {detail::MakeFormatArg(args)...};
        return detail::FormatComposite(composite, list, sizeof...(Args));
    }
}

}  // namespace engine
