#include "contentgen/levels/ThemeEnemyPlaces.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "level/tiles/ThemeEnemies.h"
#include "level/tiles/TileReading.h"
#include "level/track/LevelConstructor.h"

namespace contentgen::levels {

void AddThemeEnemies(WorldPlan& plan) {
    if (plan.authored) {
        return;
    }
    for (const game::TileReading& reading : game::TileReading::All()) {
        // The last world raises its rows for the second-floor packs of worlds 50 and 52 as well.
        const bool own = reading.themeWorld == plan.world ||
                         (reading.secondFloor && plan.world == kLastWorld && reading.themeWorld > 0);
        if (!own || !reading.Placeable() || reading.shownByButton) {  // hidden ones: in shown stretches only
            continue;
        }
        (reading.secondFloor ? plan.upperThemeEnemies : plan.themeEnemies).push_back(reading.value);
        if (std::find(plan.vocabulary.begin(), plan.vocabulary.end(), reading.value) == plan.vocabulary.end()) {
            plan.vocabulary.push_back(reading.value);
        }
    }
    if (plan.upIn == 0) {
        plan.upperThemeEnemies.clear();  // no raised rows to stand on
    }
    if (plan.world == kLastWorld) {
        // From the far end of the packs, which their own worlds reach last.
        std::reverse(plan.upperThemeEnemies.begin(), plan.upperThemeEnemies.end());
    }
    plan.themeEnemyChance = ThemeEnemyChance(plan.hazards, plan.themeEnemies.size());
    // The raised rows are few: every plain one may hold one of their own enemies.
    plan.upperThemeEnemyChance = plan.upperThemeEnemies.empty() ? 0 : kUpperThemeEnemyChance;
}

int32_t ThemeEnemyChance(int32_t hazards, size_t enemies) {
    return enemies == 0 ? 0 : std::min(kThemeEnemyMost, hazards + static_cast<int32_t>(enemies) / 3);
}

bool ReachMissesLane(const Spread& spread, int32_t lane, int32_t guarded) {
    return lane != guarded && std::none_of(spread.cells.begin(), spread.cells.end(), [&](const auto& cell) {
               return lane + cell.second == guarded;
           });
}

namespace {

// The rows an enemy's reach spans, from its own row: the first and the last.
std::pair<int32_t, int32_t> ReachRows(const game::TileReading& reading) {
    int32_t first = 0;
    int32_t last = 0;
    for (const game::TileReading::Cell& cell : reading.reach) {
        first = std::min(first, cell.rows);
        last = std::max(last, cell.rows);
    }
    return {first, last};
}

// One whose reach crosses the spine: on an outer lane whose far side it leaves clear, over rows
// of floor from the one before its reach (where the ball steps across) to the last it reaches.
int32_t PlaceAcrossSpine(SegmentValues& values, Draw& draw, int32_t row, int32_t last, int32_t value) {
    const game::TileReading& reading = game::TileReading::Of(value);
    const auto [first, end] = ReachRows(reading);
    if (row + first - 1 < 0 || row + end >= last) {
        return 0;
    }
    for (int32_t r = row + first - 1; r <= row + end; ++r) {
        for (int32_t cell : values[static_cast<size_t>(r)]) {
            const std::optional<TileClass> tile = ClassifyTile(cell);
            if (!tile || tile->kind != CellKind::Floor || game::TileReading::Of(cell).ownCells ||
                game::TileReading::Of(cell).slides) {
                return 0;
            }
        }
    }
    const int32_t outer = draw.Percent(50) ? 0 : kLanes - 1;
    for (int32_t lane : {outer, kLanes - 1 - outer}) {
        if (game::LeavesFarSide(reading.reach, lane)) {
            values[static_cast<size_t>(row)][static_cast<size_t>(lane)] = value;
            return end + 3;  // past its reach, rows to come back to the spine
        }
    }
    return 0;
}

}  // namespace

std::vector<bool> SpineGivenWay(const SegmentValues& values) {
    std::vector<bool> given(values.size(), false);
    const int32_t rows = static_cast<int32_t>(values.size());
    for (int32_t row = 0; row < rows; ++row) {
        for (int32_t lane = 0; lane < kLanes; ++lane) {
            const game::TileReading& reading = game::TileReading::Of(values[static_cast<size_t>(row)][static_cast<size_t>(lane)]);
            if (!reading.leavesSpine) {
                continue;
            }
            for (const game::TileReading::Cell& cell : reading.reach) {
                if (lane + cell.lanes == kSpineLane && row + cell.rows >= 0 && row + cell.rows < rows) {
                    given[static_cast<size_t>(row + cell.rows)] = true;
                }
            }
        }
    }
    return given;
}

int32_t PlaceThemeEnemy(SegmentValues& values, const WorldPlan& plan, Draw& draw, int32_t row, int32_t last,
                        uint64_t* turn) {
    if (plan.themeEnemies.empty() || !draw.Percent(plan.themeEnemyChance)) {
        return 0;
    }
    // The main floor's enemies take their turns in bits 32 to 47, the raised rows' in the top 16.
    const bool upper = game::TileReading::Of(plan.themeEnemies.front()).secondFloor;
    const int32_t shift = upper ? 48 : 32;
    const uint64_t own = (*turn >> shift) & 0xFFFFu;
    *turn += uint64_t{1} << shift;
    const int32_t value = plan.themeEnemies[static_cast<size_t>(own % plan.themeEnemies.size())];
    const std::optional<TileClass> tile = ClassifyTile(value);
    if (game::TileReading::Of(value).leavesSpine) {
        const int32_t used = PlaceAcrossSpine(values, draw, row, last, value);
        if (used == 0) {
            *turn -= uint64_t{1} << shift;  // it asks for more room: its turn waits for a row that has it
        }
        return used;
    }
    if (game::TileReading::Of(value).gate) {
        values[static_cast<size_t>(row)][static_cast<size_t>(kSpineLane)] = value;  // a door on the path
        return upper ? 2 : 3;
    }
    // Scenery stands beside the track's edge, off every path; a hazard may stand beside the spine.
    static constexpr std::array<int32_t, 4> kSideLanes = {0, kLanes - 1, 1, kLanes - 2};
    // So does one whose ground parts from its neighbours, which asks the fewest other shapes there.
    const auto attributes = game::LevelConstructor::AttributesOf(value);
    const bool parts = attributes && attributes->groundType != game::TileGroundType::Standard;
    const int32_t count = game::TileReading::Of(value).scenery || parts ? 2 : 4;
    const int32_t first = draw.Between(0, count - 1);
    for (int32_t k = 0; k < count; ++k) {
        const int32_t lane = kSideLanes[static_cast<size_t>((first + k) % count)];
        if (tile && ReachMissesLane(tile->spread, lane, kSpineLane)) {
            values[static_cast<size_t>(row)][static_cast<size_t>(lane)] = value;
            return upper ? 2 : 3;  // the raised rows are few: their enemies stand closer
        }
    }
    return 0;
}

}  // namespace contentgen::levels
