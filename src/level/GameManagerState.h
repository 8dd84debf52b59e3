#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/Math3D.h"
#include "foundation/IntPair.h"
#include "level/objects/CrownBoxManager.h"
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
    static int32_t BallRowNum() { return BallTilePosition.y; }
    static inline AdditionDictionary additionDic;  // the pools' addition records, read by the tiles
    // Positions of the outer walls of the track, appended by the tile type decision.
    static inline std::vector<engine::Vector3> mOutTileDanger;
    // The run's next crown slot (CrownBoxManager::NextSlot of the run's instance); unset: empty.
    static inline std::function<CrownBoxManager::CrownType(int32_t& index)> NextCrownSlot;
    // Records the End segment's length and places the end portal; unset: nothing happens.
    static inline std::function<void(int32_t endSegmentRows, int32_t worldEndRow)> SetWorldEnd;
    // Index of the world after the current one in the level list; unset: the next world number.
    static inline std::function<int32_t()> GetNextWorldIndex;
    static int32_t NextWorldIndex() { return GetNextWorldIndex ? GetNextWorldIndex() : WorldNum % 53; }
};

}  // namespace game
