#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/runtime/Exceptions.h"

// Name tables for enumerations, so that values print and parse by name as the original did.
//
// Declare a table at global scope (outside any namespace), after the enum:
//
//     ENGINE_ENUM_NAMES(game::BallState, Idle, Rolling, Falling)
//
// The names are the enumerators' own names. When a printed name is not a valid C++
// identifier, or differs from the enumerator, spell the pairs out:
//
//     ENGINE_ENUM_NAME_TABLE(game::Side, {game::Side::Left, "Left"}, {game::Side::Right, "Right"})
//
// Then: EnumToString(v) ("Rolling"; a value without a name prints its number),
// TryParseEnum(text, v[, ignoreCase]), ParseEnum<E>(text), EnumValues<E>(), IsDefined(v).
namespace engine {

template <class E>
struct EnumNames {
    static constexpr std::array<std::pair<E, std::string_view>, 0> entries{};
};

template <class E>
constexpr auto EnumUnderlying(E value) {
    return static_cast<std::underlying_type_t<E>>(value);
}

namespace detail {

template <class E>
std::string EnumNumberText(E value) {
    auto raw = EnumUnderlying(value);
    if constexpr (std::is_signed_v<decltype(raw)>) {
        return std::to_string(static_cast<long long>(raw));
    } else {
        return std::to_string(static_cast<unsigned long long>(raw));
    }
}

inline bool EnumNameEquals(std::string_view a, std::string_view b, bool ignoreCase) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (ignoreCase) {
            if (x >= 'A' && x <= 'Z') {
                x = static_cast<char>(x - 'A' + 'a');
            }
            if (y >= 'A' && y <= 'Z') {
                y = static_cast<char>(y - 'A' + 'a');
            }
        }
        if (x != y) {
            return false;
        }
    }
    return true;
}

inline std::string_view EnumTrim(std::string_view text) {
    auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// A whole-number text (optional sign) in the underlying type's range.
template <class U>
bool EnumParseNumber(std::string_view text, U& out) {
    bool negative = false;
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size()) {
        return false;
    }
    unsigned long long magnitude = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
        unsigned long long digit = static_cast<unsigned long long>(text[i] - '0');
        if (magnitude > (~0ull - digit) / 10) {
            return false;
        }
        magnitude = magnitude * 10 + digit;
    }
    if constexpr (std::is_signed_v<U>) {
        using Limits = std::numeric_limits<U>;
        if (negative) {
            if (magnitude > static_cast<unsigned long long>(Limits::max()) + 1) {
                return false;
            }
            out = static_cast<U>(0 - magnitude);
            return true;
        }
        if (magnitude > static_cast<unsigned long long>(Limits::max())) {
            return false;
        }
        out = static_cast<U>(magnitude);
        return true;
    } else {
        if (negative && magnitude != 0) {
            return false;
        }
        if (magnitude > static_cast<unsigned long long>(std::numeric_limits<U>::max())) {
            return false;
        }
        out = static_cast<U>(magnitude);
        return true;
    }
}

}  // namespace detail

// The name of a value; a value without a name prints its number.
template <class E>
std::string EnumToString(E value) {
    for (const auto& entry : EnumNames<E>::entries) {
        if (entry.first == value) {
            return std::string(entry.second);
        }
    }
    return detail::EnumNumberText(value);
}

template <class E>
bool IsDefined(E value) {
    for (const auto& entry : EnumNames<E>::entries) {
        if (entry.first == value) {
            return true;
        }
    }
    return false;
}

// Accepts a name, a number (even one without a name), or a comma-separated list of those,
// which combines the values bit by bit. White space around each part is ignored.
template <class E>
bool TryParseEnum(std::string_view text, E& result, bool ignoreCase = false) {
    using U = std::underlying_type_t<E>;
    result = E{};
    text = detail::EnumTrim(text);
    if (text.empty()) {
        return false;
    }
    U combined{};
    while (true) {
        size_t comma = text.find(',');
        std::string_view part = detail::EnumTrim(text.substr(0, comma));
        if (part.empty()) {
            return false;
        }
        U value{};
        bool found = false;
        char first = part.front();
        if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
            found = detail::EnumParseNumber(part, value);
        } else {
            for (const auto& entry : EnumNames<E>::entries) {
                if (detail::EnumNameEquals(entry.second, part, ignoreCase)) {
                    value = EnumUnderlying(entry.first);
                    found = true;
                    break;
                }
            }
        }
        if (!found) {
            return false;
        }
        combined = static_cast<U>(combined | value);
        if (comma == std::string_view::npos) {
            break;
        }
        text.remove_prefix(comma + 1);
    }
    result = static_cast<E>(combined);
    return true;
}

// Throws ArgumentException when the text names no value.
template <class E>
E ParseEnum(std::string_view text, bool ignoreCase = false) {
    E result{};
    if (!TryParseEnum(text, result, ignoreCase)) {
        throw ArgumentException("Requested value '" + std::string(text) + "' was not found.");
    }
    return result;
}

// Every named value, ordered by the value's unsigned magnitude as the original listed them.
template <class E>
std::vector<E> EnumValues() {
    using U = std::make_unsigned_t<std::underlying_type_t<E>>;
    std::vector<E> values;
    for (const auto& entry : EnumNames<E>::entries) {
        values.push_back(entry.first);
    }
    std::stable_sort(values.begin(), values.end(), [](E a, E b) {
        return static_cast<U>(EnumUnderlying(a)) < static_cast<U>(EnumUnderlying(b));
    });
    return values;
}

// The names in the same order as EnumValues.
template <class E>
std::vector<std::string> EnumNameList() {
    std::vector<std::string> names;
    for (E value : EnumValues<E>()) {
        names.push_back(EnumToString(value));
    }
    return names;
}

}  // namespace engine

#define ENGINE_ENUM_NAME_TABLE(E, ...)                                                                \
    template <>                                                                                       \
    struct engine::EnumNames<E> {                                                                     \
        static constexpr auto entries = std::to_array<std::pair<E, std::string_view>>({__VA_ARGS__}); \
    };

// Preprocessor walk over the enumerator names (up to 256).
#define ENGINE_ENUM_PARENS ()
#define ENGINE_ENUM_EXPAND(...) \
    ENGINE_ENUM_EXPAND4(ENGINE_ENUM_EXPAND4(ENGINE_ENUM_EXPAND4(ENGINE_ENUM_EXPAND4(__VA_ARGS__))))
#define ENGINE_ENUM_EXPAND4(...) \
    ENGINE_ENUM_EXPAND3(ENGINE_ENUM_EXPAND3(ENGINE_ENUM_EXPAND3(ENGINE_ENUM_EXPAND3(__VA_ARGS__))))
#define ENGINE_ENUM_EXPAND3(...) \
    ENGINE_ENUM_EXPAND2(ENGINE_ENUM_EXPAND2(ENGINE_ENUM_EXPAND2(ENGINE_ENUM_EXPAND2(__VA_ARGS__))))
#define ENGINE_ENUM_EXPAND2(...) \
    ENGINE_ENUM_EXPAND1(ENGINE_ENUM_EXPAND1(ENGINE_ENUM_EXPAND1(ENGINE_ENUM_EXPAND1(__VA_ARGS__))))
#define ENGINE_ENUM_EXPAND1(...) __VA_ARGS__
#define ENGINE_ENUM_ENTRY(E, name) {E::name, #name},
#define ENGINE_ENUM_FOR_EACH(E, ...) __VA_OPT__(ENGINE_ENUM_EXPAND(ENGINE_ENUM_FOR_EACH_STEP(E, __VA_ARGS__)))
#define ENGINE_ENUM_FOR_EACH_STEP(E, name, ...) \
    ENGINE_ENUM_ENTRY(E, name) __VA_OPT__(ENGINE_ENUM_FOR_EACH_AGAIN ENGINE_ENUM_PARENS(E, __VA_ARGS__))
#define ENGINE_ENUM_FOR_EACH_AGAIN() ENGINE_ENUM_FOR_EACH_STEP

#define ENGINE_ENUM_NAMES(E, ...) ENGINE_ENUM_NAME_TABLE(E, ENGINE_ENUM_FOR_EACH(E, __VA_ARGS__))
