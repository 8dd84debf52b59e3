#pragma once
#include <cstdint>

#include "level/TileGrid.h"

namespace game {

// The game manager's static run state that lower layers read, kept apart from the game manager
// itself so that they need not include it.
struct GameManagerState {
    static inline int32_t WorldNum = 1;  // the level being played, 1 to 53
    static int32_t WorldIndex() { return WorldNum - 1; }
    static inline TileGrid TileBoard;  // the track grid of the run
};

}  // namespace game
