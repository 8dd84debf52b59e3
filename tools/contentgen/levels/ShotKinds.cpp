#include "contentgen/levels/ShotKinds.h"

#include <algorithm>

#include "level/TileVal.h"
#include "level/tiles/TileReading.h"

namespace contentgen::levels {
namespace {

using V = game::TileVal;

constexpr int32_t kShotPercent = 50;  // of the long jump rows a world's own shot fits in

constexpr int32_t kButton = static_cast<int32_t>(V::BeanLv28Button);
constexpr int32_t kWall = static_cast<int32_t>(V::EnemyLv28Wall2);
constexpr int32_t kEmpty = static_cast<int32_t>(V::Empty);
constexpr int32_t kButtonRows = 10;  // a button's search: its own row and the nine after it
constexpr int32_t kGateRows = 4;     // the buttons, a row of ground, the walls, a row of ground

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
        {Of(V::BeanLv44ShootBall), {Of(V::BeanLv44_Net), Of(V::BeanLv44_Hand)}},
        {Of(V::BeanLv28BouncePlate),
         {Of(V::BeanLv28Button), Of(V::BeanLv28BasketballStandsLeft), Of(V::BeanLv28BasketballStandsCenter),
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

int32_t PlaceShotParts(SegmentValues& values, const WorldPlan& plan, int32_t row, int32_t jump, int32_t last) {
    const int32_t rows = static_cast<int32_t>(values.size());
    if (jump == 0 || ShotFault(plan) != nullptr || row + game::TileReading::Of(jump).jumpRows >= rows) {
        return 0;
    }
    const auto at = [&values](int32_t r, int32_t lane) -> int32_t& {
        return values[static_cast<size_t>(r)][static_cast<size_t>(lane)];
    };
    if (jump == Of(V::BeanLv44ShootBall)) {
        values[static_cast<size_t>(row + game::TileReading::Of(jump).jumpRows)].fill(Of(V::BeanLv44_Net));
        // The keeper's hands catch the ball and throw it back onto the shot, from as far as a
        // late frame brings it: the row before the shot is plain ground as well.
        values[static_cast<size_t>(row + game::TileReading::kCatchRows)].fill(Of(V::BeanLv44_Hand));
        values[static_cast<size_t>(row - 1)].fill(plan.ground);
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
        // The gate: buttons where the ball comes down, the wall they open two rows on.
        const int32_t landing = row + game::TileReading::kHoopRows;
        if (Holds(plan.vocabulary, kButton) && Holds(plan.themeEnemies, kWall) && landing + kGateRows < last) {
            values[static_cast<size_t>(landing)].fill(kButton);
            values[static_cast<size_t>(landing + 1)].fill(plan.ground);
            // The wall's door on the spine, its sides deadly, holes beyond them.
            ValueRow& gate = values[static_cast<size_t>(landing + 2)];
            gate.fill(plan.ground);
            gate.front() = kEmpty;
            gate.back() = kEmpty;
            gate[static_cast<size_t>(kSpineLane)] = kWall;
            values[static_cast<size_t>(landing + 3)].fill(plan.ground);
            return kGateRows - 2;
        }
    }
    return 0;
}

bool ShotFliesOver(const SegmentValues& values, int32_t row) {
    const int32_t hand = Of(V::BeanLv44_Hand);
    const int32_t shot = row - game::TileReading::kCatchRows;
    return shot >= 0 && values[static_cast<size_t>(row)][static_cast<size_t>(kSpineLane)] == hand &&
           values[static_cast<size_t>(shot)][static_cast<size_t>(kSpineLane)] == Of(V::BeanLv44ShootBall);
}

void OpenWalls(const SegmentValues& values, CellGrid& cells) {
    const int32_t rows = static_cast<int32_t>(values.size());
    const auto holds = [&values](int32_t row, int32_t value) {
        const ValueRow& cells = values[static_cast<size_t>(row)];
        return std::find(cells.begin(), cells.end(), value) != cells.end();
    };
    for (int32_t row = 0; row < rows; ++row) {
        if (!holds(row, kButton)) {
            continue;
        }
        for (int32_t r = row; r < std::min(rows, row + kButtonRows); ++r) {
            if (!holds(r, kWall)) {
                continue;
            }
            for (int32_t lane = 0; lane < kLanes; ++lane) {
                if (values[static_cast<size_t>(r)][static_cast<size_t>(lane)] == kWall) {
                    cells[static_cast<size_t>(r)][static_cast<size_t>(lane)] = CellKind::Floor;
                }
            }
            break;
        }
    }
}

}  // namespace contentgen::levels
