/*
 * Checks a date-time value kept as text in PlayerPrefs: its elapsed-time queries, its components
 * and ticks, and its constructor forms. Most tests put a text straight into the store and read it
 * back through a Persistant::DateTime on the same key. The queries relative to now depend on
 * engine::Clock, which a test sets before it asks. The overloads with a bool& report whether the
 * value was already in memory, so checking that flag needs an object that has not been read yet.
 */
#include "persistence/PersistantDateTime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "engine/runtime/Clock.h"
#include "support/StoreFixture.h"

namespace game {
namespace {

using engine::PlayerPrefs;
using Moment = engine::DateTime;
using Value = Persistant::DateTime;

class PersistantDateTimeTest : public StoreFixture {};

// The eight forms of one unit's elapsed-time query: since a moment and since now, as a float and
// as a whole number, each without and with the loading flag.
struct ElapsedRow {
    const char* unit;
    int32_t whole;  // over the test's span
    double (*total)(engine::TimeSpan);
    std::function<float(Value&, Moment)> since;
    std::function<float(Value&, Moment, bool&)> sinceFlag;
    std::function<int32_t(Value&, Moment)> sinceInt;
    std::function<int32_t(Value&, Moment, bool&)> sinceIntFlag;
    std::function<float(Value&)> now;
    std::function<float(Value&, bool&)> nowFlag;
    std::function<int32_t(Value&)> nowInt;
    std::function<int32_t(Value&, bool&)> nowIntFlag;
};

// Builds one row by pasting the unit into the method names, so Seconds yields TotalSeconds,
// GetSecondsSince, GetSecondsSinceNowAsInt and so on. The last name is passed in whole because the
// flag form for hours and days is spelled GetHourSincesNowAsInt and GetDaySincesNowAsInt, which
// pasting cannot produce.
#define ELAPSED_ROW(Unit, Whole, NowIntFlagName)                                            \
    ElapsedRow {                                                                            \
        #Unit, Whole, [](engine::TimeSpan s) { return s.Total##Unit(); },                          \
            [](Value& v, Moment t) { return v.Get##Unit##Since(t); },                       \
            [](Value& v, Moment t, bool& f) { return v.Get##Unit##Since(t, f); },           \
            [](Value& v, Moment t) { return v.Get##Unit##SinceAsInt(t); },                  \
            [](Value& v, Moment t, bool& f) { return v.Get##Unit##SinceAsInt(t, f); },      \
            [](Value& v) { return v.Get##Unit##SinceNow(); },                               \
            [](Value& v, bool& f) { return v.Get##Unit##SinceNow(f); },                     \
            [](Value& v) { return v.Get##Unit##SinceNowAsInt(); },                          \
            [](Value& v, bool& f) { return v.NowIntFlagName(f); }                           \
    }

std::vector<ElapsedRow> ElapsedRows() {
    // The span of 95415.25 seconds cut to whole units: 1590.25 minutes, 26.50 hours, 1.10 days.
    // The milliseconds are exact as an int, but a float of that size moves in steps of 8 and holds
    // 95415248, so the whole-number form cannot be derived from the float form.
    return {ELAPSED_ROW(Milliseconds, 95415250, GetMillisecondsSinceNowAsInt),
            ELAPSED_ROW(Seconds, 95415, GetSecondsSinceNowAsInt),
            ELAPSED_ROW(Minutes, 1590, GetMinutesSinceNowAsInt),
            ELAPSED_ROW(Hours, 26, GetHourSincesNowAsInt),
            ELAPSED_ROW(Days, 1, GetDaySincesNowAsInt)};
}
#undef ELAPSED_ROW

TEST_F(PersistantDateTimeTest, EveryElapsedQueryAnswersItsUnitAndTruncatesTowardZero) {
    const Moment stored(2024, 3, 1, 10, 0, 0, engine::DateTimeKind::Utc);
    PlayerPrefs::SetString("when", "2024-03-01 10:00:00");
    // 1 d 2 h 30 min 15.25 s: every unit but the milliseconds has a fraction, and the hours' is
    // above one half, so rounding instead of truncating shows.
    const engine::TimeSpan span = stored.AddDays(1).AddHours(2).AddMinutes(30).AddSeconds(15.25) - stored;
    struct Case {
        const char* name;
        Moment since;
        double sign;
    };
    // Elapsed time is the given moment minus the stored one, so the earlier moment gives negative
    // answers. That pass tells truncation from flooring: -26.50 hours must become -26, not -27.
    for (const Case& c : {Case{"later", stored + span, 1.0}, Case{"earlier", stored - span, -1.0}}) {
        // The clock stands at the same moment that is passed to the since forms, so one expected
        // value serves both families.
        engine::Clock::SetNowForTests(c.since);
        for (const ElapsedRow& row : ElapsedRows()) {
            SCOPED_TRACE(std::string(c.name) + " " + row.unit);
            const double total = c.sign * row.total(span);
            const auto expectedFloat = static_cast<float>(total);
            const int32_t expectedInt = c.sign > 0 ? row.whole : -row.whole;

            // Each flag form reports false on the call that read the store, true after.
            auto flagCheck = [&](auto call, auto expected) {
                // The flag goes in as true, so the first false must come from the call, and the
                // second call has to turn it back to true. Each form needs a new object, since an
                // earlier read would already have loaded the value.
                Value fresh("when", "When");
                bool requiredLoading = true;
                EXPECT_EQ(call(fresh, requiredLoading), expected);
                EXPECT_FALSE(requiredLoading);
                EXPECT_EQ(call(fresh, requiredLoading), expected);
                EXPECT_TRUE(requiredLoading);
            };
            flagCheck([&](Value& v, bool& f) { return row.sinceFlag(v, c.since, f); }, expectedFloat);
            flagCheck([&](Value& v, bool& f) { return row.sinceIntFlag(v, c.since, f); }, expectedInt);
            flagCheck(row.nowFlag, expectedFloat);
            flagCheck(row.nowIntFlag, expectedInt);

            Value value("when", "When");
            EXPECT_EQ(row.since(value, c.since), expectedFloat);
            EXPECT_EQ(row.sinceInt(value, c.since), expectedInt);
            EXPECT_EQ(row.now(value), expectedFloat);
            EXPECT_EQ(row.nowInt(value), expectedInt);
        }
    }
}

TEST_F(PersistantDateTimeTest, WholeNumberQueriesSaturateBeyondTheIntRange) {
    PlayerPrefs::SetString("late", "9000-01-01 00:00:00");
    // Now minus stored is about minus seven thousand years. That is 2556698 days or 61360752
    // hours, which fit an int32_t, but 3681645120 minutes, which pass the lower limit of
    // -2147483648. Minutes are thus the coarsest unit that has to stop at the limit here.
    engine::Clock::SetNowForTests(Moment(2000, 1, 1, engine::DateTimeKind::Utc));
    Value late("late");
    constexpr int32_t lowest = std::numeric_limits<int32_t>::min();
    EXPECT_EQ(late.GetMillisecondsSinceNowAsInt(), lowest);
    EXPECT_EQ(late.GetSecondsSinceNowAsInt(), lowest);
    EXPECT_EQ(late.GetMinutesSinceNowAsInt(), lowest);
    EXPECT_EQ(late.GetHoursSinceNowAsInt(), -61360752);  // within the range: no saturation
    EXPECT_EQ(late.GetDaysSinceNowAsInt(), -2556698);

    // The zero moment lies in year 1, so the same clock now gives a huge positive span and the
    // upper limit is reached. Reading must not create the key.
    Value never("never");  // no stored text, no starting value: the zero moment
    EXPECT_EQ(never.GetMillisecondsSinceNowAsInt(), std::numeric_limits<int32_t>::max());
    EXPECT_FALSE(PlayerPrefs::HasKey("never"));
}

TEST_F(PersistantDateTimeTest, ComponentsAndTicksReadTheStoredMomentOnce) {
    PlayerPrefs::SetString("when", "2023-12-31 23:59:58");
    struct Row {
        const char* name;
        std::function<int64_t(Value&)> get;
        std::function<int64_t(Value&, bool&)> getFlag;
        int64_t expected;
    };
    // A tick is 100 nanoseconds, so the two seconds left until 2024 are the 20000000 in the last
    // row. The int form of the ticks wraps, 2546963200 - 4294967296 = -1748004096, unlike the
    // elapsed queries, which stop at the limits. 2023 is no leap year, hence day 365.
    const std::vector<Row> rows = {
        {"ticks", [](Value& v) { return v.GetTicks(); }, [](Value& v, bool& f) { return v.GetTicks(f); },
         638396639980000000},
        // The low 32 bits of those ticks, 2546963200, read as a signed int.
        {"ticks as int", [](Value& v) { return v.GetTicksAsInt(); },
         [](Value& v, bool& f) { return v.GetTicksAsInt(f); }, -1748004096},
        {"year", [](Value& v) { return v.GetYear(); }, [](Value& v, bool& f) { return v.GetYear(f); }, 2023},
        {"month", [](Value& v) { return v.GetMonth(); }, [](Value& v, bool& f) { return v.GetMonth(f); }, 12},
        {"day", [](Value& v) { return v.GetDay(); }, [](Value& v, bool& f) { return v.GetDay(f); }, 31},
        {"day of year", [](Value& v) { return v.GetDayOfYear(); },
         [](Value& v, bool& f) { return v.GetDayOfYear(f); }, 365},
        {"hour", [](Value& v) { return v.GetHour(); }, [](Value& v, bool& f) { return v.GetHour(f); }, 23},
        {"minute", [](Value& v) { return v.GetMinute(); }, [](Value& v, bool& f) { return v.GetMinute(f); }, 59},
        {"second", [](Value& v) { return v.GetSecond(); }, [](Value& v, bool& f) { return v.GetSecond(f); }, 58},
        {"millisecond", [](Value& v) { return v.GetMillisecond(); },
         [](Value& v, bool& f) { return v.GetMillisecond(f); }, 0},
        {"since", [](Value& v) { return v.GetSince(Moment(2024, 1, 1, engine::DateTimeKind::Utc)).Ticks(); },
         [](Value& v, bool& f) { return v.GetSince(Moment(2024, 1, 1, engine::DateTimeKind::Utc), f).Ticks(); },
         20000000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Value value("when");
        bool requiredLoading = true;
        EXPECT_EQ(row.getFlag(value, requiredLoading), row.expected);
        EXPECT_FALSE(requiredLoading);
        EXPECT_EQ(row.getFlag(value, requiredLoading), row.expected);
        EXPECT_TRUE(requiredLoading);
        EXPECT_EQ(row.get(value), row.expected);
    }

    // In memory the moment keeps its milliseconds; the stored text drops them.
    Value value("when");
    // Set fills the memory copy and the store together. This object goes on answering 700
    // milliseconds, while a second object on the same key has to parse the text and gets 0. The
    // later Get reports true because a value that was set needs no load.
    value.Set(Moment(2023, 12, 31, 23, 59, 58, 700, engine::DateTimeKind::Utc));
    EXPECT_EQ(value.GetMillisecond(), 700);
    EXPECT_EQ(Value("when").GetMillisecond(), 0);
    bool requiredLoading = true;
    EXPECT_EQ(value.Get(requiredLoading), Moment(2023, 12, 31, 23, 59, 58, 700, engine::DateTimeKind::Utc));
    EXPECT_TRUE(requiredLoading);
}

TEST_F(PersistantDateTimeTest, ConstructorFormsNameTheValueAndKeepTheStartingValue) {
    const Moment start(2021, 6, 15, 8, 30, 0, engine::DateTimeKind::Utc);
    Value named("k1", "Death Time", start);
    EXPECT_EQ(named.Name(), "Death Time");
    EXPECT_EQ(named.Get(), start);
    // The type of the third argument picks the form: a text is the owner and is joined into the
    // name, a moment is the starting value.
    Value owned("k2", "Recharge", "LivesManager");
    EXPECT_EQ(owned.Name(), "LivesManager's Recharge");
    EXPECT_EQ(owned.GetYear(), 1);  // no starting value: the zero moment
    EXPECT_FALSE(owned.HasValue());
    Value ownedWithStart("k3", "Recharge", "LivesManager", start);
    EXPECT_EQ(ownedWithStart.Name(), "LivesManager's Recharge");
    EXPECT_EQ(ownedWithStart.GetHour(), 8);
    // A starting value is answered but not written, even after Get and GetHour have read it.
    EXPECT_FALSE(PlayerPrefs::HasKey("k1"));
    EXPECT_FALSE(PlayerPrefs::HasKey("k3"));

    // A stored text wins over the starting value.
    PlayerPrefs::SetString("k4", "2030-01-02 03:04:05");
    Value stored("k4", start);
    EXPECT_EQ(stored.Get(), Moment(2030, 1, 2, 3, 4, 5, engine::DateTimeKind::Utc));
    EXPECT_EQ(stored.Name(), "k4");
}

}  // namespace
}  // namespace game
