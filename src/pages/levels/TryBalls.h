#pragma once
#include <cstdint>

namespace game {

// A try by video tops the balls up when the player taps, whatever the video then does: 3 or
// fewer become 4, except for a premium player, whose balls are not counted.
inline constexpr int32_t kTryBallsTopUp = 4;
void TopUpBallsForTry();

}  // namespace game
