#include "meta/shop/SignedStore.h"
#include "pages/ingame/GameHud.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ball/props/PropUtil.h"
#include "engine/device/PurchaseService.h"
#include "meta/shop/IAPManager.h"
#include "meta/shop/PurchaseInfiniteBallViewModule.h"
#include "meta/shop/ZynPurchaseUtils.h"
#include "pages/ingame/IngameFixture.h"
#include "persistence/SafePrefs.h"
#include "platform/PlayerProfiler.h"

namespace {

using game::GameHud;
using LMT = game::LocalMessageType;
using State = game::GameHud::State;

class GameHudTest : public uitest::IngameFixture {};

// One run as the game manager drives it: set-up, first touch, progress, pause by the 3D
// button, the resume countdown, the end of the run.
TEST_F(GameHudTest, AScriptedRunMovesThroughTheStatesAndShowsItsParts) {
    EXPECT_EQ(GameHud::state, State::Prompt);
    game::RunExternals::Hud().Initialize(Parts());
    EXPECT_EQ(GameHud::state, State::Gameplay);
    EXPECT_FALSE(achieve->activeSelf());  // not a crown level
    game::RunExternals::Hud().ActiveMainUI(false);
    EXPECT_FALSE(score->activeSelf());
    GameHud::ShowPrompt();
    EXPECT_EQ(GameHud::state, State::Prompt);
    EXPECT_TRUE(views->IsViewOpen("PromptViewModule"));

    game::RunExternals::Hud().OnGameplayStart();
    EXPECT_EQ(GameHud::state, State::Gameplay);
    EXPECT_FALSE(views->IsViewOpen("PromptViewModule"));
    EXPECT_EQ(recorder.Count(LMT::CC_ON_GAMEPLAY_START), 1);
    EXPECT_EQ(HudText(score), "0%");
    GameHud::ActiveMainUI(true);
    EXPECT_TRUE(score->activeSelf());
    EXPECT_TRUE(GameHud::buttons[game::ButtonUtils::Name::Pause].Value()->IsShownNotPressed());
    for (int32_t percent : {1, 37, 100}) {
        game::RunExternals::Hud().DisplayProgress(percent);
        EXPECT_EQ(HudText(score), std::to_string(percent) + "%");
    }

    // The pause button: pressed once it is touched; a second touch while pressed does nothing.
    std::string name;
    PointAt(pause);
    EXPECT_FALSE(game::RunExternals::Hud().CheckButtons(name));
    EXPECT_EQ(name, "Pause");
    EXPECT_EQ(recorder.Count(LMT::CC_VIEWMODULE_GAMEPAUSE), 1);
    auto button = GameHud::buttons[game::ButtonUtils::Name::Pause].Value();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->IsPressed());
    EXPECT_TRUE(button->IsHidden());
    EXPECT_FALSE(score->activeSelf());
    button->Show();
    EXPECT_FALSE(game::RunExternals::Hud().CheckButtons(name));
    EXPECT_EQ(recorder.Count(LMT::CC_VIEWMODULE_GAMEPAUSE), 1);
    PointAtScreen(1.0f, 1.0f);
    EXPECT_FALSE(game::RunExternals::Hud().CheckButtons(name));
    EXPECT_EQ(name, "Null");

    // The countdown: 2.8 at once; isCountdown from the first frame; event 14 and no text at the end.
    GameHud::Resume();
    EXPECT_EQ(GameHud::state, State::GameplayUnpausing);
    EXPECT_FALSE(game::RunExternals::Hud().isCountdown());
    ASSERT_EQ(recorder.texts.size(), 1u);
    EXPECT_EQ(recorder.texts.back(), "2.8");
    Frames(1, 0.25f);
    EXPECT_TRUE(game::RunExternals::Hud().isCountdown());
    EXPECT_EQ(recorder.texts.back(), "2.5");
    Frames(9, 0.25f);  // 2.75 - 2.5 = 0.25 left
    EXPECT_EQ(recorder.Count(LMT::UNPAUSE_GAME), 0);
    const size_t texts = recorder.texts.size();
    Frames(1, 0.25f);
    EXPECT_EQ(recorder.texts.size(), texts);
    EXPECT_EQ(recorder.Count(LMT::UNPAUSE_GAME), 1);
    EXPECT_FALSE(game::RunExternals::Hud().isCountdown());
    EXPECT_EQ(GameHud::state, State::Gameplay);
    EXPECT_FALSE(game::GameManager::GamePaused);

    game::RunExternals::Hud().OnGameplayEnd();
    EXPECT_EQ(GameHud::state, State::GameplayEnded);
    GameHud::ActiveMainUI(true);
    game::RunExternals::Hud().ShowHud();
    EXPECT_EQ(GameHud::state, State::GameOverShown);
    EXPECT_FALSE(score->activeSelf());
    EXPECT_FALSE(views->IsViewOpen("PromptViewModule"));
}

// In a crown level the counters count and each pickup flies its icon from the ball; the panel
// fades from the moment it last became active, not from the last pickup.
TEST_F(GameHudTest, CrownLevelCountersFlyIconsAndThePanelHidesOnItsOwnClock) {
    crownLevel = true;
    GameHud::Initialize(Parts());
    ASSERT_EQ(GameHud::MoveIcons.size(), 3u);
    for (int32_t key = 0; key < 3; ++key) {
        ASSERT_NE(GameHud::MoveIcons[key].Get(), nullptr) << key;
        EXPECT_EQ(GameHud::MoveIcons[key]->transform()->parent(), achieve->transform());
        EXPECT_EQ(game::DisplayExternals::Counter(key), achieve->transform()->GetChild(key));
    }
    GameHud::OnGameplayStart();
    EXPECT_EQ(HudText(achieve->transform()->Find("Crowns/CrownsNum")->gameObject()), "0");
    GameHud::DisplayCrowns(2);
    EXPECT_TRUE(achieve->activeSelf());
    EXPECT_TRUE(GameHud::MoveIcons[0]->activeSelf());
    EXPECT_EQ(HudText(achieve->transform()->Find("Crowns/CrownsNum")->gameObject()), "2");
    Frames(120);  // 2 s
    GameHud::DisplayShields(1);
    EXPECT_EQ(HudText(achieve->transform()->Find("Shields/ShieldsNum")->gameObject()), "1");
    EXPECT_TRUE(GameHud::MoveIcons[2]->activeSelf());
    GameHud::DisplayBalls(3);
    EXPECT_EQ(HudText(achieve->transform()->Find("Balls/BallsNum")->gameObject()), "3");
    EXPECT_TRUE(GameHud::MoveIcons[1]->activeSelf());
    Frames(66);  // 3.1 s since the panel became active
    EXPECT_TRUE(achieve->activeSelf());
    Frames(30);
    EXPECT_FALSE(achieve->activeSelf());
    // A new crown-level run puts the icons back hidden.
    game::CrownBoxManager::ResetMoveIcon(1);
    GameHud::MoveIcons[1]->SetActive(true);
    game::CrownBoxManager::ResetMoveIcon(1);
    EXPECT_FALSE(GameHud::MoveIcons[1]->activeSelf());
    EXPECT_FLOAT_EQ(GameHud::MoveIcons[1]->transform()->localScale().x, 10.0f);
}

// The tutorial timer posts event 16 once, 1.5 s after the tutorial shows, and only while it shows.
TEST_F(GameHudTest, TheTutorialTimerPostsOnceAndNotAfterTheFirstTouch) {
    GameHud::Initialize(Parts());
    GameHud::ShowTutorial();
    EXPECT_EQ(GameHud::state, State::TutorialShown);
    Frames(89);
    EXPECT_EQ(recorder.Count(LMT::CC_TUORIAL_BUTTON_SHOW), 0);
    Frames(2);
    EXPECT_EQ(recorder.Count(LMT::CC_TUORIAL_BUTTON_SHOW), 1);
    Frames(120);
    EXPECT_EQ(recorder.Count(LMT::CC_TUORIAL_BUTTON_SHOW), 1);

    GameHud::ShowTutorial();
    Frames(30);
    GameHud::OnGameplayStart();
    Frames(120);
    EXPECT_EQ(recorder.Count(LMT::CC_TUORIAL_BUTTON_SHOW), 1);

    // The frame that counts the 1.5 s exactly posts it.
    GameHud::ShowTutorial();
    Frames(11, 0.125f);
    EXPECT_EQ(recorder.Count(LMT::CC_TUORIAL_BUTTON_SHOW), 1);
    Frames(1, 0.125f);
    EXPECT_EQ(recorder.Count(LMT::CC_TUORIAL_BUTTON_SHOW), 2);
}

// The lives clock: a recharge already complete counts 1.5 s, then grants.
TEST_F(GameHudTest, TheLivesClockGrantsWhenItsCountdownEnds) {
    GameHud::Initialize(Parts());
    ASSERT_NE(GameHud::livesClock.Get(), nullptr);
    const int32_t before = game::LivesManager::LivesLeft();
    game::LivesManager::StartLivesRecharging();
    engine::Clock::SetNowForTests(engine::DateTime(2026, 3, 1, 12, 5, 0, engine::DateTimeKind::Utc));
    GameHud::LivesClockUtilsInitialize();
    GameHud::SetGetLivesAppearing();
    EXPECT_FLOAT_EQ(game::SafePrefs::GetFloat(GameHud::RechargeSecondsKey), 60.0f);  // no video loaded
    EXPECT_FLOAT_EQ(GameHud::livesClock->SecondsLeft, 1.5f);
    engine::Clock::SetNowForTests(engine::DateTime(2026, 3, 1, 12, 5, 2, engine::DateTimeKind::Utc));
    Frames(1);
    EXPECT_EQ(game::LivesManager::LivesLeft(), before + game::RunTuning::LivesPerRecharge);
    EXPECT_EQ(recorder.Count(LMT::CC_LIVE_PERRECHARGE), 1);
    EXPECT_EQ(GameHud::state, State::GetLivesDisappearing);
    EXPECT_FALSE(game::LivesManager::LivesAreRechargingNow());  // granted: the next wait is a new one
}

// Lives due by a completed recharge stay due when their 1.5 s are cut short: the next get-lives
// display counts the short wait again, and after a quit the start-up's check grants them, once.
TEST_F(GameHudTest, LivesDueWhenTheShortWaitIsCutOffAreGrantedLater) {
    GameHud::Initialize(Parts());
    game::PropUtil::Set_Ball(0);
    game::LivesManager::StartLivesRecharging();
    engine::Clock::SetNowForTests(engine::DateTime(2026, 3, 1, 12, 5, 0, engine::DateTimeKind::Utc));
    GameHud::ShowGetLives();
    EXPECT_FLOAT_EQ(GameHud::livesClock->SecondsLeft, 1.5f);
    GameHud::ShowEndOfRun(false);  // the page closed inside the wait: the clock is no longer ticked
    engine::Clock::SetNowForTests(engine::DateTime(2026, 3, 1, 12, 5, 1, engine::DateTimeKind::Utc));
    Frames(1);
    GameHud::ShowGetLives();
    EXPECT_FLOAT_EQ(GameHud::livesClock->SecondsLeft, 1.5f);
    EXPECT_EQ(game::LivesManager::LivesLeft(), 0);

    game::LivesManager::ResetForTests();  // the app quit: the next start reads the store again
    GameHud::CheckBallsHaveRecharged();
    EXPECT_EQ(game::LivesManager::LivesLeft(), game::RunTuning::LivesPerRecharge);
    game::PropUtil::Set_Ball(0);
    GameHud::CheckBallsHaveRecharged();
    EXPECT_EQ(game::LivesManager::LivesLeft(), 0);

}

// The start-up's check waits the interval the lives clock last started with, when one is kept;
// without one (or with none above 0) the device's own.
TEST_F(GameHudTest, TheStartUpsRechargeCheckWaitsTheStoredInterval) {
    const struct {
        float stored;  // negative: nothing stored
        int32_t waited;
        bool grants;
    } cases[] = {{-1.0f, 130, true}, {-1.0f, 110, false}, {60.0f, 90, true},
                 {600.0f, 300, false}, {600.0f, 610, true}, {0.0f, 130, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " after " + std::to_string(c.waited));
        game::LivesManager::ResetForTests();
        game::SafePrefs::DeleteKey(GameHud::RechargeSecondsKey);
        if (c.stored >= 0.0f) {
            game::SafePrefs::SetFloat(GameHud::RechargeSecondsKey, c.stored);
        }
        engine::Clock::SetNowForTests(engine::DateTime(2026, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc));
        game::PropUtil::Set_Ball(0);
        game::LivesManager::StartLivesRecharging();
        engine::Clock::SetNowForTests(engine::DateTime(2026, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc) +
                                      engine::TimeSpan::FromSeconds(c.waited));
        GameHud::CheckBallsHaveRecharged();
        EXPECT_EQ(game::LivesManager::LivesLeft(), c.grants ? game::RunTuning::LivesPerRecharge : 0);
    }
}

TEST_F(GameHudTest, VideosAndPropGrantsAddLivesWithTheirEvents) {
    GameHud::Initialize(Parts());
    const int32_t before = game::LivesManager::LivesLeft();
    game::RunExternals::Hud().RewardForVideo(false);
    EXPECT_EQ(game::LivesManager::LivesLeft(), before);
    game::RunExternals::Hud().RewardForVideo(true);
    EXPECT_EQ(game::LivesManager::LivesLeft(), before + game::RunTuning::LivesPerVideo);
    EXPECT_EQ(recorder.Count(LMT::CC_LIVE_PERVIDEO), 1);
    game::BallExternals::AddBallsToHud(3);
    EXPECT_EQ(game::LivesManager::LivesLeft(), before + game::RunTuning::LivesPerVideo + 3);
    EXPECT_EQ(GameHud::state, State::GetLivesDisappearing);
}

TEST_F(GameHudTest, ShowGetLivesClosesThePagesAndClearsTheCompletedWorld) {
    GameHud::Initialize(Parts());
    views->OpenView("PromptViewModule");
    GameHud::worldJustCompleted = true;
    game::RunExternals::Hud().ShowGetLives();
    EXPECT_FALSE(GameHud::worldJustCompleted);
    EXPECT_FALSE(views->IsViewOpen("PromptViewModule"));
    EXPECT_EQ(GameHud::state, State::GetLivesShown);
}

TEST_F(GameHudTest, WithoutPartsTheMainUiAndTheButtonsDoNothing) {
    GameHud::Initialize(game::HudParts{});
    GameHud::ActiveMainUI(true);
    GameHud::OnGameplayStart();
    std::string name;
    EXPECT_FALSE(game::RunExternals::Hud().CheckButtons(name));
    EXPECT_EQ(name, "Null");
    EXPECT_TRUE(GameHud::buttons[game::ButtonUtils::Name::Pause].Value()->IsNull);
}

// The unlimited-balls popup hands its buy button to the HUD, as start-up wires it; the HUD buys
// under the busy overlay, and the store's answer, bought or not, closes the overlay.
class GameHudPurchaseTest : public GameHudTest {
protected:
    static constexpr const char* kPopup = "PurchaseInfiniteBallViewModule";
    void SetUp() override {
        GameHudTest::SetUp();
        game::PlayerProfiler::ResetForTests();
        game::IAPManager::ResetForTests();
        game::ZynPurchaseUtils::ResetForTests();
        engine::PurchaseService::ResetForTests();
        ListenToASignedStore();
        game::IAPManager::services.AddBalls = [](int32_t count) { GameHud::AddBalls(count); };
        game::PurchaseInfiniteBallViewModule::TryPurchase = [](int32_t kind) {
            if (kind == game::PurchaseInfiniteBallViewModule::kPurchaseKind) {
                GameHud::TryPurchase(true);
            }
        };
        popup = std::make_shared<game::PurchaseInfiniteBallViewModule>();
        Register(popup);
    }
    void TearDown() override {
        for (auto id : {LMT::CC_LIVE_PURCHASE, LMT::CC_LIVE_PERRECHARGE, LMT::CC_REFRESH_LANGUAGE}) {
            events().RemoveListener(id, popup.get());
        }
        views->CloseAllViews();
        views->Remove(kPopup);
        game::PurchaseInfiniteBallViewModule::TryPurchase = nullptr;
        engine::PurchaseService::ResetForTests();
        game::ZynPurchaseUtils::ResetForTests();
        game::IAPManager::ResetForTests();
        game::PlayerProfiler::ResetForTests();
        GameHudTest::TearDown();
    }
    std::shared_ptr<game::PurchaseInfiniteBallViewModule> popup;
};

TEST_F(GameHudPurchaseTest, TheHudBuysTheUnlimitedBallsAndEitherAnswerClosesTheBusyOverlay) {
    using Answer = engine::PurchaseService::Answer;
    // While the store has not answered, the player waits under the overlay.
    harness->Open(kPopup);
    engine::PurchaseService::ScriptNext(Answer::Pending);
    TapOn(kPopup, "btn");
    harness->Step(2);
    EXPECT_EQ(engine::PurchaseService::Requests(), std::vector<std::string>{"com.pelmarin.ballinfinitenew"});
    EXPECT_TRUE(views->IsViewOpen("ProcessingViewModule"));
    views->CloseAllViews();
    harness->Step(1);

    struct Case {
        const char* name;
        Answer answer;
        bool bought;
    };
    for (const Case& c : {Case{"cancelled", Answer::Cancel, false}, Case{"failed", Answer::Failure, false},
                          Case{"bought", Answer::Success, true}}) {
        SCOPED_TRACE(c.name);
        game::RunCallLog::Clear();
        game::LivesManager::RechargeLives(-game::LivesManager::LivesLeft());
        ASSERT_TRUE(game::LivesManager::OutOfLives());
        GameHud::state = State::Gameplay;
        harness->Open(kPopup);
        engine::PurchaseService::ScriptNext(c.answer);
        TapOn(kPopup, "btn");  // the store answers within the tap's frames
        engine::PurchaseService::Flush();
        harness->Step(1);
        EXPECT_EQ(game::RunCallLog::Count("View.Open", "ProcessingViewModule"), 1);
        EXPECT_FALSE(views->IsViewOpen("ProcessingViewModule"));
        EXPECT_EQ(game::PlayerProfiler::HavePurchasedPremium(), c.bought);
        EXPECT_EQ(game::LivesManager::LivesLeft(), c.bought ? game::LivesManager::StartingLives() : 0);
        EXPECT_EQ(GameHud::state, c.bought ? State::GetLivesDisappearing : State::Gameplay);
        EXPECT_EQ(views->IsViewOpen(kPopup), !c.bought);  // the granted balls close the popup
        views->CloseAllViews();
        harness->Step(1);
    }
}

}  // namespace
