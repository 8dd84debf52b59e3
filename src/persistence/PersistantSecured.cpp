/*
 * Turns ints and floats into the keys and texts that secured values are checked with, and adds
 * types limited to a range. A SecurityString keeps a text under a key derived from its owner's
 * key, and IsFor compares it with the text worked out for a queried int. Floats are first packed
 * into an int by FloatToIntKey; FloatFromIntKey unpacks that int, so the two must change together.
 * The ranged types clamp a new value before passing it to their base class, and answer percent
 * questions from the current value and the range.
 */
#include "persistence/PersistantSecured.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/runtime/Numeric.h"
#include "engine/runtime/Parse.h"

namespace game {

namespace {

// Far outside the int32 range, so a sum stopped at this limit still ends at an int32 limit after
// ClampToInt.
constexpr int64_t kReverseLimit = int64_t{1} << 40;

int32_t ClampToInt(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Digits-and-exponent form of a float key: |key| = digits * 100 + (exponent + kExponentBias).
constexpr int32_t kExponentBias = 61;  // exponents -51 (1.401298E-45) .. 38 give codes 10 .. 99
// Below 10, so it cannot be mistaken for an exponent code. Key 9 is NaN, 109 is positive infinity
// and -109 negative infinity.
constexpr int32_t kSpecialCode = 9;    // NaN (0) and the infinities (1)

// Compares bits rather than values, so 0.0 and -0.0 differ. With == a negative zero would pass the
// round-trip check as plain zero and lose its sign.
bool SameFloat(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

float ParseOrZero(const std::string& text) {
    float value = 0.0f;
    if (!engine::TryParseFloat(text, value)) {
        return 0.0f;
    }
    return value;
}

// The key of the integer, fraction and length digits, or nothing when it does not apply.
std::optional<int32_t> DecimalKey(const std::string& text) {
    // An exponent, or the letters of an infinity or NaN text, cannot be packed as plain digits.
    if (text.find_first_of("EeIN") != std::string::npos) {
        return std::nullopt;
    }
    size_t point = text.find('.');
    std::string integerPart = point == std::string::npos ? text : text.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
    // The length counts the characters before the point, a minus sign included, and is 0 without a
    // point. With two length digits, 12.5 becomes 12502 and -1.5 becomes -1502.
    std::string digits =
        integerPart + fraction +
        engine::ToString(static_cast<int32_t>(point == std::string::npos ? 0 : integerPart.size()),
                         PersistantSecured::Float::DecimalIndexFormat);
    int32_t key = 0;
    // Digits that do not fit an int32 give no key here, which leaves the value to ExponentKey.
    if (!engine::TryParseInt(digits, key)) {
        return std::nullopt;
    }
    return key;
}

// Packs the text as a whole number times a power of ten. For "1.5E-05" the digits are 15 with one
// of them in the fraction, so the exponent goes from -5 to -6, the code is -6 + 61 = 55 and the
// key is 1555.
std::optional<int32_t> ExponentKey(const std::string& text) {
    bool negative = !text.empty() && text[0] == '-';
    std::string mantissa;
    int32_t exponent = 0;
    int32_t fractionDigits = 0;
    bool inFraction = false;
    size_t i = negative ? 1 : 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c == '.') {
            inFraction = true;
        } else if (c >= '0' && c <= '9') {
            mantissa += c;
            fractionDigits += inFraction ? 1 : 0;
        } else {
            break;
        }
    }
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        if (!engine::TryParseInt(text.substr(i + 1), exponent)) {
            return std::nullopt;
        }
    }
    exponent -= fractionDigits;
    // Trailing zeros move into the exponent, so "100" becomes 1 with exponent 2, key 163, and long
    // round numbers stay within the digit limit. One digit is kept so that a zero still parses.
    while (mantissa.size() > 1 && mantissa.back() == '0') {
        mantissa.pop_back();
        ++exponent;
    }
    int32_t digits = 0;
    // Seven digits are the most that fit: 9999999 * 100 + 99 is 999999999, while eight digits
    // could exceed an int32.
    if (!engine::TryParseInt(mantissa, digits) || digits > 9999999) {
        return std::nullopt;
    }
    // Zero takes code 61 whatever its exponent was, so a text of "-0" gives key -61, which still
    // carries the sign.
    if (digits == 0) {
        exponent = 0;
    }
    int32_t code = exponent + kExponentBias;
    if (code < 10 || code > 99) {
        return std::nullopt;
    }
    int32_t magnitude = digits * 100 + code;
    return negative ? -magnitude : magnitude;
}

}  // namespace

// --- SecurityString ---

SecurityString::SecurityString(std::string_view ownerKey, std::string_view ownerName)
    : Persistant::String(KeyFor(ownerKey), securityStringName, ownerName) {}

// An owner key of "abc" gives "ScbaK". Changing this form would leave texts already stored out of
// reach.
std::string SecurityString::KeyFor(std::string_view ownerKey) {
    std::string reversed(ownerKey.rbegin(), ownerKey.rend());
    return "S" + reversed + "K";
}

bool SecurityString::IsFor(int32_t queryValue, bool& securityStringWasEmpty) {
    std::string text = Get();
    // The flag lets the caller tell an empty text from one that belongs to another value, since
    // both answer false.
    securityStringWasEmpty = text.empty();
    if (securityStringWasEmpty) {
        return false;
    }
    return text == GetFor(queryValue);
}

// Base-B digits, least significant first; a negative key carries a leading '-'.
std::string SecurityString::CalculateSecurityStringFor(int32_t value) {
    // Widened to 64 bits because the lowest int32 has no positive counterpart in 32 bits.
    int64_t rest = value;
    std::string text;
    if (rest < 0) {
        text.push_back('-');
        rest = -rest;
    }
    // Runs at least once, so 0 still gives one character and not the empty text that IsFor treats
    // as a separate case. A value equal to divisionUnit gives digit 0, then digit 1.
    do {
        text += static_cast<char>(rest % divisionUnit + additionUnit);
        rest /= divisionUnit;
    } while (rest > 0);
    return text;
}

// Saturates instead of overflowing on a text that no value produced.
int32_t SecurityString::ReverseSecurityString(std::string_view text) {
    bool negative = !text.empty() && text[0] == '-';
    if (negative) {
        text.remove_prefix(1);
    }
    int64_t sum = 0;
    // The last character is the highest digit, so the walk goes backwards, multiplying and adding.
    // An empty text gives 0.
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
        sum = sum * divisionUnit + (static_cast<unsigned char>(*it) - additionUnit);
        // Clamping at each digit, not just at the end, keeps a long text from growing the sum
        // without bound.
        sum = std::clamp(sum, -kReverseLimit, kReverseLimit);
    }
    return ClampToInt(negative ? -sum : sum);
}

// --- PersistantSecured::Int ---

std::string PersistantSecured::Int::GetValueAsString() const {
    return engine::ToString(localValue);
}

std::string PersistantSecured::Int::GetValueAsString(std::string_view format) const {
    return engine::ToString(localValue, format);
}

int32_t PersistantSecured::Int::GetSummed(int32_t firstValue, int32_t secondValue,
                                          bool secondValuePositive) const {
    // Plain + and - on int32 would be undefined behaviour on overflow, hence the helper calls.
    return secondValuePositive ? engine::WrapAdd(firstValue, secondValue)
                               : engine::WrapSub(firstValue, secondValue);
}

void PersistantSecured::Int::WriteValueToStore() {
    SafePrefs::SetInt(storeKey(), localValue);
}

int32_t PersistantSecured::Int::ReadValueFromStore() {
    // Refreshes localValue as well as returning it, so GetValueAsString shows what was just read.
    localValue = SafePrefs::GetInt(storeKey());
    return localValue;
}

// --- PersistantSecured::Float ---

int32_t PersistantSecured::Float::FloatToIntKey(float value) {
    // NaN and the infinities are handled before any text is made, since neither digit form can
    // hold them.
    if (std::isnan(value)) {
        return kSpecialCode;
    }
    if (std::isinf(value)) {
        return value > 0 ? 100 + kSpecialCode : -(100 + kSpecialCode);
    }
    std::string text = engine::ToString(value);
    // The round trip is measured against the printed number, because the key is built from that
    // text. The check matters for 0.5: its decimal digits give 501, which reads back as 5, so
    // ExponentKey supplies 560 instead.
    float shown = ParseOrZero(text);
    if (auto key = DecimalKey(text); key && SameFloat(FloatFromIntKey(*key), shown)) {
        return *key;
    }
    if (auto key = ExponentKey(text)) {
        return *key;
    }
    return 0;
}

float PersistantSecured::Float::FloatFromIntKey(int32_t intKey) {
    bool negative = intKey < 0;
    // The last two digits choose the form: 9 is special, 10 to 99 carry an exponent and 0 to 8
    // give the length of the integer part. The 64-bit type lets the lowest int32 be negated.
    int64_t magnitude = negative ? -int64_t{intKey} : int64_t{intKey};
    auto code = static_cast<int32_t>(magnitude % 100);
    int64_t body = magnitude / 100;
    if (code == kSpecialCode) {
        if (body == 0) {
            return std::numeric_limits<float>::quiet_NaN();
        }
        return negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    }
    if (code >= 10) {
        // Key 1555 splits into 15 and 55 and is parsed as 15E-6, which is 1.5E-05.
        std::string text =
            std::string(negative ? "-" : "").append(std::to_string(body)).append("E").append(std::to_string(code - kExponentBias));
        return ParseOrZero(text);
    }
    // Taken from intKey, not body, so that a minus sign counts towards the length as it does in
    // DecimalKey: -1502 leaves "-15", split after two characters into "-1" and "5".
    std::string digits = std::to_string(intKey);
    digits.resize(digits.size() >= 2 ? digits.size() - 2 : 0);
    // A zero length, or no digits beyond the length, means a whole number: 500 and 501 both read
    // as 5.
    if (code == 0 || digits.size() <= static_cast<size_t>(code)) {
        return ParseOrZero(digits.empty() || digits == "-" ? "0" : digits);
    }
    return ParseOrZero(digits.substr(0, static_cast<size_t>(code)) + "." +
                       digits.substr(static_cast<size_t>(code)));
}

bool PersistantSecured::Float::IsSoundValue(float value) const {
    return std::isfinite(value);
}

// The integer keys do not order floats by size, so the candidates are compared as floats.
int32_t PersistantSecured::Float::ChooseLessExtreme(int32_t first, int32_t second) const {
    const float a = FloatFromIntKey(first);
    const float b = FloatFromIntKey(second);
    // A finite candidate beats a NaN or an infinity; when neither is finite, second is returned.
    if (!std::isfinite(a) || !std::isfinite(b)) {
        return std::isfinite(a) ? first : second;
    }
    // Key 560 stands for 0.5 and key 500 for 5, so the larger key is the less extreme one. Equal
    // magnitudes answer second.
    return std::fabs(a) < std::fabs(b) ? first : second;
}

std::string PersistantSecured::Float::GetValueAsString() const {
    return engine::ToString(localValue);
}

std::string PersistantSecured::Float::GetValueAsString(std::string_view format) const {
    return engine::ToString(localValue, format);
}

float PersistantSecured::Float::GetSummed(float firstValue, float secondValue,
                                          bool secondValuePositive) const {
    return secondValuePositive ? firstValue + secondValue : firstValue - secondValue;
}

void PersistantSecured::Float::WriteValueToStore() {
    SafePrefs::SetFloat(storeKey(), localValue);
}

float PersistantSecured::Float::ReadValueFromStore() {
    localValue = SafePrefs::GetFloat(storeKey());
    return localValue;
}

// --- PersistantSecured::IntRanged ---

void PersistantSecured::IntRanged::ConfigureIntRangedSecured(std::string_view key, int32_t minimum,
                                                             int32_t maximum, std::string_view variableName,
                                                             std::string_view ownerName,
                                                             PersistantNullable<int32_t> startingValueIn) {
    // The range is set before ConfigureSecured runs, so it is already in place if configuring
    // needs it. Without a starting value the minimum is used.
    range = MathUtils::RangeInt(minimum, maximum);
    ConfigureSecured(key, variableName, ownerName,
                     startingValueIn.HasValue ? startingValueIn.localValue : minimum);
}

void PersistantSecured::IntRanged::SetInsecured(int32_t newValue) {
    // The qualified name reaches the base version; an unqualified call would enter this method
    // again without end.
    Int::SetInsecured(ClampToRange(newValue));
}

int32_t PersistantSecured::IntRanged::ClampToRange(int32_t value) const {
    if (value <= range.Min) {
        return range.Min;
    }
    if (value >= range.Max) {
        return range.Max;
    }
    return value;
}

float PersistantSecured::IntRanged::GetAsPercent() {
    // Doubles hold the difference of any two int32 values exactly, while Max - Min in int32 could
    // overflow on a wide range. The result is a fraction: 50 in a range of -100 to 100 gives 150 /
    // 200 = 0.75.
    double value = Get();
    return static_cast<float>((value - range.Min) / (static_cast<double>(range.Max) - range.Min));
}

int32_t PersistantSecured::IntRanged::GetAsPercentageInt() {
    return MathUtils::ToPercentageInt(GetAsPercent());
}

bool PersistantSecured::IntRanged::IsBelowPercent(float percent, bool exclusive) {
    float value = GetAsPercent();
    // The flag decides the boundary: at exactly 0.5, a test against 0.5 is false when exclusive
    // and true otherwise.
    return exclusive ? value < percent : value <= percent;
}

bool PersistantSecured::IntRanged::IsAbovePercent(float percent, bool exclusive) {
    float value = GetAsPercent();
    return exclusive ? value > percent : value >= percent;
}

bool PersistantSecured::IntRanged::IsBelowPercentageInt(int32_t percentage, bool exclusive) {
    // Compares whole percentages, so near the boundary the answer can differ from that of
    // IsBelowPercent.
    int32_t value = GetAsPercentageInt();
    return exclusive ? value < percentage : value <= percentage;
}

bool PersistantSecured::IntRanged::IsAbovePercentageInt(int32_t percentage, bool exclusive) {
    int32_t value = GetAsPercentageInt();
    return exclusive ? value > percentage : value >= percentage;
}

// --- PersistantSecured::FloatRanged ---

void PersistantSecured::FloatRanged::ConfigureFloatRangedSecured(std::string_view key, float minimum,
                                                                 float maximum, std::string_view variableName,
                                                                 std::string_view ownerName,
                                                                 PersistantNullable<float> startingValueIn) {
    range = MathUtils::Range(minimum, maximum);
    ConfigureSecured(key, variableName, ownerName,
                     startingValueIn.HasValue ? startingValueIn.localValue : minimum);
}

void PersistantSecured::FloatRanged::SetInsecured(float newValue) {
    Float::SetInsecured(ClampToRange(newValue));
}

// NaN stays NaN: it fails the check instead.
float PersistantSecured::FloatRanged::ClampToRange(float value) const {
    // Infinities compare normally and end at the nearer limit.
    if (value <= range.Min) {
        return range.Min;
    }
    if (value >= range.Max) {
        return range.Max;
    }
    return value;
}

float PersistantSecured::FloatRanged::GetAsPercent() {
    // In a range of 2 to 6, a value of 3 gives 1 / 4 = 0.25. A NaN value gives NaN, and then the
    // percent comparisons below are all false.
    return (Get() - range.Min) / (range.Max - range.Min);
}

int32_t PersistantSecured::FloatRanged::GetAsPercentageInt() {
    return MathUtils::ToPercentageInt(GetAsPercent());
}

bool PersistantSecured::FloatRanged::IsBelowPercent(float percent, bool exclusive) {
    float value = GetAsPercent();
    return exclusive ? value < percent : value <= percent;
}

bool PersistantSecured::FloatRanged::IsAbovePercent(float percent, bool exclusive) {
    float value = GetAsPercent();
    return exclusive ? value > percent : value >= percent;
}

bool PersistantSecured::FloatRanged::IsBelowPercentageInt(int32_t percentage, bool exclusive) {
    int32_t value = GetAsPercentageInt();
    return exclusive ? value < percentage : value <= percentage;
}

// When not exclusive, a percentage equal to the limit counts as above and also as below in
// IsBelowPercentageInt, so the two are not opposites.
bool PersistantSecured::FloatRanged::IsAbovePercentageInt(int32_t percentage, bool exclusive) {
    int32_t value = GetAsPercentageInt();
    return exclusive ? value > percentage : value >= percentage;
}

}  // namespace game
