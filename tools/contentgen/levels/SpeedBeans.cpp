#include "contentgen/levels/SpeedBeans.h"

#include <vector>

#include "level/TileVal.h"
#include "level/track/LevelConstructor.h"

namespace contentgen::levels {
namespace {

constexpr int32_t kSpeedRowPercent = 35;  // of the segments, where the world has speed beans
constexpr int32_t kOwnJumpPercent = 50;   // of the long jumps, where the world has jump beans of its own
// A fast and a slow strip's stretch: the rows between its two strips.
constexpr int32_t kSpeedStretchRowsMin = 10;
constexpr int32_t kSpeedStretchRowsMax = 24;

// The plan's speed beans that speed the ball up (fast) or slow it down.
std::vector<int32_t> SpeedBeans(const WorldPlan& plan, bool fast) {
    std::vector<int32_t> found;
    for (int32_t bean : plan.speedRows) {
        if ((game::TileReading::Of(bean).speedFactor > 1.0f) == fast) {
            found.push_back(bean);
        }
    }
    return found;
}

int32_t PickOf(Draw& draw, const std::vector<int32_t>& values) {
    return values[static_cast<size_t>(draw.Between(0, static_cast<int32_t>(values.size()) - 1))];
}

// A fast or a slow strip's row across the track, some rows, then a strip of the other speed: the
// speed a strip gives lasts until the next strip sets another, so the ball leaves the stretch
// at the other speed, until the next stretch turns it back.
bool PlaceSpeedStretch(SegmentValues& values, const std::vector<int32_t>& fast, const std::vector<int32_t>& slow,
                       Draw& draw, const std::function<void(int32_t first, int32_t last)>& features) {
    const int32_t rows = static_cast<int32_t>(values.size());
    const int32_t length = draw.Between(kSpeedStretchRowsMin, kSpeedStretchRowsMax);
    const int32_t latest = rows - kExitRows - 2 - length;
    if (latest < kRunUpRows + 2) {
        return false;
    }
    const bool fastFirst = draw.Percent(50);
    const int32_t start = draw.Between(kRunUpRows + 2, latest);
    const int32_t end = start + length;
    values[static_cast<size_t>(start)].fill(PickOf(draw, fastFirst ? fast : slow));
    values[static_cast<size_t>(end)].fill(PickOf(draw, fastFirst ? slow : fast));
    features(kRunUpRows, start - 1);
    features(start + 2, end - 1);
    features(end + 2, rows - kExitRows);
    return true;
}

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
    const int32_t pick = PickOf(draw, plan.ownJumps);
    return game::TileReading::Of(pick).jumpRows < room ? pick : 0;
}

bool PlaceSpeedRow(SegmentValues& values, const WorldPlan& plan, Draw& draw,
                   const std::function<void(int32_t first, int32_t last)>& features) {
    const int32_t rows = static_cast<int32_t>(values.size());
    if (plan.speedRows.empty() || !draw.Percent(kSpeedRowPercent)) {
        return false;
    }
    const std::vector<int32_t> fast = SpeedBeans(plan, true);
    const std::vector<int32_t> slow = SpeedBeans(plan, false);
    if (!fast.empty() && !slow.empty()) {
        return PlaceSpeedStretch(values, fast, slow, draw, features);
    }
    // A run-up before it, a plain row after it, the exit rows at the end.
    const int32_t latest = rows - kExitRows - 2;
    if (latest < kRunUpRows + 2) {
        return false;
    }
    const int32_t at = draw.Between(kRunUpRows + 2, latest);
    const int32_t bean = PickOf(draw, plan.speedRows);
    values[static_cast<size_t>(at)].fill(bean);
    features(kRunUpRows, at - 1);
    features(at + 2, rows - kExitRows);
    return true;
}

}  // namespace contentgen::levels
