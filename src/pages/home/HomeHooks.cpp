/*
 * Wires the home screen to the rest of the program by filling in callback slots that other classes
 * own. InstallHomeHooks assigns every slot in one pass. The lambdas look up the home view, the
 * player data or the menu controller at the moment they are called, so they can be installed
 * before any of these exist and hold no pointer that could go stale. When the home view is not
 * there, a getter answers with a fixed default and an action does nothing. The promotion icon's
 * download and decode are plain functions, handed to the promotion manager through its own slots.
 */
#include "pages/home/HomeHooks.h"

#include <memory>
#include <vector>

#include "content/DownloadChannels.h"
#include "engine/assets/Texture2D.h"
#include "engine/device/PngFile.h"

#include "foundation/Singleton.h"
#include "framework/ViewModuleManager.h"
#include "framework/ViewPool.h"
#include "level/LevelExternals.h"
#include "run/LevelLauncher.h"
#include "run/MenuController.h"
#include "persistence/PlayerDataModule.h"
#include "framework/DataModuleManager.h"
#include "meta/shop/IAPManager.h"
#include "pages/home/HomePageManager.h"
#include "pages/home/HomeScreenPanel.h"
#include "pages/home/LoginViewModule.h"
#include "pages/home/WorldSelectPanel.h"
#include "ui/framework/TopViewModule.h"

namespace game {

namespace {

// The level lists read the view pool's worlds in their own record.
const std::vector<WorldNodeInfo>* PoolWorlds() {
    // The list is static so that the returned pointer outlives the call. Every call clears and
    // refills it, so a caller must not hold on to elements or iterators across a second call.
    // Without a pool the list is empty, but the pointer is still not null.
    static std::vector<WorldNodeInfo> infos;
    infos.clear();
    const ViewPool* pool = Singleton<ViewModuleManager>::GetInstance().GetViewPool();
    if (pool == nullptr) {
        return &infos;
    }
    for (const WorldNode& node : pool->m_worlds) {
        WorldNodeInfo info;
        info.m_levelNumber = node.m_levelNumber;
        info.m_childLevNums = node.m_childLevelNumbers;
        // The cast carries the bare number across, so the two level-type enums must keep the same
        // values in the same order.
        info.m_levelType = static_cast<WorldNodeInfo::LevelType>(node.m_levelType);
        info.m_HideLanguage = node.m_HideLanguage;
        infos.push_back(info);
    }
    return &infos;
}

constexpr int32_t kPromotionIconDownloadId = 100;

}  // namespace

// The promotion icon over the content area's HTTPS download: certificates checked and a
// time-out on the transfer; the manager has checked the address and built the path.
void DownloadPromotionIcon(const std::string& url, const std::string& path, std::function<void()> done,
                           std::function<void()> failed) {
    auto request = std::make_shared<DownloadRequest>(kPromotionIconDownloadId);
    request->targets.emplace_back(url, path);
    request->onSuccess = std::move(done);
    // The queue's failure callback brings an optional error text that the promotion has no use
    // for. The wrapper drops it and also allows an empty failure callback.
    request->onFailure = [failed = std::move(failed)](const std::optional<std::string>&) {
        if (failed) {
            failed();
        }
    };
    DownloadChannels::Enqueue(static_cast<int32_t>(DownloadQueueName::AD), std::move(request));
}

// The icon file decoded as a PNG into a texture; none when it is missing or does not decode.
std::shared_ptr<engine::Texture2D> DecodePromotionIcon(const std::string& path) {
    const std::optional<engine::PngImage> image = engine::PngFile::Read(path);
    if (!image) {
        return nullptr;
    }
    return std::make_shared<engine::Texture2D>("home_page_icon", image->width, image->height);
}

void InstallHomeHooks() {
    LevelExternals::GetWorldNodes = PoolWorlds;
    // One lambda serves both the level data and the launcher, so the two cannot disagree about a
    // level's page. With no home view it answers 0.
    auto nodeIndex = [](int32_t level) {
        const LoginViewModule* home = LoginViewModule::Find();
        return home == nullptr ? 0 : home->GetNodeIndexOfLevel(level);
    };
    LevelExternals::GetNodeIndexOfLevel = nodeIndex;
    LevelLauncher::services.GetNodeIndexOfLevel = nodeIndex;
    LevelLauncher::services.SetHomeLevelToShow = [](int32_t level) {
        if (LoginViewModule* home = LoginViewModule::Find()) {
            home->m_levelToShow = level;
        }
    };
    MenuController::Services& menu = MenuController::services;
    menu.HomeWorldKey = [] {
        const LoginViewModule* home = LoginViewModule::Find();
        return home == nullptr ? 0 : home->CurrentPage();
    };
    // A missing home view counts as entered by default, unlike the other getters here, which fall
    // back to 0.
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
    menu.LoadHomeIconTexture = [] { Singleton<HomePageManager>::GetInstance().LoadIconTexture(); };
    HomeScreenPanel::services.PurchaseProduct = [](int32_t product, std::function<void()> bought,
                                                   std::function<void()> failed) {
        // The purchase manager reports a product row or an error code, and both are dropped.
        // Neither callback is tested before the call, so whoever uses PurchaseProduct has to pass
        // two callable functions, as the unlock button does.
        IAPManager::PurchaseProduct(
            IAPManager::getProductInfo(product), [bought = std::move(bought)](const ProductRow*) { bought(); },
            [failed = std::move(failed)](int32_t) { failed(); });
    };
    HomeScreenPanel::services.IsTowerTopReached = [] {
        // The menu's slot is read at each call rather than copied now, so it may be filled after
        // this installation. While it is empty the answer is false.
        const auto& reached = MenuController::services.TowerTopReached;
        return reached && reached();
    };
    HomePageManager::services.DownloadIcon = DownloadPromotionIcon;
    HomePageManager::services.LoadTexture = DecodePromotionIcon;
    HomePageManager::services.LaunchCount = [] {
        const auto* player = Singleton<DataModuleManager>::GetInstance().GetModule<PlayerDataModule>("PlayerDataModule");
        // Without player data the count is 0, not 1, so the promotion's first-launch test does not
        // hold the icon back.
        return player == nullptr ? 0 : player->ReadCounter();
    };
    HomePageManager::services.ShowIcon = [](std::shared_ptr<engine::Texture2D> icon, const std::string& redDot) {
        const LoginViewModule* home = LoginViewModule::Find();
        if (home != nullptr && home->homePanel() != nullptr) {
            home->homePanel()->SetPromotionIcon(std::move(icon), redDot);
        }
    };
    TopViewModule::MenuGaveUp = [] {
        // The two steps are independent: the music restarts only if the home view exists, and the
        // controller resumes only if there is a current one.
        if (const LoginViewModule* home = LoginViewModule::Find()) {
            home->PlayPageMusic();
        }
        if (MenuController* controller = MenuController::Current()) {
            controller->ResumeAfterFailedEntry();
        }
    };
    menu.HomeMoveToNextPage = [](float duration) {
        if (LoginViewModule* home = LoginViewModule::Find()) {
            home->MoveToNextPage(duration);
        }
    };
}

}  // namespace game
