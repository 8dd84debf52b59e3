/*
 * Drives the item spawner through a run on level 7 of the test table: placing pickups, finding one
 * by position and writing the result. SpawnForLevel gets its records from the collect manager, and
 * the tests read them back through RunPickups. Those records are shared pointers, so setting
 * mIsEat on one here changes what the spawner sees. Results are checked at both ends, in the
 * stored flags and in the gift module's RunCollectCount, which is set by a dispatched event.
 */
#include "meta/events/CollectItemSpawner.h"

#include <gtest/gtest.h>

#include "CollectFixture.h"
#include "engine/scene/Engine.h"
#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"

namespace game {
namespace {

class CollectItemSpawnerTest : public CollectStoreTest {
protected:
    void SetUp() override {
        CollectStoreTest::SetUp();
        engine::Engine::Reset();
        CollectItemSpawner::Instance().ResetForTests();
        // The table goes in before the gift module is built, because that module's constructor
        // compares the list's number with the stored flag.
        CollectManager::Instance().UseTableForTests(TestTable("A"));
        gifts = std::make_shared<PresentGiftDataModule>();
        Singleton<DataModuleManager>::GetInstance().RegisterModule(gifts);
    }
    void TearDown() override {
        // The switch is static and outlives the fixture, so a test that turned it on must not
        // leave it on for the next.
        PresentGiftDataModule::eventSwitch = false;
        CollectItemSpawner::Instance().ResetForTests();
        // The dispatcher is a singleton that was given the module's raw pointer, so the listener
        // comes off while gifts still keeps the module alive.
        Singleton<EventDispatcher>::GetInstance().RemoveListener(LocalMessageType::CC_COLLECT_DATA, gifts.get());
        Singleton<DataModuleManager>::GetInstance().Remove("PresentGiftDataModule");
        engine::Engine::Reset();
        CollectStoreTest::TearDown();
    }
    static CollectItemSpawner& Spawner() { return CollectItemSpawner::Instance(); }

    std::shared_ptr<PresentGiftDataModule> gifts;
};

TEST_F(CollectItemSpawnerTest, WhileTheEventIsOffNothingIsPlacedFoundOrWritten) {
    // A count other than 0 makes a stray event visible, as the result of an empty run would set it
    // to 0.
    gifts->RunCollectCount = 5;
    Spawner().SpawnForLevel(7);
    EXPECT_EQ(engine::GameObject::Find("ParentCollectObject"), nullptr);
    // This is exactly where slot 1's record would stand, so -1 can't be put down to distance.
    EXPECT_EQ(Spawner().FindItemAt({2.5f, 3.5f, -0.5f}), -1);
    Spawner().ShowCollectedOnResult(7);
    EXPECT_EQ(StoredFlags(7), "0");  // as the new list mark left it
    EXPECT_EQ(gifts->RunCollectCount, 5) << "no event 58";
    Spawner().ClearItems();
    EXPECT_FALSE(Spawner().PickupObjects().has_value());
}

TEST_F(CollectItemSpawnerTest, ThePickupsStandAtTheirRecordsAndAnEatenOneOutOfSight) {
    PresentGiftDataModule::eventSwitch = true;
    Spawner().SpawnForLevel(7);
    ASSERT_TRUE(Spawner().RunPickups().has_value());
    const CollectManager::Records records = *Spawner().RunPickups();
    ASSERT_EQ(records.size(), 3u);
    engine::GameObject* parent = engine::GameObject::Find("ParentCollectObject");
    ASSERT_NE(parent, nullptr);
    ASSERT_EQ(parent->transform()->childCount(), 3);
    for (size_t i = 0; i < records.size(); ++i) {
        const engine::Vector3 at = (*Spawner().PickupObjects())[i]->transform()->position();
        EXPECT_FLOAT_EQ(at.y, records[i]->m_position.y) << i;
        EXPECT_FLOAT_EQ(at.x, 2.5f) << i;
        // The probe is 0.1 across and 0.5 down from the record. Records are at least two rows
        // apart, which leaves the next one 1.5 or more away.
        EXPECT_EQ(Spawner().FindItemAt({2.4f, records[i]->m_position.y - 0.5f, -0.5f}), static_cast<int32_t>(i));
    }
    EXPECT_EQ(Spawner().FindItemAt({0.5f, records[0]->m_position.y, -0.5f}), -1) << "two lanes off";
    Spawner().CollectItem(0);  // no ball in this test's run
    EXPECT_FALSE(records[0]->mIsEat);

    records[0]->mIsEat = true;  // eaten in this launch: the next set-up keeps it out of sight
    Spawner().SpawnForLevel(7);
    const CollectManager::Records again = *Spawner().RunPickups();
    ASSERT_EQ(again[0].get(), records[0].get());  // slot 1 every time with nothing counted
    // An eaten record keeps its index and its object; just the object is moved far along x, so
    // indexes still match the flags.
    EXPECT_FLOAT_EQ((*Spawner().PickupObjects())[0]->transform()->position().x, 100000.0f);
    engine::Engine::Step(1.0f / 60.0f);  // destroyed at the end of the frame
    EXPECT_EQ(engine::GameObject::Find("ParentCollectObject")->transform()->childCount(), 3) << "the old ones are gone";
}

TEST_F(CollectItemSpawnerTest, TheFirstRecordInReachAnswersEvenWhenEaten) {
    PresentGiftDataModule::eventSwitch = true;
    Spawner().SpawnForLevel(7);
    CollectManager::Records records = *Spawner().RunPickups();
    // With two records on one spot both are in reach, so answering 0 shows that the search doesn't
    // skip eaten ones.
    records[1]->m_position = records[0]->m_position;
    records[0]->mIsEat = true;
    EXPECT_EQ(Spawner().FindItemAt(records[0]->m_position), 0);
}

TEST_F(CollectItemSpawnerTest, TheResultWritesTheRunsFlagsAndAnnouncesTheRunsCount) {
    PresentGiftDataModule::eventSwitch = true;
    Spawner().SpawnForLevel(7);
    CollectManager::Records records = *Spawner().RunPickups();
    Spawner().ShowCollectedOnResult(7);
    EXPECT_EQ(StoredFlags(7), "0,0,0");
    EXPECT_EQ(gifts->RunCollectCount, 0);
    records[0]->mIsEat = records[2]->mIsEat = true;  // taken in earlier runs: flagged, not counted again
    gifts->RunCollectCount = 9;
    Spawner().ShowCollectedOnResult(7);
    EXPECT_EQ(StoredFlags(7), "1,0,1");
    EXPECT_EQ(gifts->RunCollectCount, 0);
    // Two flags are set, yet the stored count stays 0: it grows by what the run itself took, not
    // by the flags.
    EXPECT_EQ(CollectManager::GetStoredCount(7), 0);
}

}  // namespace
}  // namespace game
