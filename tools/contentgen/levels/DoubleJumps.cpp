#include "contentgen/levels/DoubleJumps.h"

#include "level/TileVal.h"

namespace contentgen::levels {
namespace {

constexpr int32_t kLiftPercent = 50;  // of the second floors, where the world has a double jump
constexpr uint64_t kOwnDrawSalt = 0x646f75626c656a70ull;

}  // namespace

int32_t RiseRows(const WorldPlan& plan, uint64_t seed) {
    if (plan.lifts.empty() || plan.jumpTiles.empty()) {
        return kRiseByPipe;
    }
    Draw own(seed ^ kOwnDrawSalt);
    return own.Percent(kLiftPercent) ? kRiseByLift : kRiseByPipe;
}

void PlaceLift(SegmentValues& values, const WorldPlan& plan, int32_t at) {
    const int32_t empty = static_cast<int32_t>(game::TileVal::Empty);
    values[static_cast<size_t>(at)].fill(plan.jumpTiles.front());
    // The ball takes off from the second half of the jump row: it is over the next row in the air.
    values[static_cast<size_t>(at + 1)].fill(plan.lifts.front());
    for (int32_t r = at + 2; r < at + kRiseByLift; ++r) {
        values[static_cast<size_t>(r)].fill(empty);
    }
}

}  // namespace contentgen::levels
