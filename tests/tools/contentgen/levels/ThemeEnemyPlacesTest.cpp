#include "contentgen/levels/ThemeEnemyPlaces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <string>

#include "contentgen/levels/JumpKinds.h"
#include "contentgen/levels/LevelsStep.h"
#include "engine/runtime/EnumNames.h"
#include "level/TileVal.h"
#include "level/tiles/TileReading.h"

namespace contentgen::levels {
namespace {

namespace fs = std::filesystem;

fs::path DataRoot() {
    const char* root = std::getenv("GAME_DATA_ROOT");
    return root != nullptr ? fs::path(root) : fs::path(__FILE__).parent_path() / "../../../../data";
}

// The family a theme's own enemy is filed under, by its name (an enemy of any name, by its world).
std::string FamilyOf(const std::string& name) {
    if (game::TileReading::Of(static_cast<int32_t>(engine::ParseEnum<game::TileVal>(name))).themeWorld == 0) {
        return "enemies of any name";
    }
    if (name.find("Level50") != std::string::npos || name.find("Level52") != std::string::npos) {
        return "the packs of worlds 50 and 52";
    }
    if (name.find("Level48") != std::string::npos) {
        return "world 48's own";
    }
    return "the later worlds' own enemies";
}

// Over the generated worlds: every theme enemy the reading places stands in its own world only,
// on a side lane (scenery on an outer one), with no cell of its reach on the spine; and each family
// has values placed.
TEST(ThemeEnemyPlaces, EachFamilyStandsInItsOwnWorldOffTheSpine) {
    Context context(DataRoot(), fs::temp_directory_path() / "theme-enemies-unused");
    const auto plans = ReadPlannedWorlds(context);
    const std::vector<int32_t> goals = GoalLengths(context);
    std::map<std::string, std::set<int32_t>> placedByFamily;
    std::map<std::string, std::set<int32_t>> worldsByFamily;
    std::set<int32_t> placed;
    std::map<int32_t, int32_t> acrossSpine;  // by value, how many stand across the spine
    for (const WorldPlan& plan : plans) {
        const WorldBuckets buckets = MakeWorld(context, plan, goals[static_cast<size_t>(plan.world - 1)]);
        for (const SegmentValues& values : buckets.level) {
            for (size_t row = 0; row < values.size(); ++row) {
                for (int32_t lane = 0; lane < kLanes; ++lane) {
                    const int32_t value = values[row][static_cast<size_t>(lane)];
                    const game::TileReading& reading = game::TileReading::Of(value);
                    // World 40's hidden tiles stand in its shown stretches.
                    if (!reading.ownCells || reading.shownByButton) {
                        continue;
                    }
                    const std::string name = engine::EnumToString(static_cast<game::TileVal>(value));
                    // The last world's raised rows hold the second-floor packs of worlds 50 and 52 too.
                    EXPECT_TRUE(reading.themeWorld == 0 || reading.themeWorld == plan.world ||
                                (reading.secondFloor && plan.world == kLastWorld))
                        << name << " in world " << plan.world;
                    EXPECT_EQ(FloorsOf(values)[row][static_cast<size_t>(lane)], reading.secondFloor) << name;
                    // A door stands on the spine, which its marks leave open (and world 28's wall,
                    // which its buttons open, stands there with them).
                    const bool wall = value == static_cast<int32_t>(game::TileVal::EnemyLv28Wall2);
                    // A floor among them (a bean, a falling ground) may stand anywhere the floors do.
                    const bool floor = reading.kind == game::TileReading::Kind::Floor && !reading.gate;
                    EXPECT_TRUE(floor || (lane == kSpineLane ? reading.gate || wall : !reading.gate)) << name;
                    if (reading.scenery) {
                        EXPECT_TRUE(lane == 0 || lane == kLanes - 1) << name << " on lane " << lane;
                    }
                    // One whose reach crosses the spine from every side lane stands on an outer
                    // lane, its reach clear of the far side's two lanes, where the path goes round.
                    const int32_t outer = lane == 0 ? 0 : kLanes - 1;
                    for (const game::TileReading::Cell& cell : reading.reach) {
                        if (reading.leavesSpine) {
                            EXPECT_TRUE(lane == outer && std::abs(outer - (lane + cell.lanes)) <= kSpineLane)
                                << name << " on lane " << lane;
                        } else {
                            EXPECT_NE(lane + cell.lanes, kSpineLane) << name << " on lane " << lane;
                        }
                    }
                    acrossSpine[value] += reading.leavesSpine ? 1 : 0;
                    placed.insert(value);
                    const std::string family = FamilyOf(name) + (reading.secondFloor ? ", up on the second floor" : "");
                    placedByFamily[family].insert(value);
                    worldsByFamily[family].insert(plan.world);
                }
            }
        }
    }
    std::map<std::string, int32_t> familySize;
    for (const game::TileReading& reading : game::TileReading::All()) {
        if (reading.ownCells && !reading.shownByButton) {
            const std::string name = engine::EnumToString(static_cast<game::TileVal>(reading.value));
            ++familySize[FamilyOf(name) + (reading.secondFloor ? ", up on the second floor" : "")];
        }
        // World 40's hidden ones stand in its shown stretches, which the kinds add.
        if (reading.ownCells && reading.Placeable() && !reading.shownByButton) {
            EXPECT_EQ(placed.count(reading.value), 1u) << engine::EnumToString(static_cast<game::TileVal>(reading.value));
        }
    }
    for (const auto& [family, size] : familySize) {
        std::cout << family << ": placed " << placedByFamily[family].size() << " of " << size << ", worlds";
        for (int32_t world : worldsByFamily[family]) {
            std::cout << " " << world;
        }
        std::cout << "\n";
    }
    for (const auto& [value, count] : acrossSpine) {
        if (count > 0) {
            std::cout << engine::EnumToString(static_cast<game::TileVal>(value)) << " across the spine: " << count << "\n";
        }
    }
    EXPECT_GE(placedByFamily["the later worlds' own enemies"].size(), 150u);
    EXPECT_EQ(worldsByFamily["the later worlds' own enemies"],
              (std::set<int32_t>{9, 10, 20, 23, 25, 26, 28, 30, 32, 34, 37, 40, 42, 44, 46}));
    EXPECT_EQ(worldsByFamily["enemies of any name"], (std::set<int32_t>{20, 23, 30, 34, 44, 50, 52, 53}));
    EXPECT_EQ(worldsByFamily["enemies of any name, up on the second floor"], (std::set<int32_t>{50, 52, 53}));
    EXPECT_EQ(worldsByFamily["world 48's own"], (std::set<int32_t>{48}));
    EXPECT_EQ(worldsByFamily["the packs of worlds 50 and 52"], (std::set<int32_t>{50, 52}));
    EXPECT_EQ(worldsByFamily["the packs of worlds 50 and 52, up on the second floor"], (std::set<int32_t>{50, 52, 53}));
}

// A door on the spine: the path check rolls through its cell and keeps off the lanes its marks close.
TEST(ThemeEnemyPlaces, ADoorIsPassedOnItsCellBetweenTheLanesItCloses) {
    const int32_t ground = static_cast<int32_t>(game::TileVal::Ground);
    SegmentValues values(6);
    for (ValueRow& row : values) {
        row.fill(ground);
    }
    values[3][kSpineLane] = static_cast<int32_t>(game::TileVal::EnemyLv37Door);
    const CellGrid cells = CellsOf(values);
    EXPECT_EQ(cells[3], (LaneRow{CellKind::Deadly, CellKind::Deadly, CellKind::Floor, CellKind::Deadly, CellKind::Deadly}));
    EXPECT_TRUE(CheckPath(cells, Reach::OfBall()).passable);
}

// An enemy whose reach closes the spine from every side lane (the coiled snake's ring, the cube of
// nine's and the half round's footprints) stands on an outer lane: the rows it closes need no spine
// where a path steps across to the far side, and the path check still asks for that way.
TEST(ThemeEnemyPlaces, AnEnemyClosingTheSpineIsPassedOnTheFarSide) {
    using V = game::TileVal;
    const int32_t ground = static_cast<int32_t>(V::Ground);
    const int32_t empty = static_cast<int32_t>(V::Empty);
    const int32_t coiled = static_cast<int32_t>(V::EnemySnakerCoiled01);
    const int32_t cube = static_cast<int32_t>(V::EnemyCube9);
    const int32_t half = static_cast<int32_t>(V::EnemyHalfround);
    const int32_t radio = static_cast<int32_t>(V::EnemyRadioTower);
    WorldPlan plan;
    plan.vocabulary = {ground, empty, coiled, cube, half, radio};
    struct Case {
        const char* what;
        std::vector<std::pair<std::pair<int32_t, int32_t>, int32_t>> cells;  // (row, lane): value
        std::vector<int32_t> closed;  // rows whose spine the enemies close
        const char* fault;            // a part of the fault, "" where the segment does
    };
    const std::vector<Case> cases = {
        {"the ring on the left lane: round it on the right", {{{8, 0}, coiled}}, {7, 8, 9, 10, 11}, ""},
        {"the ring on the right lane: round it on the left", {{{8, 4}, coiled}}, {7, 8, 9, 10, 11}, ""},
        {"the cube of nine on the left lane", {{{8, 0}, cube}}, {8}, ""},
        {"the half round on the right lane", {{{8, 4}, half}}, {8}, ""},
        {"the far side holed on a row the ring closes: no way through",
         {{{8, 0}, coiled}, {{10, 3}, empty}, {{10, 4}, empty}}, {7, 8, 9, 10, 11}, "lane"},
        {"another hazard's reach on the spine still breaks it", {{{8, 1}, radio}}, {}, "breaks the spine lane"},
    };
    for (const Case& c : cases) {
        SegmentValues values(18, ValueRow{ground, ground, ground, ground, ground});
        for (const auto& [at, value] : c.cells) {
            values[static_cast<size_t>(at.first)][static_cast<size_t>(at.second)] = value;
        }
        const std::vector<bool> given = SpineGivenWay(values);
        for (int32_t row = 0; row < static_cast<int32_t>(values.size()); ++row) {
            const bool closed = std::find(c.closed.begin(), c.closed.end(), row) != c.closed.end();
            EXPECT_EQ(given[static_cast<size_t>(row)], closed) << c.what << ", row " << row;
            // The enemy closes the spine on those rows only.
            EXPECT_TRUE(c.closed.empty() ||
                        (CellsOf(values)[static_cast<size_t>(row)][kSpineLane] == CellKind::Deadly) == closed)
                << c.what << ", row " << row;
        }
        const std::string fault = FaultOf(values, plan, true);
        EXPECT_EQ(fault.empty(), std::string(c.fault).empty()) << c.what << ": " << fault;
        EXPECT_NE(fault.find(c.fault), std::string::npos) << c.what << ": " << fault;
    }
}

// Such an enemy takes its turn only where the rows it reaches hold floor from the row before them and
// end before the features' last row; elsewhere it waits, its turn kept, for a row that has the room.
TEST(ThemeEnemyPlaces, AnEnemyClosingTheSpineWaitsForRowsOfFloor) {
    using V = game::TileVal;
    const int32_t ground = static_cast<int32_t>(V::Ground);
    const int32_t coiled = static_cast<int32_t>(V::EnemySnakerCoiled01);
    WorldPlan plan;
    plan.themeEnemies = {coiled, static_cast<int32_t>(V::EnemyRetroSnaker01)};
    plan.themeEnemyChance = 100;
    struct Case {
        const char* what;
        int32_t row;
        int32_t last;
        int32_t holeRow;  // a hole on lane 1 (-1: none)
        int32_t used;
    };
    for (const Case& c : {Case{"plain rows", 6, 16, -1, 6}, Case{"its last ring row at the features' end", 6, 9, -1, 0},
                          Case{"a hole on the row before the ring", 6, 16, 4, 0},
                          Case{"a hole under the ring", 6, 16, 9, 0}}) {
        SegmentValues values(18, ValueRow{ground, ground, ground, ground, ground});
        if (c.holeRow >= 0) {
            values[static_cast<size_t>(c.holeRow)][1] = static_cast<int32_t>(V::Empty);
        }
        Draw draw(7);
        uint64_t turn = 0;
        EXPECT_EQ(PlaceThemeEnemy(values, plan, draw, c.row, c.last, &turn), c.used) << c.what;
        const ValueRow& row = values[static_cast<size_t>(c.row)];
        const bool stands = row[0] == coiled || row[kLanes - 1] == coiled;
        EXPECT_EQ(stands, c.used > 0) << c.what;
        EXPECT_EQ(turn >> 32, c.used > 0 ? 1u : 0u) << c.what << ": the snake's turn is kept until it stands";
    }
}

TEST(ThemeEnemyPlaces, AReachOffTheTrackOrBesideTheGuardedLaneMissesIt) {
    Spread spread;
    spread.shape = Spread::Shape::Cells;
    spread.cells = {{0, -1}, {2, 0}};
    EXPECT_TRUE(ReachMissesLane(spread, 0, kSpineLane));   // its reach leaves the track
    EXPECT_FALSE(ReachMissesLane(spread, 3, kSpineLane));  // one lane in: the spine
    EXPECT_FALSE(ReachMissesLane(spread, kSpineLane, kSpineLane));
    EXPECT_TRUE(ReachMissesLane(spread, 4, kSpineLane));
}

}  // namespace
}  // namespace contentgen::levels
