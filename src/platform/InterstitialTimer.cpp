/*
 * Keeps the moment of the last interstitial as UTC ticks in text form and turns it into elapsed
 * seconds. Storing and reading both move a value from the old key first. A missing or unreadable
 * value counts as no interstitial yet, which SecondsSinceLast reports as the largest double.
 */
#include "platform/InterstitialTimer.h"

#include <limits>
#include <string>

#include "engine/runtime/Clock.h"
#include "engine/runtime/Parse.h"
#include "engine/store/KeyValueStore.h"
#include "persistence/EncodeConfig.h"

namespace game {
namespace {

constexpr EncodeConfig::Key kKey = EncodeConfig::Key::KEY_LAST_INTERSTITIAL_SHOW_TIME;

// A player's wait since the last interstitial survives the move to the stored key.
void TakeOverOldKey() {
    if (!engine::PlayerPrefs::HasKey(InterstitialTimer::kOldKey)) {
        return;
    }
    // A value already under the new key wins, and the old one is then just deleted. The copy comes
    // before the delete so that the time is not lost between the two.
    if (!engine::PlayerPrefs::HasKey(EncodeConfig::NameOf(kKey))) {
        EncodeConfig::SetConfigUnecode(kKey, engine::PlayerPrefs::GetString(InterstitialTimer::kOldKey, ""));
    }
    engine::PlayerPrefs::DeleteKey(InterstitialTimer::kOldKey);
}

}  // namespace

void InterstitialTimer::StoreNow() {
    TakeOverOldKey();
    EncodeConfig::SetConfigUnecode(kKey, std::to_string(engine::Clock::UtcNow().Ticks()));
}

std::optional<engine::DateTime> InterstitialTimer::Last() {
    TakeOverOldKey();
    const std::string text = EncodeConfig::GetConfigUnecode(kKey, "");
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
    // There are 1e7 ticks to a second, so a difference of 300000000 ticks gives 30.
    return static_cast<double>(engine::Clock::UtcNow().Ticks() - last->Ticks()) / 1e7;
}

}  // namespace game
