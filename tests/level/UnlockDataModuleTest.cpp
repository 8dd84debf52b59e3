/*
 * Checks how a level's lock state is worked out from its sheet row, stored state, unlock times,
 * progress and free-play flags. The fixture supplies a small unlock sheet and a fixed clock; the
 * tests then change the store or the external hooks and ask for the state again. The event tests
 * subscribe a module to a dispatcher and follow a message through to the pending level, the opened
 * page or the stored unlock. The last test swaps in the built-in sheet to check real rows.
 */
#include "level/UnlockDataModule.h"

#include <gtest/gtest.h>

#include <limits>

#include "LevelFixture.h"
#include "engine/runtime/TimeSpan.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "persistence/EncodeConfig.h"

namespace game {
namespace {

using State = UnlockDataModule::eLockState;

// Kinds: level 1 free, 2 and 7 plain locks behind 80 % of the level before, 3 to 6 the bought
// or earned kinds 4 to 7; 49 and 50 the prop levels; level 99 has no row.
class UnlockDataModuleTest : public LevelFixture {
protected:
    // The base set-up runs first, and the sheet text must be in place before Tables() is called.
    // Fixing the clock makes the tick limits in the tests exact.
    void SetUp() override {
        LevelFixture::SetUp();
        // The fourth column selects the lock kind, the eighth holds the percentage needed and the
        // ninth the level it is needed on. Row 2 thus asks for 80 % of level 1, and a row with 0
        // in both has no prerequisite.
        sheets["Prop_unlock"] = std::string(kUnlockHeader) +
                                "1\tL1\tLock1\t2\t0\t3\t-1\t0\t0\t-1\n"
                                "2\tL2\tLock2\t1\t3\t3\t-1\t80\t1\t-1\n"
                                "3\tL3\tLock3\t4\t3\t3\t-1\t80\t2\t-1\n"
                                "4\tL4\tLock4\t5\t3\t3\t-1\t80\t3\t-1\n"
                                "5\tL5\tLock5\t6\t3\t3\t-1\t80\t4\t-1\n"
                                "6\tL6\tLock6\t7\t3\t3\t-1\t80\t5\t-1\n"
                                "7\tL7\tLock7\t1\t3\t3\t-1\t0\t0\t2001\n"
                                "49\tL49\tLock49\t1\t3\t3\t-1\t0\t0\t-1\n"
                                "50\tL50\tLock50\t1\t3\t3\t-1\t0\t0\t-1\n";
        Tables();
        engine::Clock::SetNowForTests(engine::DateTime(2024, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc));
    }
    // The key is the enum's name followed by the level number, so each level has its own time
    // entry.
    static void StoreTime(EncodeConfig::Key key, int32_t level, int64_t ticks) {
        EncodeConfig::SetConfigUnecode(std::string(EncodeConfig::NameOf(key)) + std::to_string(level),
                                       std::to_string(ticks));
    }
    static int64_t NowTicks() { return engine::Clock::UtcNow().Ticks(); }
    // A tick is 100 nanoseconds, which makes ten million to the second.
    static constexpr int64_t kSecond = 10'000'000;
};

TEST_F(UnlockDataModuleTest, RowKindAndPrerequisiteDecideWhenNothingIsStored) {
    EXPECT_EQ(UnlockDataModule::GetLockState(99), State::UNLOCK);
    EXPECT_EQ(UnlockDataModule::GetLockState(1), State::UNLOCK);
    EXPECT_EQ(UnlockDataModule::GetLockState(2), State::UNFIFISH_lEVEL_LOCK);  // level 1 below 80 %
    // These levels also name an unmet prerequisite, yet they answer with their own kind; only the
    // plain lock of level 2 reports the unfinished level.
    const std::pair<int32_t, State> kinds[] = {
        {3, State::TICKETS}, {4, State::ACCUMULATE_BUY}, {5, State::VIDEO_BUY}, {6, State::VIDEO_TOKENS}};
    for (const auto& [level, state] : kinds) {
        EXPECT_EQ(UnlockDataModule::GetLockState(level), state) << level;
    }
    // World index 0 is level 1. Exactly 80 % is enough, which pins the limit as inclusive.
    WorldProgressStore::RecordRun(0, 80, false);
    EXPECT_EQ(UnlockDataModule::GetLockState(2), State::LOCK);
    EXPECT_EQ(UnlockDataModule::GetLockState(7), State::LOCK);  // no prerequisite
}

TEST_F(UnlockDataModuleTest, SetLockStateStoresUnderTheRowKeyAndIgnoresLevelsWithoutARow) {
    UnlockDataModule::SetLockState(2, State::UNLOCK);
    EXPECT_EQ(store->GetInt("Lock2"), 2);
    EXPECT_EQ(UnlockDataModule::GetLockState(2), State::UNLOCK);
    UnlockDataModule::SetLockState(3, 42);  // unchecked
    EXPECT_EQ(store->GetInt("Lock3"), 42);
    // 42 is stored as given but matches no state, so the read falls back to the kind in the row.
    EXPECT_EQ(UnlockDataModule::GetLockState(3), State::TICKETS);
    // Without a row there is no key to store under, so the level keeps answering UNLOCK even after
    // being set to LOCK.
    UnlockDataModule::SetLockState(99, State::LOCK);
    EXPECT_EQ(UnlockDataModule::GetLockState(99), State::UNLOCK);
    EXPECT_EQ(UnlockDataModule::GetUnlockRow(99), nullptr);
    ASSERT_NE(UnlockDataModule::GetUnlockRow(2), nullptr);
    EXPECT_EQ(UnlockDataModule::GetUnlockRow(2)->GetCol8(), 80);
}

TEST_F(UnlockDataModuleTest, TemporaryUnlocksLastTheirTimeThenStoreAndAnswerLock) {
    struct Case {
        State stored;
        EncodeConfig::Key key;
        std::optional<int64_t> ticks;  // none: nothing stored
        State expected;
    };
    const int64_t now = NowTicks();
    // The two kinds read their time differently. The video entry holds the start: 600 seconds
    // later it still counts, at 601 it has run out, and a missing entry counts as run out. The
    // reward entry holds the end: one second ahead is still open, exactly now is over, and a
    // missing entry keeps the unlock. The lowest int64 is there because the time elapsed since it
    // does not fit in an int64.
    const Case cases[] = {
        {State::VIDEO_TEMPORARY_UNLOCK, EncodeConfig::Key::KEY_UNLOCK_TIME_Level_, now - 600 * kSecond,
         State::VIDEO_TEMPORARY_UNLOCK},
        {State::VIDEO_TEMPORARY_UNLOCK, EncodeConfig::Key::KEY_UNLOCK_TIME_Level_, now - 601 * kSecond,
         State::LOCK},
        {State::VIDEO_TEMPORARY_UNLOCK, EncodeConfig::Key::KEY_UNLOCK_TIME_Level_, std::nullopt, State::LOCK},
        {State::VIDEO_TEMPORARY_UNLOCK, EncodeConfig::Key::KEY_UNLOCK_TIME_Level_,
         std::numeric_limits<int64_t>::min(), State::LOCK},  // a damaged entry, far in the past
        {State::REWARD_TEMPORARY_UNLOCK, EncodeConfig::Key::KEY_UNLOCK_REWARD_TIME_Level_, std::nullopt,
         State::REWARD_TEMPORARY_UNLOCK},  // "0": not started
        {State::REWARD_TEMPORARY_UNLOCK, EncodeConfig::Key::KEY_UNLOCK_REWARD_TIME_Level_, now + kSecond,
         State::REWARD_TEMPORARY_UNLOCK},
        {State::REWARD_TEMPORARY_UNLOCK, EncodeConfig::Key::KEY_UNLOCK_REWARD_TIME_Level_, now, State::LOCK},
    };
    for (const Case& c : cases) {
        // All cases use level 7, so a time left by the case before would spoil the ones that need
        // no entry.
        store->DeleteAll();
        UnlockDataModule::SetLockState(7, c.stored);
        if (c.ticks) {
            StoreTime(c.key, 7, *c.ticks);
        }
        EXPECT_EQ(UnlockDataModule::GetLockState(7), c.expected)
            << static_cast<int>(c.stored) << " " << c.ticks.value_or(-1);
        // Running out is written back and not just answered, so the store must hold LOCK after the
        // read.
        EXPECT_EQ(store->GetInt("Lock7"), static_cast<int32_t>(c.expected));
    }
}

TEST_F(UnlockDataModuleTest, FreePlayRulesComeFirstInTheirOrder) {
    UnlockDataModule::SetLockState(7, State::UNLOCK);
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_CURRENT_RECOMMEND_LEVEL, "7");
    EXPECT_EQ(UnlockDataModule::GetLockState(7), State::UNLOCK);  // the flag is not set
    bool pending = true;
    // The hook captures the variable by reference, so assigning to pending below changes its
    // answer without installing it again.
    LevelExternals::IsRecommendFreePlayPending = [&pending] { return pending; };
    EXPECT_EQ(UnlockDataModule::GetLockState(7), State::FREE_PLAY_ONCE);  // stored state not consulted
    EXPECT_EQ(UnlockDataModule::GetLockState(3), State::TICKETS);         // another level
    pending = false;
    // This flag belongs to one level and works without the recommendation, which was switched off
    // just above.
    EncodeConfig::SetConfigUnecode("KEY_LEVEL_SET_FREE_ENTER_3", "1");
    EXPECT_EQ(UnlockDataModule::GetLockState(3), State::FREE_PLAY_ONCE);
    EncodeConfig::SetConfigUnecode("KEY_LEVEL_SET_FREE_ENTER_3", "0");
    EXPECT_EQ(UnlockDataModule::GetLockState(3), State::TICKETS);
    LevelExternals::DebugUnlockAll = [] { return true; };
    // With the recommendation pending again, level 7 meets both rules, and the answer UNLOCK shows
    // that the debug switch is asked first. Level 2 would otherwise still wait for level 1.
    pending = true;
    EXPECT_EQ(UnlockDataModule::GetLockState(7), State::UNLOCK);
    EXPECT_EQ(UnlockDataModule::GetLockState(2), State::UNLOCK);
}

TEST_F(UnlockDataModuleTest, OpenUnlockEventKeepsThePendingLevelAndOpensThePage) {
    EventDispatcher dispatcher;
    UnlockDataModule module;
    // The module receives messages only after subscribing, so this comes before the first
    // dispatch.
    module.SubscribeEvents(dispatcher);
    std::vector<std::string> opened;
    LevelExternals::OpenView = [&opened](std::string_view view) { opened.emplace_back(view); };
    LevelExternals::GetNodeIndexOfLevel = [](int32_t level) { return level / 10; };

    // A message without a level must log the error, open no page and leave the pending level at
    // -1.
    dispatcher.Dispatch(EventMessage(LocalMessageType::CC_OPEN_UNLOCK_VIEW));
    EXPECT_TRUE(log.Contains(UnlockDataModule::kMissingLevelError));
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(module.GetPendingLevel(), -1);

    dispatcher.Dispatch(EventMessage(LocalMessageType::CC_OPEN_UNLOCK_VIEW, 23));
    EXPECT_EQ(module.GetPendingLevel(), 23);
    EXPECT_EQ(module.GetPendingNodeIndex(), 2);
    EXPECT_EQ(opened, std::vector<std::string>{"UnlockViewModule"});
    EXPECT_EQ(module.GetUnlockCountSetting(), 10);
    EXPECT_EQ(module.GetUnlockTimeSetting(), 120);

    LevelExternals::GetNodeIndexOfLevel = nullptr;  // no home page: node 0
    // The hook would have given 3 for level 31 and the previous message left 2, so a 0 proves that
    // the node index is set afresh.
    dispatcher.Dispatch(EventMessage(LocalMessageType::CC_OPEN_UNLOCK_VIEW, 31));
    EXPECT_EQ(module.GetPendingNodeIndex(), 0);
}

TEST_F(UnlockDataModuleTest, LevelPropsUnlockTheirLevel) {
    EventDispatcher dispatcher;
    UnlockDataModule module;
    module.SubscribeEvents(dispatcher);
    dispatcher.Dispatch(EventMessage(LocalMessageType::CC_PROP_REFRESH, 3));  // a shield: nothing
    EXPECT_EQ(UnlockDataModule::GetLockState(7), State::LOCK);
    // Row 7 carries prop 2001 in its last column, but rows 49 and 50 have -1 there, so the link
    // for props 2003 and 2004 does not come from their rows.
    const std::pair<int32_t, int32_t> props[] = {{2001, 7}, {2003, 49}, {2004, 50}};
    for (const auto& [prop, level] : props) {
        dispatcher.Dispatch(EventMessage(LocalMessageType::CC_PROP_REFRESH, prop));
        EXPECT_EQ(UnlockDataModule::GetLockState(level), State::UNLOCK) << prop;
    }
}

TEST_F(UnlockDataModuleTest, ProgressAndTrialTablesHoldLevel49) {
    // Starts at a value that neither outcome gives, so the checks below prove that the argument is
    // written.
    float fraction = 1.0f;
    EXPECT_TRUE(UnlockDataModule::IsLockedProgressLevel(49, fraction));
    EXPECT_FLOAT_EQ(fraction, 0.62f);
    UnlockDataModule::SetLockState(49, State::UNLOCK);
    EXPECT_FALSE(UnlockDataModule::IsLockedProgressLevel(49, fraction));
    EXPECT_FALSE(UnlockDataModule::IsLockedProgressLevel(50, fraction));
    // After the false answers the argument is 0, so no earlier fraction remains in it.
    EXPECT_EQ(fraction, 0.0f);
    EXPECT_TRUE(UnlockDataModule::IsTrialWorld(49));
    EXPECT_FALSE(UnlockDataModule::IsTrialWorld(48));
}

TEST_F(UnlockDataModuleTest, ShippedUnlockSheetGivesEachLevelKindItsState) {
    // The loader must be replaced before Tables() runs again, or the fixture's small sheet would
    // be read once more.
    SheetSource::SetLoader({});  // the built-in sheets
    Tables();
    // No run has been recorded, so level 2 still waits for level 1, and level 99 again stands for
    // a level without a row.
    const std::pair<int32_t, State> cases[] = {
        {1, State::UNLOCK},        {2, State::UNFIFISH_lEVEL_LOCK},
        {46, State::TICKETS},      {49, State::ACCUMULATE_BUY},
        {50, State::VIDEO_BUY},    {53, State::VIDEO_TOKENS},
        {11, State::VIDEO_TOKENS}, {99, State::UNLOCK},
    };
    for (const auto& [level, state] : cases) {
        EXPECT_EQ(UnlockDataModule::GetLockState(level), state) << level;
    }
}

}  // namespace
}  // namespace game
