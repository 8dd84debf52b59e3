#include "contentgen/pools/PoolDemand.h"

#include <gtest/gtest.h>

#include <string>

#include "level/TileVal.h"

namespace contentgen::pools {
namespace {

using game::PrefabName;
using game::PrefabType;

game::SegmentTiles Tiles(std::initializer_list<std::initializer_list<game::TileVal>> rows) {
    game::SegmentTiles tiles(static_cast<int32_t>(rows.size()), 5);
    int32_t r = 0;
    for (const auto& row : rows) {
        int32_t c = 0;
        for (game::TileVal value : row) {
            tiles(r, c++) = static_cast<int32_t>(value);
        }
        ++r;
    }
    return tiles;
}

using Theme = game::LevelDesigner::Theme;

game::LevelDesigner::WorldTheme Themes(std::vector<Theme> themes) {
    return game::LevelDesigner::WorldTheme(std::move(themes));
}

// A theme at a distance with only trees, towers or the alternative ground switched on.
Theme Plain(int32_t distance, int32_t number) {
    return Theme(distance, number, 1.0f);
}
Theme Trees(int32_t distance, int32_t number) {
    return Theme(distance, number, 1.0f, true);
}
Theme AltGround(int32_t distance, int32_t number) {
    return Theme(distance, number, 1.0f, false, true, true);
}

std::map<PoolKey, std::vector<int32_t>> EnemyDemand(const SegmentDemand& demand) {
    std::map<PoolKey, std::vector<int32_t>> enemies;
    for (const auto& [key, rows] : demand.perRow) {
        if (key.kind == PrefabType::Enemy) {
            enemies.emplace(key, rows);
        }
    }
    return enemies;
}

constexpr game::TileVal G = game::TileVal::Ground;
constexpr game::TileVal R = game::TileVal::EnemyRiser;

// Risers under a hammer theme and under a tree theme: the tree theme's coin toss picks either
// small tree, so both are asked for in every riser cell; rows count from the ball's side.
TEST(PoolDemand, DryRunCollectsEveryTemplateATileMayAskForByRow) {
    const auto tiles = Tiles({{G, R, G, G, G}, {G, G, G, R, G}, {R, G, G, G, R}});
    const auto looks = ThemeCases(Themes({Plain(0, 1), Trees(100, 3)}));
    SegmentDemand demand;
    {
        DryRun run(1, looks);
        demand = run.Demand(tiles);
    }
    EXPECT_EQ(demand.rows, 3);
    const std::vector<int32_t> perRow{2, 1, 1};
    const std::map<PoolKey, std::vector<int32_t>> expected{
        {{PrefabType::Enemy, PrefabName::Riser}, perRow},
        {{PrefabType::Enemy, PrefabName::TreeSmall1}, perRow},
        {{PrefabType::Enemy, PrefabName::TreeSmall2}, perRow},
    };
    EXPECT_EQ(EnemyDemand(demand), expected);
    int32_t ground = 0;
    for (const auto& [key, rows] : demand.perRow) {
        ground += key.kind == PrefabType::Ground ? 1 : 0;
        EXPECT_NE(key.name, PrefabName::TileOD) << "no theme of this world has the alternative ground";
    }
    EXPECT_GT(ground, 0);
}

// The alternative ground of a theme replaces every ground shape that is not fragile.
TEST(PoolDemand, AltGroundThemeAsksForTheAltGroundTile) {
    const auto tiles = Tiles({{G, G, G, G, G}, {G, G, G, G, G}});
    DryRun run(2, ThemeCases(Themes({AltGround(0, 5)})));
    const SegmentDemand demand = run.Demand(tiles);
    const auto found = demand.perRow.find({PrefabType::Ground, PrefabName::TileOD});
    ASSERT_NE(found, demand.perRow.end());
    EXPECT_EQ(found->second, (std::vector<int32_t>{5, 5}));
}

// A ground shape follows the sides a tile shares: the segment's first and last rows are open
// towards the next segment, and a fragile tile parts from the plain ground around it, so its
// four neighbours show an open side too. Rows of five alone would see none of that.
TEST(PoolDemand, GroundShapesFollowEachTilesNeighbours) {
    constexpr game::TileVal F = game::TileVal::PickupFragile;
    DryRun run(4, ThemeCases(Themes({Plain(0, 1)})));
    const auto plain = Tiles({{G, G, G, G, G}, {G, G, G, G, G}, {G, G, G, G, G}, {G, G, G, G, G}, {G, G, G, G, G}});
    const auto fragile = Tiles({{G, G, G, G, G}, {G, G, G, G, G}, {G, G, F, G, G}, {G, G, G, G, G}, {G, G, G, G, G}});
    const auto tees = [](const SegmentDemand& demand) {
        const auto found = demand.perRow.find({PrefabType::Ground, PrefabName::TileT});
        return found == demand.perRow.end() ? std::vector<int32_t>() : found->second;
    };
    EXPECT_EQ(tees(run.GroundShapes(plain)), (std::vector<int32_t>{3, 2, 2, 2, 3}));
    EXPECT_EQ(tees(run.GroundShapes(fragile)), (std::vector<int32_t>{3, 3, 4, 3, 3}));
    const SegmentDemand plainShapes = run.GroundShapes(plain);
    const auto inner = plainShapes.perRow.find({PrefabType::Ground, PrefabName::TileX});
    ASSERT_NE(inner, plainShapes.perRow.end());
    EXPECT_EQ(inner->second, (std::vector<int32_t>{0, 3, 3, 3, 0}));
}

TEST(PoolDemand, ThemeCasesAreEachThemeAndEachTakeOverOnce) {
    const auto looks = ThemeCases(Themes({Plain(0, 1), Plain(110, 2), Plain(200, 1), Plain(300, 2)}));
    std::vector<std::pair<int32_t, int32_t>> numbers;
    for (const ThemeCase& look : looks) {
        numbers.emplace_back(look.current.WorldThemeNumber, look.generating.WorldThemeNumber);
    }
    EXPECT_EQ(numbers, (std::vector<std::pair<int32_t, int32_t>>{{1, 1}, {2, 2}, {1, 2}, {2, 1}}));
}

// The live window spans the rows shown ahead of the ball and those a pool still counts in use.
TEST(PoolDemand, LiveWindowIsTheLeadingRowsAndTheReuseDistance) {
    EXPECT_EQ(LiveWindowRows(), 35);
}

SegmentDemand Segment(std::vector<int32_t> rows) {
    SegmentDemand demand;
    demand.rows = static_cast<int32_t>(rows.size());
    demand.perRow[{PrefabType::Enemy, PrefabName::Riser}] = std::move(rows);
    return demand;
}

TEST(PoolDemand, PeakCoversEveryWayTheSegmentsCanFollowOneAnother) {
    const std::vector<int32_t> ten(10, 1);
    const std::vector<int32_t> none(10, 0);
    struct Case {
        const char* what;
        std::vector<SegmentDemand> start;
        std::vector<SegmentDemand> level;
        std::vector<SegmentDemand> end;
        int32_t window;
        int32_t peak;
    };
    const Case cases[] = {
        {"a lone segment follows itself", {}, {Segment(ten)}, {}, 35, 35},
        {"two segments alternate", {}, {Segment(ten), Segment(none)}, {}, 35, 20},
        {"a window inside one segment", {}, {Segment({0, 3, 4, 0, 0, 0})}, {}, 2, 7},
        {"the end segment follows any level segment",
         {},
         {Segment({2, 2, 2, 2, 2}), Segment({0, 0})},
         {Segment({10, 10, 10})},
         4,
         32},
        {"nothing follows the end segment", {}, {Segment({0})}, {Segment({1, 1})}, 35, 2},
        {"the start segment comes first", {Segment({5, 5})}, {Segment({0, 0, 0, 0})}, {}, 3, 10},
        {"the start segment runs into level segments", {Segment({0, 1})}, {Segment({4, 0}), Segment({0, 0})}, {},
         2, 5},
    };
    for (const Case& c : cases) {
        const auto peaks = PeakDemand(c.start, c.level, c.end, c.window);
        const auto found = peaks.find({PrefabType::Enemy, PrefabName::Riser});
        ASSERT_NE(found, peaks.end()) << c.what;
        EXPECT_EQ(found->second, c.peak) << c.what;
    }
}

TEST(PoolDemand, PoolsNobodyAsksForHaveNoPeak) {
    EXPECT_TRUE(PeakDemand({}, {Segment({0, 0, 0})}, {}, 35).empty());
}

}  // namespace
}  // namespace contentgen::pools
