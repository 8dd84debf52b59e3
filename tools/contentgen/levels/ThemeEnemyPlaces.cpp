#include "contentgen/levels/ThemeEnemyPlaces.h"

#include <algorithm>
#include <array>

#include "level/tiles/TileReading.h"

namespace contentgen::levels {

void AddThemeEnemies(WorldPlan& plan) {
    if (plan.authored) {
        return;
    }
    for (const game::TileReading& reading : game::TileReading::All()) {
        if (reading.themeWorld != plan.world || !reading.Placeable()) {
            continue;
        }
        plan.themeEnemies.push_back(reading.value);
        if (std::find(plan.vocabulary.begin(), plan.vocabulary.end(), reading.value) == plan.vocabulary.end()) {
            plan.vocabulary.push_back(reading.value);
        }
    }
}

int32_t ThemeEnemyChance(const WorldPlan& plan) {
    return std::min(kThemeEnemyMost, plan.hazards + static_cast<int32_t>(plan.themeEnemies.size()) / 4);
}

bool ReachMissesLane(const Spread& spread, int32_t lane, int32_t guarded) {
    return lane != guarded && std::none_of(spread.cells.begin(), spread.cells.end(), [&](const auto& cell) {
               return lane + cell.second == guarded;
           });
}

bool PlaceThemeEnemy(SegmentValues& values, const WorldPlan& plan, Draw& draw, int32_t row, uint64_t* turn) {
    if (plan.themeEnemies.empty() || !draw.Percent(ThemeEnemyChance(plan))) {
        return false;
    }
    const uint64_t own = *turn >> 32;
    *turn += uint64_t{1} << 32;
    const int32_t value = plan.themeEnemies[static_cast<size_t>(own % plan.themeEnemies.size())];
    const std::optional<TileClass> tile = ClassifyTile(value);
    // Scenery stands beside the track's edge, off every path; a hazard may stand beside the spine.
    static constexpr std::array<int32_t, 4> kSideLanes = {0, kLanes - 1, 1, kLanes - 2};
    const int32_t count = game::TileReading::Of(value).scenery ? 2 : 4;
    const int32_t first = draw.Between(0, count - 1);
    for (int32_t k = 0; k < count; ++k) {
        const int32_t lane = kSideLanes[static_cast<size_t>((first + k) % count)];
        if (tile && ReachMissesLane(tile->spread, lane, kSpineLane)) {
            values[static_cast<size_t>(row)][static_cast<size_t>(lane)] = value;
            return true;
        }
    }
    return false;
}

}  // namespace contentgen::levels
