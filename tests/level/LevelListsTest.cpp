/*
 * Tests the data modules behind the level pages: the login lists, the level list, the Halloween
 * level set and the level information with its free plays and fragments. The fixture fills the
 * sheets and world nodes, and the modules keep their progress in the in-memory store, so tests
 * read the stored text or write it to start from a chosen state. Actions arrive as events through
 * a dispatcher, which works only after SubscribeEvents. Where time matters the clock is set by
 * hand, and state changes show only after RefreshLevelStates.
 */
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "level/LevelInformationDataModule.h"
#include "level/LevelListDataModule.h"
#include "level/LevelSetDataModule.h"
#include "level/LoginDataModule.h"
#include "level/UnlockDataModule.h"
#include "persistence/EncodeConfig.h"

namespace game {
namespace {

using State = UnlockDataModule::eLockState;

class LevelListsTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        LoginDataModule::ResetForTests();
        // The fourth column, listKind, decides the login list: 1 puts levels 1 and 3 among the
        // base levels, 2 puts levels 2 and 4 among the downloads.
        sheets["Levels_levelTable"] =
            std::string(kLevelHeader) +
            "1\t1\t1\t1\t10\t3\t1\t0\n2\t2\t2\t2\t10\t2\t1\t0\n3\t3\t3\t1\t10\t3\t1\t0\n"
            "4\t4\t4\t2\t10\t3\t1\t0\n";
        // The second list holds a part that is no number and a level, 9, without a world node, to
        // test both cases.
        sheets["Levels_LevelList"] = "id:int\tname:text\tlevels:text\n1\tA\t3-1\n2\tB\t2-4-x-9\n";
        std::string unlock = kUnlockHeader;
        // The first six levels are those of the Halloween set, in no special order; 46 is the one
        // with a level information row.
        for (int level : {53, 52, 31, 12, 11, 30, 46}) {
            unlock +=
                std::to_string(level) + "\tL\tLock" + std::to_string(level) + "\t1\t3\t3\t-1\t0\t0\t-1\n";
        }
        sheets["Prop_unlock"] = unlock;
        // The ids 1 to 6 match the product ids of the set's entries, and the amounts add up to the
        // price of unlocking all of them.
        sheets["Prop_tokensproduct"] =
            "id:int\tname:text\tamount:int\n1\ta\t100\n2\tb\t110\n3\tc\t120\n4\td\t130\n"
            "5\te\t140\n6\tf\t150\n";
        sheets["Levels_LevelExperience"] =
            "id:int\tname:text\tlevel:int\tthreshold:float\tfragments:int\tpicture:text\tredeemPicture:text\t"
            "title:text\tsubtitle:text\ttitleColor:text\tsubtitleColor:text\tproductId:int\tproductValue:"
            "int\n"
            "46\tL46\t46\t0.8\t35\tpic46\tred46\tTitle\tSub\tFF000080\tbad\t15\t180\n";
        // Has to follow the last sheet, because tables are made from the sheets as they are at the
        // call.
        Tables();
        nodes = {{1, {}, WorldNodeInfo::LevelType::LEVEL_MAIN, -1},
                 {2, {5, 6}, WorldNodeInfo::LevelType::LEVEL_MAIN, 3},
                 {3, {}, WorldNodeInfo::LevelType::LEVEL_HIDE_LIST, -1},
                 {4, {}, WorldNodeInfo::LevelType::LEVEL_REWARD, -1}};
        // Hands out a pointer into this fixture, so a test may change the nodes, but the hook must
        // not be used after the fixture is gone.
        LevelExternals::GetWorldNodes = [this] { return &nodes; };
    }
    void TearDown() override {
        LoginDataModule::ResetForTests();
        LevelFixture::TearDown();
    }

    std::vector<WorldNodeInfo> nodes;
};

// Creating the module already flags the base levels in the store, which is why levels 1 and 3
// appear among the flagged ones without being set here.
TEST_F(LevelListsTest, LoginSortsTheLevelTableAndFlagsTheBaseLevels) {
    LoginDataModule login;
    EXPECT_EQ(login.BaseLevels(), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(login.DownloadLevels(), (std::vector<int32_t>{2, 4}));
    for (int32_t level : {-1, 0, 2, 99}) {
        EXPECT_FALSE(login.IsBaseLevel(level)) << level;
    }
    EXPECT_TRUE(login.IsBaseLevel(3));
    EXPECT_EQ(store->GetInt("IsPerfectForLevel1"), 1);
    EXPECT_FALSE(login.IsLevelFlagSet(4));
    login.SetLevelFlag(4, 1);
    login.SetLevelFlag(53, 5);
    EXPECT_TRUE(login.IsLevelFlagSet(4));
    EXPECT_EQ(login.GetFlaggedLevels(true), (std::vector<int32_t>{1, 3, 4, 53}));
    // With false the base levels are left out, and so is 53, which has no row in the level table.
    EXPECT_EQ(login.GetFlaggedLevels(false), (std::vector<int32_t>{4}));
}

TEST_F(LevelListsTest, VisibleLevelsLeaveOutExcludedAndHiddenOnes) {
    // Blanks around a number are ignored, and the "x" and the empty part are skipped without
    // ending the list, so 6 and 4 remain in their written order.
    LevelExternals::GetExclusionList = [] { return std::string(" 6, x,,4"); };
    LoginDataModule::LoadExclusionList();
    EXPECT_EQ(LoginDataModule::GetExclusionList(), (std::vector<int32_t>{6, 4}));
    // No language module registered: the language answers -1 and nothing is hidden by language.
    EXPECT_EQ(LoginDataModule::GetVisibleLevelNumbers(false), (std::vector<int32_t>{1, 2, 5}));
    EXPECT_EQ(LoginDataModule::GetVisibleLevelNumbers(true), (std::vector<int32_t>{1, 2, 5, 3}));
}

// Loading stops at the first bad entry but keeps those before it. The third entry lacks url and
// type, so two remain; a missing colour is no failure, as the later entry with id 7 shows.
TEST_F(LevelListsTest, RecommendListKeepsEntriesReadBeforeAJsonFailure) {
    std::string json =
        R"({"recommendList":[{"id":3,"text":"","url":"u","type":2,"color":{"r":255,"g":0,"b":51,"a":255}},
                                           {"id":3,"text":"second","url":"","type":1,"color":{}},
                                           {"id":8,"text":"t"}]})";
    // The hook reads the local string by reference, so each later assignment changes what the next
    // load sees.
    LevelExternals::GetLevelListJson = [&json] { return json; };
    LoginDataModule::LoadRecommendList();
    ASSERT_EQ(LoginDataModule::GetRecommendList().size(), 2u);
    EXPECT_TRUE(log.Contains("InitYouTubeRecommendList Json Error : "));
    LevelListEntry entry;
    // Two entries share the id 3, and the first one wins, recognisable by its url "u".
    ASSERT_TRUE(LoginDataModule::TryGetRecommendEntry(3, entry));
    EXPECT_EQ(entry.url, "u");
    EXPECT_EQ(entry.text, "");
    EXPECT_EQ(LoginDataModule::GetRecommendList()[1].text, "second");
    EXPECT_EQ(LoginDataModule::GetRecommendList()[1].url, "");
    EXPECT_EQ(entry.type, 2);
    EXPECT_TRUE(entry.hasColor);
    // Colour parts run from 0 to 255 in the text: 51 / 255 = 0.2.
    EXPECT_FLOAT_EQ(entry.color.b, 0.2f);
    // An empty colour object counts as no colour.
    EXPECT_FALSE(LoginDataModule::GetRecommendList()[1].hasColor);
    EXPECT_FALSE(LoginDataModule::TryGetRecommendEntry(8, entry));
    // Numbers that do not fit an int are failures too: the entries before them stay.
    for (const char* id : {"1e20", "-3000000000", "4294967296"}) {
        // Without clearing, the message of the earlier failure would satisfy the check below.
        log.Clear();
        json = std::string(R"({"recommendList":[{"id":5,"text":"a","url":"b","type":1},{"id":)") + id +
               R"(,"text":"a","url":"b","type":1}]})";
        LoginDataModule::LoadRecommendList();
        EXPECT_EQ(LoginDataModule::GetRecommendList().size(), 1u) << id;
        EXPECT_TRUE(log.Contains("InitYouTubeRecommendList Json Error : ")) << id;
    }
    // A number written with a fraction part is accepted when its value is whole.
    json = R"({"recommendList":[{"id":7.0,"text":"a","url":"b","type":1}]})";
    LoginDataModule::LoadRecommendList();
    EXPECT_TRUE(LoginDataModule::TryGetRecommendEntry(7, entry));
    // An empty text empties the list; the entry loaded just before must not survive.
    json.clear();
    LoginDataModule::LoadRecommendList();
    EXPECT_TRUE(LoginDataModule::GetRecommendList().empty());
}

TEST_F(LevelListsTest, LevelListKeepsTableOrderAndOnlyLevelsWithAWorldNode) {
    EventDispatcher dispatcher;
    LevelListDataModule lists;
    lists.SubscribeEvents(dispatcher);
    EXPECT_EQ(lists.GetWorldNode(1), nullptr);  // before the first rebuild
    dispatcher.Dispatch(EventMessage(LocalMessageType::CC_REFRESH_LOADWORLDSBYLEVELNUMBER));
    // Follows the lists as the table gives them, 3-1 and then 2-4, and drops 9 because it has no
    // world node.
    EXPECT_EQ(lists.GetAllLevelIds(), (std::vector<int32_t>{3, 1, 2, 4}));
    // A single list keeps 9, since only the overall list is filtered by world nodes; the "x" is
    // skipped in both.
    EXPECT_EQ(*lists.GetListLevels(2), (std::vector<int32_t>{2, 4, 9}));
    ASSERT_NE(lists.GetWorldNode(2), nullptr);
    EXPECT_EQ(lists.GetWorldNode(2)->m_childLevNums, (std::vector<int32_t>{5, 6}));

    EXPECT_TRUE(lists.CanShowListHint());
    dispatcher.Dispatch(EventMessage(LocalMessageType::CC_REFRESH_LEVELLISTVIE_SHOWNEWLEVEL));
    EXPECT_FALSE(lists.CanShowListHint());  // shown since launch
    EXPECT_EQ(EncodeConfig::getConfig("KEY_LEVELLISTLOGINDATA_53", "0"), "1");
    // A new module stands for a new launch: the shown-since-launch mark is gone and only the
    // stored count matters. A count of 1 still allows the hint, 3 no longer does.
    LevelListDataModule relaunched;
    EXPECT_TRUE(relaunched.CanShowListHint());
    EncodeConfig::setConfig("KEY_LEVELLISTLOGINDATA_53", "3");
    EXPECT_FALSE(relaunched.CanShowListHint());
}

TEST_F(LevelListsTest, LevelSetRefreshOpensEntriesInOrder) {
    LevelSetDataModule sets;
    const auto& halloween = sets.GetLevelSets().at(ELevelSetName::HalloWeen);
    ASSERT_EQ(halloween.size(), 6u);
    // The same object is returned each time, so the reference taken above stays valid through the
    // calls that follow.
    EXPECT_EQ(&sets.GetLevelSets(), &sets.GetLevelSets());
    EXPECT_EQ(halloween[2].m_levelNumber, 31);
    EXPECT_EQ(halloween[2].m_order, 2);
    EXPECT_TRUE(sets.ContainsLevel(12));
    EXPECT_FALSE(sets.ContainsLevel(1));
    EXPECT_EQ(sets.GetLevelInSetState(52), ELevelInSetState::Pre_Level_Percent30);
    // A level outside the set has nothing to wait for and answers Can_Enable.
    EXPECT_EQ(sets.GetLevelInSetState(1), ELevelInSetState::Can_Enable);
    EXPECT_EQ(sets.GetUnlockAllPrice(), 100 + 110 + 120 + 130 + 140 + 150);

    engine::Clock::SetNowForTests(engine::DateTime(2024, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc));
    UnlockDataModule::SetLockState(53, State::UNLOCK);
    sets.RefreshLevelStates();
    EXPECT_EQ(sets.GetLevelInSetState(52), ELevelInSetState::Pre_Level_Percent30);  // 53 below 30 %
    // Runs are recorded by an index one below the level number, so 52 means level 53. Its 30 % is
    // just enough for level 52.
    WorldProgressStore::RecordRun(52, 30, false);                                   // level 53
    sets.RefreshLevelStates();
    EXPECT_EQ(sets.GetLevelInSetState(52), ELevelInSetState::Can_Enable);
    // An entry that can be enabled is meant, not one already unlocked: 53 comes earlier in the set
    // and is unlocked, yet the answer is 52.
    EXPECT_EQ(sets.GetFirstEnabledEntry()->m_levelNumber, 52);
    EXPECT_EQ(sets.GetFirstNotEnabledEntry()->m_levelNumber, 31);
    EXPECT_EQ(sets.GetFirstLockedEntry()->m_levelNumber, 52);
    // Level 53 is unlocked but only at 30 %, so it is still the first unfinished one.
    EXPECT_EQ(sets.GetFirstUnfinishedEntry()->m_levelNumber, 53);

    WorldProgressStore::RecordRun(51, 100, false);  // level 52 finished: open and unlocked
    sets.RefreshLevelStates();                      // and level 31 starts its minute
    EXPECT_EQ(UnlockDataModule::GetLockState(52), State::UNLOCK);
    EXPECT_EQ(sets.GetLevelInSetState(31), ELevelInSetState::Time_1min);
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_LATEST_TIME_UNLOCK_LEVEL, ""), "31");
    // 59 seconds after the start the minute is not over; at exactly 60 seconds, below, it is.
    engine::Clock::SetNowForTests(engine::DateTime(2024, 3, 1, 12, 0, 59, engine::DateTimeKind::Utc));
    sets.RefreshLevelStates();
    EXPECT_EQ(sets.GetLevelInSetState(31), ELevelInSetState::Time_1min);
    engine::Clock::SetNowForTests(engine::DateTime(2024, 3, 1, 12, 1, 0, engine::DateTimeKind::Utc));
    sets.RefreshLevelStates();
    EXPECT_EQ(sets.GetLevelInSetState(31), ELevelInSetState::Can_Enable);
    EXPECT_EQ(sets.GetLevelInSetState(11), ELevelInSetState::Time_1min);  // behind 31, not started
    // Only 53 and 52 count. Level 31 may be enabled now but is not unlocked, so its 120 is still
    // part of the price: 120 + 130 + 140 + 150 = 540.
    EXPECT_EQ(sets.GetUnlockedCount(), 2);
    EXPECT_EQ(sets.GetUnlockAllPrice(), 120 + 130 + 140 + 150);
}

TEST_F(LevelListsTest, LevelSetTimerRestartsWhenItsStartLiesInTheFuture) {
    LevelSetDataModule sets;
    // With 53 and 52 unlocked it is the turn of level 31, whose timer is under test.
    for (int level : {53, 52}) {
        UnlockDataModule::SetLockState(level, State::UNLOCK);
    }
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_LATEST_TIME_UNLOCK_LEVEL, "31");
    // A start in 2030 would keep the elapsed time negative for years, so the refresh must write
    // the current time as the new start and let the full minute run again.
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_LEVEL_SET_UNLOCK_TIME, "2030-01-01 00:00:00");
    engine::Clock::SetNowForTests(engine::DateTime(2024, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc));
    sets.RefreshLevelStates();
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_LEVEL_SET_UNLOCK_TIME, ""),
              "2024-03-01 12:00:00");
    EXPECT_EQ(sets.GetLevelInSetState(31), ELevelInSetState::Time_1min);
}

TEST_F(LevelListsTest, LevelSetEventsBuyLevelsAndRememberTheLastEntered) {
    EventDispatcher dispatcher;
    LevelSetDataModule sets;
    sets.SubscribeEvents(dispatcher);
    // The payload is a product id, not a level: product 4 belongs to level 12.
    dispatcher.Dispatch(EventMessage(LocalMessageType::CC_REFRESH_PROP_BY_DIAMOND, 4));
    EXPECT_EQ(UnlockDataModule::GetLockState(12), State::UNLOCK);
    EXPECT_EQ(sets.GetLevelInSetState(12), ELevelInSetState::Enable);
    EXPECT_FALSE(sets.AreAllLevelsUnlocked());
    // No entry has product 8, so the count stays at the one level bought before.
    dispatcher.Dispatch(EventMessage(LocalMessageType::CC_REFRESH_PROP_BY_DIAMOND, 8));
    EXPECT_EQ(sets.GetUnlockedCount(), 1);
    // Product 7 belongs to no single entry either, but it unlocks the whole set, after which
    // nothing is locked and the price is 0.
    dispatcher.Dispatch(EventMessage(LocalMessageType::CC_REFRESH_PROP_BY_DIAMOND, 7));
    EXPECT_TRUE(sets.AreAllLevelsUnlocked());
    EXPECT_EQ(sets.GetFirstLockedEntry(), nullptr);
    EXPECT_EQ(sets.GetUnlockAllPrice(), 0);

    EXPECT_EQ(sets.GetLastComeInLevel(), 0);
    // Entering a level is remembered only while the level set page is open, so this event leaves
    // the answer at 0.
    dispatcher.Dispatch(EventMessage(LocalMessageType::CC_REFRESH_COMEONWORLD, 11));  // page closed
    EXPECT_EQ(sets.GetLastComeInLevel(), 0);
    LevelExternals::IsViewOpen = [](std::string_view view) { return view == "LevelSetViewModule"; };
    dispatcher.Dispatch(EventMessage(LocalMessageType::CC_REFRESH_COMEONWORLD, 11));
    // What is remembered is the entry's position: level 11 has order 4.
    EXPECT_EQ(sets.GetLastComeInLevel(), 4);
    // The page reads the same entry: the set's name and the position.
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_LEVEL_SET_LAST_COME_IN_INFO, ""),
              "HalloWeen_4");
}

// Fixes the built-in list, because stored progress and purchases depend on it: positions are saved
// as the last entered entry, and product ids decide which level a purchase opens.
TEST_F(LevelListsTest, HalloWeenHoldsItsSixLevelsWithStatesOrdersAndProducts) {
    struct Expected {
        int32_t level;
        ELevelInSetState state;
        int32_t order;
        int32_t product;
    };
    const Expected expected[] = {
        {53, ELevelInSetState::Enable, 0, 1},    {52, ELevelInSetState::Pre_Level_Percent30, 1, 2},
        {31, ELevelInSetState::Time_1min, 2, 3}, {12, ELevelInSetState::Pre_Level_Percent20, 3, 4},
        {11, ELevelInSetState::Time_1min, 4, 5}, {30, ELevelInSetState::Pre_Level_Percent10, 5, 6},
    };
    LevelSetDataModule sets;
    const std::vector<LevelSetEntry>& entries = sets.GetLevelSets().at(ELevelSetName::HalloWeen);
    ASSERT_EQ(entries.size(), std::size(expected));
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].m_levelNumber, expected[i].level) << i;
        EXPECT_EQ(entries[i].m_defaultState, expected[i].state) << i;
        EXPECT_EQ(entries[i].m_order, expected[i].order) << i;
        EXPECT_EQ(entries[i].m_productId, expected[i].product) << i;
    }
    EXPECT_EQ(static_cast<int32_t>(ELevelSetName::HalloWeen), 0);
    sets.SetLevelInSetState(31, ELevelInSetState::Can_Enable);
    EXPECT_EQ(sets.GetLevelInSetState(31), ELevelInSetState::Can_Enable);  // stored beats the default
    // The state is stored as its number, and Can_Enable is 0. A stored "0" must therefore be told
    // apart from no entry at all, which would give the default Time_1min.
    EXPECT_EQ(EncodeConfig::GetConfigUnecode("KEY_LEVEL_IN_SET_STATE_31", ""), "0");
}

TEST_F(LevelListsTest, LevelInformationRecordsFreePlaysAndWalls) {
    EventDispatcher dispatcher;
    LevelInformationDataModule info;
    info.SubscribeEvents(dispatcher);
    const LevelInformationRecord* record = LevelInformationDataModule::GetRecord(46);
    ASSERT_NE(record, nullptr);
    EXPECT_FLOAT_EQ(record->m_passThreshold, 0.8f);
    EXPECT_EQ(record->m_requiredFragments, 35);
    EXPECT_EQ(record->m_redeemPicturePath, "red46");
    EXPECT_FLOAT_EQ(record->m_titleColor.r, 1.0f);
    // The last two digits of FF000080 are the alpha: hexadecimal 80 is 128, so 128 / 255.
    EXPECT_NEAR(record->m_titleColor.a, 128.0f / 255.0f, 1e-6);
    EXPECT_FLOAT_EQ(record->m_subtitleColor.g, 1.0f);  // unreadable: white

    dispatcher.Dispatch(EventMessage(LocalMessageType::CC_SET_LEVEL_INFORMATION_UI_OPEN_STATE, 46));
    // The same record object is expected, not an equal copy.
    EXPECT_EQ(info.GetCurrentLevelInfo(), record);

    GameManagerState::WorldNum = 1;  // an ordinary level while 46 is locked: walls stand
    // The call returns the answer and also keeps it in m_levelFragWallsApply, which the next line
    // reads.
    EXPECT_TRUE(LevelInformationDataModule::ComputeLevelFragWallsApply());
    EXPECT_TRUE(LevelInformationDataModule::m_levelFragWallsApply);
    GameManagerState::WorldNum = 49;  // in the progress table
    EXPECT_FALSE(LevelInformationDataModule::ComputeLevelFragWallsApply());
    // On the locked level itself the walls do not apply; there the pass threshold from its row
    // counts instead.
    GameManagerState::WorldNum = 46;
    EXPECT_FALSE(LevelInformationDataModule::ComputeLevelFragWallsApply());
    EXPECT_TRUE(LevelInformationDataModule::IsCurrentLevelLockedInfo());
    float threshold = 0.0f;
    EXPECT_TRUE(LevelInformationDataModule::TryGetCurrentLockedInfo(threshold));
    EXPECT_FLOAT_EQ(threshold, 0.8f);

    // One free play is used twice: the second use finds none left, and the answer must still be
    // false.
    LevelInformationDataModule::m_freePlaysLeft = 1;
    EXPECT_TRUE(LevelInformationDataModule::HasFreePlaysLeft());
    LevelInformationDataModule::UseFreePlay();
    LevelInformationDataModule::UseFreePlay();
    EXPECT_EQ(LevelInformationDataModule::freePlaysLeft, 0);
    EXPECT_FALSE(LevelInformationDataModule::HasFreePlaysLeft());

    // A tower run switches the locked level rules off even though 46 is the current level and
    // still locked.
    LevelExternals::IsTowerRun = [] { return true; };
    EXPECT_FALSE(LevelInformationDataModule::IsCurrentLevelLockedInfo());
    // The hook is taken away again so that the next false comes from the unlocking and not from
    // the tower run.
    LevelExternals::IsTowerRun = nullptr;
    UnlockDataModule::SetLockState(46, State::UNLOCK);
    EXPECT_FALSE(LevelInformationDataModule::IsCurrentLevelLockedInfo());
    GameManagerState::WorldNum = 1;
    EXPECT_FALSE(LevelInformationDataModule::ComputeLevelFragWallsApply());  // nothing locked any more

    LevelInformationDataModule::isTrialLimitStop = true;
    // Starting a run clears the trial stop left by the run before.
    dispatcher.Dispatch(EventMessage(LocalMessageType::CC_ON_GAMEPLAY_START));
    EXPECT_FALSE(LevelInformationDataModule::isTrialLimitStop);
}

TEST_F(LevelListsTest, FreeLevelFragmentIsClaimableOncePerCalendarDayUpToSevenTimes) {
    engine::Clock::SetNowForTests(engine::DateTime(2024, 3, 2, 0, 0, 1, engine::DateTimeKind::Utc));
    EXPECT_TRUE(LevelInformationDataModule::CanGetFreeLevelFrag());  // never claimed
    // Only two seconds lie between this claim and the current time, but midnight is between them,
    // so a new claim is allowed: the date counts, not 24 hours.
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_LAST_GET_FREE_LEVEL_FRAG_TIME,
                                   "2024-03-01 23:59:59");
    EXPECT_TRUE(LevelInformationDataModule::CanGetFreeLevelFrag());
    // One second earlier but on the same date, so the claim for this day is used up.
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_LAST_GET_FREE_LEVEL_FRAG_TIME,
                                   "2024-03-02 00:00:00");
    EXPECT_FALSE(LevelInformationDataModule::CanGetFreeLevelFrag());
    // A date long past makes the day rule pass, so the two checks below depend on the count alone:
    // after 6 claims a seventh is allowed, after 7 none.
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_LAST_GET_FREE_LEVEL_FRAG_TIME,
                                   "2024-02-01 00:00:00");
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_GET_FREE_LEVEL_FRAG_NUM, "6");
    EXPECT_TRUE(LevelInformationDataModule::CanGetFreeLevelFrag());
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_GET_FREE_LEVEL_FRAG_NUM, "7");
    EXPECT_FALSE(LevelInformationDataModule::CanGetFreeLevelFrag());
}

}  // namespace
}  // namespace game
