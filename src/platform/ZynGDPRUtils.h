#pragma once
#include <optional>

namespace game {

// The data-protection consent: the region check (asked once, then cached) and passing the
// player's consent to the ad SDK.
class ZynGDPRUtils {
public:
    static bool CheckIsGDPREnforcedCountry();
    static void SetGDPRCensent(bool given = true);  // the player's answer, to the ad SDK
    static void ResetForTests() { regionCached_.reset(); }

private:
    static inline std::optional<bool> regionCached_;
};

}  // namespace game
