#include "contentgen/levels/CrownPlaces.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "contentgen/levels/JumpKinds.h"
#include "contentgen/levels/LevelsStep.h"
#include "contentgen/levels/PoolFit.h"
#include "level/TileVal.h"
#include "level/tiles/TileReading.h"

namespace contentgen::levels {
namespace {

namespace fs = std::filesystem;
using game::TileVal;

fs::path DataRoot() {
    const char* root = std::getenv("GAME_DATA_ROOT");
    return root != nullptr ? fs::path(root) : fs::path(__FILE__).parent_path() / "../../../../data";
}

// Rows in build order (row 0 nearest the ball): '.' ground, ' ' hole, 'J' jump pad, 'X' a riser,
// 'c' a crown place; crowns of the other kinds: 'p' on a pad, 's' on a slider, 'a' in the air,
// 'h' hidden; 'B' and 'H' world 40's show and hide buttons; 'T' and 'E' a teleport's start and end.
SegmentValues Segment(const std::vector<std::string>& rows) {
    SegmentValues values(rows.size());
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t l = 0; l < kLanes; ++l) {
            const char c = rows[r][l];
            const TileVal v = c == '.'   ? TileVal::Ground
                              : c == 'J' ? TileVal::Jump
                              : c == 'X' ? TileVal::EnemyRiser
                              : c == 'c' ? TileVal::PickupStarGround
                              : c == 'p' ? TileVal::PickupStarJump
                              : c == 's' ? TileVal::PickupStarSliderLeft
                              : c == 'a' ? TileVal::PickupCrownAirBig
                              : c == 'h' ? TileVal::EnemyLv40DownPickupStarGround
                              : c == 'B' ? TileVal::BeanLv40ShowButton
                              : c == 'H' ? TileVal::BeanLv40HideButton
                              : c == 'T' ? TileVal::BackwardQueryLv26shunyiStart
                              : c == 'E' ? TileVal::BackwardQueryLv26shunyiEnd
                                         : TileVal::Empty;
            values[r][l] = static_cast<int32_t>(v);
        }
    }
    return values;
}

// Every world's Level segments hold the crown places a run of its level is to meet (a crown level
// its ten slots, any other its three crowns), on cells a ball gets to and goes on from, one in
// each third where there are three or more; the segments still pass the path check.
TEST(CrownPlaces, EveryLevelHoldsItsCrownPlacesOnReachableCellsInEachThird) {
    const fs::path out = fs::temp_directory_path() / ("crown-places-" + std::to_string(::getpid()));
    Context context(DataRoot(), out);
    const auto plans = ReadPlannedWorlds(context);
    const std::vector<int32_t> goals = GoalLengths(context);
    const std::vector<int32_t> perLevel = CrownPlaceCounts(context);
    for (int32_t world : {10, 20, 30, 40, 50}) {
        EXPECT_EQ(perLevel[static_cast<size_t>(world)], kCrownLevelPlaces) << "world " << world;
    }
    EXPECT_EQ(perLevel[1], 3);
    for (const WorldPlan& plan : plans) {
        SCOPED_TRACE("world " + std::to_string(plan.world));
        const int32_t goal = goals[static_cast<size_t>(plan.world - 1)];
        const WorldBuckets buckets = MakeWorld(context, plan, goal);
        const int32_t expected = PlacesInSegments(perLevel[static_cast<size_t>(plan.world)], buckets.level, goal);
        const std::vector<CrownPlace> places = CrownPlacesOf(buckets.level);
        EXPECT_EQ(static_cast<int32_t>(places.size()), expected);
        if (!plan.authored) {
            // Its segments are drawn until they reach the goal length: a run meets about each once.
            EXPECT_EQ(expected, perLevel[static_cast<size_t>(plan.world)]);
        }
        int32_t total = 0;
        for (const SegmentValues& values : buckets.level) {
            total += static_cast<int32_t>(values.size());
        }
        // Each where a ball on its way takes it, as its kind is taken.
        EXPECT_EQ(CrownFault(buckets.level, expected), "");
        std::array<int32_t, 3> thirds{};
        for (const CrownPlace& place : places) {
            ++thirds[static_cast<size_t>(std::min(2, place.levelRow * 3 / total))];
        }
        for (size_t third = 0; third < thirds.size() && expected >= 3; ++third) {
            EXPECT_GE(thirds[third], 1) << "third " << third + 1;
        }
        for (size_t i = 0; i < buckets.level.size(); ++i) {
            EXPECT_EQ(FaultOf(buckets.level[i], plan, !plan.authored), "") << "segment " << i;
        }
    }
    fs::remove_all(out);
}

TEST(CrownPlaces, AReachableCellIsOneABallComesToAndGoesOnFrom) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        int32_t row;
        int32_t lane;
        bool reachable;
    };
    const std::vector<Case> cases = {
        {"open floor", {".....", ".....", "....."}, 1, 0, true},
        {"a pocket with no way on", {".....", ".....", "...  ", ".   .", "  ..."}, 2, 0, false},
        {"beside a riser", {".....", ".X...", "....."}, 1, 0, true},
        {"a riser's own cell", {".....", ".X...", "....."}, 1, 1, false},
        {"an island only a pad's arc lands on", {".....", "..J..", ".....", "     ", "     ", ".....", "....."}, 5, 2, true},
        {"cut off behind a gap no pad clears", {".....", "     ", ".....", "....."}, 2, 2, false},
    };
    for (const Case& c : cases) {
        const auto reachable = ReachableFloor(Segment(c.rows));
        EXPECT_EQ(reachable[static_cast<size_t>(c.row)][static_cast<size_t>(c.lane)], c.reachable) << c.what;
    }
}

// A teleport's start carries the ball out of sight over its pass to the row where it comes back,
// steered into any lane: the floor before it and after the pass is rolled over, the pass's own
// rows (the spine the ends leave open among them) are not.
TEST(CrownPlaces, ATeleportCarriesTheBallOverItsPassOnly) {
    const std::vector<std::string> rows = {".....", ".....", "TTTTT", "  .  ", "  .  ", "  .  ",
                                           "EE.EE", ".....", ".....", ".....", "....."};
    ASSERT_EQ(rows.size(), static_cast<size_t>(2 + game::TileReading::kPassRows + 3));
    const auto reachable = ReachableFloor(Segment(rows));
    for (int32_t row = 0; row < static_cast<int32_t>(rows.size()); ++row) {
        const bool passed = row > 2 && row < 2 + game::TileReading::kPassRows;
        for (int32_t lane = 0; lane < kLanes; ++lane) {
            if (rows[static_cast<size_t>(row)][static_cast<size_t>(lane)] == '.') {
                EXPECT_EQ(reachable[static_cast<size_t>(row)][static_cast<size_t>(lane)], !passed) << "row " << row << " lane " << lane;
            }
        }
    }
    struct Case {
        const char* what;
        size_t row;
        bool taken;
    };
    for (const Case& c : {Case{"before the teleport", 1, true}, Case{"under its pass", 4, false}, Case{"where the ball is back", 8, true}}) {
        std::vector<std::string> placed = rows;
        placed[c.row][kSpineLane] = 'c';
        EXPECT_EQ(CrownFault({Segment(placed)}, 1).empty(), c.taken) << c.what;
    }
}

// A long jump flies the ball over its own rows: a cell under its arc is no crown place, however
// much floor stands there, and the floor it lands on is. A shot's arc (world 44) flies over the
// keeper's hands onto the goal's net.
TEST(CrownPlaces, NoCellUnderALongJumpsArcIsReachable) {
    for (const TileVal jump : {TileVal::EnemySuperJumper, TileVal::EnemySuperJumperFictitious, TileVal::EnemySuccessiveJump,
                               TileVal::BeanJump10Tile, TileVal::BeanLv48Fly, TileVal::BeanLv42ClownDown,
                               TileVal::BeanLv44ShootBall}) {
        const int32_t rows = game::TileReading::Of(static_cast<int32_t>(jump)).jumpRows;
        ASSERT_GT(rows, Reach::OfBall().jumpRows) << static_cast<int32_t>(jump);
        // Two rows of floor, the jump row across the track, floor to the end.
        std::vector<std::string> text(static_cast<size_t>(rows + 5), ".....");
        SegmentValues values = Segment(text);
        values[2].fill(static_cast<int32_t>(jump));
        if (jump == TileVal::BeanLv44ShootBall) {
            values[static_cast<size_t>(2 + game::TileReading::kCatchRows)].fill(static_cast<int32_t>(TileVal::BeanLv44_Hand));
            values[static_cast<size_t>(2 + rows)].fill(static_cast<int32_t>(TileVal::BeanLv44_Net));
        }
        const auto reachable = ReachableFloor(values);
        for (int32_t row = 0; row < static_cast<int32_t>(values.size()); ++row) {
            const bool flown = row > 2 && row < 2 + rows;
            EXPECT_EQ(reachable[static_cast<size_t>(row)][kSpineLane], row != 2 && !flown)
                << "value " << static_cast<int32_t>(jump) << " row " << row;
        }
    }
}

// Each kind of crown place is where a ball takes its crown: a star on a pad as the ball rolls on,
// one on a slider as it rides it, a hidden one only where the stretch shows it, an air crown only
// where a jump of the way flies over it.
TEST(CrownPlaces, EachKindOfCrownPlaceIsOneABallTakes) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        bool taken;
    };
    const std::vector<Case> cases = {
        {"a star on a pad of the way", {".....", "JJpJJ", "     ", "     ", "     ", "....."}, true},
        {"a star on a slider", {".....", "s....", "....."}, true},
        {"an air crown over a pad's arc on its lane", {".....", "JJJJJ", "     ", "  a  ", "     ", "....."}, true},
        {"an air crown on ground no jump flies over", {".....", "..a..", "....."}, false},
        {"an air crown whose lane comes down in a hole", {".....", "JJJJJ", "     ", "  a  ", "     ", ".. ..", "....."}, false},
        {"a hidden star outside a shown stretch", {".....", ".h...", "....."}, false},
        {"a hidden star in a shown stretch",
         {".....", "BBBBB", ".....", ".....", ".....", ".....", ".....", ".....", ".....", ".h...", "HHHHH", "....."},
         true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CrownFault({Segment(c.rows)}, 1).empty(), c.taken) << c.what << ": " << CrownFault({Segment(c.rows)}, 1);
    }
}

// A crown is lent from a pool of its own, not the gems' pool: the gems' peak leaves it out.
TEST(CrownPlaces, CrownsDoNotCountAmongTheGemsAPoolLends) {
    const std::vector<SegmentValues> level = {Segment({"c.c.c", ".....", "c.c.c"})};
    EXPECT_EQ(PickupPeak(level, {}), 0);
}

}  // namespace
}  // namespace contentgen::levels
