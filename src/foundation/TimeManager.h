#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/runtime/DateTime.h"
#include "engine/runtime/TimeSpan.h"
#include "engine/scene/Component.h"

namespace game {

// The one countdown the whole game shares (UTC based, so zone changes do not move it), and
// countdown and span texts. All state and operations are class-level.
class TimeManager : public engine::ComponentOf<TimeManager> {
public:
    static void StartCountdown(float seconds);  // restarts a running one
    static float GetCountdown();                // the seconds left, 0 once over; the only place a countdown ends
    static float GetCountdown(std::string& text, bool full);
    static std::string GetCountdownAsString(bool full);
    static bool IsCountdownFinished() { return !countdownRunning; }
    static bool InCountdown() { return countdownRunning; }
    static std::string ToCountdownString(float seconds);
    static std::string ToCountdownStringFull(float seconds);  // unit words from the language table
    static std::string DateDiff(engine::TimeSpan a, engine::TimeSpan b);  // "d:h:m:s", largest unit first
    static engine::TimeSpan DateDiff2(int64_t firstTicks, int64_t secondTicks);  // second - first

    static void ResetForTests();

    static inline bool countdownRunning = false;
    static inline engine::DateTime countdownStart = engine::DateTime::MinValue;
    static inline float countdownLength = 0.0f;
};

// Local date-time helpers for daily resets, windows and stored timestamps. Texts are in the
// invariant culture, so a stored timestamp always reads back.
class DateTimeUtils {
public:
    static constexpr const char* StoredFormat = "yyyy-MM-dd HH:mm:ss";

    static engine::DateTime GetNow();
    static engine::DateTime ParseDateTime(std::string_view text, std::string_view format);  // FormatException
    static std::string FormatDateTime(engine::DateTime dateTime, std::string_view format);
    static engine::TimeSpan TicksDiff(int64_t fromTicks, int64_t toTicks);
    static bool IsNowBetween(engine::DateTime reference, engine::DateTime start,
                             engine::DateTime end);                               // inclusive
    // The same test on the game's UTC clock, for windows stored in UTC: read against local
    // now, such a window would move by the zone's offset.
    static bool IsUtcNowBetween(engine::DateTime startUtc, engine::DateTime endUtc);  // inclusive
    static bool IsDayOnOrAfter(engine::DateTime first, engine::DateTime second);  // by calendar day
    static bool IsWithinHours(engine::DateTime from, engine::DateTime to, int32_t hours);
    // True when nothing readable is stored under key or more than 24 hours have passed since.
    static bool IsDayPassedSinceStored(std::string_view key);
};

}  // namespace game
