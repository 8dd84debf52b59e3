/*
 * Runs the pools step over a temporary data folder and checks the lists it writes, then tests the
 * list helpers one rule at a time. The fixture lays out the sources, a test adds given lists and
 * level buckets, and a run leaves its result under the output folder's BufferInfo. Tests that look
 * at real output read it from the build's generated resources, so the build has to have written
 * its lists first. The helper tests build demands and rules in memory and need no files.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "contentgen/Generator.h"
#include "contentgen/pools/WorldLists.h"
#include "level/TileVal.h"
#include "level/pools/PoolLists.h"
#include "persistence/CryptoSettings.h"
#include "persistence/CryptoUtils.h"
#include "BuildPaths.h"

namespace contentgen::pools {
namespace {

namespace fs = std::filesystem;
using game::PrefabName;
using game::PrefabType;

fs::path DataRoot() {
    const char* root = std::getenv("GAME_DATA_ROOT");
    // The environment variable wins over the path compiled in, so the same binary can run against
    // another data folder.
    return root != nullptr ? fs::path(root) : fs::path(GAME_SOURCE_DIR) / "data";
}

fs::path GeneratedRoot() {
    const char* build = std::getenv("GAME_BUILD_DIR");
    return fs::path(build != nullptr ? build : GAME_BUILD_DIR) / "generated" / "Resources";
}

// Binary mode keeps line ends as they are, which the byte-for-byte comparisons rely on. A file
// that cannot be opened reads as an empty string, not as an error.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A built-in resource file as the game finds it: hand-written first, then generated.
fs::path Resource(const std::string& relative) {
    const fs::path shadow = DataRoot() / "Resources" / relative;
    return fs::exists(shadow) ? shadow : GeneratedRoot() / relative;
}

void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // step reads it.
    std::ofstream(path, std::ios::binary) << text;
}

// A data folder holding the real pool sources and world table, and an empty resource folder.
class PoolsStepTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("pools-step-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted run may have left behind: copy_file throws when its target
        // already exists.
        fs::remove_all(root);
        data = root / "data";
        out = root / "out";
        fs::create_directories(out);
        fs::create_directories(data / "content" / "pools" / "given");
        // Only the base list, number 0, is given to each test; a test that needs another given
        // list copies it with Given().
        for (const char* file : {"counts.csv", "rules.csv", "fixed.csv", "pairs.csv", "given/geoBuffer0.txt"}) {
            fs::copy_file(DataRoot() / "content/pools" / file, data / "content/pools" / file);
        }
        fs::create_directories(data / "Resources" / "Worlds");
        // Wherever the table was found, it lands in the data folder's Resources, the place
        // Resource() looks in first.
        fs::copy_file(Resource("Worlds/worldTable.txt"), data / "Resources/Worlds/worldTable.txt");
    }
    void TearDown() override { fs::remove_all(root); }

    // Call it once per list and never for 0, which SetUp has already copied: a second copy to the
    // same path throws.
    void Given(int32_t list) {
        const std::string leaf = "given/geoBuffer" + std::to_string(list) + ".txt";
        fs::copy_file(DataRoot() / "content/pools" / leaf, data / "content/pools" / leaf);
    }
    // A world's Level bucket, enciphered as the game stores it, and a plain End bucket.
    void Buckets(int32_t world, const std::string& level) {
        const auto stored = game::CryptoUtils::TryDesEncrypt(level, game::CryptoSettings::Key(),
                                                             game::CryptoSettings::Iv());
        ASSERT_TRUE(stored.has_value());
        const fs::path folder = out / "Levels" / ("World" + std::to_string(world));
        Write(folder / "Level.txt", *stored);
        Write(folder / "End.txt", "#segment 0\n186,186,186,186,186\n186,186,186,186,186\n");
    }
    void Run() {
        // Only the pools step runs, so the buckets it reads must be in the output folder before
        // this call.
        Context context(data, out);
        RunSteps(context, {"pools"});
    }
    // Parses with the game's own reader, so a test sees the entries the game would load.
    PoolEntries Written(int32_t list) const {
        return game::PoolLists::ParsePoolList(Read(out / "BufferInfo" / ("geoBuffer" + std::to_string(list) + ".txt")));
    }

    fs::path root;
    fs::path data;
    fs::path out;
};

// Builds one segment of identical rows: Rows(2, "1,1") gives the "#segment 0" line followed by two
// lines "1,1".
std::string Rows(int32_t count, const std::string& row) {
    std::string text = "#segment 0\n";
    for (int32_t i = 0; i < count; ++i) {
        text += row + "\n";
    }
    return text;
}

// Bucket text holds tiles as numbers; taking them from the enum keeps these rows right if its
// values change.
const std::string kBinary = std::to_string(static_cast<int32_t>(game::TileVal::EnemyBinaryLeft));
const std::string kRiser = std::to_string(static_cast<int32_t>(game::TileVal::EnemyRiser));

// World 13's given list has no hammer pool: hammers in its level stop the build.
TEST_F(PoolsStepTest, RefusesALevelThatAsksMoreOfItsGivenListThanItHolds) {
    Given(13);
    // One hammer in each of 12 rows. The segment follows itself, so the 35 rows in use hold 35
    // hammers, the number the message must name.
    Buckets(13, Rows(12, kBinary + ",1,1,1,1"));
    try {
        Run();
        // Reached only when Run() returns normally. An exception of another type passes the
        // handler below and fails the test as well.
        FAIL() << "the overflow was not refused";
    } catch (const ContentError& error) {
        const std::string text = error.what();
        EXPECT_NE(text.find("geoBuffer13.txt"), std::string::npos) << text;
        EXPECT_NE(text.find("world 13 needs 35 of Enemy Pounder at once"), std::string::npos) << text;
        EXPECT_NE(text.find("no such pool"), std::string::npos) << text;
    }
}

// The given lists go out byte for byte; a world with buckets gets its demand, a shared list
// goes to both worlds of its pair, and a world without buckets gets no list.
TEST_F(PoolsStepTest, WritesGivenListsUnchangedAndSizesTheOthersFromTheirLevels) {
    Given(13);
    Buckets(13, Rows(10, kRiser + ",1,1,1,1"));  // 35 risers in the rows in use: the list holds 50
    Buckets(21, Rows(20, kRiser + ",1,1,1,1"));  // segment ends every 20 rows keep to the base ground pools
    Run();
    for (int32_t list : {0, 13}) {
        EXPECT_EQ(Read(out / "BufferInfo" / ("geoBuffer" + std::to_string(list) + ".txt")),
                  Read(DataRoot() / "content/pools/given" / ("geoBuffer" + std::to_string(list) + ".txt")));
    }
    // World 21's themes have slashers and no trees: risers stay risers. A lone segment follows
    // itself, so the 35 rows in use hold 35 risers, and the margin makes 44.
    const PoolEntries world21 = Written(21);
    // An assertion that ends the test here, because the lines below index both entries.
    ASSERT_EQ(world21.size(), 2u);
    EXPECT_EQ(world21[0].name, PrefabName::Riser);
    EXPECT_EQ(world21[0].kind, PrefabType::Enemy);
    EXPECT_EQ(world21[0].size, 44);
    EXPECT_EQ(world21[1].name, PrefabName::Particles_PickupBig);
    // Only world 21 has buckets, so list 22 can come only from the pair the two worlds share.
    EXPECT_EQ(Read(out / "BufferInfo/geoBuffer22.txt"), Read(out / "BufferInfo/geoBuffer21.txt"));
    EXPECT_FALSE(fs::exists(out / "BufferInfo/geoBuffer2.txt"));
}

// The build's own lists come out the same from another run over the same sources.
TEST_F(PoolsStepTest, RunsOverTheRealSourcesGiveTheListsTheBuildWrote) {
    const fs::path built = GeneratedRoot() / "BufferInfo";
    ASSERT_TRUE(fs::exists(built / "geoBuffer0.txt"));
    // The step reads levels from its output folder, so the build's levels are copied there before
    // the run.
    fs::copy(GeneratedRoot() / "Levels", out / "Levels", fs::copy_options::recursive);
    // The generated folder may have no Worlds, since a hand-written table in the data folder takes
    // precedence.
    if (fs::exists(GeneratedRoot() / "Worlds")) {
        fs::copy(GeneratedRoot() / "Worlds", out / "Worlds", fs::copy_options::recursive);
    }
    Context context(DataRoot(), out);
    RunSteps(context, {"pools"});
    int32_t compared = 0;
    for (const auto& item : fs::directory_iterator(built)) {
        EXPECT_EQ(Read(out / "BufferInfo" / item.path().filename()), Read(item.path())) << item.path();
        ++compared;
    }
    int32_t made = 0;
    for ([[maybe_unused]] const auto& item : fs::directory_iterator(out / "BufferInfo")) {
        ++made;
    }
    // The loop over the built lists cannot see a file that only the new run wrote; equal counts
    // rule that out.
    EXPECT_EQ(made, compared);
}

TEST(PoolLists, GivenListMustHoldEveryPoolOfItsWorldsShare) {
    // The number after the file name in the expected messages is the entry's position here: Riser
    // is 1, Crusher is 2. A pool that is absent has no position to report.
    GivenList given{"given/geoBuffer13.txt", "",
                    {{PrefabName::Riser, PrefabType::Enemy, 50}, {PrefabName::Crusher, PrefabType::Enemy, 10}}};
    struct Case {
        PoolKey key;
        int32_t peak;
        const char* error;  // empty: accepted
    };
    const Case cases[] = {
        {{PrefabType::Enemy, PrefabName::Riser}, 50, ""},
        {{PrefabType::Enemy, PrefabName::Crusher}, 11,
         "given/geoBuffer13.txt:2: world 13 needs 11 of Enemy Crusher at once, its given list holds 10"},
        {{PrefabType::Bean, PrefabName::Riser}, 1,
         "given/geoBuffer13.txt:1: world 13 needs 1 of Bean Riser at once, its given list pools it as Enemy"},
        {{PrefabType::Enemy, PrefabName::Pounder}, 3,
         "given/geoBuffer13.txt: world 13 needs 3 of Enemy Pounder at once, its given list has no such pool"},
    };
    for (const Case& c : cases) {
        // One pool per demand, so each case can raise only its own error.
        const Demand share{{c.key, c.peak}};
        if (std::string(c.error).empty()) {
            EXPECT_NO_THROW(CheckGiven(share, given, 13));
            continue;
        }
        try {
            CheckGiven(share, given, 13);
            ADD_FAILURE() << "accepted: " << c.error;
        } catch (const ContentError& error) {
            EXPECT_EQ(std::string(error.what()), c.error);
        }
    }
}

TEST(PoolLists, WorldShareLeavesOutBasePoolsAndNamesWithoutPaths) {
    const PoolEntries base{{PrefabName::TileX, PrefabType::Ground, 100}, {PrefabName::Laser, PrefabType::Enemy, 10}};
    // TileX at 90 of 100 and Laser at exactly 10 of 10 are covered by the base list and drop out.
    // Super drops out with a note, which leaves Riser's 7.
    const Demand demand{{{PrefabType::Ground, PrefabName::TileX}, 90},
                        {{PrefabType::Enemy, PrefabName::Laser}, 10},
                        {{PrefabType::Jump, PrefabName::Super}, 2},
                        {{PrefabType::Enemy, PrefabName::Riser}, 7}};
    std::vector<Note> notes;
    const Demand share = WorldShare(demand, base, 4, notes);
    EXPECT_EQ(share, (Demand{{{PrefabType::Enemy, PrefabName::Riser}, 7}}));
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].topic, "asks for Jump Super, which has no template path: left out");
}

// Ground shapes too: a world list may not add to a base pool of any kind.
TEST(PoolLists, AWorldNeedingMoreOfABasePoolThanItHoldsFails) {
    const PoolEntries base{{PrefabName::Laser, PrefabType::Enemy, 10}, {PrefabName::TileT, PrefabType::Ground, 80}};
    struct Case {
        PoolKey key;
        int32_t peak;
        const char* error;
    };
    for (const Case& c : {Case{{PrefabType::Enemy, PrefabName::Laser}, 12, "world 4 needs 12 of Enemy Laser at once, the base list holds 10"},
                          Case{{PrefabType::Ground, PrefabName::TileT}, 81, "world 4 needs 81 of Ground TileT at once, the base list holds 80"}}) {
        std::vector<Note> notes;
        try {
            // The result is ignored because the call must throw. Both peaks exceed their base
            // pool, 12 against 10 and 81 against 80.
            WorldShare(Demand{{c.key, c.peak}}, base, 4, notes);
            ADD_FAILURE() << "accepted: " << c.error;
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
        }
    }
}

TEST(PoolLists, SizedListsAddTheFixedPoolsAndKeepWithinTheLargestSize) {
    PoolRules rules;
    // Sizes are peak times margin, rounded up and capped: 8 gives 10, 1 gives 1.25 and so 2, and
    // 230 gives 287.5, cut to 250.
    rules.margin = 1.25f;
    rules.largest = 250;
    // This pool is added for world 2 but not for world 3, so an empty share gives world 3 an empty
    // list. It comes after the sized pools.
    rules.fixed.push_back({{PrefabType::Particles, PrefabName::Particles_PickupBig}, 15, {1, 2}, 1});
    const Demand share{{{PrefabType::Ground, PrefabName::TileOD}, 230},
                       {{PrefabType::Enemy, PrefabName::Riser}, 8},
                       {{PrefabType::Enemy, PrefabName::Crusher}, 1}};
    const PoolEntries entries = SizeList(share, rules, 2);
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].name, PrefabName::TileOD);
    EXPECT_EQ(entries[0].size, 250);
    EXPECT_EQ(entries[1].name, PrefabName::Riser);
    EXPECT_EQ(entries[1].size, 10);
    EXPECT_EQ(entries[2].name, PrefabName::Crusher);
    EXPECT_EQ(entries[2].size, 2);
    EXPECT_EQ(entries[3].name, PrefabName::Particles_PickupBig);
    EXPECT_EQ(SizeFor(300, rules), 300) << "a peak above the largest size is kept";
    EXPECT_TRUE(SizeList({}, rules, 3).empty());
}

TEST(PoolLists, ANameHasOneKindInEveryList) {
    // Sizes may differ between lists, here 3 and 5; only the kind has to agree.
    std::map<int32_t, PoolEntries> lists{{0, {{PrefabName::Riser, PrefabType::Enemy, 3}}},
                                         {4, {{PrefabName::Riser, PrefabType::Enemy, 5}}}};
    EXPECT_NO_THROW(CheckKinds(lists));
    lists[7] = {{PrefabName::Riser, PrefabType::Bean, 5}};
    EXPECT_THROW(CheckKinds(lists), ContentError);
}

// What the build wrote: every list parses with the game's reader, every name in it has a path
// in the path lists, and no world list repeats a base pool.
TEST(PoolLists, EveryWrittenListParsesAndNamesOnlyTemplatesWithPaths) {
    game::BufferManager::PathTable paths;
    // Both path files fill the same table, so a name passes if either of them lists it.
    game::PoolLists::ParsePathList(Read(Resource("PrefabInfo/prefabNameToPath.txt")), paths);
    game::PoolLists::ParsePathList(Read(Resource("PrefabInfo/prefabNameToPathNew.txt")), paths);
    const fs::path lists = GeneratedRoot() / "BufferInfo";
    ASSERT_TRUE(fs::exists(lists / "geoBuffer0.txt"));
    const PoolEntries base = game::PoolLists::ParsePoolList(Read(lists / "geoBuffer0.txt"));
    std::set<PrefabName> baseNames;
    for (const auto& entry : base) {
        baseNames.insert(entry.name);
    }
    int32_t written = 0;
    for (int32_t list = 0; list < 54; ++list) {
        const fs::path file = lists / ("geoBuffer" + std::to_string(list) + ".txt");
        // Gaps in the numbering are normal, as a world without buckets gets no list.
        if (!fs::exists(file)) {
            continue;
        }
        ++written;
        PoolEntries entries;
        ASSERT_NO_THROW(entries = game::PoolLists::ParsePoolList(Read(file))) << file;
        for (const auto& entry : entries) {
            EXPECT_TRUE(paths.ContainsKey(entry.name)) << file << ": " << engine::EnumToString(entry.name);
            // List 0 is the base list itself, so the ban on repeating base names does not apply to
            // it.
            EXPECT_TRUE(list == 0 || baseNames.count(entry.name) == 0) << file << ": " << engine::EnumToString(entry.name);
            EXPECT_GE(entry.size, 1);
        }
    }
    // Missing files are skipped silently above, so this lower bound keeps the test from passing on
    // a nearly empty folder.
    EXPECT_GE(written, 4);
}

}  // namespace
}  // namespace contentgen::pools
