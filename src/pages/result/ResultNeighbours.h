#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "level/LevelExternals.h"

namespace game {

// What the result pages ask of modules that come with later areas: the climbing tower, the
// collection event, the level reward, the shop's shield videos and sale, the tickets popup,
// the HUD's lives clock and the launcher's setting. Each owner sets its part at start-up;
// until then the helpers below answer as the absent module would (false, 0, nothing done).
struct ResultNeighbours {
    // The climbing tower; whether a tower run is on is the level's hook (LevelExternals).
    static inline std::function<bool()> IsTowerIdle;
    static inline std::function<int32_t()> CurrentTowerLevel;  // unset: 1
    static inline std::function<void(int32_t percent)> SetFloorProgress;
    // The collection event.
    static inline std::function<bool()> CollectionActivityOn;
    static inline std::function<bool()> CollectionRewardPending;
    static inline std::function<int32_t()> CollectCount;
    static inline std::function<int32_t()> RunCollected;
    static inline std::function<void()> StartCollectionActivity;
    static inline std::function<void(int32_t level)> ShowCollectedOnResult;
    static inline std::function<void()> ClearCollectItems;
    static inline std::function<void(int32_t openType)> SetPresentGiftOpenType;  // 2: from a result page
    // Event 75 with a level-reward open request (open type), posted by the level reward's owner.
    static inline std::function<void(int32_t openType)> RequestLevelReward;
    // The shop.
    static inline std::function<bool()> ShieldVideoDailyFlag;  // the day's shield videos are not used up
    static inline std::function<bool()> HasBoughtAllSaleItems;
    // The tickets-used-up popup's next state (0 used up, 1 used up and passed, 2 passed).
    static inline std::function<void(int32_t state)> SetTicketsOpenState;
    // The HUD's lives clock for the continue countdown page (its set-up and "appearing" state).
    static inline std::function<void()> StartLivesClock;
    // The launcher's more-games setting.
    static inline std::function<bool()> IsMoreGames;

    static bool TowerRun() { return LevelExternals::TowerRun(); }
    static bool TowerIdle() { return IsTowerIdle && IsTowerIdle(); }
    static int32_t TowerLevel() { return CurrentTowerLevel ? CurrentTowerLevel() : 1; }
    static bool ActivityOn() { return CollectionActivityOn && CollectionActivityOn(); }
    static bool RewardPending() { return CollectionRewardPending && CollectionRewardPending(); }
    static int32_t Collected() { return RunCollected ? RunCollected() : 0; }
    static bool ShieldVideosLeftToday() { return ShieldVideoDailyFlag && ShieldVideoDailyFlag(); }
    static bool SaleAllBought() { return HasBoughtAllSaleItems && HasBoughtAllSaleItems(); }
    static bool MoreGames() { return IsMoreGames && IsMoreGames(); }
    template <class... A>
    static void Call(const std::function<void(A...)>& hook, A... args) {
        if (hook) {
            hook(args...);
        }
    }

    static void ResetForTests();  // every hook unset
};

}  // namespace game
