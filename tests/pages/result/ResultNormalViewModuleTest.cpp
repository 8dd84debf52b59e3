#include "ResultFixture.h"

#include "content/CloudConfig.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Transform.h"
#include "level/LevelInformationDataModule.h"
#include "level/tiles/CrownBoxManager.h"
#include "run/MusicPlayer.h"
#include "run/RunExternals.h"
#include "support/pages/StandInPage.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "persistence/SafePrefs.h"
#include "run/LivesManager.h"
#include "ui/framework/PageBase.h"
#include "pages/home/HomeFixture.h"

namespace resulttest {
namespace {

using game::LivesManager;

// Wraps the long widget paths of this one page in short helpers, so the tests name just the part
// below the page's root.
class ResultNormalViewModuleTest : public ResultFixture {
protected:
    void TearDown() override {
        LivesManager::ResetForTests();
        // Play and restart leave this static flag set, and a later test would start with a level
        // set-up pending.
        game::GameManager::pendingEndGame = false;
        ResultFixture::TearDown();
    }
    std::string P(const std::string& path) const { return PathOf("ResultNormalViewModule", path); }
    bool Shown(const std::string& path) const { return harness->IsShown(P(path)); }
    std::string Label(const std::string& path) const { return harness->Text(P(path)); }
    // Reads the position relative to the parent, so the value does not depend on where the page
    // itself stands.
    float LocalY(const std::string& path) const {
        return Object("ResultNormalViewModule", path)->transform()->localPosition().y;
    }
    // The run has to end before the page opens, because the percent, best score and buttons are
    // settled at the opening. Lives, hooks and stored passes must therefore be set before this
    // call.
    void OpenAfter(int32_t percent) {
        EndRun(percent);
        harness->Open("ResultNormalViewModule");
    }
    // Takes lives until none are left, so it works for whatever count the store starts with and
    // does nothing at zero.
    static void UseUpLives() {
        while (LivesManager::LivesLeft() > 0) {
            LivesManager::TakeLife();
        }
    }
};

TEST_F(ResultNormalViewModuleTest, AFailedRunShowsItsSummaryThePlayButtonAndTheList) {
    OpenAfter(40);
    EXPECT_TRUE(Shown("container_bottom_btn/btn_play"));
    EXPECT_TRUE(Shown("container_bottom_btn/btn_share"));
    for (const char* hidden : {"container_bottom_btn/btn_restart", "container_bottom_btn/btn_next",
                               "container_bottom_btn/btn_video_free", "container_bottom_btn/btn_more"}) {
        EXPECT_FALSE(Shown(hidden)) << hidden;
    }
    EXPECT_TRUE(data->IsRecommendListShown());
    // The button row sits lower when the list is shown: -525 here against -370 without a list, as
    // the out-of-balls and tower tests expect.
    EXPECT_EQ(LocalY("container_bottom_btn"), -525.0f);
    EXPECT_EQ(Label("container_progress/container_percent/label_percent_num"), "40");
    EXPECT_EQ(Label("label_remain_balls"), engine::Format(Text(11), LivesManager::LivesLeft()));
    EXPECT_EQ(Label("label_lianshua_num"), " X 0");
    // The percent text is placed by its value: x is 20 for this 40 and 80 for a run of 100.
    EXPECT_EQ(Object("ResultNormalViewModule", "container_progress/container_percent")->transform()->localPosition().x,
              20.0f);
    // A first result beats the best of 0: the mark sits at 40 % of the bar.
    EXPECT_TRUE(Shown("container_progress/sprite_new_score"));
    // The expected marks fit a bar 625 wide and centred on 0: 0.4 * 625 - 312.5 = -62.5. A plain
    // rounding away from zero would give -63.
    EXPECT_EQ(Object("ResultNormalViewModule", "container_progress/sprite_new_score")->transform()->localPosition().x,
              -62.0f);  // -62.5, the half to the even neighbour
    EXPECT_EQ(Label("container_progress/sprite_new_score/label_new_score"), Text(306));
    // The bar fills to the run's percent over one second.
    Seconds(1.2f);
    EXPECT_FLOAT_EQ(harness->Fill(P("container_progress/fore_current")), 0.4f);
    // The history bar shows the best before this run, which was 0, and not the new 40.
    EXPECT_EQ(harness->Fill(P("container_progress/fore_history")), 0.0f);
}

// Cards made ready while a run was set up show what cards made at the page's open show.
TEST_F(ResultNormalViewModuleTest, TheListShowsTheSameCardsWhenTheyWereMadeReadyAhead) {
    using game::ResultNormalViewModule;
    OpenAfter(40);
    Seconds(1.2f);
    // The whole card area is kept as text for the comparison. It is taken 1.2 seconds after the
    // opening, and the second print waits just as long, so both show the same stage of any
    // animation.
    const std::string madeAtOpen = harness->Print(P("scroll_view_recommend"));
    views->CloseView("ResultNormalViewModule");
    Seconds(0.1f);
    // Asks for the cards ahead of time; the second that follows gives the frames to make them.
    game::PageBase::Prepare(ResultNormalViewModule::kItemTemplate, ResultNormalViewModule::kUsualCards);
    Seconds(1.0f);
    harness->Open("ResultNormalViewModule");
    Seconds(1.2f);
    // A count below the number asked for shows that the opening used prepared cards. Without this
    // check the test could pass by comparing two sets made at the opening.
    EXPECT_LT(game::PageBase::PreparedCount(ResultNormalViewModule::kItemTemplate), ResultNormalViewModule::kUsualCards);
    // Two empty lists would also print the same, so at least one card must be in the first print.
    EXPECT_NE(madeAtOpen.find("btn_item"), std::string::npos);
    EXPECT_EQ(harness->Print(P("scroll_view_recommend")), madeAtOpen);
}

TEST_F(ResultNormalViewModuleTest, TheArrowShowsOnTheFirstResultEverOnly) {
    OpenAfter(40);
    EXPECT_TRUE(Shown("Arrow"));
    // The opening itself stores the mark, so the second opening finds 1 and leaves the arrow out.
    EXPECT_EQ(game::SafePrefs::GetInt("MMFIRSTRESULT", 0), 1);
    harness->Close("ResultNormalViewModule");
    OpenAfter(30);
    EXPECT_FALSE(Shown("Arrow"));
    EXPECT_EQ(game::SafePrefs::GetInt("MMFIRSTRESULT", 0), 1);
    EXPECT_EQ(data->m_resultPagesOpened, 2);
}

TEST_F(ResultNormalViewModuleTest, ACompletionShowsRestartAndNextOnlyWhenTheLevelWasPassedBefore) {
    // No pass is stored for the level yet, so even 100 percent gets the play button instead of
    // restart and next.
    OpenAfter(100);  // first completion
    EXPECT_TRUE(Shown("container_bottom_btn/btn_play"));
    EXPECT_FALSE(Shown("container_bottom_btn/btn_next"));
    EXPECT_FALSE(Shown("SuperiseBox"));
    EXPECT_EQ(Object("ResultNormalViewModule", "container_progress/container_percent")->transform()->localPosition().x,
              80.0f);
    // At 100 percent the same bar gives 625 - 312.5 = 312.5, and the half again goes to the even
    // neighbour, 312.
    EXPECT_EQ(Object("ResultNormalViewModule", "container_progress/sprite_new_score")->transform()->localPosition().x,
              312.0f);
    harness->Close("ResultNormalViewModule");
    // Stores the pass by hand, so the next run of 100 counts as a repeated completion.
    engine::PlayerPrefs::SetInt("Pass_Level1", 1);
    OpenAfter(100);
    EXPECT_TRUE(Shown("container_bottom_btn/btn_restart"));
    EXPECT_TRUE(Shown("container_bottom_btn/btn_next"));
    EXPECT_FALSE(Shown("container_bottom_btn/btn_play"));
    EXPECT_FALSE(Shown("container_progress/sprite_new_score"));  // 100 is no better than 100
}

TEST_F(ResultNormalViewModuleTest, OutOfBallsOnlyTheVideoAndMoreButtonsShowAndNoList) {
    // The lives must be gone before the page opens, since the choice between the two sets of
    // buttons is made then.
    UseUpLives();
    OpenAfter(40);
    EXPECT_TRUE(Shown("container_bottom_btn/btn_video_free"));
    EXPECT_EQ(Label("container_bottom_btn/btn_video_free/label_for_video_free"), engine::Format(Text(20), 10));
    EXPECT_TRUE(Shown("container_bottom_btn/btn_more"));
    EXPECT_EQ(Label("container_bottom_btn/btn_more"), Text(255));
    for (const char* hidden : {"container_bottom_btn/btn_play", "container_bottom_btn/btn_share",
                               "container_bottom_btn/btn_next", "container_bottom_btn/btn_restart"}) {
        EXPECT_FALSE(Shown(hidden)) << hidden;
    }
    EXPECT_FALSE(data->IsRecommendListShown());
    EXPECT_FALSE(Shown("scroll_view_recommend"));
    EXPECT_EQ(LocalY("container_bottom_btn"), -370.0f);  // the template's place, not moved
}

// Offline, the free-balls video is offered on a video already loaded, unless the cloud closed it.
TEST_F(ResultNormalViewModuleTest, OfflineOutOfBallsTheVideoButtonNeedsALoadedVideoAndTheCloudsLeave) {
    // A loaded video with the cloud value "1" is the one combination that shows the button. A "0"
    // hides it despite the video, and a missing video hides it despite the "1".
    const struct {
        bool ready;
        const char* cloud;
        bool shown;
    } cases[] = {{true, "1", true}, {true, "0", false}, {false, "1", false}};
    UseUpLives();
    // Makes the page believe it is offline, where the button depends on a video that is already
    // loaded.
    game::RunExternals::NetworkReachable = [] { return false; };
    for (const auto& c : cases) {
        engine::AdMediation::SetRewardedVideoReady(c.ready);
        game::CloudConfig::SetValueForTests("key_close_result_video_before", c.cloud);
        OpenAfter(40);
        EXPECT_EQ(Shown("container_bottom_btn/btn_video_free"), c.shown) << c.ready << c.cloud;
        // The more button does not depend on the video and stays in all three cases, so the page
        // is never left without a button.
        EXPECT_TRUE(Shown("container_bottom_btn/btn_more"));
        harness->Close("ResultNormalViewModule");
    }
    // Both the cloud value and the network hook are process-wide and would change the pages of
    // later tests.
    game::CloudConfig::ResetForTests();
    game::RunExternals::NetworkReachable = nullptr;
}

TEST_F(ResultNormalViewModuleTest, ATowerRunShowsTheHealthAndTheNormalButtonsEvenOutOfBalls) {
    game::LevelExternals::IsTowerRun = [] { return true; };
    game::PropUtil::Set_health(3);
    // A tower run is paid for with health and not with balls, so having none left must not bring
    // up the video button.
    UseUpLives();
    OpenAfter(40);
    EXPECT_TRUE(Shown("container_health/health_num"));
    EXPECT_EQ(Label("container_health/health_num"), "3/5");
    EXPECT_FALSE(Shown("label_remain_balls"));
    EXPECT_TRUE(Shown("container_bottom_btn/btn_play"));
    EXPECT_EQ(LocalY("container_bottom_btn"), -370.0f);  // no list in a tower run
    // Changing the health while the page is open must reach the label through the event at once;
    // no frame is stepped before the check.
    game::PropUtil::Set_health(2);  // event 80
    EXPECT_EQ(Label("container_health/health_num"), "2/5");
}

// A tower run's result records the floor's percent while health is left, and brings the tower
// page back on an idle tower unless the level was just completed.
TEST_F(ResultNormalViewModuleTest, ATowerRunRecordsTheFloorAndReopensAnIdleTowerUnlessCompleted) {
    auto tower = std::make_shared<game::StandInPage>("ClimbingTowerViewModule");
    Register(tower);
    game::LevelExternals::IsTowerRun = [] { return true; };
    std::vector<int32_t> floors;
    // Collects the recorded percents, so a case can tell one record from none or from two.
    game::ResultNeighbours::SetFloorProgress = [&floors](int32_t percent) { floors.push_back(percent); };
    const struct {
        int32_t percent;
        int32_t health;
        bool idle;
        int opens;
    } cases[] = {{40, 3, true, 1}, {100, 3, true, 0}, {40, 3, false, 0}, {40, 0, true, 1}};
    // With health 3 a run of 40 or 100 is recorded as {40} or {100}; with health 0 nothing is. The
    // tower page opens for a run of 40 on an idle tower, with or without health, but not after 100
    // or on a busy tower.
    for (const auto& c : cases) {
        tower->opens = 0;
        floors.clear();
        game::PropUtil::Set_health(c.health);
        // The lambda keeps its own copy of the case's value, so it does not depend on the loop
        // variable.
        game::ResultNeighbours::IsTowerIdle = [idle = c.idle] { return idle; };
        OpenAfter(c.percent);
        EXPECT_EQ(tower->opens, c.opens) << c.percent << " " << c.health << " " << c.idle;
        EXPECT_EQ(floors, c.health != 0 ? std::vector<int32_t>{c.percent} : std::vector<int32_t>{}) << c.percent;
        views->CloseAllViews();
    }
}

TEST_F(ResultNormalViewModuleTest, PlayClosesThePageAndSetsTheLevelUpAgain) {
    OpenAfter(40);
    TapOn("ResultNormalViewModule", "container_bottom_btn/btn_play");
    EXPECT_FALSE(views->IsViewOpen("ResultNormalViewModule"));
    // The tap does not start the level directly: it leaves this flag set for the run to act on.
    EXPECT_TRUE(game::GameManager::pendingEndGame);
    EXPECT_FALSE(data->m_background);
}

TEST_F(ResultNormalViewModuleTest, RestartAfterACompletionStopsTheMusicClosesThePageAndSetsTheLevelUpAgain) {
    // Restart appears only on a repeated completion, so a pass has to be stored before the run
    // ends.
    engine::PlayerPrefs::SetInt("Pass_Level1", 1);
    OpenAfter(100);
    // Music is started first, because otherwise the check that nothing plays would hold without
    // the button doing anything.
    game::MusicPlayer::mInstance().PlayScencGameMusic(1, 0.0f);
    TapOn("ResultNormalViewModule", "container_bottom_btn/btn_restart");
    EXPECT_FALSE(views->IsViewOpen("ResultNormalViewModule"));
    EXPECT_TRUE(game::GameManager::pendingEndGame);
    EXPECT_FALSE(game::MusicPlayer::mInstance().IsPlaying());
    game::MusicPlayer::ResetForTests();
}

TEST_F(ResultNormalViewModuleTest, ShareOpensTheSharePageOnTop) {
    auto share = std::make_shared<game::StandInPage>("ShareViewModule");
    Register(share);
    OpenAfter(40);
    TapOn("ResultNormalViewModule", "container_bottom_btn/btn_share");
    EXPECT_EQ(share->opens, 1);
    // Sharing must not close the result page, which stays open beneath the share page.
    EXPECT_TRUE(views->IsViewOpen("ResultNormalViewModule"));
}

// Level 46 has a level-information record (pass at 80 %), level 49 only the unlock table's pass
// fraction (62 %); both are locked in a fresh store. The popup's state: 0 used up, 1 used up and
// passed, 2 passed; -1 no popup.
TEST_F(ResultNormalViewModuleTest, ALockedLevelsRunOpensTheTicketsPopupByItsPassMarkAndFreePlays) {
    // Constructing the module fills the static records that make level 46 an information level.
    // They outlive the object, so the test clears them at its end.
    game::LevelInformationDataModule information;  // the records of the fragment levels
    auto tickets = std::make_shared<game::StandInPage>("TicketsUseUpViewModule");
    Register(tickets);
    int32_t state = -1;
    game::ResultNeighbours::SetTicketsOpenState = [&state](int32_t s) { state = s; };
    struct Case {
        int32_t level;
        int32_t percent;
        int32_t freePlays;
        bool towerRun;
        int32_t state;
    };
    // At level 46, 80 percent passes: with one free play left the state is 2, with none it is 1.
    // At 79 percent, no plays left gives 0 and two left give no popup. Level 49 passes at 62 and
    // ignores the free plays, so 61 with none left opens nothing. Level 1 is not locked, and a
    // tower run suppresses the popup even for a pass.
    const Case cases[] = {
        {46, 80, 1, false, 2}, {46, 80, 0, false, 1}, {46, 79, 0, false, 0}, {46, 79, 2, false, -1},
        {49, 62, 0, false, 2}, {49, 61, 0, false, -1}, {1, 100, 0, false, -1}, {46, 80, 1, true, -1},
    };
    for (const Case& c : cases) {
        SetLevel(c.level);
        // The hook is not called when no popup is due, so the -1 set here has to survive as the
        // answer; a value left from the previous case would hide a mistake.
        state = -1;
        tickets->opens = 0;
        game::LevelInformationDataModule::m_freePlaysLeft = c.freePlays;
        game::LevelExternals::IsTowerRun = [tower = c.towerRun] { return tower; };
        OpenAfter(c.percent);
        EXPECT_EQ(state, c.state) << c.level << " " << c.percent << " " << c.freePlays;
        // State and page go together: a state of 0 or more means exactly one opening, and -1 means
        // none.
        EXPECT_EQ(tickets->opens, c.state < 0 ? 0 : 1) << c.level << " " << c.percent << " " << c.freePlays;
        // A locked information level shows its free plays left above the balls.
        EXPECT_EQ(Shown("container_tickets"), c.level == 46 && !c.towerRun) << c.level;
        if (c.level == 46 && !c.towerRun) {
            EXPECT_EQ(Label("container_tickets/ticket_num"), std::to_string(c.freePlays) + "/3");
            // The balls label makes room for the tickets row: it stands at -140 with the row and
            // moves to -160 when the row goes.
            EXPECT_EQ(LocalY("label_remain_balls"), -140.0f);
        }
        views->CloseAllViews();
    }
    game::LevelInformationDataModule::m_freePlaysLeft = 0;
    // The records are static, so other tests would otherwise still find level 46 among the
    // information levels.
    game::LevelInformationDataModule::m_records.clear();
}

TEST_F(ResultNormalViewModuleTest, ACrownLevelsSurpriseBoxShowsTheRunsPickupsUnlessNoneOrAFirstCompletion) {
    // Reports every level as kind 2, which makes the current one a crown level without loading a
    // real one.
    game::CrownBoxManager::LevelKindOf = [](int32_t) { return 2; };
    struct Case {
        int32_t balls;
        int32_t shields;
        int32_t percent;
        bool shown;
    };
    // One kind of pickup is enough to show the box, and none hides it. The last case has pickups,
    // but no pass is stored for the level, so its 100 percent is a first completion and the box
    // stays hidden.
    const Case cases[] = {{2, 0, 40, true}, {0, 1, 40, true}, {0, 0, 40, false}, {2, 1, 100, false}};
    for (const Case& c : cases) {
        // Marks the start of a new run's result; otherwise the cases would count as reopenings of
        // one run.
        game::ResultNormalViewModule::OnRunHandedOver();
        game::GameManager::BallThisGame = c.balls;
        game::GameManager::ShieldThisGame = c.shields;
        OpenAfter(c.percent);
        EXPECT_EQ(Shown("SuperiseBox"), c.shown) << c.balls << " " << c.shields << " " << c.percent;
        if (c.shown) {
            EXPECT_EQ(Label("SuperiseBox/group_box_ball/box_ball_label"), "+ " + std::to_string(c.balls));
            // Both counts are shown even if one is zero: 2 balls and 0 shields read "+ 2" and "+
            // 0".
            EXPECT_EQ(Label("SuperiseBox/group_box_dun/box_dun_label"), "+ " + std::to_string(c.shields));
        }
        harness->Close("ResultNormalViewModule");
    }
    game::CrownBoxManager::LevelKindOf = nullptr;
}

TEST_F(ResultNormalViewModuleTest, TheMenuSpriteClosesEveryPageAndLeavesTheRun) {
    game::PostRecorder posts;
    game::Singleton<game::EventDispatcher>::GetInstance().AddListener(10, &posts);
    OpenAfter(40);
    TapOn("ResultNormalViewModule", "sprite_menu");
    // The recorder is a local, so it is taken off the dispatcher before the checks. An ASSERT that
    // fails leaves the function at once and would otherwise skip the removal.
    game::Singleton<game::EventDispatcher>::GetInstance().RemoveListener(10, &posts);
    EXPECT_FALSE(views->IsViewOpen("ResultNormalViewModule"));
    // Exactly one event 10 may be sent: the run is left once, not once for every page that closes.
    ASSERT_EQ(posts.posts.size(), 1u);
}

TEST_F(ResultNormalViewModuleTest, TheRunsPickupsAreGrantedWhenThePageOpens) {
    // The balances are read first and the checks compare differences, so the test does not depend
    // on what the store starts with.
    const int32_t balls = game::PropUtil::Get_Ball();
    const int32_t shields = game::PropUtil::Get_Shield();
    game::GameManager::BallThisGame = 2;
    game::GameManager::ShieldThisGame = 0;
    OpenAfter(40);
    EXPECT_EQ(game::PropUtil::Get_Ball(), balls + 2);
    EXPECT_EQ(game::PropUtil::Get_Shield(), shields);
}

// The page comes back for the same run in several ways; the run's pickups are granted once, and
// the next run's hand-over grants that run's.
TEST_F(ResultNormalViewModuleTest, TheRunsPickupsAreGrantedOncePerRunHoweverOftenThePageOpens) {
    // The balances before the first opening are the base for all later checks, so each sum shows
    // the total granted so far.
    const int32_t balls = game::PropUtil::Get_Ball();
    const int32_t shields = game::PropUtil::Get_Shield();
    game::GameManager::BallThisGame = 2;
    game::GameManager::ShieldThisGame = 1;
    OpenAfter(40);
    harness->Open("ResultNormalViewModule");  // opened again while open
    harness->Close("ResultNormalViewModule");
    harness->Open("ResultNormalViewModule");  // closed and opened again
    // Three openings have passed, yet the balls rose by 2 and not by 6, which shows that reopening
    // grants nothing.
    EXPECT_EQ(game::PropUtil::Get_Ball(), balls + 2);
    EXPECT_EQ(game::PropUtil::Get_Shield(), shields + 1);
    harness->Close("ResultNormalViewModule");
    // The hand-over allows granting again. Without it the next opening would still count as the
    // same run and its 3 balls would be lost.
    game::ResultNormalViewModule::OnRunHandedOver();  // the next run ends
    game::GameManager::BallThisGame = 3;
    game::GameManager::ShieldThisGame = 0;
    harness->Open("ResultNormalViewModule");
    // The two runs add up to 2 + 3 = 5 balls. The shield from the first run stays at +1, because
    // the second run brought none.
    EXPECT_EQ(game::PropUtil::Get_Ball(), balls + 5);
    EXPECT_EQ(game::PropUtil::Get_Shield(), shields + 1);
}

TEST_F(ResultNormalViewModuleTest, TheFreeVideoButtonWithoutAVideoShowsTheNoVideoDialog) {
    UseUpLives();
    // No offline hook is set here, so the lack of a video comes to light at the tap, with a
    // dialog, rather than by hiding the button as in the offline cases.
    engine::AdMediation::SetRewardedVideoReady(false);
    OpenAfter(40);
    TapOn("ResultNormalViewModule", "container_bottom_btn/btn_video_free");
    // The text can be read only from an open dialog, so the test stops here if it did not appear.
    ASSERT_TRUE(views->IsViewOpen("DialogYesViewModule"));
    EXPECT_EQ(LabelText("DialogYesViewModule", "getfreeleabel"), Text(72));
}

TEST_F(ResultNormalViewModuleTest, BallsBackActOnlyWhileTheCountdownPageIsOpen) {
    OpenAfter(40);
    harness->Close("ResultNormalViewModule");
    // Event 11 brings the page back only over an open countdown page. None is open here, so the
    // closed page has to ignore it.
    game::Singleton<game::EventDispatcher>::GetInstance().Dispatch(game::EventMessage(11));
    EXPECT_FALSE(views->IsViewOpen("ResultNormalViewModule"));
}

}  // namespace
}  // namespace resulttest
