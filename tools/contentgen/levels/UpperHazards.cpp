#include "contentgen/levels/UpperHazards.h"

#include <array>
#include <cstdlib>
#include <optional>

#include "contentgen/levels/SegmentMaker.h"
#include "contentgen/levels/ThemeEnemyPlaces.h"
#include "level/TileVal.h"
#include "level/track/LevelConstructor.h"
#include "level/tiles/TileReading.h"

namespace contentgen::levels {
namespace {

// Whether a hazard standing on the lane keeps its spread off the spine: up there a spread along
// its row reaches the spine from any side lane.
bool MissesSpine(const Spread& spread, int32_t lane) {
    const bool ownLaneOnly = spread.shape == Spread::Shape::None || spread.shape == Spread::Shape::LaneBefore;
    return !(ownLaneOnly && spread.alongRow) && SpreadMissesSpine(spread, lane);
}

}  // namespace

bool IsUpperHazard(int32_t value) {
    const game::TileReading& reading = game::TileReading::Of(value);
    return reading.secondFloor && reading.kind == game::TileReading::Kind::Hazard && reading.themeWorld == 0 &&
           reading.Placeable();
}

bool PlaceUpperHazard(SegmentValues& values, const WorldPlan& plan, const Draw& segment, int32_t row) {
    const bool raised = plan.upperGround != 0 && plan.ground == plan.upperGround;
    if (!raised || plan.upperHazards.empty()) {
        return false;
    }
    // A draw of its own, seeded from where the segment's draws stand: the segment's own draws,
    // and with them the enemies of the theme up there, stay as they were.
    Draw peek = segment;
    Draw draw(peek.Next() ^ (static_cast<uint64_t>(row) << 40) ^ 0x5EC0F100Dull);
    if (!draw.Percent(kUpperHazardPercent)) {
        return false;
    }
    // Only on floor the row leaves plain or sprinkled (an enemy of the theme may stand on it
    // already); the first of the hazards, from a drawn one on, that fits the row.
    auto& cells = values[static_cast<size_t>(row)];
    const auto free = [&](int32_t lane) {
        const game::TileReading& reading = game::TileReading::Of(cells[static_cast<size_t>(lane)]);
        return reading.secondFloor && reading.kind == game::TileReading::Kind::Floor && !reading.carryIn;
    };
    // The raised rows are few and a roller needs two free cells: where the plan has rollers, half
    // the hazards try them first, the drawn edge first.
    std::array<int32_t, 8> order{};
    size_t count = 0;
    const bool rollersFirst = draw.Percent(50);
    const size_t drawn = static_cast<size_t>(draw.Between(0, static_cast<int32_t>(plan.upperHazards.size()) - 1));
    for (int32_t pass = rollersFirst ? 0 : 1; pass < 2; ++pass) {
        for (size_t k = 0; k < plan.upperHazards.size() && count < order.size(); ++k) {
            const int32_t value = plan.upperHazards[(drawn + k) % plan.upperHazards.size()];
            const bool roller = game::TileReading::Of(value).sweep.shape == game::HazardReach::Shape::Row;
            if (pass == 1 || roller) {
                order[count++] = value;
            }
        }
    }
    for (size_t turn = 0; turn < count; ++turn) {
        const int32_t value = order[turn];
        const std::optional<TileClass> tile = ClassifyTile(value);
        if (!tile) {
            continue;
        }
        if (tile->spread.shape == Spread::Shape::RowSpan) {
            // On the edge it rolls away from, stopped by the gap on its inner side, which keeps
            // its sweep off the spine.
            const auto attributes = game::LevelConstructor::AttributesOf(value);
            const int32_t outer = attributes && attributes->direction == game::Direction::Left ? kLanes - 1 : 0;
            const int32_t inner = outer == 0 ? 1 : kLanes - 2;
            if (free(outer) && free(inner)) {
                cells[static_cast<size_t>(outer)] = value;
                cells[static_cast<size_t>(inner)] = static_cast<int32_t>(game::TileVal::Empty);
                return true;
            }
            continue;
        }
        static constexpr std::array<int32_t, 4> kSideLanes = {0, kLanes - 1, 1, kLanes - 2};
        const int32_t first = draw.Between(0, static_cast<int32_t>(kSideLanes.size()) - 1);
        for (size_t k = 0; k < kSideLanes.size(); ++k) {
            const int32_t lane = kSideLanes[(static_cast<size_t>(first) + k) % kSideLanes.size()];
            if (free(lane) && MissesSpine(tile->spread, lane)) {
                cells[static_cast<size_t>(lane)] = value;
                return true;
            }
        }
    }
    return false;
}

}  // namespace contentgen::levels
