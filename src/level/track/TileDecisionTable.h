#pragma once
#include <cstdint>
#include <vector>

#include "level/TileVal.h"
#include "level/track/LevelConstructor.h"

namespace game {

// The fixed mapping of the tile type decision: one row per tile value that makes a tile, with
// its attribute set and the step that follows the tile's creation. The crown-eligible stars
// carry a second attribute set, the tile made when the run's crown slot is empty.
struct TileDecisionRow {
    enum class Step : uint8_t { None, Crown, CrownHidden, CrownSecondFloor, Hidden, SecondFloor, OuterWall };

    TileVal value;
    Step step;
    LevelConstructor::TileAttributes tile;
    LevelConstructor::TileAttributes nothing{};

    static const std::vector<TileDecisionRow>& Rows();  // in value order, 637 rows
    static const TileDecisionRow* Find(int32_t value);  // none for a value that makes no tile
};

}  // namespace game
