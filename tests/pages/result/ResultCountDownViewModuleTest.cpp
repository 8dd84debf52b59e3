/*
 * Exercises the page shown when the player is out of balls: its buttons and lives clock, its slide
 * in and out, the welfare gift that may pop over it, and the background it shares with other
 * result pages. Tests open pages through the harness and drive them with taps or numbered events
 * sent by Post, then step time and look at which pages are open. Whether the normal result page
 * lies beneath matters, because it decides if the gift is checked once or watched for. Ad
 * readiness, the cloud switch, the network and the clock are global state that the tests arrange
 * before opening the page.
 */
#include "ResultPagesFixture.h"

#include "content/CloudConfig.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UITweener.h"
#include "persistence/EncodeConfig.h"
#include "run/RunTuning.h"
#include "support/pages/StandInPage.h"

namespace resulttest {
namespace {

constexpr const char* kView = "ResultCountDownViewModule";
constexpr const char* kNormal = "ResultNormalViewModule";
constexpr const char* kWelfare = "ResultWelfareViewModule";

class ResultCountDownViewModuleTest : public ResultPagesFixture {
protected:
    // Clears the switch value a test may have set, before the base fixture takes its own parts
    // down.
    void TearDown() override {
        game::CloudConfig::ResetForTests();
        ResultPagesFixture::TearDown();
    }
    float Y() const { return pool->m_ResultCountDownViewModule->transform()->localPosition().y; }
    // The welfare gift's chance: no video for it, an interstitial ready.
    static void WelfareConditions(bool hold) {
        engine::AdMediation::SetRewardedVideoReady(!hold);
        engine::AdMediation::SetInterstitialReady(hold);
    }
    // As the normal result page's arrow opens it: the page, then event 60.
    void OpenFromTheResultPage() {
        // A run ended at 40 percent is not a completion. The event must come after both pages are
        // open, since it starts the slide on the open page.
        EndRun(40);
        harness->Open(kNormal);
        views->OpenView(kView);
        Post(60);
    }
};

TEST_F(ResultCountDownViewModuleTest, ItShowsItsTextsAndTheVideoButtonByTheVideoAtOpening) {
    engine::AdMediation::SetRewardedVideoReady(true);
    harness->Open(kView);
    // The page is opened here with no balls left, hence the 0 in the text.
    EXPECT_EQ(LabelText(kView, "label_remain_ball"), engine::Format(Text(12), 0));
    EXPECT_EQ(LabelText(kView, "btn_video_free/label_for_video_free"),
              engine::Format(Text(20), game::RunTuning::LivesPerVideo));
    EXPECT_EQ(LabelText(kView, "btn_charge/label_for_charge"), Text(21));
    EXPECT_TRUE(harness->IsShown(P(kView, "btn_video_free")));
    // The video went since the opening: the tap explains instead.
    engine::AdMediation::SetRewardedVideoReady(false);
    TapOn(kView, "btn_video_free");
    ASSERT_TRUE(harness->IsOpen("DialogYesViewModule"));
    EXPECT_EQ(LabelText("DialogYesViewModule", "getfreeleabel"), Text(72));
    EXPECT_EQ(LabelText("DialogYesViewModule", "yesButton/yesLabel"), Text(58));
    harness->Close("DialogYesViewModule");
    // The button's visibility is settled at opening, so the page has to be closed and opened again
    // to notice that the video is gone.
    harness->Close(kView);
    engine::AdMediation::SetRewardedVideoReady(false);
    harness->Open(kView);
    EXPECT_FALSE(harness->IsShown(P(kView, "btn_video_free")));
}

// The charge button offers unlimited balls; the video button with a video ready shows it.
TEST_F(ResultCountDownViewModuleTest, ChargeOpensTheUnlimitedBallsOfferAndAReadyVideoShows) {
    auto offer = std::make_shared<game::StandInPage>("PurchaseInfiniteBallViewModule");
    Register(offer);
    engine::AdMediation::SetRewardedVideoReady(true);
    harness->Open(kView);
    TapOn(kView, "btn_charge");
    EXPECT_EQ(offer->opens, 1);
    // The offer lies on top; the countdown page is not closed for it.
    EXPECT_TRUE(harness->IsOpen(kView));
    harness->Close("PurchaseInfiniteBallViewModule");
    TapOn(kView, "btn_video_free");
    harness->Step(3);
    EXPECT_EQ(engine::AdMediation::Shown(), std::vector<std::string>{"video"});
    EXPECT_FALSE(harness->IsOpen("DialogYesViewModule"));
}

// The HUD's lives clock is the page's own, found before the page ever opened; once set going
// it shows the time left, and its needle turns with it.
TEST_F(ResultCountDownViewModuleTest, TheLivesClockIsOnThePageAndShowsTheTimeLeft) {
    const engine::DateTime start(2026, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc);
    engine::Clock::SetNowForTests(start);
    // Taken before the page is opened, and compared again at the end: a holder of this pointer
    // must not lose it when the page opens.
    game::ClockUtils* clock = countDown->GetClock();
    ASSERT_NE(clock, nullptr);
    clock->Initialize(75.0f);
    harness->Open(kView);
    EXPECT_EQ(LabelText(kView, "clock/clockCounting"), engine::Format(Text(19), "75 " + Text(36)));
    const float needle = Object(kView, "clock/clockNeedle")->transform()->eulerAngles().z;
    // 70 of the 75 seconds have passed, so 5 remain, and the text now carries a decimal: "5.0".
    engine::Clock::SetNowForTests(start.AddSeconds(70.0));
    clock->UpdateClock();  // as the HUD does every frame while the player waits
    // The label was already written by UpdateClock, so the real time can come back before the
    // checks.
    engine::Clock::SetNowForTests(std::nullopt);
    EXPECT_EQ(LabelText(kView, "clock/clockCounting"), engine::Format(Text(19), "5.0 " + Text(36)));
    EXPECT_NE(Object(kView, "clock/clockNeedle")->transform()->eulerAngles().z, needle);
    EXPECT_EQ(clock, countDown->GetClock());
}

TEST_F(ResultCountDownViewModuleTest, FromTheResultPageItSlidesInFromBelowInHalfASecond) {
    // The resting height has to be read before the slide moves the page.
    const float place = Y();
    OpenFromTheResultPage();
    // The event puts the page at its start at once, without waiting for a frame.
    EXPECT_FLOAT_EQ(Y(), place - 1500.0f);
    harness->Seconds(0.25f);
    EXPECT_GT(Y(), place - 1500.0f);
    EXPECT_LT(Y(), place);
    // 0.55 seconds in all, a little past the half second, so that the last frame is surely
    // included.
    harness->Seconds(0.3f);
    EXPECT_FLOAT_EQ(Y(), place);
    EXPECT_FALSE(game::RoutineSlots::HasHost(game::RoutinePurpose::WAIT_FOR_POP_RESULT_WELFARE));  // 60 stopped the watch
    // The back key leaving the run: back at the slide's start, the tween off.
    Post(63);
    EXPECT_FLOAT_EQ(Y(), place - 1500.0f);
    EXPECT_FALSE(pool->m_ResultCountDownViewModule->GetComponent<engine::TweenPosition>()->enabled());
}

TEST_F(ResultCountDownViewModuleTest, RechargedBallsSlideItOutDownwardsThenItCloses) {
    harness->Open(kView);
    const float place = Y();
    Post(11);
    EXPECT_TRUE(harness->IsOpen(kView));
    // Halfway through, the page must still be open, because closing it at the event would cut the
    // slide short.
    harness->Seconds(0.3f);
    EXPECT_LT(Y(), place);
    EXPECT_TRUE(harness->IsOpen(kView));
    harness->Seconds(0.3f);
    EXPECT_FALSE(harness->IsOpen(kView));
}

TEST_F(ResultCountDownViewModuleTest, BallsFromAVideoAPurchaseOrTheGiftBringBackTheResultPage) {
    for (int32_t id : {12, 13, 53}) {
        SCOPED_TRACE(id);
        harness->Open(kView);
        Post(id);
        // Unlike event 11, these close the page at once, without a slide.
        EXPECT_FALSE(harness->IsOpen(kView));
        EXPECT_TRUE(harness->IsOpen(kNormal));
        harness->Close(kNormal);
        Post(id);  // closed: a late event opens nothing
        EXPECT_FALSE(harness->IsOpen(kNormal));
    }
}

// Out of lives at a level's start, the page stands in for the run: the result page it brings
// back tells of no completed run, though the level's last run completed it.
TEST_F(ResultCountDownViewModuleTest, OpenedBeforeARunItBringsBackAResultPageOfNoCompletedRun) {
    // A completed run and a pass mark are the state in which a finished level could be reported.
    // The checks below make sure the page shows play rather than next or restart all the same.
    EndRun(100);
    engine::PlayerPrefs::SetInt("Pass_Level1", 1);
    game::GameHud::ShowGetLives();
    harness->Open(kView);
    Post(12);
    ASSERT_TRUE(harness->IsOpen(kNormal));
    EXPECT_TRUE(harness->IsShown(PathOf(kNormal, "container_bottom_btn/btn_play")));
    EXPECT_FALSE(harness->IsShown(PathOf(kNormal, "container_bottom_btn/btn_next")));
    EXPECT_FALSE(harness->IsShown(PathOf(kNormal, "container_bottom_btn/btn_restart")));
}

TEST_F(ResultCountDownViewModuleTest, TheWelfareGiftPopsOnlyWhenEveryConditionHolds) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool pops;
    };
    // Each case starts with all conditions holding and breaks one of them, so a failure points at
    // that condition. The last case clears a flag that does not block the gift when the normal
    // result page is not open.
    const Case cases[] = {
        {"all hold", [] {}, true},
        {"offline", [] { game::RunExternals::NetworkReachable = [] { return false; }; }, false},
        {"a video for the gift", [] { engine::AdMediation::SetRewardedVideoReady(true); }, false},
        {"no interstitial", [] { engine::AdMediation::SetInterstitialReady(false); }, false},
        {"the switch off", [] { game::CloudConfig::SetValueForTests("key_result_countdown_switch", "0"); }, false},
        {"the day's count used", [] {
             game::EncodeConfig::SetConfigUnecode(game::EncodeConfig::Key::KEY_SHOW_RESULT_WELFARE_NUM, "2");
         }, false},
        {"the result page sliding away", [this] { data->m_welfarePopAllowed = false; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Everything a case may have changed is put back here, before the next one arranges its
        // own change.
        WelfareConditions(true);
        game::EncodeConfig::SetConfigUnecode(game::EncodeConfig::Key::KEY_SHOW_RESULT_WELFARE_NUM, "0");
        game::CloudConfig::ResetForTests();
        game::RunExternals::NetworkReachable = nullptr;
        c.arrange();
        ASSERT_FALSE(harness->IsOpen(kWelfare));
        // At the pre-game prompt: the first check, inside the opening, is the only one.
        harness->Open(kView);
        EXPECT_EQ(harness->IsOpen(kWelfare), c.pops);
        // Whether or not the gift popped, no repeating check may be left running.
        EXPECT_FALSE(game::RoutineSlots::HasHost(game::RoutinePurpose::WAIT_FOR_POP_RESULT_WELFARE));
        views->CloseAllViews();
        harness->Step();
    }
}

TEST_F(ResultCountDownViewModuleTest, OverTheResultPageTheWatchChecksEverySecondUntilTheGiftCanPop) {
    WelfareConditions(false);
    EndRun(40);
    harness->Open(kNormal);
    harness->Open(kView);
    EXPECT_TRUE(game::RoutineSlots::HasHost(game::RoutinePurpose::WAIT_FOR_POP_RESULT_WELFARE));
    // Checks fall about one second apart, so two have passed without success here. The next one
    // comes near 3 seconds, inside the further second stepped below.
    harness->Seconds(2.5f);
    EXPECT_FALSE(harness->IsOpen(kWelfare));
    WelfareConditions(true);
    harness->Seconds(1.0f);
    EXPECT_TRUE(harness->IsOpen(kWelfare));
    // The watch has to end with its success, or it would try to pop the gift again.
    EXPECT_FALSE(game::RoutineSlots::HasHost(game::RoutinePurpose::WAIT_FOR_POP_RESULT_WELFARE));
}

TEST_F(ResultCountDownViewModuleTest, TheMenuSpriteClosesEverythingAndLeavesTheRun) {
    harness->Open(kView);
    TapOn(kView, "sprite_menu");
    EXPECT_FALSE(harness->IsOpen(kView));
    // Event 10, the one that leaves the run, must go out exactly once.
    EXPECT_EQ(log.Count(10), 1);
}

TEST_F(ResultCountDownViewModuleTest, TheBackgroundStaysWhileAnotherResultPageIsOpen) {
    EndRun(40);
    harness->Open(kNormal);
    harness->Open(kView);
    ASSERT_TRUE(data->m_background);
    // Closed while the normal page is still open, it must leave the shared background alone.
    harness->Close(kView);
    EXPECT_TRUE(data->m_background);
    harness->Open(kView);
    // Now the order is reversed: the normal page goes first, and the countdown page, as the last
    // one, takes the background with it.
    harness->Close(kNormal);
    harness->Close(kView);
    EXPECT_FALSE(data->m_background);
}

}  // namespace
}  // namespace resulttest
