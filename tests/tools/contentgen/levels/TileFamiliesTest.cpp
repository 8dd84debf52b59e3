/*
 * Builds levels from the repository's plans and checks what tiles they hold, where those tiles
 * stand and whether the ball can use them. A shared fixture generates the planned worlds once and
 * keeps a set of tile values by world, from which the family table is checked. The stretch, shot,
 * speed and clone tests need rows and lanes, which that set has lost, so they make their own world
 * again and walk the segments of its level group. The gate test builds its rows by hand and asks
 * the path check for a verdict. The generating tests key their temporary folders by process id and
 * remove them at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "contentgen/levels/CloneKinds.h"
#include "contentgen/levels/JumpKinds.h"
#include "contentgen/levels/LevelsStep.h"
#include "engine/runtime/EnumNames.h"
#include "level/LevelBucket.h"
#include "level/TileVal.h"
#include "level/tiles/TileReading.h"

namespace contentgen::levels {
namespace {

namespace fs = std::filesystem;
using V = game::TileVal;

// GAME_DATA_ROOT wins when it is set. Otherwise the path climbs four folders from this source
// file, through contentgen, tools and tests, to the data folder beside tests. Moving this file to
// another depth breaks the fallback, and so may a build that gives the compiler a relative source
// path, since the result then depends on the working directory.
fs::path DataRoot() {
    const char* root = std::getenv("GAME_DATA_ROOT");
    return root != nullptr ? fs::path(root) : fs::path(__FILE__).parent_path() / "../../../../data";
}

// A family of tile values a player should meet, the worlds that carry it (empty: any), and how
// many of its values the levels hold at least.
struct Family {
    // Used in the printed report and as the message when too few values are placed, so it should
    // tell one family from another.
    const char* name;
    std::vector<V> values;
    // An upper bound: a value found outside these worlds fails, but one found in just some of them
    // passes. With 50, 52 and 53 listed, a value held by world 50 alone is accepted.
    std::vector<int32_t> worlds;
    // Counts distinct values, so one that stands in three worlds still adds one. Zero switches the
    // lower bound off and leaves the other checks of the family in force.
    size_t placedAtLeast;
};

// The table is built on the first call and shared afterwards. A value may sit in several families,
// and each row then adds its own condition: BeanBack6Tile counts among the beans' jumps with no
// limit on worlds, and again in a row that ties it to world 30. A minimum below the list's length
// leaves room for values that give a reason for being left out, as with the 21 hidden tiles of
// world 40, of which 19 must be placed.
const std::vector<Family>& Families() {
    static const std::vector<Family> families = {
        {"super and triple jumps", {V::EnemySuperJumper, V::EnemySuperJumperFictitious, V::EnemySuccessiveJump}, {}, 3},
        {"moving and air gems",
         {V::PickupFloater, V::PickupFloaterFragile, V::PickupSliderLeft, V::PickupSliderRight, V::PickupAirBig},
         {},
         5},
        {"world 32's reversed steering", {V::BeanLv32StartReverse, V::BeanLv32EndReverse}, {32}, 2},
        // The other worlds' beans and the beans' own jumps: each left out says why.
        {"world 25's speed strips and bridge",
         {V::BeanLv25Accelerate, V::BeanLv25Deceleration, V::BeanLv25BrigdeUp, V::BeanLv25BrigdeDown},
         {25},
         4},
        {"world 28's stands, net and button",
         {V::BeanLv28BasketballStandsLeft, V::BeanLv28BasketballStandsRight, V::BeanLv28BasketballStandsCenter,
          V::BeanLv28Net, V::BeanSimulationNet, V::BeanLv28Button},
         {28},
         5},
        {"the beans' jumps",
         {V::BeanLv28BouncePlate, V::BeanJump10Tile, V::BeanBack6Tile, V::BeanLv34Jump1Tile, V::BeanLv42ClownDown,
          V::BeanLv44ShootBall, V::BeanDouableJumpTile},
         {},
         5},
        {"world 30's back jump", {V::BeanBack6Tile}, {30}, 1},
        {"world 50's double jump", {V::BeanDouableJumpTile}, {50}, 1},
        {"world 30's cobweb and slow strip", {V::BeanLv30Cobweb, V::BeanSimulationDeceleration}, {30}, 2},
        {"world 34's gift box and its shows and hides",
         {V::BeanLv34GiftBox, V::BeanLv34FatherChristmaShow, V::BeanLv34FatherChristmaHide},
         {34},
         3},
        {"world 40's buttons", {V::BeanLv40ShowButton, V::BeanLv40HideButton}, {40}, 2},
        {"world 40's hidden tiles",
         {V::EnemyLv40DownTile, V::EnemyLv40DownAlphaTile, V::EnemyLv40DownMoverForwards,
          V::EnemyLv40DowMoverAutoForwards, V::EnemyLv40DownMoverAutoLeft, V::EnemyLv40DownPickupStarGround,
          V::EnemyLv40DownPickupStarJump, V::EnemyLv40DownLaserFragile, V::EnemyLv40DownPillar1,
          V::EnemyLv40DownPillar2, V::EnemyLv40DownBackTriangle, V::EnemyLv40DownSnake, V::EnemyLv40DownPillar1Safe,
          V::EnemyLv40DownPillar2Safe, V::EnemyLv40DownColumn1, V::EnemyLv40DownPickupJump,
          V::EnemyLv40DownRotationTile, V::EnemyLv40DownJumpFromL1, V::EnemyLv40DownJumpFromR1,
          V::EnemyLv40DownJumpFromL2, V::EnemyLv40DownJumpFromR2},
         {40},
         19},
        {"world 44's net and hand", {V::BeanLv44_Net, V::BeanLv44_Hand}, {44}, 2},
        {"world 46's doors and clone ball", {V::EnemyLv46door, V::EnemyLv46door2, V::EnemyLv46door2MergeBall}, {46}, 3},
        {"world 48's flight", {V::BeanLv48Fly}, {48}, 1},
        {"world 42's clown", {V::BeanLv42ClownDown}, {42}, 1},
        {"world 44's shot", {V::BeanLv44ShootBall}, {44}, 1},
        {"world 28's bounce plate", {V::BeanLv28BouncePlate}, {28}, 1},
        {"the crown places: on ground, pads, sliders, swinging pads and in the air",
         {V::PickupStarGround, V::PickupStarJump, V::PickupStarSliderLeft, V::PickupStarSliderRight,
          V::PickupStarJumpLeft, V::PickupStarJumpRight, V::PickupCrownAirBig},
         {},
         7},
        {"world 40's hidden crowns", {V::EnemyLv40DownPickupStarGround, V::EnemyLv40DownPickupStarJump}, {40}, 2},
        {"the second floor's crown", {V::Second_Crown}, {50, 52, 53}, 1},
        {"the goal's cells beside the ring and scoreboard or under a bounce plate's arc",
         {V::SimulationAirKillBall, V::SimulationGoal},
         {28, 42, 44},
         2},
        {"the second floor's own hazards",
         {V::SecondFloor_594_Laser, V::Second_EnemyDestroy3, V::Second_AirFallGround, V::Enemy_586_Level50GunlunLeft,
          V::Enemy_587_Level50GunlunRight},
         {50, 52, 53},
         5},
        // Enemies read by where they kill (their own cell, footprint and set-up's marks), in the worlds
        // whose themes carry them.
        {"world 10's jump boxes, leaning pieces, sign, towers and hammers",
         {V::Lv10JumpFromL1, V::Lv10JumpFromR1, V::Lv10JumpFromL2, V::Lv10JumpFromR2, V::Lv10LeaningGeneralCube3,
          V::Lv10LeaningEnemyRiser, V::Lv10Miracle, V::Lv10LeaningTower, V::Lv10CollapseTower, V::Lv10Tower,
          V::LV10FallHammerL, V::Lv10FallHammerR},
         {10, 40},
         12},
        {"floors that never kill",
         {V::Lv10Roadup, V::Lv10RotationTile, V::EnemyLv40DownRotationTile, V::EnemyLv9TakeBack},
         {9, 10, 40},
         4},
        {"world 30's skeletons, ghost formations, bats and doors",
         {V::EnemySkeletonL, V::EnemySkeletonR, V::EnemySkeleton1, V::EnemySkeleton2, V::EnemyGhostFormation1,
          V::EnemyGhostFormation2, V::EnemyBatSwarm, V::EnemyDoorOpen, V::EnemyDoorClose},
         {30},
         9},
        {"world 44's snakes (the coiled one across the middle lane), turning four-block and gate block",
         {V::EnemyRetroSnaker01, V::EnemySnakerLeftMove, V::EnemySnakerRightMove, V::EnemyRotateFourBlock,
          V::OneBlockInToOff, V::EnemySnakerCoiled01},
         {44},
         6},
        {"world 34's cards, jingle door, cake men and fireworks",
         {V::EnemyChrisCard_Spirit, V::EnemyChrisCard_GingerbreadMan, V::JingleDoor, V::CakeManToLeft,
          V::CakeManToRight, V::Fireworks},
         {34},
         6},
        {"world 20's break set",
         {V::EnemyBigBean, V::EnemySmallBean, V::EnemyDestroy1Left, V::EnemyDestroy1Right, V::EnemyDestroy2Left,
          V::EnemyDestroy2Right, V::EnemyDestroy3, V::EnemyExtendTile1, V::EnemyExtendTile2, V::EnemyExtendTile3,
          V::EnemyExtendTile4, V::EnemyExtendFictitious},
         {20},
         12},
        {"world 20's cubes (the cube of nine and the half round across the middle lane) and bee",
         {V::EnemyBee, V::EnemyHalfround, V::EnemyCube3, V::EnemyCube6, V::EnemyCube9, V::EnemyCube4, V::EnemyCube5},
         {20},
         7},
        {"world 23's poker pack",
         {V::EnemyPokerTreeRight, V::EnemyPokerTreeLeft, V::EnemyLevel23TileDown, V::EnemyPoker1Lean,
          V::EnemyTileWhite, V::EnemyPokerTree, V::EnemyPokerDoor},
         {23},
         7},
        {"worlds 25, 26, 34 and 44's own",
         {V::PickDownLv25Cube, V::PickDownLv25Cube1, V::EnemyLv26FirePlace, V::EnemyLv34Snow, V::ParticlesLv44Lihua},
         {25, 26, 34, 44},
         5},
        {"the second floor's sliders, movers and falling grounds",
         {V::Second_SliderLeft, V::Second_SliderRight, V::Second_MoverForwards, V::Second_MoverAutoForwards,
          V::Second_EnemyFloaterAirFallGround, V::Second_AirFallGround},
         {50, 52, 53},
         6},
        {"world 48's clocks", {V::Enemy_578_Level48ClockLeft, V::Enemy_579_Level48ClockRight}, {48}, 0},
    };
    return families;
}

// Every world's buckets, built once from the repository's plan: by world, the tile values held.
class GeneratedWorlds : public ::testing::Test {
protected:
    // GoogleTest runs this once before the fixture's first test, so generating the worlds is paid
    // for once however many tests read the result. Those tests must treat the held sets as
    // read-only, or their outcome would depend on their order.
    static void SetUpTestSuite() {
        held_ = new std::map<int32_t, std::set<int32_t>>();
        // The process id keeps test processes that run side by side out of one another's folder.
        const fs::path out = fs::temp_directory_path() / ("tile-families-" + std::to_string(::getpid()));
        Context context(DataRoot(), out);
        const auto plans = ReadPlannedWorlds(context);
        const std::vector<int32_t> goals = GoalLengths(context);
        for (const WorldPlan& plan : plans) {
            const WorldBuckets buckets = MakeWorld(context, plan, goals[static_cast<size_t>(plan.world - 1)]);
            // Indexing the map creates the world's entry at once, so a world is listed even if
            // nothing is added to it.
            std::set<int32_t>& values = (*held_)[plan.world];
            // Start and end segments count as well as the level's own, so a value that stands only
            // in a world's opening or closing segments still passes as placed.
            for (const auto* group : {&buckets.start, &buckets.level, &buckets.end}) {
                for (const SegmentValues& segment : *group) {
                    for (const ValueRow& row : segment) {
                        for (int32_t value : row) {
                            // What is stored is the value after MapMark, not the raw cell. Lookups
                            // by a reading's value are therefore compared with mapped values.
                            values.insert(game::LevelBucket::MapMark(value));
                        }
                    }
                }
            }
        }
        fs::remove_all(out);
    }
    // Clearing the pointer after the delete lets a later set-up in the same process start afresh,
    // as happens when the suite is repeated.
    static void TearDownTestSuite() {
        delete held_;
        held_ = nullptr;
    }
    // Returns the worlds in ascending order, because the map is sorted by its key. An empty result
    // is how the callers recognise a value that was left out.
    static std::vector<int32_t> WorldsHolding(int32_t value) {
        std::vector<int32_t> worlds;
        for (const auto& [world, values] : *held_) {
            if (values.count(value) != 0) {
                worlds.push_back(world);
            }
        }
        return worlds;
    }
    // Static because the suite's set-up and tear-down are static and GoogleTest makes a new
    // fixture object for each test. It is null outside the span between those two, so
    // WorldsHolding may be called only from a test of this fixture.
    static inline std::map<int32_t, std::set<int32_t>>* held_ = nullptr;
};

// Puts the space before each entry but the first, so 25 and 26 give "25 26" with nothing trailing,
// and an empty list gives an empty string.
std::string Listed(const std::vector<int32_t>& worlds) {
    std::ostringstream text;
    for (size_t k = 0; k < worlds.size(); ++k) {
        text << (k == 0 ? "" : " ") << worlds[k];
    }
    return text.str();
}

TEST_F(GeneratedWorlds, EachFamilyIsPlacedInTheWorldsThatCarryIt) {
    size_t placed = 0;
    for (const game::TileReading& reading : game::TileReading::All()) {
        // Adds one for a reading that stands in at least one world, so the total counts kinds of
        // tile and not how often they appear.
        placed += WorldsHolding(reading.value).empty() ? 0 : 1;
    }
    // This total and the list below it are a report for whoever tunes the generator. Nothing is
    // asserted until the families are walked.
    std::cout << "distinct tile values placed: " << placed << " of " << game::TileReading::All().size() << "\n";
    std::cout << "left out:\n";
    for (const game::TileReading& reading : game::TileReading::All()) {
        if (WorldsHolding(reading.value).empty()) {
            std::cout << "  " << reading.value << " " << engine::EnumToString(static_cast<V>(reading.value)) << ": "
                      << reading.notPlaceable << "\n";
        }
    }
    for (const Family& family : Families()) {
        size_t count = 0;
        std::cout << family.name << ":\n";
        for (V value : family.values) {
            const int32_t number = static_cast<int32_t>(value);
            const std::vector<int32_t> worlds = WorldsHolding(number);
            const game::TileReading& reading = game::TileReading::Of(number);
            std::cout << "  " << number << " " << engine::EnumToString(value) << ": "
                      << (worlds.empty() ? "left out: " + reading.notPlaceable : "worlds " + Listed(worlds)) << "\n";
            // The count feeds the family's minimum. Of the seven beans' jumps at least five must
            // be found, while the check below decides for each value separately whether its
            // absence is allowed.
            count += worlds.empty() ? 0 : 1;
            // A value left out says why; one the generator may place is in some level.
            EXPECT_EQ(worlds.empty(), !reading.Placeable()) << engine::EnumToString(value);
            // A value that was left out has no worlds, so this loop does nothing for it and the
            // check above alone judges it.
            for (int32_t world : worlds) {
                EXPECT_TRUE(family.worlds.empty() ||
                            std::find(family.worlds.begin(), family.worlds.end(), world) != family.worlds.end())
                    << engine::EnumToString(value) << " in world " << world;
            }
        }
        std::cout << "  placed " << count << " of " << family.values.size() << "\n";
        EXPECT_GE(count, family.placedAtLeast) << family.name;
    }
}

// A world's stretches (world 32's reversed steering, world 40's shown tiles, world 34's gift, world 25's
// bridge): a row of starts
// across the track, a row of ends later in the same segment, and no jump whose arc holds either
// row (a ball in the air would miss it).
TEST(Stretches, EachStartHasItsEndAndNoArcFliesOverEither) {
    // One world with the tile that opens its stretch and the tile that closes it. The start must
    // match the one in the world's plan, which is checked before anything is generated.
    struct Case {
        int32_t world;
        V start;
        V end;
    };
    for (const Case& c : {Case{32, V::BeanLv32StartReverse, V::BeanLv32EndReverse},
                          Case{40, V::BeanLv40ShowButton, V::BeanLv40HideButton},
                          Case{34, V::BeanLv34FatherChristmaShow, V::BeanLv34FatherChristmaHide},
                          Case{25, V::BeanLv25BrigdeUp, V::BeanLv25BrigdeDown}}) {
        SCOPED_TRACE("world " + std::to_string(c.world));
        const fs::path out =
            fs::temp_directory_path() / ("tile-families-" + std::to_string(c.world) + "-" + std::to_string(::getpid()));
        Context context(DataRoot(), out);
        const auto plans = ReadPlannedWorlds(context);
        // Picks the plan by position, which relies on the plans being listed in world order from
        // world 1. The reference points into the vector above, so that vector has to outlive it.
        const WorldPlan& plan = plans.at(static_cast<size_t>(c.world - 1));
        const int32_t start = static_cast<int32_t>(c.start);
        const int32_t end = static_cast<int32_t>(c.end);
        // Fatal on purpose of order: with another start tile in the plan, the rows searched for
        // below would be the wrong ones and the failures would mislead.
        ASSERT_EQ(plan.stretchStart, start);
        int32_t stretches = 0;
        // The loop runs over a data member of a temporary. Binding the range to that member keeps
        // the whole temporary alive until the loop ends. Reaching the segments through a function
        // that returns a reference would not give that guarantee in C++ before C++23.
        for (const SegmentValues& values :
             MakeWorld(context, plan, GoalLengths(context).at(static_cast<size_t>(c.world - 1))).level) {
            // Both lists begin empty for each segment, so a start cannot be paired with an end
            // from the next one.
            std::vector<int32_t> starts;
            std::vector<int32_t> ends;
            for (int32_t row = 0; row < static_cast<int32_t>(values.size()); ++row) {
                const ValueRow& cells = values[static_cast<size_t>(row)];
                const auto count =
                    std::count(cells.begin(), cells.end(), start) + std::count(cells.begin(), cells.end(), end);
                // An ordinary row counts 0 and a full one 5, the number of lanes. A count from 1
                // to 4 would leave a lane on which the ball rolls past without touching the tile.
                EXPECT_TRUE(count == 0 || count == kLanes) << "row " << row << ": a stretch's row lies across the track";
                // The first lane can speak for the whole row because the check above has just
                // required the row to be full.
                if (cells[0] == start) {
                    starts.push_back(row);
                    // World 34's gift box waits on the spine of the row after the show.
                    if (plan.gift != 0) {
                        // The bounds-checked access makes a show on the segment's last row fail
                        // the test by an exception instead of reading past the end.
                        EXPECT_EQ(values.at(static_cast<size_t>(row + 1))[kSpineLane], plan.gift) << "row " << row;
                    }
                } else if (cells[0] == end) {
                    ends.push_back(row);
                } else {
                    // Ordinary rows leave here, so the search for jumps below runs only for rows
                    // that start or end a stretch.
                    continue;
                }
                // Looks back over at most 20 rows and stops at the segment's first. The window has
                // to be at least as long as the longest jump, or a long arc would go unseen.
                for (int32_t before = std::max(0, row - 20); before < row; ++before) {
                    for (int32_t cell : values[static_cast<size_t>(before)]) {
                        const game::TileReading& reading = game::TileReading::Of(cell);
                        // A reading without a jump length of its own is taken to fly 4 rows. Such
                        // a jump on row 10 covers up to row 14, so a stretch row on 14 fails and
                        // one on 15 passes: landing exactly on the row counts as flying over it.
                        const int32_t rows = reading.jumpRows > 0 ? reading.jumpRows : 4;
                        EXPECT_FALSE(reading.kind == game::TileReading::Kind::Jump && before + rows >= row)
                            << "a jump on row " << before << " flies over the stretch's row " << row;
                    }
                }
            }
            // Has to be fatal, since the loop below indexes both lists with one counter. The first
            // start is matched with the first end and so on: starts on 3 and 20 with ends on 14
            // and 30 give the stretches 3 to 14 and 20 to 30.
            ASSERT_EQ(starts.size(), ends.size());
            for (size_t k = 0; k < starts.size(); ++k) {
                EXPECT_LT(starts[k], ends[k]);
            }
            stretches += static_cast<int32_t>(starts.size());
        }
        // Without this a world that generated no stretch would pass, as there would be no row to
        // check.
        EXPECT_GT(stretches, 0);
        fs::remove_all(out);
    }
}

// The shots: each row of a world's shots lands the ball where its parts stand (world 44's on the
// goal's nets, past the keeper's hands, world 28's through the hoop's stands, over its nets), and
// each part stands where a shot puts it.
TEST(Shots, EachShotStandsWithItsPartsAndEachPartWithItsShot) {
    const int32_t ground = 0;  // a cell the case leaves to the segment
    struct Case {
        int32_t world;
        V shot;
        // Offsets count from the shot's own row. A world 44 shot on row 3 wants hands across row 9
        // and nets across row 11.
        std::vector<std::pair<int32_t, ValueRow>> parts;  // rows after the shot's, and what they hold
    };
    const auto of = [](V value) { return static_cast<int32_t>(value); };
    const int32_t net = of(V::BeanLv44_Net);
    const int32_t hand = of(V::BeanLv44_Hand);
    const int32_t centre = of(V::BeanLv28BasketballStandsCenter);
    const int32_t hoopNet = of(V::BeanLv28Net);
    const int32_t simNet = of(V::BeanSimulationNet);
    const std::vector<Case> cases = {
        {44, V::BeanLv44ShootBall, {{6, {hand, hand, hand, hand, hand}}, {8, {net, net, net, net, net}}}},
        {28, V::BeanLv28BouncePlate,
         {{2, {simNet, hoopNet, ground, hoopNet, simNet}},
          {4, {of(V::BeanLv28BasketballStandsLeft), centre, centre, centre, of(V::BeanLv28BasketballStandsRight)}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("world " + std::to_string(c.world));
        const fs::path out = fs::temp_directory_path() /
                             ("tile-families-shots-" + std::to_string(c.world) + "-" + std::to_string(::getpid()));
        Context context(DataRoot(), out);
        const auto plans = ReadPlannedWorlds(context);
        const WorldPlan& plan = plans.at(static_cast<size_t>(c.world - 1));
        const int32_t shot = of(c.shot);
        // Holds each part's value once, whatever row it belongs to. The second walk uses it to
        // recognise a part wherever it stands.
        std::set<int32_t> partValues;
        for (const auto& [rows, cells] : c.parts) {
            partValues.insert(cells.begin(), cells.end());
        }
        // The marker for a free cell is not a part. Left in the set, it would make the second walk
        // report cells of value 0 as parts that have no shot.
        partValues.erase(ground);
        int32_t shots = 0;
        int32_t parts = 0;
        for (const SegmentValues& values :
             MakeWorld(context, plan, GoalLengths(context).at(static_cast<size_t>(c.world - 1))).level) {
            // Filled by the walk over shots and read by the walk over parts, so the first must
            // finish before the second starts. It is made anew for each segment because row
            // numbers start again there.
            std::set<std::pair<int32_t, int32_t>> placed;  // the cells the shots put their parts on
            for (int32_t row = 0; row < static_cast<int32_t>(values.size()); ++row) {
                const ValueRow& cells = values[static_cast<size_t>(row)];
                if (std::count(cells.begin(), cells.end(), shot) == 0) {
                    continue;
                }
                EXPECT_EQ(std::count(cells.begin(), cells.end(), shot), kLanes) << "row " << row;
                shots += 1;
                for (const auto& [rows, expected] : c.parts) {
                    // Stops the test before the unchecked indexing below could run past the
                    // segment, which would happen with a shot too near its end to have room for
                    // its parts.
                    ASSERT_LT(row + rows, static_cast<int32_t>(values.size()));
                    for (int32_t lane = 0; lane < kLanes; ++lane) {
                        const int32_t want = expected[static_cast<size_t>(lane)];
                        if (want != ground) {
                            EXPECT_EQ(values[static_cast<size_t>(row + rows)][static_cast<size_t>(lane)], want)
                                << "the shot of row " << row << ", row " << row + rows << " lane " << lane;
                            // Recorded even when the cell held something else, so a wrong part is
                            // reported for its shot and is not reported a second time as standing
                            // alone.
                            placed.emplace(row + rows, lane);
                        }
                    }
                }
            }
            for (int32_t row = 0; row < static_cast<int32_t>(values.size()); ++row) {
                for (int32_t lane = 0; lane < kLanes; ++lane) {
                    if (partValues.count(values[static_cast<size_t>(row)][static_cast<size_t>(lane)]) != 0) {
                        parts += 1;
                        // The reverse of the check above: that one finds shots lacking a part,
                        // this one finds parts lacking a shot. Neither would notice the other's
                        // failure.
                        EXPECT_EQ(placed.count({row, lane}), 1u) << "row " << row << " lane " << lane << " stands with no shot";
                    }
                }
            }
        }
        EXPECT_GT(shots, 0);
        // A separate guard from the one on shots, showing that the second walk really met parts to
        // judge.
        EXPECT_GT(parts, 0);
        fs::remove_all(out);
    }
}

// World 28's gate: a row of buttons opens the wall on the spine two rows on, whose sides stay
// deadly; without the buttons, or with the wall past their search, no path goes through.
TEST(Shots, AButtonsRowOpensTheWallOfTheGateAfterIt) {
    const int32_t ground = static_cast<int32_t>(V::Ground);
    const int32_t empty = static_cast<int32_t>(V::Empty);
    const int32_t wall = static_cast<int32_t>(V::EnemyLv28Wall2);
    const int32_t button = static_cast<int32_t>(V::BeanLv28Button);
    struct Case {
        const char* what;
        // A row number counted from the segment's start. The distance to the gate is what the
        // cases vary: 4 - 2 = 2 rows is within the buttons' search, and 12 - 2 = 10 is beyond it.
        int32_t buttonRow;  // -1: none
        int32_t gateRow;
        bool passable;
    };
    for (const Case& c : {Case{"buttons two rows before", 2, 4, true}, Case{"no buttons", -1, 4, false},
                          Case{"past the buttons' search", 2, 12, false}}) {
        SegmentValues values(16, ValueRow{ground, ground, ground, ground, ground});
        if (c.buttonRow >= 0) {
            // Buttons on all lanes mean the ball presses one whichever way it comes, so the
            // verdict depends on the distance alone.
            values[static_cast<size_t>(c.buttonRow)].fill(button);
        }
        // Holes on the outer lanes leave no way round the gate. With ground there, a path could
        // slip past a closed wall and the two failing cases would prove nothing.
        values[static_cast<size_t>(c.gateRow)] = ValueRow{empty, ground, wall, ground, empty};
        const PathVerdict verdict = CheckPath(CellsOf(values), Reach::OfBall(), FloorsOf(values), JumpsOf(values));
        EXPECT_EQ(verdict.passable, c.passable) << c.what << ": " << verdict.reason;
    }
}

}  // namespace
}  // namespace contentgen::levels

namespace contentgen::levels {
namespace {

// The speed beans: each a row across the track, so that the ball meets one on any lane, and no
// jump's arc holds the row (a ball in the air would not roll over it). World 30's slow the ball
// for good; world 25's come in stretches, a fast and a slow strip in turn within a segment.
TEST(SpeedRows, LieAcrossTheTrackClearOfEveryArc) {
    for (const int32_t world : {30, 25}) {
        SCOPED_TRACE("world " + std::to_string(world));
        const fs::path out = fs::temp_directory_path() /
                             ("tile-families-speed-" + std::to_string(world) + "-" + std::to_string(::getpid()));
        Context context(DataRoot(), out);
        const auto plans = ReadPlannedWorlds(context);
        const WorldPlan& plan = plans.at(static_cast<size_t>(world - 1));
        ASSERT_FALSE(plan.speedRows.empty());
        // World 25 is held to a pair of strips in a segment and world 30 to a single slow one. The
        // flag picks between those rules after the segment has been walked.
        const bool paired = world == 25;
        int32_t placed = 0;
        for (const SegmentValues& values :
             MakeWorld(context, plan, GoalLengths(context).at(static_cast<size_t>(world - 1))).level) {
            // Gets one entry for each speed row, in the order the ball meets them.
            std::vector<float> factors;
            for (int32_t row = 0; row < static_cast<int32_t>(values.size()); ++row) {
                const ValueRow& cells = values[static_cast<size_t>(row)];
                const auto speed = std::count_if(cells.begin(), cells.end(), [](int32_t cell) {
                    // A factor above zero is what marks a tile as a speed strip here, so tiles
                    // with a factor of zero are passed over.
                    return game::TileReading::Of(cell).speedFactor > 0.0f;
                });
                if (speed == 0) {
                    continue;
                }
                EXPECT_EQ(speed, kLanes) << "row " << row << ": a speed bean's row lies across the track";
                factors.push_back(game::TileReading::Of(cells[0]).speedFactor);
                ++placed;
                for (int32_t before = std::max(0, row - 20); before < row; ++before) {
                    for (int32_t cell : values[static_cast<size_t>(before)]) {
                        const game::TileReading& reading = game::TileReading::Of(cell);
                        // Uses the same reach as the stretch test: the jump's own length, or 4
                        // rows where it gives none, with the landing row counted as part of the
                        // arc.
                        const int32_t rows = reading.jumpRows > 0 ? reading.jumpRows : 4;
                        EXPECT_FALSE(reading.kind == game::TileReading::Kind::Jump && before + rows >= row)
                            << "a jump on row " << before << " flies over the speed row " << row;
                    }
                }
            }
            if (paired && !factors.empty()) {
                // Fatal because the next line reads both entries.
                ASSERT_EQ(factors.size(), 2u);
                // Compares which side of 1 each factor lies on, not the factors themselves. A pair
                // of 1.5 and 0.5 passes in either order, while 1.5 and 1.2 fails because both
                // speed the ball up.
                EXPECT_NE(factors[0] > 1.0f, factors[1] > 1.0f) << "a stretch ends on a strip of the other speed";
            } else {
                // Segments of world 25 without any strip also come here. Their list is empty, so
                // the size check holds and the loop does nothing.
                EXPECT_LE(factors.size(), 1u);
                for (float factor : factors) {
                    EXPECT_LT(factor, 1.0f);
                }
            }
        }
        EXPECT_GT(placed, 0);
        fs::remove_all(out);
    }
}

// World 46's clone door: a door on the spine, its merge later in the same segment, and between them the second ball's mirrored lane is as safe as the ball's on every
// row, so that either ball may roll where the other does.
TEST(CloneStretches, KeepTheMirroredLaneAsSafeAsTheBallsFromDoorToMerge) {
    const fs::path out = fs::temp_directory_path() / ("tile-families-clone-" + std::to_string(::getpid()));
    Context context(DataRoot(), out);
    const auto plans = ReadPlannedWorlds(context);
    // The plans count from zero, so index 45 is world 46. The goal length below is read with the
    // same index and the two must change together.
    const WorldPlan& plan = plans.at(45);
    const int32_t door = static_cast<int32_t>(V::EnemyLv46door2);
    const int32_t merge = static_cast<int32_t>(V::EnemyLv46door2MergeBall);
    ASSERT_EQ(plan.cloneDoor, door);
    int32_t stretches = 0;
    const int32_t empty = static_cast<int32_t>(V::Empty);
    for (const SegmentValues& values : MakeWorld(context, plan, GoalLengths(context).at(45)).level) {
        // Both balls get through: a hazard's reach into the stretch counts on either lane.
        EXPECT_EQ(FaultOf(values, plan, true), "");
        // The row of the door still waiting for its merge, or -1 when none is open. Being local to
        // the segment, it cannot carry an open door over into the next one.
        int32_t opened = -1;
        for (int32_t row = 0; row < static_cast<int32_t>(values.size()); ++row) {
            const ValueRow& here = values[static_cast<size_t>(row)];
            const auto doors = std::count(here.begin(), here.end(), door);
            const auto merges = std::count(here.begin(), here.end(), merge);
            // The ball rolls through a door on the spine.
            EXPECT_TRUE(doors == 0 || (doors == 1 && here[kSpineLane] == door)) << "row " << row;
            EXPECT_TRUE(merges == 0 || (merges == 1 && here[kSpineLane] == merge)) << "row " << row;
            if (doors != 0) {
                // Stretches may follow one another but not nest, since a single row number can
                // remember just one open door.
                EXPECT_LT(opened, 0) << "row " << row << ": a door before the last one merged";
                opened = row;
                ++stretches;
                // The door's row, like the merge's below, leaves before the mirror check, because
                // its spine cell holds neither ground nor a gap and would fail there.
                continue;
            }
            if (merges != 0) {
                EXPECT_GE(opened, 0) << "row " << row << ": a merge with no door before it";
                opened = -1;
                continue;
            }
            // Rows outside a stretch have no second ball to protect and may hold anything.
            if (opened < 0) {
                continue;
            }
            // Its gaps stand in mirrored pairs beside the spine.
            for (int32_t lane = 0; lane < kLanes; ++lane) {
                const int32_t ball = here[static_cast<size_t>(lane)];
                // Mirrors the lane about the spine: with five lanes, 0 pairs with 4 and 1 with 3,
                // while 2 is its own mirror.
                const int32_t clone = here[static_cast<size_t>(kLanes - 1 - lane)];
                EXPECT_EQ(ball == empty, clone == empty) << "row " << row << " lane " << lane;
                // Mirroring alone would accept a hazard facing a gap-free cell, since neither is
                // empty. Allowing just gaps and the plan's ground between door and merge rules
                // that out.
                EXPECT_TRUE(ball == empty || ball == plan.ground) << "row " << row << " lane " << lane << ": " << ball;
            }
        }
        EXPECT_LT(opened, 0) << "a door with no merge after it in its segment";
    }
    EXPECT_GT(stretches, 0);
    fs::remove_all(out);
}

}  // namespace
}  // namespace contentgen::levels
