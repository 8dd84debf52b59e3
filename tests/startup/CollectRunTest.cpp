/*
 * Plays the collection event through whole headless runs, once with the event on and once with it
 * off. The first test swaps in a small table before launch, because the pickups are chosen while
 * the run is set up, then follows the same records from placement through collection to the stored
 * result. The event switch, the manager and the spawner are shared by the process, so what one
 * test leaves in them reaches the next.
 */
#include <memory>
#include <string>
#include <vector>

#include "HeadlessRunFixture.h"
#include "engine/scene/GameObject.h"
#include "meta/events/CollectItemSpawner.h"
#include "meta/events/CollectManager.h"
#include "meta/events/PresentGiftDataModule.h"
#include "persistence/EncodeConfig.h"
#include "run/RunExternals.h"
#include "pages/result/ResultNeighbours.h"

namespace startup_tests {
namespace {

using game::CollectItemSpawner;
using game::CollectManager;

// Level 1's candidates: ten on the middle lane, two rows apart from row 3 on, where the pilot
// rolls straight from the start.
std::shared_ptr<game::CollectDataTable> MiddleLaneTable() {
    // The row is 1198 minus the node's y: slot 1 gives y 1195, row 3, and slot 10 gives y 1177,
    // row 21.
    auto table = std::make_shared<game::CollectDataTable>("CollectScriptable");
    table->m_Number = "run test";
    game::CollectDataTable::LevelData data;
    data.m_levelNumber = 1;
    for (int32_t slot = 1; slot <= 10; ++slot) {
        data.m_nodes.push_back({{3.0f, 1198.0f - static_cast<float>(1 + 2 * slot), 0.0f}});
    }
    table->m_datas.push_back(data);
    return table;
}

game::PresentGiftDataModule* GiftData() {
    return game::Singleton<game::DataModuleManager>::GetInstance().GetModule<game::PresentGiftDataModule>(
        "PresentGiftDataModule");
}

}  // namespace

TEST_F(HeadlessRunTest, ACollectionRunPlacesItsPickupsOnTheTrackAndTheBallCollectsThem) {
    ASSERT_TRUE(InMenu());
    ASSERT_NE(GiftData(), nullptr) << "registered at start-up";
    // The store was started before the modules were made: the event's state took the shipped mark.
    EXPECT_EQ(game::EncodeConfig::GetConfigUnecode(game::EncodeConfig::Key::KEY_COLLECTION_ACTIVITY_FLAG, ""),
              CollectManager::Instance().GetTableNumber());
    EXPECT_FALSE(CollectManager::Instance().GetTableNumber().empty());
    game::PresentGiftDataModule::eventSwitch = true;
    // Must come before LaunchToPrompt, since the spawner has already placed its pickups when the
    // prompt is reached.
    CollectManager::Instance().UseTableForTests(MiddleLaneTable());
    LaunchToPrompt();
    ASSERT_TRUE(LevelSetUp());
    const auto& pickups = CollectItemSpawner::Instance().RunPickups();
    ASSERT_TRUE(pickups.has_value() && pickups->size() == 3u) << "placed at the run's set-up";
    // The list is copied, but its elements point to the spawner's records, so mIsEat read through
    // the copy later shows what the run did.
    const CollectManager::Records records = *pickups;
    engine::GameObject* parent = engine::GameObject::Find("ParentCollectObject");
    ASSERT_NE(parent, nullptr);
    ASSERT_EQ(parent->transform()->childCount(), 3);
    // Object i belongs to record i, and the checks after the run rely on the same pairing.
    for (size_t i = 0; i < records.size(); ++i) {
        EXPECT_FLOAT_EQ((*CollectItemSpawner::Instance().PickupObjects())[i]->transform()->position().y,
                        records[i]->m_position.y);
        EXPECT_FALSE(records[i]->mIsEat);
    }

    run->SetPilotActive(true);
    // The last candidate is on row 21, so past row 23 the ball has gone by all three pickups,
    // whichever of the ten were chosen. The wait also ends after 1200 frames, hence the assert on
    // the row.
    run->StepUntil([] { return GameManager::BallRowNum() > 23; }, 1200);
    ASSERT_GT(GameManager::BallRowNum(), 23);
    for (size_t i = 0; i < records.size(); ++i) {
        EXPECT_TRUE(records[i]->mIsEat) << "pickup " << i << " at row " << records[i]->m_position.y;
        // A collected pickup is switched off but stays in the list, so it can still be looked up
        // by index.
        EXPECT_FALSE((*CollectItemSpawner::Instance().PickupObjects())[i]->activeSelf()) << i;
    }
    EXPECT_EQ(CollectItemSpawner::Instance().RunCollected(), 3);

    // The result step, as a result page takes it (and again, as a second page would).
    game::ResultNeighbours::ShowCollectedOnResult(1);
    game::ResultNeighbours::ShowCollectedOnResult(1);
    // One mark for each of the three pickups. The stored count is 3 and not 6, although the result
    // step ran twice.
    EXPECT_EQ(game::EncodeConfig::getConfig("KEY_COLLECT_DATA_Level_1", ""), "1,1,1");
    EXPECT_EQ(CollectManager::GetStoredCount(1), 3) << "counted once";
    EXPECT_EQ(GiftData()->RunCollectCount, 3);
    EXPECT_EQ(game::ResultNeighbours::Collected(), 3);

    run->SetPilotActive(false);
    run->PressEscape();
    run->PressEscape();
    BackToMenu();
    EXPECT_TRUE(InMenu());
    EXPECT_FALSE(CollectItemSpawner::Instance().PickupObjects().has_value()) << "thrown away with the run";

    // Puts the shared event state back, so that later tests in this process start with the switch
    // off and without this table.
    game::PresentGiftDataModule::eventSwitch = false;
    CollectManager::Instance().ResetForTests();
    CollectManager::Instance().Init();
}

// Does not touch the switch itself: it needs the event to be off already, as the test above leaves
// it.
TEST_F(HeadlessRunTest, WithTheEventOffARunCarriesNoPickups) {
    ASSERT_TRUE(InMenu());
    CollectItemSpawner::Instance().ResetForTests();
    LaunchToPrompt();
    ASSERT_TRUE(LevelSetUp());
    // With no event the list is absent, not merely empty, and the parent object is never created.
    EXPECT_FALSE(CollectItemSpawner::Instance().RunPickups().has_value());
    EXPECT_EQ(engine::GameObject::Find("ParentCollectObject"), nullptr);
    run->PressEscape();
    BackToMenu();
    EXPECT_TRUE(InMenu());
}

}  // namespace startup_tests
