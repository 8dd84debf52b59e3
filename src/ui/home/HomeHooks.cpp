/*
 * Plugs the home screen into other parts of the game by filling static function slots on the level
 * data, the level launcher, the menu and the home page manager. Hooks that need the home screen
 * look up LoginViewModule when they run, not when they are installed, so the screen may come and
 * go between calls. If it is absent, the queries return a neutral answer and the commands do
 * nothing. Calling InstallHomeHooks again just assigns the same slots once more.
 */
#include "ui/home/HomeHooks.h"

#include <vector>

#include "foundation/Singleton.h"
#include "framework/ViewModuleManager.h"
#include "framework/ViewPool.h"
#include "level/LevelExternals.h"
#include "run/LevelLauncher.h"
#include "run/MenuController.h"
#include "persistence/PlayerDataModule.h"
#include "framework/DataModuleManager.h"
#include "ui/home/HomePageManager.h"
#include "ui/home/HomeScreenPanel.h"
#include "ui/home/LoginViewModule.h"
#include "ui/home/WorldSelectPanel.h"

namespace game {

namespace {

// The level lists read the view pool's worlds in their own record.
const std::vector<WorldNodeInfo>* PoolWorlds() {
    // The list is static because the caller gets a pointer to it. Each call clears and refills it,
    // so a pointer from an earlier call sees the new contents, and references to its elements
    // don't survive the next call.
    static std::vector<WorldNodeInfo> infos;
    infos.clear();
    const ViewPool* pool = Singleton<ViewModuleManager>::GetInstance().GetViewPool();
    if (pool == nullptr) {
        // Without a pool the caller still gets a valid, empty list, never null.
        return &infos;
    }
    for (const WorldNode& node : pool->m_worlds) {
        WorldNodeInfo info;
        info.m_levelNumber = node.m_levelNumber;
        info.m_childLevNums = node.m_childLevelNumbers;
        // The cast keeps the number, so the two level type enums must agree value by value.
        info.m_levelType = static_cast<WorldNodeInfo::LevelType>(node.m_levelType);
        info.m_HideLanguage = node.m_HideLanguage;
        infos.push_back(info);
    }
    return &infos;
}

}  // namespace

void InstallHomeHooks() {
    LevelExternals::GetWorldNodes = PoolWorlds;
    // One lambda serves both the level data and the launcher, so they agree on a level's page;
    // with no home screen the page is 0.
    auto nodeIndex = [](int32_t level) {
        const LoginViewModule* home = LoginViewModule::Find();
        return home == nullptr ? 0 : home->GetNodeIndexOfLevel(level);
    };
    LevelExternals::GetNodeIndexOfLevel = nodeIndex;
    LevelLauncher::services.GetNodeIndexOfLevel = nodeIndex;
    LevelLauncher::services.SetHomeLevelToShow = [](int32_t level) {
        if (LoginViewModule* home = LoginViewModule::Find()) {
            home->m_pendingLevel = level;
        }
    };
    MenuController::Services& menu = MenuController::services;
    menu.HomeWorldKey = [] {
        const LoginViewModule* home = LoginViewModule::Find();
        return home == nullptr ? 0 : home->CurrentPage();
    };
    menu.HomeEnteredDefault = [] {
        const LoginViewModule* home = LoginViewModule::Find();
        // A missing home screen counts as a default entry, so the answer is true.
        return home == nullptr || home->GetSelectType() == SelectType::DefaultIn;
    };
    menu.WorldSelectBack = [] {
        const LoginViewModule* home = LoginViewModule::Find();
        if (home != nullptr && home->worldSelectPanel() != nullptr) {
            home->worldSelectPanel()->OnClickBack();
        }
    };
    menu.LoadHomeIconTexture = [] { Singleton<HomePageManager>::GetInstance().LoadIconTexture(); };
    HomePageManager::services.LaunchCount = [] {
        const auto* player = Singleton<DataModuleManager>::GetInstance().GetModule<PlayerDataModule>("PlayerDataModule");
        return player == nullptr ? 0 : player->ReadCounter();
    };
    HomePageManager::services.ShowIcon = [](std::shared_ptr<engine::Texture2D> icon, const std::string& redDot) {
        const LoginViewModule* home = LoginViewModule::Find();
        // The panel is checked as well as the module, since the module can exist without one; the
        // icon is then dropped, not kept for later.
        if (home != nullptr && home->homePanel() != nullptr) {
            home->homePanel()->SetPromotionIcon(std::move(icon), redDot);
        }
    };
    menu.HomeMoveToNextPage = [](float duration) {
        if (LoginViewModule* home = LoginViewModule::Find()) {
            home->MoveToNextPage(duration);
        }
    };
}

}  // namespace game
