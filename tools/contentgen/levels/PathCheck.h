#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "contentgen/levels/TileClass.h"

namespace contentgen::levels {

constexpr int32_t kLanes = 5;

// One segment as the ball meets it: rows in the order they are built (row 0 nearest the ball,
// the last row of the bucket text), five lanes a row.
using LaneRow = std::array<CellKind, kLanes>;
using CellGrid = std::vector<LaneRow>;
// By row and lane, whether the cell's tile stands on the raised second floor; rows it lacks are
// on the main floor.
using FloorGrid = std::vector<std::array<bool, kLanes>>;
// By row and lane, the rows a jump tile there throws the ball (0: the reach's jump distance);
// rows it lacks throw it over the reach's.
using JumpGrid = std::vector<std::array<int32_t, kLanes>>;

// How far the ball gets. Rows of a jump: the game's jump distance. Lanes a row: the ball slides
// at 20 units a second and rolls at most 8 rows a second, 2.5 lanes a row; one lane a row keeps
// a margin and leaves a run-up for every lane change.
struct Reach {
    int32_t jumpRows = 4;
    int32_t lanesPerRow = 1;
    static Reach OfBall();  // the game's jump distance, one lane a row
};

struct PathVerdict {
    bool passable = false;
    int32_t lane = -1;  // the first entry lane that does not get through (-1: none)
    std::string reason;
};

// Applies every hazard's spread: the cells it endangers become Deadly (holes stay holes).
// `spreads` gives the spread of each Deadly cell placed by a tile, by row and lane.
CellGrid ApplySpreads(const CellGrid& cells, const std::vector<std::array<Spread, kLanes>>& spreads);

// Whether the ball, entering on any Floor lane of row 0, can reach the far end: rolling forward
// and sliding at most `lanesPerRow` lanes a row over safe cells, taking off at every jump tile it
// rolls onto and landing within the jump distance and the lanes it slides meanwhile, on no hole
// and no deadly cell. A jump landing past the last row lands in the next segment, which starts
// on full ground rows.
PathVerdict CheckPath(const CellGrid& cells, const Reach& reach);
// The same over two floors. The ball comes in and leaves on the main floor and keeps to the floor
// it rolls on: a tile of the other floor does not carry it (from below it falls through, from
// above it drops off, which is not followed). A pipe's entry carries it, whatever lies between,
// to the first exit of its scan (kCarryRows rows from its own, a main-floor exit before a
// second-floor one) and onto that exit's floor, which throws it as a jump tile does; an entry
// without an exit is floor, and an exit the ball rolls onto is floor.
PathVerdict CheckPath(const CellGrid& cells, const Reach& reach, const FloorGrid& upper);
// The same with the jumps of their own distance: a long jump lands the ball its own rows on,
// steering a lane a row meanwhile, and nothing deadly may stand in the way of its arcs.
PathVerdict CheckPath(const CellGrid& cells, const Reach& reach, const FloorGrid& upper, const JumpGrid& jumps);

// The rows a jump from the cell throws the ball: its own distance, or the reach's.
int32_t JumpRowsAt(const JumpGrid& jumps, const Reach& reach, int32_t row, int32_t lane);

// By row, lane and floor (0: the main floor, 1: the second), whether the ball stands on the cell
// on some way that CheckPath follows from an entry lane of the first row to the far end: a cell
// it only flies over, or comes to without going on, is on none. The ways on from a back jump's
// landing are not followed forward, so a cell only they come to reads as on none.
using PathCells = std::vector<std::array<std::array<bool, 2>, kLanes>>;
PathCells CellsOnPaths(const CellGrid& cells, const Reach& reach, const FloorGrid& upper, const JumpGrid& jumps);

}  // namespace contentgen::levels
