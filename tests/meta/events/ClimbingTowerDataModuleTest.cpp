/*
 * Checks the saved state of the climbing tower: floor, phase, rewards, progress and the rules for
 * showing it at launch. Reports enter through SetFloorProgress, which compares them with the best
 * so far and then moves phase, reward state and floor together in one transaction. The launch
 * rules depend on stored times and counters, so the clock is fixed and moved by hand. All of it
 * lives in the preference store, which is why building the module again stands for a later launch
 * while deleting the store stands for a new player.
 */
#include "meta/events/ClimbingTowerDataModule.h"

#include <gtest/gtest.h>

#include <optional>

#include "TowerTestSupport.h"
#include "engine/scene/Debug.h"

namespace game {
namespace {

using namespace towertest;
using Key = EncodeConfig::Key;
using EPhase = ClimbingTowerDataModule::EPhase;

class ClimbingTowerDataModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The store and the clock are set before the module is built, since its constructor
        // already reads and writes saved values. The zero offset keeps calendar days the same in
        // any time zone.
        store = std::make_shared<TransactionStore>();
        engine::PlayerPrefs::SetBackend(store);
        PropUtil::ResetForTests();
        ClimbingTowerDataModule::ResetForTests();
        engine::Clock::SetLocalOffsetForTests(engine::TimeSpan(0));
        SetNow(kDay1);
        tower.emplace();
    }
    void TearDown() override {
        ClimbingTowerDataModule::ResetForTests();
        PropUtil::ResetForTests();
        engine::Clock::SetNowForTests(std::nullopt);
        engine::Clock::SetLocalOffsetForTests(std::nullopt);
        engine::PlayerPrefs::SetBackend(nullptr);
    }
    int32_t Phase() const { return tower->GetTowerPhase(); }

    static inline const engine::DateTime kDay1 = engine::DateTime(2026, 5, 4, 10, 0, 0);
    std::shared_ptr<TransactionStore> store;
    // Optional so that emplace can destroy the module and build another over the same store.
    std::optional<ClimbingTowerDataModule> tower;
};

TEST_F(ClimbingTowerDataModuleTest, FirstLaunchGivesFiveHealthOnlyOnce) {
    EXPECT_EQ(PropUtil::health(), 5);
    // This stored mark, not the health value, tells a later launch that the gift was given; a
    // player who has used up health gets no refill.
    EXPECT_EQ(Stored(Key::KEY_INIT_HEALTH), "1");
    PropUtil::Set_health(2);
    tower.emplace();  // a later launch
    EXPECT_EQ(PropUtil::health(), 2);
}

TEST_F(ClimbingTowerDataModuleTest, SixFloorsOfTwoRewardsFromTheSheet) {
    ASSERT_EQ(tower->floors.size(), 6u);
    const int32_t levels[] = {2, 4, 6, 8, 10, 13};
    // Floors are keyed from 1 to 6, so the level list is read at floor - 1. handPositions below
    // counts from 0.
    for (int32_t floor = 1; floor <= 6; ++floor) {
        EXPECT_EQ(tower->floors.at(floor).floorLevel, levels[floor - 1]);
        EXPECT_EQ(tower->floors.at(floor).rewards.size(), 2u) << floor;
    }
    EXPECT_EQ(tower->floors.at(1).rewards[0].roleFragments, 5);
    EXPECT_EQ(tower->floors.at(2).rewards[1].revives, 1);
    EXPECT_TRUE(tower->floors.at(6).rewards[1].hasBonusBall);
    EXPECT_FALSE(tower->floors.at(6).rewards[0].hasBonusBall);
    EXPECT_EQ(tower->handPositions.size(), 6u);
    EXPECT_EQ(tower->handPositions[4], engine::Vector3(200.0f, 350.0f, 0.0f));
}

TEST_F(ClimbingTowerDataModuleTest, SettersDropValuesOutOfRange) {
    // Floors 1 to 7 are accepted, 7 being the top above the six real floors. Other values leave
    // the stored floor as it was, without an error.
    for (int32_t floor : {0, 8, -1}) {
        tower->SetCurrentTowerLevel(floor);
    }
    EXPECT_EQ(tower->GetCurrentTowerLevel(), 1);
    tower->SetCurrentTowerLevel(7);
    EXPECT_TRUE(tower->IsTowerTopReached());
    for (int32_t phase : {0, 5}) {
        tower->SetTowerPhase(phase);
    }
    EXPECT_EQ(Phase(), 1);
    // Floor 7 can be stored but has no entry in floors, so callers have to ask IsTowerTopReached
    // before reading a floor record.
    EXPECT_THROW(tower->GetCurrentFloorLevel(), std::out_of_range) << "the top has no floor record";
    EXPECT_THROW(tower->GetCurrentFloorRewards(), std::out_of_range);
}

// Reports of tower runs, from a floor with a given reward state, and where the tower stands.
TEST_F(ClimbingTowerDataModuleTest, ReportedPercentsMoveTheFloorAndPhase) {
    // wantState belongs to the floor the case starts on, even when the reports move the tower to
    // the next one.
    struct Case {
        const char* what;
        int32_t floor, rewardState;
        std::vector<int32_t> reports;
        int32_t wantFloor, wantPhase, wantState, wantProgress;
        bool wantMask, wantIdle;
    };
    // State 3 has both rewards open, 2 just the full one, 0 none. From 3, a report of 60 gives
    // phase 2 and state 2, and 100 after it gives phase 3 and state 0. A direct 100 from 3 takes
    // both at once as phase 4. With state 0 nothing is left to give, so 100 moves floor 2 to 3 and
    // sets progress back to 0.
    const Case cases[] = {
        {"below half", 1, 3, {30}, 1, 1, 3, 30, false, false},
        {"then half", 1, 3, {30, 60}, 1, 2, 2, 60, true, true},
        {"half then whole", 3, 3, {60, 100}, 3, 3, 0, 100, true, true},
        {"whole at once", 2, 3, {100}, 2, 4, 0, 100, true, true},
        {"half after rewards given", 2, 0, {60}, 2, 1, 0, 60, false, false},
        {"whole after rewards given", 2, 0, {100}, 3, 1, 0, 0, false, false},
        {"top after floor 6", 6, 0, {100}, 7, 1, 0, 0, false, false},
        {"only the full reward left", 4, 2, {70}, 4, 1, 2, 70, false, false},
        {"an odd state", 5, 1, {55}, 5, 2, 0, 55, true, true},
        {"no higher report", 1, 3, {60, 60, 40}, 1, 2, 2, 60, true, true},
    };
    for (const Case& c : cases) {
        // The store is emptied before the module is rebuilt, so each case starts like a first
        // launch, with no best progress left to hold back its reports.
        store->DeleteAll();
        tower.emplace();
        tower->SetCurrentTowerLevel(c.floor);
        SetRewardState(c.floor, c.rewardState);
        for (int32_t percent : c.reports) {
            tower->SetFloorProgress(percent);
        }
        EXPECT_EQ(tower->GetCurrentTowerLevel(), c.wantFloor) << c.what;
        EXPECT_EQ(Phase(), c.wantPhase) << c.what;
        EXPECT_EQ(tower->FloorRewardState(c.floor), c.wantState) << c.what;
        EXPECT_EQ(tower->GetFloorProgress(), c.wantProgress) << c.what;
        EXPECT_EQ(tower->IsMaskChange(), c.wantMask) << c.what;
        EXPECT_EQ(tower->IsTowerIdle(), c.wantIdle) << c.what;
    }
}

TEST_F(ClimbingTowerDataModuleTest, AReportNotAboveTheBestChangesNothingNotEvenTheMask) {
    tower->SetFloorProgress(60);
    // Mask and phase are put back by hand after the first report; if a repeated 60 were handled
    // again, it would set them once more and be noticed.
    tower->SetMaskChange(0);
    tower->SetTowerPhase(1);
    // Drops the record of the writes made so far, leaving just those caused by the two reports
    // below.
    store->Forget();
    tower->SetFloorProgress(60);
    tower->SetFloorProgress(20);
    EXPECT_TRUE(store->writes.empty());
    EXPECT_FALSE(tower->IsMaskChange());
}

TEST_F(ClimbingTowerDataModuleTest, AReportIsStoredInOneTransaction) {
    store->Forget();
    tower->SetFloorProgress(100);  // progress, phase, reward state and mask flag
    EXPECT_GE(store->writes.size(), 4u);
    const std::vector<int32_t> used = store->TransactionsUsed();
    // Every write has to carry the same transaction number. A second number would mean that an
    // interruption could leave, say, the phase stored without its reward state.
    ASSERT_EQ(used.size(), 1u);
    EXPECT_NE(used[0], 0) << "inside a transaction";
}

TEST_F(ClimbingTowerDataModuleTest, MilestonesAndTheHalfWallFollowTheStoredState) {
    for (auto [progress, milestone] : {std::pair{0, 0}, {49, 0}, {50, 50}, {99, 50}, {100, 100}}) {
        // WriteFloorProgress stores the number alone, without the phase and reward changes of
        // SetFloorProgress. The milestone rounds down to 0, 50 or 100, so 49 gives 0 and 99 gives
        // 50.
        tower->WriteFloorProgress(progress);
        EXPECT_EQ(tower->GetProgressMilestone(), milestone) << progress;
    }
    tower->SetCurrentTowerLevel(4);
    // The half reward counts as taken in states 2 and 0 and as open in 3 and 1.
    for (auto [state, taken] : {std::pair{3, false}, {2, true}, {0, true}, {1, false}}) {
        SetRewardState(4, state);
        EXPECT_EQ(tower->IsHalfRewardTaken(1), taken) << state;
        EXPECT_EQ(tower->IsHalfRewardTaken(9), taken) << "the argument plays no part";
    }
}

TEST_F(ClimbingTowerDataModuleTest, TheFloorPromptShowsOncePerFloorInATowerRun) {
    const std::string floor2 = FloorKey(Key::KEY_CLIMB_TOWER_TOAST_ONCE, 2);
    tower->SetCurrentTowerLevel(2);
    tower->ShowTowerToastOnce();
    // The default of "1" stands in for a key not yet written, so "1" means the prompt is still to
    // come and "0" that it was shown.
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(floor2, "1"), "1") << "no tower run";
    ClimbingTowerDataModule::isTowerRun = true;
    tower->ShowTowerToastOnce();
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(floor2, "1"), "0");
    tower->SetResetTowerData(0);
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(floor2, "1"), "0") << "0 re-arms nothing";
    tower->SetResetTowerData(1);
    EXPECT_TRUE(tower->IsResetTowerData());
    // Read with an empty default this time, so "1" has to be really stored for each of the six
    // floors, including those whose prompt had not been shown.
    for (int32_t floor = 1; floor <= 6; ++floor) {
        EXPECT_EQ(EncodeConfig::GetConfigUnecode(FloorKey(Key::KEY_CLIMB_TOWER_TOAST_ONCE, floor), ""), "1") << floor;
    }
}

// Starts over several calendar days, the promotion page first shown the day before.
TEST_F(ClimbingTowerDataModuleTest, ShownAtLaunchTwiceADayOnTwoDaysAtMost) {
    // The promotion has to date from an earlier calendar day, or the first start would already be
    // refused.
    Store(Key::KEY_SHOW_LOCAL_LUMBREL_TIME, Stamp(kDay1.AddDays(-1)));
    struct Start {
        int32_t day;
        int32_t hour;
        bool shown;
        const char* daysLeft;
    };
    // Each day allows two shows, so the third start at 23h is refused. The counter of days is
    // first written on the second day, as "1", and falls to "0" on the third, after which no start
    // shows the tower.
    const Start starts[] = {
        {0, 10, true, ""}, {0, 12, true, ""}, {0, 23, false, ""},  // the first show day
        {1, 8, true, "1"}, {1, 20, true, "1"}, {1, 21, false, "1"},
        {2, 9, false, "0"}, {3, 9, false, "0"},
    };
    for (const Start& s : starts) {
        // Date() drops the 10:00 of kDay1, so the hours count from midnight and each new day
        // begins at a real calendar change.
        SetNow(kDay1.Date().AddDays(s.day).AddHours(s.hour));
        // This call also updates the stored counters, so it has to run before the days left are
        // read.
        EXPECT_EQ(tower->ShouldShowTowerAtLaunch(), s.shown) << "day " << s.day << " " << s.hour << "h";
        EXPECT_EQ(Stored(Key::KEY_SHOW_CLIMB_TOWER_DAYS), s.daysLeft) << "day " << s.day;
    }
}

TEST_F(ClimbingTowerDataModuleTest, NeverShownAtLaunchToNewPlayersAtTheTopOrBeforeThePromotion) {
    EXPECT_FALSE(tower->ShouldShowTowerAtLaunch()) << "the promotion page was never shown";
    // One hour earlier is 09:00 on the same calendar day, which still blocks; the rule compares
    // days, not elapsed hours.
    Store(Key::KEY_SHOW_LOCAL_LUMBREL_TIME, Stamp(kDay1.AddHours(-1)));
    EXPECT_FALSE(tower->ShouldShowTowerAtLaunch()) << "shown today";
    Store(Key::KEY_SHOW_LOCAL_LUMBREL_TIME, Stamp(kDay1.AddDays(-3)));
    // From here one obstacle is tried at a time, first a new user and then the top floor. The
    // closing true shows that nothing else was holding the tower back.
    ClimbingTowerDataModule::IsNewUser = [] { return true; };
    EXPECT_FALSE(tower->ShouldShowTowerAtLaunch());
    ClimbingTowerDataModule::IsNewUser = [] { return false; };
    tower->SetCurrentTowerLevel(7);
    EXPECT_FALSE(tower->ShouldShowTowerAtLaunch());
    tower->SetCurrentTowerLevel(3);
    EXPECT_TRUE(tower->ShouldShowTowerAtLaunch());
}

// Times are stored in the invariant culture; one that does not read is logged and counts as
// long passed.
TEST_F(ClimbingTowerDataModuleTest, AStoredTimeThatDoesNotReadCountsAsPassed) {
    engine::LogCapture log;
    // A real date, but not in the stored year-first form, so it has to be refused as well instead
    // of being read in some local order.
    Store(Key::KEY_SHOW_LOCAL_LUMBREL_TIME, "04/05/2026 10:00");
    Store(Key::KEY_SHOW_CLIMB_TOWER_TIME, "not a time");
    // Two shows are already counted, which would refuse a third on the same day. Because the
    // unreadable time counts as an earlier day, the count starts afresh and a day is used up,
    // leaving "1".
    Store(Key::KEY_SHOW_CLIMB_TOWER, "2");
    EXPECT_TRUE(tower->ShouldShowTowerAtLaunch()) << "both times count as an earlier day";
    EXPECT_EQ(Stored(Key::KEY_SHOW_CLIMB_TOWER_DAYS), "1");
    EXPECT_EQ(Stored(Key::KEY_SHOW_CLIMB_TOWER_TIME), Stamp(kDay1));
    EXPECT_TRUE(log.Contains("KEY_SHOW_CLIMB_TOWER_TIME"));
    EXPECT_TRUE(log.Contains("KEY_SHOW_LOCAL_LUMBREL_TIME"));
    // The stored form itself reads back to the exact time.
    EXPECT_EQ(ClimbingTowerDataModule::ReadStoredTime("k", "2026-05-04 10:00:00"), kDay1);
}

}  // namespace
}  // namespace game
