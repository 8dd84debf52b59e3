#include "contentgen/levels/ThemeEnemyPlaces.h"

#include <gtest/gtest.h>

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
                    for (const game::TileReading::Cell& cell : reading.reach) {
                        EXPECT_NE(lane + cell.lanes, kSpineLane) << name << " on lane " << lane;
                    }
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
