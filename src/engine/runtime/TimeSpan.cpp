/*
 * Builds, combines, prints and reads durations held as one signed 64-bit count of ticks. Factories
 * and constructors first work in milliseconds and check the range before scaling to ticks, while
 * arithmetic works on ticks directly and throws on overflow. Formatting splits the magnitude into
 * days, hours, minutes, seconds and a seven-digit fraction, and handles the sign separately.
 * Parsing reverses this for the constant layout, checking each part before the ticks are summed.
 */
#include "engine/runtime/TimeSpan.h"

#include <cmath>
#include <limits>

#include "engine/runtime/Exceptions.h"
#include "engine/runtime/Numeric.h"

namespace engine {

namespace {

// The largest whole millisecond count that can be multiplied into ticks without overflowing
// int64_t.
constexpr int64_t kMaxMilliseconds = INT64_MAX / TimeSpan::TicksPerMillisecond;

// Parts may lie outside their usual range or differ in sign, because they are simply summed: 1
// hour and -30 minutes give 30 minutes.
int64_t TimeToTicks(int64_t days, int64_t hours, int64_t minutes, int64_t seconds, int64_t milliseconds) {
    // Every part is an int, so the sum in milliseconds cannot overflow 64 bits.
    int64_t totalMs = (((days * 24 + hours) * 60 + minutes) * 60 + seconds) * 1000 + milliseconds;
    if (totalMs > kMaxMilliseconds || totalMs < -kMaxMilliseconds) {
        throw ArgumentOutOfRangeException("TimeSpan overflowed because the duration is too long.");
    }
    return totalMs * TimeSpan::TicksPerMillisecond;
}

// Rounds to the nearest whole millisecond, halves away from zero, by adding 0.5 with the value's
// sign and truncating. For 1.0006 seconds, 1000.6 + 0.5 = 1001.1 becomes 1001 ms; for -1.0006 the
// result is -1001 ms.
TimeSpan Interval(double value, double scale) {
    // NaN has to be caught first: it compares false with both limits below and would reach the
    // integer cast, which is undefined for it.
    if (std::isnan(value)) {
        throw ArgumentException("TimeSpan does not accept floating point Not-a-Number values.");
    }
    double millis = value * scale + (value >= 0 ? 0.5 : -0.5);
    // This also stops infinities, and it must come before the cast because converting an
    // out-of-range double is undefined.
    if (millis > static_cast<double>(kMaxMilliseconds) || millis < static_cast<double>(-kMaxMilliseconds)) {
        throw OverflowException("TimeSpan overflowed because the duration is too long.");
    }
    return TimeSpan(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

// Pads to a minimum width and never cuts: 5 at width 2 gives "05", 123 gives "123". The value must
// not be negative, or the zeros would land in front of its minus sign.
void AppendPadded(std::string& out, int64_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) {
        out.append(static_cast<size_t>(width) - digits.size(), '0');
    }
    out += digits;
}

[[noreturn]] void ThrowBadFormat() {
    throw FormatException("Input string was not in a correct format.");
}

// Length of the run of equal characters starting at pos; at least 1 for a position inside the
// format, so the specifier cases that advance by it always move on.
int RepeatCount(std::string_view format, size_t pos) {
    size_t end = pos;
    while (end < format.size() && format[end] == format[pos]) {
        ++end;
    }
    return static_cast<int>(end - pos);
}

std::string FormatCustom(int64_t ticks, std::string_view format) {
    // The magnitude; custom formats print no sign.
    uint64_t magnitude = ticks < 0 ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
    int64_t days = static_cast<int64_t>(magnitude / TimeSpan::TicksPerDay);
    int64_t rest = static_cast<int64_t>(magnitude % TimeSpan::TicksPerDay);
    int64_t hours = rest / TimeSpan::TicksPerHour % 24;
    int64_t minutes = rest / TimeSpan::TicksPerMinute % 60;
    int64_t seconds = rest / TimeSpan::TicksPerSecond % 60;
    int64_t fraction = rest % TimeSpan::TicksPerSecond;
    std::string out;
    for (size_t i = 0; i < format.size();) {
        char c = format[i];
        int count = RepeatCount(format, i);
        switch (c) {
            case 'd':
                if (count > 8) {
                    ThrowBadFormat();
                }
                // The count is only a minimum width, so 12 days print as "12" for "d" and "012"
                // for "ddd".
                AppendPadded(out, days, count);
                i += static_cast<size_t>(count);
                break;
            case 'h':
            case 'm':
            case 's':
                if (count > 2) {
                    ThrowBadFormat();
                }
                AppendPadded(out, c == 'h' ? hours : c == 'm' ? minutes : seconds, count);
                i += static_cast<size_t>(count);
                break;
            case 'f':
            case 'F': {
                if (count > 7) {
                    ThrowBadFormat();
                }
                std::string digits;
                AppendPadded(digits, fraction, 7);
                // Cuts the seven digits down to the requested count without rounding: a fraction
                // of 1234567 prints as "12" for "ff".
                digits.resize(static_cast<size_t>(count));
                if (c == 'F') {
                    // F also drops trailing zeros and may leave nothing: 1500000 with "FFF" is cut
                    // to "150" and prints "15", while 0 prints no digits.
                    while (!digits.empty() && digits.back() == '0') {
                        digits.pop_back();
                    }
                }
                out += digits;
                i += static_cast<size_t>(count);
                break;
            }
            case '\'':
            case '"': {
                // The literal ends at the next quote of the same kind, so the other kind can stand
                // inside it; an unclosed quote is a format error.
                size_t close = format.find(c, i + 1);
                if (close == std::string_view::npos) {
                    ThrowBadFormat();
                }
                out.append(format.substr(i + 1, close - i - 1));
                i = close + 1;
                break;
            }
            case '\\':
                if (i + 1 >= format.size()) {
                    ThrowBadFormat();
                }
                out.push_back(format[i + 1]);
                i += 2;
                break;
            // The percent sign prints nothing itself, so "%h" gives the same text as "h".
            case '%':
                ++i;
                break;
            // Separators are not implied: a bare colon ends up here, so it must be quoted or
            // escaped, as in hh\:mm.
            default:
                ThrowBadFormat();
        }
    }
    return out;
}

bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Leaves pos on the first character that is not a digit. digits counts leading zeros too, which
// the fraction needs: "05" gives value 5 with digits 2. Returns false for no digits or too large a
// value.
bool ReadNumber(std::string_view text, size_t& pos, int64_t& value, int& digits) {
    value = 0;
    digits = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        // Checking after each digit keeps the next value * 10 far inside int64_t, however long the
        // run of digits is.
        if (value > 100'000'000'000LL) {
            return false;
        }
        ++digits;
        ++pos;
    }
    return digits > 0;
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds)
    : ticks_(TimeToTicks(0, hours, minutes, seconds, 0)) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : ticks_(TimeToTicks(days, hours, minutes, seconds, milliseconds)) {}

TimeSpan TimeSpan::FromDays(double value) {
    return Interval(value, 86'400'000.0);
}
TimeSpan TimeSpan::FromHours(double value) {
    return Interval(value, 3'600'000.0);
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return Interval(value, 60'000.0);
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return Interval(value, 1'000.0);
}
TimeSpan TimeSpan::FromMilliseconds(double value) {
    return Interval(value, 1.0);
}

int TimeSpan::Days() const {
    // Division and remainder truncate toward zero, so the parts of a negative span are negative or
    // zero: -90 minutes gives Hours() -1 and Minutes() -30.
    return static_cast<int>(ticks_ / TicksPerDay);
}
int TimeSpan::Hours() const {
    return static_cast<int>(ticks_ / TicksPerHour % 24);
}
int TimeSpan::Minutes() const {
    return static_cast<int>(ticks_ / TicksPerMinute % 60);
}
int TimeSpan::Seconds() const {
    return static_cast<int>(ticks_ / TicksPerSecond % 60);
}
int TimeSpan::Milliseconds() const {
    return static_cast<int>(ticks_ / TicksPerMillisecond % 1000);
}

double TimeSpan::TotalDays() const {
    // The Total values express the whole span in one unit, fraction included, so 90 minutes is 1.5
    // total hours. Very large tick counts lose their lowest digits in the conversion to double.
    return static_cast<double>(ticks_) / static_cast<double>(TicksPerDay);
}
double TimeSpan::TotalHours() const {
    return static_cast<double>(ticks_) / static_cast<double>(TicksPerHour);
}
double TimeSpan::TotalMinutes() const {
    return static_cast<double>(ticks_) / static_cast<double>(TicksPerMinute);
}
double TimeSpan::TotalSeconds() const {
    return static_cast<double>(ticks_) / static_cast<double>(TicksPerSecond);
}
double TimeSpan::TotalMilliseconds() const {
    return static_cast<double>(ticks_) / static_cast<double>(TicksPerMillisecond);
}

TimeSpan TimeSpan::Duration() const {
    // INT64_MIN has no positive counterpart in 64 bits, so negating it would be undefined.
    if (ticks_ == INT64_MIN) {
        throw OverflowException(
            "The duration cannot be returned for TimeSpan.MinValue because the absolute value of "
            "TimeSpan.MinValue exceeds the value of TimeSpan.MaxValue.");
    }
    return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

TimeSpan TimeSpan::Negate() const {
    if (ticks_ == INT64_MIN) {
        throw OverflowException("Negating the minimum value of a twos complement number is invalid.");
    }
    return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::Add(TimeSpan other) const {
    int64_t sum = 0;
    // The compiler builtin returns true when the exact sum does not fit, which avoids performing
    // an undefined signed addition first.
    if (__builtin_add_overflow(ticks_, other.ticks_, &sum)) {
        throw OverflowException("TimeSpan overflowed because the duration is too long.");
    }
    return TimeSpan(sum);
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    int64_t difference = 0;
    if (__builtin_sub_overflow(ticks_, other.ticks_, &difference)) {
        throw OverflowException("TimeSpan overflowed because the duration is too long.");
    }
    return TimeSpan(difference);
}

std::string TimeSpan::ToString() const {
    return ToString("c");
}

// Any format other than the empty one and c, t, T, g or G is treated as a custom pattern. For 1
// day, 2 hours, 3 minutes and 4.5 seconds, "c" gives 1.02:03:04.5000000, "g" gives 1:2:03:04.5 and
// "G" gives 1:02:03:04.5000000.
std::string TimeSpan::ToString(std::string_view format) const {
    bool constant = format.empty() || format == "c" || format == "t" || format == "T";
    bool shortGeneral = format == "g";
    bool longGeneral = format == "G";
    if (!constant && !shortGeneral && !longGeneral) {
        return FormatCustom(ticks_, format);
    }
    uint64_t magnitude = ticks_ < 0 ? 0 - static_cast<uint64_t>(ticks_) : static_cast<uint64_t>(ticks_);
    int64_t days = static_cast<int64_t>(magnitude / TicksPerDay);
    int64_t rest = static_cast<int64_t>(magnitude % TicksPerDay);
    int64_t fraction = rest % TicksPerSecond;
    std::string out;
    if (ticks_ < 0) {
        out.push_back('-');
    }
    // Zero days are left out except in "G", which prints each part even when it is zero.
    if (days != 0 || longGeneral) {
        out += std::to_string(days);
        out.push_back(constant ? '.' : ':');
    }
    AppendPadded(out, rest / TicksPerHour, shortGeneral ? 1 : 2);
    out.push_back(':');
    AppendPadded(out, rest / TicksPerMinute % 60, 2);
    out.push_back(':');
    AppendPadded(out, rest / TicksPerSecond % 60, 2);
    if (fraction != 0 || longGeneral) {
        out.push_back('.');
        std::string digits;
        AppendPadded(digits, fraction, 7);
        if (shortGeneral) {
            // For "g" this point is reached only with a nonzero fraction, so at least one digit
            // stays after the point.
            while (!digits.empty() && digits.back() == '0') {
                digits.pop_back();
            }
        }
        out += digits;
    }
    return out;
}

// Accepts [-]days or [-][days.]hours:minutes[:seconds[.fraction]], with white space around it. The
// result is set to zero first and assigned again only when the whole text has passed.
bool TimeSpan::TryParse(std::string_view text, TimeSpan& result) {
    result = Zero;
    while (!text.empty() && IsWhite(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhite(text.back())) {
        text.remove_suffix(1);
    }
    size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && text[pos] == '-') {
        negative = true;
        ++pos;
    }
    int64_t first = 0;
    int digits = 0;
    if (!ReadNumber(text, pos, first, digits)) {
        return false;
    }
    int64_t days = 0;
    int64_t hours = 0;
    int64_t minutes = 0;
    int64_t seconds = 0;
    int64_t fraction = 0;
    if (pos == text.size()) {
        // A lone number means days, so "5" is five days and not five hours.
        days = first;
    } else {
        // The character after the first number decides its meaning: in "1.02:03" it is a day
        // count, in "12:30" the hours.
        if (text[pos] == '.') {
            days = first;
            ++pos;
            if (!ReadNumber(text, pos, hours, digits)) {
                return false;
            }
        } else {
            hours = first;
        }
        if (pos >= text.size() || text[pos] != ':') {
            return false;
        }
        ++pos;
        if (!ReadNumber(text, pos, minutes, digits)) {
            return false;
        }
        if (pos < text.size() && text[pos] == ':') {
            ++pos;
            if (!ReadNumber(text, pos, seconds, digits)) {
                return false;
            }
            if (pos < text.size() && text[pos] == '.') {
                ++pos;
                size_t start = pos;
                // At most seven fraction digits are taken; a longer fraction fails instead of
                // being rounded.
                if (!ReadNumber(text, pos, fraction, digits) || pos - start > 7) {
                    return false;
                }
                // Scales the fraction by the digits written, leading zeros included: "5" becomes
                // 5000000 ticks and "05" becomes 500000.
                for (int i = digits; i < 7; ++i) {
                    fraction *= 10;
                }
            }
        }
        // Parts do not carry over when read from text, so "24:00" and "0:60" fail although the
        // constructors accept such values.
        if (pos != text.size() || hours > 23 || minutes > 59 || seconds > 59) {
            return false;
        }
    }
    // The largest accepted day count, 10675198, still fits together with 23:59:59.9999999, so
    // neither the sum below nor its negation can overflow.
    if (days >= 10'675'199) {
        return false;
    }
    int64_t ticks = days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute +
                    seconds * TicksPerSecond + fraction;
    result = TimeSpan(negative ? -ticks : ticks);
    return true;
}

TimeSpan TimeSpan::Parse(std::string_view text) {
    TimeSpan result;
    // TryParse reports only a bool, so a span that is too long raises the same FormatException as
    // malformed text.
    if (!TryParse(text, result)) {
        throw FormatException("String was not recognized as a valid TimeSpan.");
    }
    return result;
}

}  // namespace engine
