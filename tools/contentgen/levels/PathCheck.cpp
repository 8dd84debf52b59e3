#include "contentgen/levels/PathCheck.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/GameManagerConstants.h"
#include "level/tiles/TileReading.h"

namespace contentgen::levels {
namespace {

constexpr std::array<int32_t, kLanes> kLaneOrder = {0, 1, 2, 3, 4};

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
            const Spread& spread = spreads[static_cast<size_t>(row)][static_cast<size_t>(lane)];
            // A door's floor closes the cells of its spread as a hazard does.
            const bool gate = spread.shape == Spread::Shape::Cells &&
                              cells[static_cast<size_t>(row)][static_cast<size_t>(lane)] == CellKind::Floor;
            if (cells[static_cast<size_t>(row)][static_cast<size_t>(lane)] != CellKind::Deadly && !gate) {
                continue;
            }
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
                case Spread::Shape::Cells:
                    for (const auto& [rowsOn, lanesOn] : spread.cells) {
                        Endanger(grid, row + rowsOn, lane + lanesOn);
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
    return CheckPath(grid, reach, FloorGrid{});
}

PathVerdict CheckPath(const CellGrid& grid, const Reach& reach, const FloorGrid& upper) {
    return CheckPath(grid, reach, upper, JumpGrid{});
}

namespace {

// through[r][l][f]: from the floor f (or a take-off) at row r, lane l, the ball gets to the far
// end, on the main floor.
using Through = std::vector<std::array<std::array<bool, 2>, kLanes>>;

// The ways a ball goes on from a cell it stands on, as the path check follows them.
class Ways {
public:
    Ways(const CellGrid& grid, const Reach& reach, const FloorGrid& upper, const JumpGrid& jumps)
        : grid_(grid), reach_(reach), upper_(upper), jumps_(jumps), rows_(static_cast<int32_t>(grid.size())) {}

    int32_t rows() const { return rows_; }
    CellKind cell(int32_t row, int32_t lane) const { return grid_[static_cast<size_t>(row)][static_cast<size_t>(lane)]; }
    int32_t floorOf(int32_t row, int32_t lane) const {
        return row < static_cast<int32_t>(upper_.size()) && upper_[static_cast<size_t>(row)][static_cast<size_t>(lane)] ? 1 : 0;
    }
    // What the ball rolling on floor f meets in a cell: the kind, or a hole where the cell's tile
    // stands on the other floor.
    CellKind seen(int32_t row, int32_t lane, int32_t f) const {
        const CellKind kind = cell(row, lane);
        return kind != CellKind::Hole && kind != CellKind::Deadly && floorOf(row, lane) != f ? CellKind::Hole : kind;
    }
    bool standable(int32_t row, int32_t lane, int32_t f) const {
        const CellKind kind = seen(row, lane, f);
        return kind == CellKind::Floor || kind == CellKind::Jump || kind == CellKind::CarryIn ||
               kind == CellKind::CarryOut || kind == CellKind::BackJump;
    }

    // Every move from the cell (row, lane) of floor f the ball stands on, answered to
    // `visit(row, lane, floor)` with the cell it ends on (a row past the last: off the far end).
    // A back jump's throw is left to the caller: it lands on rows the ball has passed.
    template <typename Visit>
    void Next(int32_t row, int32_t lane, int32_t f, const Visit& visit) const {
        if (!standable(row, lane, f)) {
            return;
        }
        CellKind here = cell(row, lane);
        if (here == CellKind::CarryIn) {
            int32_t exitRow = 0;
            int32_t exitLane = -1;
            ExitOf(row, exitRow, exitLane);
            if (exitLane >= 0) {
                // Carried to a later row only; the exit throws it from there.
                if (exitRow > row) {
                    Throw(exitRow, exitLane, floorOf(exitRow, exitLane), visit);
                }
                return;
            }
            here = CellKind::Floor;  // eaten, and nothing more
        }
        if (here == CellKind::Jump) {
            Throw(row, lane, f, visit);
        } else if (here == CellKind::Floor || here == CellKind::CarryOut) {
            if (row == rows_ - 1 && f == 0) {
                visit(rows_, lane, 0);
            }
            for (int32_t to = std::max(0, lane - reach_.lanesPerRow);
                 to <= std::min(kLanes - 1, lane + reach_.lanesPerRow) && row + 1 < rows_; ++to) {
                if (SlideClear(row + 1, lane, to, f)) {
                    visit(row + 1, to, f);
                }
            }
        }
    }

    // Nothing deadly in the way of an arc over the rows between `from` and `to` (neither
    // included), lanes `lane` to `toLane`, and no lift, which would take the ball up.
    bool ArcClear(int32_t from, int32_t to, int32_t lane, int32_t toLane) const {
        for (int32_t r = std::min(from, to) + 1; r < std::min(std::max(from, to), rows_); ++r) {
            for (int32_t l = std::min(lane, toLane); l <= std::max(lane, toLane); ++l) {
                if (cell(r, l) == CellKind::Deadly || cell(r, l) == CellKind::Lift) {
                    return false;
                }
            }
        }
        return true;
    }

private:
    // Every cell between lanes a and b of a row (both included) lets the ball on floor f slide over it.
    bool SlideClear(int32_t row, int32_t from, int32_t to, int32_t f) const {
        for (int32_t lane = std::min(from, to); lane <= std::max(from, to); ++lane) {
            // Sliding across a jump tile would throw the ball up, an entry take it in: only the
            // lane it ends on may.
            if (lane != to ? seen(row, lane, f) != CellKind::Floor && seen(row, lane, f) != CellKind::CarryOut
                           : !standable(row, lane, f)) {
                return false;
            }
        }
        return true;
    }
    // Thrown from row r, lane l on floor f: over the jump distance, steering meanwhile.
    template <typename Visit>
    void Throw(int32_t row, int32_t lane, int32_t f, const Visit& visit) const {
        const int32_t rowsOn = JumpRowsAt(jumps_, reach_, row, lane);
        const int32_t landing = row + rowsOn;
        // A lift under the arc on the take-off lane takes the ball up from the first row it flies over.
        for (int32_t r = row + 1; f == 0 && r < std::min(landing, rows_); ++r) {
            if (cell(r, lane) == CellKind::Deadly) {
                break;
            }
            if (cell(r, lane) == CellKind::Lift) {
                Lift(r, lane, visit);
                return;
            }
        }
        const int32_t airLanes = reach_.lanesPerRow * rowsOn;
        for (int32_t to = std::max(0, lane - airLanes); to <= std::min(kLanes - 1, lane + airLanes); ++to) {
            if (!ArcClear(row, landing, lane, to)) {
                continue;
            }
            if (landing >= rows_) {
                if (f == 0) {
                    visit(rows_, to, 0);
                }
            } else if (standable(landing, to, f)) {
                visit(landing, to, f);
            }
        }
    }
    // In the air from the main floor over a lift at row r: lifted onto the second floor kLiftRows
    // on, steering meanwhile, out of reach of what kills on the way.
    template <typename Visit>
    void Lift(int32_t row, int32_t lane, const Visit& visit) const {
        const int32_t landing = row + game::TileReading::kLiftRows;
        const int32_t airLanes = reach_.lanesPerRow * game::TileReading::kLiftRows;
        for (int32_t to = std::max(0, lane - airLanes); to <= std::min(kLanes - 1, lane + airLanes); ++to) {
            if (landing < rows_ && standable(landing, to, 1)) {
                visit(landing, to, 1);
            }
        }
    }
    // The exit a pipe's entry at row r finds, as the entry scans for it; -1 lane: none.
    void ExitOf(int32_t row, int32_t& exitRow, int32_t& exitLane) const {
        exitLane = -1;
        for (int32_t f : {0, 1}) {
            for (int32_t r = row; r < std::min(rows_, row + game::TileReading::kCarryRows); ++r) {
                for (int32_t l = 0; l < kLanes; ++l) {
                    if (cell(r, l) == CellKind::CarryOut && floorOf(r, l) == f) {
                        exitRow = r;
                        exitLane = l;
                        return;
                    }
                }
            }
        }
    }

    const CellGrid& grid_;
    const Reach& reach_;
    const FloorGrid& upper_;
    const JumpGrid& jumps_;
    int32_t rows_;
};

Through ThroughOf(const CellGrid& grid, const Reach& reach, const FloorGrid& upper, const JumpGrid& jumps) {
    const Ways ways(grid, reach, upper, jumps);
    const int32_t rows = ways.rows();
    // Filled from the far end back, so every entry lane is answered by one pass.
    Through through(static_cast<size_t>(rows));
    const auto at = [&through, rows](int32_t row, int32_t lane, int32_t f) {
        return row >= rows ? f == 0 : through[static_cast<size_t>(row)][static_cast<size_t>(lane)][static_cast<size_t>(f)];
    };
    // Thrown back from row r, lane l of the main floor onto a row it has passed, steering
    // meanwhile; from there on, the bean's cell is a hole.
    const auto backsThrough = [&](int32_t row, int32_t lane, int32_t f) {
        const int32_t landing = row - game::TileReading::kBackRows;
        if (f != 0 || landing < 0) {
            return false;  // onto the segment before: not followed
        }
        CellGrid eaten = grid;
        eaten[static_cast<size_t>(row)][static_cast<size_t>(lane)] = CellKind::Hole;
        const Through after = ThroughOf(eaten, reach, upper, jumps);
        const int32_t airLanes = reach.lanesPerRow * game::TileReading::kBackRows;
        for (int32_t to = std::max(0, lane - airLanes); to <= std::min(kLanes - 1, lane + airLanes); ++to) {
            if (ways.ArcClear(landing, row, lane, to) && ways.standable(landing, to, 0) &&
                after[static_cast<size_t>(landing)][static_cast<size_t>(to)][0]) {
                return true;
            }
        }
        return false;
    };
    for (int32_t row = rows - 1; row >= 0; --row) {
        for (int32_t lane = 0; lane < kLanes; ++lane) {
            for (int32_t f : {0, 1}) {
                bool gets = false;
                if (ways.standable(row, lane, f) && ways.cell(row, lane) == CellKind::BackJump) {
                    gets = backsThrough(row, lane, f);
                } else {
                    ways.Next(row, lane, f, [&](int32_t r, int32_t l, int32_t to) { gets = gets || at(r, l, to); });
                }
                through[static_cast<size_t>(row)][static_cast<size_t>(lane)][static_cast<size_t>(f)] = gets;
            }
        }
    }
    return through;
}

bool EntryFloor(const CellGrid& grid, const FloorGrid& upper, int32_t lane) {
    return grid[0][static_cast<size_t>(lane)] == CellKind::Floor && !(!upper.empty() && upper[0][static_cast<size_t>(lane)]);
}

}  // namespace

int32_t JumpRowsAt(const JumpGrid& jumps, const Reach& reach, int32_t row, int32_t lane) {
    const int32_t own = row >= 0 && row < static_cast<int32_t>(jumps.size()) ? jumps[static_cast<size_t>(row)][static_cast<size_t>(lane)] : 0;
    return own > 0 ? own : reach.jumpRows;
}

PathCells CellsOnPaths(const CellGrid& grid, const Reach& reach, const FloorGrid& upper, const JumpGrid& jumps) {
    const int32_t rows = static_cast<int32_t>(grid.size());
    PathCells on(static_cast<size_t>(rows));
    if (rows == 0) {
        return on;
    }
    const Through through = ThroughOf(grid, reach, upper, jumps);
    const Ways ways(grid, reach, upper, jumps);
    PathCells come(static_cast<size_t>(rows));
    for (int32_t lane = 0; lane < kLanes; ++lane) {
        come[0][static_cast<size_t>(lane)][0] = EntryFloor(grid, upper, lane);
    }
    // Every move leads further on, so one pass from the first row reaches all that is reached.
    for (int32_t row = 0; row < rows; ++row) {
        for (int32_t lane = 0; lane < kLanes; ++lane) {
            for (int32_t f : {0, 1}) {
                const auto r = static_cast<size_t>(row);
                const auto l = static_cast<size_t>(lane);
                if (!come[r][l][static_cast<size_t>(f)]) {
                    continue;
                }
                on[r][l][static_cast<size_t>(f)] = through[r][l][static_cast<size_t>(f)];
                ways.Next(row, lane, f, [&](int32_t nr, int32_t nl, int32_t nf) {
                    if (nr < rows) {
                        come[static_cast<size_t>(nr)][static_cast<size_t>(nl)][static_cast<size_t>(nf)] = true;
                    }
                });
            }
        }
    }
    return on;
}

PathVerdict CheckPath(const CellGrid& grid, const Reach& reach, const FloorGrid& upper, const JumpGrid& jumps) {
    PathVerdict verdict;
    const int32_t rows = static_cast<int32_t>(grid.size());
    if (rows == 0) {
        verdict.reason = "the segment has no rows";
        return verdict;
    }
    const auto entryFloor = [&](int32_t lane) { return EntryFloor(grid, upper, lane); };
    if (std::none_of(kLaneOrder.begin(), kLaneOrder.end(), entryFloor)) {
        verdict.reason = "the first row has no floor to come in on";
        return verdict;
    }
    const Through through = ThroughOf(grid, reach, upper, jumps);
    for (int32_t entry = 0; entry < kLanes; ++entry) {
        // The ball cannot come in on a lane without floor: the others are checked.
        if (entryFloor(entry) && !through[0][static_cast<size_t>(entry)][0]) {
            verdict.lane = entry;
            verdict.reason = "no path from lane " + std::to_string(entry) + " of the first row to the far end";
            return verdict;
        }
    }
    verdict.passable = true;
    return verdict;
}

}  // namespace contentgen::levels
