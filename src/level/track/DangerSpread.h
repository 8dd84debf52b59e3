#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "foundation/Directions.h"
#include "level/tiles/DangerType.h"
#include "level/tiles/TileEnums.h"

namespace game {

// The cells a danger spreader makes dangerous around itself, for the spreads laid as a fixed
// cell list: what the track lays on a segment and what the level generator's reading keeps off.
struct DangerSpread {
    // Four lanes either side cover the track; no spreader of the content reaches further along it.
    static constexpr int32_t kLongest = 4;
    static constexpr size_t kMostCells = (2 * kLongest + 1) * (2 * kLongest + 1) - 1;

    struct Cell {
        int32_t rows = 0;   // further along the track
        int32_t lanes = 0;  // to the right
        std::optional<TileDangerType> danger;  // none: the spreader's own heat (or plain danger)
        bool together = false;                 // laid only when every such cell lies in the segment
    };

    std::optional<TileDangerType> own;  // what the spreader's own cell becomes, if anything
    bool overwrite = false;             // the cells take it whatever they were, not only harmless ones
    std::optional<float> hitMarginY;    // the margin the cells' danger is given
    std::array<Cell, kMostCells> cells{};
    size_t count = 0;

    const Cell* begin() const { return cells.data(); }
    const Cell* end() const { return cells.data() + count; }

    // None for a spread that is no fixed cell list (a connected laser, an offset, an unknown one).
    // A one-sided spread goes right for any direction but left.
    static std::optional<DangerSpread> Of(TileDangerSpreadType spread, int32_t length, Direction direction);
};

}  // namespace game
