/*
 * Follows a candidate list from the table to stored progress and to the three pickups of a run.
 * BuildLevelIndex compares the list's number with the stored mark, clears flags and counts when
 * they differ, and turns candidates into records. The level's stored count then decides which
 * slots ChoosePickupSlots may draw, and StoreRunResult feeds that count for later runs. Flags and
 * count have separate keys, and the counting store shows whether they were written inside a
 * transaction.
 */
#include "meta/events/CollectManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "CollectFixture.h"
#include "engine/runtime/TimeSpan.h"

namespace game {
namespace {

using Key = EncodeConfig::Key;

TEST_F(CollectStoreTest, ANewListMarkResetsEveryLevelInOneWriteAndTheSameMarkChangesNothing) {
    EncodeConfig::setConfig("KEY_COLLECT_DATA_Level_12", "1,0,1");
    StoreCount(12, "9");
    // The two seeding writes above fall outside a transaction, so they are forgotten before the
    // build is measured.
    store->Forget();
    CollectManager::BuildLevelIndex(TestTable("A").get());
    EXPECT_EQ(StoredFlags(12), "0");
    EXPECT_EQ(StoredFlags(53), "0");
    // Level 53 is the last one reset. Level 54 gets no entry, so the fallback text comes back.
    EXPECT_EQ(StoredFlags(54), "<none>");
    EXPECT_EQ(CollectManager::GetStoredCount(12), 0);
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(Key::KEY_COLLECT_DATA_NUMBER, ""), "A");
    EXPECT_EQ(store->transactions, 1);
    // gtest evaluates the streamed message only when the check fails, so front() is never called
    // on an empty list.
    EXPECT_TRUE(store->outside.empty()) << store->outside.front();

    EncodeConfig::setConfig("KEY_COLLECT_DATA_Level_12", "1,1,0");
    StoreCount(12, "4");
    store->Forget();
    CollectManager::BuildLevelIndex(TestTable("A").get());
    EXPECT_TRUE(store->inside.empty() && store->outside.empty());
    EXPECT_EQ(StoredFlags(12), "1,1,0");
    EXPECT_EQ(CollectManager::GetStoredCount(12), 4);

    CollectManager::BuildLevelIndex(TestTable("B").get());
    EXPECT_EQ(StoredFlags(12), "0");
    EXPECT_EQ(CollectManager::GetStoredCount(12), 0);
}

TEST_F(CollectStoreTest, RecordsStandOnTheTrackAndStartUneatenWhateverTheStoredFlags) {
    // Storing the matching mark first keeps the build from resetting the flags, so the uneaten
    // records below can't be the result of a reset.
    EncodeConfig::SetConfigUnecode(Key::KEY_COLLECT_DATA_NUMBER, "A");
    EncodeConfig::setConfig("KEY_COLLECT_DATA_Level_7", "1,1,1");
    const CollectManager::Index index = CollectManager::BuildLevelIndex(TestTable("A").get());
    ASSERT_EQ(index.at(7).size(), 10u);
    const CollectData& first = *index.at(7).front();
    EXPECT_FLOAT_EQ(first.m_position.x, 2.5f);
    EXPECT_FLOAT_EQ(first.m_position.y, 3.5f);  // 1199 - 1195 - 0.5
    EXPECT_FLOAT_EQ(first.m_position.z, -0.5f);
    for (const auto& record : index.at(7)) {
        EXPECT_FALSE(record->mIsEat);
    }
    // A null table gives an empty index and doesn't throw.
    EXPECT_TRUE(CollectManager::BuildLevelIndex(nullptr).empty());
}

TEST_F(CollectStoreTest, TheSlotsOfARunFollowTheLevelsCollectedCount) {
    struct Case {
        const char* count;  // stored; nullptr for none
        std::set<int32_t> first, second, third;
    };
    // The two pools overlap in slots 9 and 10, so those two slots alone don't tell which pool a
    // pick came from.
    const std::set<int32_t> low = {3, 4, 5, 9, 10};
    const std::set<int32_t> high = {6, 7, 8, 9, 10};
    // Each row gives the pools for the three picks. At 50 they are disjoint, but at 120 the first
    // two picks share one pool and at 151 all three do, so there a repeat is possible and the size
    // check below matters.
    const Case cases[] = {
        {nullptr, {1}, {2}, low},
        {"1", {1}, {2}, low},
        {"1,0,1", {1}, {2}, low},  // not a whole number: 0
        {"50", {1, 2}, low, {6, 7, 8}},
        {"120", low, low, {6, 7, 8}},
        {"151", high, high, high},
    };
    CollectManager& manager = CollectManager::Instance();
    for (const Case& c : cases) {
        // Nothing clears the store between cases, so the case without a stored count has to stay
        // first.
        if (c.count != nullptr) {
            StoreCount(7, c.count);
        }
        std::set<int32_t> seenThird;
        for (int32_t minute = 0; minute < 40; ++minute) {  // each choice seeds from the clock
            engine::Clock::SetNowForTests(engine::DateTime(2026, 3, 14, 9, 30, 0) + engine::TimeSpan::FromMinutes(minute));
            const auto slots = manager.ChoosePickupSlots(7);
            const std::string at = std::string(c.count == nullptr ? "none" : c.count) + " at minute " + std::to_string(minute);
            EXPECT_TRUE(c.first.contains(slots[0])) << at;
            EXPECT_TRUE(c.second.contains(slots[1])) << at;
            EXPECT_TRUE(c.third.contains(slots[2])) << at;
            EXPECT_EQ(std::set<int32_t>(slots.begin(), slots.end()).size(), 3u) << at;
            seenThird.insert(slots[2]);
        }
        // The smallest third pool has three slots, so forty seeds that all gave the same one would
        // mean the clock plays no part.
        EXPECT_GT(seenThird.size(), 1u) << "the choice is drawn, not fixed";
    }
}

TEST_F(CollectStoreTest, RunsOfOneLaunchShareTheRecordsAndALevelWithoutCandidatesGetsNone) {
    CollectManager& manager = CollectManager::Instance();
    manager.Init();  // the shipped list
    ASSERT_FALSE(manager.GetTableNumber().empty());
    ASSERT_TRUE(manager.LevelIndex().contains(35));
    EXPECT_TRUE(manager.GetRunPickups(1).empty());
    const CollectManager::Records first = manager.GetRunPickups(35);
    ASSERT_EQ(first.size(), 3u);
    first[0]->mIsEat = true;  // slot 1, which the next run takes again
    const CollectManager::Records second = manager.GetRunPickups(35);
    ASSERT_EQ(second.size(), 3u);
    // The same pointer, not an equal copy: this is how an item eaten in one run is still eaten in
    // the next run of the launch.
    EXPECT_EQ(second[0].get(), first[0].get());
    EXPECT_TRUE(second[0]->mIsEat);
    manager.Init();  // the index again, from the list already held
    EXPECT_TRUE(manager.LevelIndex().empty());
}

TEST_F(CollectStoreTest, TheCountIsKeptApartFromTheFlagsSoItGrowsRunAfterRun) {
    CollectManager::StoreRunResult(35, "1,0,1", 2);
    // The second result replaces the flags but adds to the count: 2 + 1 = 3.
    CollectManager::StoreRunResult(35, "0,1,0", 1);
    EXPECT_EQ(StoredFlags(35), "0,1,0");
    EXPECT_EQ(CollectManager::GetStoredCount(35), 3);
    EXPECT_EQ(CollectManager::LoadEatenFlags(35), (std::vector<bool>{false, true, false}));
    struct Case {
        const char* stored;
        int32_t count;
    };
    // Only a whole number counts. The flag text 1,0,1 must read as 0 and not as its leading 1.
    for (const Case& c : {Case{"7", 7}, Case{"1,0,1", 0}, Case{"", 0}, Case{"x", 0}}) {
        StoreCount(35, c.stored);
        EXPECT_EQ(CollectManager::GetStoredCount(35), c.count) << c.stored;
    }
    EXPECT_EQ(CollectManager::GetStoredCount(36), 0);  // nothing stored
    EXPECT_TRUE(CollectManager::LoadEatenFlags(36).empty());
}

TEST_F(CollectStoreTest, ARunsFlagsAndCountAreOneWrite) {
    store->Forget();
    CollectManager::StoreRunResult(35, "1,1,0", 2);
    EXPECT_EQ(store->transactions, 1);
    // The two keys are the level's flags and its count, committed together.
    EXPECT_EQ(store->inside.size(), 2u);
    EXPECT_TRUE(store->outside.empty());
}

}  // namespace
}  // namespace game
