/*
 * Runs the pool data check over the shipped resources and over a small broken set, then tests its
 * count of tile roots. The check reads whichever resource root comes first: the shipped one until
 * a test writes a file, after which the fixture's own folder is the only root. Problems come back
 * as text, which is joined into one string for searching and for failure messages.
 */
#include <gtest/gtest.h>

#include "level/pools/PoolDataCheck.h"
#include "level/pools/PoolsFixture.h"

namespace game {
namespace {

class PoolDataCheckTest : public testing::PoolsFixture {
protected:
    static std::string Joined(const std::vector<std::string>& problems) {
        std::string text;
        for (const std::string& problem : problems) {
            text += problem + "\n";
        }
        return text;
    }
};

TEST_F(PoolDataCheckTest, ShippedPoolDataPassesTheCheck) {
    const testing::PoolDataCheck check = testing::PoolDataCheck::Run(engine::Resources::Roots().front());
    EXPECT_TRUE(check.problems.empty()) << Joined(check.problems);
    ASSERT_GE(check.lists.size(), 2u);
    EXPECT_EQ(0, check.lists[0].number);
    EXPECT_EQ(1, check.lists[1].number);
}

TEST_F(PoolDataCheckTest, TheCheckFindsWhatWouldBreakARun) {
    Write("PrefabInfo/prefabNameToPath.txt", "101,Core/00_root\n17,Enemies/01_enemyRiser\n20,Enemies/x\n");
    Write("PrefabInfo/prefabNameToPathNew.txt", "");
    Write("Base/World/Core/00_root.prefab", R"({"type": "GameObject", "name": "Root"})");
    Write("BufferInfo/geoBuffer0.txt", "101,8,20\n17,4,2\n \n");
    // Several faults in one list: Riser (17) is already in list 0, Crusher (20) has kind 3, for
    // which the catalogue has no map, Roller (24) has size 0 and no path, and Root (101) belongs
    // in list 0 alone.
    Write("BufferInfo/geoBuffer1.txt", "17,4,3\n20,3,1\n24,4,0\n101,8,5\n");
    Write("BufferInfo/geoBuffer2.txt", "17,0,1\n");
    Write("Levels/World1/End.txt", "#segment 0\n1,1,1,1,1\n1,1,1,1,1\n");
    Write("Levels/World1/Level.txt", "not enciphered");
    const testing::PoolDataCheck check = testing::PoolDataCheck::Run(engine::Resources::Roots().front());
    const std::string problems = Joined(check.problems);
    for (const char* expected : {
             "list 0: a line of blanks only",
             "list 1: Crusher has a kind the catalogue does not file",
             "list 1: Roller has a pool size outside 1 to 650",
             "list 1: Roller is neither a shipped template nor one the generator makes",
             "list 0: the template of Riser (Enemies/01_enemyRiser) is not shipped",
             "list 1: Riser repeats a name of the base list",
             "list 1: Root repeats a name of the base list",
             "list 1: Root: the tile roots belong first in the base list alone",
             "list 2: Riser has another kind than in an earlier list",
             "world 1: its Level bucket does not read",
         }) {
        // Looks for each message as a part of the joined text, so further problems do not fail the
        // test.
        EXPECT_NE(std::string::npos, problems.find(expected)) << expected << "\n" << problems;
    }
}

TEST_F(PoolDataCheckTest, RootDemandCoversTheRowsAroundTheBall) {
    LevelBucket::Segment wide{SegmentTiles(30, 5), {}, 1};
    for (int32_t lane = 0; lane < 5; ++lane) {
        wide.tiles(3, lane) = static_cast<int32_t>(TileVal::Ground);
    }
    LevelBucket bucket(SegmentType::Level, 0, {wide});
    // 5 lanes times 64 rows make 320; the segment's 30 rows count in full although ground is set
    // in row 3 only.
    EXPECT_EQ(5 * (9 + 25 + 30), testing::PoolDataCheck::RootDemand({&bucket}));
}

}  // namespace
}  // namespace game
