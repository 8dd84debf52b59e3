#pragma once
#include <cstdint>

namespace game {

// World 40's hidden tiles: the tile decision builds each hidden, and while the ball is between a
// show button and a hide button every new row shows the hidden tiles some rows ahead of it, as the
// tile of another value. The value whose tile a hidden one shows, 0 for any other value.
int32_t ButtonShownFormOf(int32_t value);

}  // namespace game
