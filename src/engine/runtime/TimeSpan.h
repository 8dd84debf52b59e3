#pragma once
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

// A signed interval in 100 ns ticks. Components are truncated toward zero and carry the
// span's sign (-90 minutes: Hours() -1, Minutes() -30); totals are doubles.
namespace engine {

class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 600'000'000;
    static constexpr int64_t TicksPerHour = 36'000'000'000;
    static constexpr int64_t TicksPerDay = 864'000'000'000;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    TimeSpan(int hours, int minutes, int seconds);  // ArgumentOutOfRangeException past the range
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    // The From* factories round to the nearest millisecond, as the original did; NaN throws
    // ArgumentException, a value beyond the range OverflowException.
    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }

    static const TimeSpan Zero;
    static const TimeSpan MinValue;
    static const TimeSpan MaxValue;

    constexpr int64_t Ticks() const { return ticks_; }
    int Days() const;
    int Hours() const;
    int Minutes() const;
    int Seconds() const;
    int Milliseconds() const;
    double TotalDays() const;
    double TotalHours() const;
    double TotalMinutes() const;
    double TotalSeconds() const;
    double TotalMilliseconds() const;

    TimeSpan Duration() const;                // absolute value; OverflowException for MinValue
    TimeSpan Negate() const;                  // OverflowException for MinValue
    TimeSpan Add(TimeSpan other) const;       // OverflowException on overflow
    TimeSpan Subtract(TimeSpan other) const;  // OverflowException on overflow

    // "[-][d.]hh:mm:ss[.fffffff]"; formats "c", "t", "T" are the same, "g" and "G" the short and
    // long general forms, otherwise custom letters d..dddddddd h hh m mm s ss f.. F.. with
    // quoted or backslash-escaped literals (a custom format prints no sign).
    std::string ToString() const;
    std::string ToString(std::string_view format) const;

    // "[ws][-]{ d | [d.]hh:mm[:ss[.fffffff]] }[ws]".
    static bool TryParse(std::string_view text, TimeSpan& result);
    static TimeSpan Parse(std::string_view text);  // FormatException / OverflowException

    friend TimeSpan operator+(TimeSpan a, TimeSpan b) { return a.Add(b); }
    friend TimeSpan operator-(TimeSpan a, TimeSpan b) { return a.Subtract(b); }
    friend TimeSpan operator-(TimeSpan a) { return a.Negate(); }
    TimeSpan& operator+=(TimeSpan other) { return *this = Add(other); }
    TimeSpan& operator-=(TimeSpan other) { return *this = Subtract(other); }
    friend constexpr bool operator==(TimeSpan a, TimeSpan b) = default;
    friend constexpr auto operator<=>(TimeSpan a, TimeSpan b) = default;

private:
    int64_t ticks_ = 0;
};

inline constexpr TimeSpan TimeSpan::Zero{0};
inline constexpr TimeSpan TimeSpan::MinValue{INT64_MIN};
inline constexpr TimeSpan TimeSpan::MaxValue{INT64_MAX};

}  // namespace engine
