/*
 * Runs one shared countdown on the UTC clock, turns second counts and time spans into display
 * text, and answers questions about date windows and elapsed days. StartCountdown records only a
 * start and a length; nothing ticks, so the time left is worked out when GetCountdown is called,
 * and that call also clears the running flag once the length has passed. Some caller must
 * therefore poll GetCountdown, or the flag readers go on reporting a running countdown. The date
 * helpers keep no state, but some read local time and one reads UTC, so a window must be given in
 * the clock its check uses.
 */
#include "foundation/TimeManager.h"

#include "engine/runtime/Clock.h"
#include "engine/runtime/Exceptions.h"
#include "engine/runtime/Format.h"
#include "engine/store/KeyValueStore.h"
#include "foundation/MathUtils.h"
#include "foundation/GameLog.h"
#include "foundation/FoundationHooks.h"

namespace game {

namespace {

constexpr int32_t kMinutesTextId = 35;
constexpr int32_t kSecondsTextId = 36;

std::string Word(int32_t textId) {
    return FoundationHooks::Text(textId);
}

// OLE Automation day: whole days since 1899-12-30; the unset minimum counts as that day.
int64_t OleDayNumber(engine::DateTime value) {
    // Equal to 693593 whole days of 864,000,000,000 ticks, so the division below gives whole day
    // numbers counted from midnight.
    constexpr int64_t kOleEpochTicks = 599'264'352'000'000'000;  // 1899-12-30 00:00
    int64_t ticks = value.Ticks();
    // Any value inside the very first day of the tick range maps to day 0; without this branch a
    // tick count of 0 would come out as day -693593.
    if (ticks < engine::TimeSpan::TicksPerDay) {
        return 0;
    }
    int64_t sinceEpoch = ticks - kOleEpochTicks;
    int64_t days = sinceEpoch / engine::TimeSpan::TicksPerDay;
    // Integer division truncates towards zero: 1899-12-29 12:00 is half a day before the epoch and
    // would give 0, so it is lowered to -1. An exact multiple, such as 1899-12-29 00:00, is
    // already -1 and must not be lowered again.
    if (sinceEpoch < 0 && sinceEpoch % engine::TimeSpan::TicksPerDay != 0) {
        --days;  // floor: the day before the epoch at any time of day
    }
    return days;
}

// Both ends count as inside. If end lies before start, no moment passes both tests.
bool Between(engine::DateTime now, engine::DateTime start, engine::DateTime end) {
    return (now - start).Ticks() >= 0 && (end - now).Ticks() >= 0;
}

}  // namespace

void TimeManager::StartCountdown(float seconds) {
    countdownStart = engine::Clock::UtcNow();
    countdownLength = seconds;
    countdownRunning = true;
}

float TimeManager::GetCountdown() {
    if (!countdownRunning) {
        return 0.0f;
    }
    float elapsed = static_cast<float>((engine::Clock::UtcNow() - countdownStart).TotalSeconds());
    // Reaching the length exactly already counts as over. With the flag cleared, later calls
    // return 0 without reading the clock until StartCountdown runs again.
    if (countdownLength <= elapsed) {
        countdownRunning = false;
        return 0.0f;
    }
    // A countdown longer than the default recharge reads its real time left: answering 0 would
    // end it at once and grant a recharge that was tuned to take longer.
    return countdownLength - elapsed;
}

float TimeManager::GetCountdown(std::string& text, bool full) {
    float remaining = GetCountdown();
    // The text is built from the same reading that is returned, so number and text cannot
    // disagree.
    text = full ? ToCountdownStringFull(remaining) : ToCountdownString(remaining);
    return remaining;
}

std::string TimeManager::GetCountdownAsString(bool full) {
    std::string text;
    GetCountdown(text, full);
    return text;
}

std::string TimeManager::ToCountdownString(float x) {
    if (x <= 0.0f) {
        return "0";
    }
    if (x < 10.0f) {
        return engine::Format("{0:0.0}", x);
    }
    if (x < 60.0f) {
        return engine::Format("{0:0}", x);
    }
    // Below an hour the text is minutes and two-digit seconds: 125 gives m = 2 and s = 125 - 120 =
    // 5, so "2:05".
    if (x < 3600.0f) {
        float m = static_cast<float>(MathUtils::FlooredDivision(x, 60.0f));
        float s = static_cast<float>(MathUtils::Floored(x - 60.0f * m));
        return engine::Format("{0}:{1:00}", m, s);
    }
    // From one hour to just under ten the text is a count of minutes, 7200 giving "120"; from
    // 36000 on it is hours, 36000 giving "10.0".
    if (x < 36000.0f) {
        return engine::Format("{0}", static_cast<float>(MathUtils::CeiledDivision(x, 60.0f)));
    }
    return engine::Format("{0:0.0}", static_cast<float>(MathUtils::CeiledDivision(x, 3600.0f)));
}

// Uses the same thresholds as ToCountdownString, so a band changed in one must be changed in the
// other.
std::string TimeManager::ToCountdownStringFull(float x) {
    if (x <= 0.0f) {
        return "0 seconds!";
    }
    if (x < 10.0f) {
        return engine::Format("{0:0.0} {1}", x, Word(kSecondsTextId));
    }
    if (x < 60.0f) {
        return engine::Format("{0:0} {1}", x, Word(kSecondsTextId));
    }
    if (x < 3600.0f) {
        float m = static_cast<float>(MathUtils::FlooredDivision(x, 60.0f));
        float s = static_cast<float>(MathUtils::Floored(x - 60.0f * m));
        return engine::Format("{0}:{1:00} {2}", m, s, Word(kMinutesTextId));
    }
    if (x < 36000.0f) {
        return engine::Format("{0} {1}", static_cast<float>(MathUtils::CeiledDivision(x, 60.0f)),
                              Word(kMinutesTextId));
    }
    return engine::Format("{0:0.0} {1}", static_cast<float>(MathUtils::CeiledDivision(x, 3600.0f)), "hours");
}

std::string TimeManager::DateDiff(engine::TimeSpan a, engine::TimeSpan b) {
    // Duration drops the sign, so the order of a and b does not matter.
    engine::TimeSpan d = (a - b).Duration();
    // Leading zero units are left out, inner ones are kept and nothing is padded: 1 hour and 5
    // seconds reads "1:0:5". A difference under one second falls through to "0".
    if (d.Days() != 0) {
        return engine::Format("{0}:{1}:{2}:{3}", d.Days(), d.Hours(), d.Minutes(), d.Seconds());
    }
    if (d.Hours() != 0) {
        return engine::Format("{0}:{1}:{2}", d.Hours(), d.Minutes(), d.Seconds());
    }
    if (d.Minutes() != 0) {
        return engine::Format("{0}:{1}", d.Minutes(), d.Seconds());
    }
    if (d.Seconds() != 0) {
        return engine::Format("{0}", d.Seconds());
    }
    return "0";
}

engine::TimeSpan TimeManager::DateDiff2(int64_t firstTicks, int64_t secondTicks) {
    return engine::TimeSpan(secondTicks) - engine::TimeSpan(firstTicks);
}

void TimeManager::ResetForTests() {
    countdownRunning = false;
    countdownStart = engine::DateTime::MinValue;
    countdownLength = 0.0f;
}

engine::DateTime DateTimeUtils::GetNow() {
    return engine::Clock::Now();
}

engine::DateTime DateTimeUtils::ParseDateTime(std::string_view text, std::string_view format) {
    return engine::DateTime::ParseExact(text, format);
}

std::string DateTimeUtils::FormatDateTime(engine::DateTime dateTime, std::string_view format) {
    return dateTime.ToString(format);
}

// The sign is kept: a toTicks earlier than fromTicks gives a negative span.
engine::TimeSpan DateTimeUtils::TicksDiff(int64_t fromTicks, int64_t toTicks) {
    return engine::TimeSpan(toTicks) - engine::TimeSpan(fromTicks);
}

bool DateTimeUtils::IsNowBetween(engine::DateTime /*reference*/, engine::DateTime start,
                                 engine::DateTime end) {
    return Between(GetNow(), start, end);
}

bool DateTimeUtils::IsUtcNowBetween(engine::DateTime startUtc, engine::DateTime endUtc) {
    return Between(engine::Clock::UtcNow(), startUtc, endUtc);
}

// The time of day drops out: 08:00 and 23:00 on one date are equal, so the answer is true in
// either order.
bool DateTimeUtils::IsDayOnOrAfter(engine::DateTime first, engine::DateTime second) {
    return OleDayNumber(first) >= OleDayNumber(second);
}

bool DateTimeUtils::IsWithinHours(engine::DateTime from, engine::DateTime to, int32_t hours) {
    double h = (to - from).TotalHours();
    GameLog::Log("间隔时间 : " + engine::ToString(h));
    // The limit itself is outside: exactly 24 hours against a limit of 24 gives false. The
    // difference is signed, so a to earlier than from passes any limit of zero or more.
    return h < static_cast<double>(hours);
}

bool DateTimeUtils::IsDayPassedSinceStored(std::string_view key) {
    std::string stored = engine::PlayerPrefs::GetString(key);
    if (stored.empty()) {
        return true;
    }
    engine::DateTime then;
    if (!engine::DateTime::TryParseExact(stored, StoredFormat, then)) {
        GameLog::Log(engine::Format("DTUT: ERROR: The time stored under '{0}' does not read as {1}: '{2}'",
                                    key, StoredFormat, stored));
        return true;
    }
    // Measures elapsed hours, not a change of date: stored at 20:00 and asked at 19:00 the next
    // day is 23 hours, so false. The stored text must hold local time, since it is compared with
    // GetNow.
    return TicksDiff(then.Ticks(), GetNow().Ticks()).TotalHours() > 24.0;
}

}  // namespace game
