/*
 * Checks how one level is picked to be recommended on the home page, and what that choice leads
 * to. ShouldShowRecommendOnHome first decides whether today allows a popup, then picks a level,
 * stores it and marks one free play as pending. Later calls read those stored values: the play
 * counter, the gift check and the lock state seen through the installed hooks. Config values live
 * in the fixture's store, while services and the pending flag are static, so each test begins and
 * ends by resetting them.
 */
#include "pages/recommend/RecommendLevelDataModule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "level/LevelFixture.h"
#include "level/LoginDataModule.h"
#include "level/UnlockDataModule.h"
#include "level/WorldProgressStore.h"
#include "persistence/EncodeConfig.h"
#include "run/GameManager.h"
#include "run/LevelLauncher.h"
#include "run/MenuController.h"
#include "pages/recommend/RecommendHooks.h"

namespace game {
namespace {

using Key = EncodeConfig::Key;

// Rows of the level attribute table: row id, level, level type (2 hides the level).
struct Row {
    int32_t id;
    int32_t level;
    int32_t type = 0;
};

class RecommendLevelDataModuleTest : public LevelFixture {
protected:
    // The clock is fixed in local time because the show times in the cases count as today or not
    // by calendar day, measured against it.
    void SetUp() override {
        LevelFixture::SetUp();
        LoginDataModule::ResetForTests();
        RecommendLevelDataModule::freePlayPending = false;
        RecommendLevelDataModule::services = {};
        engine::Clock::SetNowForTests(engine::DateTime(2026, 12, 31, 10, 0, 0, engine::DateTimeKind::Local));
    }
    void TearDown() override {
        RecommendLevelDataModule::freePlayPending = false;
        // The tests put lambdas in here that refer to their own local data, so they have to be
        // dropped before the next test can call them.
        RecommendLevelDataModule::services = {};
        GameManager::chosenWorldNum.reset();
        LoginDataModule::ResetForTests();
        LevelFixture::TearDown();
    }

    // The levels on the device are the level table's built-in ones (kind 1).
    void Levels(const std::vector<Row>& rows, const std::vector<int32_t>& onDevice) {
        std::string attributes =
            "id:int\tlevel:int\tc3:text\tc4:text\tc5:text\tc6:text\tc7:text\tf1:int\tf2:int\ttype:int\td:int\th:"
            "int\n";
        for (const Row& r : rows) {
            attributes += std::to_string(r.id) + "\t" + std::to_string(r.level) + "\ta\tb\tc\td\te\t0\t0\t" +
                          std::to_string(r.type) + "\t0\t0\n";
        }
        sheets["Levels_LevelAttribute"] = attributes;
        std::string levels = kLevelHeader;
        for (int32_t level : onDevice) {
            levels += std::to_string(level) + "\t" + std::to_string(level) + "\t1\t1\t10\t3\t1\t0\n";
        }
        sheets["Levels_levelTable"] = levels;
        Tables();
        Singleton<DataModuleManager>::GetInstance().RegisterModule(std::make_shared<LoginDataModule>());
    }
    // Runs are recorded by zero-based world index, so level 3 is stored under 2.
    static void Best(int32_t level, int32_t percent) { WorldProgressStore::RecordRun(level - 1, percent, false); }
    static void Set(Key key, const std::string& value) { EncodeConfig::SetConfigUnecode(key, value); }
    // A key that was never written reads as "0", so an expected "0" means unset or zero alike.
    static std::string Get(Key key) { return EncodeConfig::GetConfigUnecode(key, "0"); }
    // The tower no longer claims the launch.
    static void TowerDone() {
        RecommendLevelDataModule::services.IsTowerTopReached = [] { return true; };
    }
};

// Level 1 is unplayed and on the device, so there is always something to recommend and only the
// day's conditions decide. A tower still below its top blocks the popup unless its days stand at
// 0. A tower page shown today or later blocks it too.
TEST_F(RecommendLevelDataModuleTest, TheLaunchDecisionGivesWayToNewPlayersTheTowerAndTodaysPopup) {
    Levels({{1, 1}, {2, 2}}, {1, 2});
    struct Case {
        const char* what;
        bool newUser;
        bool towerTop;
        const char* towerDays;  // nullptr: not stored
        const char* towerTime;
        const char* promoTime;
        const char* shownToday;
        bool expected;
    };
    // The promotion's time counts only when the tower page has no show time: shown today it blocks
    // in one case, yet not in the one where the tower page was shown yesterday. A time that cannot
    // be read counts as not shown.
    const Case cases[] = {
        {"a fresh install", true, true, nullptr, "", "", "0", false},
        {"tower below the top, days not stored", false, false, nullptr, "", "", "0", false},
        {"tower below the top, days run out", false, false, "0", "", "", "0", true},
        {"tower top, nothing shown", false, true, nullptr, "", "", "0", true},
        {"tower page shown yesterday, promotion today", false, true, nullptr, "2026-12-30 22:00:00",
         "2026-12-31 08:00:00", "0", true},
        {"tower page shown today", false, true, nullptr, "2026-12-31 00:00:01", "", "0", false},
        {"tower page shown later than today", false, true, nullptr, "2027-01-02 09:00:00", "", "0", false},
        {"promotion shown today, tower page never", false, true, nullptr, "", "2026-12-31 09:00:00", "0", false},
        {"a show time that does not read", false, true, nullptr, "31/12/2026", "", "0", true},
        {"the popup already opened today", false, true, nullptr, "", "", "1", false},
    };
    for (const Case& c : cases) {
        // Yesterday's answer would otherwise leak in: an allowed case stores a level, and keys a
        // case leaves out must really be absent.
        store->DeleteAll();
        // These lambdas refer to the current row of cases, so they hold only while this test runs;
        // TearDown clears them.
        RecommendLevelDataModule::services.IsNewUser = [&c] { return c.newUser; };
        RecommendLevelDataModule::services.IsTowerTopReached = [&c] { return c.towerTop; };
        if (c.towerDays != nullptr) {
            Set(Key::KEY_SHOW_CLIMB_TOWER_DAYS, c.towerDays);
        }
        Set(Key::KEY_SHOW_CLIMB_TOWER_TIME, c.towerTime);
        Set(Key::KEY_SHOW_LOCAL_LUMBREL_TIME, c.promoTime);
        Set(Key::KEY_SHOWED_RECOMMEND_LEVEL_UI, c.shownToday);
        EXPECT_EQ(RecommendLevelDataModule::ShouldShowRecommendOnHome(), c.expected) << c.what;
        // The decision and the choice are one step: a yes has stored level 1, a no has stored
        // nothing.
        EXPECT_EQ(Get(Key::KEY_CURRENT_RECOMMEND_LEVEL), c.expected ? "1" : "0") << c.what;
    }
}

// Level 1 is finished and 2 is hidden, which leaves 3 and 4; the lower one is taken. The two
// rotation keys get values beforehand so that any write to them would show.
TEST_F(RecommendLevelDataModuleTest, AnUnplayedLevelOnTheDeviceWinsAndLeavesTheRotationAlone) {
    Levels({{1, 1}, {2, 2, 2}, {3, 3}, {4, 4}}, {1, 2, 3, 4});
    TowerDone();
    Best(1, 100);  // finished
    Set(Key::KEY_PRIORITY_RECOMMENDED_LEVEL, "1");
    Set(Key::KEY_PRIORITY_RECOMMENDED_LEVEL_ID, "7");
    EXPECT_TRUE(RecommendLevelDataModule::ShouldShowRecommendOnHome());
    EXPECT_EQ(Get(Key::KEY_CURRENT_RECOMMEND_LEVEL), "3");  // 2 is hidden from the lists
    EXPECT_EQ(Get(Key::KEY_PRIORITY_RECOMMENDED_LEVEL), "1");
    EXPECT_EQ(Get(Key::KEY_PRIORITY_RECOMMENDED_LEVEL_ID), "7");
    EXPECT_TRUE(RecommendLevelDataModule::freePlayPending);
}

// Started rows 3, 7 and 9 (levels 3, 7, 9 on the device, each half played), fresh rows 20 and
// 21 (levels not on the device, never played).
TEST_F(RecommendLevelDataModuleTest, TheRotationWalksTheStartedLevelsThenTheFreshOnes) {
    struct Case {
        const char* what;
        bool withFresh;
        const char* lastList;
        const char* lastId;
        const char* level;
        const char* listAfter;
    };
    // List 1 holds the started levels and list 2 the fresh ones; lastId is the row used last time.
    // After row 7 of list 1 comes 9, and after 9 the walk moves to 20 in list 2. After 21, or when
    // there is no fresh row, it returns to 3.
    const Case cases[] = {
        {"first rotation", true, "0", "0", "3", "1"},
        {"next started row", true, "1", "7", "9", "1"},
        {"started list done, fresh next", true, "1", "9", "20", "2"},
        {"started list done, no fresh", false, "1", "9", "3", "1"},
        {"next fresh row", true, "2", "20", "21", "2"},
        {"fresh list done, back to started", true, "2", "21", "3", "1"},
        {"no fresh level any more", false, "2", "21", "3", "1"},
    };
    for (const Case& c : cases) {
        store->DeleteAll();
        // The level data is rebuilt for each case because the rows differ with withFresh.
        LoginDataModule::ResetForTests();
        std::vector<Row> rows = {{3, 3}, {7, 7}, {9, 9}};
        if (c.withFresh) {
            rows.push_back({20, 20});
            rows.push_back({21, 21});
        }
        Levels(rows, {3, 7, 9});
        // Half played means neither finished nor unplayed, so the rule that an unplayed level on
        // the device wins cannot step in ahead of the rotation.
        for (int32_t level : {3, 7, 9}) {
            Best(level, 50);
        }
        Set(Key::KEY_PRIORITY_RECOMMENDED_LEVEL, c.lastList);
        Set(Key::KEY_PRIORITY_RECOMMENDED_LEVEL_ID, c.lastId);
        // Days at 0 lift the tower's claim on the launch; it is set after DeleteAll, which would
        // have wiped it.
        Set(Key::KEY_SHOW_CLIMB_TOWER_DAYS, "0");
        EXPECT_TRUE(RecommendLevelDataModule::ShouldShowRecommendOnHome()) << c.what;
        EXPECT_EQ(Get(Key::KEY_CURRENT_RECOMMEND_LEVEL), c.level) << c.what;
        EXPECT_EQ(Get(Key::KEY_PRIORITY_RECOMMENDED_LEVEL), c.listAfter) << c.what;
    }
}

// Each row fails for a different reason: 1 is finished, 2 is hidden, 3 is played but not on the
// device. With no candidate the answer is no, although the day itself would allow the popup, and
// neither a level nor a free play is left behind.
TEST_F(RecommendLevelDataModuleTest, FinishedHiddenAndPlayedAwayLevelsAreNeverChosen) {
    Levels({{1, 1}, {2, 2, 2}, {3, 3}}, {1});
    TowerDone();
    Best(1, 100);
    Best(3, 10);  // not on the device and played
    EXPECT_FALSE(RecommendLevelDataModule::ShouldShowRecommendOnHome());
    EXPECT_EQ(Get(Key::KEY_CURRENT_RECOMMEND_LEVEL), "0");
    EXPECT_EQ(Get(Key::KEY_PRIORITY_RECOMMENDED_LEVEL), "0");
    EXPECT_FALSE(RecommendLevelDataModule::freePlayPending);
}

TEST_F(RecommendLevelDataModuleTest, TheChosenLevelIsFreeOnceUntilItIsEntered) {
    Levels({{4, 4}}, {4});
    InstallRecommendHooks();
    TowerDone();
    // Read before a level is chosen, so that the change to FREE_PLAY_ONCE and back can only come
    // from the choice and its clearing.
    const auto before = UnlockDataModule::GetLockState(4);
    ASSERT_TRUE(RecommendLevelDataModule::ShouldShowRecommendOnHome());
    EXPECT_EQ(UnlockDataModule::GetLockState(4), UnlockDataModule::eLockState::FREE_PLAY_ONCE);
    LevelLauncher::services.ClearRecommendFreePlay();  // as the launcher does on entering it
    EXPECT_EQ(UnlockDataModule::GetLockState(4), before);
    // The hooks sit in static services of other classes and would still be there in later tests.
    LevelLauncher::services.ClearRecommendFreePlay = nullptr;
    MenuController::services.RecommendDueOnHome = nullptr;
}

// No tables are needed: counting looks only at the stored level, the chosen world and the shown
// flag.
TEST_F(RecommendLevelDataModuleTest, PlaysOfTheRecommendedLevelCountToTenAfterThePopupAndTheGiftOnce) {
    Set(Key::KEY_CURRENT_RECOMMEND_LEVEL, "5");
    // The chosen world is the level number itself, not the zero-based index that recorded runs
    // use.
    GameManager::chosenWorldNum = 5;
    RecommendLevelDataModule::CountRecommendedLevelPlay();
    EXPECT_EQ(Get(Key::KEY_CURRENT_RECOMMEND_LEVEL_NUM), "0");  // before the popup opened today
    EXPECT_FALSE(RecommendLevelDataModule::CanClaimRecommendGift());

    Set(Key::KEY_SHOWED_RECOMMEND_LEVEL_UI, "1");
    // Plays 1 to 10 raise the count; 11 and 12 leave it at 10.
    for (int32_t i = 0; i < 12; ++i) {
        RecommendLevelDataModule::CountRecommendedLevelPlay();
    }
    EXPECT_EQ(Get(Key::KEY_CURRENT_RECOMMEND_LEVEL_NUM), "10");
    GameManager::chosenWorldNum = 6;
    // The count is put back below the limit, since at 10 a play wrongly counted for level 6 would
    // not show.
    Set(Key::KEY_CURRENT_RECOMMEND_LEVEL_NUM, "4");
    RecommendLevelDataModule::CountRecommendedLevelPlay();
    EXPECT_EQ(Get(Key::KEY_CURRENT_RECOMMEND_LEVEL_NUM), "4");  // another level

    // The gift does not wait for ten plays: a count of 4 is enough once the popup has been shown,
    // until the gift is marked as taken.
    EXPECT_TRUE(RecommendLevelDataModule::CanClaimRecommendGift());
    Set(Key::KEY_GETED_RECOMMEND_LEVEL_GIFT, "1");
    EXPECT_FALSE(RecommendLevelDataModule::CanClaimRecommendGift());
}

// The name text id is 10000 plus the level, so 53 gives 10053. Colour parts are bytes divided by
// 255, for example 0xa0 is 160 / 255, about 0.63.
TEST_F(RecommendLevelDataModuleTest, TheCardStylesCoverEveryLevelWithTheirNamesAndFrontColours) {
    const RecommendLevelDataModule module;
    ASSERT_EQ(module.cardStyles.size(), 53u);
    const auto& first = module.cardStyles.at(1);
    EXPECT_EQ(first.levelNameTextId, 10001);
    EXPECT_FLOAT_EQ(first.bannerColor.r, 0x08 / 255.0f);
    EXPECT_FLOAT_EQ(first.bannerColor.g, 0xa0 / 255.0f);
    EXPECT_FLOAT_EQ(first.frontColor.a, 0x8c / 255.0f);
    const auto& last = module.cardStyles.at(53);
    EXPECT_EQ(last.levelNameTextId, 10053);
    EXPECT_FLOAT_EQ(last.frontColor.a, 0x37 / 255.0f);
    // For these levels the light colour repeats the banner colour; red and blue are compared as a
    // sample.
    for (int32_t level : {16, 21, 26, 36, 38, 39, 42, 50}) {
        const auto& style = module.cardStyles.at(level);
        EXPECT_EQ(style.lightColor.r, style.bannerColor.r) << level;
        EXPECT_EQ(style.lightColor.b, style.bannerColor.b) << level;
    }
    for (const auto& [level, style] : module.cardStyles) {
        EXPECT_EQ(style.titleColor.a, 1.0f) << level;
    }
}

}  // namespace
}  // namespace game
