/*
 * Adds two kinds of extra cells to Level segments that are already built. PlaceGoalCells looks for
 * a plate row, or an enemy with ground to its right, and TryPut writes the value on trial, keeping
 * it only when FaultOf finds nothing wrong with the segment. It draws from a Draw of its own, so
 * the choices that built the segments are not disturbed. AddGoalCells lists both values in a
 * plan's vocabulary.
 */
#include "contentgen/levels/GoalCells.h"

#include <algorithm>

#include "contentgen/levels/JumpKinds.h"
#include "level/TileVal.h"
#include "level/tiles/TileReading.h"

namespace contentgen::levels {
namespace {

using V = game::TileVal;

constexpr int32_t kAirKill = static_cast<int32_t>(V::SimulationAirKillBall);
constexpr int32_t kGoal = static_cast<int32_t>(V::SimulationGoal);
constexpr int32_t kPlate = static_cast<int32_t>(V::BeanLv28BouncePlate);
constexpr int32_t kEmpty = static_cast<int32_t>(V::Empty);
constexpr int32_t kGoalPercent = 50;  // of the plates

// Whether a jump's arc comes over the row: the generated segments land every jump inside them.
bool UnderAnArc(const SegmentValues& values, int32_t row) {
    // Lanes are not compared: a jump in one lane counts for the whole row.
    const CellGrid cells = CellsOf(values);
    const JumpGrid jumps = JumpsOf(values);
    for (int32_t from = 0; from < static_cast<int32_t>(values.size()); ++from) {
        for (int32_t lane = 0; lane < kLanes; ++lane) {
            const CellKind kind = cells[static_cast<size_t>(from)][static_cast<size_t>(lane)];
            // The take-off and landing rows are outside the arc. A jump at row 10 that throws 4
            // rows covers 11 to 13, so row 14 is free.
            const bool ahead = (kind == CellKind::Jump || kind == CellKind::CarryOut) && from < row &&
                               from + JumpRowsAt(jumps, Reach::OfBall(), from, lane) > row;
            const bool back = kind == CellKind::BackJump && row < from && row > from - game::TileReading::kBackRows;
            if (ahead || back) {
                return true;
            }
        }
    }
    return false;
}

// Puts the value in the cell where the segment still does.
void TryPut(SegmentValues& values, const WorldPlan& plan, int32_t row, int32_t lane, int32_t value) {
    int32_t& cell = values[static_cast<size_t>(row)][static_cast<size_t>(lane)];
    const int32_t was = cell;
    cell = value;
    // FaultOf judges the whole segment, so each cell is tried together with the ones kept before
    // it.
    if (!FaultOf(values, plan, true).empty()) {
        cell = was;
    }
}

}  // namespace

void PlaceGoalCells(std::vector<SegmentValues>& level, const WorldPlan& plan) {
    const bool airKills = std::any_of(plan.themeEnemies.begin(), plan.themeEnemies.end(), [](int32_t v) {
        return v == static_cast<int32_t>(V::EnemyLv42Circle) || v == static_cast<int32_t>(V::EnemyLv44Scoreboard);
    });
    const bool goals = std::find(plan.longJumps.begin(), plan.longJumps.end(), kPlate) != plan.longJumps.end();
    if (plan.authored || (!airKills && !goals)) {
        return;
    }
    Draw draw(plan.seed * 6151u + 29u);
    for (SegmentValues& values : level) {
        for (int32_t row = 0; row < static_cast<int32_t>(values.size()); ++row) {
            ValueRow& cells = values[static_cast<size_t>(row)];
            if (goals && std::all_of(cells.begin(), cells.end(), [](int32_t v) { return v == kPlate; })) {
                // Beside the middle lane, on a row of the gap the arc flies over that holds no net.
                const int32_t at = row + (draw.Percent(50) ? 1 : 3);
                const int32_t lane = draw.Percent(50) ? kSpineLane - 1 : kSpineLane + 1;
                // Near the segment's end `at` can lie past the last row, so the size test must
                // come before the lookup. The last draw is made only for an empty cell, so later
                // draws depend on the layout.
                if (at < static_cast<int32_t>(values.size()) &&
                    values[static_cast<size_t>(at)][static_cast<size_t>(lane)] == kEmpty && draw.Percent(kGoalPercent)) {
                    TryPut(values, plan, at, lane, kGoal);
                }
                continue;
            }
            for (int32_t lane = 0; airKills && lane + 1 < kLanes; ++lane) {
                const int32_t beside = cells[static_cast<size_t>(lane)];
                // Only ground is replaced, and never in the spine lane. UnderAnArc is asked last
                // because it may scan the whole segment.
                if ((beside == static_cast<int32_t>(V::EnemyLv42Circle) || beside == static_cast<int32_t>(V::EnemyLv44Scoreboard)) &&
                    lane + 1 != kSpineLane && cells[static_cast<size_t>(lane + 1)] == plan.ground && !UnderAnArc(values, row)) {
                    TryPut(values, plan, row, lane + 1, kAirKill);
                }
            }
        }
    }
}

void AddGoalCells(WorldPlan& plan) {
    for (int32_t value : {kAirKill, kGoal}) {
        if (std::find(plan.vocabulary.begin(), plan.vocabulary.end(), value) == plan.vocabulary.end()) {
            plan.vocabulary.push_back(value);
        }
    }
}

}  // namespace contentgen::levels
