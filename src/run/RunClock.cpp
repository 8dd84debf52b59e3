#include "run/RunClock.h"

#include "engine/runtime/Clock.h"

namespace game {

engine::DateTime RunClock::Now() {
    return engine::Clock::UtcNow();
}

std::string RunClock::NowText() {
    return Now().ToString(kFormat);
}

std::optional<engine::DateTime> RunClock::Parse(std::string_view text) {
    engine::DateTime value;
    if (text.empty() || !engine::DateTime::TryParseExact(text, kFormat, value)) {
        return std::nullopt;
    }
    return engine::DateTime::SpecifyKind(value, engine::DateTimeKind::Utc);
}

}  // namespace game
