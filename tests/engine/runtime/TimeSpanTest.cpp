/*
 * Checks a signed time span stored as a count of ticks, 10000 to the millisecond. The tests go
 * from splitting a span into components and totals, through the rounding factories and
 * overflow-checked arithmetic, to formatting and parsing. Spans are compared by value, so
 * differently built ones, such as 25 hours and one day plus one hour, must come out equal.
 */
#include "engine/runtime/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/runtime/Exceptions.h"

namespace engine {
namespace {

TEST(TimeSpanTest, ComponentsTruncateTowardZeroWithTheSpansSign) {
    // -90 minutes splits into -1 hour and -30 minutes; both parts carry the sign, so adding them
    // gives the span back.
    TimeSpan minus = TimeSpan::FromMinutes(-90);
    EXPECT_EQ(minus.Hours(), -1);
    EXPECT_EQ(minus.Minutes(), -30);
    EXPECT_DOUBLE_EQ(minus.TotalHours(), -1.5);

    // Gives each unit a different number so that mixed-up components show. The last 6 ticks are
    // less than a millisecond: Milliseconds() drops them and TotalMilliseconds() keeps them as a
    // fraction.
    const int64_t ticks = TimeSpan::TicksPerDay + 2 * TimeSpan::TicksPerHour + 3 * TimeSpan::TicksPerMinute +
                          4 * TimeSpan::TicksPerSecond + 5 * TimeSpan::TicksPerMillisecond + 6;
    for (int sign : {1, -1}) {
        TimeSpan span = TimeSpan::FromTicks(sign * ticks);
        EXPECT_EQ(span.Days(), sign * 1);
        EXPECT_EQ(span.Hours(), sign * 2);
        EXPECT_EQ(span.Minutes(), sign * 3);
        EXPECT_EQ(span.Seconds(), sign * 4);
        EXPECT_EQ(span.Milliseconds(), sign * 5);
        EXPECT_DOUBLE_EQ(span.TotalMilliseconds(), sign * (static_cast<double>(ticks) / 10000.0));
    }
    // Half a second truncates to 0 whole seconds, not -1, and the remainder appears as -500
    // milliseconds.
    EXPECT_EQ(TimeSpan::FromSeconds(-0.5).Seconds(), 0);
    EXPECT_EQ(TimeSpan::FromSeconds(-0.5).Milliseconds(), -500);

    const TimeSpan dayAndHalf = TimeSpan::FromHours(-36);
    EXPECT_DOUBLE_EQ(dayAndHalf.TotalDays(), -1.5);
    EXPECT_DOUBLE_EQ(dayAndHalf.TotalMinutes(), -2160.0);
    EXPECT_DOUBLE_EQ(dayAndHalf.TotalSeconds(), -129600.0);
    EXPECT_DOUBLE_EQ(TimeSpan::FromTicks(5).TotalSeconds(), 5e-7);  // fractions are not dropped
}

TEST(TimeSpanTest, FactoriesRoundToTheMillisecond) {
    // 1.23456 s is 1234.56 ms, which rounds up to 1235.
    EXPECT_EQ(TimeSpan::FromSeconds(1.23456).Ticks(), 1235 * TimeSpan::TicksPerMillisecond);
    // A half rounds away from zero, so -0.5 ms becomes -1 ms and not 0.
    EXPECT_EQ(TimeSpan::FromMilliseconds(-0.5).Ticks(), -1 * TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(TimeSpan::FromDays(1.5), TimeSpan(1, 12, 0, 0));
    // The three-argument form takes hours, minutes and seconds, while four arguments start with
    // days; 25 hours carry over into 1 day and 1 hour.
    EXPECT_EQ(TimeSpan(25, 0, 0), TimeSpan(1, 1, 0, 0));
    EXPECT_EQ(TimeSpan(0, -1, 30, 0, 0), TimeSpan::FromMinutes(-30));  // parts of either sign add up
    // That many days come to about 1.9e21 ticks, far over the int64_t limit of about 9.2e18. The
    // constructor reports this as an argument error, whereas the factory below reports an
    // overflow.
    EXPECT_THROW(TimeSpan(2147483647, 0, 0, 0, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), ArgumentException);
    EXPECT_THROW(TimeSpan::FromDays(1e20), OverflowException);
}

TEST(TimeSpanTest, ArithmeticChecksOverflow) {
    TimeSpan a = TimeSpan::FromSeconds(90);
    TimeSpan b = TimeSpan::FromSeconds(30);
    EXPECT_EQ(a + b, TimeSpan::FromMinutes(2));
    EXPECT_EQ(b - a, TimeSpan::FromMinutes(-1));
    EXPECT_EQ(-a, TimeSpan::FromSeconds(-90));
    EXPECT_EQ((b - a).Duration(), TimeSpan::FromMinutes(1));
    EXPECT_LT(b, a);
    EXPECT_EQ(TimeSpan::Zero.Ticks(), 0);
    EXPECT_THROW(TimeSpan::MaxValue + TimeSpan::FromTicks(1), OverflowException);
    EXPECT_THROW(TimeSpan::MinValue - TimeSpan::FromTicks(1), OverflowException);
    // The negative end reaches one tick further than the positive one, so MinValue has no positive
    // counterpart for Negate or Duration to return.
    EXPECT_THROW(TimeSpan::MinValue.Negate(), OverflowException);
    EXPECT_THROW(TimeSpan::MinValue.Duration(), OverflowException);
}

TEST(TimeSpanTest, TextFormsAndParseRoundTrip) {
    // An empty format and "c" print the constant form, where days and fraction appear when they
    // are not zero and the fraction takes seven digits. "g" shortens and "G" prints in full. In
    // custom formats "ff" pads 50 ms to "05", while "FFF" trims 500 ms to "5".
    const struct {
        TimeSpan span;
        const char* format;
        const char* expected;
    } cases[] = {
        {TimeSpan::Zero, "", "00:00:00"},
        {TimeSpan::FromHours(1.5), "", "01:30:00"},
        {TimeSpan(-1, -2, 0, 0), "", "-1.02:00:00"},
        {TimeSpan::FromTicks(1), "", "00:00:00.0000001"},
        {TimeSpan(3, 4, 5, 6, 700), "c", "3.04:05:06.7000000"},
        {TimeSpan::FromHours(1.5), "g", "1:30:00"},
        {TimeSpan(3, 4, 5, 6, 700), "g", "3:4:05:06.7"},
        {TimeSpan(3, 4, 5, 6, 700), "G", "3:04:05:06.7000000"},
        {TimeSpan::FromSeconds(125), "mm\\:ss", "02:05"},
        {TimeSpan::FromSeconds(-125), "mm':'ss", "02:05"},
        {TimeSpan(1, 2, 3, 4, 50), "d\\.hh\\:mm\\:ss\\.ff", "1.02:03:04.05"},
        {TimeSpan(0, 0, 0, 4, 500), "s\\.FFF", "4.5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.span.ToString(c.format), c.expected) << c.expected;
        // Just the constant form is parsed back. Custom text can lose information: -125 seconds
        // prints as "02:05" without its sign.
        if (c.format[0] == '\0' || c.format[0] == 'c') {
            EXPECT_EQ(TimeSpan::Parse(c.expected), c.span) << c.expected;
        }
    }
    EXPECT_THROW(TimeSpan::FromSeconds(1).ToString("mm:ss"), FormatException);  // ':' must be escaped
    EXPECT_EQ(TimeSpan(1, 2, 3, 4, 0).ToString(), "1.02:03:04");
    // The percent sign lets a single letter stand as a custom format; 65 seconds hold 1 whole
    // minute.
    EXPECT_EQ(TimeSpan::FromSeconds(65).ToString("%m"), "1");
    EXPECT_EQ(TimeSpan(123, 0, 0, 0, 0).ToString("dddddddd"), "00000123");
    // The repeated letters are one longer than the longest run allowed, such as nine d's against
    // the eight above. The rest are an unclosed quote, a backslash with nothing after it and an
    // unknown letter.
    for (const char* format : {"ddddddddd", "hhh", "mmm", "sss", "ffffffff", "'open", "ss\\", "x"}) {
        EXPECT_THROW(TimeSpan::FromSeconds(1).ToString(format), FormatException) << format;
    }
    // A bare number counts days, and surrounding blanks are ignored.
    EXPECT_EQ(TimeSpan::Parse(" 2 "), TimeSpan::FromDays(2));
    EXPECT_EQ(TimeSpan::Parse("-00:00:01.5"), TimeSpan::FromSeconds(-1.5));
    EXPECT_EQ(TimeSpan::Parse("10675198"), TimeSpan::FromDays(10675198));
    // Hours stop at 23 and minutes at 59 when parsing, with no carry into the next unit. Eight
    // fraction digits are refused because a tick is the seventh decimal place of a second.
    const char* bad[] = {"",     "1:",       "24:00:00", "00:60",          "1.2.3",   "x", "00:00:00.12345678",
                         "1.",   "1:2:",     "1:2:3.",   "10675199",       "1:2 x",   "-", "123456789012345:00"};
    for (const char* text : bad) {
        TimeSpan result;
        EXPECT_FALSE(TimeSpan::TryParse(text, result)) << text;
    }
    EXPECT_THROW(TimeSpan::Parse("x"), FormatException);
}

}  // namespace
}  // namespace engine
