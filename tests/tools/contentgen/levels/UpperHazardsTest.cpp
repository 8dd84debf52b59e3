#include "contentgen/levels/UpperHazards.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include <unistd.h>

#include "contentgen/levels/JumpKinds.h"
#include "contentgen/levels/LevelsStep.h"
#include "engine/runtime/EnumNames.h"
#include "level/TileVal.h"
#include "level/tiles/TileReading.h"

namespace contentgen::levels {
namespace {

namespace fs = std::filesystem;
using V = game::TileVal;

fs::path DataRoot() {
    const char* root = std::getenv("GAME_DATA_ROOT");
    return root != nullptr ? fs::path(root) : fs::path(__FILE__).parent_path() / "../../../../data";
}

// Whether a cell of the spread of a hazard on `lane` lies on the spine (the lane itself included).
bool ReachesSpine(const TileClass& tile, int32_t lane) {
    CellGrid cells(3, LaneRow{CellKind::Floor, CellKind::Floor, CellKind::Floor, CellKind::Floor, CellKind::Floor});
    std::vector<std::array<Spread, kLanes>> spreads(3);
    cells[1][static_cast<size_t>(lane)] = CellKind::Deadly;
    spreads[1][static_cast<size_t>(lane)] = tile.spread;
    const CellGrid spread = ApplySpreads(cells, spreads);
    for (const LaneRow& row : spread) {
        if (row[kSpineLane] == CellKind::Deadly) {
            return true;
        }
    }
    return false;
}

// Over the worlds that raise rows: each of the second floor's own hazards stands up there only,
// on a side lane, its sweep off the spine (a roller stopped by the gap beside it), and each is
// placed somewhere.
TEST(UpperHazards, StandOnTheRaisedRowsOffTheSpine) {
    const fs::path out = fs::temp_directory_path() / ("upper-hazards-" + std::to_string(::getpid()));
    Context context(DataRoot(), out);
    const auto plans = ReadPlannedWorlds(context);
    const std::vector<int32_t> goals = GoalLengths(context);
    std::map<int32_t, std::set<int32_t>> worldsOf;
    for (const WorldPlan& plan : plans) {
        const WorldBuckets buckets = MakeWorld(context, plan, goals[static_cast<size_t>(plan.world - 1)]);
        for (const SegmentValues& values : buckets.level) {
            const FloorGrid floors = FloorsOf(values);
            for (size_t row = 0; row < values.size(); ++row) {
                for (int32_t lane = 0; lane < kLanes; ++lane) {
                    const int32_t value = values[row][static_cast<size_t>(lane)];
                    if (!IsUpperHazard(value)) {
                        continue;
                    }
                    const std::string name = engine::EnumToString(static_cast<V>(value));
                    worldsOf[value].insert(plan.world);
                    EXPECT_TRUE(floors[row][static_cast<size_t>(lane)]) << name << " in world " << plan.world;
                    EXPECT_NE(plan.upIn, 0) << name << " in world " << plan.world;
                    const TileClass tile = *ClassifyTile(value);
                    if (tile.spread.shape == Spread::Shape::RowSpan) {
                        ASSERT_TRUE(lane == 0 || lane == kLanes - 1) << name;
                        EXPECT_EQ(values[row][static_cast<size_t>(lane == 0 ? 1 : kLanes - 2)],
                                  static_cast<int32_t>(V::Empty))
                            << name << ": no gap beside it in world " << plan.world;
                    } else {
                        EXPECT_FALSE(ReachesSpine(tile, lane)) << name << " on lane " << lane;
                    }
                }
            }
        }
    }
    fs::remove_all(out);
    for (V value : {V::SecondFloor_594_Laser, V::Second_EnemyDestroy3, V::Enemy_586_Level50GunlunLeft,
                    V::Enemy_587_Level50GunlunRight}) {
        EXPECT_FALSE(worldsOf[static_cast<int32_t>(value)].empty()) << engine::EnumToString(value);
    }
    std::set<int32_t> worlds;
    for (const auto& [value, in] : worldsOf) {
        worlds.insert(in.begin(), in.end());
    }
    EXPECT_EQ(worlds, (std::set<int32_t>{50, 52, 53}));
    EXPECT_EQ(worldsOf[static_cast<int32_t>(V::Enemy_586_Level50GunlunLeft)].count(50), 1u);
}

// On a raised row an enemy of the theme stands on already, the hazard takes a plain side lane; a
// plan for the main floor places none.
TEST(UpperHazards, TakeOnlyAPlainSideLaneOfARaisedRow) {
    WorldPlan plan;
    plan.ground = plan.upperGround = static_cast<int32_t>(V::SecondGroundTile);
    plan.upperHazards = {static_cast<int32_t>(V::Second_EnemyDestroy3)};
    const int32_t enemy = static_cast<int32_t>(V::Second_Enemy_628_Level52_Dapao);
    int32_t placed = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SegmentValues values(1);
        values[0].fill(plan.ground);
        values[0][0] = enemy;
        if (!PlaceUpperHazard(values, plan, Draw(seed), 0)) {
            continue;
        }
        ++placed;
        // The wall strikes around it: only the far outer lane keeps the spine clear.
        EXPECT_EQ(values[0][0], enemy);
        EXPECT_EQ(values[0][kLanes - 1], static_cast<int32_t>(V::Second_EnemyDestroy3));
    }
    EXPECT_GT(placed, 0);
    WorldPlan main = plan;
    main.ground = static_cast<int32_t>(V::Ground);
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SegmentValues values(1);
        values[0].fill(main.ground);
        EXPECT_FALSE(PlaceUpperHazard(values, main, Draw(seed), 0));
    }
}

}  // namespace
}  // namespace contentgen::levels
