/*
 * Ties the tower event to the run, the menu, the result page and the reward popups. One walls
 * object, held in Walls(), serves the run: placing creates it, the two wall checks advance it, and
 * destroying clears its placed walls but keeps the object. The tower's other state sits in its
 * data module, which is looked up on each call and may be null. Each hook therefore has an answer
 * for a tower that is not there.
 */
#include "startup/TowerWiring.h"

#include <memory>
#include <vector>

#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/LocalMessageType.h"
#include "framework/ViewModuleManager.h"
#include "level/LevelExternals.h"
#include "meta/events/ClimbTowerWalls.h"
#include "meta/events/ClimbingTowerDataModule.h"
#include "meta/events/ClimbingTowerViewModule.h"
#include "meta/rewards/LevelRewardDataModule.h"
#include "meta/rewards/LevelRewardViewModule.h"
#include "meta/shop/FillHealthViewModule.h"
#include "run/BackKey.h"
#include "run/GameController.h"
#include "run/MenuController.h"
#include "run/RunExternals.h"
#include "startup/GameLaunger.h"
#include "startup/RunLinks.h"
#include "pages/recommend/RecommendLevelDataModule.h"
#include "pages/result/ResultNeighbours.h"

namespace game {
namespace {

// The run keeps the walls of its latest tower run, as its tower manager.
std::unique_ptr<ClimbTowerWalls>& Walls() {
    // Created on first use and returned by reference, so that callers can replace or reset the one
    // owner.
    static std::unique_ptr<ClimbTowerWalls> walls;
    return walls;
}

ClimbingTowerDataModule* Tower() {
    return Singleton<DataModuleManager>::GetInstance().GetModule<ClimbingTowerDataModule>("ClimbingTowerDataModule");
}

// The tower page's close step, as its close object's tap would run it.
void CloseTowerPage() {
    // Does nothing when the page is not there, so the back key and the menu can both use it at a
    // game's end.
    if (auto* page = Singleton<ViewModuleManager>::GetInstance().GetView<ClimbingTowerViewModule>("ClimbingTowerViewModule")) {
        page->OnCloseClick(nullptr);
    }
}

void WireRun() {
    // The hook reads the flag that ClearTowerRun resets, so clearing takes effect at the next
    // query.
    LevelExternals::IsTowerRun = [] { return ClimbingTowerDataModule::isTowerRun; };
    GameController::ClearTowerRun = [] { ClimbingTowerDataModule::isTowerRun = false; };
    ClimbingTowerDataModule::IsNewUser = [] { return GameLaunger::m_Is_New_User; };
    ClimbTowerWalls::ScaleTween = [](engine::Transform* line, bool play) {
        if (play) {
            // The duration is worked out at each play, since it depends on the part and the clip
            // its tile last played.
            PlayScaleTween(line, ScaleTweenSeconds(line));
        } else {
            ResetScaleTween(line);
        }
    };
    // A run set up anew has cleared its walls first; walls still placed mean a restart from a
    // saved point, which keeps them and hides the ones passed.
    RunExternals::PlaceTowerWalls = [] {
        auto& walls = Walls();
        // Both tests are needed: the object outlives DestroyTowerWalls, so its existence alone
        // does not show that walls are still placed.
        if (walls && !ClimbTowerWalls::PlacedWalls().empty()) {
            ClimbTowerWalls::HidePassedWalls();
            return;
        }
        // The new object is constructed before the old one is destroyed, so the destructor of
        // ClimbTowerWalls must not undo shared state that the constructor set up. Placing follows
        // once the old one is gone.
        walls = std::make_unique<ClimbTowerWalls>();
        walls->PlaceWalls();
    };
    RunExternals::DestroyTowerWalls = [] {
        if (Walls()) {
            ClimbTowerWalls::Clear();
        }
    };
    RunExternals::TowerWallAhead = [](float y) {
        ClimbTowerWalls* walls = Walls().get();
        // Only the distance along the track counts, so x and z are passed as 0. False means no
        // wall was reached and nothing changed.
        if (walls == nullptr || !walls->IsBallAtNextWall(engine::Vector3(0.0f, y, 0.0f))) {
            return false;
        }
        // This hook and TowerWallAt use the same test and differ in the step they take:
        // ReachBefore here, Reach there.
        walls->ReachBefore();
        return true;
    };
    RunExternals::TowerWallAt = [](float y) {
        ClimbTowerWalls* walls = Walls().get();
        if (walls == nullptr || !walls->IsBallAtNextWall(engine::Vector3(0.0f, y, 0.0f))) {
            return false;
        }
        walls->Reach();
        return true;
    };
    RunExternals::ShowTowerFloorHint = [] {
        // The once-only rule is left to the module; this hook may be called repeatedly.
        if (ClimbingTowerDataModule* tower = Tower()) {
            tower->ShowTowerToastOnce();
        }
    };
    BackKey::ClimbingTowerOnGameEnd = CloseTowerPage;
}

void WireMenu() {
    MenuController::services.TowerDueAtLaunch = [] {
        ClimbingTowerDataModule* tower = Tower();
        // Without the module the tower is not due, so the launch sequence goes on without it.
        return tower != nullptr && tower->ShouldShowTowerAtLaunch();
    };
    MenuController::services.TowerTopReached = [] {
        ClimbingTowerDataModule* tower = Tower();
        return tower != nullptr && tower->IsTowerTopReached();
    };
    MenuController::services.TowerOnGameEnd = CloseTowerPage;
    // Copies the hook set just above, so it must come after that assignment. Replacing the menu's
    // hook later would not change this copy.
    RecommendLevelDataModule::services.IsTowerTopReached = MenuController::services.TowerTopReached;
}

void WireResult() {
    ResultNeighbours::IsTowerIdle = [] {
        ClimbingTowerDataModule* tower = Tower();
        return tower != nullptr && tower->IsTowerIdle();
    };
    ResultNeighbours::CurrentTowerLevel = [] {
        ClimbingTowerDataModule* tower = Tower();
        // Floor 1 is the answer without a module, so the result page still has a level to show.
        return tower != nullptr ? tower->GetCurrentTowerLevel() : 1;
    };
    ResultNeighbours::SetFloorProgress = [](int32_t percent) {
        if (ClimbingTowerDataModule* tower = Tower()) {
            // The percentage is passed on as it comes, with no range check here.
            tower->SetFloorProgress(percent);
        }
    };
}

// The level reward popup grants a floor's rewards by the tower's phase; the fill-health popup
// marks the refill it sold on the tower page.
void WireRewards() {
    ClimbingTowerViewModule::RequestFloorReward = [](int32_t floor) {
        // The popup is opened by message, with the ClimbTower type telling it which kind of reward
        // the floor number refers to.
        Singleton<EventDispatcher>::GetInstance().Dispatch(
            EventMessage(LocalMessageType::CC_OPEN_LEVEL_REWARD_VIEW,
                         LevelRewardOpenParams(LevelRewardOpenParams::EOpenType::ClimbTower, floor)));
    };
    LevelRewardViewModule::tower.GetTowerPhase = [] {
        ClimbingTowerDataModule* tower = Tower();
        // Without a module the phase reads as Play.
        return tower != nullptr ? tower->GetTowerPhase() : static_cast<int32_t>(ClimbingTowerDataModule::EPhase::Play);
    };
    LevelRewardViewModule::tower.GetCurrentFloorRewards = [] {
        // Stays empty without a module, so the popup has nothing to grant.
        std::vector<LevelRewardViewModule::FloorReward> rewards;
        if (ClimbingTowerDataModule* tower = Tower()) {
            for (const TowerRewardEntry& entry : tower->GetCurrentFloorRewards()) {
                LevelRewardViewModule::FloorReward reward;
                // The two sides name the same things differently: an entry with 3 balls and 1
                // revive becomes healthCount 3 and heartCount 1. A new field in TowerRewardEntry
                // reaches the popup only if it is copied here too.
                reward.healthCount = entry.balls;
                reward.heartCount = entry.revives;
                reward.levelFragCount = entry.levelFragments;
                reward.roleFragCount = entry.roleFragments;
                reward.shieldCount = entry.shields;
                reward.hasNewRole = entry.hasBonusBall;
                rewards.push_back(reward);
            }
        }
        return rewards;
    };
    FillHealthViewModule::MarkTowerHealthRefilled = [] {
        if (auto* page = Singleton<ViewModuleManager>::GetInstance().GetView<ClimbingTowerViewModule>("ClimbingTowerViewModule")) {
            // The mark lives on the page, so it is dropped when the page is not there.
            page->healthRefilled = true;
        }
    };
}

}  // namespace

void InstallTowerWiring() {
    WireRun();
    WireMenu();
    WireResult();
    WireRewards();
}

// Null until walls are first placed. The pointer is borrowed: it is valid until the next fresh
// placement or ResetTowerWiringForTests, so don't keep it.
ClimbTowerWalls* CurrentTowerWalls() {
    return Walls().get();
}

void ResetTowerWiringForTests() {
    // Destroys the object but leaves the hooks in place; the next placement makes a new one.
    Walls().reset();
}

}  // namespace game
