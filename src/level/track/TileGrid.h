#pragma once
#include <cstdint>

namespace game {

// The track grid of buffered segments. So far it only tells where the next segment starts.
class TileGrid {
public:
    int32_t GetEndRow() const { return EndRow; }

    int32_t EndRow = 0;  // the track row at which the next segment starts
};

}  // namespace game
