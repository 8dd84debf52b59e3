// The pages around a run in the running game: the cover over its exit, the lives clock of the
// countdown page, a switch or an entry to a level that never loads and the restore notice.
#include "HeadlessRunFixture.h"

#include <string>
#include <vector>

#include "ball/props/PropUtil.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Camera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITweener.h"
#include "framework/EventMessage.h"
#include "framework/LocalMessageType.h"
#include "framework/ViewModuleManager.h"
#include "framework/ViewPool.h"
#include "persistence/PersistantDateTime.h"
#include "run/GameController.h"
#include "run/GameMusicPlayer.h"
#include "run/LevelLauncher.h"
#include "run/LivesManager.h"
#include "run/ViewCalls.h"
#include "ui/framework/TopViewModule.h"
#include "ui/localisation/LanguageManager.h"
#include "pages/home/LoginViewModule.h"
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

float CoverAlpha() {
    return Views().GetViewPool()->m_topView->GetComponent<engine::UIPanel>()->alpha;
}

}  // namespace

// The back key before the first press leaves the level behind the cover, which fades in over
// 0.4 s; a second leave inside the fade starts it again, and the menu comes once, after it.
TEST_F(HeadlessRunTest, LeavingARunFadesTheCoverInAndASecondLeaveStartsTheFadeAgain) {
    ASSERT_TRUE(InMenu());
    LaunchToPrompt();
    ASSERT_TRUE(InGame());
    run->PressEscape();
    ASSERT_TRUE(Views().IsViewOpen("TopViewModule"));
    EXPECT_LT(CoverAlpha(), 0.2f);
    run->StepUntil([] { return false; }, run->FramesFor(0.2f));
    const float halfway = CoverAlpha();
    EXPECT_GT(halfway, 0.3f);
    EXPECT_LT(halfway, 0.8f);
    game::Singleton<game::EventDispatcher>::GetInstance().Dispatch(
        game::EventMessage(game::LocalMessageType::CC_GAME_ESC));
    EXPECT_LT(CoverAlpha(), halfway);  // from the start again
    run->StepUntil([] { return false; }, run->FramesFor(0.3f));
    EXPECT_TRUE(InGame());
    const int32_t frames = run->StepUntil(InMenu, 600);
    EXPECT_LE(frames, run->FramesFor(0.2f));
    EXPECT_FALSE(Views().IsViewOpen("TopViewModule"));
}

// A cover that has lost its fade starts none, so the exit times itself: the menu comes 0.4 s
// after the leave, instead of the run waiting for a fade that never ends.
TEST_F(HeadlessRunTest, LeavingARunWhoseCoverHasNoFadeStillReachesTheMenuAfterTheWait) {
    ASSERT_TRUE(InMenu());
    LaunchToPrompt();
    ASSERT_TRUE(InGame());
    engine::GameObject* cover = Views().GetViewPool()->m_topView.Get();
    engine::DestroyImmediate(cover->GetComponent<engine::TweenAlpha>());
    run->PressEscape();
    EXPECT_TRUE(Views().IsViewOpen("TopViewModule"));
    run->StepUntil([] { return false; }, run->FramesFor(0.3f));
    EXPECT_TRUE(InGame());
    const int32_t frames = run->StepUntil(InMenu, 600);
    EXPECT_LE(frames, run->FramesFor(0.2f));
    EXPECT_TRUE(InMenu());
    EXPECT_FALSE(Views().IsViewOpen("TopViewModule"));

    // The cover as the page data builds it, for the tests after this one.
    auto* fade = cover->AddComponent<engine::TweenAlpha>();
    fade->SetEnabled(false);
    fade->from = 0.0f;
    fade->to = 1.0f;
    fade->duration = game::GameController::kExitTweenSeconds;
    Views().GetView<game::TopViewModule>("TopViewModule")->OnCreate();
}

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

// A run switched to another level behind the cover restarts on that level once its music is in,
// and the cover closes after that frame.
TEST_F(HeadlessRunTest, ASwitchInARunRestartsOnTheNewLevelAndClosesTheCover) {
    ASSERT_TRUE(InMenu());
    LaunchToPrompt();
    ASSERT_TRUE(InGame());
    const int32_t first = GameManager::WorldNum();
    const int32_t next = first == 1 ? 2 : 1;
    game::ViewCalls::CloseAllViews();
    game::LevelLauncher::SwitchLevelInRun(next);
    EXPECT_TRUE(Views().IsViewOpen("TopViewModule"));
    run->StepUntil([next] { return GameManager::WorldNum() == next && GameManager::runReady; }, 600);
    EXPECT_EQ(GameManager::WorldNum(), next);
    EXPECT_TRUE(InGame());
    run->StepUntil([] { return !Views().IsViewOpen("TopViewModule"); }, 5);
    EXPECT_FALSE(Views().IsViewOpen("TopViewModule"));
    run->StepUntil([] { return GameManager::backKeyEnabled; }, 600);
    run->PressEscape();  // left before the first press
    BackToMenu();
    ASSERT_TRUE(InMenu());
}

// A run switched to a level whose music never arrives has closed its pages; when the cover
// gives up, the run is left for the menu, where the home page takes taps again.
TEST_F(HeadlessRunTest, ASwitchToALevelThatNeverLoadsEndsInTheMenu) {
    ASSERT_TRUE(InMenu());
    LaunchToPrompt();
    ASSERT_TRUE(InGame());
    const auto builtIn = game::TopViewModule::IsBaseLevel;
    game::TopViewModule::IsBaseLevel = [](int32_t) { return false; };
    game::ViewCalls::CloseAllViews();  // as the tickets page does before it switches
    game::LevelLauncher::SwitchLevelInRun(1);
    game::GameMusicPlayer* music = game::GameMusicPlayer::init();
    music->mAssetsLoadFailed = false;
    music->mAssetsLoadProcess = 0.5f;  // still loading, for good
    run->StepUntil([] { return false; }, run->FramesFor(game::TopViewModule::kTimeoutSeconds - 0.5f));
    EXPECT_TRUE(InGame());
    EXPECT_TRUE(Views().IsViewOpen("TopViewModule"));
    BackToMenu();
    game::TopViewModule::IsBaseLevel = builtIn;
    music->mAssetsLoadProcess = 1.0f;
    ASSERT_TRUE(InMenu());
    EXPECT_TRUE(Views().IsViewOpen("LoginViewModule"));
    EXPECT_FALSE(Views().IsViewOpen("TopViewModule"));
}

// A level chosen on the home page that never loads: when the cover gives up, the home page is
// there again with the music that the level's entry stopped, also when the menu music would
// keep that stopped clip as it is (its source already holds it under another track number),
// and the menu is ready again, its camera and back key working, for the next choice.
TEST_F(HeadlessRunTest, AnEntryFromTheMenuThatNeverLoadsGivesTheHomePageItsMusicBack) {
    ASSERT_TRUE(InMenu());
    game::GameMusicPlayer* music = game::GameMusicPlayer::init();
    const engine::AudioSource* source = music->player.GetAudioSource();
    ASSERT_NE(source, nullptr);
    const auto builtIn = game::TopViewModule::IsBaseLevel;
    game::TopViewModule::IsBaseLevel = [](int32_t) { return false; };
    for (const bool otherTrack : {false, true}) {
        run->SetPilotActive(false);
        run->ResetResult();
        run->Launch();  // the home page's arrows to level 1, then its level button
        ASSERT_TRUE(Views().IsViewOpen("TopViewModule")) << otherTrack;
        music->mAssetsLoadFailed = false;
        music->mAssetsLoadProcess = 0.5f;  // still loading, for good
        const int32_t lastTrack = music->mLastComeInNumber;
        if (otherTrack) {
            music->mLastComeInNumber = 53;
        }
        run->StepFrame();
        EXPECT_FALSE(source->isPlaying()) << otherTrack;
        EXPECT_FALSE(music->IsPlaying()) << otherTrack;
        run->StepUntil([] { return !Views().IsViewOpen("TopViewModule"); },
                       run->FramesFor(game::TopViewModule::kTimeoutSeconds + 0.5f));
        EXPECT_FALSE(Views().IsViewOpen("TopViewModule")) << otherTrack;
        EXPECT_FALSE(InGame()) << otherTrack;
        EXPECT_TRUE(Views().IsViewOpen("LoginViewModule")) << otherTrack;
        EXPECT_TRUE(music->IsPlaying()) << otherTrack;
        EXPECT_TRUE(source->isPlaying()) << otherTrack;
        ASSERT_NE(source->clip, nullptr) << otherTrack;
        EXPECT_EQ(source->clip->name, "Music1") << otherTrack;  // the menu music of the page in view
        music->mLastComeInNumber = lastTrack;
        music->mAssetsLoadProcess = 1.0f;
        // The menu is ready again by itself: its camera drifts on from where it stood, and the
        // back key turns the home page from the level's world back to its middle page.
        EXPECT_TRUE(InMenu()) << otherTrack;
        const game::LoginViewModule* home = game::LoginViewModule::Find();
        ASSERT_NE(home, nullptr) << otherTrack;
        ASSERT_GT(home->CurrentPage(), 0) << otherTrack;
        const float cameraY = engine::Camera::main()->transform()->position().y;
        run->StepUntil([] { return false; }, run->FramesFor(0.5f));
        EXPECT_GT(engine::Camera::main()->transform()->position().y, cameraY) << otherTrack;
        run->PressEscape();
        run->StepUntil([] { return false; }, run->FramesFor(1.0f));
        EXPECT_EQ(home->CurrentPage(), 0) << otherTrack;
        ASSERT_TRUE(InMenu()) << otherTrack;
    }
    game::TopViewModule::IsBaseLevel = builtIn;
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
