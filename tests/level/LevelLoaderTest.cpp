/*
 * Follows level text from its stored form to a chosen segment. LevelBucket parses text into
 * segments of tiles and draws from them by weight, while LevelLoader reads the buckets of a world,
 * deciphers the Level ones and keeps the last choice in static state. Tests that go through the
 * loader set GameManagerState::WorldNum, call ReadLevelBuckets, then LoadLevelBuckets, then
 * ChooseSegment, and read the outcome from the Chosen getters. Loader, resource roots and game
 * state are shared by the whole process, so the fixture resets them around each test. Refused text
 * is observed twice: as an empty result and as a log line.
 */
#include "level/LevelLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "LevelFixture.h"
#include "engine/assets/Resources.h"
#include "level/track/LevelDesigner.h"
#include "engine/scene/Random.h"
#include "engine/store/TempFolder.h"
#include "foundation/EnumUtils.h"
#include "foundation/Randomizer.h"
#include "level/TileVal.h"
#include "persistence/CryptoSettings.h"
#include "persistence/CryptoUtils.h"
#include "BuildPaths.h"

namespace game {
namespace {

using Type = SegmentTracker::SegmentType;

// Collects one row in lane order so that a test can compare it with a vector literal in a single
// check. Dimension 0 counts rows and dimension 1 counts lanes.
std::vector<int32_t> Row(const SegmentTiles& tiles, int32_t row) {
    std::vector<int32_t> cells;
    for (int32_t lane = 0; lane < tiles.GetLength(1); ++lane) {
        cells.push_back(tiles(row, lane));
    }
    return cells;
}

class LevelLoaderTest : public LevelFixture {
protected:
    // The end row is static and one test below sets it to 40, so it goes back to 0 here before
    // each test.
    void SetUp() override {
        LevelFixture::SetUp();
        LevelLoader::ClearForTests();
        GameManagerState::TileBoard.EndRow = 0;
    }
    // Runs in the reverse order of SetUp. Roots added by a test point into data_, which is
    // destroyed with the fixture object after this method, so they have to be dropped here.
    void TearDown() override {
        LevelLoader::ClearForTests();
        engine::Resources::ResetForTests();
        LevelFixture::TearDown();
    }
    // The handmade world 2: its End bucket as committed, its Level bucket enciphered here from
    // the clear source, as the build enciphers the shipped ones.
    std::filesystem::path TestData() {
        namespace fs = std::filesystem;
        const fs::path source = fs::path(GAME_SOURCE_DIR) / "tests/level/data";
        // The copy comes first because it creates the World2 folder, and the stream below creates
        // no folders. Call this method once per test: without an overwrite option, copying onto
        // files that already exist throws.
        fs::copy(source / "Levels", data_ / "Levels", fs::copy_options::recursive);
        std::ifstream in(source / "clear/World2-Level.txt", std::ios::binary);
        // The extra parentheses around the first iterator keep the line from being parsed as a
        // function declaration.
        const std::string clear((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a test can read the file.
        std::ofstream(data_ / "Levels/World2/Level.txt", std::ios::binary)
            << CryptoUtils::DesEncrypt(clear, CryptoSettings::Key(), CryptoSettings::Iv());
        return data_.Path();
    }

    engine::testing::TempFolder data_;
};

TEST(TileValTest, MembersAreTheNumbersZeroTo671WithoutTheSevenGaps) {
    EXPECT_EQ(engine::EnumNames<TileVal>::entries.size(), static_cast<size_t>(kTileValCount));
    std::set<int32_t> members;
    for (const auto& [value, name] : engine::EnumNames<TileVal>::entries) {
        members.insert(static_cast<int32_t>(value));
    }
    // Starts one below the range and ends one above it, so the numbers just outside are tried as
    // well as the gaps.
    for (int32_t n = -1; n <= 672; ++n) {
        EXPECT_EQ(EnumUtils::CanParseToEnum<TileVal>(n), members.contains(n)) << n;
    }
    EXPECT_EQ(engine::EnumToString(TileVal::Second_Jump), "Second_Jump");
    EXPECT_EQ(static_cast<int32_t>(TileVal::EnemyRadioTower), 49);
}

// Rows keep the order of the text, so the first line is row 0. Commas and blanks both separate
// numbers, and the empty line and the comment between the segments add no row. The second line
// holds marks, which are replaced while reading: 181 becomes 0, 182 becomes 1, 183 becomes 3, 184
// becomes 2 and 589 becomes 586.
TEST_F(LevelLoaderTest, ReadsSegmentsFarEndFirstAndMapsMarks) {
    const auto bucket = LevelBucket::Read(
        "#segment a\n1, 2, 3, 0, 81\n181 182 183 184 589\n\n# a comment\n#segment b "
        "freq=0,2\n201,206,221,232,227\n",
        3, Type::End, 2);
    ASSERT_TRUE(bucket);
    ASSERT_EQ(bucket->Length(), 2);
    const SegmentTiles& first = bucket->Get(0).tiles;
    EXPECT_EQ(first.GetLength(0), 2);
    EXPECT_EQ(first.GetLength(1), 5);
    EXPECT_EQ(Row(first, 0), (std::vector<int32_t>{1, 2, 3, 0, 81}));
    EXPECT_EQ(Row(first, 1), (std::vector<int32_t>{0, 1, 3, 2, 586}));
    EXPECT_EQ(Row(bucket->Get(1).tiles, 0), (std::vector<int32_t>{0, 0, 0, 0, 0}));
    EXPECT_EQ(bucket->Get(1).frequencies, (std::vector<int32_t>{0, 2}));
    // The segment has rows 0 and 1, so row 2 is the first one outside; the access must throw
    // instead of reading past the cells.
    EXPECT_THROW(first(2, 0), engine::IndexOutOfRangeException);
}

TEST_F(LevelLoaderTest, MarksMapToThePlainTileOfTheirKind) {
    // The Start and End marks of a kind share one plain tile, and the stamps become Empty. The
    // last three entries lie right beside the mark ranges and must come back unchanged, which
    // catches a range bound that reaches one number too far.
    const std::pair<TileVal, TileVal> cases[] = {
        {TileVal::StartEmpty, TileVal::Empty},
        {TileVal::EndEmpty, TileVal::Empty},
        {TileVal::StartGround, TileVal::Ground},
        {TileVal::EndGround, TileVal::Ground},
        {TileVal::StartFragile, TileVal::GroundFragile0},
        {TileVal::EndFragile, TileVal::GroundFragile0},
        {TileVal::StartJump, TileVal::Jump},
        {TileVal::EndJump, TileVal::Jump},
        {TileVal::StartSecondGroundTile, TileVal::SecondGroundTile},
        {TileVal::StampPlusEndless, TileVal::Empty},
        {TileVal::StampPlus5, TileVal::Empty},
        {TileVal::StampEndless, TileVal::Empty},
        {TileVal::StampNot5, TileVal::Empty},
        {TileVal::EnemyChrisCard_Tree, TileVal::EnemyChrisCard_Tree},  // 211, just after the gap
        {TileVal::MoveJumpRight, TileVal::MoveJumpRight},              // 220, between the stamp runs
        {TileVal::ChristmasTreeTo3D, TileVal::ChristmasTreeTo3D},      // 233, just after the stamps
    };
    for (const auto& [mark, plain] : cases) {
        EXPECT_EQ(LevelBucket::MapMark(static_cast<int32_t>(mark)), static_cast<int32_t>(plain))
            << engine::EnumToString(mark);
    }
}

TEST_F(LevelLoaderTest, RefusesBadBucketsWithALineNamingWorldTypeAndLine) {
    // The expected text is matched as a part of the log line, so only the first case spells out
    // the world and type.
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"1,1,1,1,1\n1,1,48,1,1\n", "World 4 End bucket refused at line 2: \"48\" is not a tile"},
        {"1,1,1,1,1\n1,1,1,1,672\n", "at line 2: \"672\" is not a tile"},
        {"1,1,1,1,-1\n", "at line 1: \"-1\" is not a tile"},
        {"1,1,x,1,1\n", "at line 1: \"x\" is not a tile"},
        {"1,1,3.5,1,1\n", "at line 1: \"3.5\" is not a tile"},
        {"1,1,2147483648,1,1\n", "at line 1: \"2147483648\" is not a tile"},
        {"1,1,1,1,1\n1,1,1,1\n", "at line 2: row of 4 tiles, 5 expected"},
        {"1,1,1,1,1,1\n", "at line 1: row of 6 tiles"},
        {"#segment a\n1,1,1,1,1\n#segment b\n\n#segment c\n1,1,1,1,1\n", "at line 3: empty segment"},
        {"1,1,1,1,1\n#segment\n# only a comment\n", "at line 2: empty segment"},
        {"\n# nothing but a comment\n", "at line 1: no segment"},
        {"#segment freq=1,x\n1,1,1,1,1\n", "at line 1: bad frequencies"},
        {"#segment freq=1001\n1,1,1,1,1\n", "at line 1: bad frequencies"},
        {"#segment freq=1,2147483647\n1,1,1,1,1\n", "at line 1: bad frequencies"},
    };
    for (const Case& c : cases) {
        // Without clearing, the count of one error would include the errors of earlier cases.
        log.Clear();
        EXPECT_FALSE(LevelBucket::Read(c.text, 4, Type::End, 3)) << c.text;
        EXPECT_EQ(log.Count(engine::LogType::Error), 1) << c.text;
        EXPECT_TRUE(log.Contains(c.expected)) << c.text;
    }
    // The accepted side of the limit: a weight of 1000 passes where 1001 is refused above, and 0
    // is a valid weight.
    EXPECT_TRUE(LevelBucket::Read("#segment freq=1000,0\n1,1,1,1,1\n", 4, Type::End, 3));
    EXPECT_TRUE(LevelBucket::Read("#segment freq=+2\n1,+1,007,1,1\n", 4, Type::End, 3));  // signs, zeros
}

TEST_F(LevelLoaderTest, LevelBucketsAreDecipheredAndRefusedWhenTheyDoNotDecipher) {
    const std::string clear = "1,2,3,0,81\n";
    const std::string stored = CryptoUtils::DesEncrypt(clear, CryptoSettings::Key(), CryptoSettings::Iv());
    const auto bucket = LevelLoader::ReadBucketText(stored, 7, Type::Level);
    ASSERT_TRUE(bucket);
    // Difficulty is the world number less one, so world 7 gives 6.
    EXPECT_EQ(bucket->Difficulty(), 6);
    EXPECT_EQ(Row(bucket->Get(0).tiles, 0), (std::vector<int32_t>{1, 2, 3, 0, 81}));

    // The first entry is the clear text itself. It must be refused as a Level bucket, yet the same
    // text is accepted as an End bucket further down.
    for (const std::string& bad : {clear, std::string("QUJD"), std::string()}) {
        log.Clear();
        EXPECT_FALSE(LevelLoader::ReadBucketText(bad, 7, Type::Level));
        EXPECT_TRUE(log.Contains("World 7 Level bucket refused at line 1: the text does not decipher"));
    }
    // Start and End buckets are plain text.
    EXPECT_TRUE(LevelLoader::ReadBucketText(clear, 7, Type::End));
}

TEST_F(LevelLoaderTest, ShippedSampleWorldLoadsAllThreeBuckets) {
    GameManagerState::WorldNum = 1;
    ASSERT_TRUE(LevelLoader::ReadLevelBuckets());
    LevelLoader::LoadLevelBuckets();
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    // The first element names std::pair so that the list has a deducible type; the other two can
    // then be bare braces.
    for (const auto& [type, difficulty] : {std::pair{Type::Start, 0}, {Type::Level, 0}, {Type::End, 0}}) {
        const LevelBucket* bucket = LevelLoader::GetBucket(type, difficulty);
        ASSERT_NE(bucket, nullptr) << ToString(type);
        EXPECT_GT(bucket->Length(), 0);
    }
    EXPECT_GE(LevelLoader::GetBucket(Type::Level, 0)->Get(0).tiles.GetLength(0), 3);
}

TEST_F(LevelLoaderTest, ChoosesByTypeAndDifficultyWithWorldWeightsAndNoRepeat) {
    engine::Resources::AddRoot(TestData());
    GameManagerState::WorldNum = 2;
    ASSERT_TRUE(LevelLoader::ReadLevelBuckets());  // no Start bucket: none is needed
    LevelLoader::LoadLevelBuckets();
    ASSERT_EQ(LevelLoader::GetBucket(Type::Level, 1)->Length(), 3);

    // The board's end row and the position passed to ChooseSegment are both 40, and 40 is the
    // start row expected for each choice.
    GameManagerState::TileBoard.EndRow = 40;
    std::vector<int32_t> picks;
    for (int32_t segment = 0; segment < 30; ++segment) {
        LevelLoader::ChooseSegment(segment, 40.0f);
        EXPECT_EQ(LevelLoader::ChosenType(), Type::Level);
        EXPECT_EQ(LevelLoader::ChosenDifficulty(), 1);
        EXPECT_EQ(LevelLoader::ChosenSegmentBucketLength(), 3);
        EXPECT_EQ(LevelLoader::ChosenSegmentStart(), 40);
        EXPECT_FALSE(LevelLoader::ChosenSegmentCanFlip());
        picks.push_back(LevelLoader::ChosenSegmentIndex());
    }
    // Compares each pick with the one before it, so the loop begins at 1. A segment may return
    // later, but not twice running.
    for (size_t i = 1; i < picks.size(); ++i) {
        EXPECT_NE(picks[i], picks[i - 1]) << i;
    }
    EXPECT_EQ(std::set<int32_t>(picks.begin(), picks.end()), (std::set<int32_t>{0, 1, 2}));

    // Naming a type takes the segment from that bucket, where the calls above without one ended in
    // the Level bucket.
    LevelLoader::ChooseSegment(5, 0.0f, Type::End);
    EXPECT_EQ(LevelLoader::ChosenType(), Type::End);
    EXPECT_EQ(LevelLoader::ChosenDifficulty(), 1);
    EXPECT_EQ(LevelLoader::ChosenSegmentLength(), 2);
    EXPECT_EQ(LevelLoader::ChosenSegmentWidth(), 5);
    EXPECT_EQ(Row(LevelLoader::ChosenSegmentTiles(), 0), (std::vector<int32_t>{0, 1, 3, 2, 1}));
}

TEST_F(LevelLoaderTest, AWorldWeightOfZeroLeavesTheSegmentOut) {
    // Weights are listed by world, and PickSegment takes the index from 0. For index 0 the three
    // segments weigh 1, 0 and 0; for index 1 they weigh 1, 1 and 4, as the first two lists have no
    // second entry.
    auto read = LevelBucket::Read(
        "#segment freq=1\n1,1,1,1,1\n#segment freq=0\n2,2,2,2,2\n#segment freq=0,4\n3,3,3,3,3\n", 1,
        Type::Level, 0);
    ASSERT_TRUE(read);
    LevelBucket bucket = std::move(*read);
    std::set<int32_t> world2;
    for (int32_t i = 0; i < 20; ++i) {
        EXPECT_EQ(bucket.PickSegment(0), 0);   // world 1 has only the first segment
        world2.insert(bucket.PickSegment(1));  // a world without a weight counts 1
    }
    EXPECT_EQ(world2, (std::set<int32_t>{0, 1, 2}));
    LevelBucket onlyOut = *LevelBucket::Read("#segment freq=0\n1,1,1,1,1\n", 1, Type::Level, 0);
    // A result of -1 means that no segment can be drawn, here because the only weight is 0.
    EXPECT_EQ(onlyOut.PickSegment(0), -1);
    EXPECT_EQ(onlyOut.PickSegment(1), 0);
    // An index outside the worlds also gives -1; the default weight of 1 does not apply to it.
    EXPECT_EQ(onlyOut.PickSegment(53), -1);
}

// Picks made ahead of a world's first pick draw the same segments as picks made on first use.
TEST_F(LevelLoaderTest, PreparedPicksDrawAsPicksMadeOnFirstUse) {
    const char* text =
        "#segment freq=1\n1,1,1,1,1\n#segment freq=3\n2,2,2,2,2\n#segment\n3,3,3,3,3\n3,3,3,3,3\n"
        "#segment freq=2\n4,4,4,4,4\n";
    auto draw = [text](bool prepared) {
        LevelBucket bucket = *LevelBucket::Read(text, 1, Type::Level, 0);
        if (prepared) {
            bucket.PreparePicks(0);
            bucket.PreparePicks(53);  // outside the worlds: nothing
        }
        // Seeded after the preparation and right before the first pick, so both runs start drawing
        // from the same random state. Each run also has a bucket of its own, so no pick carries
        // over.
        Randomizer::SeedRandom(11);
        std::vector<int32_t> picks;
        for (int32_t i = 0; i < 30; ++i) {
            picks.push_back(bucket.PickSegment(0));
        }
        return picks;
    };
    EXPECT_EQ(draw(true), draw(false));
    // The third segment has two rows of five tiles, 10 cells; the others have 5.
    EXPECT_EQ(LevelBucket::Read(text, 1, Type::Level, 0)->LargestSegmentCells(), 10);
}

TEST_F(LevelLoaderTest, AReloadGivesTheSameSegmentsAfterTheSeedIsSetAgain) {
    engine::Resources::AddRoot(TestData());
    GameManagerState::WorldNum = 2;
    // Nothing is cleared between the two runs, so the second one reloads over the buckets and
    // choices of the first. The seed is set before reading, so that it covers any draw made from
    // then on.
    auto run = [] {
        engine::Random::InitState(35);
        LevelLoader::ReadLevelBuckets(true, 17);
        LevelLoader::LoadLevelBuckets(true, 17);
        LevelLoader::Reset();
        std::vector<int32_t> picks;
        for (int32_t segment = 0; segment < 8; ++segment) {
            LevelLoader::ChooseSegment(segment, 0.0f);
            picks.push_back(LevelLoader::ChosenSegmentIndex());
        }
        return picks;
    };
    const std::vector<int32_t> first = run();
    EXPECT_EQ(run(), first);
    EXPECT_TRUE(LevelLoader::LoadedFromCheckpoint());
    EXPECT_EQ(LevelLoader::LoadedStartRow(), 17);
}

TEST_F(LevelLoaderTest, AMissingBucketGivesOneEmptyRowAndALogLine) {
    LevelDesigner::worldData();  // the world table is read once, before the roots narrow
    // Only the test data: the built-in resources hold buckets for every world.
    engine::Resources::SetRoots({TestData()});
    GameManagerState::WorldNum = 9;  // no buckets at all
    EXPECT_FALSE(LevelLoader::ReadLevelBuckets());
    EXPECT_TRUE(log.Contains("World 9 has no Level bucket"));
    EXPECT_TRUE(log.Contains("World 9 has no End bucket"));
    LevelLoader::LoadLevelBuckets();
    // Choosing still works after a failed read: the result is a single row of five Empty tiles,
    // and a bucket length of 0 tells it from a real segment.
    LevelLoader::ChooseSegment(0, 0.0f);
    EXPECT_EQ(LevelLoader::ChosenSegmentLength(), 1);
    // Parentheses make five zeros here; braces would make the two elements 5 and 0.
    EXPECT_EQ(Row(LevelLoader::ChosenSegmentTiles(), 0), (std::vector<int32_t>(5, 0)));
    EXPECT_EQ(LevelLoader::ChosenSegmentBucketLength(), 0);
    EXPECT_TRUE(log.Contains("LVLD: ERROR: No segment for LevelI"));
}

}  // namespace
}  // namespace game
