#include "contentgen/levels/CloneKinds.h"

#include <algorithm>
#include <vector>

#include "level/TileVal.h"

namespace contentgen::levels {
namespace {

constexpr int32_t kClonePercent = 45;  // of the segments, where the world has a clone door
constexpr int32_t kCloneRowsMin = 8;    // rows from the door to the merge
constexpr int32_t kCloneRowsMax = 16;

// The ball meets a door or a merge on whichever lane it rolls.
bool Holds(const ValueRow& row, bool game::TileReading::*flag) {
    return std::any_of(row.begin(), row.end(), [flag](int32_t value) { return game::TileReading::Of(value).*flag; });
}

}  // namespace

bool AddCloneBean(const game::TileReading& reading, int32_t value, WorldPlan& plan) {
    if (!reading.clonesBall && !reading.mergesBall) {
        return false;
    }
    int32_t& edge = reading.clonesBall ? plan.cloneDoor : plan.cloneMerge;
    if (edge != 0) {
        return false;
    }
    edge = value;
    return true;
}

const char* CloneFault(const WorldPlan& plan) {
    return (plan.cloneDoor == 0) != (plan.cloneMerge == 0) ? "needs both a clone door and its merge" : nullptr;
}

bool PlaceClone(SegmentValues& values, const WorldPlan& plan, Draw& draw,
                const std::function<void(int32_t first, int32_t last)>& features) {
    const int32_t rows = static_cast<int32_t>(values.size());
    if (plan.cloneDoor == 0 || !draw.Percent(kClonePercent)) {
        return false;
    }
    const int32_t length = draw.Between(kCloneRowsMin, kCloneRowsMax);
    const int32_t latest = rows - kExitRows - 2 - length;
    if (latest < kRunUpRows + 2) {
        return false;
    }
    const int32_t door = draw.Between(kRunUpRows + 2, latest);
    const int32_t merge = door + length;
    // Each a door on the spine between its walls, over a gap: the ball rolls through it.
    const int32_t empty = static_cast<int32_t>(game::TileVal::Empty);
    values[static_cast<size_t>(door)] = {empty, plan.ground, plan.cloneDoor, plan.ground, empty};
    values[static_cast<size_t>(merge)] = {empty, plan.ground, plan.cloneMerge, plan.ground, empty};
    // Gaps in mirrored pairs: the outer lanes, the inner ones or all four, a run-up between.
    for (int32_t row = door + 2; row < merge - 1;) {
        const int32_t gap = std::min(draw.Between(1, 3), merge - 1 - row);
        const int32_t pairs = draw.Between(0, 2);  // 0: outer, 1: inner, 2: both
        for (int32_t r = row; r < row + gap; ++r) {
            for (int32_t lane = 0; lane < kSpineLane; ++lane) {
                const bool outer = lane == 0;
                if (pairs == 2 || (pairs == 0) == outer) {
                    values[static_cast<size_t>(r)][static_cast<size_t>(lane)] = empty;
                    values[static_cast<size_t>(r)][static_cast<size_t>(kLanes - 1 - lane)] = empty;
                }
            }
        }
        row += gap + draw.Between(2, 3);
    }
    features(kRunUpRows, door - 1);
    features(merge + 2, rows - kExitRows);
    return true;
}

CellGrid FollowClone(const SegmentValues& values, CellGrid cells) {
    bool cloned = false;
    for (size_t row = 0; row < values.size() && row < cells.size(); ++row) {
        const ValueRow& here = values[row];
        // A door's set-up makes the ground beside it deadly, its walls.
        for (int32_t lane = 0; lane < kLanes; ++lane) {
            const game::TileReading& reading = game::TileReading::Of(here[static_cast<size_t>(lane)]);
            if (!reading.clonesBall && !reading.mergesBall) {
                continue;
            }
            for (int32_t side : {lane - 1, lane + 1}) {
                CellKind& wall = cells[row][static_cast<size_t>(std::clamp(side, 0, kLanes - 1))];
                if (side >= 0 && side < kLanes && wall != CellKind::Hole) {
                    wall = CellKind::Deadly;
                }
            }
        }
        if (cloned && Holds(here, &game::TileReading::mergesBall)) {
            cloned = false;  // the ball rolling on the merge takes the second one back
        }
        if (cloned) {
            const LaneRow seen = cells[row];
            for (int32_t lane = 0; lane < kLanes; ++lane) {
                CellKind& cell = cells[row][static_cast<size_t>(lane)];
                // The second ball is followed over floor only: over anything else the ball may
                // not stand on this lane.
                if (cell != CellKind::Hole && seen[static_cast<size_t>(kLanes - 1 - lane)] != CellKind::Floor) {
                    cell = CellKind::Deadly;
                }
            }
        }
        if (Holds(here, &game::TileReading::clonesBall)) {
            cloned = true;
        }
    }
    return cells;
}

}  // namespace contentgen::levels
