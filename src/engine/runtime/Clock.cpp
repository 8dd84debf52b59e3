/*
 * Answers the current time from the first setting that applies: a fixed test time, then the
 * installed source, then the system clock. Now adds the offset for that same instant to UtcNow.
 * The settings sit in one process-wide state behind a mutex that is not recursive, so each
 * function here releases it before calling a source or another clock function.
 */
#include "engine/runtime/Clock.h"

#include <chrono>
#include <ctime>
#include <mutex>
#include <utility>

namespace engine {

namespace {

// Ticks of 100 ns from the start of year 1 to 1 January 1970: 719,162 days of 864,000,000,000
// ticks.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

struct ClockState {
    std::mutex mutex;
    std::optional<DateTime> fixedUtc;
    std::optional<TimeSpan> fixedOffset;
    Clock::Source source;
};

// Built on first use, so the clock also works from the initialisers of other static objects.
ClockState& State() {
    static ClockState state;
    return state;
}

// The DateTime constructor throws outside this range; a clock reading is held at the nearest end
// instead.
int64_t Clamp(int64_t ticks) {
    if (ticks < 0) {
        return 0;
    }
    return ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks;
}

}  // namespace

DateTime Clock::UtcNow() {
    Source source;
    {
        std::lock_guard<std::mutex> lock(State().mutex);
        if (State().fixedUtc) {
            return DateTime::SpecifyKind(*State().fixedUtc, DateTimeKind::Utc);
        }
        source = State().source;
    }
    // Called outside the lock: a source may itself read the clock's settings.
    if (source) {
        return DateTime(Clamp(source().Ticks()), DateTimeKind::Utc);
    }
    return SystemUtcNow();
}

DateTime Clock::SystemUtcNow() {
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    int64_t ticks =
        std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(sinceEpoch)
            .count();
    return DateTime(Clamp(kUnixEpochTicks + ticks), DateTimeKind::Utc);
}

DateTime Clock::Now() {
    DateTime utc = UtcNow();
    return DateTime(Clamp(utc.Ticks() + UtcOffset(utc).Ticks()), DateTimeKind::Local);
}

TimeSpan Clock::UtcOffset(DateTime utc) {
    {
        std::lock_guard<std::mutex> lock(State().mutex);
        if (State().fixedOffset) {
            return *State().fixedOffset;
        }
    }
    std::time_t seconds =
        static_cast<std::time_t>((utc.Ticks() - kUnixEpochTicks) / TimeSpan::TicksPerSecond);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        return TimeSpan::Zero;
    }
    // tm_gmtoff is in seconds east of UTC with daylight saving included: two hours ahead is 7200.
    return TimeSpan(static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

void Clock::SetSource(Source source) {
    std::lock_guard<std::mutex> lock(State().mutex);
    State().source = std::move(source);
}

void Clock::SetNowForTests(std::optional<DateTime> utc) {
    std::lock_guard<std::mutex> lock(State().mutex);
    State().fixedUtc = utc;
}

void Clock::SetLocalOffsetForTests(std::optional<TimeSpan> offset) {
    std::lock_guard<std::mutex> lock(State().mutex);
    State().fixedOffset = offset;
}

}  // namespace engine
