/*
 * Turns the rows of the kinds table into entries of the world plans, then draws from those entries
 * while a segment is built. AddWorldKinds looks up each tile name, Add files its value by what its
 * TileReading says, and the finished plans are then checked as a whole. DrawLongJump, PlaceAirGems
 * and PlaceReversed share the Draw handed in by the caller, so the order of their draws decides
 * what a seed produces. An empty list or a zero in the plan means the world lacks that kind, and
 * then nothing is drawn for it.
 */
#include "contentgen/levels/JumpKinds.h"

#include <algorithm>
#include <sstream>

#include "contentgen/levels/BackJumps.h"
#include "contentgen/levels/DoubleJumps.h"
#include "contentgen/levels/CloneKinds.h"
#include "contentgen/levels/LevelsStep.h"
#include "contentgen/levels/ShotKinds.h"
#include "contentgen/levels/ShownTiles.h"
#include "contentgen/levels/ThemeEnemyPlaces.h"
#include "contentgen/levels/SpeedBeans.h"
#include "contentgen/levels/UpperHazards.h"
#include "engine/runtime/EnumNames.h"
#include "level/LevelBucket.h"
#include "level/TileVal.h"
#include "level/tiles/TileReading.h"

namespace contentgen::levels {
namespace {

// The share of jump rows that are a long jump, where the world has them.
constexpr int32_t kLongJumpPercent = 35;
constexpr int32_t kFlightPercent = 60;  // of the long jump rows a flight fits in, where the world has one
// The share of jump rows whose arc carries air gems, and the most of them under one arc.
constexpr int32_t kAirGemPercent = 50;
constexpr int32_t kMostAirGems = 3;

// The share of segments that hold a reversed stretch, where the world has them, and its rows
// between its start and its end.
constexpr int32_t kReversedPercent = 40;
constexpr int32_t kReversedRowsMin = 12;
constexpr int32_t kReversedRowsMax = 24;

// "5-12 14 27-53": the worlds of a row.
std::vector<int32_t> WorldsOf(const DataFile::Row& row) {
    std::istringstream spans(row.Text("worlds"));
    std::vector<int32_t> worlds;
    std::string span;
    while (spans >> span) {
        // A span without a dash leaves `dash` at npos, so substr takes the whole text as the first
        // world and `last` repeats it. "14" gives 14 to 14, and "5-12" gives 5 to 12.
        const size_t dash = span.find('-');
        int32_t first = 0;
        int32_t last = 0;
        try {
            first = std::stoi(span.substr(0, dash));
            last = dash == std::string::npos ? first : std::stoi(span.substr(dash + 1));
        } catch (const std::exception&) {
            row.Fail("\"" + span + "\" is no world or span of worlds");
        }
        // A span that runs backwards, such as "9-5", is refused here too. Overlapping spans pass:
        // "5-8 7" yields world 7 twice, and Add then refuses the second as a duplicate.
        if (first < 1 || last > game::LevelBucket::kWorlds || last < first) {
            row.Fail("\"" + span + "\" is outside the worlds 1.." + std::to_string(game::LevelBucket::kWorlds));
        }
        for (int32_t world = first; world <= last; ++world) {
            worlds.push_back(world);
        }
    }
    return worlds;
}

// Files the value in the plan's lists as the generator places it.
void Add(const DataFile::Row& row, const std::string& name, int32_t value, WorldPlan& plan) {
    const game::TileReading& reading = game::TileReading::Of(value);
    if (!reading.Placeable()) {
        row.Fail("\"" + name + "\" is not placed by the generator: " + reading.notPlaceable);
    }
    if (plan.authored) {
        row.Fail("world " + std::to_string(plan.world) + " is authored: its buckets hold what they hold");
    }
    // The vocabulary doubles as the record of what the world already lists, whichever list the
    // value went to.
    if (std::find(plan.vocabulary.begin(), plan.vocabulary.end(), value) != plan.vocabulary.end()) {
        row.Fail("\"" + name + "\" is listed twice for world " + std::to_string(plan.world));
    }
    // The first matching branch takes the value, so the order of the tests matters: the narrow
    // kinds stand before the broad floor and hazard ones. Moving a branch can send a value to
    // another list without any error.
    if (reading.edgesStretch) {
        // These four values open a stretch, and any other value with edgesStretch closes one. A
        // new opening tile has to be added here, or it is filed as an end.
        const bool start = value == static_cast<int32_t>(game::TileVal::BeanLv32StartReverse) ||
                           value == static_cast<int32_t>(game::TileVal::BeanLv40ShowButton) ||
                           value == static_cast<int32_t>(game::TileVal::BeanLv34FatherChristmaShow) ||
                           value == static_cast<int32_t>(game::TileVal::BeanLv25BrigdeUp);
        int32_t& edge = start ? plan.stretchStart : plan.stretchEnd;
        if (edge != 0) {
            row.Fail("world " + std::to_string(plan.world) + " has a stretch's " + (start ? "start" : "end") + " already");
        }
        edge = value;
    } else if (reading.shownByButton) {
        plan.shownTiles.push_back(value);
    } else if (AddOwnBean(reading, value, plan)) {
    } else if (reading.backJump) {
        plan.backJumps.push_back(value);
    } else if (reading.lift) {
        plan.lifts.push_back(value);
    } else if (AddCloneBean(reading, value, plan)) {
    } else if (reading.kind == game::TileReading::Kind::Jump && reading.jumpRows > 0 && !reading.secondFloor) {
        // A normal jump reads as 0 jumpRows, so it does not count as a long one.
        plan.longJumps.push_back(value);
    } else if (reading.kind == game::TileReading::Kind::Floor && reading.pickup && reading.slides) {
        plan.sliders.push_back(value);
    } else if (reading.kind == game::TileReading::Kind::Floor && value == static_cast<int32_t>(game::TileVal::PickupAirBig)) {
        // Tested before the general pickup branch, which would file an air gem among the ground
        // pickups if its reading marks it as a pickup.
        plan.airPickups.push_back(value);
    } else if (reading.kind == game::TileReading::Kind::Floor && reading.pickup && !reading.secondFloor) {
        // A ground pickup goes into both lists, while a plain floor further down goes into
        // sprinkles alone.
        plan.sprinkles.push_back(value);
        plan.pickups.push_back(value);
    } else if (StandsWithShot(value)) {
        // placed with the world's shot
    } else if (IsUpperHazard(value)) {
        plan.upperHazards.push_back(value);
    } else if (reading.ownCells && reading.themeWorld == 0 && reading.secondFloor) {
        plan.upperSprinkles.push_back(value);  // a floor of the raised rows
    } else if (reading.ownCells && reading.themeWorld == 0) {
        plan.themeEnemies.push_back(value);  // among the world's own enemies, on rows left plain
    } else if (reading.kind == game::TileReading::Kind::Hazard && reading.slides && !reading.secondFloor) {
        plan.sliders.push_back(value);
    } else if (reading.secondFloor && (reading.drags || reading.slides)) {
        (reading.drags ? plan.upperMovers : plan.upperSliders).push_back(value);  // over the raised rows' gaps
    } else if (reading.kind == game::TileReading::Kind::Floor && !reading.pickup && !reading.secondFloor &&
               !reading.ownCells) {
        plan.sprinkles.push_back(value);
    } else {
        row.Fail("\"" + name + "\" is no long jump, speed bean, moving or air gem, own enemy, floor, second-floor slider, mover or hazard");
    }
    // Reached for each accepted value, including those that stand with a shot and are put in no
    // list here.
    plan.vocabulary.push_back(value);
}

}  // namespace

std::vector<WorldPlan> ReadPlannedWorlds(const Context& context) {
    // The plans have to exist first: a kinds row can only add to a world that already has one.
    std::vector<WorldPlan> plans = ReadWorldPlans(*context.Data(kPlanFile));
    AddWorldKinds(plans, *context.Data(kKindsFile));
    return plans;
}

void AddWorldKinds(std::vector<WorldPlan>& plans, const DataFile& kinds) {
    for (const DataFile::Row& row : kinds.Rows()) {
        const std::string& name = row.Text("tile");
        game::TileVal value{};
        // The second test refuses a bare number. "12" may parse as the value 12, but the table
        // must give the name.
        if (!engine::TryParseEnum(name, value) || std::to_string(static_cast<int32_t>(value)) == name) {
            row.Fail("\"" + name + "\" is not a tile value name");
        }
        for (int32_t world : WorldsOf(row)) {
            auto plan = std::find_if(plans.begin(), plans.end(), [world](const WorldPlan& p) { return p.world == world; });
            if (plan == plans.end()) {
                // The dereference of `plan` below relies on Fail not returning.
                row.Fail("world " + std::to_string(world) + " has no plan");
            }
            Add(row, name, static_cast<int32_t>(value), *plan);
        }
    }
    // Worked out after all rows are in, because the chance depends on the final number of theme
    // enemies.
    for (WorldPlan& plan : plans) {
        plan.themeEnemyChance = ThemeEnemyChance(plan.hazards, plan.themeEnemies.size());
    }
    for (const WorldPlan& plan : plans) {
        if (!plan.airPickups.empty() && (plan.jumps == 0 || plan.jumpTiles.empty())) {
            kinds.Fail(0, "world " + std::to_string(plan.world) + " has air gems but no jump rows to hold them");
        }
        // True when exactly one of the two is set; a world with neither has no stretch and passes.
        if ((plan.stretchStart == 0) != (plan.stretchEnd == 0)) {
            kinds.Fail(0, "world " + std::to_string(plan.world) + " needs both a stretch's start and its end");
        }
        if (!plan.shownTiles.empty() && plan.stretchStart != static_cast<int32_t>(game::TileVal::BeanLv40ShowButton)) {
            kinds.Fail(0, "world " + std::to_string(plan.world) + " has hidden tiles but no show buttons to show them");
        }
        if (plan.gift != 0 && plan.stretchStart == 0) {
            kinds.Fail(0, "world " + std::to_string(plan.world) + " has a gift box but no stretch to hold it");
        }
        // CloneFault and ShotFault return the rest of the message, or null when the plan is in
        // order.
        if (const char* fault = CloneFault(plan); fault != nullptr) {
            kinds.Fail(0, "world " + std::to_string(plan.world) + " " + fault);
        }
        if (const char* fault = ShotFault(plan); fault != nullptr) {
            kinds.Fail(0, "world " + std::to_string(plan.world) + " " + fault);
        }
        if (!plan.upperHazards.empty() && plan.upIn == 0) {
            kinds.Fail(0, "world " + std::to_string(plan.world) + " has second-floor hazards but no raised rows");
        }
        if (!plan.longJumps.empty() && plan.jumps == 0) {
            kinds.Fail(0, "world " + std::to_string(plan.world) + " has long jumps but no jump rows");
        }
    }
}

JumpGrid JumpsOf(const SegmentValues& values) {
    JumpGrid jumps(values.size());
    for (size_t row = 0; row < values.size(); ++row) {
        for (size_t lane = 0; lane < static_cast<size_t>(kLanes); ++lane) {
            // The cell's value goes through MapMark first, so the reading looked up is that of the
            // mark it returns.
            jumps[row][lane] = game::TileReading::Of(game::LevelBucket::MapMark(values[row][lane])).jumpRows;
        }
    }
    return jumps;
}

int32_t DrawLongJump(const WorldPlan& plan, Draw& draw, int32_t room) {
    // The empty list is tested before the draw, so a plan without long jumps uses up no random
    // number here.
    if (plan.longJumps.empty() || !draw.Percent(kLongJumpPercent)) {
        return 0;
    }
    if (const int32_t shot = DrawShot(plan, draw, room); shot != 0) {
        return shot;  // a world's own shot before the generic long jumps
    }
    // A flight needs most of a segment: where one fits, it is drawn first.
    for (int32_t jump : plan.longJumps) {
        const int32_t rows = game::TileReading::Of(jump).jumpRows;
        // The jump must be shorter than the room, not equal to it: one of 20 rows needs a room of
        // 21. The chance is drawn only for a flight that fits, and separately for each.
        if (rows >= game::TileReading::kFlightRows && rows < room && draw.Percent(kFlightPercent)) {
            return jump;
        }
    }
    if (const int32_t own = DrawOwnJump(plan, draw, room); own != 0) {
        return own;
    }
    // The pick is not repeated when it does not fit. With jumps of 5 and 9 rows and a room of 8,
    // half of the picks return 0 and the row gets no long jump.
    const int32_t pick = plan.longJumps[static_cast<size_t>(draw.Between(0, static_cast<int32_t>(plan.longJumps.size()) - 1))];
    return game::TileReading::Of(pick).jumpRows < room ? pick : 0;
}

void PlaceAirGems(SegmentValues& values, const WorldPlan& plan, Draw& draw, int32_t first, int32_t last) {
    if (plan.airPickups.empty() || last < first || !draw.Percent(kAirGemPercent)) {
        return;
    }
    // Around the arc's top, where the ball flies over the spine.
    const int32_t count = std::min(kMostAirGems, last - first + 1);
    // Centres the gems. Rows 10 to 16 are seven, so three gems start at 10 + (7 - 3) / 2 = 12 and
    // fill 12 to 14. An odd remainder rounds towards `first`.
    const int32_t from = first + (last - first + 1 - count) / 2;
    const int32_t gem = plan.airPickups[static_cast<size_t>(draw.Between(0, static_cast<int32_t>(plan.airPickups.size()) - 1))];
    for (int32_t row = from; row < from + count; ++row) {
        int32_t& cell = values[static_cast<size_t>(row)][static_cast<size_t>(kSpineLane)];
        // Only plain ground is replaced, so whatever already stands on the spine stays and the arc
        // gets fewer gems.
        if (cell == plan.ground) {
            cell = gem;
        }
    }
}

bool PlaceReversed(SegmentValues& values, const WorldPlan& plan, Draw& draw,
                   const std::function<void(int32_t first, int32_t last)>& features) {
    const int32_t rows = static_cast<int32_t>(values.size());
    if (plan.stretchStart == 0 || !draw.Percent(kReversedPercent)) {
        return false;
    }
    const int32_t length = draw.Between(kReversedRowsMin, kReversedRowsMax);
    // A run-up before the start, a row after each of the two, the exit rows after the end.
    const int32_t latest = rows - kExitRows - 2 - length;
    // Nothing has been written yet, so on false the segment is as the caller left it, though the
    // draws so far are spent.
    if (latest < kRunUpRows + 2) {
        return false;
    }
    const int32_t start = draw.Between(kRunUpRows + 2, latest);
    // The end row is `length` rows after the start row: start 20 and length 12 give end 32.
    const int32_t end = start + length;
    values[static_cast<size_t>(start)].fill(plan.stretchStart);
    values[static_cast<size_t>(end)].fill(plan.stretchEnd);
    PlaceGift(values, plan, start + 1);
    // The ranges leave out their last row, which keeps the rows beside both edges free of
    // features. With start 20 and end 32, features fill up to 18, then 22 to 30, then from 34; row
    // 21 is left to the gift. At the latest start the last range is empty.
    features(kRunUpRows, start - 1);
    features(start + 2, end - 1);
    PlaceShownTiles(values, plan, draw, start, end);
    features(end + 2, rows - kExitRows);
    return true;
}

}  // namespace contentgen::levels
