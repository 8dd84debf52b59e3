/*
 * Builds segments from level files on disk and checks the finished tiles, the world parent they
 * hang under and what the tracker records. SetUp writes the files into a temp folder, encrypting
 * the Level bucket, then takes the loader through read, load and reset. The tests then call
 * Create, which goes through LevelConstructor::CreateSegment. The loader, the constructor, the
 * tracker and the game state are all static, so each test starts by clearing the loader and ends
 * by putting shared state back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ConstructionFixture.h"
#include "engine/assets/Resources.h"
#include "engine/store/TempFolder.h"
#include "level/LevelLoader.h"
#include "level/track/SegmentTracker.h"
#include "persistence/CryptoSettings.h"
#include "persistence/CryptoUtils.h"
#include "BuildPaths.h"

namespace game::testing {
namespace {

using Type = SegmentTracker::SegmentType;

// World 2's handmade buckets, read and loaded as a run does: its Level bucket (difficulty 1,
// three segments) and its End bucket, whose one segment is, far end first,
// "Empty Ground Fragile Jump Ground" then five Grounds.
class SegmentConstructionTest : public ConstructionFixture {
protected:
    void SetUp() override {
        ConstructionFixture::SetUp();
        // The loader's buckets are static, so what an earlier test read is dropped before the
        // files are laid out.
        LevelLoader::ClearForTests();
        namespace fs = std::filesystem;
        const fs::path source = fs::path(GAME_SOURCE_DIR) / "tests/level/data";
        // The recursive copy also creates Levels/World2, which must exist before Level.txt is
        // written below, because an ofstream does not create folders.
        fs::copy(source / "Levels", data_.Path() / "Levels", fs::copy_options::recursive);
        // The Level bucket is kept as clear text in the test data and encrypted here with the key
        // and vector from CryptoSettings, so the loader has to decrypt it as it would in a run.
        // Binary mode on both streams keeps line endings and cipher bytes unchanged.
        std::ifstream in(source / "clear/World2-Level.txt", std::ios::binary);
        const std::string clear((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before ReadLevelBuckets opens the file.
        std::ofstream(data_.Path() / "Levels/World2/Level.txt", std::ios::binary)
            << CryptoUtils::DesEncrypt(clear, CryptoSettings::Key(), CryptoSettings::Iv());
        engine::Resources::AddRoot(data_.Path());
        // ReadLevelBuckets takes no argument, so the world has to be set, and the folder added as
        // a root, before it is called.
        GameManagerState::WorldNum = 2;
        ASSERT_TRUE(LevelLoader::ReadLevelBuckets());
        LevelLoader::LoadLevelBuckets();
        LevelLoader::Reset();
    }
    // The static state is put back before the base fixture is torn down. EndRow is included
    // because Create changes it in each test.
    void TearDown() override {
        LevelLoader::ClearForTests();
        SegmentTracker::Reset();
        engine::Resources::ResetForTests();
        GameManagerState::TileBoard.EndRow = 0;
        ConstructionFixture::TearDown();
    }
    // Builds one segment starting at row offset. The start is given twice, as the board's EndRow
    // and as the float argument, and the two must agree. An empty forced leaves the choice of
    // segment type to CreateSegment.
    static LevelConstructor::SegmentData Create(int32_t travelled, int32_t offset,
                                                std::optional<Type> forced = std::nullopt) {
        GameManagerState::TileBoard.EndRow = offset;
        return LevelConstructor::CreateSegment(travelled, static_cast<float>(offset), forced);
    }

    // Counts the cells that hold no tile. The world parent's expected number of children is the
    // full grid less this count.
    static int32_t EmptyCells(const LevelConstructor::SegmentData& built) {
        int32_t empty = 0;
        for (int32_t r = 0; r < built.TilesHigh; ++r) {
            for (int32_t c = 0; c < built.TilesWide; ++c) {
                empty += built.Segment->Get(r, c) == nullptr ? 1 : 0;
            }
        }
        return empty;
    }

    // A member rather than a local of SetUp, so the folder object is still alive when TearDown
    // resets the resources that use its path as a root.
    engine::testing::TempFolder data_;
};

// The first data row is the segment's last row, lanes stay where they are, and each tile
// stands at its cell from the segment's start row; nothing is mirrored.
TEST_F(SegmentConstructionTest, TheFarEndOfTheDataIsTheLastRowAndLanesMapStraight) {
    const LevelConstructor::SegmentData built = Create(3, 10, Type::End);
    // The size is asserted before the loops, which index a fixed table of 2 rows by 5 columns.
    ASSERT_EQ(built.TilesHigh, 2);
    ASSERT_EQ(built.TilesWide, 5);
    EXPECT_EQ(built.Number, 3);
    // Start row 10 plus 2 rows gives 12, the first row after the segment.
    EXPECT_FLOAT_EQ(built.EndPosition, 12.0f);
    EXPECT_EQ(built.Segment, LevelConstructor::currentSegment);
    // Listed from the near end, so the order is the reverse of the file: row 0 is the five Grounds
    // and row 1 is the line the file has first.
    const std::vector<std::vector<TileVal>> expected = {
        {TileVal::Ground, TileVal::Ground, TileVal::Ground, TileVal::Ground, TileVal::Ground},
        {TileVal::Empty, TileVal::Ground, TileVal::GroundFragile0, TileVal::Jump, TileVal::Ground},
    };
    for (int32_t r = 0; r < 2; ++r) {
        for (int32_t c = 0; c < 5; ++c) {
            SCOPED_TRACE("row " + std::to_string(r) + " column " + std::to_string(c));
            const Tile* tile = built.Segment->Get(r, c);
            // An empty cell is a null pointer in the segment, not a tile of type Empty.
            if (expected[r][c] == TileVal::Empty) {
                EXPECT_EQ(tile, nullptr);
                continue;
            }
            ASSERT_NE(tile, nullptr);
            EXPECT_EQ(tile->TypeVal, static_cast<int32_t>(expected[r][c]));
            EXPECT_FALSE(tile->IsFlipped);
            EXPECT_EQ(tile->Index, mathutils::IntTrio(3, r, c));
            // Tiles stand at cell centres, with x across the lanes and y along the track. The Jump
            // at row 1, column 3 is therefore at x 3.5 and y 10 + 1 + 0.5 = 11.5.
            EXPECT_FLOAT_EQ(tile->GetPosition().x, static_cast<float>(c) + 0.5f);
            EXPECT_FLOAT_EQ(tile->GetPosition().y, 10.0f + static_cast<float>(r) + 0.5f);
            EXPECT_EQ(tile->transform()->parent(), LevelConstructor::worldParent.Get());
        }
    }
}

// Segment 0 renames the world parent before it and makes a fresh one, restarting the tracker;
// later segments build under the same parent. The tracker receives each segment's identity
// and start row.
TEST_F(SegmentConstructionTest, SegmentZeroStartsAFreshWorldAndTheTrackerRecordsEverySegment) {
    // Kept as the object, not through worldParent, which points elsewhere once the first case has
    // run. The check after the loop reads its name again.
    engine::GameObject* before = LevelConstructor::worldParent->gameObject();
    // One step of a run. An offset of -1 means the segment starts where the one before it ended;
    // zero or more sets the start row outright.
    struct Case {
        const char* what;
        int32_t travelled;
        int32_t offset;
        std::optional<Type> forced;
        Type type;
        int32_t difficulty;
        int32_t bucketLength;
        bool freshWorld;
    };
    // The order matters: the cases share one world and one tracker, and the last one shows that a
    // second segment 0 restarts both after other segments have been built.
    const std::vector<Case> cases = {
        {"first segment", 0, 0, std::nullopt, Type::Level, 1, 3, true},
        {"second segment", 1, -1, std::nullopt, Type::Level, 1, 3, false},
        {"end segment", 2, -1, Type::End, Type::End, 1, 1, false},
        {"first segment again", 0, 0, std::nullopt, Type::Level, 1, 3, true},
    };
    int32_t offset = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.offset >= 0) {
            offset = c.offset;
        }
        engine::Transform* parentBefore = LevelConstructor::worldParent.Get();
        // A copy, since building segment 0 changes the name on the object itself.
        const std::string nameBefore = parentBefore->gameObject()->name;
        const int32_t tilesBefore = parentBefore->childCount();
        const LevelConstructor::SegmentData built = Create(c.travelled, offset, c.forced);
        if (c.freshWorld) {
            EXPECT_NE(LevelConstructor::worldParent.Get(), parentBefore);
            EXPECT_EQ(parentBefore->gameObject()->name, nameBefore + "OLD");
            EXPECT_EQ(LevelConstructor::worldParent->gameObject()->name, "_World");
            EXPECT_EQ(parentBefore->childCount(), tilesBefore);  // the old world keeps its tiles
            // The new parent holds this segment's tiles and nothing else, so its children are
            // exactly the cells that are not empty.
            EXPECT_EQ(LevelConstructor::worldParent->childCount(),
                      built.TilesHigh * built.TilesWide - EmptyCells(built));
            EXPECT_EQ(SegmentTracker::QueuedSegments(), 1);  // restarted, then this one
        } else {
            EXPECT_EQ(LevelConstructor::worldParent.Get(), parentBefore);
            EXPECT_EQ(parentBefore->gameObject()->name, "_World");
        }
        const SegmentTracker::SegmentID& latest = SegmentTracker::LatestSegmentID();
        EXPECT_EQ(latest.Number, c.travelled);
        EXPECT_EQ(latest.Type, c.type);
        EXPECT_EQ(latest.Difficulty, c.difficulty);
        EXPECT_EQ(latest.BucketNumber, LevelLoader::ChosenSegmentIndex());
        EXPECT_EQ(latest.TotalRows, built.TilesHigh);
        EXPECT_EQ(LevelLoader::ChosenSegmentBucketLength(), c.bucketLength);
        // The offset is looked up by segment number, which works in the fourth case because the
        // restart also begins the list of offsets again.
        EXPECT_FLOAT_EQ(SegmentTracker::GetSegmentOffset(c.travelled), static_cast<float>(offset));
        EXPECT_FLOAT_EQ(built.EndPosition, static_cast<float>(offset + built.TilesHigh));
        EXPECT_EQ(built.TilesHigh, LevelLoader::ChosenSegmentLength());
        // Carries the end row forward. If a segment starts at 0 and has 10 rows, the next case
        // with offset -1 starts at 10.
        offset += built.TilesHigh;
    }
    EXPECT_EQ(before->name, "_WorldOLD");  // renamed once, by the first segment 0 only
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
}

// A built segment has been through the three passes. World 2's End bucket replaced, far end
// first: a mover beside ground, a tower with ground around it; world 9 (pyramids) gets a
// square of risers.
TEST_F(SegmentConstructionTest, EveryBuiltSegmentGoesThroughTheShapingPasses) {
    // Gives a world a new End bucket and reads its buckets again. World 2's Level bucket is
    // written beside it, so world 9 has both files. The End rows are written as plain text, unlike
    // the Level bucket.
    auto useEnd = [this](int32_t world, const char* rows) {
        const std::string folder = "Levels/World" + std::to_string(world);
        std::filesystem::create_directories(data_.Path() / folder);
        std::ifstream in(std::filesystem::path(GAME_SOURCE_DIR) / "tests/level/data/clear/World2-Level.txt",
                         std::ios::binary);
        const std::string clear((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::ofstream(data_.Path() / folder / "Level.txt", std::ios::binary)
            << CryptoUtils::DesEncrypt(clear, CryptoSettings::Key(), CryptoSettings::Iv());
        // Opening for output truncates, so for world 2 this replaces the End bucket that SetUp
        // copied.
        std::ofstream(data_.Path() / folder / "End.txt", std::ios::binary) << rows;
        LevelLoader::ClearForTests();
        engine::Resources::UnloadUnusedAssets();  // the bucket read before is cached
        GameManagerState::WorldNum = world;
        ASSERT_TRUE(LevelLoader::ReadLevelBuckets());
        LevelLoader::LoadLevelBuckets();
        LevelLoader::Reset();
    };
    // The last text line is row 0. That puts the 49 at row 1, column 3, and the 61 at row 3,
    // column 0, with the ground it drags along at row 3, column 1.
    useEnd(2,
           "61, 1, 0, 0, 0\n"
           "0, 0, 0, 1, 0\n"
           "0, 0, 1, 49, 1\n"
           "0, 0, 0, 1, 0\n");
    // Segment number 1 rather than 0, so the build stays under the existing world parent.
    const LevelConstructor::SegmentData built = Create(1, 0, Type::End);
    ASSERT_EQ(built.TilesHigh, 4);
    const TileSegment& cells = *built.Segment;
    EXPECT_TRUE(cells.Get(3, 1)->IsMover);  // dragged along by the mover beside it
    EXPECT_EQ(MaterialName::Mover, cells.Get(3, 1)->MaterialName);
    // The four neighbours of the tower at (1, 3): before it, after it, and on either side.
    for (const auto& [r, c] : {std::pair{0, 3}, std::pair{2, 3}, std::pair{1, 2}, std::pair{1, 4}}) {
        EXPECT_EQ(TileDangerType::Heat, cells.Get(r, c)->dangerType) << r << "," << c;
    }

    useEnd(9,
           "21, 21, 0, 0, 0\n"
           "21, 21, 0, 0, 0\n");
    const LevelConstructor::SegmentData square = Create(1, 0, Type::End);
    ASSERT_EQ(square.TilesHigh, 2);
    // The four risers merge into one pyramid. The cell at (0, 0) still counts as a riser, while
    // (1, 1) is left as a danger cell.
    EXPECT_TRUE(LevelConstructor::IsRiser(square.Segment->Get(0, 0)));  // the large one
    EXPECT_EQ(TileDangerType::Danger, square.Segment->Get(1, 1)->dangerType);
}

}  // namespace
}  // namespace game::testing
