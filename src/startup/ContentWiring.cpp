#include "startup/ContentWiring.h"

#include <filesystem>

#include "ball/BallExternals.h"
#include "ball/BallManager.h"
#include "content/CloudConfig.h"
#include "content/LevelDataUpdater.h"
#include "content/RepositoryPaths.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Localization.h"
#include "foundation/FoundationHooks.h"
#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/ViewModuleManager.h"
#include "level/LevelExternals.h"
#include "level/LevelSetDataModule.h"
#include "run/GameManager.h"
#include "run/GameMusicPlayer.h"
#include "run/LevelLauncher.h"
#include "run/MenuController.h"
#include "framework/UIHelper.h"
#include "pages/ingame/GameHud.h"

namespace game {

namespace {

LevelDataUpdater& Updater() {
    return Singleton<LevelDataUpdater>::GetInstance();
}

// The shop's ball page, as a locked ball's tap opens it.
void OpenShopOnBalls() {
    Singleton<ViewModuleManager>::GetInstance().OpenView("ShoppingViewModule");
    Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(LocalMessageType::CC_SHOP_LOCATE, BallManager::kShopLocateBall));
}

}  // namespace

// The installed package's assets: the first resource root that holds the built-in repository
// archive (the build's generated resources), else the first root.
std::string PackagedAssetsFolder() {
    const auto& roots = engine::Resources::Roots();
    for (const auto& root : roots) {
        const auto folder = root / RepositoryPaths::PackagedFolder;
        if (std::filesystem::is_regular_file(folder / (std::string(RepositoryPaths::RepositoryFolder) + ".mz"))) {
            return folder.string();
        }
    }
    return roots.empty() ? std::string() : (roots.front() / RepositoryPaths::PackagedFolder).string();
}

void InstallContentWiring() {
    RepositoryPaths::packagedAssetsUrl = PackagedAssetsFolder();
    auto& menu = MenuController::services;
    menu.CheckBallsHaveRecharged = [] { GameHud::CheckBallsHaveRecharged(); };
    menu.TryClearWorld = [] { GameManager::TryClearWorld(); };
    menu.VerifyLevelDataAtLaunch = [](std::function<void(bool)> done) { Updater().VerifyAtLaunch(std::move(done)); };
    menu.LoadThumbnails = [] { Updater().LoadThumbnails(); };
    menu.StopDownloadQueues = [] { Updater().StopQueues(); };
    menu.RefreshLevelStates = [] {
        if (auto* sets = Singleton<DataModuleManager>::GetInstance().GetModule<LevelSetDataModule>("LevelSetDataModule")) {
            sets->RefreshLevelStates();
        }
    };

    LevelLauncher::services.CheckLevelFiles = [](int32_t level, std::function<void(bool)> done) {
        Updater().CheckLevelFiles(level, std::move(done));
    };
    LevelLauncher::services.ShowDialog = [](const std::string& message, const std::string& yes, const std::string& no,
                                            std::function<void()> onYes) {
        UIHelper::ShowDialog(message, yes, no, std::move(onYes), nullptr, 0, 0);
    };

    // No remote configuration reaches this system: both lists answer their built-in value.
    LevelExternals::GetLevelListJson = [] { return CloudConfig::GetLevelListJson(); };
    LevelExternals::GetExclusionList = [] { return CloudConfig::GetLevelExclusionList(); };

    BallExternals::SetMusicPitch = [](float pitch) {
        if (GameMusicPlayer* music = GameMusicPlayer::Instance()) {
            music->setPitch(pitch);
        }
    };
    // A locked ball without trials: watch a video or buy it, both on the shop's ball page, or
    // dismiss the question by its corner.
    BallExternals::ShowBallMergeDialog = [] {
        UIHelper::ShowDialog(FoundationHooks::Text(242), FoundationHooks::Text(93), FoundationHooks::Text(164),
                             OpenShopOnBalls, OpenShopOnBalls, 1, 0);
    };
}

}  // namespace game
