#include "startup/TowerWiring.h"

#include <memory>

#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "framework/ViewModuleManager.h"
#include "level/LevelExternals.h"
#include "meta/events/ClimbTowerWalls.h"
#include "meta/events/ClimbingTowerDataModule.h"
#include "meta/events/ClimbingTowerViewModule.h"
#include "run/BackKey.h"
#include "run/GameController.h"
#include "run/MenuController.h"
#include "run/RunExternals.h"
#include "startup/GameLaunger.h"
#include "startup/RunLinks.h"
#include "ui/recommend/RecommendLevelDataModule.h"
#include "ui/result/ResultNeighbours.h"

namespace game {
namespace {

// The run keeps the walls of its latest tower run, as its tower manager.
std::unique_ptr<ClimbTowerWalls>& Walls() {
    static std::unique_ptr<ClimbTowerWalls> walls;
    return walls;
}

ClimbingTowerDataModule* Tower() {
    return Singleton<DataModuleManager>::GetInstance().GetModule<ClimbingTowerDataModule>("ClimbingTowerDataModule");
}

// The tower page's close step, as its close object's tap would run it.
void CloseTowerPage() {
    if (auto* page = Singleton<ViewModuleManager>::GetInstance().GetView<ClimbingTowerViewModule>("ClimbingTowerViewModule")) {
        page->OnCloseClick(nullptr);
    }
}

void WireRun() {
    LevelExternals::IsTowerRun = [] { return ClimbingTowerDataModule::isTowerRun; };
    GameController::ClearTowerRun = [] { ClimbingTowerDataModule::isTowerRun = false; };
    ClimbingTowerDataModule::IsNewUser = [] { return GameLaunger::m_Is_New_User; };
    ClimbTowerWalls::ScaleTween = [](engine::Transform* line, bool play) {
        if (play) {
            PlayScaleTween(line, ScaleTweenSeconds(line));
        } else {
            ResetScaleTween(line);
        }
    };
    // A run set up anew has cleared its walls first; walls still placed mean a restart from a
    // saved point, which keeps them and hides the ones passed.
    RunExternals::PlaceTowerWalls = [] {
        auto& walls = Walls();
        if (walls && !ClimbTowerWalls::PlacedWalls().empty()) {
            ClimbTowerWalls::HidePassedWalls();
            return;
        }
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
        if (walls == nullptr || !walls->IsBallAtNextWall(engine::Vector3(0.0f, y, 0.0f))) {
            return false;
        }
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
        if (ClimbingTowerDataModule* tower = Tower()) {
            tower->ShowTowerToastOnce();
        }
    };
    BackKey::ClimbingTowerOnGameEnd = CloseTowerPage;
}

void WireMenu() {
    MenuController::services.TowerDueAtLaunch = [] {
        ClimbingTowerDataModule* tower = Tower();
        return tower != nullptr && tower->ShouldShowTowerAtLaunch();
    };
    MenuController::services.TowerTopReached = [] {
        ClimbingTowerDataModule* tower = Tower();
        return tower != nullptr && tower->IsTowerTopReached();
    };
    MenuController::services.TowerOnGameEnd = CloseTowerPage;
    RecommendLevelDataModule::services.IsTowerTopReached = MenuController::services.TowerTopReached;
}

void WireResult() {
    ResultNeighbours::IsTowerIdle = [] {
        ClimbingTowerDataModule* tower = Tower();
        return tower != nullptr && tower->IsTowerIdle();
    };
    ResultNeighbours::CurrentTowerLevel = [] {
        ClimbingTowerDataModule* tower = Tower();
        return tower != nullptr ? tower->GetCurrentTowerLevel() : 1;
    };
    ResultNeighbours::SetFloorProgress = [](int32_t percent) {
        if (ClimbingTowerDataModule* tower = Tower()) {
            tower->SetFloorProgress(percent);
        }
    };
    // The level reward popup's owner posts its open request; 1 is its tower-floor type.
    ClimbingTowerViewModule::RequestFloorReward = [](int32_t) {
        ResultNeighbours::Call(ResultNeighbours::RequestLevelReward, 1);
    };
}

}  // namespace

void InstallTowerWiring() {
    WireRun();
    WireMenu();
    WireResult();
}

ClimbTowerWalls* CurrentTowerWalls() {
    return Walls().get();
}

void ResetTowerWiringForTests() {
    Walls().reset();
}

}  // namespace game
