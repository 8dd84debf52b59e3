/*
 * Supplies the current UTC time and converts times to text and back through one shared format, so
 * Parse reads the form that NowText and WriteText produce. Failure is an empty optional, never a
 * default time.
 */
#include "run/RunClock.h"

#include "engine/runtime/Clock.h"
#include "engine/scene/Debug.h"

namespace game {

engine::DateTime RunClock::Now() {
    return engine::Clock::UtcNow();
}

std::string RunClock::NowText() {
    return Now().ToString(kFormat);
}

void RunClock::WriteText(const engine::DateTime& time, std::string& out) {
    time.ToString(kFormat, out);
}

std::optional<engine::DateTime> RunClock::Parse(std::string_view text) {
    engine::DateTime value;
    if (text.empty() || !engine::DateTime::TryParseExact(text, kFormat, value)) {
        return std::nullopt;
    }
    // The text carries no zone, so the value is marked as UTC to match Now.
    return engine::DateTime::SpecifyKind(value, engine::DateTimeKind::Utc);
}

std::optional<engine::DateTime> RunClock::ParseWindowStart(std::string_view text, std::string_view key) {
    // Empty text returns without a warning; only text that is present but unreadable is logged.
    if (text.empty()) {
        return std::nullopt;
    }
    auto start = Parse(text);
    if (!start) {
        engine::Debug::LogWarning("REVIVE: unreadable date \"" + std::string(text) + "\" under " + std::string(key) +
                                  ": counted as expired");
    }
    return start;
}

}  // namespace game
