#include "contentgen/levels/SegmentMaker.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <optional>

#include "contentgen/ContentError.h"
#include "contentgen/levels/BackJumps.h"
#include "contentgen/levels/DoubleJumps.h"
#include "contentgen/levels/CloneKinds.h"
#include "contentgen/levels/JumpKinds.h"
#include "contentgen/levels/SpeedBeans.h"
#include "contentgen/levels/ShotKinds.h"
#include "contentgen/levels/ShownTiles.h"
#include "contentgen/levels/ThemeEnemyPlaces.h"
#include "contentgen/levels/UpperHazards.h"
#include "contentgen/pools/PoolDemand.h"
#include "level/LevelBucket.h"
#include "level/TileVal.h"
#include "level/tiles/TileReading.h"
#include "level/track/LevelConstructor.h"

namespace contentgen::levels {
namespace {

constexpr int32_t kAttemptsPerSegment = 200;

ValueRow Full(int32_t value) {
    ValueRow row;
    row.fill(value);
    return row;
}

int32_t Pick(Draw& draw, const std::vector<int32_t>& values) {
    return values[static_cast<size_t>(draw.Between(0, static_cast<int32_t>(values.size()) - 1))];
}

// A side lane block: lanes 0..width-1 on the left or the mirror on the right.
std::vector<int32_t> SideLanes(Draw& draw, int32_t width) {
    std::vector<int32_t> lanes;
    const bool left = draw.Percent(50);
    for (int32_t k = 0; k < width; ++k) {
        lanes.push_back(left ? k : kLanes - 1 - k);
    }
    return lanes;
}

// The hazard of a turn: turns one after another step through the list by a stride near its golden
// section and prime to its length, so that any run of turns spreads over the whole list and as
// many turns as the list is long meet every hazard once.
size_t HazardIndex(uint64_t turn, size_t count) {
    uint64_t stride = std::max<uint64_t>(1, static_cast<uint64_t>(count) * 618 / 1000);
    while (std::gcd(stride, static_cast<uint64_t>(count)) != 1) {
        ++stride;
    }
    return static_cast<size_t>((turn * stride) % count);
}

// Whether a tile parts from plain ground beside it (fragile or edged ground, fragile hazards):
// every side it parts asks the pools for another ground shape, on its neighbours too, so such a
// tile keeps to the track's edge, where it parts the fewest.
bool Parts(int32_t value) {
    const auto attributes = game::LevelConstructor::AttributesOf(game::LevelBucket::MapMark(value));
    return attributes && (attributes->groundType != game::TileGroundType::Standard ||
                          game::TileReading::Of(game::LevelBucket::MapMark(value)).slides ||
                          attributes->edge == game::TileEdge::All ||
                          attributes->edge != game::TileEdge::Null || attributes->dangerType == game::TileDangerType::Switcher);
}

// The trigger that turns a laser off, when the laser is one a trigger names.
std::optional<game::TileVal> TriggerOf(int32_t laser) {
    using V = game::TileVal;
    switch (static_cast<V>(laser)) {
        case V::EnemyRedLaserH:
        case V::EnemyRedLaserV:
            return V::TriggerRedLaser;
        case V::EnemyGreenLaserH:
        case V::EnemyGreenLaserV:
            return V::TriggerGreenLaser;
        default:
            return std::nullopt;
    }
}

// One of the plan's sliders for the outer lane, sliding in over the gap beside it where the plan
// has such.
int32_t SliderInto(Draw& draw, const WorldPlan& plan, int32_t outer) {
    const game::Direction inward = outer == 0 ? game::Direction::Right : game::Direction::Left;
    std::vector<int32_t> facing;
    for (int32_t slider : plan.sliders) {
        const auto attributes = game::LevelConstructor::AttributesOf(slider);
        if (attributes && attributes->direction == inward) {
            facing.push_back(slider);
        }
    }
    return Pick(draw, facing.empty() ? plan.sliders : facing);
}

// The plan's joined movers that join ground of their floor on every side: each drags the island
// it stands on.
std::vector<int32_t> PlainMovers(const WorldPlan& plan) {
    std::vector<int32_t> plain;
    for (int32_t mover : plan.movers) {
        const int32_t ground = static_cast<int32_t>(game::TileReading::Of(mover).secondFloor ? game::TileVal::SecondGroundTile
                                                                                              : game::TileVal::Ground);
        if (game::TileReading::Joins(mover, ground, game::Direction::Top) &&
            game::TileReading::Joins(mover, ground, game::Direction::Left) &&
            game::TileReading::Joins(mover, ground, game::Direction::Right)) {
            plain.push_back(mover);
        }
    }
    return plain;
}

// The plan's edged movers joined on one side only, the given one: two of them side by side
// across a side lane pair make a section of their own.
std::vector<int32_t> MoversJoinedOnly(const WorldPlan& plan, game::Direction side) {
    const int32_t ground = static_cast<int32_t>(game::TileVal::Ground);
    std::vector<int32_t> found;
    for (int32_t mover : plan.movers) {
        bool only = true;
        for (game::Direction d : {game::Direction::Top, game::Direction::Right, game::Direction::Bottom,
                                  game::Direction::Left}) {
            only = only && game::TileReading::Joins(mover, ground, d) == (d == side);
        }
        if (only) {
            found.push_back(mover);
        }
    }
    return found;
}


// A ball out of sight on a pass is steered on, over holes that do not take it, into any lane:
// nothing on the pass's rows may kill it but the pass's own end tiles, and it comes back to sight
// halfway into the last of them, which holds floor in every lane.
std::string PassFault(const SegmentValues& values, const CellGrid& cells) {
    const int32_t rows = static_cast<int32_t>(values.size());
    for (int32_t row = 0; row < rows; ++row) {
        for (int32_t lane = 0; lane < kLanes; ++lane) {
            const auto tile = ClassifyTile(values[static_cast<size_t>(row)][static_cast<size_t>(lane)]);
            if (!tile || !tile->passStart) {
                continue;
            }
            const int32_t last = row + game::TileReading::kPassRows;
            if (last >= rows) {
                return "row " + std::to_string(row) + " starts a teleport that ends past the segment";
            }
            for (int32_t r = row + 1; r <= last; ++r) {
                for (int32_t l = 0; l < kLanes; ++l) {
                    const int32_t value = values[static_cast<size_t>(r)][static_cast<size_t>(l)];
                    const CellKind cell = cells[static_cast<size_t>(r)][static_cast<size_t>(l)];
                    const bool end = value == static_cast<int32_t>(game::TileVal::BackwardQueryLv26shunyiEnd);
                    if ((cell == CellKind::Deadly && !end) || (r == last && cell != CellKind::Floor)) {
                        return "row " + std::to_string(r) + " lane " + std::to_string(l) +
                               " is no floor for the teleport from row " + std::to_string(row);
                    }
                }
            }
        }
    }
    return {};
}

// The cells joined to (row, lane) through side neighbours, as the track joins built tiles: the
// section that a mover drags and that a fragile tile falls with. Row 0 is built first, so a
// neighbour with a higher row lies on the tile's Top.
std::vector<std::pair<int32_t, int32_t>> SectionAt(const SegmentValues& values, int32_t row, int32_t lane) {
    std::vector<std::pair<int32_t, int32_t>> section{{row, lane}};
    const int32_t rows = static_cast<int32_t>(values.size());
    const std::pair<game::Direction, std::pair<int32_t, int32_t>> steps[] = {
        {game::Direction::Top, {1, 0}}, {game::Direction::Right, {0, 1}},
        {game::Direction::Bottom, {-1, 0}}, {game::Direction::Left, {0, -1}}};
    for (size_t next = 0; next < section.size(); ++next) {
        const auto [r, l] = section[next];
        for (const auto& [side, step] : steps) {
            const int32_t nr = r + step.first;
            const int32_t nl = l + step.second;
            if (nr < 0 || nr >= rows || nl < 0 || nl >= kLanes ||
                std::find(section.begin(), section.end(), std::make_pair(nr, nl)) != section.end()) {
                continue;
            }
            if (game::TileReading::Joins(values[static_cast<size_t>(r)][static_cast<size_t>(l)],
                                         values[static_cast<size_t>(nr)][static_cast<size_t>(nl)], side)) {
                section.emplace_back(nr, nl);
            }
        }
    }
    return section;
}

bool FragileValue(int32_t value) {
    const auto attributes = game::LevelConstructor::AttributesOf(game::LevelBucket::MapMark(value));
    if (!attributes) {
        return false;
    }
    using G = game::TileGroundType;
    const G ground = attributes->groundType;
    return ground == G::Fragile0 || ground == G::Fragile1 || ground == G::Fragile2 || ground == G::FragileChecker ||
           ground == G::FragileRow || ground == G::FragileColumn;
}

// What the sections make of the cells: a mover drags its whole section off under the ball, so a
// path keeps off all of it; a fragile section falls whole one row after the ball first touches
// it, ahead of the ball too, so a section over more than one row is kept off (one within a row
// has fallen only once the ball has left that row).
void ReadSections(const SegmentValues& values, CellGrid& cells) {
    const int32_t rows = static_cast<int32_t>(values.size());
    std::vector<std::array<bool, kLanes>> seen(values.size(), std::array<bool, kLanes>{});
    for (int32_t row = 0; row < rows; ++row) {
        for (int32_t lane = 0; lane < kLanes; ++lane) {
            const int32_t value = values[static_cast<size_t>(row)][static_cast<size_t>(lane)];
            const bool drags = game::TileReading::Of(game::LevelBucket::MapMark(value)).drags;
            if (!drags && (seen[static_cast<size_t>(row)][static_cast<size_t>(lane)] || !FragileValue(value))) {
                continue;
            }
            const auto section = SectionAt(values, row, lane);
            bool rowsApart = false;
            for (const auto& [r, l] : section) {
                seen[static_cast<size_t>(r)][static_cast<size_t>(l)] = true;
                rowsApart = rowsApart || r != row;
            }
            if (!drags && !rowsApart) {
                continue;
            }
            for (const auto& [r, l] : section) {
                CellKind& cell = cells[static_cast<size_t>(r)][static_cast<size_t>(l)];
                if (cell != CellKind::Hole && cell != CellKind::Other) {
                    cell = CellKind::Deadly;
                }
            }
        }
    }
}

}  // namespace

bool SpreadMissesSpine(const Spread& spread, int32_t lane) {
    switch (spread.shape) {
        case Spread::Shape::None:
            return lane != kSpineLane;
        case Spread::Shape::Left:
            return lane < kSpineLane || lane - spread.length > kSpineLane;
        case Spread::Shape::Right:
            return lane > kSpineLane || lane + spread.length < kSpineLane;
        case Spread::Shape::Area:
            return std::abs(lane - kSpineLane) > spread.length;
        case Spread::Shape::LaneBefore:
            return lane != kSpineLane;
        case Spread::Shape::RowSpan:
            return false;
        case Spread::Shape::Cells:
            return ReachMissesLane(spread, lane, kSpineLane);
    }
    return false;
}

uint64_t Draw::Next() {
    // splitmix64: fixed arithmetic, so every platform draws the same numbers.
    state_ += 0x9E3779B97F4A7C15ull;
    uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int32_t Draw::Between(int32_t low, int32_t high) {
    if (high <= low) {
        return low;
    }
    const uint64_t span = static_cast<uint64_t>(high - low) + 1u;
    return low + static_cast<int32_t>(Next() % span);
}

bool Draw::Percent(int32_t chance) {
    return Between(0, 99) < chance;
}

CellGrid CellsOf(const SegmentValues& values) {
    CellGrid cells(values.size());
    std::vector<std::array<Spread, kLanes>> spreads(values.size());
    for (size_t row = 0; row < values.size(); ++row) {
        for (size_t lane = 0; lane < kLanes; ++lane) {
            const auto tile = ClassifyTile(values[row][lane]);
            cells[row][lane] = tile ? tile->kind : CellKind::Other;
            if (tile && tile->rowLane >= 0 && tile->rowLane != static_cast<int32_t>(lane)) {
                cells[row][lane] = CellKind::Other;  // a turn's part out of its place in the row
            }
            if (tile) {
                spreads[row][lane] = tile->spread;
            }
        }
    }
    HideUnshown(values, cells);
    ReadSections(values, cells);
    CellGrid spread = ApplySpreads(cells, spreads);
    OpenWalls(values, spread);
    return spread;
}

FloorGrid FloorsOf(const SegmentValues& values) {
    FloorGrid floors(values.size());
    for (size_t row = 0; row < values.size(); ++row) {
        for (size_t lane = 0; lane < kLanes; ++lane) {
            const auto tile = ClassifyTile(values[row][lane]);
            floors[row][lane] = tile && tile->secondFloor;
        }
    }
    return floors;
}

namespace {

// The rows a pipe carries the ball over, between its entry's row and its exit's, and a lift's
// row and the rows it lifts the ball over: the ball cannot be on them, so they need no spine.
std::vector<bool> CarriedRows(const CellGrid& cells) {
    std::vector<bool> carried(cells.size(), false);
    for (size_t row = 0; row < cells.size(); ++row) {
        if (std::find(cells[row].begin(), cells[row].end(), CellKind::Lift) != cells[row].end()) {
            for (size_t r = row; r < cells.size() && r < row + static_cast<size_t>(game::TileReading::kLiftRows); ++r) {
                carried[r] = true;
            }
        }
        if (std::find(cells[row].begin(), cells[row].end(), CellKind::CarryIn) == cells[row].end()) {
            continue;
        }
        for (size_t r = row + 1; r < cells.size() && r < row + static_cast<size_t>(game::TileReading::kCarryRows); ++r) {
            if (std::find(cells[r].begin(), cells[r].end(), CellKind::CarryOut) != cells[r].end()) {
                for (size_t k = row + 1; k < r; ++k) {
                    carried[k] = true;
                }
                break;
            }
        }
    }
    return carried;
}

}  // namespace

std::string FaultOf(const SegmentValues& values, const WorldPlan& plan, bool needsSpine) {
    if (static_cast<int32_t>(values.size()) < 3) {
        return "a segment of " + std::to_string(values.size()) + " rows, 3 at least";
    }
    for (const ValueRow& row : values) {
        for (int32_t value : row) {
            if (std::find(plan.vocabulary.begin(), plan.vocabulary.end(), game::LevelBucket::MapMark(value)) ==
                    plan.vocabulary.end() &&
                std::find(plan.vocabulary.begin(), plan.vocabulary.end(), value) == plan.vocabulary.end()) {
                return "tile value " + std::to_string(value) + " is outside the world's vocabulary";
            }
        }
    }
    const CellGrid cells = CellsOf(values);
    const std::vector<bool> carried = CarriedRows(cells);
    // Where an enemy's reach crosses the spine, the path steps off it: the path check finds the way.
    const std::vector<bool> givenWay = SpineGivenWay(values);
    for (size_t row = 0; row < cells.size(); ++row) {
        for (CellKind cell : cells[row]) {
            if (cell == CellKind::Other) {
                return "row " + std::to_string(row) + " holds a tile the path check cannot follow";
            }
        }
        const CellKind spine = cells[row][kSpineLane];
        if (needsSpine && !carried[row] && !givenWay[row] && !ShotFliesOver(values, static_cast<int32_t>(row)) && spine != CellKind::Floor && spine != CellKind::Jump &&
            spine != CellKind::CarryIn && spine != CellKind::CarryOut) {
            return "row " + std::to_string(row) + " breaks the spine lane";
        }
    }
    if (const std::string fault = PassFault(values, cells); !fault.empty()) {
        return fault;
    }
    const PathVerdict verdict = CheckPath(FollowClone(values, cells), Reach::OfBall(), FloorsOf(values), JumpsOf(values));
    return verdict.passable ? std::string() : verdict.reason;
}

namespace {

constexpr int32_t kTurnPercent = 4;   // of the feature rolls of a world with turns
constexpr int32_t kPassPercent = 70;  // of the segments long enough for a teleport

void Features(SegmentValues& values, const WorldPlan& plan, Draw& draw, int32_t row, int32_t last,
              uint64_t* hazardTurn);

// A teleport from the row `at`: its start across the track, then the gap it carries the ball
// over beside the spine, its ends on the side lanes of the row after the gap (where a ball that
// rolls instead of passing must keep to the spine) and floor up to the row where the ball comes
// back to sight.
void PlacePass(SegmentValues& values, const WorldPlan& plan, int32_t at) {
    const int32_t empty = static_cast<int32_t>(game::TileVal::Empty);
    values[static_cast<size_t>(at)] = Full(plan.passStart);
    for (int32_t r = at + 1; r <= at + 4; ++r) {
        for (int32_t lane = 0; lane < kLanes; ++lane) {
            if (lane != kSpineLane) {
                values[static_cast<size_t>(r)][static_cast<size_t>(lane)] = r == at + 4 ? plan.passEnd : empty;
            }
        }
    }
}

constexpr int32_t kUpperPercent = 60;  // of the segments long enough for a second floor
constexpr int32_t kUpperRowsMin = 8;  // raised rows, from the up pipe's exit to the down pipe's entry
constexpr int32_t kUpperRowsMax = 18;
constexpr int32_t kUpperGapRows = 6;  // a gap of the raised rows, where sliders or movers stand, and the rows after it

// Rows a second floor of `upperRows` raised rows takes: the rise (the pipe up, or a lift), the
// raised rows, the pipe down and the landing of its exit's throw.
int32_t UpperSpan(int32_t upperRows, int32_t riseRows) {
    return riseRows - 1 + upperRows + kCarryRise + 1 + Reach::OfBall().jumpRows;
}

// What the raised rows hold: the plan's second-floor values, with its holes and jumps, and of the
// hazards only its theme's own enemies of the second floor.
WorldPlan UpperPlan(const WorldPlan& plan) {
    WorldPlan upper = plan;
    upper.ground = plan.upperGround;
    upper.sprinkles = plan.upperSprinkles;
    upper.pickups = plan.upperPickups;
    upper.jumpTiles = plan.upperJumps;
    upper.jumps = plan.upperJumps.empty() ? 0 : plan.jumps;
    upper.gems = std::min(50, plan.gems * 3);  // few rows, so that each of its floors shows up
    upper.hazards = 0;
    upper.hazardTiles.clear();
    upper.themeEnemies = plan.upperThemeEnemies;  // the world's own enemies of the second floor
    upper.themeEnemyChance = plan.upperThemeEnemyChance;
    upper.sliders = plan.upperSliders;
    upper.movers = plan.upperMovers;
    // The raised rows are few: their gaps leave room for what swings or moves over them.
    upper.wideGaps = !upper.sliders.empty() || !upper.movers.empty();
    upper.triggers.clear();
    upper.turnRow.clear();
    upper.passStart = 0;
    upper.passEnd = 0;
    return upper;
}

// A second floor from the row `at`: the up pipe's entry across the track, its exit on the spine
// kCarryRise rows on, the raised rows (the exit's throw lands on plain ones), then the down pipe
// the same way, whose exit throws the ball onto the main floor's ground.
void PlaceUpper(SegmentValues& values, const WorldPlan& plan, Draw& draw, int32_t at, int32_t upperRows, int32_t riseRows,
                bool withGap, uint64_t* hazardTurn) {
    const int32_t empty = static_cast<int32_t>(game::TileVal::Empty);
    const int32_t throwRows = Reach::OfBall().jumpRows;
    const auto pipe = [&](int32_t entryRow, int32_t entry, int32_t exit) {
        values[static_cast<size_t>(entryRow)] = Full(entry);
        for (int32_t r = entryRow + 1; r <= entryRow + kCarryRise; ++r) {
            values[static_cast<size_t>(r)] = Full(empty);
        }
        values[static_cast<size_t>(entryRow + kCarryRise)][kSpineLane] = exit;
    };
    if (riseRows == kRiseByLift) {
        PlaceLift(values, plan, at);
    } else {
        pipe(at, plan.upIn, plan.upOut);
    }
    const int32_t first = at + riseRows;
    const int32_t down = first + upperRows;
    for (int32_t r = first; r < down; ++r) {
        values[static_cast<size_t>(r)] = Full(plan.upperGround);
    }
    const WorldPlan upper = UpperPlan(plan);
    int32_t from = first + throwRows + 1;
    if (upper.wideGaps && withGap) {
        WorldPlan gap = upper;  // a gap first, its four rows and the two after it, on rows of their own
        gap.jumps = 0;
        gap.holes = 100;
        Features(values, gap, draw, from, from + kUpperGapRows - 2, hazardTurn);
        from += kUpperGapRows;
    }
    Features(values, upper, draw, from, down - 1, hazardTurn);
    pipe(down, plan.downIn, plan.downOut);
}

}  // namespace

SegmentValues MakeSegment(const WorldPlan& plan, uint64_t seed, uint64_t* hazardTurn) {
    Draw draw(seed);
    const int32_t rows = draw.Between(plan.rowsMin, plan.rowsMax);
    SegmentValues values(static_cast<size_t>(rows), Full(plan.ground));
    uint64_t ownTurn = 0;
    if (hazardTurn == nullptr) {
        hazardTurn = &ownTurn;
    }
    // A teleport stands half the rows in use at once from either end, so that no two of them
    // are ever in view together: its tiles' pools lend a row's worth.
    const int32_t half = (pools::LiveWindowRows() + 1) / 2;
    int32_t passAt = -1;
    // Past it, a run-up from wherever the ball comes back to sight.
    const int32_t latest = rows - half - game::TileReading::kPassRows - kRunUpRows;
    if (plan.passStart != 0 && latest >= half && draw.Percent(kPassPercent)) {
        passAt = draw.Between(half, latest);
    }
    if (plan.upIn != 0 && passAt < 0) {
        int32_t upperRows = draw.Between(kUpperRowsMin, kUpperRowsMax);
        int32_t rise = RiseRows(plan, seed);
        if (rows - UpperSpan(upperRows, rise) - kRunUpRows - kExitRows < kRunUpRows + 2) {
            rise = kRiseByPipe;  // a lift's longer rise fits in no room the pipe's does not need
        }
        // Where the segment has room, the raised rows open with a gap of their own for their
        // sliders and movers.
        const bool withGap = (!plan.upperSliders.empty() || !plan.upperMovers.empty()) &&
                             rows - UpperSpan(upperRows + kUpperGapRows, rise) - kRunUpRows - kExitRows >= kRunUpRows + 2;
        upperRows += withGap ? kUpperGapRows : 0;
        const int32_t latestUpper = rows - UpperSpan(upperRows, rise) - kRunUpRows - kExitRows;
        if (latestUpper >= kRunUpRows + 2 && draw.Percent(kUpperPercent)) {
            const int32_t at = draw.Between(kRunUpRows + 2, latestUpper);
            PlaceUpper(values, plan, draw, at, upperRows, rise, withGap, hazardTurn);
            Features(values, plan, draw, kRunUpRows, at - 2, hazardTurn);
            Features(values, plan, draw, at + UpperSpan(upperRows, rise) + 2, rows - kExitRows, hazardTurn);
            return values;
        }
    }
    if (PlaceClone(values, plan, draw, [&](int32_t first, int32_t last) {
            Features(values, plan, draw, first, last, hazardTurn);
        })) {
        return values;
    }
    if (PlaceReversed(values, plan, draw, [&](int32_t first, int32_t last) {
            Features(values, plan, draw, first, last, hazardTurn);
        })) {
        return values;
    }
    if (passAt < kRunUpRows && PlaceSpeedRow(values, plan, draw, [&](int32_t first, int32_t last) {
            Features(values, plan, draw, first, last, hazardTurn);
        })) {
        return values;
    }
    if (passAt < kRunUpRows && PlaceBackJump(values, plan, seed, [&](int32_t first, int32_t last) {
            Features(values, plan, draw, first, last, hazardTurn);
        })) {
        return values;
    }
    if (passAt >= kRunUpRows) {
        PlacePass(values, plan, passAt);
        Features(values, plan, draw, kRunUpRows, passAt - 1, hazardTurn);
        Features(values, plan, draw, passAt + game::TileReading::kPassRows + kRunUpRows, rows - kExitRows, hazardTurn);
    } else {
        Features(values, plan, draw, kRunUpRows, rows - kExitRows, hazardTurn);
    }
    return values;
}

namespace {

// A feature by chance on each row from `row` where one may begin, with the plan's percent
// chances; every feature ends before `last`.
void Features(SegmentValues& values, const WorldPlan& plan, Draw& draw, int32_t row, int32_t last,
              uint64_t* hazardTurn) {
    const int32_t empty = static_cast<int32_t>(game::TileVal::Empty);
    while (row < last) {
        const int32_t roll = draw.Between(0, 99);
        if (!plan.turnRow.empty() && roll >= 100 - kTurnPercent && row + 2 < last) {
            // A turn: its five parts side by side across the track, a row or two of them.
            const int32_t count = draw.Between(1, 2);
            for (int32_t r = row; r < row + count; ++r) {
                for (int32_t lane = 0; lane < kLanes; ++lane) {
                    values[static_cast<size_t>(r)][static_cast<size_t>(lane)] = plan.turnRow[static_cast<size_t>(lane)];
                }
            }
            row += count + 2;
            continue;
        }
        const int32_t jumpRows = Reach::OfBall().jumpRows;
        if (roll < plan.jumps && row + jumpRows + 1 < last) {
            // A jump row across the track over a gap in the side lanes; the spine carries on.
            const int32_t longJump = DrawLongJump(plan, draw, last - row - 1);
            const int32_t padRows = longJump != 0 ? game::TileReading::Of(longJump).jumpRows : jumpRows;
            values[static_cast<size_t>(row)] = Full(longJump != 0 ? longJump : Pick(draw, plan.jumpTiles));
            for (int32_t r = row + 1; r < row + padRows; ++r) {
                for (int32_t lane = 0; lane < kLanes; ++lane) {
                    if (lane != kSpineLane) {
                        values[static_cast<size_t>(r)][static_cast<size_t>(lane)] = empty;
                    }
                }
            }
            PlaceAirGems(values, plan, draw, row + 1, row + padRows - 1);
            const int32_t partRows = PlaceShotParts(values, plan, row, longJump, last);
            row += padRows + 2 + partRows;
            continue;
        }
        if (roll < plan.jumps + plan.holes) {
            const int32_t length = std::min(draw.Between(plan.wideGaps ? 4 : 2, 4), last - row);
            const std::vector<int32_t> lanes = SideLanes(draw, draw.Between(plan.wideGaps ? 2 : 1, 2));
            // Over a two-lane gap the outer lane may be sliders, swinging over the gap and back.
            const bool sliding = lanes.size() == 2 && !plan.sliders.empty() && draw.Percent(50);
            for (int32_t r = row; r < row + length; ++r) {
                for (int32_t lane : lanes) {
                    values[static_cast<size_t>(r)][static_cast<size_t>(lane)] = empty;
                }
                if (sliding) {
                    values[static_cast<size_t>(r)][static_cast<size_t>(lanes.front())] = SliderInto(draw, plan, lanes.front());
                }
            }
            // Inside a long two-lane gap, a mover island on the outer lane: the gap's first and
            // last rows keep it apart from the ground it would drag along.
            const std::vector<int32_t> plainMovers = sliding || lanes.size() != 2 || length < 4
                                                         ? std::vector<int32_t>{}
                                                         : PlainMovers(plan);
            if (!plainMovers.empty() && (plan.wideGaps || draw.Percent(60))) {
                const int32_t at = draw.Between(row + 1, row + 2);
                values[static_cast<size_t>(row + 1)][static_cast<size_t>(lanes.front())] = plan.ground;
                values[static_cast<size_t>(row + 2)][static_cast<size_t>(lanes.front())] = plan.ground;
                // The raised rows hold few islands: their movers follow the turns of the enemies up there.
                values[static_cast<size_t>(at)][static_cast<size_t>(lanes.front())] =
                    plan.wideGaps ? plainMovers[static_cast<size_t>((*hazardTurn >> 48) % plainMovers.size())]
                                  : Pick(draw, plainMovers);
            }
            row += length + 2;
            continue;
        }
        if (roll < plan.jumps + plan.holes + plan.hazards) {
            // A pair of edged movers across the side lanes: joined to each other, cut off from
            // the spine and from the rows around by their edges.
            const std::vector<int32_t> outerLeft = plan.movers.empty() ? std::vector<int32_t>{}
                                                                       : MoversJoinedOnly(plan, game::Direction::Right);
            const std::vector<int32_t> outerRight = plan.movers.empty() ? std::vector<int32_t>{}
                                                                        : MoversJoinedOnly(plan, game::Direction::Left);
            if (!outerLeft.empty() && !outerRight.empty() && draw.Percent(25)) {
                const int32_t first = draw.Percent(50) ? 0 : kLanes - 2;
                values[static_cast<size_t>(row)][static_cast<size_t>(first)] = Pick(draw, outerLeft);
                values[static_cast<size_t>(row)][static_cast<size_t>(first + 1)] = Pick(draw, outerRight);
                row += 3;
                continue;
            }
            const int32_t hazard = plan.hazardTiles[HazardIndex(static_cast<uint32_t>((*hazardTurn)++), plan.hazardTiles.size())];
            const Spread spread = ClassifyTile(hazard)->spread;
            const std::optional<game::TileVal> trigger = TriggerOf(hazard);
            const bool triggered = trigger && std::find(plan.triggers.begin(), plan.triggers.end(),
                                                        static_cast<int32_t>(*trigger)) != plan.triggers.end();
            if (triggered && row + 3 < last) {
                // A laser gate: two lasers down the outer lane, and beside the row before them the
                // trigger that turns them off when the ball rolls over it.
                const bool left = draw.Percent(50);
                const int32_t outer = left ? 0 : kLanes - 1;
                values[static_cast<size_t>(row)][static_cast<size_t>(left ? 1 : kLanes - 2)] = static_cast<int32_t>(*trigger);
                values[static_cast<size_t>(row + 1)][static_cast<size_t>(outer)] = hazard;
                values[static_cast<size_t>(row + 2)][static_cast<size_t>(outer)] = hazard;
                row += 4;
                continue;
            }
            const int32_t lane = SideLanes(draw, Parts(hazard) ? 1 : draw.Between(1, 2)).back();
            if (spread.shape == Spread::Shape::RowSpan) {
                // A roller sweeps its row up to a blocker: a hole on its inner side keeps the spine.
                const int32_t outer = lane < kSpineLane ? 0 : kLanes - 1;
                values[static_cast<size_t>(row)][static_cast<size_t>(outer)] = hazard;
                values[static_cast<size_t>(row)][static_cast<size_t>(outer < kSpineLane ? 1 : kLanes - 2)] = empty;
            } else if (SpreadMissesSpine(spread, lane)) {
                values[static_cast<size_t>(row)][static_cast<size_t>(lane)] = hazard;
            } else {
                const int32_t outer = lane < kSpineLane ? 0 : kLanes - 1;  // the far side lane keeps clear of it
                if (SpreadMissesSpine(spread, outer)) {
                    values[static_cast<size_t>(row)][static_cast<size_t>(outer)] = hazard;
                } else if (SpreadMissesSpine(spread, kLanes - 1 - outer)) {
                    // One that strikes towards the middle stands on the other side, striking outwards.
                    values[static_cast<size_t>(row)][static_cast<size_t>(kLanes - 1 - outer)] = hazard;
                }
            }
            row += 3;
            continue;
        }
        // A theme's own enemy; on the raised rows, whose plain rows are few, their floors beside it.
        const int32_t used = PlaceThemeEnemy(values, plan, draw, row, last, hazardTurn);
        if (used > 0 && plan.upperGround != plan.ground) {
            row += used;
            continue;
        }
        if (used == 0 && !plan.pickups.empty() && draw.Percent(plan.gems / 2)) {
            // A trail of pickups along the spine, the line a player follows for them.
            const int32_t length = std::min(draw.Between(3, 6), last - row);
            // A fragile trail would part the spine from both its sides: trails are plain pickups.
            int32_t pickup = Pick(draw, plan.pickups);
            if (Parts(pickup)) {
                const auto plain = std::find_if(plan.pickups.begin(), plan.pickups.end(), [](int32_t v) { return !Parts(v); });
                pickup = plain != plan.pickups.end() ? *plain : plan.ground;
            }
            for (int32_t r = row; r < row + length; ++r) {
                values[static_cast<size_t>(r)][kSpineLane] = pickup;
            }
            row += length;
            continue;
        }
        if (!plan.sprinkles.empty()) {
            for (int32_t lane = 0; lane < kLanes; ++lane) {
                int32_t& cell = values[static_cast<size_t>(row)][static_cast<size_t>(lane)];
                if (cell != plan.ground || !draw.Percent(plan.gems)) {
                    continue;
                }
                const int32_t sprinkle = Pick(draw, plan.sprinkles);
                if (!Parts(sprinkle) || lane == 0 || lane == kLanes - 1) {
                    cell = sprinkle;
                }
            }
        }
        // On a raised row, by chance one of the second floor's own hazards on a lane left plain;
        // the rows go on as they would without it.
        PlaceUpperHazard(values, plan, draw, row);
        if (used > 0) {
            row += used;
            continue;
        }
        ++row;
    }
}

}  // namespace

int32_t InnerPeak(const SegmentValues& values, int32_t window) {
    return ShapePeak(values, window, 0);
}

std::vector<int32_t> ShapeRows(const SegmentValues& values, int32_t emptyCorners) {
    const int32_t rows = static_cast<int32_t>(values.size());
    const auto joined = [&](int32_t row, int32_t lane) {
        if (row < 0 || row >= rows || lane < 0 || lane >= kLanes) {
            return false;
        }
        const int32_t value = values[static_cast<size_t>(row)][static_cast<size_t>(lane)];
        const game::TileReading::Kind kind = game::TileReading::Of(game::LevelBucket::MapMark(value)).kind;
        // A turn's part stands on no ground of its own: it joins no neighbour.
        // A pad stands apart; a jump in plain ground (a flight's bean) is ground to its neighbours.
        const bool apart = kind == game::TileReading::Kind::Jump &&
                           (game::TileReading::Of(game::LevelBucket::MapMark(value)).jumpRows == 0 ||
                            !game::TileReading::Joins(value, static_cast<int32_t>(game::TileVal::Ground), game::Direction::Left));
        // A tile shown without ground joins none either.
        const auto attributes = game::LevelConstructor::AttributesOf(game::LevelBucket::MapMark(value));
        const bool bare = attributes && game::LevelConstructor::GetsNoGround(attributes->dangerType);
        return kind != game::TileReading::Kind::Hole && !apart && !Parts(value) && !bare &&
               game::TileReading::Of(game::LevelBucket::MapMark(value)).rowLane < 0;
    };
    std::vector<int32_t> inner(static_cast<size_t>(rows), 0);
    for (int32_t row = 0; row < rows; ++row) {
        for (int32_t lane = 0; lane < kLanes; ++lane) {
            // Joined on all four sides, with as many of its corners empty as asked.
            const bool sides = joined(row, lane) && joined(row - 1, lane) && joined(row + 1, lane) &&
                               joined(row, lane - 1) && joined(row, lane + 1);
            int32_t empty = 0;
            for (int32_t dr : {-1, 1}) {
                for (int32_t dl : {-1, 1}) {
                    empty += joined(row + dr, lane + dl) ? 0 : 1;
                }
            }
            inner[static_cast<size_t>(row)] += sides && empty == emptyCorners ? 1 : 0;
        }
    }
    return inner;
}

int32_t ShapePeak(const SegmentValues& values, int32_t window, int32_t emptyCorners) {
    const std::vector<int32_t> inner = ShapeRows(values, emptyCorners);
    const int32_t rows = static_cast<int32_t>(values.size());
    int32_t peak = 0;
    int32_t sum = 0;
    for (int32_t row = 0; row < rows; ++row) {
        sum += inner[static_cast<size_t>(row)];
        if (row >= window) {
            sum -= inner[static_cast<size_t>(row - window)];
        }
        peak = std::max(peak, sum);
    }
    return peak;
}

namespace {

// The most of one count within the rows in use at once over any run of the world, given each
// segment's count row by row and the end segment's.
int32_t WorldPeakOfRows(const std::vector<std::vector<int32_t>>& rowsBySegment, const std::vector<int32_t>& endRows) {
    const pools::PoolKey key{game::PrefabType::Ground, game::PrefabName::TileX};  // any one key does
    const auto demandOf = [&](const std::vector<int32_t>& rows) {
        pools::SegmentDemand demand;
        demand.rows = static_cast<int32_t>(rows.size());
        demand.perRow[key] = rows;
        return demand;
    };
    std::vector<pools::SegmentDemand> segments;
    for (const std::vector<int32_t>& rows : rowsBySegment) {
        segments.push_back(demandOf(rows));
    }
    const auto peaks = pools::PeakDemand({}, segments, {demandOf(endRows)}, pools::LiveWindowRows());
    const auto found = peaks.find(key);
    return found == peaks.end() ? 0 : found->second;
}

template <class RowsOf>
int32_t WorldPeak(const std::vector<SegmentValues>& level, RowsOf rowsOf) {
    std::vector<std::vector<int32_t>> rows;
    for (const SegmentValues& values : level) {
        rows.push_back(rowsOf(values));
    }
    return WorldPeakOfRows(rows, rowsOf(MakeEndSegment()));
}

// How many cells of each row hold the value.
std::vector<int32_t> ValueRows(const SegmentValues& values, int32_t value) {
    std::vector<int32_t> rows;
    for (const ValueRow& row : values) {
        rows.push_back(static_cast<int32_t>(std::count(row.begin(), row.end(), value)));
    }
    return rows;
}

}  // namespace

int32_t WorldShapePeak(const std::vector<SegmentValues>& level, int32_t emptyCorners) {
    return WorldPeak(level, [&](const SegmentValues& values) { return ShapeRows(values, emptyCorners); });
}

int32_t WorldValuePeak(const std::vector<SegmentValues>& level, int32_t value) {
    return WorldPeak(level, [&](const SegmentValues& values) { return ValueRows(values, value); });
}

std::vector<SegmentValues> MakeLevelSegments(const WorldPlan& plan, int32_t goalLength, int32_t innerCap,
                                             int32_t cornerCap, const std::map<int32_t, int32_t>& valueCaps) {
    const int32_t window = pools::LiveWindowRows();
    std::vector<SegmentValues> segments;
    // Each made segment's counts row by row, kept so that a new one is judged against them
    // without counting them again.
    std::vector<std::vector<int32_t>> cornerRows;
    std::map<int32_t, std::vector<std::vector<int32_t>>> valueRows;
    const std::vector<int32_t> endCorners = ShapeRows(MakeEndSegment(), 1);
    int32_t total = 0;
    uint64_t seed = plan.seed * 100003u;
    uint64_t hazardTurn = plan.seed;  // worlds of one list begin their turns apart
    while (total < goalLength || segments.empty()) {
        bool made = false;
        std::string fault;
        for (int32_t attempt = 0; attempt < kAttemptsPerSegment; ++attempt) {
            uint64_t turn = hazardTurn;
            SegmentValues values = MakeSegment(plan, seed++, &turn);
            fault = FaultOf(values, plan, true);
            if (fault.empty() && InnerPeak(values, window) > innerCap) {
                // Across a segment's ends the rows are joined to none: only a stretch inside one
                // segment can show more inner ground than the rows in use at once hold.
                fault = std::to_string(InnerPeak(values, window)) + " cells of inner ground within " +
                        std::to_string(window) + " rows, the pool lends " + std::to_string(innerCap);
            }
            if (fault.empty() && ShapePeak(values, window, 1) > cornerCap) {
                // Likewise the ground joined all round but at one corner (beside a gap's corner).
                fault = std::to_string(ShapePeak(values, window, 1)) + " cells of ground with one empty corner within " +
                        std::to_string(window) + " rows, the pool lends " + std::to_string(cornerCap);
            }
            if (fault.empty() && cornerCap < std::numeric_limits<int32_t>::max()) {
                // The rows in use at once span two segments as well, in any order the world deals them.
                cornerRows.push_back(ShapeRows(values, 1));
                const int32_t peak = WorldPeakOfRows(cornerRows, endCorners);
                cornerRows.pop_back();
                if (peak > cornerCap) {
                    fault = std::to_string(peak) + " cells of ground with one empty corner within " +
                            std::to_string(window) + " rows across segments, the pool lends " + std::to_string(cornerCap);
                }
            }
            for (const auto& [value, cap] : valueCaps) {
                if (!fault.empty()) {
                    break;
                }
                std::vector<std::vector<int32_t>>& made = valueRows[value];
                made.push_back(ValueRows(values, value));
                const int32_t peak = WorldPeakOfRows(made, ValueRows(MakeEndSegment(), value));
                made.pop_back();
                if (peak > cap) {
                    fault = std::to_string(peak) + " of value " + std::to_string(value) + " within " +
                            std::to_string(window) + " rows across segments, its pool lends " + std::to_string(cap);
                }
            }
            if (fault.empty()) {
                hazardTurn = turn;
                total += static_cast<int32_t>(values.size());
                if (cornerCap < std::numeric_limits<int32_t>::max()) {
                    cornerRows.push_back(ShapeRows(values, 1));
                }
                for (const auto& [value, cap] : valueCaps) {
                    valueRows[value].push_back(ValueRows(values, value));
                }
                segments.push_back(std::move(values));
                made = true;
                break;
            }
        }
        if (!made) {
            throw ContentError(plan.file, plan.line,
                               "world " + std::to_string(plan.world) + " cannot be made: segment " +
                                   std::to_string(segments.size()) + " failed " +
                                   std::to_string(kAttemptsPerSegment) + " seeds, the last: " + fault);
        }
    }
    return segments;
}

SegmentValues MakeEndSegment() {
    SegmentValues values(4, Full(static_cast<int32_t>(game::TileVal::EndGround)));
    values.push_back(Full(static_cast<int32_t>(game::TileVal::EndEmpty)));
    values.push_back(Full(static_cast<int32_t>(game::TileVal::EndEmpty)));
    return values;
}

std::string BucketText(const std::string& title, const std::vector<SegmentValues>& segments) {
    std::string text = "# " + title + ": the first row of a segment is its far end.\n";
    for (size_t index = 0; index < segments.size(); ++index) {
        text += std::string(game::LevelBucket::kSegmentHeader) + " " + std::to_string(index) + "\n";
        const SegmentValues& values = segments[index];
        for (auto row = values.rbegin(); row != values.rend(); ++row) {
            for (int32_t lane = 0; lane < kLanes; ++lane) {
                text += (lane == 0 ? "" : ", ") + std::to_string((*row)[static_cast<size_t>(lane)]);
            }
            text += "\n";
        }
    }
    return text;
}

}  // namespace contentgen::levels
