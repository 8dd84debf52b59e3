#pragma once
#include <functional>
#include <optional>

#include "engine/runtime/DateTime.h"
#include "engine/runtime/TimeSpan.h"

// Local and UTC "now". Real time from the system clock and the machine's time zone unless a
// source is set (a headless session's calendar, which advances with its simulated frames) or a
// test fixes them; a fixed now wins over the source. All settings are process-wide and
// thread-safe.
namespace engine {

class Clock {
public:
    using Source = std::function<DateTime()>;  // answers UTC now

    static DateTime UtcNow();                 // kind Utc
    static DateTime Now();                    // kind Local
    static TimeSpan UtcOffset(DateTime utc);  // local minus UTC at that instant
    static DateTime SystemUtcNow();           // the system clock, whatever is set

    static void SetSource(Source source);  // empty: the system clock again

    // Tests: a fixed UTC now (nullopt: real time again) and a fixed local offset (nullopt:
    // the machine's time zone again).
    static void SetNowForTests(std::optional<DateTime> utc);
    static void SetLocalOffsetForTests(std::optional<TimeSpan> offset);
};

}  // namespace engine
