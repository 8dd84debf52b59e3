/*
 * Checks countdowns, their texts, and the date helpers for windows, calendar days and stored
 * timestamps. Nothing here waits: the fixture pins the engine's clock, and tests move it with
 * SetUtc to let time pass. Countdown state, clock, preferences and log switch are global, so the
 * fixture sets them before a test and puts them back after it.
 */
#include "foundation/TimeManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/runtime/Clock.h"
#include "engine/runtime/Exceptions.h"
#include "engine/scene/Debug.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "foundation/GameLog.h"
#include "foundation/FoundationHooks.h"

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;
using game::DateTimeUtils;
using game::TimeManager;

// Starts a test at noon UTC on 10 March 2024, which is 14:00 local time, with no countdown running
// and an empty preference store.
class TimeManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        TimeManager::ResetForTests();
        // A nonzero offset makes a mix-up of local time and UTC show in the results.
        engine::Clock::SetLocalOffsetForTests(TimeSpan::FromHours(2));
        SetUtc(start);
        // Keeps the timestamps written by these tests in memory and out of the platform's
        // preference storage.
        engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryStore>());
        game::GameLog::m_enabled = true;
        // The localisation's texts for the minute and second words.
        game::FoundationHooks::GetText = [](int32_t id) {
            return std::string(id == 35 ? "minutes" : id == 36 ? "seconds" : "");
        };
    }
    void TearDown() override {
        game::GameLog::m_enabled = false;
        game::FoundationHooks::GetText = nullptr;
        engine::PlayerPrefs::SetBackend(nullptr);
        // An empty optional lifts the override, as it does for the offset below.
        engine::Clock::SetNowForTests(std::nullopt);
        engine::Clock::SetLocalOffsetForTests(std::nullopt);
        TimeManager::ResetForTests();
    }
    static void SetUtc(DateTime utc) { engine::Clock::SetNowForTests(utc); }
    static DateTime Utc(double secondsAfterStart) { return start.AddSeconds(secondsAfterStart); }

    static inline const DateTime start{2024, 3, 10, 12, 0, 0, DateTimeKind::Utc};
    engine::LogCapture log;
};

TEST_F(TimeManagerTest, CountdownEndsOnlyWhenReadAfterItsLength) {
    EXPECT_EQ(TimeManager::GetCountdown(), 0.0f);
    EXPECT_TRUE(TimeManager::IsCountdownFinished());
    EXPECT_FALSE(TimeManager::InCountdown());
    TimeManager::StartCountdown(5.0f);
    SetUtc(Utc(2));
    EXPECT_FLOAT_EQ(TimeManager::GetCountdown(), 3.0f);
    SetUtc(Utc(6));
    // The order of the checks matters: InCountdown only reports the state, while GetCountdown
    // notices that the time is up and ends the countdown.
    EXPECT_TRUE(TimeManager::InCountdown());  // nothing has read the end yet
    EXPECT_EQ(TimeManager::GetCountdown(), 0.0f);
    EXPECT_TRUE(TimeManager::IsCountdownFinished());
}

// A countdown longer than two minutes reads its real time left, so it never ends at once.
TEST_F(TimeManagerTest, LongCountdownsReadTheirRealTimeLeft) {
    TimeManager::StartCountdown(300.0f);
    SetUtc(Utc(100));
    EXPECT_FLOAT_EQ(TimeManager::GetCountdown(), 200.0f);
    EXPECT_TRUE(TimeManager::InCountdown());
    SetUtc(Utc(190));
    EXPECT_FLOAT_EQ(TimeManager::GetCountdown(), 110.0f);
    std::string text;
    TimeManager::GetCountdown(text, false);
    // 110 s is one minute and 50 seconds.
    EXPECT_EQ(text, "1:50");
    EXPECT_EQ(TimeManager::GetCountdownAsString(false), "1:50");
    std::string full;
    TimeManager::GetCountdown(full, true);
    EXPECT_EQ(TimeManager::GetCountdownAsString(true), full);
}

TEST_F(TimeManagerTest, CountdownTexts) {
    struct Case {
        float seconds;
        const char* compact;
        const char* full;
    };
    // Zero and less give a bare "0". Below 10 s one decimal is kept, so 9.25 reads 9.3; up to a
    // minute whole seconds are rounded, so 59.6 reads 60. From 60 s the minutes form drops
    // fractions: 125.7 gives 2:05. Past an hour the unit is rounded up: 3601 s is just over 60
    // minutes and reads 61, and 40000 s is 11.1 hours and reads 12.0.
    const Case cases[] = {
        {0.0f, "0", "0 seconds!"},        {-3.0f, "0", "0 seconds!"},
        {0.04f, "0.0", "0.0 seconds"},    {9.25f, "9.3", "9.3 seconds"},
        {59.6f, "60", "60 seconds"},      {60.0f, "1:00", "1:00 minutes"},
        {125.7f, "2:05", "2:05 minutes"}, {3599.9f, "59:59", "59:59 minutes"},
        {3601.0f, "61", "61 minutes"},    {36001.0f, "11.0", "11.0 hours"},
        {40000.0f, "12.0", "12.0 hours"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeManager::ToCountdownString(c.seconds), c.compact) << c.seconds;
        EXPECT_EQ(TimeManager::ToCountdownStringFull(c.seconds), c.full) << c.seconds;
    }
}

TEST_F(TimeManagerTest, SpanTextsUseTheLargestUnitAndIgnoreOrder) {
    struct Case {
        TimeSpan distance;
        const char* text;
    };
    // Leading units that are zero are left out, but zeros after the first unit stay, as in 3:0:7.
    // Fractions of a second are cut, so 59.9 s reads 59.
    const Case cases[] = {
        {TimeSpan(1, 2, 3, 4), "1:2:3:4"},
        {TimeSpan::FromMinutes(5), "5:0"},
        {TimeSpan(0, 3, 0, 7), "3:0:7"},
        {TimeSpan::FromMilliseconds(59900), "59"},
        {TimeSpan::FromMilliseconds(500), "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeManager::DateDiff(c.distance, TimeSpan::Zero), c.text);
        EXPECT_EQ(TimeManager::DateDiff(TimeSpan::Zero, c.distance), c.text);
    }
    // The order is ignored by taking the absolute distance, and the smallest span has no positive
    // counterpart.
    EXPECT_THROW(TimeManager::DateDiff(TimeSpan::MinValue, TimeSpan::Zero), engine::OverflowException);
    // The result is the second argument minus the first, in ticks, and keeps its sign.
    EXPECT_EQ(TimeManager::DateDiff2(100, 40).Ticks(), -60);
    EXPECT_EQ(TimeManager::DateDiff2(40, 100).Ticks(), 60);
}

// Both forms, the local one and the one on the game's UTC clock (two hours apart here).
TEST_F(TimeManagerTest, WindowIsInclusiveToTheTick) {
    for (const bool utc : {false, true}) {
        SCOPED_TRACE(utc ? "UTC" : "local");
        const DateTime now = utc ? engine::Clock::UtcNow() : DateTimeUtils::GetNow();
        const DateTime tick = now.AddTicks(1);
        const DateTime before = now.AddTicks(-1);
        struct Case {
            DateTime start;
            DateTime end;
            bool inside;
        };
        // Both ends belong to the window, so touching now with either is enough. The last case has
        // its end before its start and contains nothing.
        for (Case c : {Case{now, tick, true}, Case{before, now, true}, Case{before, tick, true},
                       Case{tick, tick, false}, Case{before, before, false}, Case{tick, before, false}}) {
            EXPECT_EQ(utc ? DateTimeUtils::IsUtcNowBetween(c.start, c.end)
                          : DateTimeUtils::IsNowBetween(DateTime::MinValue, c.start, c.end),
                      c.inside);
        }
        // The window reaches one hour to each side, but the clocks are two hours apart. The local
        // window of 13:00 to 15:00, for example, misses 12:00 UTC.
        const DateTime hourAgo = now.AddHours(-1.0);  // a window of this clock read on the other
        EXPECT_FALSE(utc ? DateTimeUtils::IsNowBetween(DateTime::MinValue, hourAgo, now.AddHours(1.0))
                         : DateTimeUtils::IsUtcNowBetween(hourAgo, now.AddHours(1.0)));
    }
}

TEST_F(TimeManagerTest, CalendarDaysIgnoreTheTimeOfDay) {
    DateTime midnight(2024, 3, 10, 0, 0, 0);
    // The question is whether the first argument's day is the second's or a later one. Midnight
    // passes against 23:59 of the same day, although it is the earlier moment.
    EXPECT_TRUE(DateTimeUtils::IsDayOnOrAfter(midnight, midnight.AddDays(1).AddMinutes(-1)));  // same day
    EXPECT_TRUE(DateTimeUtils::IsDayOnOrAfter(midnight, midnight.AddMinutes(-1)));
    EXPECT_FALSE(DateTimeUtils::IsDayOnOrAfter(midnight.AddMinutes(-1), midnight));
    EXPECT_TRUE(DateTimeUtils::IsDayOnOrAfter(midnight.AddHours(8), midnight.AddHours(-1)));
    EXPECT_TRUE(DateTimeUtils::IsDayOnOrAfter(DateTime(1899, 12, 30, 23, 0, 0), DateTime::MinValue));
    // Before 1899-12-30 the day is the whole part of the day count: 29 December at any hour is day -1.
    const DateTime lateOn29th(1899, 12, 29, 23, 0, 0);
    EXPECT_FALSE(DateTimeUtils::IsDayOnOrAfter(lateOn29th, DateTime(1899, 12, 30, 1, 0, 0)));
    // Both moments fall on day -1, so the earlier hour still counts as on or after.
    EXPECT_TRUE(DateTimeUtils::IsDayOnOrAfter(DateTime(1899, 12, 29, 6, 0, 0), lateOn29th));
    EXPECT_TRUE(DateTimeUtils::IsDayOnOrAfter(lateOn29th, DateTime(1899, 12, 28, 23, 0, 0)));
}

TEST_F(TimeManagerTest, HoursTestIsStrict) {
    DateTime from(2024, 3, 10, 0, 0, 0);
    // Exactly 24 hours is already outside the limit.
    EXPECT_FALSE(DateTimeUtils::IsWithinHours(from, from.AddHours(24), 24));
    EXPECT_TRUE(DateTimeUtils::IsWithinHours(from, from.AddHours(23.9), 24));
    EXPECT_TRUE(log.Contains("间隔时间 : 23.9"));
}

TEST_F(TimeManagerTest, DayPassedSinceAStoredTimestamp) {
    // A key that was never stored counts as a day passed.
    EXPECT_TRUE(DateTimeUtils::IsDayPassedSinceStored("never"));
    DateTime now = DateTimeUtils::GetNow();
    engine::PlayerPrefs::SetString(
        "stamp", DateTimeUtils::FormatDateTime(now.AddHours(-24), DateTimeUtils::StoredFormat));
    // Exactly 24 hours is not yet a day passed; one second more is. The pinned clock stands on a
    // whole second, so the stored format, which ends at seconds, loses nothing.
    EXPECT_FALSE(DateTimeUtils::IsDayPassedSinceStored("stamp"));
    engine::PlayerPrefs::SetString("stamp", DateTimeUtils::FormatDateTime(now.AddHours(-24).AddSeconds(-1),
                                                                          DateTimeUtils::StoredFormat));
    EXPECT_TRUE(DateTimeUtils::IsDayPassedSinceStored("stamp"));
    // Text in another format cannot be parsed. The error is logged instead of thrown, and the
    // answer is the same as for a missing key.
    engine::PlayerPrefs::SetString("stamp", "10/03/2024 14:00");
    EXPECT_TRUE(DateTimeUtils::IsDayPassedSinceStored("stamp"));
    EXPECT_TRUE(log.Contains("DTUT: ERROR"));
}

TEST_F(TimeManagerTest, StoredFormatRoundTrips) {
    DateTime moment(2024, 1, 2, 3, 4, 5);
    std::string text = DateTimeUtils::FormatDateTime(moment, DateTimeUtils::StoredFormat);
    EXPECT_EQ(text, "2024-01-02 03:04:05");
    EXPECT_EQ(DateTimeUtils::ParseDateTime(text, DateTimeUtils::StoredFormat), moment);
    // A missing time of day is an error, not midnight.
    EXPECT_THROW(DateTimeUtils::ParseDateTime("2024-01-02", DateTimeUtils::StoredFormat),
                 engine::FormatException);
}
