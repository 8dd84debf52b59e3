// Every hook that a lower area owns is set by the start-up, so that no part of the game quietly
// answers as an absent module would. A hook left unset on purpose is listed with its reason.
#include "HeadlessRunFixture.h"

#include <set>
#include <string>
#include <vector>

#include "ball/BallExternals.h"
#include "level/LevelExternals.h"
#include "render/DisplayExternals.h"
#include "render/materials/MaterialExternals.h"
#include "run/LevelLauncher.h"

namespace startup_tests {
namespace {

using game::BallExternals;
using game::DisplayExternals;
using game::GameLaunger;
using game::LevelExternals;
using game::LevelLauncher;
using game::MaterialExternals;
using game::RunExternals;

struct Hook {
    const char* name;
    bool set;
};

#define HOOK(h) Hook{#h, static_cast<bool>(h)}

std::vector<Hook> EveryHook() {
    const auto& menu = MenuController::services;
    const auto& launcher = GameLaunger::services;
    const auto& levels = LevelLauncher::services;
    return {
        HOOK(RunExternals::GetStateMachine), HOOK(RunExternals::NetworkReachable),
        HOOK(RunExternals::ResultFlowShowResult), HOOK(RunExternals::StartWelfareMayShow),
        HOOK(RunExternals::StartWelfareMayShowWithoutVideo), HOOK(RunExternals::StartWelfareAdvanceCounter),
        HOOK(RunExternals::StartWelfareSetOpenTypeOther), HOOK(RunExternals::RoleFragPendingOpenType),
        HOOK(RunExternals::SetRoleFragPendingOpenType), HOOK(RunExternals::ShowTowerFloorHint),
        HOOK(RunExternals::PlaceCollectItems), HOOK(RunExternals::CollectItemNear),
        HOOK(RunExternals::PlaceTowerWalls), HOOK(RunExternals::DestroyTowerWalls),
        HOOK(RunExternals::TowerWallAhead), HOOK(RunExternals::TowerWallAt),

        HOOK(LevelExternals::IsTowerRun), HOOK(LevelExternals::IsRecommendFreePlayPending),
        HOOK(LevelExternals::GetNodeIndexOfLevel), HOOK(LevelExternals::GetWorldNodes),
        HOOK(LevelExternals::GetLevelListJson), HOOK(LevelExternals::GetExclusionList),

        HOOK(BallExternals::SmoothDeltaTime), HOOK(BallExternals::KillBall), HOOK(BallExternals::OnWorldEnd),
        HOOK(BallExternals::SetGameNotDeath), HOOK(BallExternals::DisableSounds),
        HOOK(BallExternals::SetGUIShowText), HOOK(BallExternals::OpenOrCloseBallFlyTx),
        HOOK(BallExternals::BallFlyTxAlpha), HOOK(BallExternals::SetInputReverse),
        HOOK(BallExternals::SetMusicPitch), HOOK(BallExternals::HoldPercentSmart),
        HOOK(BallExternals::OutOfLives), HOOK(BallExternals::StartingLives),
        HOOK(BallExternals::HavePurchasedPremium), HOOK(BallExternals::HavePurchasedPermanentPremium),
        HOOK(BallExternals::OnPremiumModePurchase), HOOK(BallExternals::AddBallsToHud),
        HOOK(BallExternals::OpenView), HOOK(BallExternals::ShowBallMergeDialog), HOOK(BallExternals::ShakeCamera),
        HOOK(BallExternals::StartCentering), HOOK(BallExternals::SetCameraFloorZ),
        HOOK(BallExternals::SetCameraFlyBlend), HOOK(BallExternals::DetonatePortalEnd),
        HOOK(BallExternals::ShakePhone), HOOK(BallExternals::ReportAppsflyer), HOOK(BallExternals::LogEventTwice),

        HOOK(MaterialExternals::GetStartingThemeIndexFor), HOOK(MaterialExternals::GetStartingThemeNumberFor),
        HOOK(MaterialExternals::CurrentWorldThemeIndex), HOOK(MaterialExternals::NextWorldThemeIndex),
        HOOK(MaterialExternals::GetNextWorldIndex), HOOK(MaterialExternals::IsMenu),

        HOOK(DisplayExternals::GetGeo), HOOK(DisplayExternals::GiveGeo), HOOK(DisplayExternals::HasTemplate),
        HOOK(DisplayExternals::PrefabNameText), HOOK(DisplayExternals::CurrentWorldThemeNumber),
        HOOK(DisplayExternals::HudCounter), HOOK(DisplayExternals::SmoothedDeltaTime),

        HOOK(launcher.InitCollections), HOOK(launcher.InitDiamondSpending), HOOK(launcher.InitFromSystemLanguage),
        HOOK(launcher.InitializeAds), HOOK(launcher.ScheduleNotifications), HOOK(launcher.HomePageData),
        HOOK(launcher.LoadLocalization),

        HOOK(levels.ShowLoadingBar), HOOK(levels.CheckLevelFiles), HOOK(levels.ClearRecommendFreePlay),
        HOOK(levels.ClearCollectItems), HOOK(levels.SetHomeLevelToShow), HOOK(levels.GetNodeIndexOfLevel),
        HOOK(levels.ShowDialog),

        HOOK(menu.StoreInterstitialTime), HOOK(menu.CheckBallsHaveRecharged), HOOK(menu.TryClearWorld),
        HOOK(menu.VerifyLevelDataAtLaunch), HOOK(menu.LoadThumbnails), HOOK(menu.StopDownloadQueues),
        HOOK(menu.LoadHomeIconTexture), HOOK(menu.AskForConsent), HOOK(menu.RefreshLevelStates),
        HOOK(menu.LocalPromotionDue), HOOK(menu.CountLocalPromotion), HOOK(menu.TowerDueAtLaunch),
        HOOK(menu.TowerTopReached), HOOK(menu.TowerOnGameEnd), HOOK(menu.RecommendDueOnHome),
        HOOK(menu.LaunchLevelFromNotification), HOOK(menu.OpenLevelFromNotification), HOOK(menu.HomeWorldKey),
        HOOK(menu.HomeEnteredDefault), HOOK(menu.WorldSelectBack), HOOK(menu.HomeMoveToNextPage),
        HOOK(menu.ShopOpenedAsTab),
    };
}

#undef HOOK

// Unset on purpose; each answers with the real thing or the shipped value when unset.
const std::set<std::string> kUnsetByDesign = {
    "BallExternals::StartingLives",  // the shipped 15 lives
};

// Filled by the event and welfare modules as they land.
const std::set<std::string> kAwaitingTheirModules = {};

TEST_F(HeadlessRunTest, TheStartUpSetsEveryHookOfTheLowerAreas) {
    ASSERT_TRUE(booted);
    ASSERT_TRUE(InMenu());
    LaunchToPrompt();  // the run's own hooks are set when its game manager is made
    ASSERT_TRUE(InGame());
    std::vector<std::string> unset;
    for (const Hook& hook : EveryHook()) {
        if (!hook.set && kUnsetByDesign.count(hook.name) == 0 && kAwaitingTheirModules.count(hook.name) == 0) {
            unset.emplace_back(hook.name);
        }
    }
    std::string list;
    for (const std::string& name : unset) {
        list += "\n  " + name;
    }
    EXPECT_TRUE(unset.empty()) << unset.size() << " hooks left unset:" << list;
    EXPECT_TRUE(RunExternals::StandInsInUse().empty()) << "the run still talks to a stand-in";
    run->PressEscape();
    BackToMenu();
}

}  // namespace
}  // namespace startup_tests
