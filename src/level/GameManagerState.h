#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "foundation/IntPair.h"
#include "level/track/AdditionPartCache.h"
#include "level/track/SegmentTracker.h"
#include "level/track/TileGrid.h"

namespace game {

// The game manager's static run state that lower layers read, kept apart from the game manager
// itself so that they need not include it.
struct GameManagerState {
    static inline int32_t WorldNum = 1;  // the level being played, 1 to 53
    static int32_t WorldIndex() { return WorldNum - 1; }
    static inline TileGrid TileBoard;  // the track grid of the run

    static inline int32_t StartOffset = 0;                      // a debug start row; 0 otherwise
    static inline std::optional<SegmentType> DebugSegmentType;  // forces every segment choice when set
    static inline mathutils::IntPair BallTilePosition;          // the ball's lane (x) and track row (y)
    static inline AdditionDictionary additionDic;  // the pools' addition records, read by the tiles
    // Index of the world after the current one in the level list; unset: the next world number.
    static inline std::function<int32_t()> GetNextWorldIndex;
    static int32_t NextWorldIndex() { return GetNextWorldIndex ? GetNextWorldIndex() : WorldNum % 53; }
};

}  // namespace game
