#include "contentgen/levels/PathCheck.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/GameManagerConstants.h"

namespace contentgen::levels {
namespace {

bool Safe(CellKind kind) {
    return kind == CellKind::Floor || kind == CellKind::Jump;
}

void Endanger(CellGrid& grid, int32_t row, int32_t lane) {
    if (row < 0 || row >= static_cast<int32_t>(grid.size()) || lane < 0 || lane >= kLanes) {
        return;
    }
    CellKind& cell = grid[static_cast<size_t>(row)][static_cast<size_t>(lane)];
    if (cell != CellKind::Hole) {
        cell = CellKind::Deadly;
    }
}

// A roller (or a sliding hazard) sweeps its row both ways until a hole stops it.
void EndangerRow(const CellGrid& cells, CellGrid& grid, int32_t row, int32_t lane) {
    for (int32_t l = lane - 1; l >= 0 && cells[static_cast<size_t>(row)][static_cast<size_t>(l)] != CellKind::Hole; --l) {
        Endanger(grid, row, l);
    }
    for (int32_t l = lane + 1; l < kLanes && cells[static_cast<size_t>(row)][static_cast<size_t>(l)] != CellKind::Hole;
         ++l) {
        Endanger(grid, row, l);
    }
}

// Every cell between lanes a and b of a row (both included) lets the ball slide over it.
bool SlideClear(const CellGrid& grid, int32_t row, int32_t from, int32_t to) {
    const int32_t low = std::min(from, to);
    const int32_t high = std::max(from, to);
    for (int32_t lane = low; lane <= high; ++lane) {
        const CellKind cell = grid[static_cast<size_t>(row)][static_cast<size_t>(lane)];
        // Sliding across a jump tile would throw the ball up: only the lane it ends on may jump.
        if (lane != to ? cell != CellKind::Floor : !Safe(cell)) {
            return false;
        }
    }
    return true;
}

}  // namespace

Reach Reach::OfBall() {
    Reach reach;
    reach.jumpRows = game::GameManagerConstants::JumpDistance;
    reach.lanesPerRow = 1;
    return reach;
}

CellGrid ApplySpreads(const CellGrid& cells, const std::vector<std::array<Spread, kLanes>>& spreads) {
    CellGrid grid = cells;
    const int32_t rows = static_cast<int32_t>(cells.size());
    for (int32_t row = 0; row < rows && row < static_cast<int32_t>(spreads.size()); ++row) {
        for (int32_t lane = 0; lane < kLanes; ++lane) {
            if (cells[static_cast<size_t>(row)][static_cast<size_t>(lane)] != CellKind::Deadly) {
                continue;
            }
            const Spread spread = spreads[static_cast<size_t>(row)][static_cast<size_t>(lane)];
            if (spread.alongRow) {
                EndangerRow(cells, grid, row, lane);
            }
            switch (spread.shape) {
                case Spread::Shape::None:
                    break;
                case Spread::Shape::Left:
                    for (int32_t k = 1; k <= spread.length; ++k) {
                        Endanger(grid, row, lane - k);
                    }
                    break;
                case Spread::Shape::Right:
                    for (int32_t k = 1; k <= spread.length; ++k) {
                        Endanger(grid, row, lane + k);
                    }
                    break;
                case Spread::Shape::Area:
                    for (int32_t r = row - spread.length; r <= row + spread.length; ++r) {
                        for (int32_t l = lane - spread.length; l <= lane + spread.length; ++l) {
                            Endanger(grid, r, l);
                        }
                    }
                    break;
                case Spread::Shape::LaneBefore:
                    // The beam lays burning floor over the gaps too.
                    for (int32_t k = 1; k <= spread.length && row - k >= 0; ++k) {
                        grid[static_cast<size_t>(row - k)][static_cast<size_t>(lane)] = CellKind::Deadly;
                    }
                    break;
                case Spread::Shape::RowSpan:
                    EndangerRow(cells, grid, row, lane);
                    break;
            }
        }
    }
    return grid;
}

PathVerdict CheckPath(const CellGrid& grid, const Reach& reach) {
    PathVerdict verdict;
    const int32_t rows = static_cast<int32_t>(grid.size());
    if (rows == 0) {
        verdict.reason = "the segment has no rows";
        return verdict;
    }
    if (std::none_of(grid[0].begin(), grid[0].end(), [](CellKind cell) { return cell == CellKind::Floor; })) {
        verdict.reason = "the first row has no floor to come in on";
        return verdict;
    }
    const int32_t airLanes = reach.lanesPerRow * reach.jumpRows;
    const auto cell = [&grid](int32_t row, int32_t lane) {
        return grid[static_cast<size_t>(row)][static_cast<size_t>(lane)];
    };
    // through[r][l]: from the floor (or a take-off) at row r, lane l, the ball gets to the far end.
    // Filled from the far end back, so every entry lane is answered by one pass.
    std::vector<std::array<bool, kLanes>> through(static_cast<size_t>(rows), std::array<bool, kLanes>{});
    for (int32_t row = rows - 1; row >= 0; --row) {
        for (int32_t lane = 0; lane < kLanes; ++lane) {
            const CellKind here = cell(row, lane);
            bool gets = false;
            if (here == CellKind::Jump) {
                const int32_t landing = row + reach.jumpRows;
                for (int32_t to = std::max(0, lane - airLanes); to <= std::min(kLanes - 1, lane + airLanes) && !gets;
                     ++to) {
                    // Nothing deadly may stand in the way of the arc.
                    bool clear = true;
                    const int32_t low = std::min(lane, to);
                    const int32_t high = std::max(lane, to);
                    for (int32_t r = row + 1; r < std::min(landing, rows) && clear; ++r) {
                        for (int32_t l = low; l <= high && clear; ++l) {
                            clear = cell(r, l) != CellKind::Deadly;
                        }
                    }
                    gets = clear && (landing >= rows || (Safe(cell(landing, to)) &&
                                                        through[static_cast<size_t>(landing)][static_cast<size_t>(to)]));
                }
            } else if (here == CellKind::Floor) {
                gets = row == rows - 1;
                for (int32_t to = std::max(0, lane - reach.lanesPerRow);
                     to <= std::min(kLanes - 1, lane + reach.lanesPerRow) && !gets && row + 1 < rows; ++to) {
                    gets = through[static_cast<size_t>(row + 1)][static_cast<size_t>(to)] &&
                           SlideClear(grid, row + 1, lane, to);
                }
            }
            through[static_cast<size_t>(row)][static_cast<size_t>(lane)] = gets;
        }
    }
    for (int32_t entry = 0; entry < kLanes; ++entry) {
        // The ball cannot come in on a lane without floor: the others are checked.
        if (cell(0, entry) == CellKind::Floor && !through[0][static_cast<size_t>(entry)]) {
            verdict.lane = entry;
            verdict.reason = "no path from lane " + std::to_string(entry) + " of the first row to the far end";
            return verdict;
        }
    }
    verdict.passable = true;
    return verdict;
}

}  // namespace contentgen::levels
