#pragma once
#include <cstdint>

#include "level/tiles/AnimType.h"

namespace game {

class Tile;

// Binds every dispatched AnimType (1 to 465) to its routine and that row's constant values.
class AnimDispatch {
public:
    static void Step(TileAnimType animType, int32_t rowIndex, int32_t entryIndex, Tile& tile);
};

}  // namespace game
