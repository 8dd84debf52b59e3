/*
 * Does calendar arithmetic, formatting and parsing over one count of 100 ns ticks from 1 January
 * of year 1, plus a kind. Constructors turn fields into ticks through DateToTicks and TimeToTicks,
 * and SplitDate takes the date out again. ToString resolves one-letter formats with
 * StandardPattern and passes the pattern to FormatCustom. TryParse tries a list of patterns
 * through TryParseExact, where ParseByFormat collects fields into ParsedParts and BuildDateTime
 * checks them and forms the value. Local conversions and dates missing from a text ask Clock, so
 * they follow its fixed time, source and offset.
 */
#include "engine/runtime/DateTime.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/runtime/Clock.h"
#include "engine/runtime/Exceptions.h"

namespace engine {

namespace {

constexpr int64_t kTicksPerDay = TimeSpan::TicksPerDay;
// Equal to 3,652,059 days of 86,400,000 ms, the span from the start of year 1 to the end of year
// 9999. RoundedMilliseconds refuses a step of this length or more in either direction.
constexpr int64_t kMaxMilliseconds = 315'537'897'600'000;  // 10000 years in milliseconds
// Days before each month, indexed by month - 1. The thirteenth entry is the length of the year, so
// that entry[month] - entry[month - 1] gives December's length as well: 365 - 334 = 31.
constexpr std::array<int, 13> kDaysToMonth365 = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> kDaysToMonth366 = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 12> kMonthAbbreviations = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Sunday comes first because the numeric value of DayOfWeek() is the index here.
// ParsedParts::dayOfWeek holds the same index, and BuildDateTime compares the two.
constexpr std::array<std::string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 7> kDayAbbreviations = {"Sun", "Mon", "Tue", "Wed",
                                                               "Thu", "Fri", "Sat"};

[[noreturn]] void ThrowOutOfRange(const char* what) {
    throw ArgumentOutOfRangeException(what);
}

int64_t DateToTicks(int year, int month, int day) {
    // Year and month are tested before the table is read, since another month would index outside
    // it; the day is tested against that month's own length, so 29 February passes in leap years
    // alone.
    if (year < 1 || year > 9999 || month < 1 || month > 12) {
        ThrowOutOfRange("Year, Month, and Day parameters describe an un-representable DateTime.");
    }
    const auto& days = DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    if (day < 1 || day > days[static_cast<size_t>(month)] - days[static_cast<size_t>(month - 1)]) {
        ThrowOutOfRange("Year, Month, and Day parameters describe an un-representable DateTime.");
    }
    int64_t y = year - 1;
    // Counts the days before the date: 365 for each full year, one more for each leap year among
    // them, then the days of this year. For 1 January 1970, y is 1969 and the sum is 718685 + 492
    // - 19 + 4 + 0 + 1 - 1 = 719162.
    int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[static_cast<size_t>(month - 1)] + day - 1;
    return n * kTicksPerDay;
}

int64_t TimeToTicks(int hour, int minute, int second) {
    // The limits keep the result below one day, so adding it to a date's ticks cannot move the
    // date. 24:00:00 and a leap second written as 60 are refused.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        ThrowOutOfRange("Hour, Minute, and Second parameters describe an un-representable DateTime.");
    }
    return (static_cast<int64_t>(hour) * 3600 + minute * 60 + second) * TimeSpan::TicksPerSecond;
}

struct DateParts {
    int year;
    int month;
    int day;
    int dayOfYear;  // 1-based
};

// The inverse of DateToTicks: takes off whole 400, 100, 4 and 1 year cycles (146097, 36524, 1461
// and 365 days), which leaves n as the zero-based day of the year. The order matters, because each
// smaller cycle has a fixed length only inside the larger one.
DateParts SplitDate(int64_t ticks) {
    int n = static_cast<int>(ticks / kTicksPerDay);
    int y400 = n / 146097;
    n -= y400 * 146097;
    int y100 = n / 36524;
    // The last day of a 400-year cycle is day 146096, and 146096 / 36524 gives 4, one century too
    // many. 31 December 2000 lands here: held at 3, the remaining steps give year 1600 + 300 + 96
    // + 3 + 1 = 2000 and day 366.
    if (y100 == 4) {
        y100 = 3;
    }
    n -= y100 * 36524;
    int y4 = n / 1461;
    n -= y4 * 1461;
    int y1 = n / 365;
    // The same correction for the last day of a leap year: day 1460 of a four-year cycle divides
    // to 4 but still belongs to the fourth year.
    if (y1 == 4) {
        y1 = 3;
    }
    n -= y1 * 365;
    DateParts parts{};
    parts.year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    parts.dayOfYear = n + 1;
    // y1 == 3 is the year divisible by 4. With y4 == 24 it is also a century year, which is leap
    // only as the last of its 400: 1900 has y100 == 2 and is not, 2000 has y100 == 3 and is.
    bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
    const auto& days = leap ? kDaysToMonth366 : kDaysToMonth365;
    // No month is longer than 32 days, so n / 32 + 1 is at or before the right month and the loop
    // only has to move forward. For 1 March of a common year n is 59: m starts at 2, 59 >= days[2]
    // moves it to 3, and the day is 59 - 59 + 1 = 1.
    int m = (n >> 5) + 1;
    while (n >= days[static_cast<size_t>(m)]) {
        ++m;
    }
    parts.month = m;
    parts.day = n - days[static_cast<size_t>(m - 1)] + 1;
    return parts;
}

// `width` is a minimum: 7 at width 2 gives "07", while 2024 at width 2 stays "2024". A minus sign
// would count as a digit, so callers pass values of zero or more.
void AppendPadded(std::string& out, int64_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) {
        out.append(static_cast<size_t>(width) - digits.size(), '0');
    }
    out += digits;
}

// Needs `pos` inside the format. The result is then at least 1, which keeps the loops of
// FormatCustom and ParseByFormat moving.
int RepeatCount(std::string_view format, size_t pos) {
    size_t end = pos;
    while (end < format.size() && format[end] == format[pos]) {
        ++end;
    }
    return static_cast<int>(end - pos);
}

[[noreturn]] void ThrowBadFormat() {
    throw FormatException("Input string was not in a correct format.");
}

// The pattern a standard one-letter format stands for; empty for none.
std::string_view StandardPattern(char letter) {
    switch (letter) {
        case 'd':
            return "MM/dd/yyyy";
        case 'D':
            return "dddd, dd MMMM yyyy";
        case 'f':
            return "dddd, dd MMMM yyyy HH:mm";
        // Both letters share a pattern; for 'U', ToString converts the value to UTC before it
        // applies the pattern.
        case 'F':
        case 'U':
            return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g':
            return "MM/dd/yyyy HH:mm";
        case 'G':
            return "MM/dd/yyyy HH:mm:ss";
        case 'M':
        case 'm':
            return "MMMM dd";
        case 'O':
        case 'o':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        // The quoted GMT here and the quoted Z of 'u' are plain text: the hours are written as the
        // value holds them, with no conversion to UTC.
        case 'R':
        case 'r':
            return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        case 's':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't':
            return "HH:mm";
        case 'T':
            return "HH:mm:ss";
        case 'u':
            return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'Y':
        case 'y':
            return "yyyy MMMM";
        default:
            return {};
    }
}

// The letter count picks the form: for five and a half hours, 1 gives "+5", 2 gives "+05" and 3 or
// more gives "+05:30". The sign is written first and the magnitude used afterwards, so -90 minutes
// comes out as "-01:30" without a second sign on the minutes.
void AppendOffset(std::string& out, TimeSpan offset, int count) {
    int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
    out.push_back(minutes < 0 ? '-' : '+');
    minutes = minutes < 0 ? -minutes : minutes;
    if (count == 1) {
        out += std::to_string(minutes / 60);
        return;
    }
    AppendPadded(out, minutes / 60, 2);
    if (count >= 3) {
        out.push_back(':');
        AppendPadded(out, minutes % 60, 2);
    }
}

// A value of any kind but Utc is taken as local time. The clock is asked with the UTC instant,
// since the offset depends on the instant and may change with daylight saving.
TimeSpan OffsetOf(const DateTime& value) {
    if (value.Kind() == DateTimeKind::Utc) {
        return TimeSpan::Zero;
    }
    return Clock::UtcOffset(value.ToUniversalTime());
}

// Into `out`, cleared first: a kept text of enough capacity takes the result without allocating.
void FormatCustom(const DateTime& value, std::string_view format, std::string& out) {
    // Because the old text goes first, `format` must not be a view into `out`.
    out.clear();
    int64_t fraction = value.Ticks() % TimeSpan::TicksPerSecond;
    for (size_t i = 0; i < format.size();) {
        char c = format[i];
        // A run of the same letter is one specifier and its length selects the form. `step` starts
        // as the whole run; the cases that consume something else, such as quotes, escapes and
        // plain characters, set it themselves.
        int count = RepeatCount(format, i);
        size_t step = static_cast<size_t>(count);
        switch (c) {
            case 'y': {
                int year = value.Year();
                // One or two letters write the year within its century, so 2005 is "5" or "05".
                // Longer runs write the full year, padded to the run's length.
                if (count <= 2) {
                    AppendPadded(out, year % 100, count);
                } else {
                    AppendPadded(out, year, count);
                }
                break;
            }
            case 'M':
                if (count <= 2) {
                    AppendPadded(out, value.Month(), count);
                } else {
                    const auto& names = count == 3 ? kMonthAbbreviations : kMonthNames;
                    out += names[static_cast<size_t>(value.Month() - 1)];
                }
                break;
            case 'd':
                if (count <= 2) {
                    AppendPadded(out, value.Day(), count);
                } else {
                    const auto& names = count == 3 ? kDayAbbreviations : kDayNames;
                    out += names[static_cast<size_t>(value.DayOfWeek())];
                }
                break;
            case 'h': {
                // Midnight and noon both have remainder 0 and are written as 12; 13 becomes 1.
                int hour = value.Hour() % 12;
                AppendPadded(out, hour == 0 ? 12 : hour, count > 2 ? 2 : count);
                break;
            }
            case 'H':
                AppendPadded(out, value.Hour(), count > 2 ? 2 : count);
                break;
            case 'm':
                AppendPadded(out, value.Minute(), count > 2 ? 2 : count);
                break;
            case 's':
                AppendPadded(out, value.Second(), count > 2 ? 2 : count);
                break;
            case 'f':
            case 'F': {
                if (count > 7) {
                    ThrowBadFormat();
                }
                // The fraction is padded to its seven digits and then cut, not rounded: 0.1239 s
                // is "1239000", and "ff" keeps "12". More than seven letters would ask for digits
                // finer than a tick.
                std::string digits;
                AppendPadded(digits, fraction, 7);
                digits.resize(step);
                // 'F' also drops trailing zeros, and when nothing is left it takes back a point
                // already written, so "ss.FFF" on a whole second ends after the seconds.
                if (c == 'F') {
                    while (!digits.empty() && digits.back() == '0') {
                        digits.pop_back();
                    }
                    if (digits.empty() && !out.empty() && out.back() == '.') {
                        out.pop_back();
                    }
                }
                out += digits;
                break;
            }
            case 't': {
                std::string_view designator = value.Hour() < 12 ? "AM" : "PM";
                out += count == 1 ? designator.substr(0, 1) : designator;
                break;
            }
            case 'z':
                AppendOffset(out, OffsetOf(value), count);
                break;
            case 'K':
                // K has no longer forms, so a run is handled one letter at a time. A value that is
                // neither Utc nor Local writes nothing.
                step = 1;
                if (value.Kind() == DateTimeKind::Utc) {
                    out.push_back('Z');
                } else if (value.Kind() == DateTimeKind::Local) {
                    AppendOffset(out, OffsetOf(value), 3);
                }
                break;
            case 'g':
                out += "A.D.";
                break;
            case '\'':
            case '"': {
                // The quote must be closed by the same character, so one kind can enclose the
                // other. The search starts after the opening quote, and everything up to the
                // closing one is copied as it stands, backslashes included.
                size_t close = format.find(c, i + 1);
                if (close == std::string_view::npos) {
                    ThrowBadFormat();
                }
                out.append(format.substr(i + 1, close - i - 1));
                step = close - i + 1;
                break;
            }
            case '\\':
                if (i + 1 >= format.size()) {
                    ThrowBadFormat();
                }
                out.push_back(format[i + 1]);
                step = 2;
                break;
            // Writes nothing itself. It lets a single letter be used as a custom format: "d" alone
            // is the standard short date to ToString, while "%d" writes just the day number.
            case '%':
                if (i + 1 >= format.size() || format[i + 1] == '%') {
                    ThrowBadFormat();
                }
                step = 1;
                break;
            default:
                out.push_back(c);
                step = 1;
                break;
        }
        i += step;
    }
}

// --- exact parsing ---

struct ParsedParts {
    // In the date fields -1 means that the text did not give them, and BuildDateTime chooses a
    // replacement. The time fields start at 0, so a date by itself reads as midnight.
    int year = -1;
    bool twoDigitYear = false;
    int month = -1;
    int day = -1;
    int dayOfWeek = -1;
    int hour = 0;
    bool hour12 = false;
    int minute = 0;
    int second = 0;
    int64_t fraction = 0;
    int designator = -1;  // 0 AM, 1 PM
    // Empty means that no zone was read. That differs from 0, which a "Z" stores and which still
    // makes BuildDateTime convert the value.
    std::optional<int64_t> offsetMinutes;
};

// Takes digits greedily up to the maximum. On failure `pos` may already have moved, so callers
// give up on the whole format rather than try something else from there.
bool ReadDigits(std::string_view text, size_t& pos, int minDigits, int maxDigits, int64_t& value) {
    value = 0;
    int count = 0;
    while (count < maxDigits && pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++count;
    }
    return count >= minDigits;
}

bool ReadCount(std::string_view text, size_t& pos, int count, int& value) {
    int64_t read = 0;
    // A single letter accepts one or two digits, a longer run exactly its own number: "M" reads
    // "7" and "12", while "MM" needs "07".
    bool ok = count == 1 ? ReadDigits(text, pos, 1, 2, read) : ReadDigits(text, pos, count, count, read);
    value = static_cast<int>(read);
    return ok;
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool MatchIgnoreCase(std::string_view text, size_t pos, std::string_view word) {
    // Keeps the loop below from reading past the end of the text. Case is folded for ASCII letters
    // alone, independent of the locale.
    if (pos + word.size() > text.size()) {
        return false;
    }
    for (size_t i = 0; i < word.size(); ++i) {
        if (Lower(text[pos + i]) != Lower(word[i])) {
            return false;
        }
    }
    return true;
}

template <size_t N>
int ReadName(std::string_view text, size_t& pos, const std::array<std::string_view, N>& names) {
    // Longest match first, so that "June" is not taken for a shorter name.
    int best = -1;
    // Staying at 0 when no name fits leaves `pos` where it was, and the result is then -1.
    // Otherwise `pos` moves past the name found.
    size_t bestLength = 0;
    for (size_t i = 0; i < N; ++i) {
        if (names[i].size() > bestLength && MatchIgnoreCase(text, pos, names[i])) {
            best = static_cast<int>(i);
            bestLength = names[i].size();
        }
    }
    pos += bestLength;
    return best;
}

// Reads a sign, one or two hour digits and optional minutes with or without a colon: "+5", "+05",
// "+0530" and "+05:30" all pass. "+530" does not, because its first two digits are taken as 53
// hours, above the limit of 14.
bool ReadOffset(std::string_view text, size_t& pos, int64_t& minutes) {
    if (pos >= text.size() || (text[pos] != '+' && text[pos] != '-')) {
        return false;
    }
    bool negative = text[pos] == '-';
    ++pos;
    int64_t hours = 0;
    if (!ReadDigits(text, pos, 1, 2, hours) || hours > 14) {
        return false;
    }
    int64_t mins = 0;
    if (pos < text.size() && text[pos] == ':') {
        ++pos;
        if (!ReadDigits(text, pos, 2, 2, mins) || mins > 59) {
            return false;
        }
    } else if (pos + 1 < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        if (!ReadDigits(text, pos, 2, 2, mins) || mins > 59) {
            return false;
        }
    }
    // The sign covers hours and minutes together: "-05:30" gives -(5 * 60 + 30) = -330.
    minutes = (hours * 60 + mins) * (negative ? -1 : 1);
    return true;
}

// Walks the format with `i` and the text with `pos`, mirroring the specifiers of FormatCustom. A
// mismatch returns false at once and leaves `parts` partly filled, so the caller must discard it.
// Field ranges, such as a month of 13, are left to BuildDateTime.
bool ParseByFormat(std::string_view text, std::string_view format, ParsedParts& parts) {
    size_t pos = 0;
    for (size_t i = 0; i < format.size();) {
        char c = format[i];
        int count = RepeatCount(format, i);
        size_t step = static_cast<size_t>(count);
        switch (c) {
            case 'y':
                if (count <= 2) {
                    parts.twoDigitYear = true;
                    if (!ReadCount(text, pos, count, parts.year)) {
                        return false;
                    }
                } else if (!ReadCount(text, pos, count, parts.year)) {
                    return false;
                }
                break;
            case 'M':
                if (count <= 2) {
                    if (!ReadCount(text, pos, count, parts.month)) {
                        return false;
                    }
                } else {
                    int index = ReadName(text, pos, count == 3 ? kMonthAbbreviations : kMonthNames);
                    if (index < 0) {
                        return false;
                    }
                    parts.month = index + 1;
                }
                break;
            case 'd':
                if (count <= 2) {
                    if (!ReadCount(text, pos, count, parts.day)) {
                        return false;
                    }
                } else {
                    parts.dayOfWeek = ReadName(text, pos, count == 3 ? kDayAbbreviations : kDayNames);
                    if (parts.dayOfWeek < 0) {
                        return false;
                    }
                }
                break;
            case 'h':
            case 'H':
                // Only records which clock the format uses; the hour is converted in
                // BuildDateTime, as the AM or PM mark may come later in the text.
                parts.hour12 = c == 'h';
                if (!ReadCount(text, pos, count < 2 ? 1 : 2, parts.hour)) {
                    return false;
                }
                break;
            case 'm':
                if (!ReadCount(text, pos, count < 2 ? 1 : 2, parts.minute)) {
                    return false;
                }
                break;
            case 's':
                if (!ReadCount(text, pos, count < 2 ? 1 : 2, parts.second)) {
                    return false;
                }
                break;
            case 'f':
            case 'F': {
                if (count > 7) {
                    return false;
                }
                // The digits read are scaled up to seven so that they count ticks: "25" is two
                // digits, five more factors of ten make 2,500,000 ticks, a quarter of a second.
                // 'f' wants exactly as many digits as letters, 'F' accepts fewer or none.
                size_t start = pos;
                int64_t digits = 0;
                if (!ReadDigits(text, pos, c == 'f' ? count : 0, count, digits)) {
                    return false;
                }
                for (size_t k = pos - start; k < 7; ++k) {
                    digits *= 10;
                }
                parts.fraction = digits;
                break;
            }
            case 't':
                if (count == 1) {
                    if (pos >= text.size() || (Lower(text[pos]) != 'a' && Lower(text[pos]) != 'p')) {
                        return false;
                    }
                    parts.designator = Lower(text[pos]) == 'a' ? 0 : 1;
                    ++pos;
                } else if (MatchIgnoreCase(text, pos, "AM") || MatchIgnoreCase(text, pos, "PM")) {
                    parts.designator = Lower(text[pos]) == 'a' ? 0 : 1;
                    pos += 2;
                } else {
                    return false;
                }
                break;
            case 'z': {
                int64_t minutes = 0;
                if (!ReadOffset(text, pos, minutes)) {
                    return false;
                }
                parts.offsetMinutes = minutes;
                break;
            }
            case 'K': {
                // The zone is optional here: when the text has neither Z nor a sign at this point,
                // nothing is read and matching goes on. TryParse relies on this when it appends K
                // to its patterns.
                step = 1;
                if (pos < text.size() && (text[pos] == 'Z' || text[pos] == 'z')) {
                    parts.offsetMinutes = 0;
                    ++pos;
                } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
                    int64_t minutes = 0;
                    if (!ReadOffset(text, pos, minutes)) {
                        return false;
                    }
                    parts.offsetMinutes = minutes;
                }
                break;
            }
            case 'g':
                if (MatchIgnoreCase(text, pos, "A.D.")) {
                    pos += 4;
                } else if (MatchIgnoreCase(text, pos, "AD")) {
                    pos += 2;
                } else {
                    return false;
                }
                break;
            case '\'':
            case '"': {
                size_t close = format.find(c, i + 1);
                if (close == std::string_view::npos) {
                    return false;
                }
                std::string_view literal = format.substr(i + 1, close - i - 1);
                // `pos` does not pass the end of the text, so substr cannot throw; near the end it
                // returns a shorter piece, which then compares unequal. Unlike names, quoted text
                // must match in letter case.
                if (text.substr(pos, literal.size()) != literal) {
                    return false;
                }
                pos += literal.size();
                step = close - i + 1;
                break;
            }
            case '\\':
                if (i + 1 >= format.size() || pos >= text.size() || text[pos] != format[i + 1]) {
                    return false;
                }
                ++pos;
                step = 2;
                break;
            case '%':
                step = 1;
                break;
            case '.':
                step = 1;
                // A point in the text is taken even when no digits follow it, since the 'F' run
                // after it accepts none.
                if (pos < text.size() && text[pos] == '.') {
                    ++pos;
                } else if (i + 1 < format.size() && format[i + 1] == 'F') {
                    // An absent optional fraction takes its point with it.
                    step = 1 + static_cast<size_t>(RepeatCount(format, i + 1));
                } else {
                    return false;
                }
                break;
            default:
                step = 1;
                if (pos >= text.size() || text[pos] != c) {
                    return false;
                }
                ++pos;
                break;
        }
        i += step;
    }
    // Text left over is a mismatch. This lets TryParse try short patterns before longer ones:
    // "yyyy-M-d" does not accept a text that goes on with a time.
    return pos == text.size();
}

// Fills the missing fields, resolves the hour and checks ranges before any constructor runs,
// because those throw and the Try functions must answer false instead. `parts` is a copy that can
// be changed freely, and `result` is written on success only.
bool BuildDateTime(ParsedParts parts, DateTime& result) {
    // A time without a date means today in local time. If part of the date was given, a missing
    // year becomes the current one and a missing month or day becomes 1, so "2024 May" under the
    // 'Y' pattern is 1 May 2024.
    if (parts.year < 0 && parts.month < 0 && parts.day < 0) {
        DateTime today = Clock::Now();
        parts.year = today.Year();
        parts.month = today.Month();
        parts.day = today.Day();
        parts.twoDigitYear = false;
    }
    if (parts.year < 0) {
        parts.year = Clock::Now().Year();
        parts.twoDigitYear = false;
    }
    if (parts.twoDigitYear) {
        // Two-digit years cover 1930 to 2029: 29 becomes 2029 and 30 becomes 1930.
        parts.year += parts.year <= 29 ? 2000 : 1900;
    }
    if (parts.month < 0) {
        parts.month = 1;
    }
    if (parts.day < 0) {
        parts.day = 1;
    }
    if (parts.hour12) {
        // A 12-hour clock without a designator reads as morning.
        if (parts.hour > 12) {
            return false;
        }
        // Twelve is the zero of this clock: 12 AM becomes 0, 12 PM becomes 0 + 12 = 12 and 1 PM
        // becomes 13.
        if (parts.hour == 12) {
            parts.hour = 0;
        }
        parts.hour += parts.designator == 1 ? 12 : 0;
    } else if ((parts.designator == 0 && parts.hour >= 12) || (parts.designator == 1 && parts.hour < 12)) {
        return false;  // a 24-hour value that contradicts its designator
    }
    // The order matters: DaysInMonth throws for a bad year or month, and the tests before it end
    // the condition first. Negative hours, minutes or seconds cannot arise, since the digits are
    // read without a sign.
    if (parts.year < 1 || parts.year > 9999 || parts.month < 1 || parts.month > 12 || parts.day < 1 ||
        parts.day > DateTime::DaysInMonth(parts.year, parts.month) || parts.hour > 23 || parts.minute > 59 ||
        parts.second > 59) {
        return false;
    }
    DateTime value(parts.year, parts.month, parts.day, parts.hour, parts.minute, parts.second);
    value = value.AddTicks(parts.fraction);
    // The weekday is compared with the date as written, before an offset can move the value to a
    // neighbouring day.
    if (parts.dayOfWeek >= 0 && static_cast<int>(value.DayOfWeek()) != parts.dayOfWeek) {
        return false;
    }
    // The offset is subtracted to reach UTC: 00:30 at +02:00 is 22:30 of the day before, which a
    // machine at +01:00 gets as 23:30. Both results are range-checked because the public
    // constructor throws, as it would for a text close to either end of the calendar.
    if (parts.offsetMinutes) {
        // A zoned text names an instant: it reads back as local time, as the original did.
        int64_t utcTicks = value.Ticks() - *parts.offsetMinutes * TimeSpan::TicksPerMinute;
        if (utcTicks < 0 || utcTicks > DateTime::MaxTicks) {
            return false;
        }
        DateTime utc(utcTicks, DateTimeKind::Utc);
        int64_t localTicks = utcTicks + Clock::UtcOffset(utc).Ticks();
        if (localTicks < 0 || localTicks > DateTime::MaxTicks) {
            return false;
        }
        value = DateTime(localTicks, DateTimeKind::Local);
    }
    result = value;
    return true;
}

std::string_view Trim(std::string_view text) {
    // Space and the ASCII controls from tab to carriage return; the view shrinks over the same
    // characters without a copy.
    auto white = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && white(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && white(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (ticks < 0 || ticks > MaxTicks) {
        ThrowOutOfRange("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    }
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second)), kind_(kind) {
    if (millisecond < 0 || millisecond > 999) {
        ThrowOutOfRange("Millisecond must be between 0 and 999.");
    }
    // Added last, once all the fields have passed their checks. At most 999 ms go on top, so the
    // second stays as given.
    ticks_ += static_cast<int64_t>(millisecond) * TimeSpan::TicksPerMillisecond;
}

int DateTime::Year() const {
    // Nothing is cached: Year, Month, Day and DayOfYear each split the ticks anew, so code that
    // needs several of them repeats that work.
    return SplitDate(ticks_).year;
}
int DateTime::Month() const {
    return SplitDate(ticks_).month;
}
int DateTime::Day() const {
    return SplitDate(ticks_).day;
}
int DateTime::Hour() const {
    // Whole hours since the start of year 1, reduced to the hour of the day. Minute, Second and
    // Millisecond work the same way, which holds because tick 0 is a midnight and ticks are not
    // negative.
    return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24);
}
int DateTime::Minute() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60);
}
int DateTime::Second() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000);
}
engine::DayOfWeek DateTime::DayOfWeek() const {
    // Day 0 was a Monday, and the 1 makes Sunday the zero. For 1 January 1970: (719162 + 1) % 7 =
    // 4, a Thursday.
    return static_cast<engine::DayOfWeek>((ticks_ / kTicksPerDay + 1) % 7);
}
int DateTime::DayOfYear() const {
    return SplitDate(ticks_).dayOfYear;
}
DateTime DateTime::Date() const {
    // Cuts back to midnight and keeps the kind, so the date of a local value is still local.
    return DateTime(ticks_ - ticks_ % kTicksPerDay, kind_, true);
}
TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan(ticks_ % kTicksPerDay);
}

DateTime DateTime::Add(TimeSpan span) const {
    return AddTicks(span.Ticks());
}

DateTime DateTime::Subtract(TimeSpan span) const {
    // The smallest int64_t has no positive counterpart, so negating it would overflow. Any such
    // step is far out of range anyway and gets the error that AddTicks would give.
    if (span.Ticks() == INT64_MIN) {
        ThrowOutOfRange("The added or subtracted value results in an un-representable DateTime.");
    }
    return AddTicks(-span.Ticks());
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    // Compares with the room left on either side instead of adding first, since ticks_ + ticks
    // could overflow. With ticks_ between 0 and MaxTicks, neither MaxTicks - ticks_ nor -ticks_
    // can.
    if (ticks > MaxTicks - ticks_ || ticks < -ticks_) {
        ThrowOutOfRange("The added or subtracted value results in an un-representable DateTime.");
    }
    return DateTime(ticks_ + ticks, kind_, true);
}

namespace {

// Turns a number of units into whole milliseconds, halves rounded away from zero: 1.5 ms becomes
// 2, -1.5 becomes -2 and 0.0004 s becomes 0. Steps finer than a millisecond need Add or AddTicks.
int64_t RoundedMilliseconds(double value, double scale) {
    // NaN fails both comparisons of the range test below and would reach the cast, whose result is
    // then undefined. Infinities are caught by that test.
    if (std::isnan(value)) {
        ThrowOutOfRange("Value to add was out of range.");
    }
    double millis = value * scale + (value >= 0 ? 0.5 : -0.5);
    // Besides refusing steps longer than the calendar, the bound keeps the callers' multiplication
    // into ticks inside int64_t: about 3.2e14 ms times 10,000 is 3.2e18, below the limit of
    // 9.2e18.
    if (millis <= static_cast<double>(-kMaxMilliseconds) || millis >= static_cast<double>(kMaxMilliseconds)) {
        ThrowOutOfRange("Value to add was out of range.");
    }
    return static_cast<int64_t>(millis);
}

}  // namespace

DateTime DateTime::AddMilliseconds(double value) const {
    return AddTicks(RoundedMilliseconds(value, 1.0) * TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddSeconds(double value) const {
    return AddTicks(RoundedMilliseconds(value, 1000.0) * TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddMinutes(double value) const {
    return AddTicks(RoundedMilliseconds(value, 60'000.0) * TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddHours(double value) const {
    return AddTicks(RoundedMilliseconds(value, 3'600'000.0) * TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddDays(double value) const {
    // A day is a fixed 24 hours here, with no regard to daylight saving, and fractions count: 1.5
    // days are 129,600,000 ms, or 36 hours.
    return AddTicks(RoundedMilliseconds(value, 86'400'000.0) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddMonths(int months) const {
    if (months < -120000 || months > 120000) {
        ThrowOutOfRange("Months value must be between +/-120000.");
    }
    DateParts parts = SplitDate(ticks_);
    // Months counted from January of the starting year, negative for earlier years. The limit on
    // `months` above keeps this sum well inside int.
    int index = parts.month - 1 + months;
    // Division in C++ truncates toward zero, so negative indexes are shifted by 11 to round down.
    // January 2024 less one month has index -1: (-1 - 11) / 12 = -1 gives 2023, and the month is
    // -1 + 12 + 1 = 12.
    int year = parts.year + (index >= 0 ? index / 12 : (index - 11) / 12);
    int month = index - (year - parts.year) * 12 + 1;
    if (year < 1 || year > 9999) {
        ThrowOutOfRange("The added or subtracted value results in an un-representable DateTime.");
    }
    // A day that the target month lacks becomes its last one: 31 January 2024 plus one month is 29
    // February. Going back a month then gives 29 January, so the step does not always undo itself.
    // The time of day is carried over.
    int day = std::min(parts.day, DaysInMonth(year, month));
    return DateTime(DateToTicks(year, month, day) + ticks_ % kTicksPerDay, kind_, true);
}

DateTime DateTime::AddYears(int years) const {
    if (years < -10000 || years > 10000) {
        ThrowOutOfRange("Years value must be between +/-10000.");
    }
    // The limit of 10000 years matches the 120000 months that AddMonths accepts. The day is
    // shortened there too: 29 February 2024 plus one year is 28 February 2025.
    return AddMonths(years * 12);
}

// Changes the label and leaves the ticks alone; ToUniversalTime and ToLocalTime are the ones that
// shift the time.
DateTime DateTime::SpecifyKind(DateTime value, DateTimeKind kind) {
    return DateTime(value.ticks_, kind, true);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) {
        return *this;
    }
    // The offset at the instant this local time names: guess with it taken as UTC, then refine.
    int64_t guess = ticks_ - Clock::UtcOffset(DateTime(ticks_, DateTimeKind::Utc, true)).Ticks();
    // Close to the ends of the calendar the offset can push the guess out of range, for instance
    // below 0 when local time is ahead of UTC.
    guess = std::clamp<int64_t>(guess, 0, MaxTicks);
    // The second lookup matters near a daylight saving change. Say the offset goes from +1 to +2
    // at 01:00 UTC and the local time is 01:30: read as UTC it gives +2 and a guess of 23:30 the
    // day before, where the offset is still +1, so the answer is 00:30 UTC.
    int64_t utc = ticks_ - Clock::UtcOffset(DateTime(guess, DateTimeKind::Utc, true)).Ticks();
    return DateTime(std::clamp<int64_t>(utc, 0, MaxTicks), DateTimeKind::Utc, true);
}

// Any kind but Local is read as UTC, whereas ToUniversalTime reads any kind but Utc as local, so a
// value with neither kind is shifted by both. One lookup is enough here, because the UTC instant
// is already known. Results past the ends are clamped and do not throw.
DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) {
        return *this;
    }
    int64_t local = ticks_ + Clock::UtcOffset(DateTime(ticks_, DateTimeKind::Utc, true)).Ticks();
    return DateTime(std::clamp<int64_t>(local, 0, MaxTicks), DateTimeKind::Local, true);
}

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) {
        ThrowOutOfRange("Year must be between 1 and 9999.");
    }
    // 2024 is leap by the first rule, 1900 is not because it divides by 100, and 2000 is because
    // it also divides by 400.
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) {
        ThrowOutOfRange("Month must be between one and twelve.");
    }
    // The month is checked above, before it serves as an index; a year outside 1 to 9999 makes
    // IsLeapYear throw.
    const auto& days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    return days[static_cast<size_t>(month)] - days[static_cast<size_t>(month - 1)];
}

std::string DateTime::ToString() const {
    return ToString(std::string_view{});
}

std::string DateTime::ToString(std::string_view format) const {
    std::string out;
    ToString(format, out);
    return out;
}

// The length of the format decides its meaning: none is the same as 'G', one character is a
// standard letter, and anything longer is a custom pattern. An unknown single letter throws before
// `out` is touched; a bad custom pattern throws midway and leaves partial text in it.
void DateTime::ToString(std::string_view format, std::string& out) const {
    if (format.empty()) {
        FormatCustom(*this, StandardPattern('G'), out);
        return;
    }
    if (format.size() == 1) {
        std::string_view pattern = StandardPattern(format[0]);
        if (pattern.empty()) {
            ThrowBadFormat();
        }
        FormatCustom(format[0] == 'U' ? ToUniversalTime() : *this, pattern, out);
        return;
    }
    FormatCustom(*this, format, out);
}

bool DateTime::TryParseExact(std::string_view text, std::string_view format, DateTime& result) {
    // Set first, so that each failing path leaves the default value and not what the caller had
    // there.
    result = DateTime();
    if (format.empty()) {
        return false;
    }
    if (format.size() == 1) {
        // One-letter formats are expanded as in ToString, but an unknown letter answers false here
        // instead of throwing. 'U' gets no conversion on this side: its pattern is matched like
        // any other and the fields are taken as written.
        format = StandardPattern(format[0]);
        if (format.empty()) {
            return false;
        }
    }
    ParsedParts parts;
    if (!ParseByFormat(text, format, parts)) {
        return false;
    }
    return BuildDateTime(parts, result);
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view format) {
    DateTime result;
    if (!TryParseExact(text, format, result)) {
        throw FormatException("String was not recognized as a valid DateTime.");
    }
    return result;
}

// Joins each date form with each time form and takes the first pattern that matches the whole
// trimmed text. With slashes a leading four-digit year is tried first, then the month before the
// day, so 03/04/2024 is 4 March. A text that fits nothing goes through all 36 patterns; ParseExact
// avoids that when the form is known.
bool DateTime::TryParse(std::string_view text, DateTime& result) {
    static constexpr std::array<std::string_view, 4> kDates = {"yyyy-M-d", "yyyy/M/d", "M/d/yyyy", ""};
    static constexpr std::array<std::string_view, 10> kTimes = {
        "",          " H:m", " H:m:s", " H:m:s.FFFFFFF", " h:m tt",
        " h:m:s tt", "TH:m", "TH:m:s", "TH:m:s.FFFFFFF", " H:m:s.FFFFFFFK"};
    result = DateTime();
    text = Trim(text);
    for (std::string_view date : kDates) {
        for (std::string_view time : kTimes) {
            std::string format(date);
            if (date.empty()) {
                // With no date part, the empty time would leave no pattern at all, and the T forms
                // make sense only after a date. The time forms that remain start with a space,
                // which substr(1) removes.
                if (time.empty() || time[0] == 'T') {
                    continue;
                }
                format += time.substr(1);
            } else {
                format += time;
            }
            // Lets a zone follow the time, so "2024-05-01T10:00Z" matches "yyyy-M-dTH:mK". Forms
            // that already end in K, and those that end in the AM or PM mark, are left as they
            // are, and a date alone takes no zone.
            if (!time.empty() && time.back() != 'K' && time.back() != 't') {
                format += 'K';
            }
            if (TryParseExact(text, format, result)) {
                return true;
            }
        }
    }
    result = DateTime();
    return false;
}

DateTime DateTime::Parse(std::string_view text) {
    DateTime result;
    if (!TryParse(text, result)) {
        throw FormatException("String was not recognized as a valid DateTime.");
    }
    return result;
}

}  // namespace engine
