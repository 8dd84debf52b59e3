#include "platform/InterstitialTimer.h"

#include <limits>
#include <string>

#include "engine/runtime/Clock.h"
#include "engine/runtime/Parse.h"
#include "persistence/SafePrefs.h"

namespace game {

void InterstitialTimer::StoreNow() {
    SafePrefs::SetString(kKey, std::to_string(engine::Clock::UtcNow().Ticks()));
}

std::optional<engine::DateTime> InterstitialTimer::Last() {
    const std::string text = SafePrefs::GetString(kKey, "");
    int64_t ticks = 0;
    if (text.empty() || !engine::TryParseLong(text, ticks) || ticks < 0 || ticks > engine::DateTime::MaxTicks) {
        return std::nullopt;
    }
    return engine::DateTime(ticks, engine::DateTimeKind::Utc);
}

double InterstitialTimer::SecondsSinceLast() {
    const auto last = Last();
    if (!last) {
        return std::numeric_limits<double>::max();
    }
    return static_cast<double>(engine::Clock::UtcNow().Ticks() - last->Ticks()) / 1e7;
}

}  // namespace game
