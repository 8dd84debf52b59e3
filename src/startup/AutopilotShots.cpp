/*
 * Marks wall tiles that the ball can roll through as floor in the pilot's view. SeesOpenedWall
 * judges one tile that has already been opened, while SeeWallsButtonsOpen looks ahead over the
 * rows in view and opens the walls a button will clear. Tiles and sights are matched by the same
 * row and lane index.
 */
#include "startup/AutopilotShots.h"

#include <algorithm>

#include "level/TileVal.h"
#include "level/tiles/Tile.h"

namespace game {
namespace {

constexpr int32_t kButton = static_cast<int32_t>(TileVal::BeanLv28Button);
constexpr int32_t kWall = static_cast<int32_t>(TileVal::EnemyLv28Wall2);
constexpr int32_t kButtonRows = 10;  // a button's search: its own row and the nine after it

bool Holds(const std::array<const Tile*, Autopilot::kLanes>& row, int32_t value) {
    return std::any_of(row.begin(), row.end(), [value](const Tile* t) { return t != nullptr && t->TypeVal == value; });
}

}  // namespace

bool SeesOpenedWall(const Tile& tile, Autopilot::Sight& sight) {
    if (tile.TypeVal != kWall || !tile.IsShootBall) {
        return false;
    }
    sight.cell = Autopilot::Cell::Floor;
    return true;
}

void SeeWallsButtonsOpen(const std::vector<std::array<const Tile*, Autopilot::kLanes>>& tiles, Autopilot::Rows& rows) {
    // The shorter list sets the limit, so neither index runs past its end.
    const int32_t count = std::min(static_cast<int32_t>(tiles.size()), static_cast<int32_t>(rows.size()));
    for (int32_t row = 0; row < count; ++row) {
        if (!Holds(tiles[static_cast<size_t>(row)], kButton)) {
            continue;
        }
        // A button on row 4 searches rows 4 to 13; with 8 rows in view it stops after row 7.
        for (int32_t r = row; r < std::min(count, row + kButtonRows); ++r) {
            if (!Holds(tiles[static_cast<size_t>(r)], kWall)) {
                continue;
            }
            for (int32_t lane = 0; lane < Autopilot::kLanes; ++lane) {
                const Tile* tile = tiles[static_cast<size_t>(r)][static_cast<size_t>(lane)];
                if (tile != nullptr && tile->TypeVal == kWall) {
                    rows[static_cast<size_t>(r)][static_cast<size_t>(lane)].cell = Autopilot::Cell::Floor;
                }
            }
            // Only the nearest wall row opens per button; walls further on keep their cell.
            break;
        }
    }
}

}  // namespace game
