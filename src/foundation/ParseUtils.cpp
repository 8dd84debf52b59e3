/*
 * Wraps the engine's number parsers with optional blank trimming and a separate result for missing
 * text. The trimming overloads, the negated forms and the nullable forms all end in the two full
 * CanParse functions, so a change there reaches each of them.
 */
#include "foundation/ParseUtils.h"

#include "engine/runtime/Parse.h"

namespace game {

namespace {
// Narrows the view without copying, so the result still refers to the caller's characters. Tabs
// and line breaks stay.
std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}
}  // namespace

bool ParseUtils::CanParseToInt(std::string_view text, bool trim, int32_t& value) {
    // Set before the empty check so that missing text leaves -1. Trimming matters here: a text of
    // blanks alone becomes empty and yields -1, but untrimmed it goes on to the parser.
    value = -1;
    if (trim) {
        text = TrimBlanks(text);
    }
    if (text.empty()) {
        return false;
    }
    return engine::TryParseInt(text, value);
}

bool ParseUtils::CanParseToInt(std::string_view text, int32_t& value) {
    return CanParseToInt(text, true, value);
}
bool ParseUtils::CannotParseToInt(std::string_view text, bool trim, int32_t& value) {
    return !CanParseToInt(text, trim, value);
}
bool ParseUtils::CannotParseToInt(std::string_view text, int32_t& value) {
    return !CanParseToInt(text, true, value);
}

bool ParseUtils::CanParseToFloat(std::string_view text, bool trim, float& value) {
    value = -1.0f;
    if (trim) {
        text = TrimBlanks(text);
    }
    if (text.empty()) {
        return false;
    }
    return engine::TryParseFloat(text, value);
}

bool ParseUtils::CanParseToFloat(std::string_view text, float& value) {
    return CanParseToFloat(text, true, value);
}
bool ParseUtils::CannotParseToFloat(std::string_view text, bool trim, float& value) {
    return !CanParseToFloat(text, trim, value);
}
bool ParseUtils::CannotParseToFloat(std::string_view text, float& value) {
    return !CanParseToFloat(text, true, value);
}

// Drops the -1 and 0 markers, so a parsed "0" is an optional holding 0 and differs from nullopt.
std::optional<int32_t> ParseUtils::ParseToNullableInt(std::string_view text, bool trim) {
    int32_t value = 0;
    if (CanParseToInt(text, trim, value)) {
        return value;
    }
    return std::nullopt;
}

std::optional<float> ParseUtils::ParseToNullableFloat(std::string_view text, bool trim) {
    float value = 0.0f;
    if (CanParseToFloat(text, trim, value)) {
        return value;
    }
    return std::nullopt;
}

}  // namespace game
