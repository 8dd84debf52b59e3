/*
 * Turns numbers and argument lists into text in two layers. A value to be formatted becomes a
 * Number (sign, decimal digits, scale), ParseSpec decides between a standard letter and a custom
 * pattern, and the chosen formatter rounds its own copy with RoundNumber before writing digits.
 * Real values are first cut to a fixed count of significant digits, so later rounding looks at
 * decimal digits and not at the binary value. FormatComposite sits on top: it scans the template,
 * calls the render function of each item's argument and pads the result. Calls share no mutable
 * state, and malformed formats end in FormatException.
 */
#include "engine/runtime/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/runtime/Exceptions.h"
#include "engine/runtime/Utf16.h"

namespace engine {

namespace {

// Significant digits kept for a float or a double by default. FormatReal switches to 9 or 17 when
// a format asks for more than these can give.
constexpr int kFloatPrecision = 7;
constexpr int kDoublePrecision = 15;

// A decimal number: value = 0.d1d2d3... x 10^scale. No leading or trailing zero digits; zero
// has no digits.
struct Number {
    // A default-constructed Number is a valid zero: no sign, no digits, scale 0. The formatters
    // rely on zero having exactly this form.
    bool negative = false;
    std::string digits;
    int scale = 0;

    bool IsZero() const { return digits.empty(); }
};

// The scale is the digit count before trimming, so it still records the zeros that are dropped:
// 1200 becomes digits "12" with scale 4, that is 0.12 x 10^4.
Number FromMagnitude(uint64_t magnitude, bool negative) {
    Number number;
    if (magnitude == 0) {
        return number;
    }
    number.negative = negative;
    number.digits = std::to_string(magnitude);
    number.scale = static_cast<int>(number.digits.size());
    while (!number.digits.empty() && number.digits.back() == '0') {
        number.digits.pop_back();
    }
    return number;
}

Number FromSigned(int64_t value) {
    // Negating in unsigned arithmetic keeps the smallest int64_t valid. Its magnitude, 2^63,
    // doesn't fit in int64_t, so -value would overflow.
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    return FromMagnitude(magnitude, value < 0);
}

// The value's decimal digits correctly rounded to `precision` significant digits.
Number FromDouble(double value, int precision) {
    Number number;
    // Negative zero also compares equal to 0.0, so it leaves here without a sign. NaN and infinity
    // must be handled by the caller, because their text has no exponent to parse.
    if (value == 0.0) {
        return number;
    }
    number.negative = value < 0;
    char buffer[64];
    // Scientific form puts one digit before the point, so precision - 1 decimals give `precision`
    // digits in all. With precision 15, 9.25 yields "9.25000000000000e+00", which ends up as
    // digits "925" and scale 1.
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), std::fabs(value),
                                std::chars_format::scientific, precision - 1);
    std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    size_t e = text.find('e');
    for (size_t i = 0; i < e; ++i) {
        if (text[i] != '.') {
            number.digits.push_back(text[i]);
        }
    }
    int exponent = 0;
    // std::from_chars accepts a leading '-' but not a '+', so a plus sign is stepped over and a
    // minus sign is left in place.
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    // The text has its point after the first digit while Number has it before, hence the extra
    // one.
    number.scale = exponent + 1;
    while (!number.digits.empty() && number.digits.back() == '0') {
        number.digits.pop_back();
    }
    return number;
}

// Keeps `pos` digits, rounding the rest half away from zero; zero loses its sign.
void RoundNumber(Number& number, int pos) {
    std::string& d = number.digits;
    int count = static_cast<int>(d.size());
    // Nothing lies beyond `pos`, so the digits stay as they are. Zero always leaves here or ends
    // up with no digits below.
    if (pos >= count) {
        return;
    }
    // A negative `pos` means the first digit lies more than one place below the last kept one, so
    // the value rounds to zero whatever that digit is. The -1 steers it past the round-up branch.
    int i = pos < 0 ? -1 : pos;
    if (i >= 0 && d[static_cast<size_t>(i)] >= '5') {
        // A carry runs left through nines, which become trailing zeros and are dropped. 9.96 at
        // pos 2 has digits "996": the 6 rounds up, the 9 before it is passed, then the first 9 as
        // well.
        while (i > 0 && d[static_cast<size_t>(i - 1)] == '9') {
            --i;
        }
        if (i > 0) {
            d[static_cast<size_t>(i - 1)]++;
        } else {
            // The carry ran off the front, so the number becomes a single 1 one place higher: 9.96
            // turns into digits "1" with scale 2, which is 10. This also covers pos 0, where 0.6
            // becomes 1.
            number.scale++;
            d[0] = '1';
            i = 1;
        }
    } else {
        i = std::max(i, 0);
        // Cutting can expose zeros at the end, and they must go to keep the no-trailing-zeros
        // rule: "104" cut to two digits becomes "1".
        while (i > 0 && d[static_cast<size_t>(i - 1)] == '0') {
            --i;
        }
    }
    d.resize(static_cast<size_t>(i));
    // Rounding to nothing restores the standard zero form, so -0.001 with two decimals prints
    // without a minus sign.
    if (d.empty()) {
        number.scale = 0;
        number.negative = false;
    }
}

// Reads the number as if it had endless zeros on both sides. Callers depend on this for the zeros
// after the point in 0.05 (negative index) and for padding past the last stored digit.
char DigitAt(const Number& number, int index) {
    if (index < 0 || index >= static_cast<int>(number.digits.size())) {
        return '0';
    }
    return number.digits[static_cast<size_t>(index)];
}

// `minDigits` pads with zeros but never cuts, so an exponent of 5 with minimum 2 gives "05" and
// 123 stays "123". Without `positiveSign` only a negative exponent shows a sign.
void AppendExponent(std::string& out, int exponent, char letter, int minDigits, bool positiveSign) {
    out.push_back(letter);
    if (exponent < 0) {
        out.push_back('-');
    } else if (positiveSign) {
        out.push_back('+');
    }
    std::string digits = std::to_string(std::abs(exponent));
    if (static_cast<int>(digits.size()) < minDigits) {
        out.append(static_cast<size_t>(minDigits) - digits.size(), '0');
    }
    out += digits;
}

void AppendGrouped(std::string& out, const std::string& integerDigits) {
    size_t count = integerDigits.size();
    for (size_t i = 0; i < count; ++i) {
        out.push_back(integerDigits[i]);
        // Separators are placed by distance from the right end, so the first group may be short:
        // "1234567" becomes "1,234,567". The test for zero stops a comma after the last digit.
        size_t fromRight = count - 1 - i;
        if (fromRight > 0 && fromRight % 3 == 0) {
            out.push_back(',');
        }
    }
}

std::string IntegerPart(const Number& number) {
    // A scale of zero or less means the value is below 1, and a single "0" stands before the
    // point.
    if (number.scale <= 0) {
        return "0";
    }
    std::string part;
    for (int i = 0; i < number.scale; ++i) {
        part.push_back(DigitAt(number, i));
    }
    return part;
}

void AppendFraction(std::string& out, const Number& number, int decimals) {
    if (decimals <= 0) {
        return;
    }
    out.push_back('.');
    for (int i = 0; i < decimals; ++i) {
        out.push_back(DigitAt(number, number.scale + i));
    }
}

// Chooses between plain and exponent notation after rounding, because a carry can raise the scale
// past the limit. Trailing zeros of the fraction never appear, as the digits carry none.
std::string FormatGeneral(Number number, int precision, char letter) {
    RoundNumber(number, precision);
    std::string out;
    if (number.negative) {
        out.push_back('-');
    }
    int digPos = number.scale;
    bool scientific = false;
    // Plain notation covers scales from -3 up to `precision`. 0.0001 has scale -3 and stays
    // "0.0001"; 0.00001 has scale -4 and becomes "1E-05". Setting digPos to 1 puts one digit
    // before the point.
    if (digPos > precision || digPos < -3) {
        digPos = 1;
        scientific = true;
    }
    int count = static_cast<int>(number.digits.size());
    int index = 0;
    if (digPos > 0) {
        for (; index < digPos; ++index) {
            out.push_back(DigitAt(number, index));
        }
    } else {
        out.push_back('0');
    }
    if (index < count || digPos < 0) {
        out.push_back('.');
        // A negative scale counts the zeros between the point and the first digit.
        for (; digPos < 0; ++digPos) {
            out.push_back('0');
        }
        for (; index < count; ++index) {
            out.push_back(number.digits[static_cast<size_t>(index)]);
        }
    }
    if (scientific) {
        AppendExponent(out, number.IsZero() ? 0 : number.scale - 1, letter, 2, true);
    }
    return out;
}

// Rounds at scale + decimals, which turns decimals after the point into a count of digits to keep:
// 9.25 (scale 1) with one decimal keeps two digits and gives "9.3".
std::string FormatFixed(Number number, int decimals, bool grouped) {
    RoundNumber(number, number.scale + decimals);
    std::string out;
    if (number.negative) {
        out.push_back('-');
    }
    std::string integer = IntegerPart(number);
    if (grouped) {
        AppendGrouped(out, integer);
    } else {
        out += integer;
    }
    AppendFraction(out, number, decimals);
    return out;
}

// One digit stands before the point, so decimals + 1 are kept. 1234.5 with three decimals rounds
// to "1235" and prints "1.235E+003".
std::string FormatScientific(Number number, int decimals, char letter) {
    RoundNumber(number, decimals + 1);
    std::string out;
    if (number.negative) {
        out.push_back('-');
    }
    out.push_back(DigitAt(number, 0));
    if (decimals > 0) {
        out.push_back('.');
        for (int i = 1; i <= decimals; ++i) {
            out.push_back(DigitAt(number, i));
        }
    }
    AppendExponent(out, number.IsZero() ? 0 : number.scale - 1, letter, 3, true);
    return out;
}

std::string FormatPercent(Number number, int decimals) {
    // Multiplying by 100 only moves the scale. Zero is left alone, since a scale of 2 without
    // digits would print as "00".
    if (!number.IsZero()) {
        number.scale += 2;
    }
    // Rounding comes after the shift so that `decimals` counts places of the percentage: 0.1234
    // with one decimal gives "12.3 %". FormatFixed rounds again at the same place, which changes
    // nothing.
    RoundNumber(number, number.scale + decimals);
    bool negative = number.negative;
    number.negative = false;
    std::string out = negative ? "-" : "";
    out += FormatFixed(number, decimals, true);
    out += " %";
    return out;
}

std::string FormatCurrency(Number number, int decimals) {
    // Rounding must come before the sign is read. A small negative amount that rounds to zero
    // loses its sign here and so gets no parentheses.
    RoundNumber(number, number.scale + decimals);
    bool negative = number.negative;
    number.negative = false;
    std::string body = "\xC2\xA4" + FormatFixed(number, decimals, true);
    return negative ? "(" + body + ")" : body;
}

// --- custom patterns ---

std::vector<std::string_view> SplitSections(std::string_view format) {
    // The views point into `format`, so they are valid only while its text lives. At least one
    // section is always returned, even for an empty format.
    std::vector<std::string_view> sections;
    size_t start = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c == '\\') {
            // An escaped character is skipped, so "\;" doesn't split. Quoted text is skipped in
            // the same way, and a quote that is never closed runs to the end.
            ++i;
        } else if (c == '\'' || c == '"') {
            size_t close = format.find(c, i + 1);
            // After two splits the third section takes all that remains, including further
            // semicolons.
            i = close == std::string_view::npos ? format.size() : close;
        } else if (c == ';' && sections.size() < 2) {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(format.substr(start));
    return sections;
}

// A missing or empty section falls back to the first. With "0.0;;zero" a negative number therefore
// uses "0.0".
size_t PickSection(const std::vector<std::string_view>& sections, size_t wanted) {
    if (wanted < sections.size() && !sections[wanted].empty()) {
        return wanted;
    }
    return 0;
}

constexpr std::string_view kPerMille = "\xE2\x80\xB0";

// What one section asks for, gathered by Analyse before any digit is written, since rounding and
// padding depend on the whole pattern.
struct SectionShape {
    int intCount = 0;
    int fracCount = 0;
    int firstIntZero = -1;  // index among integer placeholders
    int lastFracZero = -1;  // index among fraction placeholders
    bool grouped = false;
    int scaleAdjust = 0;
    bool scientific = false;
};

// Where an exponent marker at `i` is one ("E0", "e+00", "E-0"), returns its length; else 0.
size_t ExponentMarkerLength(std::string_view section, size_t i) {
    if (section[i] != 'E' && section[i] != 'e') {
        return 0;
    }
    size_t j = i + 1;
    if (j < section.size() && (section[j] == '+' || section[j] == '-')) {
        ++j;
    }
    // At least one zero is required, so the E in a plain word stays literal text. "E+00" has
    // length 4 and "E0" has length 2.
    size_t zeros = j;
    while (zeros < section.size() && section[zeros] == '0') {
        ++zeros;
    }
    return zeros > j ? zeros - i : 0;
}

// Has to skip escapes, quotes and exponent markers the same way as the writing loop in
// FormatCustom. If the two disagree, the placeholder counts no longer match the ones being filled.
SectionShape Analyse(std::string_view section) {
    SectionShape shape;
    bool afterPoint = false;
    int commaPos = -1;
    int commaCount = 0;
    for (size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        if (c == '\\') {
            ++i;
            continue;
        }
        if (c == '\'' || c == '"') {
            size_t close = section.find(c, i + 1);
            i = close == std::string_view::npos ? section.size() : close;
            continue;
        }
        // The sign takes several bytes and is matched as a whole, then stepped over. Its effect is
        // three places of scale.
        if (section.substr(i, kPerMille.size()) == kPerMille) {
            shape.scaleAdjust += 3;
            i += kPerMille.size() - 1;
            continue;
        }
        // Placeholders after the exponent marker aren't counted; FormatCustom copies them as text.
        if (shape.scientific) {
            continue;
        }
        switch (c) {
            case '0':
            case '#':
                if (afterPoint) {
                    if (c == '0') {
                        // The last '0' in the fraction sets how many decimals must appear, while
                        // the first '0' in the integer part sets how many digits must.
                        shape.lastFracZero = shape.fracCount;
                    }
                    shape.fracCount++;
                } else {
                    if (c == '0' && shape.firstIntZero < 0) {
                        shape.firstIntZero = shape.intCount;
                    }
                    shape.intCount++;
                }
                break;
            case '.':
                afterPoint = true;
                break;
            case ',':
                // A comma's meaning depends on what follows. Commas in a row at the same
                // placeholder count are tallied, and a later comma proves that the earlier ones
                // stood between placeholders, which means grouping.
                if (shape.intCount > 0 && !afterPoint) {
                    if (commaPos >= 0) {
                        if (commaPos == shape.intCount) {
                            commaCount++;
                            break;
                        }
                        shape.grouped = true;
                    }
                    commaPos = shape.intCount;
                    commaCount = 1;
                }
                break;
            case '%':
                shape.scaleAdjust += 2;
                break;
            case 'E':
            case 'e': {
                size_t length = ExponentMarkerLength(section, i);
                if (length > 0) {
                    shape.scientific = true;
                    i += length - 1;
                }
                break;
            }
            default:
                break;
        }
    }
    if (commaPos >= 0) {
        // Commas with no integer placeholder after them each divide by 1000: "0,," lowers the
        // scale by 6. In "#,##0" the comma sits at 1 of 4 placeholders, so it switches grouping
        // on.
        if (commaPos == shape.intCount) {
            shape.scaleAdjust -= commaCount * 3;
        } else {
            shape.grouped = true;
        }
    }
    return shape;
}

// Works in three steps: pick a section and round, build the integer and fraction digits, then walk
// the pattern and drop those digits into its placeholders.
std::string FormatCustom(Number number, std::string_view format) {
    std::vector<std::string_view> sections = SplitSections(format);
    size_t section = PickSection(sections, number.IsZero() ? 2 : number.negative ? 1 : 0);
    SectionShape shape;
    // Runs at most twice. Rounding can turn the number into zero, and then the zero section takes
    // over: 0.01 with "0.0;;zero" rounds to nothing and prints "zero". The second pass stops at
    // the zero check.
    while (true) {
        shape = Analyse(sections[section]);
        if (number.IsZero()) {
            number.negative = false;
            number.scale = 0;
            break;
        }
        number.scale += shape.scaleAdjust;
        // In exponent form the kept digits are just the placeholders, whatever the size of the
        // number. Otherwise the position follows the scale, already adjusted for percent signs and
        // scaling commas.
        int pos = shape.scientific ? shape.intCount + shape.fracCount : number.scale + shape.fracCount;
        RoundNumber(number, pos);
        if (number.IsZero()) {
            size_t zeroSection = PickSection(sections, 2);
            if (zeroSection != section) {
                section = zeroSection;
                continue;
            }
        }
        break;
    }
    std::string_view pattern = sections[section];

    int exponent = 0;
    int integerScale = number.scale;
    if (shape.scientific) {
        if (!number.IsZero()) {
            // Taken after rounding so that a carry is included. 1234.5 with "0.0E+00" has scale 4
            // and one integer placeholder, so the exponent is 3 and the text "1.2E+03"; 9.96 gives
            // "1.0E+01".
            exponent = number.scale - shape.intCount;
        }
        integerScale = number.IsZero() ? 0 : shape.intCount;
    }
    std::string integer;
    for (int i = 0; i < integerScale; ++i) {
        integer.push_back(DigitAt(number, i));
    }
    // All places from the first '0' rightwards are mandatory. "#00" has three placeholders with
    // the first zero at index 1, so two digits are required and 5 prints as "05".
    int minInt = shape.firstIntZero < 0 ? 0 : shape.intCount - shape.firstIntZero;
    if (static_cast<int>(integer.size()) < minInt) {
        integer.insert(0, static_cast<size_t>(minInt) - integer.size(), '0');
    }
    std::string fraction;
    for (int i = 0; i < shape.fracCount; ++i) {
        fraction.push_back(DigitAt(number, integerScale + i));
    }
    // Zeros are trimmed only down to the last '0' placeholder: 1.5 with "0.0#" builds "50" and
    // keeps "5".
    size_t minFrac = static_cast<size_t>(shape.lastFracZero + 1);
    while (fraction.size() > minFrac && fraction.back() == '0') {
        fraction.pop_back();
    }

    std::string out;
    // The negative section is expected to show the sign itself, so a minus is added only when the
    // first section is used. It goes before any literal text in the pattern.
    if (number.negative && section == 0) {
        out.push_back('-');
    }
    int intSeen = 0;
    size_t fracSeen = 0;
    bool afterPoint = false;
    bool exponentDone = false;
    bool leadEmitted = false;
    // Grouping counts from the right end of the padded integer, so zeros added for '0'
    // placeholders are grouped too.
    auto emitInteger = [&](size_t index) {
        out.push_back(integer[index]);
        size_t fromRight = integer.size() - 1 - index;
        if (shape.grouped && fromRight > 0 && fromRight % 3 == 0) {
            out.push_back(',');
        }
    };
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '\\') {
            if (i + 1 < pattern.size()) {
                out.push_back(pattern[++i]);
            }
            continue;
        }
        if (c == '\'' || c == '"') {
            size_t close = pattern.find(c, i + 1);
            size_t end = close == std::string_view::npos ? pattern.size() : close;
            out.append(pattern.substr(i + 1, end - i - 1));
            i = end;
            continue;
        }
        // With ".00" the value 12.5 prints "12.50"; without this step its whole part would be
        // lost.
        if (shape.intCount == 0 && !leadEmitted && !exponentDone && (c == '0' || c == '#' || c == '.')) {
            // No integer placeholders: the integer digits go before the first one.
            leadEmitted = true;
            for (size_t k = 0; k < integer.size(); ++k) {
                emitInteger(k);
            }
        }
        if ((c == '0' || c == '#') && !exponentDone) {
            if (afterPoint) {
                // The fraction may be shorter than its placeholders after trimming, and the
                // leftover ones print nothing.
                if (fracSeen < fraction.size()) {
                    out.push_back(fraction[fracSeen]);
                }
                fracSeen++;
                continue;
            }
            int fromRight = shape.intCount - 1 - intSeen;
            int length = static_cast<int>(integer.size());
            // The first placeholder also takes the digits that have no placeholder of their own.
            // For 1234 with "00" it writes "123" and the second writes "4".
            if (intSeen == 0) {
                for (int k = 0; k < length - fromRight; ++k) {
                    emitInteger(static_cast<size_t>(k));
                }
            } else if (fromRight < length) {
                emitInteger(static_cast<size_t>(length - 1 - fromRight));
            }
            intSeen++;
            continue;
        }
        if (c == '.' && !exponentDone) {
            // The point is dropped when no decimals are left, so 3 with "0.#" prints "3". Later
            // points in the pattern print nothing.
            if (!afterPoint && !fraction.empty()) {
                out.push_back('.');
            }
            afterPoint = true;
            continue;
        }
        // Commas already did their work in Analyse and are not text, unless they come after the
        // exponent.
        if (c == ',' && !exponentDone) {
            continue;
        }
        if (shape.scientific && !exponentDone && (c == 'E' || c == 'e')) {
            size_t length = ExponentMarkerLength(pattern, i);
            if (length > 0) {
                // A nonzero length guarantees a character after the E, so this index is in range.
                // Only an explicit '+' makes positive exponents show a sign.
                bool plus = pattern[i + 1] == '+';
                bool signGiven = pattern[i + 1] == '+' || pattern[i + 1] == '-';
                int zeros = static_cast<int>(length) - 1 - (signGiven ? 1 : 0);
                AppendExponent(out, exponent, c, zeros, plus);
                i += length - 1;
                exponentDone = true;
                continue;
            }
        }
        // All else is literal, including percent signs: they were counted as scaling before and
        // are still printed.
        out.push_back(c);
    }
    return out;
}

// --- standard formats ---

struct Spec {
    char letter = 0;     // 0: custom pattern
    int precision = -1;  // -1: none given
};

// A standard format is one letter with up to two digits. Anything else, such as "dd" or "F100",
// comes back with letter 0 and is treated as a custom pattern. An unknown letter is rejected later
// by the caller's switch.
Spec ParseSpec(std::string_view format) {
    Spec spec;
    if (format.empty()) {
        spec.letter = 'G';
        return spec;
    }
    char first = format[0];
    bool letter = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
    if (!letter || format.size() > 3) {
        return spec;
    }
    int precision = 0;
    for (size_t i = 1; i < format.size(); ++i) {
        if (format[i] < '0' || format[i] > '9') {
            return spec;
        }
        precision = precision * 10 + (format[i] - '0');
    }
    spec.letter = first;
    spec.precision = format.size() > 1 ? precision : -1;
    return spec;
}

[[noreturn]] void ThrowBadSpecifier() {
    throw FormatException("Format specifier was invalid.");
}

// `number` serves the decimal formats and `rawBits` the hexadecimal one, which shows the two's
// complement bits and not a sign.
std::string FormatIntegerNumber(const Number& number, uint64_t rawBits, int bitWidth,
                                std::string_view format) {
    Spec spec = ParseSpec(format);
    if (spec.letter == 0) {
        return FormatCustom(number, format);
    }
    int p = spec.precision;
    switch (spec.letter) {
        case 'G':
        case 'g':
            if (p <= 0) {
                // Trailing zeros are not stored in the digits, so the scale is what gives the full
                // length: 1200 needs 4, and a smaller precision would switch it to exponent form.
                p = std::max(1, number.scale);  // every digit of a whole number
            }
            return FormatGeneral(number, p, spec.letter == 'G' ? 'E' : 'e');
        case 'D':
        case 'd': {
            std::string digits = IntegerPart(number);
            if (number.IsZero()) {
                digits.assign(1, '0');
            }
            if (static_cast<int>(digits.size()) < p) {
                digits.insert(0, static_cast<size_t>(p) - digits.size(), '0');
            }
            return number.negative ? std::string("-").append(digits) : digits;
        }
        case 'X':
        case 'x': {
            // A negative 32-bit value arrives sign-extended to 64 bits. The mask removes the upper
            // half, so -1 prints eight F digits and not sixteen.
            uint64_t bits = bitWidth == 32 ? (rawBits & 0xFFFFFFFFull) : rawBits;
            const char* hex = spec.letter == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
            std::string digits;
            // The loop runs at least once, so zero gives "0" and not an empty text.
            do {
                digits.insert(digits.begin(), hex[bits & 0xF]);
                bits >>= 4;
            } while (bits != 0);
            if (static_cast<int>(digits.size()) < p) {
                digits.insert(0, static_cast<size_t>(p) - digits.size(), '0');
            }
            return digits;
        }
        case 'F':
        case 'f':
            return FormatFixed(number, p < 0 ? 2 : p, false);
        case 'N':
        case 'n':
            return FormatFixed(number, p < 0 ? 2 : p, true);
        case 'P':
        case 'p':
            return FormatPercent(number, p < 0 ? 2 : p);
        case 'E':
        case 'e':
            return FormatScientific(number, p < 0 ? 6 : p, spec.letter);
        case 'C':
        case 'c':
            return FormatCurrency(number, p < 0 ? 2 : p);
        default:
            ThrowBadSpecifier();
    }
}

// The cast keeps the bit pattern of negative values for the hexadecimal format.
std::string FormatInteger(int64_t value, int bitWidth, std::string_view format) {
    return FormatIntegerNumber(FromSigned(value), static_cast<uint64_t>(value), bitWidth, format);
}

std::string FormatUnsigned(uint64_t value, int bitWidth, std::string_view format) {
    return FormatIntegerNumber(FromMagnitude(value, false), value, bitWidth, format);
}

// Formats, parses back and compares. Floats are compared as float, because the short text seldom
// equals the widened double exactly.
bool RoundTrips(const Number& number, int precision, double value, bool isFloat) {
    std::string text = FormatGeneral(number, precision, 'E');
    double back = 0;
    std::from_chars(text.data(), text.data() + text.size(), back);
    return isFloat ? static_cast<float>(back) == static_cast<float>(value) : back == value;
}

std::string FormatReal(double value, bool isFloat, std::string_view format) {
    // These values have no digits and return before the format is read, so even an invalid format
    // gives their names here.
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    Spec spec = ParseSpec(format);
    int precision = isFloat ? kFloatPrecision : kDoublePrecision;
    int wide = isFloat ? 9 : 17;
    if (spec.letter == 'R' || spec.letter == 'r') {
        // The short form is preferred when it reads back to the same value. 0.1 + 0.2 shortens to
        // 0.3, which is a different double, so 17 digits are used and give "0.30000000000000004".
        Number shortForm = FromDouble(value, precision);
        if (RoundTrips(shortForm, precision, value, isFloat)) {
            return FormatGeneral(shortForm, precision, 'E');
        }
        return FormatGeneral(FromDouble(value, wide), wide, 'E');
    }
    if ((spec.letter == 'G' || spec.letter == 'g') && spec.precision > precision) {
        precision = wide;
    }
    // Exponent form shows one digit more than its decimals, so the limit is reached one step
    // earlier than for G: six decimals use all 7 digits of a float.
    if ((spec.letter == 'E' || spec.letter == 'e') && spec.precision >= precision) {
        precision = wide;
    }
    // The value is rounded here to significant digits and later to decimals. The double nearest
    // 1.005 lies slightly below it, yet 15 digits give 1.005, so "F2" prints "1.01".
    Number number = FromDouble(value, precision);
    if (spec.letter == 0) {
        return FormatCustom(number, format);
    }
    int p = spec.precision;
    switch (spec.letter) {
        case 'G':
        case 'g':
            // Capping at the digits available keeps a large request from widening the range of
            // plain notation.
            return FormatGeneral(number, p <= 0 ? precision : std::min(p, precision),
                                 spec.letter == 'G' ? 'E' : 'e');
        case 'F':
        case 'f':
            return FormatFixed(number, p < 0 ? 2 : p, false);
        case 'N':
        case 'n':
            return FormatFixed(number, p < 0 ? 2 : p, true);
        case 'P':
        case 'p':
            return FormatPercent(number, p < 0 ? 2 : p);
        case 'E':
        case 'e':
            return FormatScientific(number, p < 0 ? 6 : p, spec.letter);
        case 'C':
        case 'c':
            return FormatCurrency(number, p < 0 ? 2 : p);
        default:
            ThrowBadSpecifier();
    }
}

}  // namespace

// Whole numbers without a format skip Number altogether.
std::string ToString(int32_t value) {
    return std::to_string(value);
}
std::string ToString(int64_t value) {
    return std::to_string(value);
}
std::string ToString(uint32_t value) {
    return std::to_string(value);
}
std::string ToString(uint64_t value) {
    return std::to_string(value);
}
std::string ToString(float value) {
    return FormatReal(value, true, "G");
}
std::string ToString(double value) {
    return FormatReal(value, false, "G");
}
std::string ToString(bool value) {
    return value ? "True" : "False";
}
// Without this overload a char would be promoted to int and print as its code.
std::string ToString(char value) {
    return std::string(1, value);
}
// A null pointer gives empty text. Without this overload a string literal would convert to bool
// and print "True".
std::string ToString(const char* value) {
    return value == nullptr ? std::string() : std::string(value);
}
std::string ToString(const std::string& value) {
    return value;
}
std::string ToString(std::string_view value) {
    return std::string(value);
}

// The width passed along matters only to the hexadecimal format.
std::string ToString(int32_t value, std::string_view format) {
    return FormatInteger(value, 32, format);
}
std::string ToString(int64_t value, std::string_view format) {
    return FormatInteger(value, 64, format);
}
std::string ToString(uint32_t value, std::string_view format) {
    return FormatUnsigned(value, 32, format);
}
std::string ToString(uint64_t value, std::string_view format) {
    return FormatUnsigned(value, 64, format);
}
std::string ToString(float value, std::string_view format) {
    return FormatReal(value, true, format);
}
std::string ToString(double value, std::string_view format) {
    return FormatReal(value, false, format);
}

namespace detail {

namespace {

[[noreturn]] void ThrowBadComposite() {
    throw FormatException("Input string was not in a correct format.");
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Moves the caller's position in place and may leave it at the end, so callers check the bound
// again before reading.
void SkipSpaces(std::string_view text, size_t& pos) {
    while (pos < text.size() && text[pos] == ' ') {
        ++pos;
    }
}

}  // namespace

// Scans left to right with one position, and each branch leaves `pos` on the first unread
// character. `args` is borrowed and must hold `count` entries whose values are still alive.
std::string FormatComposite(std::string_view composite, const FormatArg* args, size_t count) {
    std::string out;
    out.reserve(composite.size() + 16);
    size_t pos = 0;
    while (pos < composite.size()) {
        char c = composite[pos++];
        // A closing brace outside an item is valid only when doubled.
        if (c == '}') {
            if (pos < composite.size() && composite[pos] == '}') {
                out.push_back('}');
                ++pos;
                continue;
            }
            ThrowBadComposite();
        }
        if (c != '{') {
            out.push_back(c);
            continue;
        }
        if (pos < composite.size() && composite[pos] == '{') {
            out.push_back('{');
            ++pos;
            continue;
        }
        // A format item.
        if (pos >= composite.size() || !IsDigit(composite[pos])) {
            ThrowBadComposite();
        }
        size_t index = 0;
        while (pos < composite.size() && IsDigit(composite[pos])) {
            index = index * 10 + static_cast<size_t>(composite[pos] - '0');
            // Checking the limit at each digit stops long digit runs before they can overflow. The
            // width below is bounded in the same way.
            if (index >= 1000000) {
                ThrowBadComposite();
            }
            ++pos;
        }
        // With no arguments every index fails here, so a null `args` is never read.
        if (index >= count) {
            throw FormatException(
                "Index (zero based) must be greater than or equal to zero and less than the size of the "
                "argument list.");
        }
        SkipSpaces(composite, pos);
        int width = 0;
        bool leftAlign = false;
        if (pos < composite.size() && composite[pos] == ',') {
            ++pos;
            SkipSpaces(composite, pos);
            if (pos < composite.size() && composite[pos] == '-') {
                leftAlign = true;
                ++pos;
            }
            if (pos >= composite.size() || !IsDigit(composite[pos])) {
                ThrowBadComposite();
            }
            while (pos < composite.size() && IsDigit(composite[pos])) {
                width = width * 10 + (composite[pos] - '0');
                if (width >= 1000000) {
                    ThrowBadComposite();
                }
                ++pos;
            }
            SkipSpaces(composite, pos);
        }
        std::string itemFormat;
        if (pos < composite.size() && composite[pos] == ':') {
            ++pos;
            while (true) {
                if (pos >= composite.size()) {
                    ThrowBadComposite();
                }
                char f = composite[pos];
                if (f == '}') {
                    // Doubled braces are resolved before the item can end, so in "{0:0}}}" the
                    // first two give a literal brace, the format is "0}" and 5 prints as "5}".
                    if (pos + 1 < composite.size() && composite[pos + 1] == '}') {
                        itemFormat.push_back('}');
                        pos += 2;
                        continue;
                    }
                    break;
                }
                if (f == '{') {
                    if (pos + 1 < composite.size() && composite[pos + 1] == '{') {
                        itemFormat.push_back('{');
                        pos += 2;
                        continue;
                    }
                    ThrowBadComposite();
                }
                itemFormat.push_back(f);
                ++pos;
            }
        }
        // Catches an item that runs off the end as well as stray characters after the index or
        // width, as in "{0 x}".
        if (pos >= composite.size() || composite[pos] != '}') {
            ThrowBadComposite();
        }
        ++pos;
        std::string text = args[index].render(args[index].value, itemFormat);
        // The width is compared with Utf16Length, not with the byte count of the text. Text longer
        // than the width gives a negative pad and is written whole.
        int pad = width - Utf16Length(text);
        if (pad > 0 && !leftAlign) {
            out.append(static_cast<size_t>(pad), ' ');
        }
        out += text;
        if (pad > 0 && leftAlign) {
            out.append(static_cast<size_t>(pad), ' ');
        }
    }
    return out;
}

}  // namespace detail

}  // namespace engine
