/*
 * Connects the collection event to the run, the launcher and the result pages by filling their
 * static callback slots. Each callback fetches its singleton or module when it is called, not when
 * it is installed, so nothing is held between calls. Pickups go through CollectItemSpawner, and
 * the event's state comes from PresentGiftDataModule.
 */
#include "startup/CollectWiring.h"

#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "framework/ViewModuleManager.h"
#include "meta/events/CollectItemSpawner.h"
#include "meta/events/CollectManager.h"
#include "meta/events/PresentGiftDataModule.h"
#include "meta/events/PresentGiftViewModule.h"
#include "run/GameManager.h"
#include "run/GameManagerLeave.h"
#include "run/LevelLauncher.h"
#include "run/RunExternals.h"
#include "startup/GameLaunger.h"
#include "pages/result/ResultNeighbours.h"

namespace game {
namespace {

// Null when the lookup finds no such module, so callers test it and answer false or 0, or do
// nothing.
PresentGiftDataModule* GiftData() {
    return Singleton<DataModuleManager>::GetInstance().GetModule<PresentGiftDataModule>("PresentGiftDataModule");
}

void ClearItems() {
    CollectItemSpawner::Instance().ClearItems();
}

void WireRun() {
    RunExternals::PlaceCollectItems = [] { CollectItemSpawner::Instance().SpawnForLevel(GameManager::WorldNum()); };
    // A negative index means no item at that point; index 0 is a valid item. The item is collected
    // before true is returned, so asking is not free of effects.
    RunExternals::CollectItemNear = [](float x, float y, float z) {
        CollectItemSpawner& spawner = CollectItemSpawner::Instance();
        const int32_t index = spawner.FindItemAt({x, y, z});
        if (index < 0) {
            return false;
        }
        spawner.CollectItem(index);
        return true;
    };
    GameManagerLeave::DestroyCollectItems = ClearItems;
    // Sets one member only, because other wiring fills the rest of the same services object.
    LevelLauncher::services.ClearCollectItems = ClearItems;
}

void WireResults() {
    ResultNeighbours::CollectionActivityOn = [] {
        const PresentGiftDataModule* data = GiftData();
        return data != nullptr && data->IsActivityOn();
    };
    ResultNeighbours::CollectionRewardPending = [] {
        const PresentGiftDataModule* data = GiftData();
        return data != nullptr && data->IsRewardPending();
    };
    ResultNeighbours::CollectCount = [] {
        const PresentGiftDataModule* data = GiftData();
        return data != nullptr ? data->GetCollectCount() : 0;
    };
    ResultNeighbours::RunCollected = [] {
        const PresentGiftDataModule* data = GiftData();
        return data != nullptr ? data->RunCollectCount : 0;
    };
    ResultNeighbours::StartCollectionActivity = [] {
        if (const PresentGiftDataModule* data = GiftData()) {
            data->StartActivity();
        }
    };
    ResultNeighbours::ShowCollectedOnResult = [](int32_t level) {
        CollectItemSpawner::Instance().ShowCollectedOnResult(level);
    };
    ResultNeighbours::ClearCollectItems = ClearItems;
    // With no page to be found the open type is dropped, not kept for later.
    ResultNeighbours::SetPresentGiftOpenType = [](int32_t openType) {
        auto* page = Singleton<ViewModuleManager>::GetInstance().GetView<PresentGiftViewModule>("PresentGiftViewModule");
        if (page != nullptr) {
            page->openType = static_cast<EOpenType>(openType);
        }
    };
}

}  // namespace

void InstallCollectWiring() {
    // GameLaunger::Start calls this first among its services; GameLaunger::ResetForTests empties
    // the slot, after which it must be installed again.
    GameLaunger::services.InitCollections = [] { CollectManager::Instance().Init(); };
    WireRun();
    WireResults();
}

}  // namespace game
