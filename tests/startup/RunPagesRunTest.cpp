// The pages around a run in the running game: the lives clock of the countdown page and the
// restore notice.
#include "HeadlessRunFixture.h"

#include <string>
#include <vector>

#include "ball/props/PropUtil.h"
#include "engine/runtime/Format.h"
#include "engine/ui/UILabel.h"
#include "framework/ViewModuleManager.h"
#include "persistence/PersistantDateTime.h"
#include "run/LivesManager.h"
#include "ui/localisation/LanguageManager.h"
#include "pages/ingame/GameHud.h"

namespace startup_tests {
namespace {

constexpr const char* kCountDown = "ResultCountDownViewModule";

game::ViewModuleManager& Views() {
    return game::Singleton<game::ViewModuleManager>::GetInstance();
}

std::string Text(int32_t id) {
    return game::Singleton<game::LanguageManager>::GetInstance().GetText(id);
}

// What the countdown page's clock says, "" while the page is closed.
std::string ClockText() {
    engine::GameObject* page = Views().IsViewOpen(kCountDown) ? Views().GetViewObject(kCountDown) : nullptr;
    engine::Transform* label = page == nullptr ? nullptr : page->transform()->Find("clock/clockCounting");
    return label == nullptr ? "" : label->gameObject()->GetComponent<engine::UILabel>()->text;
}

std::string RechargeIn(const std::string& seconds) {
    return engine::Format(Text(19), seconds + " " + Text(36));
}

}  // namespace

// Out of balls, the level's prompt is the countdown page, whose clock tells the time to the
// next balls and counts down with the calendar.
TEST_F(HeadlessRunTest, OutOfBallsTheCountdownPagesClockShowsTheTimeLeft) {
    ASSERT_TRUE(InMenu());
    const int32_t balls = game::LivesManager::LivesLeft();
    game::PropUtil::Set_Ball(0);
    game::LivesManager::CloseRecharge();  // the wait starts at the prompt
    run->SetPilotActive(false);
    run->ResetResult();
    run->Launch();
    run->StepUntil([] { return Views().IsViewOpen(kCountDown); }, 600);
    ASSERT_TRUE(Views().IsViewOpen(kCountDown));
    const float interval = game::SafePrefs::GetFloat(game::GameHud::RechargeSecondsKey);
    ASSERT_GT(interval, 10.0f);
    EXPECT_EQ(ClockText(), RechargeIn(engine::Format("{0:0.}", interval)));
    run->StepUntil([] { return false; }, run->FramesFor(10.0f));
    EXPECT_EQ(ClockText(), RechargeIn(engine::Format("{0:0.}", interval - 10.0f)));
    EXPECT_TRUE(run->TapObject("m_ResultCountDownViewModule/sprite_menu"));
    BackToMenu();
    game::PropUtil::Set_Ball(balls);
    EXPECT_TRUE(InMenu());
}

// Balls due by a recharge that finished while the player looked at the result page wait 1.5 s
// on the countdown page of the restarted level; a player who leaves inside that wait gets them
// with the menu's start-up check, instead of a new recharge.
TEST_F(HeadlessRunTest, BallsDueWhenTheCountdownPageIsLeftAreGrantedInTheMenu) {
    ASSERT_TRUE(InMenu());
    const int32_t balls = game::LivesManager::LivesLeft();
    LaunchToPrompt();
    game::PropUtil::Set_Ball(0);
    game::LivesManager::StartLivesRecharging();
    game::Persistant::DateTime("RTI").Set(run->CalendarNow().AddHours(-1.0));
    game::LivesManager::ResetForTests();  // read the recharge's start again
    GameManager::endGame(false);  // the same level again, in place
    run->StepUntil([] { return Views().IsViewOpen(kCountDown); }, 600);
    ASSERT_TRUE(Views().IsViewOpen(kCountDown));
    EXPECT_EQ(ClockText(), RechargeIn("1.5"));
    EXPECT_TRUE(run->TapObject("m_ResultCountDownViewModule/sprite_menu"));
    BackToMenu();
    EXPECT_EQ(game::LivesManager::LivesLeft(), game::RunTuning::LivesPerRecharge);
    EXPECT_FALSE(game::LivesManager::LivesAreRechargingNow());  // granted once
    game::PropUtil::Set_Ball(balls);
    EXPECT_TRUE(InMenu());
}

// A restore of earlier purchases is told by the one-button dialog, its title and its button.
TEST_F(HeadlessRunTest, RestoredPurchasesAreToldByTheOneButtonDialog) {
    ASSERT_TRUE(InMenu());
    MenuController::RestorePurchasesSuccess(true);
    run->StepFrame();
    ASSERT_TRUE(Views().IsViewOpen("DialogYesViewModule"));
    EXPECT_EQ(HeadlessRun::ShownTexts("DialogYesViewModule"), (std::vector<std::string>{Text(53), Text(58)}));
    EXPECT_TRUE(run->TapObject("m_dialogYes/yesButton"));
    run->StepFrame();
    EXPECT_FALSE(Views().IsViewOpen("DialogYesViewModule"));
    EXPECT_TRUE(InMenu());
}

}  // namespace startup_tests
