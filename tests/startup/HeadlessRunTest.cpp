#include "HeadlessRunFixture.h"
#include "ClickTargets.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "ball/BallManager.h"
#include "ball/props/PropUtil.h"
#include "content/CloudConfig.h"
#include "engine/device/AdMediation.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPointer.h"
#include "engine/ui/UIRoot.h"
#include "foundation/Singleton.h"
#include "framework/ViewModuleManager.h"
#include "framework/ViewPool.h"
#include "pages/result/ResultDataModule.h"
#include "render/materials/MaterialExternals.h"
#include "framework/RoutineSlots.h"
#include "persistence/EncodeConfig.h"
#include "persistence/SafePrefs.h"
#include "render/materials/MaterialManager.h"
#include "run/LivesManager.h"
#include "run/MusicPlayer.h"
#include "run/RunClock.h"
#include "run/RunExternals.h"
#include "startup/GameLaunger.h"
#include "ui/localisation/LanguageManager.h"

namespace startup_tests {

TEST_F(HeadlessRunTest, StartUpRecordsTheLaunchAndReachesTheReadyMenuAfterTheStagedLoad) {
    ASSERT_TRUE(booted);
    EXPECT_TRUE(InMenu());
    EXPECT_TRUE(game::GameLaunger::m_Is_New_User);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("result_play_times", -1), 0);
    EXPECT_FALSE(game::EncodeConfig::GetConfigUnecode(game::EncodeConfig::Key::KEY_NEW_VERSION_INSTALL_TIME, "").empty());
    EXPECT_EQ(game::EncodeConfig::GetConfigUnecode(game::EncodeConfig::Key::KEY_LATEST_TIME_UNLOCK_LEVEL, ""), "0");
    EXPECT_EQ(game::SafePrefs::GetInt("MMIFSESSPLAY", 0), 1);
    EXPECT_TRUE(game::RoutineSlots::HasHost(game::RoutinePurpose::WAIT_FOR_REFRESH_TIME));
    EXPECT_EQ(game::VSyncSettings::dropFrameTimer, 0.0f);
    EXPECT_EQ(game::VSyncSettings::dropFrameInterval, 0.0f);
    // 3 s of staged load at 1/60 s, the loading page first and the home page once ready.
    EXPECT_NEAR(bootResult.menuFrames, 181, 2);
    const auto& pages = bootResult.pagesOpened;
    ASSERT_GE(pages.size(), 2u);
    EXPECT_EQ(pages[0], "LoadingViewModule");
    EXPECT_EQ(pages[1], "LoginViewModule");
    EXPECT_FALSE(run->openPages().contains("LoadingViewModule"));
    // The first scene's world textures are built in: templates, music and pictures come from
    // the built-in resources, never from bundles.
    ASSERT_NE(game::MaterialManager::m_materialManager(), nullptr);
    EXPECT_FALSE(game::MaterialManager::m_materialManager()->IsReadQtx());
    EXPECT_EQ(game::MaterialManager::m_materialManager()->WorldShowTextures.size(), 53u);
}

TEST_F(HeadlessRunTest, StartUpHandsTheRegistryTheUIRootWithItsCameraAndTheViewPool) {
    ASSERT_TRUE(booted);
    auto& views = game::Singleton<game::ViewModuleManager>::GetInstance();
    engine::GameObject* root = views.GetRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->GetComponent<engine::UIRoot>(), nullptr);
    ASSERT_GT(root->transform()->childCount(), 0);
    engine::GameObject* eye = root->transform()->GetChild(0)->gameObject();
    EXPECT_NE(eye->GetComponent<engine::UICamera>(), nullptr);
    EXPECT_EQ(engine::UIPointer::mainCamera(), eye);
    game::ViewPool* pool = views.GetViewPool();
    ASSERT_NE(pool, nullptr);
    // The menu state shows its page objects and hides the run's.
    ASSERT_TRUE(pool->m_login && pool->m_mainView && pool->m_Dialog && pool->m_ResultCountDownViewModule);
    EXPECT_TRUE(pool->m_login->activeSelf());
    EXPECT_FALSE(pool->m_mainView->activeSelf());
    EXPECT_EQ(pool->m_Dialog->transform()->parent(), root->transform());
    EXPECT_EQ(pool->m_worlds.size(), 53u);
    // The world textures follow the launcher's menu flag, which the home page's paging writes.
    game::GameLaunger* launcher = game::GameLaunger::m_gameLaunger.Get();
    ASSERT_NE(launcher, nullptr);
    const bool was = launcher->isMenu;
    launcher->isMenu = true;
    EXPECT_TRUE(game::MaterialExternals::InMenu());
    launcher->isMenu = false;
    EXPECT_FALSE(game::MaterialExternals::InMenu());
    launcher->isMenu = was;
}

TEST_F(HeadlessRunTest, MenuBackKeyClosesTheTopPopupAndOverlaysBlockIt) {
    ASSERT_TRUE(InMenu());
    int32_t stops = 0;
    const auto wired = MenuController::services.StopDownloadQueues;
    MenuController::services.StopDownloadQueues = [&] { ++stops; };
    game::RunExternals::OpenView("DialogViewModule");
    game::RunExternals::OpenView("BuyDiamondViewModule");
    run->PressEscape();
    EXPECT_FALSE(run->openPages().contains("DialogViewModule"));
    EXPECT_TRUE(run->openPages().contains("BuyDiamondViewModule"));
    game::RunExternals::OpenView("TopViewModule");
    run->PressEscape();  // the overlay comes first: nothing closes
    EXPECT_TRUE(run->openPages().contains("BuyDiamondViewModule"));
    game::RunExternals::CloseView("TopViewModule");
    game::RunExternals::CloseView("BuyDiamondViewModule");
    // The home page ignores the back key while it opens.
    run->StepUntil([] { return MenuController::Current()->m_backKeyEnabled; }, 120);
    // The start-up may have left the home on a world's page (its draws are seeded from the
    // calendar): there the back key goes to the start page first.
    for (int32_t press = 0; press < 3 && MenuController::services.HomeWorldKey() != 0; ++press) {
        run->PressEscape();
        run->StepUntil([] { return MenuController::services.HomeWorldKey() == 0; }, 120);
        run->StepUntil([] { return MenuController::Current()->m_backKeyEnabled; }, 120);
    }
    EXPECT_EQ(MenuController::services.HomeWorldKey(), 0);
    EXPECT_EQ(stops, 0);
    run->PressEscape();  // nothing open on the home page: the downloads stop, the app stays
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(InMenu());
    MenuController::services.StopDownloadQueues = wired;
}

// A ball without trials whose package merges: with the cloud switch on, the switch asks in the
// two-button dialog, whose close-all corner dismisses it without going to the shop.
TEST_F(HeadlessRunTest, AMergedBallWithoutTrialsAsksInTheDialogThatItsCornerDismisses) {
    ASSERT_TRUE(InMenu());
    const game::ViewModuleManager& views = game::Singleton<game::ViewModuleManager>::GetInstance();
    game::CloudConfig::SetValueForTests(game::BallManager::kMergeDialogSwitch, "1");
    game::EncodeConfig::SetConfigUnecode("KEY_BALL_TRIAL_8", "4");
    game::BallManager::Get().ChangeUseSwitchBall(game::BallType::SoundBall);
    run->StepUntil([] { return false; }, run->FramesFor(0.5f));
    const auto& words = game::Singleton<game::LanguageManager>::GetInstance();
    EXPECT_TRUE(views.IsViewOpen("DialogViewModule"));
    EXPECT_EQ(HeadlessRun::ShownTexts("DialogViewModule"),
              (std::vector<std::string>{words.GetText(242), words.GetText(93), words.GetText(164)}));
    run->LiftPilot();  // no finger left on the screen from before
    run->StepFrame();
    EXPECT_TRUE(run->TapObject("m_Dialog/All_close"));
    run->StepFrame();
    EXPECT_FALSE(views.IsViewOpen("DialogViewModule"));
    EXPECT_FALSE(views.IsViewOpen("ShoppingViewModule"));
    game::RunExternals::CloseView("DialogViewModule");
    game::EncodeConfig::SetConfigUnecode("KEY_BALL_TRIAL_8", "0");
    game::CloudConfig::ResetForTests();
}

TEST_F(HeadlessRunTest, BackBeforeTheFirstPressLeavesTheLevelAndTheNextMenuEntryIsImmediate) {
    ASSERT_TRUE(InMenu());
    LaunchToPrompt();
    ASSERT_TRUE(InGame());
    EXPECT_TRUE(Opened("TopViewModule"));
    EXPECT_TRUE(Opened("MainViewModule"));
    EXPECT_FALSE(GameManager::GameStarted);
    const int32_t loadsBefore = game::SafePrefs::GetInt("MMIFSESSPLAY", 0);
    run->PressEscape();
    // The controller's 0.4 s exit, the switch at the frame end, then the menu in one frame.
    const int32_t frames = run->StepUntil(InMenu, 600);
    EXPECT_GE(frames, 23);
    EXPECT_LE(frames, 30);
    EXPECT_EQ(game::SafePrefs::GetInt("MMIFSESSPLAY", 0), loadsBefore);  // no staged load again
    EXPECT_FALSE(run->openPages().contains("TopViewModule"));
}

TEST_F(HeadlessRunTest, BackPausesARunningGameAndBackAgainWhilePausedLeaves) {
    ASSERT_TRUE(InMenu());
    LaunchToPrompt();
    run->SetPilotActive(true);
    run->StepUntil([] { return GameManager::GameStarted && GameManager::BallRowNum() > 20; }, 600);
    ASSERT_TRUE(GameManager::GameStarted);
    run->SetPilotActive(false);
    run->PressEscape();
    EXPECT_TRUE(GameManager::GamePaused);
    const int32_t row = GameManager::BallRowNum();
    run->StepUntil([] { return false; }, 30);
    EXPECT_EQ(GameManager::BallRowNum(), row);  // frozen while paused
    EXPECT_TRUE(InGame());
    run->PressEscape();
    BackToMenu();
    EXPECT_TRUE(InMenu());
}

TEST_F(HeadlessRunTest, RestartInPlaceSetsTheSameLevelUpAgainFromItsStart) {
    ASSERT_TRUE(InMenu());
    LaunchToPrompt();
    run->SetPilotActive(true);
    run->StepUntil([] { return GameManager::BallRowNum() > 30; }, 600);
    GameManager::PausedStart = true;  // a restart while the start is held is always in place
    GameManager::endGame(false);
    EXPECT_TRUE(GameManager::runReady);
    EXPECT_FALSE(GameManager::GameStarted);
    EXPECT_LT(GameManager::BallRowNum(), 10);
    run->SetPilotActive(false);
    run->StepUntil([] { return GameManager::backKeyEnabled; }, 120);
    run->PressEscape();  // not started: leaves
    BackToMenu();
    EXPECT_TRUE(InMenu());
}

TEST_F(HeadlessRunTest, TheAutopilotPlaysLevelOneToTheResultHandOver) {
    ASSERT_TRUE(InMenu());
    run->SetPilotActive(true);
    run->ResetResult();
    const HeadlessRun::Result result = run->Play(nullptr);
    EXPECT_TRUE(result.handedOver);
    EXPECT_EQ(result.percent, 100);
    EXPECT_EQ(result.deaths, 0);
    // The first completion of the level: the result flow's double reward page.
    EXPECT_EQ(result.resultPages, std::vector<std::string>{"ResultDoubleRewardViewModule"});
    auto& views = game::Singleton<game::ViewModuleManager>::GetInstance();
    run->SetPilotActive(false);
    run->StepUntil([] { return false; }, 60);  // the page comes to rest
    ASSERT_TRUE(views.IsViewOpen("ResultDoubleRewardViewModule"));
    ExpectEveryClickTargetReachable("ResultDoubleRewardViewModule", views.GetViewObject("ResultDoubleRewardViewModule"),
                                    DragOn(*run, HeadlessRun::Options{}.dt));
    // The music clock ran with the frames from the first press.
    EXPECT_GT(game::MusicPlayer::mInstance().GetTime(), 60.0f);
    run->PressEscape();  // a result page in front: the back key leaves the run
    BackToMenu();
    EXPECT_TRUE(InMenu());
}

// A level played after a finished one, in the same process, is built and played from its own
// start: the finished run's last rows must not leak into the next set-up.
TEST_F(HeadlessRunTest, ALevelPlayedAgainAfterAFinishedRunPlaysFromItsStart) {
    ASSERT_TRUE(InMenu());
    run->SetPilotActive(true);
    for (int attempt = 0; attempt < 2; ++attempt) {
        run->ResetResult();
        const HeadlessRun::Result result = run->Play(nullptr);
        EXPECT_TRUE(result.handedOver) << "attempt " << attempt;
        EXPECT_EQ(result.percent, 100) << "attempt " << attempt;
        EXPECT_EQ(result.deaths, 0) << "attempt " << attempt;
        EXPECT_GT(result.gems, 0) << "attempt " << attempt;
        game::RunExternals::CloseView("ResultDoubleRewardViewModule");
        run->PressEscape();
        BackToMenu();
        ASSERT_TRUE(InMenu());
    }
}

}  // namespace startup_tests

namespace startup_tests {

// The level is chosen as a player chooses it: the arrows to its world page, then the level
// button; the home page closes one frame after the scene switch.
TEST_F(HeadlessRunTest, TheLevelIsChosenOnTheHomePageByTaps) {
    ASSERT_TRUE(InMenu());
    LaunchToPrompt();
    ASSERT_TRUE(InGame());
    const auto& taps = run->result().homeTaps;
    ASSERT_FALSE(taps.empty());
    EXPECT_EQ(taps.back(), "LevelButton");
    EXPECT_FALSE(run->openPages().contains("LoginViewModule"));
    EXPECT_EQ(game::GameManager::WorldNum(), 1);
    run->PressEscape();
    BackToMenu();
}

}  // namespace startup_tests

namespace startup_tests {

// A failing run that may not be offered a checkpoint revive (no revives, no video, the purchase
// window shut) is offered the revive in place; the pilot taps it and the page pays it.
TEST_F(HeadlessRunTest, AFailedRunWithoutACheckpointOfferIsRevivedInPlaceByTapsOnThePage) {
    ASSERT_TRUE(InMenu());
    const bool videoReady = engine::AdMediation::IsRewardedVideoReady();
    engine::AdMediation::SetRewardedVideoReady(false);
    game::PropUtil::Set_Fuhuo(0);
    game::PropUtil::Set_SuperHeart(5);
    game::EncodeConfig::SetConfigUnecode(game::EncodeConfig::Key::KEY_ARCHIVING_SHOW_BUY_TIME,
                                         std::to_string(game::RunClock::Now().Ticks()) + ",2");
    const auto* resultData =
        game::Singleton<game::DataModuleManager>::GetInstance().GetModule<game::ResultDataModule>("ResultDataModule");
    ASSERT_NE(resultData, nullptr);
    const int32_t opened = resultData->m_resultPagesOpened;
    run->SetPilot(1.0f, true);
    run->SetPilotActive(true);
    run->ResetResult();
    const HeadlessRun::Result result = run->Play(nullptr);
    EXPECT_TRUE(result.handedOver);
    EXPECT_EQ(result.deaths, 3);
    EXPECT_EQ(result.inSituRevives, 2);
    EXPECT_EQ(result.checkpointRevives, 0);
    EXPECT_EQ(result.reviveTaps, (std::vector<std::string>(2, "InSituResurrectionUI/none_privilege/btn")));
    EXPECT_EQ(game::PropUtil::Super_Heart(), 5 - 1 - 2);
    // The third death's super-heart offer is declined by the page's close, which opens the normal
    // result page and destroys the page it was tapped on: that tap is taken, so the pilot does
    // not open the normal result page a second time.
    EXPECT_EQ(result.resultTaps.back(), "PurchaseSuperHeartUI/close");
    EXPECT_EQ(resultData->m_resultPagesOpened, opened + 1);

    engine::AdMediation::SetRewardedVideoReady(videoReady);
    game::EncodeConfig::SetConfigUnecode(game::EncodeConfig::Key::KEY_ARCHIVING_SHOW_BUY_TIME, "0,0");
    run->SetPilot(1.0f, false);
    game::RunExternals::CloseView("ResultNormalViewModule");
    run->PressEscape();
    BackToMenu();
    EXPECT_TRUE(InMenu());
}

// The failing pilot dies three times: the result flow offers the checkpoint revive each time,
// the pilot takes two and declines the third, and the normal result page opens through the
// registry; its menu sprite, tapped on the screen, leaves for the menu. Each prompt after a
// checkpoint shows the overlay without its shield, ball-switch and return buttons.
TEST_F(HeadlessRunTest, TheResultFlowsPagesOpenInItsOrderAndTheMenuSpriteLeavesTheRun) {
    ASSERT_TRUE(InMenu());
    game::PropUtil::Set_Fuhuo(5);  // the checkpoint page's button spends revives
    game::LivesManager::RechargeLives(15);  // the earlier failed runs took balls
    // A trial ball used up in an earlier run would open the role-fragment page before this one.
    if (game::RunExternals::SetRoleFragPendingOpenType) {
        game::RunExternals::SetRoleFragPendingOpenType(0);
    }
    run->SetPilotActive(true);
    run->SetPilot(1.0f, true);
    run->ResetResult();
    auto& overlay = game::Singleton<game::ViewModuleManager>::GetInstance();
    int32_t resumedPrompts = 0;
    std::vector<std::string> buttonsShown;
    const HeadlessRun::Result result = run->Play([&](const HeadlessRun::Progress&) {
        if (!GameManager::archivingPointBeforePress || !overlay.IsViewOpen("MainViewModule")) {
            return;
        }
        ++resumedPrompts;
        for (const char* button : {"ShieldButton", "SwitchBall", "ReturnSprite"}) {
            engine::Transform* found = overlay.GetViewObject("MainViewModule")->transform()->Find(button);
            if (found != nullptr && found->gameObject()->activeInHierarchy()) {
                buttonsShown.emplace_back(button);
            }
        }
    });
    run->SetPilot(1.0f, false);
    ASSERT_TRUE(result.handedOver);
    EXPECT_EQ(result.checkpointRevives, 2);
    EXPECT_GT(resumedPrompts, 0);
    EXPECT_EQ(buttonsShown, std::vector<std::string>{});
    ASSERT_GE(result.resultPages.size(), 3u);
    EXPECT_EQ(result.resultPages.front(), "ArchivePointResurrectionViewModule");
    EXPECT_EQ(result.resultPages.back(), "ResultNormalViewModule");
    // The decline is the checkpoint page's own "return", which closes the page it was tapped on.
    EXPECT_NE(std::find_if(result.resultTaps.begin(), result.resultTaps.end(),
                           [](const std::string& tap) { return tap.ends_with("/return"); }),
              result.resultTaps.end());
    auto& views = game::Singleton<game::ViewModuleManager>::GetInstance();
    EXPECT_TRUE(views.IsViewOpen("ResultNormalViewModule"));
    run->SetPilotActive(false);
    run->StepUntil([] { return false; }, 60);  // the page comes to rest
    ExpectEveryClickTargetReachable("ResultNormalViewModule", views.GetViewObject("ResultNormalViewModule"),
                                    DragOn(*run, HeadlessRun::Options{}.dt));
    EXPECT_TRUE(run->TapObject("m_ResultNormalViewModule/sprite_menu"));
    BackToMenu();
    EXPECT_TRUE(InMenu());
    EXPECT_FALSE(views.IsViewOpen("ResultNormalViewModule"));
}

}  // namespace startup_tests

namespace startup_tests {

// The running play time and segment count take one value at the end of every run, finished or
// failed (each death ends its run; a revive starts the next), never a second one for a run that
// died; the lists of the last ten deaths grow at deaths only.
TEST_F(HeadlessRunTest, EveryRunAddsOneValueToTheRunningPlayTimeAndSegmentsAtItsEnd) {
    ASSERT_TRUE(InMenu());
    struct Counts {
        int32_t playTimes, segments, playTimeSum, segmentsSum, deathList, deaths;
    };
    const auto read = [] {
        return Counts{store->GetInt("PlayTimeCount", 0), store->GetInt("SgementsCount", 0),
                      store->GetInt("PlayTimeSum", 0),   store->GetInt("SgementsSum", 0),
                      store->GetInt("PlayTimes", 0),     store->GetInt("PP_DEATHS", 0)};
    };
    for (const bool failing : {false, true}) {
        SCOPED_TRACE(failing ? "a failing run" : "a finished run");
        game::LivesManager::RechargeLives(15);
        game::PropUtil::Set_Fuhuo(5);
        const Counts before = read();
        run->SetPilot(1.0f, failing);
        run->SetPilotActive(true);
        run->ResetResult();
        const HeadlessRun::Result result = run->Play(nullptr);
        run->SetPilot(1.0f, false);
        ASSERT_TRUE(result.handedOver);
        const Counts after = read();
        EXPECT_EQ(result.percent == 100, !failing);
        const int32_t died = after.deaths - before.deaths;  // the profile's deaths, each ending its run
        if (failing) {
            EXPECT_GT(died, 0);
        }
        const int32_t runs = failing ? died : 1 + died;
        EXPECT_EQ(after.playTimes - before.playTimes, runs);
        EXPECT_EQ(after.segments - before.segments, runs);
        EXPECT_GT(after.playTimeSum - before.playTimeSum, 20);  // seconds of play
        EXPECT_GT(after.segmentsSum - before.segmentsSum, 0);
        EXPECT_EQ(after.deathList, std::min(10, before.deathList + died));
        // Back to the menu as the pilot leaves the fragment popup and the page its confirm opens.
        auto& views = game::Singleton<game::ViewModuleManager>::GetInstance();
        for (const auto& [page, button] : {std::pair{"ReceiveUnlockLevelFragViewModule", "ReceiveUnlockLevelFragUI/btn_confirm"},
                                           std::pair{"LevelInformationFlowViewModule", "LevelInformationFlowUI/Panel/close"}}) {
            run->StepUntil([&views, page] { return views.IsViewOpen(page); }, 30);
            if (views.IsViewOpen(page)) {
                EXPECT_TRUE(run->TapObject(button)) << button;
                run->StepUntil([&views, page] { return !views.IsViewOpen(page); }, 120);
            }
        }
        for (const char* page : {"ResultDoubleRewardViewModule", "ResultNormalViewModule"}) {
            game::RunExternals::CloseView(page);
        }
        run->PressEscape();
        BackToMenu();
        ASSERT_TRUE(InMenu());
    }
}

}  // namespace startup_tests
