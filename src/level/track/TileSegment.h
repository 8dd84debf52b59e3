#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"

namespace game {

class Tile;

// The tiles of one built segment: rows (row 0 the first the ball reaches) by lanes. An empty
// cell holds no tile; a cell outside the grid reads as empty.
class TileSegment {
public:
    TileSegment(int32_t rows, int32_t columns);

    // A segment of this size with every cell empty, reusing one that is held nowhere else.
    static std::shared_ptr<TileSegment> Take(int32_t rows, int32_t columns);
    void Reshape(int32_t rows, int32_t columns);  // every cell empty
    // At least this many kept segments, each with room for this many cells.
    static void Reserve(int32_t segments, int32_t cells);

    int32_t Rows() const { return rows_; }
    int32_t Columns() const { return columns_; }
    bool Contains(int32_t row, int32_t column) const {
        return row >= 0 && row < rows_ && column >= 0 && column < columns_;
    }
    Tile* Get(int32_t row, int32_t column) const;       // none outside the grid or for a destroyed tile
    void Set(int32_t row, int32_t column, Tile* tile);  // ignored outside the grid

private:
    int32_t rows_;
    int32_t columns_;
    std::vector<engine::Ref<Tile>> cells_;
};

using SegmentGrid = std::shared_ptr<TileSegment>;

}  // namespace game
