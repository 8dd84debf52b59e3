#include "contentgen/levels/BackJumps.h"

#include <algorithm>
#include <array>

#include "level/TileVal.h"

namespace contentgen::levels {
namespace {

constexpr int32_t kBackJumpPercent = 25;
constexpr uint64_t kOwnDrawSalt = 0x6261636B6A756D70ull;  // of the segments, where the world has a back-jump bean
// Plain rows before the bean's: those it throws the ball back over, and two more.
constexpr int32_t kPlainRowsBefore = game::TileReading::kBackRows + 2;
constexpr int32_t kTrailRows = 3;
constexpr std::array<int32_t, 4> kSideLanes = {0, 1, 3, 4};

}  // namespace

bool PlaceBackJump(SegmentValues& values, const WorldPlan& plan, uint64_t seed,
                   const std::function<void(int32_t first, int32_t last)>& features) {
    const int32_t rows = static_cast<int32_t>(values.size());
    if (plan.backJumps.empty()) {
        return false;
    }
    // Drawn apart from the segment's other choices, which stay as they were where it stands in none.
    Draw own(seed ^ kOwnDrawSalt);
    if (!own.Percent(kBackJumpPercent)) {
        return false;
    }
    const int32_t earliest = kRunUpRows + kPlainRowsBefore;
    const int32_t latest = rows - kExitRows - 2;
    if (latest < earliest) {
        return false;
    }
    const int32_t at = own.Between(earliest, latest);
    const int32_t lane = kSideLanes[static_cast<size_t>(own.Between(0, static_cast<int32_t>(kSideLanes.size()) - 1))];
    const int32_t bean = plan.backJumps[static_cast<size_t>(own.Between(0, static_cast<int32_t>(plan.backJumps.size()) - 1))];
    values[static_cast<size_t>(at)][static_cast<size_t>(lane)] = bean;
    // A trail of gems on its lane up to it, that a player steering for gems meets the bean.
    const int32_t gem = static_cast<int32_t>(game::TileVal::Pickup);
    if (std::find(plan.pickups.begin(), plan.pickups.end(), gem) != plan.pickups.end()) {
        for (int32_t row = at - kTrailRows; row < at; ++row) {
            values[static_cast<size_t>(row)][static_cast<size_t>(lane)] = gem;
        }
    }
    features(kRunUpRows, at - kPlainRowsBefore);
    features(at + 2, rows - kExitRows);
    return true;
}

}  // namespace contentgen::levels
