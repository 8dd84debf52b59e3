#include "run/RunClock.h"

#include <cstdio>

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
    char text[80];
    const int length = std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", time.Year(),
                                     time.Month(), time.Day(), time.Hour(), time.Minute(), time.Second());
    out.assign(text, length > 0 ? static_cast<size_t>(length) : 0);
}

std::optional<engine::DateTime> RunClock::Parse(std::string_view text) {
    engine::DateTime value;
    if (text.empty() || !engine::DateTime::TryParseExact(text, kFormat, value)) {
        return std::nullopt;
    }
    return engine::DateTime::SpecifyKind(value, engine::DateTimeKind::Utc);
}

std::optional<engine::DateTime> RunClock::ParseWindowStart(std::string_view text, std::string_view key) {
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
