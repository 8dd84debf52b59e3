/*
 * Level generation is checked from the plan text to the stored files. The GeneratedLevels tests
 * share one run of the real step in a scratch folder; some read its output back, while others
 * build the worlds again in memory with MakeWorld and measure them. The LevelGeneration tests use
 * small plans or handmade segments whose counts can be worked out by hand. PlanOf turns a single
 * row into a WorldPlan for them, and LevelPlan uses it to feed in malformed rows.
 */
#include "contentgen/levels/LevelsStep.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include <unistd.h>

#include "contentgen/ContentError.h"
#include "contentgen/levels/JumpKinds.h"
#include "contentgen/levels/PoolFit.h"
#include "level/LevelLoader.h"
#include "level/TileVal.h"
#include "level/tiles/TileReading.h"
#include "level/track/LevelConstructor.h"

namespace contentgen::levels {
namespace {

namespace fs = std::filesystem;
using SegmentType = game::SegmentTracker::SegmentType;

// GAME_DATA_ROOT wins whenever it is set. The fallback climbs four folders from this file's own,
// so it has to change if the file moves to another depth.
fs::path DataRoot() {
    const char* root = std::getenv("GAME_DATA_ROOT");
    // Outside ctest: the data folder of the tree this file is in.
    return root != nullptr ? fs::path(root) : fs::path(__FILE__).parent_path() / "../../../../data";
}

const char* kHeader = "world, seed, source, rows_min, rows_max, holes, hazards, jumps, gems, checkpoint_every, tiles\n";

WorldPlan PlanOf(const std::string& row) {
    const auto file = DataFile::Parse(std::string(kHeader) + row + "\n", "plan.csv");
    const DataFile::Row& only = file->Rows().at(0);
    // A one-world plan is short of the other 52: read its row through a full plan.
    std::string full = kHeader;
    for (int32_t world = 1; world <= 53; ++world) {
        // The other worlds get the plainest valid row, eight rows of bare ground, so that an error
        // can only come from the row under test.
        full += world == only.Int("world") ? row : std::to_string(world) + ", 1, generated, 8, 8, 0, 0, 0, 0, 0, Ground";
        full += "\n";
    }
    const auto plans = ReadWorldPlans(*DataFile::Parse(full, "plan.csv"));
    return plans.at(static_cast<size_t>(only.Int("world") - 1));
}

// The real step, run once over the repository's data into a scratch folder.
class GeneratedLevels : public ::testing::Test {
protected:
    // Runs once before the suite's first test. The process id in the folder name keeps test
    // processes running side by side apart, and the folder is cleared first in case an earlier
    // process with the same id left one behind.
    static void SetUpTestSuite() {
        out_ = new fs::path(fs::temp_directory_path() / ("levels-step-" + std::to_string(::getpid())));
        fs::remove_all(*out_);
        Context context(DataRoot(), *out_);
        RunLevels(context);
    }
    static void TearDownTestSuite() {
        fs::remove_all(*out_);
        delete out_;
    }
    // Reads in binary so that the stored bytes arrive unchanged. A file that cannot be opened
    // gives an empty string, not an error, so a missing output shows up in the caller's checks.
    static std::string Read(const std::string& relative) {
        std::ifstream in(*out_ / relative, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // Set only between set-up and tear-down; Read and the tests dereference it without a check.
    static inline fs::path* out_ = nullptr;
};

TEST_F(GeneratedLevels, EveryWorldLoadsThroughTheGamesLoaderWithItsMinimaAndLength) {
    Context context(DataRoot(), *out_);
    const std::vector<int32_t> goals = GoalLengths(context);
    const auto plans = ReadPlannedWorlds(context);
    ASSERT_EQ(plans.size(), 53u);
    for (const WorldPlan& plan : plans) {
        SCOPED_TRACE("world " + std::to_string(plan.world));
        const std::string stored = Read(BucketOutput(plan.world, "Level"));
        // The plain text form would show this marker. Finding it means the bucket was written
        // without being encoded, even if the loader could still read it.
        EXPECT_EQ(stored.find("#segment"), std::string::npos) << "the Level bucket is stored in clear";
        const auto level = game::LevelLoader::ReadBucketText(stored, plan.world, SegmentType::Level);
        const auto end = game::LevelLoader::ReadBucketText(Read(BucketOutput(plan.world, "End")), plan.world,
                                                           SegmentType::End);
        // These stop the test, since both results are dereferenced below.
        ASSERT_TRUE(level.has_value());
        ASSERT_TRUE(end.has_value());
        // Difficulty counts from 0, worlds from 1.
        EXPECT_EQ(level->Difficulty(), plan.world - 1);
        int32_t rows = 0;
        for (int32_t i = 0; i < level->Length(); ++i) {
            const int32_t length = level->Get(i).tiles.GetLength(0);
            EXPECT_GE(length, 3) << "segment " << i;  // any segment may come first
            rows += length;
        }
        for (int32_t i = 0; i < end->Length(); ++i) {
            EXPECT_GE(end->Get(i).tiles.GetLength(0), 2);
        }
        // Authored worlds keep the length they were written with; only generated ones must reach
        // the goal. Goals are indexed from 0, so world 1 is goals[0].
        if (!plan.authored) {
            EXPECT_GE(rows, goals[static_cast<size_t>(plan.world - 1)]);
        }
    }
}

TEST_F(GeneratedLevels, GeneratedSegmentsPassThePathCheckAndKeepTheSpine) {
    Context context(DataRoot(), *out_);
    const auto plans = ReadPlannedWorlds(context);
    const std::vector<int32_t> goals = GoalLengths(context);
    for (const WorldPlan& plan : plans) {
        const WorldBuckets buckets = MakeWorld(context, plan, goals[static_cast<size_t>(plan.world - 1)]);
        for (size_t i = 0; i < buckets.level.size(); ++i) {
            // FaultOf returns an empty string for a sound segment, otherwise the reason, which the
            // failure then prints. Its last argument is true for generated worlds only.
            EXPECT_EQ(FaultOf(buckets.level[i], plan, !plan.authored), "") << "world " << plan.world << " segment " << i;
        }
    }
}

// Every side a tile parts from its neighbours asks the pools for another ground shape, and the
// fully inner shape is lent from one base pool: parting tiles keep to the outer lanes, and no
// stretch of a segment in use at once shows more inner ground than that pool holds.
TEST_F(GeneratedLevels, GeneratedSegmentsKeepPartingTilesOutwardAndTheInnerGroundWithinItsPool) {
    Context context(DataRoot(), *out_);
    const auto caps = GroundCaps(context);
    // at() throws if the base list has no entry for the shape, so a renamed or dropped pool fails
    // the test instead of passing as a cap of 0.
    const int32_t innerCap = caps.at({game::PrefabType::Ground, game::PrefabName::TileX});
    const int32_t cornerCap = caps.at({game::PrefabType::Ground, game::PrefabName::TileX1});
    const auto plans = ReadPlannedWorlds(context);
    const std::vector<int32_t> goals = GoalLengths(context);
    for (const WorldPlan& plan : plans) {
        if (plan.authored) {
            continue;
        }
        const WorldBuckets buckets = MakeWorld(context, plan, goals[static_cast<size_t>(plan.world - 1)]);
        // The one-corner shape's rows in use at once may span two segments, and so may a world's
        // own enemies that its given list lends few of.
        EXPECT_LE(WorldShapePeak(buckets.level, 1), cornerCap) << "world " << plan.world;
        // Maps a tile value to the number of its enemies that can be lent at once; values without
        // a cap are not in the map.
        const std::map<int32_t, int32_t> enemyCaps = ThemeEnemyCaps(context, plan);
        for (const auto& [value, cap] : enemyCaps) {
            EXPECT_LE(WorldValuePeak(buckets.level, value), cap) << "world " << plan.world << " value " << value;
        }
        // An empty map would let the loop above pass without checking anything, so one world is
        // known to have to list its capped enemy.
        if (plan.world == 26) {
            EXPECT_EQ(enemyCaps.count(static_cast<int32_t>(game::TileVal::EnemyLv26Castle)), 1u);
        }
        for (size_t i = 0; i < buckets.level.size(); ++i) {
            EXPECT_LE(InnerPeak(buckets.level[i], pools::LiveWindowRows()), innerCap) << "world " << plan.world << " segment " << i;
            for (const ValueRow& row : buckets.level[i]) {
                // Only the inner lanes are looked at: a tile on lane 0 or kLanes - 1 may part from
                // its neighbours.
                for (int32_t lane = 1; lane < kLanes - 1; ++lane) {
                    const auto a = game::LevelConstructor::AttributesOf(row[static_cast<size_t>(lane)]);
                    if (!a || game::TileReading::Of(row[static_cast<size_t>(lane)]).drags) {
                        continue;  // a hole, or a mover of a pair that its edges cut from the spine
                    }
                    // A tile joins its neighbours only if all three hold: standard ground, no edge
                    // of its own and no sliding animation.
                    EXPECT_TRUE(a->groundType == game::TileGroundType::Standard && a->edge == game::TileEdge::Null &&
                                a->animType != game::TileAnimType::Slider)
                        << "world " << plan.world << " segment " << i << ": value " << row[static_cast<size_t>(lane)]
                        << " parts on lane " << lane;
                }
            }
        }
    }
}

TEST(LevelGeneration, InnerGroundCountsTilesJoinedAllRound) {
    const int32_t ground = static_cast<int32_t>(game::TileVal::Ground);
    // A tile is inner when its neighbours on every side and corner are joined ground. In 40 plain
    // rows that leaves out rows 0 and 39 and both outer lanes: 38 rows of 3 lanes, 114 tiles. A
    // window of 35 rows holds 35 * 3 = 105 of them.
    SegmentValues plain(40, ValueRow{ground, ground, ground, ground, ground});
    EXPECT_EQ(InnerPeak(plain, 35), 105);  // rows 1..38 inner, three lanes each
    EXPECT_EQ(InnerPeak(plain, 100), 114);
    SegmentValues parted = plain;
    parted[20][0] = static_cast<int32_t>(game::TileVal::GroundFragile0);  // lanes 0 and 1 of rows 19..21 lose it
    parted[10] = ValueRow{ground, ground, static_cast<int32_t>(game::TileVal::Jump), ground, ground};
    // The fragile tile costs 3, not 6, because lane 0 was never inner. The jump in the middle
    // costs itself and its eight neighbours, rows 9 to 11 on lanes 1 to 3.
    EXPECT_EQ(InnerPeak(parted, 100), 114 - 3 - 9);
    // A tile shown without ground joins none either; the cells beside its corners keep their sides
    // and lose a corner each.
    SegmentValues bare = plain;
    bare[20][2] = static_cast<int32_t>(game::TileVal::EnemyTileWhite);
    EXPECT_EQ(InnerPeak(bare, 100), 114 - 9);
    EXPECT_EQ(ShapePeak(bare, 100, 1), 4);  // lanes 1 and 3 of rows 19 and 21
    // Such tiles near both ends of a segment longer than the rows in use at once: apart within it,
    // together where the segment follows itself or another.
    const int32_t window = pools::LiveWindowRows();
    // The two tiles stand on rows 2 and window + 7. The corners nearest each other are on rows 3
    // and window + 6, so no window within the segment holds some of both.
    SegmentValues ends(static_cast<size_t>(window + 10), plain.front());
    ends[2][2] = ends[ends.size() - 3][2] = bare[20][2];
    EXPECT_EQ(ShapePeak(ends, window, 1), 4);
    // When the segment follows itself, the tile on row window + 7 is only five rows from the next
    // copy's on window + 12, so one window sees both sets of four corners.
    EXPECT_EQ(WorldShapePeak({ends}, 1), 8);
    EXPECT_EQ(WorldValuePeak({ends}, bare[20][2]), 2);
    // Rows 3 to window + 6 are ground on every lane, more than one window's worth, so the peak is
    // a full window.
    EXPECT_EQ(WorldValuePeak({ends}, ground), window * kLanes);  // a window between the two
    // A short one between (its head alone) adds its own.
    EXPECT_EQ(WorldShapePeak({ends, SegmentValues(ends.begin(), ends.begin() + 10)}, 1), 12);
}

TEST_F(GeneratedLevels, NoWorldShowsMorePickupsAtOnceThanTheBaseListLends) {
    Context context(DataRoot(), *out_);
    const int32_t cap = PickupCap(context);
    // Pins the cap read from the data, so a change to the base list shows here before the peaks
    // are compared with it.
    EXPECT_EQ(cap, 10);
    const auto plans = ReadPlannedWorlds(context);
    const std::vector<int32_t> goals = GoalLengths(context);
    for (const WorldPlan& plan : plans) {
        const WorldBuckets buckets = MakeWorld(context, plan, goals[static_cast<size_t>(plan.world - 1)]);
        const int32_t peak = PickupPeak(buckets.level, buckets.end);
        EXPECT_LE(peak, cap) << "world " << plan.world;
        // The lower bound catches thinning that goes too far: with a cap of 10 a generated world
        // that lists pickups must still show at least 6 at once.
        if (!plan.pickups.empty() && !plan.authored) {
            EXPECT_GT(peak, cap / 2) << "world " << plan.world << " lost most of its pickups";
        }
    }
}

TEST(LevelGeneration, FittingThePickupsKeepsTheFloorAndCountsAcrossSegments) {
    const int32_t ground = static_cast<int32_t>(game::TileVal::Ground);
    const int32_t pickup = static_cast<int32_t>(game::TileVal::Pickup);
    // Two segments of 20 rows with a pickup on every row: any 35 rows in use hold 35 of them.
    SegmentValues crowded(20, ValueRow{ground, ground, pickup, ground, ground});
    // Together the two segments have 40 rows, so a window of 35 has to reach across the join.
    // Thinning each segment on its own would not be enough to prove the cap.
    std::vector<SegmentValues> level{crowded, crowded};
    const std::vector<SegmentValues> end{MakeEndSegment()};
    EXPECT_EQ(PickupPeak(level, end), 35);
    FitPickups(level, end, ground, 10);
    EXPECT_LE(PickupPeak(level, end), 10);
    EXPECT_GE(PickupPeak(level, end), 8);  // thinned, not emptied
    for (const SegmentValues& values : level) {
        for (const ValueRow& row : values) {
            // A pickup that is taken away must leave the ground value passed in, never a hole:
            // this lane is the way through the segment.
            EXPECT_TRUE(row[kSpineLane] == ground || row[kSpineLane] == pickup);
        }
    }
}

TEST_F(GeneratedLevels, EveryPlaceableTileValueIsPlayedInSomeWorld) {
    Context context(DataRoot(), *out_);
    const auto plans = ReadPlannedWorlds(context);
    const std::vector<int32_t> goals = GoalLengths(context);
    std::vector<WorldBuckets> worlds;
    for (const WorldPlan& plan : plans) {
        worlds.push_back(MakeWorld(context, plan, goals[static_cast<size_t>(plan.world - 1)]));
    }
    // Needs all the worlds at once, since a value counts as played if any one of them holds it.
    EXPECT_TRUE(UnplayedValues(worlds).empty());
    // Without the later worlds, the families they bring in are reported.
    worlds.resize(5);
    const std::vector<int32_t> unplayed = UnplayedValues(worlds);
    EXPECT_NE(std::find(unplayed.begin(), unplayed.end(), static_cast<int32_t>(game::TileVal::EnemyLaser)),
              unplayed.end());
    EXPECT_EQ(std::find(unplayed.begin(), unplayed.end(), static_cast<int32_t>(game::TileVal::EnemyRiser)),
              unplayed.end());
}

TEST_F(GeneratedLevels, CheckpointsSitOnTheSpineInAuthoringCoordinates) {
    const nlohmann::json json = nlohmann::json::parse(Read(kCheckpointOutput));
    ASSERT_EQ(json["type"], "ArchivingScriptable");
    // Keyed by level number, so the order of the entries does not matter. A number listed twice
    // would leave fewer than 53 keys and fail the size check.
    std::map<int32_t, nlohmann::json> byLevel;
    for (const auto& entry : json["m_datas"]) {
        byLevel[entry["m_levelNumber"].get<int32_t>()] = entry["m_nodes"];
    }
    ASSERT_EQ(byLevel.size(), 53u);
    // World 1 keeps the nodes it always had: rows 140, 280 and 420 of 500.
    const auto& first = byLevel[1];
    ASSERT_EQ(first.size(), 3u);
    // World 1 counts down from 1199: row 140 gives 1199 - 140 + 0.5 = 1059.5 and row 420 gives
    // 779.5. The x of 3.0 is the spine. The JSON library compares numbers by value, so 0 and 0.0
    // are equal.
    EXPECT_EQ(first[0]["m_archivingPosition"], nlohmann::json::parse("[3.0, 1059.5, 0]"));
    EXPECT_EQ(first[2]["m_archivingPosition"], nlohmann::json::parse("[3.0, 779.5, 0]"));
    // The long-sheet levels count from 1699.
    EXPECT_FLOAT_EQ(byLevel[46][0]["m_archivingPosition"][1].get<float>(), 1699.0f - 140.0f + 0.5f);
}

// The bucket text is compared whole, so any draw that does not come from the plan's seed shows as
// a difference. The second plan changes nothing but the seed, which proves that the seed is used.
TEST(LevelGeneration, TheSameSeedGivesTheSameBytes) {
    const WorldPlan plan = PlanOf(
        "5, 77, generated, 14, 30, 6, 5, 3, 8, 140, \"Ground Pickup GroundFragile0 Jump EnemyCrusher EnemyRiser\"");
    const std::string once = BucketText("t", MakeLevelSegments(plan, 600));
    EXPECT_EQ(once, BucketText("t", MakeLevelSegments(plan, 600)));
    WorldPlan other = plan;
    other.seed = 78;
    EXPECT_NE(once, BucketText("t", MakeLevelSegments(other, 600)));
}

TEST(LevelGeneration, AWorldThatCannotBeMadeFailsNamingIt) {
    // Every drawn segment holds ground, which this plan no longer allows: each seed fails.
    WorldPlan plan = PlanOf("9, 3, generated, 20, 30, 5, 5, 2, 8, 0, \"Ground Jump EnemyRiser\"");
    // Replaced only after PlanOf has returned, because the plan reader itself refuses a row
    // without Ground and generation would never be reached.
    plan.vocabulary = {static_cast<int32_t>(game::TileVal::Empty), static_cast<int32_t>(game::TileVal::Jump)};
    try {
        MakeLevelSegments(plan, 100);
        FAIL() << "the world was made";
    } catch (const ContentError& error) {
        // World 9's line in the full plan: the WorldPlan carries its line along, so an error in
        // generation still points to the row that caused it.
        EXPECT_EQ(error.line(), 10);
        EXPECT_NE(error.reason().find("world 9 cannot be made"), std::string::npos) << error.reason();
        EXPECT_NE(error.reason().find("outside the world's vocabulary"), std::string::npos) << error.reason();
    }
}

TEST(LevelGeneration, RollersGetABlockerOnTheirInnerSide) {
    // The plan asks for no holes, jumps or gems, so an empty cell beside a roller comes from the
    // roller's own placing and not from a hole drawn there by chance.
    const WorldPlan plan = PlanOf("9, 3, generated, 40, 40, 0, 25, 0, 0, 0, \"Ground EnemyRollerLeft\"");
    const auto segments = MakeLevelSegments(plan, 200);
    int32_t rollers = 0;
    for (const SegmentValues& segment : segments) {
        for (const ValueRow& row : segment) {
            for (int32_t lane = 0; lane < kLanes; ++lane) {
                if (row[static_cast<size_t>(lane)] == static_cast<int32_t>(game::TileVal::EnemyRollerLeft)) {
                    ++rollers;
                    ASSERT_TRUE(lane == 0 || lane == kLanes - 1) << lane;
                    // The neighbour towards the middle: lane 1 for a roller on lane 0, lane kLanes
                    // - 2 for one on the last lane.
                    EXPECT_EQ(row[static_cast<size_t>(lane == 0 ? 1 : kLanes - 2)], 0);
                }
            }
        }
    }
    // Without a single roller the loop would check nothing and still pass. The closing counts in
    // the tests below serve the same end.
    EXPECT_GT(rollers, 0);
}

TEST(LevelGeneration, SecondFloorsAreReachedAndLeftByTheirPipes) {
    const WorldPlan plan = PlanOf(
        "9, 3, generated, 40, 48, 8, 0, 6, 8, 0, \"Ground Jump Bean_603_Level50_PipeIn Second_Bean_627_Level50_PipeOut "
        "Second_Bean_626_Level50_PipeIn Bean_604_Level50_PipeOut SecondGroundTile Second_Pickup Second_Jump\"");
    const auto segments = MakeLevelSegments(plan, 600);
    const auto at = [](const SegmentValues& segment, size_t row, int32_t lane) {
        return static_cast<game::TileVal>(segment[row][static_cast<size_t>(lane)]);
    };
    int32_t floors = 0;
    for (const SegmentValues& segment : segments) {
        EXPECT_EQ(FaultOf(segment, plan, true), "");
        for (size_t row = 0; row < segment.size(); ++row) {
            // A second floor is found by its pipe up on lane 0, so each one is counted once. Rows
            // without that pipe are skipped, the raised rows among them.
            if (at(segment, row, 0) != game::TileVal::Bean_603_Level50_PipeIn) {
                continue;
            }
            ++floors;
            // The exit on the spine, the raised rows after it up to the pipe down, whose exit is on the spine too.
            ASSERT_LT(row + kCarryRise, segment.size());
            // The pipe carries the ball kCarryRise rows on, so the exit must stand exactly there,
            // on the spine.
            EXPECT_EQ(at(segment, row + kCarryRise, kSpineLane), game::TileVal::Second_Bean_627_Level50_PipeOut);
            size_t down = row + kCarryRise + 1;
            while (down < segment.size() && at(segment, down, 0) != game::TileVal::Second_Bean_626_Level50_PipeIn) {
                for (int32_t lane = 0; lane < kLanes; ++lane) {
                    const auto value = segment[down][static_cast<size_t>(lane)];
                    // Up to the pipe down a cell may be a hole, but ground-floor tiles may not mix
                    // with the raised ones.
                    EXPECT_TRUE(value == 0 || game::TileReading::Of(value).secondFloor) << "row " << down << " lane " << lane;
                }
                ++down;
            }
            // Also fails when the search ran off the end of the segment, meaning that a raised
            // floor has no pipe down.
            ASSERT_LT(down + kCarryRise, segment.size());
            EXPECT_EQ(at(segment, down + kCarryRise, kSpineLane), game::TileVal::Bean_604_Level50_PipeOut);
        }
    }
    EXPECT_GT(floors, 0);
}

TEST(LevelPlan, MalformedRowsAreRefusedWithLineAndReason) {
    struct Case {
        const char* row;
        const char* reason;
    };
    // Each row breaks one rule and is otherwise valid, so the reason can be tied to that rule.
    // Hazards of 4 with only Ground listed, for example, fail because there is no tile to draw
    // them from. The reason is matched as a part of the message, which leaves the rest of its
    // wording free.
    for (const Case& c : {
             Case{"2, 1, generated, 8, 8, 0, 0, 0, 0, 0, \"Ground Grund\"", "\"Grund\" is not a tile value name"},
             Case{"2, 1, generated, 8, 8, 0, 0, 0, 0, 0, \"Ground Empty\"", "no floor, jump, hazard or island mover"},
             Case{"2, 1, generated, 8, 8, 0, 0, 0, 0, 0, \"Pickup\"", "must include Ground"},
             Case{"2, 1, generated, 20, 10, 0, 0, 0, 0, 0, Ground", "rows_max 10 is below rows_min 20"},
             Case{"2, 1, generated, 3, 10, 0, 0, 0, 0, 0, Ground", "rows_min 3 is outside"},
             Case{"2, 1, generated, 8, 8, 0, 4, 0, 0, 0, Ground", "no hazard tile listed"},
             Case{"2, 1, generated, 8, 8, 0, 0, 2, 0, 0, Ground", "no jump tile listed"},
             Case{"2, 1, drawn, 8, 8, 0, 0, 0, 0, 0, Ground", "neither generated nor authored"},
             Case{"2, 1, generated, 8, 8, 0, 0, 0, 0, 0, \"Ground Ground\"", "listed twice"},
             Case{"2, 1, generated, 8, 8, 0, 3, 0, 0, 0, \"Ground EnemyLv40DownTile\"",
                  "\"EnemyLv40DownTile\" is built hidden: only world 40's show buttons show it"},
             Case{"2, 1, generated, 8, 8, 0, 0, 0, 0, x, Ground", "not a 32-bit integer"},
             Case{"2, 1, generated, 8, 8, 0, 0, 0, 0, 0, \"Ground SecondGroundTile Bean_603_Level50_PipeIn\"",
                  "the second floor needs both its pipes"},
         }) {
        try {
            PlanOf(c.row);
            ADD_FAILURE() << "accepted: " << c.row;
        } catch (const ContentError& error) {
            EXPECT_EQ(error.file(), "plan.csv") << c.row;
            EXPECT_EQ(error.line(), 3) << c.row;  // world 2 is on line 3 of the full plan
            EXPECT_NE(error.reason().find(c.reason), std::string::npos) << c.row << ": " << error.reason();
        }
    }
    // A plan short of a world names the missing one.
    try {
        // Goes to ReadWorldPlans directly, as PlanOf would fill in the other worlds. World 1 is
        // there, so world 2 is the first one missing.
        ReadWorldPlans(*DataFile::Parse(std::string(kHeader) + "1, 1, generated, 8, 8, 0, 0, 0, 0, 0, Ground\n", "plan.csv"));
        ADD_FAILURE() << "a one-world plan was accepted";
    } catch (const ContentError& error) {
        EXPECT_NE(error.reason().find("world 2 has no plan"), std::string::npos) << error.reason();
    }
}

// World 30's back-jump bean stands on a side lane, the rows it throws the ball back onto (and
// one more each way) plain floor; world 50's double-jump bean fills the row after a jump row,
// the rows it lifts the ball over are empty and the raised rows begin where it comes down.
TEST_F(GeneratedLevels, BackJumpsLandOnPlainRowsAndLiftsComeDownOnRaisedRows) {
    Context context(DataRoot(), *out_);
    const auto plans = ReadPlannedWorlds(context);
    const std::vector<int32_t> goals = GoalLengths(context);
    const int32_t back = static_cast<int32_t>(game::TileVal::BeanBack6Tile);
    const int32_t lift = static_cast<int32_t>(game::TileVal::BeanDouableJumpTile);
    const int32_t empty = static_cast<int32_t>(game::TileVal::Empty);
    int32_t backs = 0;
    int32_t lifts = 0;
    for (const WorldPlan& plan : plans) {
        if (plan.world != 30 && plan.world != 50) {
            continue;
        }
        const WorldBuckets buckets = MakeWorld(context, plan, goals[static_cast<size_t>(plan.world - 1)]);
        for (const SegmentValues& values : buckets.level) {
            // Two views of the same segment: cells gives the kind of each cell, and floors is used
            // below to tell the raised rows from the ground floor.
            const CellGrid cells = CellsOf(values);
            const FloorGrid floors = FloorsOf(values);
            const int32_t rows = static_cast<int32_t>(values.size());
            for (int32_t row = 0; row < rows; ++row) {
                const ValueRow& here = values[static_cast<size_t>(row)];
                for (int32_t lane = 0; lane < kLanes; ++lane) {
                    if (here[static_cast<size_t>(lane)] != back) {
                        continue;
                    }
                    ++backs;
                    EXPECT_NE(lane, kSpineLane);
                    // The check below reaches kBackRows + 2 rows back and casts its index to an
                    // unsigned type, so a bean nearer the start must stop the test here.
                    ASSERT_GE(row, game::TileReading::kBackRows + 2);
                    for (int32_t r = row - game::TileReading::kBackRows - 2; r < row; ++r) {
                        for (int32_t l = 0; l < kLanes; ++l) {
                            // Every lane counts, not just the bean's, because the ball may be
                            // steered while it is thrown back.
                            EXPECT_EQ(cells[static_cast<size_t>(r)][static_cast<size_t>(l)], CellKind::Floor)
                                << "world " << plan.world << " row " << r << " lane " << l << " before a back jump";
                        }
                    }
                }
                // Looks at the row as a whole, so a lift that fills all its lanes is counted once
                // and not once per lane.
                if (std::count(here.begin(), here.end(), lift) == 0) {
                    continue;
                }
                ++lifts;
                EXPECT_EQ(std::count(here.begin(), here.end(), lift), kLanes);
                ASSERT_GE(row, 1);
                ASSERT_LT(row + game::TileReading::kLiftRows, rows);
                // The ball must already be in the air when it meets the lift, so every lane of the
                // row before has to be a jump.
                for (CellKind cell : cells[static_cast<size_t>(row - 1)]) {
                    EXPECT_EQ(cell, CellKind::Jump) << "world " << plan.world << " row " << row - 1;
                }
                // Stops one row short of kLiftRows, the row where the ball comes down; the rows
                // between must be empty on all lanes.
                for (int32_t r = row + 1; r < row + game::TileReading::kLiftRows; ++r) {
                    EXPECT_EQ(std::count(values[static_cast<size_t>(r)].begin(), values[static_cast<size_t>(r)].end(), empty),
                              kLanes);
                }
                for (int32_t r = row + game::TileReading::kLiftRows; r <= row + game::TileReading::kLiftRows + 1; ++r) {
                    for (int32_t l = 0; l < kLanes; ++l) {
                        EXPECT_TRUE(floors[static_cast<size_t>(r)][static_cast<size_t>(l)] &&
                                    cells[static_cast<size_t>(r)][static_cast<size_t>(l)] == CellKind::Floor)
                            << "world " << plan.world << " row " << r << " lane " << l << " where a lift comes down";
                    }
                }
            }
        }
    }
    // Both kinds must turn up in the generated worlds, or the checks above never ran.
    EXPECT_GT(backs, 0);
    EXPECT_GT(lifts, 0);
}

}  // namespace
}  // namespace contentgen::levels
