#pragma once
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/runtime/TimeSpan.h"

// A point in time: 100 ns ticks since 0001-01-01 00:00 and a kind. Arithmetic and comparison
// ignore the kind. Text is in the invariant culture (English names, "/" and ":" separators).
namespace engine {

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;  // MinValue
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Out-of-range parts throw ArgumentOutOfRangeException.
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static const DateTime MinValue;
    static const DateTime MaxValue;

    int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    engine::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;
    DateTime Date() const;  // midnight of the same day, same kind
    TimeSpan TimeOfDay() const;

    // Results outside MinValue..MaxValue throw ArgumentOutOfRangeException. The double forms
    // round to the nearest millisecond, as the original did.
    DateTime Add(TimeSpan span) const;
    DateTime Subtract(TimeSpan span) const;
    DateTime AddTicks(int64_t ticks) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    DateTime AddMonths(int months) const;  // the day is clipped to the new month's length
    DateTime AddYears(int years) const;

    static DateTime SpecifyKind(DateTime value, DateTimeKind kind);
    DateTime ToUniversalTime() const;  // Utc stays; Local and Unspecified are taken as local
    DateTime ToLocalTime() const;      // Local stays; Utc and Unspecified are taken as UTC

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);  // ArgumentOutOfRangeException for a bad month

    // Default text "MM/dd/yyyy HH:mm:ss". Standard one-letter formats (d D f F g G M O R s t T u
    // U Y) and custom letters: d dd ddd dddd, M MM MMM MMMM, y yy yyy yyyy yyyyy, h hh H HH,
    // m mm, s ss, f.. F.. (to 7), t tt, K z zz zzz, g, ':' '/', '\' escapes, quoted literals,
    // "%x" for a lone custom letter. A bad format throws FormatException.
    std::string ToString() const;
    std::string ToString(std::string_view format) const;
    // The same text into `out` (replaced): no allocation once `out` holds enough capacity.
    void ToString(std::string_view format, std::string& out) const;

    // Exact parse with the same letters; the text must match the whole format. A format
    // without a date takes today's date from the clock.
    static bool TryParseExact(std::string_view text, std::string_view format, DateTime& result);
    static DateTime ParseExact(std::string_view text, std::string_view format);  // FormatException
    // The invariant general forms: "yyyy-MM-dd[ HH:mm[:ss[.f]]]", "yyyy-MM-ddTHH:mm:ss[.f][Z]",
    // "yyyy/MM/dd ...", "MM/dd/yyyy ..." (one- or two-digit parts, optional "AM"/"PM").
    static bool TryParse(std::string_view text, DateTime& result);
    static DateTime Parse(std::string_view text);  // FormatException

    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.ticks_ - b.ticks_); }
    friend DateTime operator+(DateTime a, TimeSpan b) { return a.Add(b); }
    friend DateTime operator-(DateTime a, TimeSpan b) { return a.Subtract(b); }
    DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
    DateTime& operator-=(TimeSpan span) { return *this = Subtract(span); }
    friend bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
    friend std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }

private:
    constexpr DateTime(int64_t ticks, DateTimeKind kind, bool /*unchecked*/) : ticks_(ticks), kind_(kind) {}

    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{0, DateTimeKind::Unspecified, true};
inline constexpr DateTime DateTime::MaxValue{DateTime::MaxTicks, DateTimeKind::Unspecified, true};

}  // namespace engine
