#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/scene/Component.h"

namespace game {

// Tests whether a text is a whole number or a float and delivers it. Trimming removes only
// blanks (code 32); the parse itself accepts any white space around the number. The forms
// without a trim argument trim.
class ParseUtils : public engine::ComponentOf<ParseUtils> {
public:
    static bool CanParseToInt(std::string_view text, bool trim,
                              int32_t& value);  // -1 for no text, 0 on failure
    static bool CanParseToInt(std::string_view text, int32_t& value);
    static bool CannotParseToInt(std::string_view text, bool trim, int32_t& value);
    static bool CannotParseToInt(std::string_view text, int32_t& value);
    static bool CanParseToFloat(std::string_view text, bool trim, float& value);
    static bool CanParseToFloat(std::string_view text, float& value);
    static bool CannotParseToFloat(std::string_view text, bool trim, float& value);
    static bool CannotParseToFloat(std::string_view text, float& value);
    static std::optional<int32_t> ParseToNullableInt(std::string_view text, bool trim = true);
    static std::optional<float> ParseToNullableFloat(std::string_view text, bool trim = true);
};

}  // namespace game
