// The row display keeps the track shown 25 rows ahead of the ball, building a segment first
// when the leading row is not built yet.
#include "engine/runtime/Format.h"
#include "foundation/GameLog.h"
#include "level/GameManagerState.h"
#include "level/pools/BufferManager.h"
#include "level/tiles/Tile.h"
#include "level/tiles/TileDisplay.h"
#include "level/track/LevelDesigner.h"

namespace game {
namespace {

constexpr int32_t kLanes = 5;

}  // namespace

int32_t BufferManager::GetLeadingRow() {
    return GameManagerState::BallRowNum() + kLeadingRows;
}

void BufferManager::DisplayRow() {
    DisplayRow(GetLeadingRow());
}

void BufferManager::DisplayRow(int32_t rowNumToDisplay) {
    TileGrid& grid = GameManagerState::TileBoard;
    if (!grid.IsRowBeforeWorldEnd(rowNumToDisplay)) {
        return;
    }
    if (grid.IsRowOutside(rowNumToDisplay)) {
        LevelDesigner::TryChangeGeneratingTheme(rowNumToDisplay);
        grid.AppendSegment();
        if (grid.IsRowPastWorldEnd(rowNumToDisplay)) {
            return;
        }
    }
    TryAffectRow(rowNumToDisplay, false);
}

// At a reset the rows before the start row are built too: segments are appended until each row
// to show is built, each with the generating theme of its first row.
void BufferManager::DisplayStartingRows(int32_t number) {
    TileGrid& grid = GameManagerState::TileBoard;
    for (int32_t row = number; row <= GetLeadingRow(); ++row) {
        while (grid.GetEndRow() < row && !grid.EndSegmentAppended()) {
            LevelDesigner::TryChangeGeneratingTheme(grid.GetEndRow());
            const int32_t before = grid.GetEndRow();
            grid.AppendSegment();
            if (grid.GetEndRow() == before) {
                break;  // nothing more to build
            }
        }
        DisplayRow(row);
    }
}

void BufferManager::TryAffectRow(int32_t rowNum, bool /*recordActions*/) {
    TileGrid& grid = GameManagerState::TileBoard;
    if (!grid.HasRow(rowNum)) {
        GameLog::LogWarning(engine::Format(
            "BFMN: WARNING: WTF - tried to affect a row that didn't exist, specifically {0}", rowNum));
        return;
    }
    Tile* tiles[kLanes];
    for (int32_t lane = 0; lane < kLanes; ++lane) {
        tiles[lane] = grid.Get(rowNum, lane);
    }
    TileDisplay::DisplayRow(tiles, kLanes);  // the tiles' geometry once, then their rotation parents
}

}  // namespace game
