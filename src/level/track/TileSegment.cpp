#include "level/track/TileSegment.h"

#include "level/tiles/Tile.h"

namespace game {

TileSegment::TileSegment(int32_t rows, int32_t columns)
    : rows_(rows > 0 ? rows : 0),
      columns_(columns > 0 ? columns : 0),
      cells_(static_cast<size_t>(rows_) * static_cast<size_t>(columns_)) {}

void TileSegment::Reshape(int32_t rows, int32_t columns) {
    rows_ = rows > 0 ? rows : 0;
    columns_ = columns > 0 ? columns : 0;
    cells_.assign(static_cast<size_t>(rows_) * static_cast<size_t>(columns_), engine::Ref<Tile>());
}

namespace {

// Every segment made is kept; one that nobody else holds any more (the grid dropped it) is
// reshaped and handed out again, so building segments during a run allocates nothing once
// the grid's window has been filled.
std::vector<SegmentGrid>& Made() {
    static std::vector<SegmentGrid> made;
    return made;
}

}  // namespace

void TileSegment::Reserve(int32_t segments, int32_t cells) {
    std::vector<SegmentGrid>& made = Made();
    while (static_cast<int32_t>(made.size()) < segments) {
        made.push_back(std::make_shared<TileSegment>(0, 0));
    }
    for (SegmentGrid& segment : made) {
        segment->cells_.reserve(static_cast<size_t>(cells > 0 ? cells : 0));
    }
}

SegmentGrid TileSegment::Take(int32_t rows, int32_t columns) {
    std::vector<SegmentGrid>& made = Made();
    for (SegmentGrid& segment : made) {
        if (segment.use_count() == 1) {
            segment->Reshape(rows, columns);
            return segment;
        }
    }
    made.push_back(std::make_shared<TileSegment>(rows, columns));
    return made.back();
}

Tile* TileSegment::Get(int32_t row, int32_t column) const {
    if (!Contains(row, column)) {
        return nullptr;
    }
    return cells_[static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column)]
        .Get();
}

void TileSegment::Set(int32_t row, int32_t column, Tile* tile) {
    if (Contains(row, column)) {
        cells_[static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column)] = tile;
    }
}

}  // namespace game
