/*
 * Turns the rows of a data file into one checked plan per world, in world order. ReadWorldPlans
 * fills in a plan's numbers, ReadTiles sorts the listed tile names into the plan's lists by what
 * each tile does, and the Add functions then complete it. ReadTiles and AddThemeEnemies read
 * fields set before them, so the order of the steps matters. Bad input ends in Fail, which the
 * code relies on not returning.
 */
#include "contentgen/levels/WorldPlan.h"

#include <algorithm>
#include <sstream>

#include "contentgen/levels/CrownPlaces.h"
#include "contentgen/levels/GoalCells.h"
#include "contentgen/levels/PathCheck.h"
#include "contentgen/levels/ThemeEnemyPlaces.h"
#include "engine/runtime/EnumNames.h"
#include "level/LevelBucket.h"
#include "level/TileVal.h"
#include "level/tiles/TileReading.h"

namespace contentgen::levels {
namespace {

// Both ends are allowed: with 0..25, 25 comes back and 26 fails, naming the column, the value and
// the range.
int32_t Bounded(const DataFile::Row& row, std::string_view column, int32_t low, int32_t high) {
    const int32_t value = row.Int(column);
    if (value < low || value > high) {
        row.Fail(std::string(column) + " " + std::to_string(value) + " is outside " + std::to_string(low) + ".." +
                 std::to_string(high));
    }
    return value;
}

// Needs plan.hazards and plan.jumps already read, since the last checks hold them against the
// lists filled here. An empty column skips the loop and fails for want of Ground.
void ReadTiles(const DataFile::Row& row, WorldPlan& plan) {
    std::istringstream names(row.Text("tiles"));
    std::string name;
    bool hasGround = false;
    while (names >> name) {
        game::TileVal value{};
        // The second test refuses a value given as its own decimal number where a name belongs.
        if (!engine::TryParseEnum(name, value) || std::to_string(static_cast<int32_t>(value)) == name) {
            row.Fail("\"" + name + "\" is not a tile value name");
        }
        const int32_t number = static_cast<int32_t>(value);
        const auto tile = ClassifyTile(number);
        if (!tile || tile->kind == CellKind::Hole || tile->kind == CellKind::Other) {
            row.Fail("\"" + name + "\" is no floor, jump, hazard or island mover the path check can follow");
        }
        if (!tile->notPlaceable.empty()) {
            row.Fail("\"" + name + "\" is not placed by the generator: " + tile->notPlaceable);
        }
        if (game::TileReading::Of(number).shownByButton) {
            row.Fail("\"" + name + "\" is built hidden: only world 40's show buttons show it, in their stretches (kinds.csv)");
        }
        // The vocabulary doubles as the record of what was listed; it holds numbers, so two names
        // of one value would also clash.
        if (std::find(plan.vocabulary.begin(), plan.vocabulary.end(), number) != plan.vocabulary.end()) {
            row.Fail("\"" + name + "\" is listed twice");
        }
        plan.vocabulary.push_back(number);
        // The floor of a pipe's end tells its direction: the pipe up has its entry on the main
        // floor and its exit on the second, the pipe down the other way round.
        if (tile->kind == CellKind::CarryIn) {
            (tile->secondFloor ? plan.downIn : plan.upIn) = number;
        } else if (tile->kind == CellKind::CarryOut) {
            (tile->secondFloor ? plan.upOut : plan.downOut) = number;
        } else if (tile->secondFloor) {
            if (value == game::TileVal::SecondGroundTile) {
                plan.upperGround = number;
            } else if (game::TileReading::Of(number).drags) {
                // Movers and sliders are picked out before the kind is asked, so one that reads as
                // Floor does not end up among the sprinkles.
                plan.upperMovers.push_back(number);
            } else if (game::TileReading::Of(number).slides) {
                plan.upperSliders.push_back(number);
            } else if (tile->kind == CellKind::Floor) {
                plan.upperSprinkles.push_back(number);
                if (tile->pickup) {
                    plan.upperPickups.push_back(number);
                }
            } else if (tile->kind == CellKind::Jump) {
                plan.upperJumps.push_back(number);
            } else {
                row.Fail("\"" + name + "\" stands on the second floor, where the generator places floors, jumps, sliders and movers only");
            }
        } else if (tile->rowLane >= 0) {
            plan.turnRow.push_back(number);
        } else if (tile->passStart) {
            plan.passStart = number;
        } else if (value == game::TileVal::BackwardQueryLv26shunyiEnd) {
            plan.passEnd = number;
        } else if (value == game::TileVal::Ground) {
            hasGround = true;
        } else if (value == game::TileVal::TriggerRedLaser || value == game::TileVal::TriggerGreenLaser) {
            plan.triggers.push_back(number);
        } else if (game::TileReading::Of(number).drags) {
            plan.movers.push_back(number);
        } else if (game::TileReading::Of(number).slides) {
            plan.sliders.push_back(number);
        } else if (tile->kind == CellKind::Floor) {
            plan.sprinkles.push_back(number);
            if (tile->pickup) {
                plan.pickups.push_back(number);
            }
        } else if (tile->kind == CellKind::Jump) {
            plan.jumpTiles.push_back(number);
        } else {
            // Besides hazards, a main-floor BackJump or Lift that passed the checks above lands
            // here too.
            plan.hazardTiles.push_back(number);
        }
    }
    if (!plan.turnRow.empty()) {
        if (plan.turnRow.size() != static_cast<size_t>(kLanes)) {
            row.Fail("a turn needs all five of its parts, one a lane");
        }
        // The parts may be listed in any order: lanes 3, 0, 4, 1, 2 come out as 0 to 4.
        std::sort(plan.turnRow.begin(), plan.turnRow.end(), [](int32_t a, int32_t b) {
            return game::TileReading::Of(a).rowLane < game::TileReading::Of(b).rowLane;
        });
    }
    // 0 means not listed, so this fails when just one of the two is there and passes with both or
    // neither.
    if ((plan.passStart == 0) != (plan.passEnd == 0)) {
        row.Fail("a teleport needs both its start and its end");
    }
    // A single upper floor or jump tile is enough to ask for all four pipe ends and the upper
    // ground.
    const bool anyUpper = plan.upIn != 0 || plan.upOut != 0 || plan.downIn != 0 || plan.downOut != 0 ||
                          plan.upperGround != 0 || !plan.upperSprinkles.empty() || !plan.upperJumps.empty();
    if (anyUpper && (plan.upIn == 0 || plan.upOut == 0 || plan.downIn == 0 || plan.downOut == 0 || plan.upperGround == 0)) {
        row.Fail("the second floor needs both its pipes, each with its entry and exit, and SecondGroundTile");
    }
    if (!hasGround) {
        row.Fail("the tiles must include Ground");
    }
    plan.ground = static_cast<int32_t>(game::TileVal::Ground);
    plan.vocabulary.push_back(static_cast<int32_t>(game::TileVal::Empty));
    if (plan.hazards > 0 && plan.hazardTiles.empty()) {
        row.Fail("hazards asked for but no hazard tile listed");
    }
    if (plan.jumps > 0 && plan.jumpTiles.empty()) {
        row.Fail("jumps asked for but no jump tile listed");
    }
}

}  // namespace

std::vector<WorldPlan> ReadWorldPlans(const DataFile& file) {
    std::vector<WorldPlan> plans;
    for (const DataFile::Row& row : file.Rows()) {
        WorldPlan plan;
        plan.file = file.name();
        plan.line = row.line();
        plan.world = Bounded(row, "world", 1, game::LevelBucket::kWorlds);
        for (const WorldPlan& other : plans) {
            if (other.world == plan.world) {
                row.Fail("world " + std::to_string(plan.world) + " is planned twice (line " +
                         std::to_string(other.line) + ")");
            }
        }
        // Starting at 0 keeps a negative number from wrapping in the cast; the top is the largest
        // int32_t.
        plan.seed = static_cast<uint64_t>(Bounded(row, "seed", 0, 2147483647));
        const std::string& source = row.Text("source");
        if (source != "generated" && source != "authored") {
            row.Fail("source \"" + source + "\" is neither generated nor authored");
        }
        plan.authored = source == "authored";
        plan.rowsMin = Bounded(row, "rows_min", kShortestSegment, kLongestSegment);
        plan.rowsMax = Bounded(row, "rows_max", kShortestSegment, kLongestSegment);
        if (plan.rowsMax < plan.rowsMin) {
            row.Fail("rows_max " + std::to_string(plan.rowsMax) + " is below rows_min " +
                     std::to_string(plan.rowsMin));
        }
        plan.holes = Bounded(row, "holes", 0, 25);
        plan.hazards = Bounded(row, "hazards", 0, 25);
        plan.jumps = Bounded(row, "jumps", 0, 12);
        plan.gems = Bounded(row, "gems", 0, 50);
        plan.checkpointEvery = Bounded(row, "checkpoint_every", 0, 2000);
        // Has to come before AddThemeEnemies, which checks the vocabulary to avoid doubles and
        // drops the upper enemies where upIn is 0. That call also uses hazards: 10 with 9
        // main-floor enemies gives a chance of 10 + 9 / 3 = 13, while 25 with 24 is cut from 33 to
        // 30.
        ReadTiles(row, plan);
        AddCrownPlace(plan);
        AddGoalCells(plan);
        AddThemeEnemies(plan);
        plans.push_back(std::move(plan));
    }
    // Duplicates and numbers out of range have failed already, so past this loop there is exactly
    // one plan for each world.
    for (int32_t world = 1; world <= game::LevelBucket::kWorlds; ++world) {
        if (std::none_of(plans.begin(), plans.end(), [world](const WorldPlan& p) { return p.world == world; })) {
            file.Fail(0, "world " + std::to_string(world) + " has no plan");
        }
    }
    // With each world there once, the plan of world w ends up at index w - 1.
    std::sort(plans.begin(), plans.end(), [](const WorldPlan& a, const WorldPlan& b) { return a.world < b.world; });
    return plans;
}

}  // namespace contentgen::levels
