#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "foundation/IntPair.h"
#include "level/track/SegmentTracker.h"
#include "level/track/TileSegment.h"

namespace game {

class Tile;

// The tiles of the track that exist at a moment: a window of at most 25 consecutive segments.
// It grows at the front when the row display needs a row that is not built, shrinks at the back
// once the ball is four rows into a later segment, and appends the world's End segment once
// when a world with a goal reaches its length. Rows count from 0 at the level's first row.
// Reads outside the held rows, segments or columns answer "not held".
class TileGrid {
public:
    static constexpr int32_t kSlots = 25;
    static constexpr int32_t kDropRow = 4;  // the ball's row in its segment from which one behind is dropped

    // ---- life cycle ----
    void ResetState();                    // a new run: rows from 0 built and shown
    void ResetFromRow(int32_t startRow);  // a checkpoint restart: rows from startRow shown

    // ---- building and shrinking ----
    void AppendSegment(std::optional<SegmentType> forcedType = std::nullopt);
    void UpdateForBallRow(int32_t ballRow);
    void DropOldestSegment();

    // ---- by track row ----
    Tile* Get(int32_t row, int32_t column) const;
    bool Has(int32_t row, int32_t column) const;
    bool IsValidIndex(int32_t row, int32_t column) const;
    bool HasRow(int32_t row) const { return segmentCount > 0 && row >= firstRow && row < EndRow; }
    bool IsRowOutside(int32_t row) const { return !HasRow(row); }
    int32_t GetEndRow() const { return EndRow; }
    int32_t GetLastWorldRow() const { return LastWorldRow_; }
    bool IsRowBeforeWorldEnd(int32_t row) const { return !EndSegmentAppended_ || row <= LastWorldRow_; }
    bool IsRowPastWorldEnd(int32_t row) const { return EndSegmentAppended_ && row > LastWorldRow_; }
    bool TryLocateRow(int32_t row, int32_t& slot, int32_t& rowInSegment) const;
    bool TryLocateCell(int32_t row, int32_t column, int32_t& slot, int32_t& rowInSegment) const;
    bool TryGetRowsAround(int32_t row, int32_t& rowsAhead, int32_t& rowInSegment) const;

    // ---- by tile index (segment number, row within it, column) ----
    Tile* Get(int32_t segmentNumber, int32_t row, int32_t column) const;
    Tile* Get(mathutils::IntTrio index) const { return Get(index.x, index.y, index.z); }
    void Set(int32_t segmentNumber, int32_t row, int32_t column, Tile* tile);
    void Set(mathutils::IntTrio index, Tile* tile) { Set(index.x, index.y, index.z, tile); }
    bool IsValidIndex(int32_t segmentNumber, int32_t row, int32_t column) const;
    bool IsValidIndex(mathutils::IntTrio index) const { return IsValidIndex(index.x, index.y, index.z); }
    bool IsNotValidIndex(mathutils::IntTrio index) const { return !IsValidIndex(index); }
    bool Has(int32_t segmentNumber, int32_t row, int32_t column) const;
    bool Has(mathutils::IntTrio index) const { return Has(index.x, index.y, index.z); }

    // ---- current segment ----
    const TileSegment* GetCurrentSegmentGrid() const;
    int32_t GetColumnCount() const;  // 5 while no segment is current: every segment has five lanes

    int32_t CurrentSlot() const { return CurrentSlot_; }
    bool EndSegmentAppended() const { return EndSegmentAppended_; }
    int32_t LastWorldRow() const { return LastWorldRow_; }
    int32_t SegmentCount() const { return segmentCount; }
    int32_t SegmentsBuilt() const { return segmentsBuilt; }
    int32_t FirstRow() const { return firstRow; }
    int32_t FirstSegmentNumber() const { return firstSegmentNumber; }
    const TileSegment* SlotGrid(int32_t slot) const;  // none for a free slot

    int32_t EndRow = 0;  // one past the last built row; the level loader's tests set it directly

private:
    void Clear();
    const TileSegment* HeldSegment(int32_t segmentNumber) const;

    std::array<SegmentGrid, kSlots> segments;
    bool reset_ = false;
    int32_t segmentCount = 0;
    int32_t segmentsBuilt = 0;
    int32_t firstSegmentNumber = 0;
    int32_t firstRow = 0;
    int32_t CurrentSlot_ = 0;
    bool EndSegmentAppended_ = false;
    int32_t LastWorldRow_ = 0;
};

}  // namespace game
