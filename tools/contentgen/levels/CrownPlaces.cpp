#include "contentgen/levels/CrownPlaces.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "contentgen/ContentError.h"
#include "contentgen/levels/CloneKinds.h"
#include "contentgen/levels/JumpKinds.h"
#include "contentgen/levels/TileClass.h"
#include "level/LevelBucket.h"
#include "level/TileVal.h"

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

}  // namespace

int32_t CrownValue() {
    return static_cast<int32_t>(game::TileVal::PickupStarGround);
}

bool IsCrownPlace(int32_t value) {
    return value == CrownValue();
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
    for (size_t row = 0; row < values.size(); ++row) {
        for (size_t lane = 0; lane < static_cast<size_t>(kLanes); ++lane) {
            // A teleport's start carries the ball out of sight: not followed.
            const auto tile = ClassifyTile(values[row][lane]);
            if (tile && tile->passStart) {
                cells[row][lane] = CellKind::Hole;
            }
        }
    }
    return CellsOnPaths(cells, Reach::OfBall(), FloorsOf(values), JumpsOf(values));
}

Reachable ReachableFloor(const SegmentValues& values) {
    const PathCells on = CellsOnWays(values);
    const CellGrid cells = CellsOf(values);
    const FloorGrid upper = FloorsOf(values);
    Reachable floor(values.size());
    for (size_t row = 0; row < values.size(); ++row) {
        for (size_t lane = 0; lane < static_cast<size_t>(kLanes); ++lane) {
            floor[row][lane] = on[row][lane][0] && !upper[row][lane] && cells[row][lane] == CellKind::Floor;
        }
    }
    return floor;
}

void PlaceCrowns(std::vector<SegmentValues>& level, const WorldPlan& plan, int32_t count) {
    const int32_t total = TotalRows(level);
    if (count <= 0 || total == 0) {
        return;
    }
    // Every cell of plain ground a ball can roll over on its way, by row of the level.
    struct Cell {
        size_t segment;
        int32_t row;
        int32_t levelRow;
        std::vector<int32_t> lanes;
    };
    std::vector<Cell> rows;
    int32_t start = 0;
    for (size_t segment = 0; segment < level.size(); ++segment) {
        const Reachable reachable = ReachableFloor(level[segment]);
        for (int32_t row = 0; row < static_cast<int32_t>(reachable.size()); ++row) {
            Cell cell{segment, row, start + row, {}};
            for (int32_t lane = 0; lane < kLanes; ++lane) {
                if (reachable[static_cast<size_t>(row)][static_cast<size_t>(lane)] &&
                    level[segment][static_cast<size_t>(row)][static_cast<size_t>(lane)] == plan.ground) {
                    cell.lanes.push_back(lane);
                }
            }
            if (!cell.lanes.empty()) {
                rows.push_back(std::move(cell));
            }
        }
        start += static_cast<int32_t>(level[segment].size());
    }
    Draw draw(plan.seed * 7919u + 87u);
    std::vector<int32_t> taken;
    for (int32_t k = 0; k < count; ++k) {
        const int32_t target = static_cast<int32_t>((2 * static_cast<int64_t>(k) + 1) * total / (2 * count));
        const int32_t third = ThirdOf(target, total);
        // On the spine lane where it is reachable near the target: the line a player rolls back to,
        // which never holds a hole or a hazard.
        const auto nearest = [&](bool spineOnly) {
            const Cell* best = nullptr;
            for (const Cell& cell : rows) {
                if (ThirdOf(cell.levelRow, total) != third ||
                    std::find(taken.begin(), taken.end(), cell.levelRow) != taken.end() ||
                    (spineOnly && std::find(cell.lanes.begin(), cell.lanes.end(), kSpineLane) == cell.lanes.end())) {
                    continue;
                }
                if (best == nullptr || std::abs(cell.levelRow - target) < std::abs(best->levelRow - target)) {
                    best = &cell;
                }
            }
            return best;
        };
        const Cell* best = nearest(true);
        if (best == nullptr) {
            best = nearest(false);
        }
        if (best == nullptr) {
            throw ContentError(plan.file, plan.line,
                               "world " + std::to_string(plan.world) + ": third " + std::to_string(third + 1) +
                                   " of the level has no reachable plain ground left for crown place " +
                                   std::to_string(k + 1));
        }
        // The lane nearest the spine, either side drawn from the seed.
        int32_t closest = kLanes;
        for (int32_t lane : best->lanes) {
            closest = std::min(closest, std::abs(lane - kSpineLane));
        }
        std::vector<int32_t> lanes;
        for (int32_t lane : best->lanes) {
            if (std::abs(lane - kSpineLane) == closest) {
                lanes.push_back(lane);
            }
        }
        const int32_t lane = lanes[static_cast<size_t>(draw.Between(0, static_cast<int32_t>(lanes.size()) - 1))];
        level[best->segment][static_cast<size_t>(best->row)][static_cast<size_t>(lane)] = CrownValue();
        taken.push_back(best->levelRow);
    }
}

std::string CrownFault(const std::vector<SegmentValues>& level, int32_t count) {
    const std::vector<CrownPlace> places = CrownPlacesOf(level);
    if (static_cast<int32_t>(places.size()) != count) {
        return std::to_string(places.size()) + " crown places, the level table asks for " + std::to_string(count);
    }
    const int32_t total = TotalRows(level);
    std::array<bool, kThirds> held{};
    std::vector<Reachable> reach(level.size());
    for (const CrownPlace& place : places) {
        if (reach[place.segment].empty()) {
            reach[place.segment] = ReachableFloor(level[place.segment]);
        }
        const Reachable& reachable = reach[place.segment];
        if (!reachable[static_cast<size_t>(place.row)][static_cast<size_t>(place.lane)]) {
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
    // Listed among the tiles, it is still placed only as a crown place, never sprinkled as a gem.
    for (std::vector<int32_t>* floors : {&plan.sprinkles, &plan.pickups}) {
        floors->erase(std::remove(floors->begin(), floors->end(), CrownValue()), floors->end());
    }
    if (std::find(plan.vocabulary.begin(), plan.vocabulary.end(), CrownValue()) == plan.vocabulary.end()) {
        plan.vocabulary.push_back(CrownValue());
    }
}

}  // namespace contentgen::levels
