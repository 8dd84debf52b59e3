#include "foundation/ErrorStrings.h"

#include "engine/runtime/Numeric.h"

namespace game {

std::string ErrorStrings::IndexOutOfRange(int32_t index, std::string_view name, int32_t minimum,
                                          int32_t count) {
    std::string text = "Error OOR - recieved an '";
    text += name;
    text += "' index with an invalid value of ";
    text += std::to_string(index);
    text += "(outside range of ";
    text += std::to_string(minimum);
    text += " to ";
    text += std::to_string(engine::WrapSub(count, 1));
    text += ")";
    return text;
}

std::string ErrorStrings::ValueNull(bool firstPresent, std::string_view firstName, bool secondPresent,
                                    std::string_view secondName, std::string_view typeName,
                                    std::string_view parentName) {
    std::string text;
    if (!firstPresent && !secondPresent) {
        text = "Error NLS - recieved two null ";
        text += typeName;
        text += "-type variables named '";
        text += firstName;
        text += "' and '";
        text += secondName;
        text += "'";
    } else if (!firstPresent || !secondPresent) {
        text = "Error NUL - recieved null ";
        text += typeName;
        text += "-type variable named '";
        text += firstPresent ? secondName : firstName;
        text += "'";
    } else {
        text = "Error NNL - the function ValueNull was passed two NOT Null ";
        text += typeName;
        text += "-type variables named '";
        text += firstName;
        text += "' and '";
        text += secondName;
        text +=
            "' - double check the error-handling functions that incorrectly said one of these values was "
            "null";
    }
    if (!parentName.empty()) {
        text += " under parent named '";
        text += parentName;
        text += "'";
    }
    return text;
}

std::string ErrorStrings::ValueUnexpected(std::string_view valueText, std::string_view typeName,
                                          std::string_view name) {
    std::string text = "Error EXV - recieved unexpected value for '";
    text += name;
    text += "' of '";
    text += valueText;
    text += "'  (variable type: ";
    text += typeName;
    text += ")";
    return text;
}

std::string ErrorStrings::ValueUnexpected(int32_t value, std::string_view name) {
    return ValueUnexpected(std::to_string(value), "Int32", name);
}

}  // namespace game
