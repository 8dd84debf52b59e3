/*
 * Small hand-drawn segments go through PlaceGoalCells, and the tests look at which cells it
 * changed. Plan builds the matching world plan: world 44 for the air-kill cell beside a
 * scoreboard, world 28 for the goal under a bounce plate's arc. The first test checks one cell per
 * drawing with a fixed seed, the second scans the whole segment over twelve seeds.
 */
#include "contentgen/levels/GoalCells.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/TileVal.h"

namespace contentgen::levels {
namespace {

using game::TileVal;

constexpr int32_t Of(TileVal value) {
    return static_cast<int32_t>(value);
}

// Rows in build order: '.' ground, ' ' hole, 'J' jump pad, 'R' world 44's scoreboard, 'P' world
// 28's bounce plate.
SegmentValues Segment(const std::vector<std::string>& rows) {
    // Each string needs kLanes characters, as the lanes are read by index; a character not in the
    // key becomes Empty.
    SegmentValues values(rows.size());
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t l = 0; l < kLanes; ++l) {
            const char c = rows[r][l];
            values[r][l] = Of(c == '.'   ? TileVal::Ground
                              : c == 'J' ? TileVal::Jump
                              : c == 'R' ? TileVal::EnemyLv44Scoreboard
                              : c == 'P' ? TileVal::BeanLv28BouncePlate
                                         : TileVal::Empty);
        }
    }
    return values;
}

// World 44 gets the scoreboard as a theme enemy, and any other number gets the bounce plate as a
// long jump. The vocabulary names both tiles either way. AddGoalCells runs last, on a plan whose
// lists are already filled.
WorldPlan Plan(int32_t world, uint64_t seed) {
    WorldPlan plan;
    plan.world = world;
    plan.seed = seed;
    plan.ground = Of(TileVal::Ground);
    plan.vocabulary = {Of(TileVal::Empty), Of(TileVal::Ground), Of(TileVal::Jump)};
    if (world == 44) {
        plan.themeEnemies = {Of(TileVal::EnemyLv44Scoreboard)};
    } else {
        plan.longJumps = {Of(TileVal::BeanLv28BouncePlate)};
    }
    plan.vocabulary.insert(plan.vocabulary.end(), {Of(TileVal::EnemyLv44Scoreboard), Of(TileVal::BeanLv28BouncePlate)});
    AddGoalCells(plan);
    return plan;
}

// The air-kill cell stands right of a scoreboard, off the middle lane, where no arc comes over it.
TEST(GoalCells, TheAirKillCellStandsBesideAScoreboardNoArcFliesOver) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        int32_t row;
        int32_t lane;
        bool placed;
    };
    // The cell looked at is one lane right of the R: lane 0 gives 1 and lane 3 gives 4. From lane
    // 1 it would be lane 2, the middle, so nothing may stand there. In the last case the pads on
    // row 1 fly the ball over row 3.
    const std::vector<Case> cases = {
        {"on the left lane", {".....", ".....", ".....", "R....", ".....", ".....", ".....", "....."}, 3, 1, true},
        {"on the inner right lane", {".....", ".....", ".....", "...R.", ".....", ".....", ".....", "....."}, 3, 4, true},
        {"beside it the middle lane", {".....", ".....", ".....", ".R...", ".....", ".....", ".....", "....."}, 3, 2, false},
        {"under a pad's arc", {".....", "JJJJJ", ".....", "R....", ".....", ".....", ".....", "....."}, 3, 1, false},
    };
    for (const Case& c : cases) {
        std::vector<SegmentValues> level = {Segment(c.rows)};
        PlaceGoalCells(level, Plan(44, 3));
        EXPECT_EQ(level[0][static_cast<size_t>(c.row)][static_cast<size_t>(c.lane)] == Of(TileVal::SimulationAirKillBall),
                  c.placed)
            << c.what;
    }
}

// The goal stands in the gap under a bounce plate's arc, beside the middle lane and off the nets'
// row: for some seeds, and only there.
TEST(GoalCells, TheGoalStandsOnlyInTheGapUnderAPlatesArc) {
    // Summed over all seeds, since a single seed may place no goal.
    int32_t placed = 0;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        std::vector<SegmentValues> level = {
            Segment({".....", ".....", "PPPPP", "  .  ", "  .  ", "  .  ", "  .  ", ".....", ".....", "....."})};
        PlaceGoalCells(level, Plan(28, seed));
        for (int32_t row = 0; row < static_cast<int32_t>(level[0].size()); ++row) {
            for (int32_t lane = 0; lane < kLanes; ++lane) {
                if (level[0][static_cast<size_t>(row)][static_cast<size_t>(lane)] == Of(TileVal::SimulationGoal)) {
                    ++placed;
                    // The gap is rows 3 to 6 beside the middle lane's floor. Only four of its
                    // cells are allowed; a goal on row 4 or 6, or on an outer lane, fails.
                    EXPECT_TRUE((row == 3 || row == 5) && (lane == 1 || lane == 3)) << "row " << row << " lane " << lane;
                }
            }
        }
    }
    EXPECT_GT(placed, 0);
}

}  // namespace
}  // namespace contentgen::levels
