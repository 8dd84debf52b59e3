#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// Coded error texts. Each operation only builds the text; the caller logs it.
class ErrorStrings {
public:
    // "Error OOR - ..." for an index outside minimum .. count - 1.
    static std::string IndexOutOfRange(int32_t index, std::string_view name, int32_t minimum, int32_t count);

    // For two values of one type of which at least one is missing; typeName names that type.
    static std::string ValueNull(bool firstPresent, std::string_view firstName, bool secondPresent,
                                 std::string_view secondName, std::string_view typeName,
                                 std::string_view parentName = {});
    template <class T>
    static std::string ValueNull(const T& firstValue, std::string_view firstName, const T& secondValue,
                                 std::string_view secondName, std::string_view typeName,
                                 std::string_view parentName = {});

    // "Error EXV - ..." with the value's text form and the name of its type.
    static std::string ValueUnexpected(std::string_view valueText, std::string_view typeName,
                                       std::string_view name);
    static std::string ValueUnexpected(int32_t value, std::string_view name);
};

template <class T>
std::string ErrorStrings::ValueNull(const T& firstValue, std::string_view firstName, const T& secondValue,
                                    std::string_view secondName, std::string_view typeName,
                                    std::string_view parentName) {
    return ValueNull(static_cast<bool>(firstValue), firstName, static_cast<bool>(secondValue), secondName,
                     typeName, parentName);
}

}  // namespace game
