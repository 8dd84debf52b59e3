#include "contentgen/levels/CrownPlaces.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "contentgen/ContentError.h"
#include "contentgen/levels/CloneKinds.h"
#include "contentgen/levels/JumpKinds.h"
#include "contentgen/levels/ShownTiles.h"
#include "contentgen/levels/TileClass.h"
#include "level/LevelBucket.h"
#include "level/TileVal.h"
#include "level/tiles/TileReading.h"

namespace contentgen::levels {
namespace {

constexpr const char* kLevelTable = "tables/Levels_levelTable.txt";
constexpr int32_t kThirds = 3;

using Reachable = std::vector<std::array<bool, kLanes>>;

int32_t TotalRows(const std::vector<SegmentValues>& level) {
    int32_t total = 0;
    for (const SegmentValues& values : level) {
        total += static_cast<int32_t>(values.size());
    }
    return total;
}

// The third of the level's rows a row lies in, 0..2.
int32_t ThirdOf(int32_t levelRow, int32_t total) {
    return std::min(kThirds - 1, levelRow * kThirds / std::max(1, total));
}

using V = game::TileVal;

constexpr int32_t Of(V value) {
    return static_cast<int32_t>(value);
}

// Every value a crown place holds, how a ball takes its crown, and its family: of the kinds
// besides the plain star, each family is drawn as often as its weight says, a world's own (world
// 40's hidden crowns, the second floor's) more often than those any world has.
enum class Taken : uint8_t { Rolling, OnPad, Upstairs, InAir };
struct CrownKind {
    int32_t value;
    Taken taken;
    int32_t family;
    int32_t weight;
};
constexpr std::array<CrownKind, 10> kCrownKinds = {{
    {Of(V::PickupStarGround), Taken::Rolling, 0, 0},
    {Of(V::PickupStarJump), Taken::OnPad, 1, 1},
    {Of(V::PickupStarSliderLeft), Taken::Rolling, 2, 1},
    {Of(V::PickupStarSliderRight), Taken::Rolling, 2, 1},
    {Of(V::PickupStarJumpLeft), Taken::OnPad, 1, 1},
    {Of(V::PickupStarJumpRight), Taken::OnPad, 1, 1},
    {Of(V::EnemyLv40DownPickupStarGround), Taken::Rolling, 3, 3},
    {Of(V::EnemyLv40DownPickupStarJump), Taken::OnPad, 6, 3},
    {Of(V::Second_Crown), Taken::Upstairs, 4, 3},
    {Of(V::PickupCrownAirBig), Taken::InAir, 5, 1},
}};

const CrownKind* KindOf(int32_t value) {
    const auto found = std::find_if(kCrownKinds.begin(), kCrownKinds.end(), [value](const CrownKind& k) { return k.value == value; });
    return found == kCrownKinds.end() ? nullptr : &*found;
}

// A segment as the crowns read it: the cells on its ways, its cells and their floors and jumps.
struct SegmentReach {
    explicit SegmentReach(const SegmentValues& v)
        : on(CellsOnWays(v)), cells(CellsOf(v)), upper(FloorsOf(v)), jumps(JumpsOf(v)) {}
    PathCells on;
    CellGrid cells;
    FloorGrid upper;
    JumpGrid jumps;

    CellKind cell(int32_t row, int32_t lane) const { return cells[static_cast<size_t>(row)][static_cast<size_t>(lane)]; }
    bool onWay(int32_t row, int32_t lane, int32_t floor) const {
        return on[static_cast<size_t>(row)][static_cast<size_t>(lane)][static_cast<size_t>(floor)];
    }
    bool raised(int32_t row, int32_t lane) const { return upper[static_cast<size_t>(row)][static_cast<size_t>(lane)]; }
    // A jump of a way from the lane's cell of a row before flies over this one on the lane and
    // comes down on it again, on a way on (or past the far end): its arc carries nothing deadly.
    bool FlownOver(int32_t row, int32_t lane) const {
        const int32_t rows = static_cast<int32_t>(cells.size());
        for (int32_t from = row - 1; from >= 0; --from) {
            const int32_t landing = from + JumpRowsAt(jumps, Reach::OfBall(), from, lane);
            if (cell(from, lane) != CellKind::Jump || raised(from, lane) || !onWay(from, lane, 0) || landing <= row) {
                continue;
            }
            bool clear = landing >= rows || (onWay(landing, lane, 0) && !raised(landing, lane));
            for (int32_t r = from + 1; r < std::min(landing, rows) && clear; ++r) {
                clear = cell(r, lane) != CellKind::Deadly && cell(r, lane) != CellKind::Lift;
            }
            if (clear) {
                return true;
            }
        }
        return false;
    }
    // Whether a ball on its ways takes a crown of this kind on the cell.
    bool Takes(const CrownKind& kind, int32_t row, int32_t lane) const {
        switch (kind.taken) {
            case Taken::Rolling:  // rolled over on the main floor, or ridden on a slider
                return onWay(row, lane, 0) && !raised(row, lane) && cell(row, lane) == CellKind::Floor;
            case Taken::OnPad:  // rolled onto, before the pad throws the ball
                return onWay(row, lane, 0) && !raised(row, lane) && cell(row, lane) == CellKind::Jump;
            case Taken::Upstairs:
                return onWay(row, lane, 1) && raised(row, lane) && cell(row, lane) == CellKind::Floor;
            case Taken::InAir:  // only by a jumping ball
                return !raised(row, lane) && cell(row, lane) == CellKind::Floor && FlownOver(row, lane);
        }
        return false;
    }
};

}  // namespace

int32_t CrownValue() {
    return Of(V::PickupStarGround);
}

bool IsCrownPlace(int32_t value) {
    return KindOf(value) != nullptr;
}

std::vector<int32_t> CrownPlaceCounts(const Context& context) {
    const std::filesystem::path path = context.dataDir() / kLevelTable;
    std::ifstream in(path);
    if (!in) {
        throw ContentError(path.string(), 0, "cannot read the level table");
    }
    std::vector<int32_t> counts(static_cast<size_t>(game::LevelBucket::kWorlds) + 1, 0);
    std::string line;
    int32_t number = 0;
    bool header = true;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#') {
            continue;
        }
        if (header) {  // the typed column names
            header = false;
            continue;
        }
        std::istringstream fields(line);
        std::vector<int32_t> columns;
        for (std::string field; std::getline(fields, field, '\t');) {
            columns.push_back(std::atoi(field.c_str()));
        }
        // id, level, music, list kind, gems, crowns, kind (2: a crown level), board
        if (columns.size() < 7) {
            throw ContentError(path.string(), number, "a level row of " + std::to_string(columns.size()) +
                                                          " columns, 7 at least");
        }
        const int32_t level = columns[1];
        if (level >= 1 && level <= game::LevelBucket::kWorlds) {
            counts[static_cast<size_t>(level)] = columns[6] == 2 ? kCrownLevelPlaces : columns[5];
        }
    }
    return counts;
}

int32_t PlacesInSegments(int32_t perLevel, const std::vector<SegmentValues>& level, int32_t goalLength) {
    const int32_t rows = TotalRows(level);
    if (perLevel <= 0 || rows <= 0 || goalLength <= 0) {
        return 0;
    }
    const auto scaled = (2 * static_cast<int64_t>(perLevel) * rows + goalLength) / (2 * static_cast<int64_t>(goalLength));
    return std::max<int32_t>(1, static_cast<int32_t>(scaled));
}

std::vector<CrownPlace> CrownPlacesOf(const std::vector<SegmentValues>& level) {
    std::vector<CrownPlace> places;
    int32_t start = 0;
    for (size_t segment = 0; segment < level.size(); ++segment) {
        const SegmentValues& values = level[segment];
        for (int32_t row = 0; row < static_cast<int32_t>(values.size()); ++row) {
            for (int32_t lane = 0; lane < kLanes; ++lane) {
                if (IsCrownPlace(values[static_cast<size_t>(row)][static_cast<size_t>(lane)])) {
                    places.push_back({segment, row, lane, start + row});
                }
            }
        }
        start += static_cast<int32_t>(values.size());
    }
    return places;
}

PathCells CellsOnWays(const SegmentValues& values) {
    CellGrid cells = FollowClone(values, CellsOf(values));
    JumpGrid jumps = JumpsOf(values);
    const auto rows = static_cast<int32_t>(values.size());
    for (int32_t row = 0; row < rows; ++row) {
        for (size_t lane = 0; lane < static_cast<size_t>(kLanes); ++lane) {
            // A teleport's start carries the ball out of sight, steered on into any lane, to the
            // row where it comes back: a pad over the pass, whose rows it meets nothing on.
            const auto tile = ClassifyTile(values[static_cast<size_t>(row)][lane]);
            if (!tile || !tile->passStart) {
                continue;
            }
            cells[static_cast<size_t>(row)][lane] = CellKind::Jump;
            jumps[static_cast<size_t>(row)][lane] = game::TileReading::kPassRows;
            for (int32_t r = row + 1; r < std::min(rows, row + game::TileReading::kPassRows); ++r) {
                cells[static_cast<size_t>(r)].fill(CellKind::Hole);
            }
        }
    }
    return CellsOnPaths(cells, Reach::OfBall(), FloorsOf(values), jumps);
}

Reachable ReachableFloor(const SegmentValues& values) {
    const SegmentReach reach(values);
    Reachable floor(values.size());
    for (int32_t row = 0; row < static_cast<int32_t>(values.size()); ++row) {
        for (int32_t lane = 0; lane < kLanes; ++lane) {
            floor[static_cast<size_t>(row)][static_cast<size_t>(lane)] = reach.Takes(*KindOf(CrownValue()), row, lane);
        }
    }
    return floor;
}

namespace {

// Of the crown places, the share that stands as another of the world's kinds where one is near.
constexpr int32_t kOtherKindPercent = 50;

// The crown kinds a cell of a world's segment may turn into, from what the generator put there:
// plain ground a star, a plain pad a star pad or a swinging one, a sliding gem a sliding star,
// world 40's hidden ground and gem pad their hidden stars, the second floor's ground its crown,
// ground under an arc (or an air gem there) on the middle lane an air crown.
std::vector<int32_t> KindsFor(const WorldPlan& plan, int32_t value, int32_t lane, bool shown) {
    // In the shown rows of world 40's stretches, off the middle lane, which stays in sight.
    const bool hides = shown && lane != kSpineLane && plan.stretchStart == Of(V::BeanLv40ShowButton);
    if (value == plan.ground) {
        std::vector<int32_t> kinds = {CrownValue()};
        if (lane == kSpineLane && !plan.airPickups.empty()) {
            kinds.push_back(Of(V::PickupCrownAirBig));
        }
        if (hides) {
            kinds.push_back(Of(V::EnemyLv40DownPickupStarGround));
            kinds.push_back(Of(V::EnemyLv40DownPickupStarJump));
        }
        return kinds;
    }
    switch (static_cast<V>(value)) {
        case V::Jump:
            return {Of(V::PickupStarJump), Of(V::PickupStarJumpLeft), Of(V::PickupStarJumpRight)};
        case V::PickupSliderLeft:
            return {Of(V::PickupStarSliderLeft)};
        case V::PickupSliderRight:
            return {Of(V::PickupStarSliderRight)};
        case V::EnemyLv40DownTile:
            return {Of(V::EnemyLv40DownPickupStarGround), Of(V::EnemyLv40DownPickupStarJump)};
        case V::EnemyLv40DownPickupJump:
            return {Of(V::EnemyLv40DownPickupStarJump)};
        case V::PickupAirBig:
            return lane == kSpineLane ? std::vector<int32_t>{Of(V::PickupCrownAirBig)} : std::vector<int32_t>{};
        default:
            break;
    }
    if (value == plan.upperGround && plan.upperGround != 0) {
        return {Of(V::Second_Crown)};
    }
    return {};
}

// World 40's hidden star pad on a cell of hidden or plain ground in the shown rows: it throws the
// ball over an arc that ends before the hide button's row, which the ball must roll over, and
// takes no way from any cell: every cell on a way stays on one, the pad's own among them.
bool HiddenPadFits(const SegmentValues& values, const WorldPlan& plan, const SegmentReach& reach,
                   const std::vector<bool>& shown, int32_t row, int32_t lane) {
    const int32_t landing = row + Reach::OfBall().jumpRows;
    if (landing >= static_cast<int32_t>(values.size()) || !shown[static_cast<size_t>(landing)] ||
        !reach.Takes(*KindOf(CrownValue()), row, lane)) {
        return false;
    }
    SegmentValues padded = values;
    padded[static_cast<size_t>(row)][static_cast<size_t>(lane)] = Of(V::EnemyLv40DownPickupStarJump);
    const SegmentReach after(padded);
    if (!after.Takes(*KindOf(Of(V::EnemyLv40DownPickupStarJump)), row, lane)) {
        return false;
    }
    for (size_t r = 0; r < reach.on.size(); ++r) {
        for (size_t l = 0; l < static_cast<size_t>(kLanes); ++l) {
            for (size_t f : {0u, 1u}) {
                if (reach.on[r][l][f] && !after.on[r][l][f]) {
                    return false;
                }
            }
        }
    }
    return FaultOf(padded, plan, true).empty();
}

}  // namespace

void PlaceCrowns(std::vector<SegmentValues>& level, const WorldPlan& plan, int32_t count) {
    const int32_t total = TotalRows(level);
    if (count <= 0 || total == 0) {
        return;
    }
    // Every cell a crown of some kind stands on where a ball on its way takes it, by row of the level.
    struct Cell {
        size_t segment;
        int32_t row;
        int32_t levelRow;
        int32_t lane;
        int32_t value;  // the crown it would hold
    };
    std::vector<Cell> cells;
    int32_t start = 0;
    for (size_t segment = 0; segment < level.size(); ++segment) {
        const SegmentReach reach(level[segment]);
        const std::vector<bool> shown = ShownRows(level[segment]);
        for (int32_t row = 0; row < static_cast<int32_t>(level[segment].size()); ++row) {
            for (int32_t lane = 0; lane < kLanes; ++lane) {
                const int32_t value = level[segment][static_cast<size_t>(row)][static_cast<size_t>(lane)];
                for (int32_t crown : KindsFor(plan, value, lane, shown[static_cast<size_t>(row)])) {
                    const bool taken = crown == Of(V::EnemyLv40DownPickupStarJump)
                                           ? HiddenPadFits(level[segment], plan, reach, shown, row, lane)
                                           : reach.Takes(*KindOf(crown), row, lane);
                    if (taken) {
                        cells.push_back({segment, row, start + row, lane, crown});
                    }
                }
            }
        }
        start += static_cast<int32_t>(level[segment].size());
    }
    Draw draw(plan.seed * 7919u + 87u);
    std::vector<int32_t> taken;
    for (int32_t k = 0; k < count; ++k) {
        const int32_t target = static_cast<int32_t>((2 * static_cast<int64_t>(k) + 1) * total / (2 * count));
        const int32_t third = ThirdOf(target, total);
        const auto free = [&](const Cell& cell) {
            return ThirdOf(cell.levelRow, total) == third &&
                   std::find(taken.begin(), taken.end(), cell.levelRow) == taken.end();
        };
        // Now and then another of the world's kinds the third holds: a family by its weight, then
        // one of its kinds.
        std::array<bool, kCrownKinds.size()> held{};
        for (const Cell& cell : cells) {
            if (free(cell)) {
                held[static_cast<size_t>(KindOf(cell.value) - kCrownKinds.data())] = true;
            }
        }
        std::array<int32_t, kCrownKinds.size()> familyWeight{};
        int32_t weights = 0;
        for (size_t k = 0; k < kCrownKinds.size(); ++k) {
            const auto family = static_cast<size_t>(kCrownKinds[k].family);
            if (held[k] && familyWeight[family] == 0) {
                familyWeight[family] = kCrownKinds[k].weight;
                weights += kCrownKinds[k].weight;
            }
        }
        int32_t kind = CrownValue();
        if (weights > 0 && draw.Percent(kOtherKindPercent)) {
            int32_t pick = draw.Between(0, weights - 1);
            size_t family = 0;
            while (pick >= familyWeight[family]) {
                pick -= familyWeight[family++];
            }
            std::vector<int32_t> kinds;
            for (size_t k = 0; k < kCrownKinds.size(); ++k) {
                if (held[k] && static_cast<size_t>(kCrownKinds[k].family) == family) {
                    kinds.push_back(kCrownKinds[k].value);
                }
            }
            kind = kinds[static_cast<size_t>(draw.Between(0, static_cast<int32_t>(kinds.size()) - 1))];
        }
        // A star on the spine lane where it is reachable near the target: the line a player rolls
        // back to, which never holds a hole or a hazard; any other kind where it stands.
        const auto nearest = [&](bool spineOnly) {
            const Cell* best = nullptr;
            for (const Cell& cell : cells) {
                if (cell.value != kind || !free(cell) || (spineOnly && cell.lane != kSpineLane)) {
                    continue;
                }
                if (best == nullptr || std::abs(cell.levelRow - target) < std::abs(best->levelRow - target) ||
                    (cell.levelRow == best->levelRow &&
                     std::abs(cell.lane - kSpineLane) < std::abs(best->lane - kSpineLane))) {
                    best = &cell;
                }
            }
            return best;
        };
        const Cell* best = kind == CrownValue() ? nearest(true) : nullptr;
        if (best == nullptr) {
            best = nearest(false);
        }
        if (best == nullptr) {
            throw ContentError(plan.file, plan.line,
                               "world " + std::to_string(plan.world) + ": third " + std::to_string(third + 1) +
                                   " of the level has no reachable plain ground left for crown place " +
                                   std::to_string(k + 1));
        }
        // The lane nearest the spine on the row, either side drawn from the seed.
        std::vector<const Cell*> lanes;
        for (const Cell& cell : cells) {
            if (cell.value == kind && cell.segment == best->segment && cell.row == best->row &&
                std::abs(cell.lane - kSpineLane) == std::abs(best->lane - kSpineLane)) {
                lanes.push_back(&cell);
            }
        }
        const Cell* chosen = lanes[static_cast<size_t>(draw.Between(0, static_cast<int32_t>(lanes.size()) - 1))];
        level[chosen->segment][static_cast<size_t>(chosen->row)][static_cast<size_t>(chosen->lane)] = chosen->value;
        taken.push_back(chosen->levelRow);
    }
}

std::string CrownFault(const std::vector<SegmentValues>& level, int32_t count) {
    const std::vector<CrownPlace> places = CrownPlacesOf(level);
    if (static_cast<int32_t>(places.size()) != count) {
        return std::to_string(places.size()) + " crown places, the level table asks for " + std::to_string(count);
    }
    const int32_t total = TotalRows(level);
    std::array<bool, kThirds> held{};
    std::vector<std::unique_ptr<SegmentReach>> reach(level.size());
    for (const CrownPlace& place : places) {
        if (!reach[place.segment]) {
            reach[place.segment] = std::make_unique<SegmentReach>(level[place.segment]);
        }
        const int32_t value = level[place.segment][static_cast<size_t>(place.row)][static_cast<size_t>(place.lane)];
        if (!reach[place.segment]->Takes(*KindOf(value), place.row, place.lane)) {
            return "the crown place of segment " + std::to_string(place.segment) + " row " + std::to_string(place.row) +
                   " lane " + std::to_string(place.lane) + " is on no path through it";
        }
        held[static_cast<size_t>(ThirdOf(place.levelRow, total))] = true;
    }
    for (int32_t third = 0; third < kThirds && count >= kThirds; ++third) {
        if (!held[static_cast<size_t>(third)]) {
            return "third " + std::to_string(third + 1) + " of the level holds no crown place";
        }
    }
    return "";
}

void AddCrownPlace(WorldPlan& plan) {
    // Listed among the tiles, they are still placed only as crown places, never sprinkled as gems.
    for (const CrownKind& kind : kCrownKinds) {
        for (std::vector<int32_t>* floors : {&plan.sprinkles, &plan.pickups}) {
            floors->erase(std::remove(floors->begin(), floors->end(), kind.value), floors->end());
        }
        if (std::find(plan.vocabulary.begin(), plan.vocabulary.end(), kind.value) == plan.vocabulary.end()) {
            plan.vocabulary.push_back(kind.value);
        }
    }
}

}  // namespace contentgen::levels
