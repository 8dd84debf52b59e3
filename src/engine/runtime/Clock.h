#pragma once
#include <optional>

#include "engine/runtime/DateTime.h"
#include "engine/runtime/TimeSpan.h"

// Local and UTC "now". Real time from the system clock and the machine's time zone unless a
// test fixes them; both settings are process-wide and thread-safe.
namespace engine {

class Clock {
public:
    static DateTime UtcNow();                 // kind Utc
    static DateTime Now();                    // kind Local
    static TimeSpan UtcOffset(DateTime utc);  // local minus UTC at that instant

    // Tests: a fixed UTC now (nullopt: real time again) and a fixed local offset (nullopt:
    // the machine's time zone again).
    static void SetNowForTests(std::optional<DateTime> utc);
    static void SetLocalOffsetForTests(std::optional<TimeSpan> offset);
};

}  // namespace engine
