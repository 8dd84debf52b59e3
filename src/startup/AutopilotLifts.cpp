/*
 * Reads lift beans in two steps: SeeLift shows the bean's cell as a hole to a rolling ball, and
 * SeeLifts then lengthens the jumps that meet an uneaten one in flight. It needs the pads already
 * marked in the rows.
 */
#include "startup/AutopilotLifts.h"

#include <algorithm>

#include "level/tiles/Tile.h"
#include "level/tiles/TileReading.h"

namespace game {
namespace {

bool PendingLift(const Tile* tile) {
    return tile != nullptr && tile->type == TileType::Bean && !tile->isEat && TileReading::Of(tile->TypeVal).lift;
}

}  // namespace

bool SeeLift(const Tile& tile, Autopilot::Sight& sight) {
    if (tile.type != TileType::Bean || !TileReading::Of(tile.TypeVal).lift) {
        return false;
    }
    sight.cell = Autopilot::Cell::Hole;
    return true;
}

void SeeLifts(const std::vector<std::array<const Tile*, Autopilot::kLanes>>& tiles, Autopilot::Rows& rows) {
    const int32_t count = static_cast<int32_t>(std::min(tiles.size(), rows.size()));
    for (int32_t row = 0; row < count; ++row) {
        for (int32_t lane = 0; lane < Autopilot::kLanes; ++lane) {
            Autopilot::Sight& sight = rows[static_cast<size_t>(row)][static_cast<size_t>(lane)];
            if (sight.cell != Autopilot::Cell::Jump) {
                continue;
            }
            // The landing row is left out: a 4-row jump from row 2 looks at rows 3 to 5, and a
            // lift on row 4 makes it 2 + kLiftRows.
            for (int32_t r = row + 1; r < std::min(count, row + sight.jumpRows); ++r) {
                if (PendingLift(tiles[static_cast<size_t>(r)][static_cast<size_t>(lane)])) {
                    sight.jumpRows = r - row + TileReading::kLiftRows;
                    break;
                }
            }
        }
    }
}

}  // namespace game
