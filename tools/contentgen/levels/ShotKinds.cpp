#include "contentgen/levels/ShotKinds.h"

#include <algorithm>

#include "level/TileVal.h"
#include "level/tiles/TileReading.h"

namespace contentgen::levels {
namespace {

using V = game::TileVal;

constexpr int32_t kShotPercent = 50;  // of the long jump rows a world's own shot fits in

constexpr int32_t Of(V value) {
    return static_cast<int32_t>(value);
}

// A shot and the parts it stands with, all in the plan or none.
struct Shot {
    int32_t shot;
    std::vector<int32_t> parts;
};

const std::vector<Shot>& Shots() {
    static const std::vector<Shot> shots = {
        {Of(V::BeanLv44ShootBall), {Of(V::BeanLv44_Net)}},
        {Of(V::BeanLv28BouncePlate),
         {Of(V::BeanLv28BasketballStandsLeft), Of(V::BeanLv28BasketballStandsCenter),
          Of(V::BeanLv28BasketballStandsRight), Of(V::BeanLv28Net), Of(V::BeanSimulationNet)}},
    };
    return shots;
}

bool Holds(const std::vector<int32_t>& values, int32_t value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

bool StandsWithShot(int32_t value) {
    return std::any_of(Shots().begin(), Shots().end(), [value](const Shot& s) { return Holds(s.parts, value); });
}

const char* ShotFault(const WorldPlan& plan) {
    for (const Shot& s : Shots()) {
        const bool shot = Holds(plan.longJumps, s.shot);
        for (int32_t part : s.parts) {
            if (Holds(plan.vocabulary, part) != shot) {
                return shot ? "has a shot without all the parts it lands in" : "has a shot's part but not its shot";
            }
        }
    }
    return nullptr;
}

int32_t DrawShot(const WorldPlan& plan, Draw& draw, int32_t room) {
    for (const Shot& s : Shots()) {
        if (Holds(plan.longJumps, s.shot) && game::TileReading::Of(s.shot).jumpRows < room && draw.Percent(kShotPercent)) {
            return s.shot;
        }
    }
    return 0;
}

void PlaceShotParts(SegmentValues& values, const WorldPlan& plan, int32_t row, int32_t jump) {
    const int32_t rows = static_cast<int32_t>(values.size());
    if (jump == 0 || ShotFault(plan) != nullptr || row + game::TileReading::Of(jump).jumpRows >= rows) {
        return;
    }
    const auto at = [&values](int32_t r, int32_t lane) -> int32_t& {
        return values[static_cast<size_t>(r)][static_cast<size_t>(lane)];
    };
    if (jump == Of(V::BeanLv44ShootBall)) {
        values[static_cast<size_t>(row + game::TileReading::Of(jump).jumpRows)].fill(Of(V::BeanLv44_Net));
    } else if (jump == Of(V::BeanLv28BouncePlate)) {
        // The hoop on the arc's last row; the ball is shot down onto the row after it.
        const int32_t hoop = row + game::TileReading::kHoopRows - 1;
        values[static_cast<size_t>(hoop)].fill(Of(V::BeanLv28BasketballStandsCenter));
        at(hoop, 0) = Of(V::BeanLv28BasketballStandsLeft);
        at(hoop, kLanes - 1) = Of(V::BeanLv28BasketballStandsRight);
        // The nets hang in the gap the ball flies over, beside the spine.
        const int32_t net = row + 2;
        for (int32_t lane : {1, kLanes - 2}) {
            at(net, lane) = Of(V::BeanLv28Net);
        }
        for (int32_t lane : {0, kLanes - 1}) {
            at(net, lane) = Of(V::BeanSimulationNet);
        }
    }
}

}  // namespace contentgen::levels
