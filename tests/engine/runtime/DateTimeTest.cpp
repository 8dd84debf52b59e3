/*
 * Pins down a calendar date-time counted in 100 ns ticks since year one: its fields, arithmetic,
 * formatting, parsing and conversion between UTC and local time. The fixture freezes a
 * process-wide clock at 2030-06-15 10:00 UTC with local time two hours ahead, and many expected
 * values follow from that, such as today's date for a text with just a time. Equality compares
 * ticks and ignores the kind, so Kind is checked separately where it matters. The last tests lift
 * the overrides to reach a custom source, the system clock and the machine's time zone.
 */
#include "engine/runtime/DateTime.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>

#include <gtest/gtest.h>

#include "engine/runtime/Clock.h"
#include "engine/runtime/Exceptions.h"

namespace engine {
namespace {

// Fixes the clock for one test and restores real time after it.
class DateTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Clock::SetNowForTests(DateTime(2030, 6, 15, 10, 0, 0, DateTimeKind::Utc));
        Clock::SetLocalOffsetForTests(TimeSpan::FromHours(2));
    }
    // The overrides outlive the fixture object, so they are dropped here; an empty optional
    // removes one. GoogleTest runs this also after a failed ASSERT in the test body.
    void TearDown() override {
        Clock::SetNowForTests(std::nullopt);
        Clock::SetLocalOffsetForTests(std::nullopt);
    }
};

// A day is 864,000,000,000 ticks. 1970-01-01 lies 719,162 days after 0001-01-01, and the product
// is the 621355968000000000 expected here.
TEST_F(DateTimeTest, TicksCountFromYearOne) {
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000);
    EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630822816000000000);
    EXPECT_EQ(DateTime::MaxValue.Ticks(), DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks() + 9999);
    EXPECT_EQ(DateTime::MinValue.Ticks(), 0);
}

TEST_F(DateTimeTest, ComponentsReadBack) {
    // The rows sit on the edges of the leap-year rule: 2024-02-29 is day 31 + 29 = 60, 2000-03-01
    // is day 61 because 2000 is divisible by 400, and 1900 ends on day 365 because it is divisible
    // by 100 but not by 400.
    const struct {
        int y, mo, d, h, mi, s, ms;
        DayOfWeek weekday;
        int dayOfYear;
    } cases[] = {
        {2024, 2, 29, 13, 45, 30, 123, DayOfWeek::Thursday, 60},
        {2023, 12, 31, 23, 59, 59, 999, DayOfWeek::Sunday, 365},
        {2000, 3, 1, 0, 0, 0, 0, DayOfWeek::Wednesday, 61},
        {1900, 12, 31, 12, 0, 0, 0, DayOfWeek::Monday, 365},
        {1, 1, 1, 0, 0, 0, 0, DayOfWeek::Monday, 1},
        {9999, 12, 31, 23, 59, 59, 999, DayOfWeek::Friday, 365},
        {2024, 12, 31, 6, 0, 0, 0, DayOfWeek::Tuesday, 366},  // last day of a leap year
        {2000, 12, 31, 6, 0, 0, 0, DayOfWeek::Sunday, 366},   // last day of a 400-year cycle
        {2000, 1, 1, 0, 0, 0, 0, DayOfWeek::Saturday, 1},
    };
    for (const auto& c : cases) {
        DateTime t(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms, DateTimeKind::Utc);
        EXPECT_EQ(t.Year(), c.y);
        EXPECT_EQ(t.Month(), c.mo);
        EXPECT_EQ(t.Day(), c.d);
        EXPECT_EQ(t.Hour(), c.h);
        EXPECT_EQ(t.Minute(), c.mi);
        EXPECT_EQ(t.Second(), c.s);
        EXPECT_EQ(t.Millisecond(), c.ms);
        EXPECT_EQ(t.DayOfWeek(), c.weekday) << c.y << "-" << c.mo << "-" << c.d;
        EXPECT_EQ(t.DayOfYear(), c.dayOfYear);
        EXPECT_EQ(t.Kind(), DateTimeKind::Utc);
        EXPECT_EQ(t.Date(), DateTime(c.y, c.mo, c.d));
        EXPECT_EQ(t.Date().Kind(), DateTimeKind::Utc);
        EXPECT_EQ(t.TimeOfDay(), TimeSpan(0, c.h, c.mi, c.s, c.ms));
    }
}

// Invalid fields are refused, not carried over: hour 24 does not become the next day, nor April 31
// May 1.
TEST_F(DateTimeTest, OutOfRangeConstructionThrows) {
    EXPECT_THROW(DateTime(2023, 2, 29), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(0, 1, 1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(10000, 1, 1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2024, 13, 1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2024, 4, 31), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 0, 0, 1000), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(int64_t{-1}), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), ArgumentOutOfRangeException);
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);
    EXPECT_THROW(DateTime::DaysInMonth(2000, 0), ArgumentOutOfRangeException);
    EXPECT_TRUE(DateTime::IsLeapYear(2400));
    EXPECT_FALSE(DateTime::IsLeapYear(2100));
    EXPECT_THROW(DateTime::IsLeapYear(0), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::IsLeapYear(10000), ArgumentOutOfRangeException);
}

TEST_F(DateTimeTest, ArithmeticIgnoresKindAndChecksRange) {
    DateTime a(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    DateTime b(2024, 1, 1, 0, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(a, b);
    EXPECT_EQ(DateTime(2024, 3, 1) - DateTime(2024, 2, 1), TimeSpan::FromDays(29));
    EXPECT_EQ(a + TimeSpan::FromHours(25), DateTime(2024, 1, 2, 1, 0, 0));
    EXPECT_EQ((a + TimeSpan::FromHours(1)).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(a - TimeSpan::FromDays(1), DateTime(2023, 12, 31));
    EXPECT_LT(a, a.AddTicks(1));
    EXPECT_EQ(a.AddSeconds(1.0004), a.AddMilliseconds(1000));  // rounded to the millisecond
    // 0.0005 s is half a millisecond and rounds up to a whole one, while the extra 0.4 ms in the
    // line above is dropped.
    EXPECT_EQ(a.AddSeconds(0.0005), a.AddMilliseconds(1));
    EXPECT_EQ(a.AddMinutes(-1.5), DateTime(2023, 12, 31, 23, 58, 30));
    EXPECT_EQ(a.AddHours(36), DateTime(2024, 1, 2, 12, 0, 0));
    EXPECT_EQ(a.AddDays(0.5), DateTime(2024, 1, 1, 12, 0, 0));
    // When the target month is too short, the day is cut to its last one: January 31 plus one
    // month is February 29 in 2024, with no spill into March.
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(-2), DateTime(2023, 11, 30));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_THROW(DateTime::MaxValue.AddTicks(1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MinValue.AddDays(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MaxValue - TimeSpan::MinValue, ArgumentOutOfRangeException);
    // 1e10 days would be 8.64e21 ticks, more than a 64-bit integer can hold, so the double must be
    // range-checked before it becomes a tick count.
    EXPECT_THROW(a.AddDays(1e10), ArgumentOutOfRangeException);
    // NaN compares false with every bound, so a check written as two out-of-range comparisons
    // would let it through.
    EXPECT_THROW(a.AddSeconds(std::nan("")), ArgumentOutOfRangeException);
    EXPECT_EQ(DateTime(2024, 11, 30).AddMonths(3), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2024, 1, 15, 6, 30, 0).AddMonths(-13), DateTime(2022, 12, 15, 6, 30, 0));
    EXPECT_EQ(DateTime(2024, 5, 1).AddYears(-24), DateTime(2000, 5, 1));
    EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(1, 1, 1).AddMonths(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(a.AddMonths(120001), ArgumentOutOfRangeException);
    EXPECT_THROW(a.AddYears(-10001), ArgumentOutOfRangeException);
    EXPECT_THROW(a.AddYears(8000), ArgumentOutOfRangeException);
}

TEST_F(DateTimeTest, FormatsWithCustomAndStandardLetters) {
    DateTime t(2024, 3, 5, 7, 8, 9, 45, DateTimeKind::Utc);
    // One letter alone names a standard format, while in a longer pattern it is a field: d gives
    // 03/05/2024 but %d gives 5, the percent sign turning a lone letter into a field. F digits
    // drop trailing zeros, and with a zero fraction the point before them goes too, so ss.FFF
    // gives 09. U converts to UTC first: 07:08:09 local becomes 05:08:09. Hours 0 and 12 both
    // print as 12 under h.
    const struct {
        DateTime value;
        const char* format;
        const char* expected;
    } cases[] = {
        {t, "yyyy-MM-dd HH:mm:ss", "2024-03-05 07:08:09"},
        {t, "M/d/yy h:mm tt", "3/5/24 7:08 AM"},
        {t, "dddd, MMMM d", "Tuesday, March 5"},
        {t, "ddd dd MMM", "Tue 05 Mar"},
        {t, "HH:mm:ss.fff", "07:08:09.045"},
        {t, "ss.FFF", "09.045"},
        {DateTime(2024, 3, 5, 7, 8, 9), "ss.FFF", "09"},
        {t, "%d", "5"},
        {t, "'Day' d", "Day 5"},
        {t, "yyyyMMdd", "20240305"},
        {t, "s", "2024-03-05T07:08:09"},
        {t, "o", "2024-03-05T07:08:09.0450000Z"},
        {DateTime(2024, 3, 5, 7, 8, 9, DateTimeKind::Local), "K zzz z", "+02:00 +02:00 +2"},
        {DateTime(2024, 3, 5, 7, 8, 9), "'['K']'", "[]"},
        {t, "d", "03/05/2024"},
        {t, "T", "07:08:09"},
        {t, "u", "2024-03-05 07:08:09Z"},
        {t, "R", "Tue, 05 Mar 2024 07:08:09 GMT"},
        {DateTime(2024, 3, 5, 19, 0, 0), "hh tt", "07 PM"},
        {DateTime(2024, 3, 5, 0, 0, 0), "h t", "12 A"},
        {DateTime(2024, 3, 5, 12, 0, 0), "h tt", "12 PM"},
        {DateTime(5, 1, 1), "yyyy yy y", "0005 05 5"},
        {t, "D", "Tuesday, 05 March 2024"},
        {t, "f", "Tuesday, 05 March 2024 07:08"},
        {t, "F", "Tuesday, 05 March 2024 07:08:09"},
        {DateTime(2024, 3, 5, 7, 8, 9, DateTimeKind::Local), "U", "Tuesday, 05 March 2024 05:08:09"},
        {t, "g", "03/05/2024 07:08"},
        {t, "G", "03/05/2024 07:08:09"},
        {t, "M", "March 05"},
        {t, "m", "March 05"},
        {t, "Y", "2024 March"},
        {t, "t", "07:08"},
        {t, "yyyy-MM-ddTHH:mm:ss", "2024-03-05T07:08:09"},
        {t, "yyyyMMdd:HH", "20240305:07"},
        {t, "H:m:s", "7:8:9"},
        {DateTime(2024, 3, 5, 7, 8, 9).AddTicks(1234560), "fffffff FFFFFFF", "1234560 123456"},
        {t, "HH:mm:ss.FFFF", "07:08:09.045"},
        {t, "yyyy gg", "2024 A.D."},
        {t, "\\d d", "d 5"},
        {t, "\"at\" HH", "at 07"},
        {t, "zzz", "+00:00"},  // a UTC value has no offset
        {DateTime(2024, 3, 5, 7, 8, 9), "zz", "+02"},  // unspecified reads as local
    };
    // Into a kept text the same text replaces whatever it held.
    std::string kept = "what the kept text held before";
    // The string is reused from row to row, so a call that appended, or left an old tail behind,
    // would fail on the next text.
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.ToString(c.format), c.expected) << c.format;
        c.value.ToString(c.format, kept);
        EXPECT_EQ(kept, c.expected) << c.format << ", into a kept text";
    }
    EXPECT_EQ(t.ToString(), "03/05/2024 07:08:09");
    t.ToString("", kept);
    EXPECT_EQ(kept, "03/05/2024 07:08:09");
    EXPECT_THROW(t.ToString("Q"), FormatException);
    // In turn: an unclosed quote, a backslash with nothing to escape, a percent sign with no
    // letter after it, a doubled one, and eight f's where ticks give seven decimals of a second.
    for (const char* bad : {"yyyy 'open", "HH\\", "d%", "%%", "ss.ffffffff"}) {
        EXPECT_THROW(t.ToString(bad), FormatException) << bad;
    }
}

TEST_F(DateTimeTest, ExactFormatsRoundTrip) {
    // Each format carries the full date and all seven fraction digits, without which the parsed
    // value could not equal the original to the tick. The fourth has no separators, so the parser
    // must split the digits by field width alone.
    const char* formats[] = {"yyyy-MM-dd HH:mm:ss.fffffff", "MM/dd/yyyy hh:mm:ss.fffffff tt",
                             "dddd, dd MMMM yyyy HH:mm:ss.fffffff", "yyyyMMddHHmmssfffffff",
                             "d MMM yyyy H:m:s.fffffff"};
    // Noon and midnight exercise the 12-hour format, where they print as 12 PM and 12 AM; the last
    // value is the final representable instant.
    const DateTime values[] = {DateTime(2024, 3, 5, 7, 8, 9).AddTicks(1234567),
                               DateTime(1999, 12, 31, 23, 59, 59), DateTime(2024, 2, 29, 12, 0, 0),
                               DateTime(2024, 7, 1, 0, 0, 0),
                               DateTime(9999, 12, 31, 23, 59, 59).AddTicks(9999999)};
    for (const char* format : formats) {
        for (const DateTime& value : values) {
            std::string text = value.ToString(format);
            DateTime back;
            ASSERT_TRUE(DateTime::TryParseExact(text, format, back)) << text << " / " << format;
            EXPECT_EQ(back, value) << text << " / " << format;
            EXPECT_EQ(back.Kind(), DateTimeKind::Unspecified);
        }
    }
}

TEST_F(DateTimeTest, ExactParseRejectsTextThatDoesNotMatch) {
    // Matching is strict: yyyy and MM demand their full digit count, a trailing space is an error,
    // and a weekday must fit the date (2024-03-05 is a Tuesday). hh stops at 12, and a designator
    // beside HH must agree with the hour, which rules out 03 PM and 12 AM. Offsets need a sign,
    // and 15 hours or 60 minutes is out of range. A malformed format also yields false here, not
    // an exception.
    const struct {
        const char* text;
        const char* format;
    } cases[] = {
        {"2024-3-05", "yyyy-MM-dd"},
        {"2023-02-29", "yyyy-MM-dd"},
        {"2024-03-05 ", "yyyy-MM-dd"},
        {"24-03-05", "yyyy-MM-dd"},
        {"2024-03-05", "yyyy/MM/dd"},
        {"13:00 PM", "hh:mm tt"},
        {"13:00 AM", "hh:mm tt"},
        {"25:00", "HH:mm"},
        {"Wed 2024-03-05", "ddd yyyy-MM-dd"},
        {"", "yyyy"},
        {"2024-03-05", ""},
        {"Foo 5", "MMM d"},
        {"Foo 5", "ddd d"},
        {"x", "dd"},
        {"07:x", "HH:mm"},
        {"07:08:x", "HH:mm:ss"},
        {"07:08:09.12345678", "HH:mm:ss.ffffffff"},
        {"07:08:09x123", "HH:mm:ss.fff"},
        {"7 x", "h t"},
        {"7 XM", "h tt"},
        {"13", "hh"},
        {"13 AM", "HH tt"},
        {"03 PM", "HH tt"},
        {"12 AM", "HH tt"},
        {"10:00 05:00", "HH:mm zzz"},
        {"10:00 +15:00", "HH:mm zzz"},
        {"10:00 +05:7", "HH:mm zzz"},
        {"10:00 +05:60", "HH:mm zzz"},
        {"10:00+15:00", "HH:mmK"},
        {"2024 BC", "yyyy g"},
        {"07 h", "HH 'h"},
        {"at 07", "'on' HH"},
        {"x 5", "\\d d"},
        {"2024-03-05", "Q"},
        {"0001-01-01 00:00 +01:00", "yyyy-MM-dd HH:mm zzz"},  // before the first instant
        {"9999-12-31 23:00 +00:00", "yyyy-MM-dd HH:mm zzz"},  // local time past the last one
    };
    // In the last two rows the text is well formed but the conversion leaves the range: 00:00 at
    // +01:00 is 23:00 UTC on the day before year 1, and 23:00 UTC is 01:00 local in year 10000.
    for (const auto& c : cases) {
        // Starts from a value other than MinValue, so the check below proves that a failed parse
        // overwrites the output.
        DateTime result(2020, 1, 1);
        EXPECT_FALSE(DateTime::TryParseExact(c.text, c.format, result)) << c.text << " / " << c.format;
        EXPECT_EQ(result, DateTime::MinValue);
    }
    EXPECT_THROW(DateTime::ParseExact("x", "yyyy"), FormatException);
}

TEST_F(DateTimeTest, ExactParseFillsWhatTheFormatLeavesOut) {
    // With no date field at all, the date is today's on the local clock. Once a date field is
    // given, a missing year is the current one and a missing month or day is 1, as the next lines
    // show.
    EXPECT_EQ(DateTime::ParseExact("07:30", "HH:mm"), DateTime(2030, 6, 15, 7, 30, 0));  // today, local
    EXPECT_EQ(DateTime::ParseExact("03-05", "MM-dd"), DateTime(2030, 3, 5));
    // Two-digit years split between 29 and 30: 29 becomes 2029, while 30 becomes 1930.
    EXPECT_EQ(DateTime::ParseExact("29", "yy"), DateTime(2029, 1, 1));
    EXPECT_EQ(DateTime::ParseExact("30", "yy"), DateTime(1930, 1, 1));
    EXPECT_EQ(DateTime::ParseExact("7:05 pm", "h:mm tt"), DateTime(2030, 6, 15, 19, 5, 0));
    EXPECT_EQ(DateTime::ParseExact("12:00 AM", "hh:mm tt").Hour(), 0);
    EXPECT_EQ(DateTime::ParseExact("march 5 2024", "MMMM d yyyy"), DateTime(2024, 3, 5));
    // FFF is optional together with the point before it, so text that ends at the minutes still
    // matches.
    EXPECT_EQ(DateTime::ParseExact("2024-03-05 10:00", "yyyy-MM-dd HH:mm.FFF"),
              DateTime(2024, 3, 5, 10, 0, 0));

    // A zone in the text turns the result into local time: 10:00Z becomes 12:00 at the fixed +2
    // offset, with kind Local.
    DateTime zoned = DateTime::ParseExact("2024-03-05T10:00:00Z", "yyyy-MM-dd'T'HH:mm:ssK");
    EXPECT_EQ(zoned, DateTime(2024, 3, 5, 12, 0, 0));
    EXPECT_EQ(zoned.Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::ParseExact("2024-03-05 10:00 -05:00", "yyyy-MM-dd HH:mm zzz"),
              DateTime(2024, 3, 5, 17, 0, 0));
    EXPECT_EQ(DateTime::ParseExact("2024-03-05T10:00:00+01:00", "yyyy-MM-dd'T'HH:mm:ssK"),
              DateTime(2024, 3, 5, 11, 0, 0));
    // The offset may lack its colon: 10:00 at +05:30 is 04:30 UTC, hence 06:30 local.
    EXPECT_EQ(DateTime::ParseExact("2024-03-05 10:00 +0530", "yyyy-MM-dd HH:mm zzz"),
              DateTime(2024, 3, 5, 6, 30, 0));
    EXPECT_EQ(DateTime::ParseExact("2024-03-05 10:00 -3", "yyyy-MM-dd HH:mm z"), DateTime(2024, 3, 5, 15, 0, 0));
}

TEST_F(DateTimeTest, ExactParseReadsEveryFieldKind) {
    // With hh and no designator the hour counts as morning, so 12:30 becomes 00:30 and 11:30
    // stays. HH accepts a designator that agrees with its hour, as in 13 PM. The T between date
    // and time is no field letter and matches itself without quotes.
    const struct {
        const char* text;
        const char* format;
        DateTime expected;
    } cases[] = {
        {"2024-03-05T07:08:09", "s", DateTime(2024, 3, 5, 7, 8, 9)},
        {"2024-03-05T07:08:09", "yyyy-MM-ddTHH:mm:ss", DateTime(2024, 3, 5, 7, 8, 9)},
        {"20240305:07", "yyyyMMdd:HH", DateTime(2024, 3, 5, 7, 0, 0)},
        {"Tue 05 Mar 2024", "ddd dd MMM yyyy", DateTime(2024, 3, 5)},
        {"7 p", "h t", DateTime(2030, 6, 15, 19, 0, 0)},
        {"7 A", "h t", DateTime(2030, 6, 15, 7, 0, 0)},
        {"12:30", "hh:mm", DateTime(2030, 6, 15, 0, 30, 0)},  // no designator: morning
        {"11:30", "hh:mm", DateTime(2030, 6, 15, 11, 30, 0)},
        {"13 PM", "HH tt", DateTime(2030, 6, 15, 13, 0, 0)},
        {"09 AM", "HH tt", DateTime(2030, 6, 15, 9, 0, 0)},
        {"2024 A.D.", "yyyy g", DateTime(2024, 1, 1)},
        {"2024 ad", "yyyy g", DateTime(2024, 1, 1)},
        {"d 5 2024-03", "\\d d yyyy-MM", DateTime(2024, 3, 5)},
        {"at 07 2024-03-05", "\"at\" HH yyyy-MM-dd", DateTime(2024, 3, 5, 7, 0, 0)},
        {"5 2024-03", "%d yyyy-MM", DateTime(2024, 3, 5)},
        {"07:08:09.5", "HH:mm:ss.F", DateTime(2030, 6, 15, 7, 8, 9).AddMilliseconds(500)},
    };
    for (const auto& c : cases) {
        DateTime result;
        bool parsed = DateTime::TryParseExact(c.text, c.format, result);
        // A row expecting the default DateTime would stand for a refused text; these rows expect
        // real dates, so each one must parse.
        EXPECT_EQ(parsed, c.expected != DateTime()) << c.text << " / " << c.format;
        EXPECT_EQ(result, c.expected) << c.text << " / " << c.format;
    }
}

TEST_F(DateTimeTest, GeneralParseReadsTheInvariantForms) {
    const DateTime morning(2024, 3, 5, 7, 8, 9);
    // Slashed dates that do not start with the year are read month first, so 3/5/2024 is March 5.
    // Blanks around the text are tolerated here. The Z row moves by the fixed two hours to
    // 09:08:09.
    const struct {
        const char* text;
        DateTime expected;
    } cases[] = {
        {"2024-03-05 07:08:09", morning},
        {"2024/03/05 07:08:09", morning},
        {"03/05/2024 07:08:09", morning},
        {" 3/5/2024 7:08:09 ", morning},
        {"2024-03-05T07:08:09", morning},
        {"2024-03-05T07:08:09.5", morning.AddMilliseconds(500)},
        {"2024-03-05", DateTime(2024, 3, 5)},
        {"03/05/2024", DateTime(2024, 3, 5)},
        {"2024-03-05 07:08", DateTime(2024, 3, 5, 7, 8, 0)},
        {"3/5/2024 7:08:09 PM", DateTime(2024, 3, 5, 19, 8, 9)},
        {"07:08:09", DateTime(2030, 6, 15, 7, 8, 9)},
        {"2024-03-05T07:08:09Z", DateTime(2024, 3, 5, 9, 8, 9)},
    };
    for (const auto& c : cases) {
        DateTime result;
        ASSERT_TRUE(DateTime::TryParse(c.text, result)) << c.text;
        EXPECT_EQ(result, c.expected) << c.text;
    }
    for (const char* bad : {"hello", "2024-13-01", "", "2024-03-05 25:00", "05.03.2024"}) {
        DateTime result;
        EXPECT_FALSE(DateTime::TryParse(bad, result)) << bad;
    }
    EXPECT_THROW(DateTime::Parse("hello"), FormatException);
    EXPECT_EQ(DateTime::Parse(morning.ToString()), morning);
}

TEST_F(DateTimeTest, ClockIsInjectable) {
    EXPECT_EQ(Clock::UtcNow(), DateTime(2030, 6, 15, 10, 0, 0));
    EXPECT_EQ(Clock::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(Clock::Now(), DateTime(2030, 6, 15, 12, 0, 0));
    EXPECT_EQ(Clock::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(Clock::Now().ToUniversalTime(), Clock::UtcNow());
    EXPECT_EQ(Clock::UtcNow().ToLocalTime(), Clock::Now());
    EXPECT_EQ(DateTime(2030, 1, 1).ToLocalTime(), DateTime(2030, 1, 1, 2, 0, 0));  // unspecified reads as UTC
    EXPECT_EQ(DateTime(2030, 1, 1).ToUniversalTime(), DateTime(2029, 12, 31, 22, 0, 0));  // and as local here
    const DateTime utc(2030, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    const DateTime local(2030, 1, 1, 0, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(utc.ToUniversalTime(), utc);
    EXPECT_EQ(local.ToLocalTime(), local);
    EXPECT_EQ(local.ToLocalTime().Kind(), DateTimeKind::Local);
    // The two-hour shift would pass the start of the range here and its end in the next line.
    EXPECT_EQ(DateTime::MinValue.ToUniversalTime(), DateTime::MinValue);  // clamped, not thrown
    EXPECT_EQ(DateTime::MaxValue.ToLocalTime(), DateTime::MaxValue);

    Clock::SetNowForTests(std::nullopt);
    DateTime real = Clock::UtcNow();
    EXPECT_GT(real, DateTime(2020, 1, 1));
    EXPECT_LT(real, DateTime(2200, 1, 1));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A set source drives both nows; a test's fixed now still wins over it, and clearing it gives
// the system clock back.
TEST_F(DateTimeTest, ClockFollowsItsSourceUnderAFixedNow) {
    // SetUp fixed the now, which would hide the source, so it has to be cleared first.
    Clock::SetNowForTests(std::nullopt);
    DateTime calendar(2031, 3, 1, 8, 0, 0, DateTimeKind::Utc);
    // The source refers to the local variable instead of a copy, so advancing calendar moves the
    // clock without setting the source again.
    Clock::SetSource([&calendar] { return calendar; });
    EXPECT_EQ(Clock::UtcNow(), calendar);
    calendar = calendar.AddSeconds(5.0);
    EXPECT_EQ(Clock::UtcNow(), DateTime(2031, 3, 1, 8, 0, 5));
    EXPECT_EQ(Clock::Now(), DateTime(2031, 3, 1, 10, 0, 5));
    EXPECT_EQ(Clock::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_GT(Clock::SystemUtcNow(), DateTime(2020, 1, 1));

    Clock::SetNowForTests(DateTime(2030, 6, 15, 10, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(Clock::UtcNow(), DateTime(2030, 6, 15, 10, 0, 0));
    // A now left fixed here would mask the effect of removing the source.
    Clock::SetNowForTests(std::nullopt);

    // TearDown resets the now and the offset but not the source, so it is taken out here, while
    // calendar still exists.
    Clock::SetSource(nullptr);
    EXPECT_GT(Clock::UtcNow(), DateTime(2020, 1, 1));
    EXPECT_LT(Clock::UtcNow(), DateTime(2200, 1, 1));
}

// Without a test offset, local time is the machine's time zone at that instant.
TEST_F(DateTimeTest, LocalTimeFollowsTheMachinesTimeZone) {
    const char* before = std::getenv("TZ");
    // Copied right away, because the text getenv points to may be gone after setenv; the pointer
    // itself serves later just to tell an unset variable from an empty one.
    const std::string saved = before != nullptr ? before : "";
    Clock::SetLocalOffsetForTests(std::nullopt);
    // The number in a POSIX TZ text is what must be added to local time to reach UTC, so a minus
    // sign means east.
    setenv("TZ", "XST-03:30", 1);  // three and a half hours east of UTC, no summer time
    tzset();
    EXPECT_EQ(Clock::UtcOffset(DateTime(2030, 6, 15, 10, 0, 0, DateTimeKind::Utc)), TimeSpan(3, 30, 0));
    // The fixture's fixed now is still in force: 10:00 UTC plus 3:30 is 13:30.
    EXPECT_EQ(Clock::Now(), DateTime(2030, 6, 15, 13, 30, 0));
    EXPECT_EQ(DateTime(2030, 1, 1, 0, 0, 0, DateTimeKind::Local).ToUniversalTime(), DateTime(2029, 12, 31, 20, 30, 0));
    setenv("TZ", "XST+05", 1);  // five hours west
    tzset();
    EXPECT_EQ(Clock::UtcOffset(DateTime(2030, 6, 15, 10, 0, 0, DateTimeKind::Utc)), TimeSpan::FromHours(-5));
    if (before != nullptr) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    // Without this the C library could keep the five-hour offset for later tests in the same
    // process.
    tzset();
}

}  // namespace
}  // namespace engine
