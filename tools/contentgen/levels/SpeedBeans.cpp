#include "contentgen/levels/SpeedBeans.h"

#include "level/TileVal.h"
#include "level/track/LevelConstructor.h"

namespace contentgen::levels {
namespace {

constexpr int32_t kSpeedRowPercent = 35;  // of the segments, where the world has speed beans
constexpr int32_t kOwnJumpPercent = 50;   // of the long jumps, where the world has jump beans of its own

}  // namespace

bool AddOwnBean(const game::TileReading& reading, int32_t value, WorldPlan& plan) {
    if (reading.kind == game::TileReading::Kind::Floor && reading.speedFactor > 0.0f) {
        plan.speedRows.push_back(value);
        return true;
    }
    if (reading.kind == game::TileReading::Kind::Floor && reading.gift) {
        if (plan.gift != 0) {
            return false;
        }
        plan.gift = value;
        return true;
    }
    const auto attributes = game::LevelConstructor::AttributesOf(value);
    const bool bean = attributes && (attributes->type == game::TileType::Bean ||
                                     value == static_cast<int32_t>(game::TileVal::BeanLv34Jump1Tile));
    // A flight is drawn as the long jumps draw it.
    if (bean && reading.kind == game::TileReading::Kind::Jump && reading.jumpRows > 0 &&
        reading.jumpRows < game::TileReading::kFlightRows && !reading.secondFloor) {
        plan.ownJumps.push_back(value);
        plan.longJumps.push_back(value);
        return true;
    }
    return false;
}

void PlaceGift(SegmentValues& values, const WorldPlan& plan, int32_t row) {
    if (plan.gift != 0 && row >= 0 && row < static_cast<int32_t>(values.size())) {
        values[static_cast<size_t>(row)][static_cast<size_t>(kSpineLane)] = plan.gift;
    }
}

int32_t DrawOwnJump(const WorldPlan& plan, Draw& draw, int32_t room) {
    if (plan.ownJumps.empty() || !draw.Percent(kOwnJumpPercent)) {
        return 0;
    }
    const int32_t pick =
        plan.ownJumps[static_cast<size_t>(draw.Between(0, static_cast<int32_t>(plan.ownJumps.size()) - 1))];
    return game::TileReading::Of(pick).jumpRows < room ? pick : 0;
}

bool PlaceSpeedRow(SegmentValues& values, const WorldPlan& plan, Draw& draw,
                   const std::function<void(int32_t first, int32_t last)>& features) {
    const int32_t rows = static_cast<int32_t>(values.size());
    if (plan.speedRows.empty() || !draw.Percent(kSpeedRowPercent)) {
        return false;
    }
    // A run-up before it, a plain row after it, the exit rows at the end.
    const int32_t latest = rows - kExitRows - 2;
    if (latest < kRunUpRows + 2) {
        return false;
    }
    const int32_t at = draw.Between(kRunUpRows + 2, latest);
    const int32_t bean =
        plan.speedRows[static_cast<size_t>(draw.Between(0, static_cast<int32_t>(plan.speedRows.size()) - 1))];
    values[static_cast<size_t>(at)].fill(bean);
    features(kRunUpRows, at - 1);
    features(at + 2, rows - kExitRows);
    return true;
}

}  // namespace contentgen::levels
