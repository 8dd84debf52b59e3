#include "contentgen/levels/ShotKinds.h"

#include <algorithm>

#include "level/TileVal.h"
#include "level/tiles/TileReading.h"

namespace contentgen::levels {
namespace {

constexpr int32_t kShot = static_cast<int32_t>(game::TileVal::BeanLv44ShootBall);
constexpr int32_t kNet = static_cast<int32_t>(game::TileVal::BeanLv44_Net);

bool Holds(const std::vector<int32_t>& values, int32_t value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

bool StandsWithShot(int32_t value) {
    return value == kNet;
}

const char* ShotFault(const WorldPlan& plan) {
    if (Holds(plan.vocabulary, kNet) && !Holds(plan.longJumps, kShot)) {
        return "has a goal's net but no shot to land the ball in it";
    }
    return nullptr;
}

void PlaceShotGoal(SegmentValues& values, const WorldPlan& plan, int32_t row, int32_t jump) {
    if (jump != kShot || !Holds(plan.vocabulary, kNet)) {
        return;
    }
    const int32_t landing = row + game::TileReading::Of(kShot).jumpRows;
    if (landing < static_cast<int32_t>(values.size())) {
        values[static_cast<size_t>(landing)].fill(kNet);
    }
}

}  // namespace contentgen::levels
