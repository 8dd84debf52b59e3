/*
 * Keeps a sliding window of built segments that can be read by track row or by segment number.
 * Slot 0 holds the oldest segment, and a slot plus firstSegmentNumber gives the segment's number.
 * Appending builds at EndRow and fills the next free slot; dropping shifts the others down and
 * moves firstRow, firstSegmentNumber and the current slot along. Both kinds of lookup depend on
 * these counters changing together with the array, and both pass tiles through Owned, so a tile
 * that was lent to another cell reads as missing.
 */
#include "level/track/TileGrid.h"

#include <utility>

#include "engine/runtime/Format.h"
#include "foundation/GameLog.h"
#include "level/GameManagerState.h"
#include "level/objects/FinishManager.h"
#include "level/pools/BufferManager.h"
#include "level/tiles/Tile.h"
#include "level/track/LevelConstructor.h"
#include "level/track/LevelDesigner.h"

namespace game {
namespace {

// A cell still holds its tile only while the tile's index names that cell: a root that the pool
// lent again (after a restart far into a level) belongs to another cell by now.
Tile* Owned(Tile* tile, int32_t segmentNumber, int32_t row, int32_t column) {
    if (tile == nullptr || !(tile->Index == mathutils::IntTrio(segmentNumber, row, column))) {
        return nullptr;
    }
    return tile;
}

}  // namespace

void TileGrid::Clear() {
    segments = {};
    reset_ = true;
    EndSegmentAppended_ = false;
    CurrentSlot_ = 0;
    EndRow = 0;
    LastWorldRow_ = 0;
    firstRow = 0;
    firstSegmentNumber = 0;
    segmentsBuilt = 0;
    segmentCount = 0;
}

void TileGrid::ResetState() {
    Clear();
    BufferManager::DisplayStartingRows(0);
}

// Clear puts EndRow back to 0, so building starts again at the level's first row whatever startRow
// is; startRow is only handed on to the display.
void TileGrid::ResetFromRow(int32_t startRow) {
    Clear();
    BufferManager::DisplayStartingRows(startRow);
}

void TileGrid::AppendSegment(std::optional<SegmentType> forcedType) {
    // After the End segment is in place, plain requests are ignored, while a forced type is still
    // built.
    if (EndSegmentAppended_ && !forcedType.has_value()) {
        return;
    }
    // segmentsBuilt serves as the new segment's number. It equals firstSegmentNumber +
    // segmentCount, because appending raises it with the count and dropping moves one from the
    // count to the first number.
    LevelConstructor::SegmentData built =
        LevelConstructor::CreateSegment(segmentsBuilt, static_cast<float>(EndRow), forcedType);
    const int32_t rows = built.TilesHigh;
    if (forcedType == SegmentType::End) {
        // EndRow has not moved yet and is still the first row of this segment. With EndRow 100 and
        // 10 rows, the last world row is 109 and SetWorldEnd receives 10 and 110.
        LastWorldRow_ = EndRow + rows - 1;
        if (GameManagerState::SetWorldEnd) {
            GameManagerState::SetWorldEnd(rows, EndRow + rows);
        }
    }
    if (segmentCount == kSlots) {
        GameLog::LogWarning(
            "TLGD: WARNING: The track grid ran out of segment space; its segments are shifted down");
        // Room is made before storing, as segmentCount is the index written next and 25 would lie
        // past the array.
        DropOldestSegment();
    }
    segments[static_cast<size_t>(segmentCount)] = std::move(built.Segment);
    ++segmentCount;
    EndRow += rows;
    ++segmentsBuilt;
    if (EndSegmentAppended_ || !LevelDesigner::WorldIsNotEndless() || EndRow < LevelDesigner::WorldLength()) {
        return;
    }
    // Set before the nested call, which would otherwise pass the length test above again and
    // append End segments without stopping. If EndRow is 100 here, the End segment starts at row
    // 100 and the finish is shown at 101.
    EndSegmentAppended_ = true;
    FinishManager::ShowFinishAt(EndRow + 1);
    AppendSegment(SegmentType::End);
}

// Once the ball is four rows into a later segment, the oldest one is reset and dropped.
void TileGrid::UpdateForBallRow(int32_t ballRow) {
    int32_t slot = -1;
    int32_t rowInSegment = -1;
    if (!TryLocateRow(ballRow, slot, rowInSegment)) {
        GameLog::Log(
            engine::Format("TLGD: ERROR: Unable to move the track grid to the ball's segment: row {0} is not "
                           "held ({1} to {2})",
                           ballRow, firstRow, EndRow - 1));
        return;
    }
    CurrentSlot_ = slot;
    // At most one segment is dropped per call. With segments of 10 rows from row 0, ball row 13 is
    // row 3 of slot 1 and drops nothing; row 14 drops slot 0, after which firstRow is 10 and the
    // current slot is 0.
    if (rowInSegment >= kDropRow && CurrentSlot_ >= 1) {
        DropOldestSegment();
    }
}

void TileGrid::DropOldestSegment() {
    if (segmentCount <= 0) {
        return;
    }
    // The copy keeps the segment held until this method ends, so TileSegment::Take cannot hand it
    // out while its tiles are being reset.
    const SegmentGrid oldest = segments[0];
    if (oldest != nullptr) {
        for (int32_t row = 0; row < oldest->Rows(); ++row) {
            for (int32_t column = 0; column < oldest->Columns(); ++column) {
                // Owned leaves out a tile whose root already serves another cell; resetting that
                // one would wipe a tile still in use.
                if (Tile* tile = Owned(oldest->Get(row, column), firstSegmentNumber, row, column);
                    tile != nullptr) {
                    tile->ResetTile();
                }
            }
        }
        firstRow += oldest->Rows();
    }
    ++firstSegmentNumber;
    for (int32_t slot = 1; slot < segmentCount; ++slot) {
        segments[static_cast<size_t>(slot - 1)] = std::move(segments[static_cast<size_t>(slot)]);
    }
    // When only one segment is held the loop above does not run, and this line is what empties
    // slot 0.
    segments[static_cast<size_t>(segmentCount - 1)].reset();
    --segmentCount;
    if (CurrentSlot_ > 0) {
        --CurrentSlot_;
    }
}

bool TileGrid::TryLocateRow(int32_t row, int32_t& slot, int32_t& rowInSegment) const {
    slot = -1;
    rowInSegment = -1;
    if (!HasRow(row)) {
        return false;
    }
    // Walks the held segments, taking off the rows of each one passed. With firstRow 20 and
    // segments of 10 and 12 rows, row 33 starts with 13 remaining, passes slot 0 and ends at slot
    // 1, row 3.
    int32_t remaining = row - firstRow;
    for (int32_t i = 0; i < segmentCount; ++i) {
        const int32_t rows = segments[static_cast<size_t>(i)]->Rows();
        if (remaining < rows) {
            slot = i;
            rowInSegment = remaining;
            return true;
        }
        remaining -= rows;
    }
    return false;
}

// When only the column is out of range the result is false, yet slot and rowInSegment are already
// filled in.
bool TileGrid::TryLocateCell(int32_t row, int32_t column, int32_t& slot, int32_t& rowInSegment) const {
    return TryLocateRow(row, slot, rowInSegment) && column >= 0 &&
           column < segments[static_cast<size_t>(slot)]->Columns();
}

bool TileGrid::TryGetRowsAround(int32_t row, int32_t& rowsAhead, int32_t& rowInSegment) const {
    int32_t slot = -1;
    rowsAhead = -1;
    if (!TryLocateRow(row, slot, rowInSegment)) {
        rowInSegment = -1;
        return false;
    }
    // Counts the built rows beyond this one: with EndRow 50, row 47 has 2 ahead and row 49 has
    // none.
    rowsAhead = EndRow - 1 - row;
    return true;
}

Tile* TileGrid::Get(int32_t row, int32_t column) const {
    int32_t slot = -1;
    int32_t rowInSegment = -1;
    if (!TryLocateCell(row, column, slot, rowInSegment)) {
        return nullptr;
    }
    return Owned(segments[static_cast<size_t>(slot)]->Get(rowInSegment, column), firstSegmentNumber + slot,
                 rowInSegment, column);
}

bool TileGrid::Has(int32_t row, int32_t column) const {
    return IsValidIndex(row, column) && Get(row, column) != nullptr;
}

// The column limit comes from the current segment, whereas Get by row uses the segment that holds
// the row.
bool TileGrid::IsValidIndex(int32_t row, int32_t column) const {
    return HasRow(row) && column >= 0 && column < GetColumnCount();
}

const TileSegment* TileGrid::HeldSegment(int32_t segmentNumber) const {
    const int32_t slot = segmentNumber - firstSegmentNumber;
    if (slot < 0 || slot >= segmentCount) {
        return nullptr;
    }
    return segments[static_cast<size_t>(slot)].get();
}

Tile* TileGrid::Get(int32_t segmentNumber, int32_t row, int32_t column) const {
    const TileSegment* segment = HeldSegment(segmentNumber);
    if (segment == nullptr || !segment->Contains(row, column)) {
        GameLog::Log(
            engine::Format("TLGD: ERROR: No tile at row {0}, column {1} of segment {2} (slot {3}): the "
                           "segment or cell is not held",
                           row, column, segmentNumber, segmentNumber - firstSegmentNumber));
        return nullptr;
    }
    return Owned(segment->Get(row, column), segmentNumber, row, column);
}

// The tile's Index is not compared with the cell here. Reads make that comparison, so a tile
// stored under another index comes back as null.
void TileGrid::Set(int32_t segmentNumber, int32_t row, int32_t column, Tile* tile) {
    const SegmentGrid* held = nullptr;
    const int32_t slot = segmentNumber - firstSegmentNumber;
    if (slot >= 0 && slot < segmentCount) {
        held = &segments[static_cast<size_t>(slot)];
    }
    if (held == nullptr || !(*held)->Contains(row, column)) {
        GameLog::Log(
            engine::Format("TLGD: ERROR: Cannot store a tile at row {0}, column {1} of segment {2} (slot "
                           "{3}): the segment or cell "
                           "is not held",
                           row, column, segmentNumber, slot));
        return;
    }
    (*held)->Set(row, column, tile);
}

bool TileGrid::IsValidIndex(int32_t segmentNumber, int32_t row, int32_t column) const {
    const TileSegment* segment = HeldSegment(segmentNumber);
    return segment != nullptr && segment->Contains(row, column);
}

bool TileGrid::Has(int32_t segmentNumber, int32_t row, int32_t column) const {
    const TileSegment* segment = HeldSegment(segmentNumber);
    return segment != nullptr && Owned(segment->Get(row, column), segmentNumber, row, column) != nullptr;
}

const TileSegment* TileGrid::GetCurrentSegmentGrid() const {
    if (!reset_) {
        GameLog::Log("TLGD: ERROR: The track grid has no segments before its first reset");
        return nullptr;
    }
    if (CurrentSlot_ < 0 || CurrentSlot_ >= kSlots) {
        GameLog::Log(engine::Format("TLGD: ERROR: The current slot {0} lies outside the slots 0 to {1}",
                                    CurrentSlot_, kSlots - 1));
        return nullptr;
    }
    return segments[static_cast<size_t>(CurrentSlot_)].get();
}

int32_t TileGrid::GetColumnCount() const {
    const TileSegment* current = CurrentSlot_ >= 0 && CurrentSlot_ < segmentCount
                                     ? segments[static_cast<size_t>(CurrentSlot_)].get()
                                     : nullptr;
    return current != nullptr ? current->Columns() : 5;
}

const TileSegment* TileGrid::SlotGrid(int32_t slot) const {
    if (slot < 0 || slot >= kSlots) {
        return nullptr;
    }
    return segments[static_cast<size_t>(slot)].get();
}

}  // namespace game
