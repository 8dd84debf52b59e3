/*
 * Turns text into numbers and bools through two shared parsers, one for integers and one for
 * reals, which report an outcome instead of throwing. The Try functions reduce that outcome to a
 * bool, while the throwing ones pass it to a common helper that picks the exception type. Float
 * parsing runs through the double parser and then checks whether the narrowed value still fits.
 * Nothing is kept between calls.
 */
#include "engine/runtime/Parse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/runtime/Exceptions.h"

namespace engine {

namespace {

// Malformed and Overflow are kept apart only for the throwing functions, which raise different
// exceptions for them.
enum class Outcome { Ok, Malformed, Overflow };

// Accepts the space and the control characters from tab to carriage return, without consulting the
// locale.
bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) {
        text.remove_prefix(1);
    }
    // Trailing NUL characters are dropped as well, but leading ones are not, so a NUL in front
    // makes a number malformed.
    while (!text.empty() && (IsWhite(text.back()) || text.back() == '\0')) {
        text.remove_suffix(1);
    }
    return text;
}

// The result is zeroed first and written again only on success, which gives callers their 0 on
// failure. The digits are gathered in the unsigned type so that the lowest value of T can be held
// before its sign is applied.
template <class T>
Outcome ParseInteger(std::string_view text, T& result) {
    result = 0;
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return Outcome::Malformed;
    }
    using Unsigned = std::make_unsigned_t<T>;
    // The negative range is one larger: for int32_t the limit is 2147483648 with a minus sign and
    // 2147483647 without.
    const Unsigned limit = negative ? static_cast<Unsigned>(std::numeric_limits<T>::max()) + 1
                                    : static_cast<Unsigned>(std::numeric_limits<T>::max());
    Unsigned magnitude = 0;
    bool overflow = false;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return Outcome::Malformed;
        }
        Unsigned digit = static_cast<Unsigned>(c - '0');
        // Tests magnitude * 10 + digit against the limit without computing it. For a positive
        // int32_t with magnitude 214748364, digit 7 gives (2147483647 - 7) / 10 = 214748364 and
        // passes, while digit 8 gives 214748363 and overflows.
        if (overflow || magnitude > (limit - digit) / 10) {
            overflow = true;
            // Scanning goes on after an overflow so that a later bad character still wins:
            // "99999999999x" is malformed, not too large.
            continue;
        }
        magnitude = static_cast<Unsigned>(magnitude * 10 + digit);
    }
    if (overflow) {
        return Outcome::Overflow;
    }
    // Negating in unsigned arithmetic avoids signed overflow for the lowest value: 0 - 2147483648
    // wraps to the bit pattern of INT32_MIN.
    result = negative ? static_cast<T>(Unsigned{0} - magnitude) : static_cast<T>(magnitude);
    return Outcome::Ok;
}

// [sign] digits with "," groups [. digits] [e [sign] digits], or the NaN / infinity symbols.
Outcome ParseReal(std::string_view text, double& result) {
    result = 0;
    text = Trim(text);
    // The symbols are matched with exact case, so "nan" falls through and fails for having no
    // digits.
    if (text == "NaN") {
        result = std::numeric_limits<double>::quiet_NaN();
        return Outcome::Ok;
    }
    if (text == "Infinity" || text == "+Infinity") {
        result = std::numeric_limits<double>::infinity();
        return Outcome::Ok;
    }
    if (text == "-Infinity") {
        result = -std::numeric_limits<double>::infinity();
        return Outcome::Ok;
    }
    // Collects the text in the form std::from_chars accepts: it rejects a leading plus and group
    // separators, so neither is copied. "+1,234.5" becomes "1234.5".
    std::string clean;
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') {
            clean.push_back('-');
        }
        ++i;
    }
    int mantissaDigits = 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9') {
            clean.push_back(c);
            ++mantissaDigits;
        } else if (c == ',' && mantissaDigits > 0) {
            continue;
        } else {
            break;
        }
    }
    if (i < text.size() && text[i] == '.') {
        clean.push_back('.');
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            clean.push_back(text[i]);
            ++mantissaDigits;
        }
    }
    // Digits on either side of the point count, so ".5" and "5." pass while "." and "-" do not.
    if (mantissaDigits == 0) {
        return Outcome::Malformed;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        clean.push_back('e');
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            clean.push_back(text[i]);
            ++i;
        }
        int exponentDigits = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            clean.push_back(text[i]);
            ++exponentDigits;
        }
        if (exponentDigits == 0) {
            return Outcome::Malformed;
        }
    }
    // Leftover characters, such as a comma after the decimal point or a space inside the number,
    // make the whole text malformed.
    if (i != text.size()) {
        return Outcome::Malformed;
    }
    double value = 0;
    auto parsed = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    if (parsed.ec == std::errc::result_out_of_range) {
        // Too small rounds to zero as the original did; too large is an overflow.
        bool huge = clean.find("e-") == std::string::npos;
        if (huge) {
            return Outcome::Overflow;
        }
        value = clean.front() == '-' ? -0.0 : 0.0;
    } else if (parsed.ec != std::errc() || parsed.ptr != clean.data() + clean.size()) {
        return Outcome::Malformed;
    }
    result = value;
    return Outcome::Ok;
}

// Must be called only with a failed outcome, since anything other than Overflow is reported as a
// format error.
[[noreturn]] void ThrowFor(Outcome outcome, const char* typeName) {
    if (outcome == Outcome::Overflow) {
        throw OverflowException(std::string("Value was either too large or too small for ") + typeName + ".");
    }
    throw FormatException("Input string was not in a correct format.");
}

}  // namespace

bool TryParseInt(std::string_view text, int32_t& result) {
    return ParseInteger(text, result) == Outcome::Ok;
}

bool TryParseLong(std::string_view text, int64_t& result) {
    return ParseInteger(text, result) == Outcome::Ok;
}

bool TryParseDouble(std::string_view text, double& result) {
    return ParseReal(text, result) == Outcome::Ok;
}

bool TryParseFloat(std::string_view text, float& result) {
    double value = 0;
    result = 0;
    if (ParseReal(text, value) != Outcome::Ok) {
        return false;
    }
    float narrowed = static_cast<float>(value);
    // An infinity that appears only after narrowing means the value exceeds float, as with "1e39";
    // one spelled out in the text is kept.
    if (std::isinf(narrowed) && !std::isinf(value)) {
        return false;
    }
    result = narrowed;
    return true;
}

bool TryParseBool(std::string_view text, bool& result) {
    result = false;
    text = Trim(text);
    // Only the first argument is folded to lower case, so the second must already be lower case.
    auto equalsIgnoreCase = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) {
            return false;
        }
        for (size_t i = 0; i < a.size(); ++i) {
            char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
            if (x != b[i]) {
                return false;
            }
        }
        return true;
    };
    if (equalsIgnoreCase(text, "true")) {
        result = true;
        return true;
    }
    // result is already false here, so only the return value tells a parsed "false" from a
    // failure.
    return equalsIgnoreCase(text, "false");
}

int32_t ParseInt(std::string_view text) {
    int32_t result = 0;
    Outcome outcome = ParseInteger(text, result);
    if (outcome != Outcome::Ok) {
        ThrowFor(outcome, "an Int32");
    }
    return result;
}

int64_t ParseLong(std::string_view text) {
    int64_t result = 0;
    Outcome outcome = ParseInteger(text, result);
    if (outcome != Outcome::Ok) {
        ThrowFor(outcome, "an Int64");
    }
    return result;
}

double ParseDouble(std::string_view text) {
    double result = 0;
    Outcome outcome = ParseReal(text, result);
    if (outcome != Outcome::Ok) {
        ThrowFor(outcome, "a Double");
    }
    return result;
}

float ParseFloat(std::string_view text) {
    // Malformed text, and values too large even for a double, have thrown before the narrowing
    // below.
    double value = ParseDouble(text);
    float narrowed = static_cast<float>(value);
    if (std::isinf(narrowed) && !std::isinf(value)) {
        ThrowFor(Outcome::Overflow, "a Single");
    }
    return narrowed;
}

bool ParseBool(std::string_view text) {
    bool result = false;
    if (!TryParseBool(text, result)) {
        throw FormatException("String was not recognized as a valid Boolean.");
    }
    return result;
}

}  // namespace engine
