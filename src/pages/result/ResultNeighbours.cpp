/*
 * Unsets each hook that ResultNeighbours declares, so that its helpers give their absent-module
 * answers again; a hook added to the struct must be cleared here too, or it outlives the test.
 */
#include "pages/result/ResultNeighbours.h"

namespace game {

void ResultNeighbours::ResetForTests() {
    IsTowerIdle = nullptr;
    CurrentTowerLevel = nullptr;
    SetFloorProgress = nullptr;
    CollectionActivityOn = nullptr;
    CollectionRewardPending = nullptr;
    CollectCount = nullptr;
    RunCollected = nullptr;
    StartCollectionActivity = nullptr;
    ShowCollectedOnResult = nullptr;
    ClearCollectItems = nullptr;
    SetPresentGiftOpenType = nullptr;
    RequestLevelReward = nullptr;
    ShieldVideoDailyFlag = nullptr;
    HasBoughtAllSaleItems = nullptr;
    SetTicketsOpenState = nullptr;
    StartLivesClock = nullptr;
    IsMoreGames = nullptr;
}

}  // namespace game
