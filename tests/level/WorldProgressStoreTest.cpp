#include "level/WorldProgressStore.h"

#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "engine/store/MemoryStore.h"
#include "persistence/EncodeConfig.h"
#include "persistence/PersistantSecured.h"

namespace game {
namespace {

// Level 1: 20 gems, no board; level 2: 15 gems and a one-level board (streak kept).
class WorldProgressStoreTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        sheets["Levels_levelTable"] =
            std::string(kLevelHeader) + "1\t1\t1\t1\t20\t3\t1\t0\n2\t2\t2\t1\t15\t3\t1\t1\n";
        Tables();
    }
    static std::string Streak() { return EncodeConfig::getConfig(WorldProgressStore::StreakKey(2), "0,0,0"); }
};

TEST_F(WorldProgressStoreTest, BestsRiseOnlyAndSurviveARestartWhileLastRunsDoNot) {
    WorldProgressStore::RecordRun(0, 60, 12, 2, false);
    WorldProgressStore::RecordRun(0, 40, 5, 1, false);
    EXPECT_EQ(WorldProgressStore::GetBestPercent(0), 60);
    EXPECT_EQ(WorldProgressStore::GetBestGems(0), 12);
    EXPECT_EQ(WorldProgressStore::GetCrowns(0), 2);
    EXPECT_EQ(WorldProgressStore::GetLastPercent(0), 40);
    EXPECT_EQ(WorldProgressStore::GetLastGems(0), 5);
    EXPECT_EQ(WorldProgressStore::GetLastCrowns(0), 1);
    EXPECT_EQ(WorldProgressStore::GetBestPercentSinceLaunch(0), 60);
    EXPECT_FALSE(WorldProgressStore::IsNewBest(0));
    EXPECT_EQ(store->GetInt("P1"), 60);
    EXPECT_EQ(store->GetInt("G1"), 12);
    EXPECT_EQ(store->GetInt("CrownsX1"), 2);

    WorldProgressStore::ResetSessionForTests();  // a new launch reads the same store
    EXPECT_EQ(WorldProgressStore::GetBestPercent(0), 60);
    EXPECT_EQ(WorldProgressStore::GetLastPercent(0), 0);
    EXPECT_EQ(WorldProgressStore::GetBestPercentSinceLaunch(0), 0);
    WorldProgressStore::RecordRun(0, 75, false);
    EXPECT_TRUE(WorldProgressStore::IsNewBest(0));
    EXPECT_EQ(WorldProgressStore::GetBestPercent(), 75);  // world 1 is the level being played
    EXPECT_EQ(WorldProgressStore::GetLastPercent(), 75);
}

// The bests are kept as values between runs, yet each read is of the store as it is now: a best
// deleted or lowered under them, or another store read in place of the first.
TEST_F(WorldProgressStoreTest, BestsAreReadFromTheStoreAsItIsNow) {
    WorldProgressStore::RecordRun(0, 60, 12, 2, false);
    for (const char* key : {"P1", "G1", "CrownsX1"}) {
        store->DeleteKey(key);
        store->DeleteKey(SecurityString::KeyFor(key));
    }
    EXPECT_EQ(WorldProgressStore::GetBestPercent(0), 0);
    EXPECT_EQ(WorldProgressStore::GetBestGems(0), 0);
    EXPECT_EQ(WorldProgressStore::GetCrowns(0), 0);
    WorldProgressStore::RecordRun(0, 30, 4, 1, false);
    EXPECT_TRUE(WorldProgressStore::IsNewBest(0));
    EXPECT_EQ(store->GetInt("P1"), 30);

    auto readAnew = std::make_shared<engine::MemoryStore>();  // as a store read from disk
    engine::PlayerPrefs::SetBackend(readAnew);
    EXPECT_EQ(WorldProgressStore::GetBestPercent(0), 0);
    WorldProgressStore::RecordRun(0, 20, 2, 0, false);
    EXPECT_EQ(readAnew->GetInt("P1"), 20);
    EXPECT_EQ(readAnew->GetInt("G1"), 2);
    engine::PlayerPrefs::SetBackend(store);
    EXPECT_EQ(WorldProgressStore::GetBestPercent(0), 30);
    EXPECT_EQ(WorldProgressStore::GetBestGems(0), 4);
    EXPECT_EQ(WorldProgressStore::GetCrowns(0), 1);
}

TEST_F(WorldProgressStoreTest, ReadsAreCappedAsTheirCallersRelyOn) {
    WorldProgressStore::RecordRun(0, 130, 99, 7, false);
    EXPECT_EQ(WorldProgressStore::GetBestPercent(0), 100);
    EXPECT_EQ(WorldProgressStore::GetLastPercent(0), 100);
    EXPECT_EQ(WorldProgressStore::GetBestGems(0), 20);  // the level's gem total
    EXPECT_EQ(WorldProgressStore::GetLastGems(0), 20);
    EXPECT_EQ(WorldProgressStore::GetCrowns(0), 3);
    EXPECT_EQ(WorldProgressStore::GetLastCrowns(0), 3);

    store->SetInt("P2", 250);  // a tampered store: edits without their check texts
    store->SetInt("CrownsX2", -4);
    EXPECT_EQ(WorldProgressStore::GetBestPercent(1), 0);
    EXPECT_EQ(WorldProgressStore::GetCrowns(1), 0);
    for (int32_t outside : {-1, 53, 1000}) {
        WorldProgressStore::RecordRun(outside, 50, 5, 2, true);
        EXPECT_EQ(WorldProgressStore::GetCrowns(outside), 0);
        EXPECT_EQ(WorldProgressStore::GetBestPercent(outside), 0);
        EXPECT_EQ(WorldProgressStore::GetLastGems(outside), 0);
    }
    WorldProgressStore::RecordRun(5, 50, 5, 2, false);  // a level without a table row has no gems
    EXPECT_EQ(WorldProgressStore::GetBestGems(5), 0);
}

// Each best is a secured number: an edit without its check text is found, logged and reset to
// the less extreme of the stored number and the one the check text holds.
TEST_F(WorldProgressStoreTest, AHandEditedBestIsFoundAndReset) {
    struct Case {
        const char* key;
        int32_t recorded;  // by a run, with its check text; -1: nothing recorded
        int32_t edited;    // written by hand
        int32_t read;
    };
    const Case cases[] = {
        {"P1", 60, 90, 60},      {"P1", 60, 30, 30},      {"P2", -1, 80, 0},
        {"G1", 12, 19, 12},      {"G1", 12, 4, 4},        {"G2", -1, 9, 0},
        {"CrownsX1", 2, 3, 2},   {"CrownsX1", 2, 1, 1},   {"CrownsX2", -1, 3, 0},
    };
    const auto best = [](const std::string& key) {
        const int32_t world = std::stoi(key.substr(key.find_first_of("0123456789"))) - 1;
        return key[0] == 'P' ? WorldProgressStore::GetBestPercent(world)
               : key[0] == 'G' ? WorldProgressStore::GetBestGems(world)
                               : WorldProgressStore::GetCrowns(world);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " edited to " + std::to_string(c.edited));
        store->DeleteAll();
        log.Clear();
        if (c.recorded >= 0) {
            const bool percent = c.key[0] == 'P';
            const bool gems = c.key[0] == 'G';
            WorldProgressStore::RecordRun(0, percent ? c.recorded : 0, gems ? c.recorded : 0,
                                          percent || gems ? 0 : c.recorded, false);
        }
        EXPECT_EQ(c.recorded >= 0 ? c.recorded : 0, best(c.key)) << "before the edit";
        EXPECT_FALSE(log.Contains("PRST: ERROR"));
        store->SetInt(c.key, c.edited);
        EXPECT_EQ(c.read, best(c.key));
        EXPECT_EQ(1, log.CountContaining("PRST: ERROR: Found unsecured persisted int value of"));
        EXPECT_EQ(c.read, store->GetInt(c.key)) << "the kept number is stored";
        EXPECT_EQ(c.read, best(c.key));
        EXPECT_EQ(1, log.CountContaining("PRST: ERROR")) << "found once";
    }
}

// A store of an earlier build holds the bests without check texts: they are taken as they
// stand, once, and an edit after that is found.
TEST_F(WorldProgressStoreTest, BestsOfAnEarlierBuildAreKeptAndSecured) {
    store->SetInt("P1", 57);
    store->SetInt("G1", 11);
    store->SetInt("CrownsX1", 2);
    store->SetInt("P3", 100);
    EXPECT_EQ(57, WorldProgressStore::GetBestPercent(0));
    EXPECT_EQ(11, WorldProgressStore::GetBestGems(0));
    EXPECT_EQ(2, WorldProgressStore::GetCrowns(0));
    EXPECT_EQ(100, WorldProgressStore::GetBestPercent(2));
    EXPECT_EQ(0, WorldProgressStore::GetBestPercent(1));
    EXPECT_FALSE(log.Contains("PRST"));
    for (const char* key : {"S1PK", "S1GK", "S1XsnworCK", "S3PK"}) {
        EXPECT_FALSE(store->GetString(key).empty()) << key;
    }

    store->SetInt("P1", 99);
    EXPECT_EQ(57, WorldProgressStore::GetBestPercent(0));
    EXPECT_TRUE(log.Contains("PRST: ERROR"));
}

TEST_F(WorldProgressStoreTest, StreakCountsFinishedRunsOfBoardLevelsWhenReported) {
    WorldProgressStore::RecordRun(1, 100, false);
    EXPECT_EQ(Streak(), "0,0,0");  // not reported
    WorldProgressStore::RecordRun(1, 100, true);
    WorldProgressStore::RecordRun(1, 100, 15, 3, true);
    EXPECT_EQ(Streak(), "1,2,2");
    WorldProgressStore::RecordRun(1, 99, true);
    EXPECT_EQ(Streak(), "0,0,2");
    WorldProgressStore::RecordRun(1, 100, true);
    EXPECT_EQ(Streak(), "1,1,2");
    EXPECT_NE(store->GetString(WorldProgressStore::StreakKey(2)), "1,1,2");  // kept enciphered

    WorldProgressStore::RecordRun(0, 100, true);  // no board: no streak
    EXPECT_FALSE(store->HasKey(WorldProgressStore::StreakKey(1)));
}

TEST_F(WorldProgressStoreTest, TheDebugProgressSwitchRecordsAFullRun) {
    LevelExternals::DebugFullProgress = [] { return true; };
    WorldProgressStore::RecordRun(0, 10, true);
    WorldProgressStore::RecordRun(0, 1, 0);
    EXPECT_EQ(WorldProgressStore::GetBestPercent(0), 100);
    EXPECT_EQ(WorldProgressStore::GetBestGems(0), 20);
    EXPECT_EQ(WorldProgressStore::GetCrowns(0), 3);
}

}  // namespace
}  // namespace game
