#include "contentgen/levels/UpperHazards.h"

#include <array>
#include <cstdlib>
#include <optional>

#include "contentgen/levels/ThemeEnemyPlaces.h"
#include "level/TileVal.h"
#include "level/tiles/TileReading.h"

namespace contentgen::levels {
namespace {

// Whether a hazard standing on the lane keeps its spread off the spine.
bool MissesSpine(const Spread& spread, int32_t lane) {
    switch (spread.shape) {
        case Spread::Shape::None:
        case Spread::Shape::LaneBefore:
            return lane != kSpineLane && !spread.alongRow;
        case Spread::Shape::Left:
            return lane < kSpineLane || lane - spread.length > kSpineLane;
        case Spread::Shape::Right:
            return lane > kSpineLane || lane + spread.length < kSpineLane;
        case Spread::Shape::Area:
            return std::abs(lane - kSpineLane) > spread.length;
        case Spread::Shape::Cells:
            return ReachMissesLane(spread, lane, kSpineLane);
        case Spread::Shape::RowSpan:
            return false;  // stood with a gap beside it instead
    }
    return false;
}

}  // namespace

bool IsUpperHazard(int32_t value) {
    const game::TileReading& reading = game::TileReading::Of(value);
    return reading.secondFloor && reading.kind == game::TileReading::Kind::Hazard && reading.themeWorld == 0 &&
           reading.Placeable();
}

int32_t PlaceUpperHazard(SegmentValues& values, const WorldPlan& plan, const Draw& segment, int32_t row) {
    const bool raised = plan.upperGround != 0 && plan.ground == plan.upperGround;
    if (!raised || plan.upperHazards.empty()) {
        return 0;
    }
    // A draw of its own, seeded from where the segment's draws stand: the segment's own draws,
    // and with them the enemies of the theme up there, stay as they were.
    Draw peek = segment;
    Draw draw(peek.Next() ^ (static_cast<uint64_t>(row) << 40) ^ 0x5EC0F100Dull);
    if (!draw.Percent(kUpperHazardPercent)) {
        return 0;
    }
    const int32_t value =
        plan.upperHazards[static_cast<size_t>(draw.Between(0, static_cast<int32_t>(plan.upperHazards.size()) - 1))];
    const std::optional<TileClass> tile = ClassifyTile(value);
    if (!tile) {
        return 0;
    }
    // Only on cells the row leaves plain (an enemy of the theme may stand on it already).
    auto& cells = values[static_cast<size_t>(row)];
    const auto plain = [&](int32_t lane) { return cells[static_cast<size_t>(lane)] == plan.ground; };
    if (tile->spread.shape == Spread::Shape::RowSpan) {
        // The roller stops at the gap on its inner side, which keeps its sweep off the spine.
        for (int32_t outer : {draw.Percent(50) ? 0 : kLanes - 1}) {
            const int32_t inner = outer == 0 ? 1 : kLanes - 2;
            if (plain(outer) && plain(inner)) {
                cells[static_cast<size_t>(outer)] = value;
                cells[static_cast<size_t>(inner)] = static_cast<int32_t>(game::TileVal::Empty);
                return 3;
            }
        }
        return 0;
    }
    static constexpr std::array<int32_t, 4> kSideLanes = {0, kLanes - 1, 1, kLanes - 2};
    const int32_t first = draw.Between(0, static_cast<int32_t>(kSideLanes.size()) - 1);
    for (size_t k = 0; k < kSideLanes.size(); ++k) {
        const int32_t lane = kSideLanes[(static_cast<size_t>(first) + k) % kSideLanes.size()];
        if (plain(lane) && MissesSpine(tile->spread, lane)) {
            cells[static_cast<size_t>(lane)] = value;
            return 3;
        }
    }
    return 0;
}

}  // namespace contentgen::levels
