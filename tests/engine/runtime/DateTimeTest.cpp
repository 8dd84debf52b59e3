#include "engine/runtime/DateTime.h"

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
    void TearDown() override {
        Clock::SetNowForTests(std::nullopt);
        Clock::SetLocalOffsetForTests(std::nullopt);
    }
};

TEST_F(DateTimeTest, TicksCountFromYearOne) {
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000);
    EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630822816000000000);
    EXPECT_EQ(DateTime::MaxValue.Ticks(), DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks() + 9999);
    EXPECT_EQ(DateTime::MinValue.Ticks(), 0);
}

TEST_F(DateTimeTest, ComponentsReadBack) {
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
    EXPECT_EQ(a.AddSeconds(0.0005), a.AddMilliseconds(1));
    EXPECT_EQ(a.AddMinutes(-1.5), DateTime(2023, 12, 31, 23, 58, 30));
    EXPECT_EQ(a.AddHours(36), DateTime(2024, 1, 2, 12, 0, 0));
    EXPECT_EQ(a.AddDays(0.5), DateTime(2024, 1, 1, 12, 0, 0));
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(-2), DateTime(2023, 11, 30));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_THROW(DateTime::MaxValue.AddTicks(1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MinValue.AddDays(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MaxValue - TimeSpan::MinValue, ArgumentOutOfRangeException);
    EXPECT_THROW(a.AddDays(1e10), ArgumentOutOfRangeException);
}

TEST_F(DateTimeTest, FormatsWithCustomAndStandardLetters) {
    DateTime t(2024, 3, 5, 7, 8, 9, 45, DateTimeKind::Utc);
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
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.ToString(c.format), c.expected) << c.format;
    }
    EXPECT_EQ(t.ToString(), "03/05/2024 07:08:09");
    EXPECT_THROW(t.ToString("Q"), FormatException);
}

TEST_F(DateTimeTest, ExactFormatsRoundTrip) {
    const char* formats[] = {"yyyy-MM-dd HH:mm:ss.fffffff", "MM/dd/yyyy hh:mm:ss.fffffff tt",
                             "dddd, dd MMMM yyyy HH:mm:ss.fffffff", "yyyyMMddHHmmssfffffff",
                             "d MMM yyyy H:m:s.fffffff"};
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
    };
    for (const auto& c : cases) {
        DateTime result(2020, 1, 1);
        EXPECT_FALSE(DateTime::TryParseExact(c.text, c.format, result)) << c.text << " / " << c.format;
        EXPECT_EQ(result, DateTime::MinValue);
    }
    EXPECT_THROW(DateTime::ParseExact("x", "yyyy"), FormatException);
}

TEST_F(DateTimeTest, ExactParseFillsWhatTheFormatLeavesOut) {
    EXPECT_EQ(DateTime::ParseExact("07:30", "HH:mm"), DateTime(2030, 6, 15, 7, 30, 0));  // today, local
    EXPECT_EQ(DateTime::ParseExact("03-05", "MM-dd"), DateTime(2030, 3, 5));
    EXPECT_EQ(DateTime::ParseExact("29", "yy"), DateTime(2029, 1, 1));
    EXPECT_EQ(DateTime::ParseExact("30", "yy"), DateTime(1930, 1, 1));
    EXPECT_EQ(DateTime::ParseExact("7:05 pm", "h:mm tt"), DateTime(2030, 6, 15, 19, 5, 0));
    EXPECT_EQ(DateTime::ParseExact("12:00 AM", "hh:mm tt").Hour(), 0);
    EXPECT_EQ(DateTime::ParseExact("march 5 2024", "MMMM d yyyy"), DateTime(2024, 3, 5));
    EXPECT_EQ(DateTime::ParseExact("2024-03-05 10:00", "yyyy-MM-dd HH:mm.FFF"),
              DateTime(2024, 3, 5, 10, 0, 0));

    DateTime zoned = DateTime::ParseExact("2024-03-05T10:00:00Z", "yyyy-MM-dd'T'HH:mm:ssK");
    EXPECT_EQ(zoned, DateTime(2024, 3, 5, 12, 0, 0));
    EXPECT_EQ(zoned.Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::ParseExact("2024-03-05 10:00 -05:00", "yyyy-MM-dd HH:mm zzz"),
              DateTime(2024, 3, 5, 17, 0, 0));
}

TEST_F(DateTimeTest, GeneralParseReadsTheInvariantForms) {
    const DateTime morning(2024, 3, 5, 7, 8, 9);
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
    Clock::SetNowForTests(std::nullopt);
    DateTime calendar(2031, 3, 1, 8, 0, 0, DateTimeKind::Utc);
    Clock::SetSource([&calendar] { return calendar; });
    EXPECT_EQ(Clock::UtcNow(), calendar);
    calendar = calendar.AddSeconds(5.0);
    EXPECT_EQ(Clock::UtcNow(), DateTime(2031, 3, 1, 8, 0, 5));
    EXPECT_EQ(Clock::Now(), DateTime(2031, 3, 1, 10, 0, 5));
    EXPECT_EQ(Clock::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_GT(Clock::SystemUtcNow(), DateTime(2020, 1, 1));

    Clock::SetNowForTests(DateTime(2030, 6, 15, 10, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(Clock::UtcNow(), DateTime(2030, 6, 15, 10, 0, 0));
    Clock::SetNowForTests(std::nullopt);

    Clock::SetSource(nullptr);
    EXPECT_GT(Clock::UtcNow(), DateTime(2020, 1, 1));
    EXPECT_LT(Clock::UtcNow(), DateTime(2200, 1, 1));
}

}  // namespace
}  // namespace engine
