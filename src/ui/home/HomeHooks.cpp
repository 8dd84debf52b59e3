#include "ui/home/HomeHooks.h"

#include "level/LevelExternals.h"
#include "run/LevelLauncher.h"
#include "run/MenuController.h"
#include "ui/home/LoginViewModule.h"
#include "ui/home/WorldSelectPanel.h"

namespace game {

void InstallHomeHooks() {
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
        return home == nullptr || home->GetSelectType() == SelectType::DefaultIn;
    };
    menu.WorldSelectBack = [] {
        const LoginViewModule* home = LoginViewModule::Find();
        if (home != nullptr && home->worldSelectPanel() != nullptr) {
            home->worldSelectPanel()->OnClickBack();
        }
    };
    menu.HomeMoveToNextPage = [](float duration) {
        if (LoginViewModule* home = LoginViewModule::Find()) {
            home->MoveToNextPage(duration);
        }
    };
}

}  // namespace game
