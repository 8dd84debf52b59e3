#pragma once
#include <cstdint>
#include <optional>

#include "engine/runtime/DateTime.h"

namespace game {

// The time of the last interstitial, kept in the store, for the interstitial gate.
class InterstitialTimer {
public:
    static void StoreNow();  // the last interstitial is now
    static std::optional<engine::DateTime> Last();
    static double SecondsSinceLast();  // very large before the first; negative when the clock went back

    // Where earlier versions kept the time: read once into the stored key, then removed.
    static constexpr const char* kOldKey = "LAST_INTERSTITIAL_TICKS";
};

}  // namespace game
