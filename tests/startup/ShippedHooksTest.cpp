// Hooks of the lower areas as the started game's start-up set them: each answers with, or acts
// on, the module or page it reaches.
#include "HeadlessRunFixture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/device/AnalyticsSink.h"
#include "engine/device/DeviceServices.h"
#include "content/ContentHooks.h"
#include "content/DownloadWindow.h"
#include "content/RepositoryPaths.h"
#include "content/ServerConfigs.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/ui/UITweener.h"
#include "framework/DataModuleManager.h"
#include "framework/LocalMessageType.h"
#include "framework/ViewModuleManager.h"
#include "level/LevelSetDataModule.h"
#include "level/LoginDataModule.h"
#include "level/UnlockDataModule.h"
#include "meta/events/ClimbTowerWalls.h"
#include "meta/events/PresentGiftViewModule.h"
#include "pages/home/LocalLumbrelViewModule.h"
#include "pages/home/LoginViewModule.h"
#include "pages/result/ResultNeighbours.h"
#include "persistence/EncodeConfig.h"
#include "run/MenuController.h"
#include "run/RunTuning.h"
#include "startup/ContentWiring.h"
#include "startup/PlatformWiring.h"

namespace startup_tests {
namespace {

using game::EncodeConfig;

TEST_F(HeadlessRunTest, TheResultPagesCollectionHooksReachTheEventsModuleAndPage) {
    ASSERT_TRUE(booted);
    ASSERT_TRUE(InMenu());
    const std::string wasOn = EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_COLLECTION_ACTIVITY_ON, "");
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_COLLECTION_ACTIVITY_ON, "0");
    game::ResultNeighbours::StartCollectionActivity();
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_COLLECTION_ACTIVITY_ON, ""), "1");
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_COLLECTION_ACTIVITY_ON, wasOn);

    auto* page = game::Singleton<game::ViewModuleManager>::GetInstance().GetView<game::PresentGiftViewModule>(
        "PresentGiftViewModule");
    ASSERT_NE(page, nullptr);
    const game::EOpenType before = page->openType;
    game::ResultNeighbours::SetPresentGiftOpenType(2);
    EXPECT_EQ(page->openType, static_cast<game::EOpenType>(2));
    page->openType = before;
}

// Object templates may name these: the start-up registers them.
TEST_F(HeadlessRunTest, TheStartUpRegistersTheComponentTypesTemplatesName) {
    for (const char* type : {"LoadNativeAssets", "LocalNotification", "DebugTimer", "LoadingBar"}) {
        EXPECT_TRUE(engine::ComponentFactory::IsRegistered(type)) << type;
    }
}

// The home page and the menu count each showing of the local promotion in its module.
TEST_F(HeadlessRunTest, ThePromotionsShowingsAreCountedInItsModule) {
    ASSERT_TRUE(booted);
    const std::string before = EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_SHOW_LOCAL_LUMBREL, "");
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_SHOW_LOCAL_LUMBREL, "0");
    game::LocalLumbrelViewModule::CountShow();
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_SHOW_LOCAL_LUMBREL, ""), "1");
    game::MenuController::services.CountLocalPromotion();
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_SHOW_LOCAL_LUMBREL, ""), "2");
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_SHOW_LOCAL_LUMBREL, before);
}

// The session's closing lines say "none" for a list only when it is empty.
TEST_F(HeadlessRunTest, ThePlatformSummarySaysNoneOnlyForAnEmptyList) {
    ASSERT_TRUE(booted);
    const std::vector<std::string> lines = game::PlatformSummary();
    const auto has = [&lines](const char* line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    EXPECT_EQ(has("analytics: none"), engine::AnalyticsSink::Events().empty());
    EXPECT_EQ(has("notifications: none"), engine::LocalNotifications::Pending().empty());
}

// The download window's page is the home page's current one.
TEST_F(HeadlessRunTest, TheDownloadWindowReadsTheHomePagesCurrentPage) {
    ASSERT_TRUE(booted);
    const auto* page = game::Singleton<game::ViewModuleManager>::GetInstance().GetView<game::LoginViewModule>("LoginViewModule");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(game::DownloadWindow::Get().home.CurrentPageIndex(), page->CurrentPage());
}

// A tower wall's line plays its scale tween when asked to and is reset when not.
TEST_F(HeadlessRunTest, TheTowerWallsLinesPlayOrResetTheirTween) {
    engine::GameObject* line = engine::GameObject::Create("line");
    auto* tween = line->AddComponent<engine::TweenScale>();
    tween->from = engine::Vector3(0.5f, 1.0f, 1.0f);
    tween->to = engine::Vector3(2.0f, 1.0f, 1.0f);
    tween->duration = 0.5f;
    tween->SetEnabled(false);
    game::ClimbTowerWalls::ScaleTween(line->transform(), true);
    EXPECT_TRUE(tween->enabled());
    game::ClimbTowerWalls::ScaleTween(line->transform(), false);
    EXPECT_FALSE(tween->enabled());
    engine::Destroy(line);
}

// The content layer finds the installed package's assets and flags levels in the login module.
TEST_F(HeadlessRunTest, TheContentLayerReachesThePackageAndTheLoginModule) {
    ASSERT_TRUE(booted);
    EXPECT_FALSE(game::RepositoryPaths::packagedAssetsUrl.empty());
    EXPECT_EQ(game::RepositoryPaths::packagedAssetsUrl, game::PackagedAssetsFolder());
    const auto* login =
        game::Singleton<game::DataModuleManager>::GetInstance().GetModule<game::LoginDataModule>("LoginDataModule");
    ASSERT_NE(login, nullptr);
    constexpr int32_t kLevel = 40;
    const bool was = login->IsLevelFlagSet(kLevel);
    game::ContentHooks::SetLevelFlag(kLevel, was ? 0 : 1);
    EXPECT_EQ(login->IsLevelFlagSet(kLevel), !was);
    game::ContentHooks::SetLevelFlag(kLevel, was ? 1 : 0);
}

// The content server's address form follows the launcher's switch; a refresh of the server's
// values reaches the run's tuning.
TEST_F(HeadlessRunTest, TheContentAddressAndTheServerValuesFollowTheLauncherAndTheRun) {
    ASSERT_TRUE(booted);
    game::GameLaunger* launcher = game::GameLaunger::m_gameLaunger.Get();
    ASSERT_NE(launcher, nullptr);
    const bool wasNew = launcher->useNewURI;
    for (const bool useNew : {true, false}) {
        launcher->useNewURI = useNew;
        EXPECT_EQ(game::RepositoryPaths::UseNewURI(), useNew);
    }
    launcher->useNewURI = wasNew;
    game::RunTuning::RateGameEnabled = false;
    game::ServerConfigs::refreshHandler();
    EXPECT_TRUE(game::RunTuning::RateGameEnabled);
}

// The menu load's refresh of the level sets reaches the level-set module: a set's level unlocked
// meanwhile (keys, a video) is open in its set.
TEST_F(HeadlessRunTest, TheMenuLoadsRefreshOpensASetsLevelUnlockedMeanwhile) {
    ASSERT_TRUE(booted);
    ASSERT_TRUE(InMenu());
    auto* sets = game::Singleton<game::DataModuleManager>::GetInstance().GetModule<game::LevelSetDataModule>(
        "LevelSetDataModule");
    ASSERT_NE(sets, nullptr);
    ASSERT_FALSE(sets->GetLevelSets().empty());
    ASSERT_FALSE(sets->GetLevelSets().begin()->second.empty());
    const int32_t level = sets->GetLevelSets().begin()->second.front().m_levelNumber;
    const game::ELevelInSetState stateBefore = sets->GetLevelInSetState(level);
    const game::UnlockDataModule::eLockState lockBefore = game::UnlockDataModule::GetLockState(level);
    sets->SetLevelInSetState(level, game::ELevelInSetState::Can_Enable);
    game::UnlockDataModule::SetLockState(level, game::UnlockDataModule::eLockState::UNLOCK);
    ASSERT_TRUE(game::MenuController::services.RefreshLevelStates);
    game::MenuController::services.RefreshLevelStates();
    EXPECT_EQ(sets->GetLevelInSetState(level), game::ELevelInSetState::Enable);
    game::UnlockDataModule::SetLockState(level, lockBefore);
    sets->SetLevelInSetState(level, stateBefore);
}

// A finished download moves the home screen to its level's page and enters that level through the
// world selector.
TEST_F(HeadlessRunTest, AFinishedDownloadEntersTheLevelOfTheHomesPage) {
    ASSERT_TRUE(booted);
    ASSERT_TRUE(InMenu());
    auto* home = game::Singleton<game::ViewModuleManager>::GetInstance().GetView<game::LoginViewModule>("LoginViewModule");
    ASSERT_NE(home, nullptr);
    const int32_t page = home->GetNodeIndexOfLevel(1);
    ASSERT_GT(page, 0);
    game::Singleton<game::EventDispatcher>::GetInstance().Dispatch(game::EventMessage(
        game::LocalMessageType::CC_REFRESH_LOGINKEY, game::ViewOpenOptions(page, false, 0.3f, false)));
    run->StepUntil([&] { return home->GetCurrentLevelNumber() == 1; }, 120);
    ASSERT_EQ(home->GetCurrentLevelNumber(), 1);
    auto& window = game::DownloadWindow::Get();
    ASSERT_TRUE(window.home.EnterLevel);
    run->SetPilotActive(false);
    run->ResetResult();
    window.home.EnterLevel(page, 0);
    run->StepUntil(InGame, 600);
    EXPECT_TRUE(InGame());
    run->StepUntil([] { return LevelSetUp(); }, 600);
    run->PressEscape();
    BackToMenu();
}

}  // namespace
}  // namespace startup_tests
