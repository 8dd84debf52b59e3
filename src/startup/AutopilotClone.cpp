/*
 * Walks the seen rows from the ball outward, carrying one flag for whether a second ball rolls
 * there, and on flagged rows turns a cell into a danger when its mirrored lane is unsafe.
 */
#include "startup/AutopilotClone.h"

#include "level/tiles/Tile.h"
#include "level/tiles/TileReading.h"

namespace game {
namespace {

using Cell = Autopilot::Cell;
constexpr int32_t kLanes = Autopilot::kLanes;

bool Holds(const std::array<const Tile*, kLanes>& row, bool TileReading::*flag) {
    for (const Tile* tile : row) {
        if (tile != nullptr && TileReading::Of(tile->TypeVal).*flag) {
            return true;
        }
    }
    return false;
}

bool Unsafe(Cell cell) { return cell == Cell::Hole || cell == Cell::Danger; }

}  // namespace

void SeeCloneLanes(const std::vector<std::array<const Tile*, kLanes>>& tiles, Autopilot::Rows& rows, bool cloneNow) {
    bool cloned = cloneNow;
    for (size_t row = 0; row < rows.size() && row < tiles.size(); ++row) {
        // Tested before the marking, so a merge row already counts for one ball.
        if (cloned && Holds(tiles[row], &TileReading::mergesBall)) {
            cloned = false;
        }
        if (cloned) {
            const std::array<Autopilot::Sight, kLanes> seen = rows[row];
            for (int32_t lane = 0; lane < kLanes; ++lane) {
                Autopilot::Sight& sight = rows[row][static_cast<size_t>(lane)];
                // With five lanes, a hole on lane 0 endangers lane 4, while lane 2 mirrors itself
                // and stays as seen.
                if (!Unsafe(sight.cell) && Unsafe(seen[static_cast<size_t>(kLanes - 1 - lane)].cell)) {
                    sight.cell = Cell::Danger;
                }
            }
        }
        // Set after the marking, so mirroring starts on the row past the door.
        if (Holds(tiles[row], &TileReading::clonesBall)) {
            cloned = true;
        }
    }
}

}  // namespace game
