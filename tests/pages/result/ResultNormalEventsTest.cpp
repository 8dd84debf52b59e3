/*
 * Events posted on the shared dispatcher, and taps on widgets, drive the normal result page here,
 * and the tests then read its labels, visibility and position. A run is ended or its percent set
 * first, the page is opened by the harness or by the event under test, and then the event is sent.
 * Expectations straight after a post rely on the dispatcher delivering it before the call returns,
 * while slides and countdowns need frames or seconds stepped in between. Lives, clock, stored
 * preferences and service hooks are process-wide, so tests set what they depend on before the page
 * opens.
 */
#include "ResultFixture.h"
#include "run/RunTuning.h"

#include "engine/runtime/Format.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UITweener.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "level/LevelInformationDataModule.h"
#include "meta/shop/PlayPackageDataModule.h"
#include "platform/PlayerProfiler.h"
#include "run/LevelLauncher.h"
#include "run/LivesManager.h"
#include "pages/home/HomeFixture.h"
#include "support/pages/StandInPage.h"

namespace resulttest {
namespace {

using game::LivesManager;

// The continue countdown page as far as the normal result page sees it: open or not.
class CountdownStandIn : public game::IViewModule {
public:
    // The harness and the view manager find a page by this string, so it has to match the name the
    // tests open and query.
    std::string GetName() const override { return "ResultCountDownViewModule"; }
    void SubscribeEvents(game::EventDispatcher&) override {}
    void HandleEvent(const game::EventMessage&) override {}
    engine::GameObject* OnCreate() override { return engine::GameObject::Create("ResultCountDownUI"); }
    void OnOpen() override {}
    void OnClose() override {}
};

// Adds to the base fixture a countdown page that can be opened and a recorder for the two events
// the page itself sends in these tests, 60 and 10.
class ResultNormalEventsTest : public ResultFixture {
protected:
    void SetUp() override {
        ResultFixture::SetUp();
        Register(std::make_shared<CountdownStandIn>());
        // The recorder hears these two ids and no others, so a comparison with Ids() says nothing
        // about other events the page may post.
        game::Singleton<game::EventDispatcher>::GetInstance().AddListener(60, &posts);
        game::Singleton<game::EventDispatcher>::GetInstance().AddListener(10, &posts);
    }
    // The dispatcher is a singleton that was given a pointer to a member of this fixture, so both
    // registrations must go before the fixture is destroyed. The hook, the trial flag and the
    // lives are static too and would otherwise carry over into the next test.
    void TearDown() override {
        game::Singleton<game::EventDispatcher>::GetInstance().RemoveListener(60, &posts);
        game::Singleton<game::EventDispatcher>::GetInstance().RemoveListener(10, &posts);
        game::LevelLauncher::services.SetHomeLevelToShow = nullptr;
        game::LevelInformationDataModule::isTrialLimitStop = false;
        LivesManager::ResetForTests();
        ResultFixture::TearDown();
    }
    // Sends an event that carries nothing but its id.
    static void Post(int32_t id) { game::Singleton<game::EventDispatcher>::GetInstance().Dispatch(game::EventMessage(id)); }
    // Event 19 carries the id of the prop that changed, which lets the page treat the ticket
    // differently from other props.
    static void PostProp(int32_t prop) {
        game::Singleton<game::EventDispatcher>::GetInstance().Dispatch(game::EventMessage(19, prop));
    }
    engine::GameObject* Root() const { return views->GetViewObject("ResultNormalViewModule"); }
    engine::GameObject* Part(const std::string& path) const { return Object("ResultNormalViewModule", path); }
    // Reduces the recorded posts to their ids in order of arrival. Comparing the whole vector
    // therefore checks the number and order of posts as well as their presence: {60} fails if 60
    // came twice or if 10 came along.
    std::vector<int32_t> Ids() const {
        std::vector<int32_t> ids;
        for (const auto& post : posts.posts) {
            ids.push_back(post.id);
        }
        return ids;
    }

    game::PostRecorder posts;
};

// Out of balls the page offers only the balls video; balls from that video (event 12) or from
// the welfare gift (event 53) bring back the play button and the balls left on the open page.
TEST_F(ResultNormalEventsTest, BallsFromTheVideoOrTheWelfareGiftBringBackThePlayButton) {
    // Both ids must have the same effect, so the same steps run for each. The second pass drains
    // the balls that the first one recharged.
    for (const int32_t id : {12, 53}) {
        SCOPED_TRACE(id);
        while (LivesManager::LivesLeft() > 0) {
            LivesManager::TakeLife();
        }
        EndRun(40);
        harness->Open("ResultNormalViewModule");
        ASSERT_TRUE(harness->IsShown(PathOf("ResultNormalViewModule", "container_bottom_btn/btn_video_free")));
        ASSERT_FALSE(harness->IsShown(PathOf("ResultNormalViewModule", "container_bottom_btn/btn_play")));
        // The balls are added before the event is posted: the event brings no count, and the page
        // reads the lives again when it arrives.
        LivesManager::RechargeLives(game::RunTuning::LivesPerVideo);
        Post(id);
        EXPECT_TRUE(harness->IsShown(PathOf("ResultNormalViewModule", "container_bottom_btn/btn_play")));
        EXPECT_FALSE(harness->IsShown(PathOf("ResultNormalViewModule", "container_bottom_btn/btn_video_free")));
        EXPECT_EQ(LabelText("ResultNormalViewModule", "label_remain_balls"),
                  engine::Format(Text(11), LivesManager::LivesLeft()));
        // Closing here makes the next id start from a fresh opening in the out-of-balls state.
        harness->Close("ResultNormalViewModule");
    }
}

TEST_F(ResultNormalEventsTest, ThePropEventRefreshesTheBallsLabelAndTheCorvaneTicketMovesIt) {
    EndRun(40);
    harness->Open("ResultNormalViewModule");
    // Taking a life behind the open page leaves its label out of date, so the match below can only
    // come from the event's refresh.
    LivesManager::TakeLife();
    // Puts the page by hand into the layout of a locked level: tickets row on and the balls label
    // at -140. Level 1 would not show this row by itself.
    Part("container_tickets")->SetActive(true);
    Part("label_remain_balls")->transform()->SetLocalPosition(engine::Vector3{0.0f, -140.0f, 0.0f});
    PostProp(game::PropUtil::ID_SHIELD);
    EXPECT_EQ(LabelText("ResultNormalViewModule", "label_remain_balls"), engine::Format(Text(11), LivesManager::LivesLeft()));
    EXPECT_TRUE(Part("container_tickets")->activeSelf());  // another prop leaves the tickets row
    EXPECT_EQ(Part("label_remain_balls")->transform()->localPosition(), (engine::Vector3{0.0f, -140.0f, 0.0f}));
    // The purchase is recorded before the event, so the page already finds it when the ticket's id
    // arrives. The row then goes and the label drops from -140 to -160.
    game::PlayerProfiler::OnPremiumModePurchase();
    PostProp(game::PropUtil::ID_UNLOCK_ALONE_BY_CORVANE);
    EXPECT_FALSE(Part("container_tickets")->activeSelf());
    EXPECT_EQ(Part("label_remain_balls")->transform()->localPosition(), (engine::Vector3{0.0f, -160.0f, 0.0f}));
}

TEST_F(ResultNormalEventsTest, BallsBackWhileTheCountdownPageIsInFrontSlideThePageBackFromAbove) {
    EndRun(40);
    harness->Open("ResultNormalViewModule");
    // The resting position is taken before anything slides and serves as the reference for both
    // the start and the end of the slide.
    const engine::Vector3 place = Root()->transform()->localPosition();
    // Closed and the countdown page not open: nothing.
    harness->Close("ResultNormalViewModule");
    Post(11);
    EXPECT_FALSE(views->IsViewOpen("ResultNormalViewModule"));
    Register(std::make_shared<game::StandInPage>("ResultWelfareViewModule"));
    harness->Open("ResultCountDownViewModule");
    harness->Open("ResultWelfareViewModule");  // the countdown page's welfare gift was offered
    // The same event as before, now with the countdown page open. It has to close the welfare page
    // and reopen the result page.
    Post(11);
    ASSERT_TRUE(views->IsViewOpen("ResultNormalViewModule"));
    EXPECT_FALSE(views->IsViewOpen("ResultWelfareViewModule"));
    // The slide starts 1500 above the resting place, and no frame has run since the post, so the
    // start is exact. After 0.6 seconds the page must be back at the saved place.
    EXPECT_FLOAT_EQ(Root()->transform()->localPosition().y, place.y + 1500.0f);
    Seconds(0.6f);
    EXPECT_EQ(Root()->transform()->localPosition(), place);
}

TEST_F(ResultNormalEventsTest, TheArrowOpensTheCountdownPageAndSlidesThePageUpAndAway) {
    EndRun(40);
    harness->Open("ResultNormalViewModule");  // the first result: the arrow shows
    const engine::Vector3 place = Root()->transform()->localPosition();
    TapOn("ResultNormalViewModule", "Arrow/arrowTP");
    EXPECT_TRUE(views->IsViewOpen("ResultCountDownViewModule"));
    // Opening the countdown page posts 60 once. Event 10, which leaves the run, must not come with
    // it.
    EXPECT_EQ(Ids(), std::vector<int32_t>{60});
    // The welfare popup is held back while the page slides and allowed again once the slide has
    // closed it, as the last line checks.
    EXPECT_FALSE(data->m_welfarePopAllowed);
    // The 0.6 seconds are split so that one check falls in the middle of the slide, with the page
    // higher but still moving, and the other after its end.
    Seconds(0.3f);
    EXPECT_GT(Root()->transform()->localPosition().y, place.y);
    Seconds(0.3f);
    EXPECT_FALSE(views->IsViewOpen("ResultNormalViewModule"));
    EXPECT_TRUE(data->m_welfarePopAllowed);
}

// Each opening's arrow slides the page from where it stands by the same distance: reopened,
// it does not start further away.
TEST_F(ResultNormalEventsTest, EveryOpeningsArrowSlidesThePageAsFarAsTheFirst) {
    EndRun(40);
    std::vector<float> rises;
    for (int opening = 0; opening < 3; ++opening) {
        // Opening the page stores 1 under this key, which would hide the arrow from the second
        // round on.
        engine::PlayerPrefs::SetInt("MMFIRSTRESULT", 0);  // the arrow shows again
        harness->Open("ResultNormalViewModule");
        // The rise is measured from where this opening stands, so a page left displaced by an
        // earlier slide does not distort the number.
        const float y = Root()->transform()->localPosition().y;
        TapOn("ResultNormalViewModule", "Arrow/arrowTP");
        // A quarter of a second catches the page in mid-slide; the 0.35 seconds that follow
        // complete the 0.6 after which it must be closed.
        Seconds(0.25f);
        rises.push_back(Root()->transform()->localPosition().y - y);
        Seconds(0.35f);
        ASSERT_FALSE(views->IsViewOpen("ResultNormalViewModule"));
        harness->Close("ResultCountDownViewModule");
    }
    // Within a frame's travel (a tween's first play starts a frame later); an end carried over
    // from the last slide would double the distance.
    EXPECT_GT(rises[0], 100.0f);
    // The first rise gets the wide margin because its tween starts later: a rise of 400 would
    // allow 40 of difference, while a doubled one would be off by 400. Rounds two and three both
    // replay an existing tween, so they must agree within 0.5.
    EXPECT_NEAR(rises[1], rises[0], 0.1f * rises[0]);
    EXPECT_NEAR(rises[2], rises[1], 0.5f);
}

TEST_F(ResultNormalEventsTest, TheEndOfALockedLevelsFreePartOpensThePageOverTheRun) {
    EXPECT_FALSE(views->IsViewOpen("ResultNormalViewModule"));
    // The run's percent is set without ending the run, because event 73 itself has to stop it,
    // store the percent and open the page.
    SetRunPercent(30);
    Post(73);  // the page need not be open
    EXPECT_TRUE(views->IsViewOpen("ResultNormalViewModule"));
    EXPECT_TRUE(game::LevelInformationDataModule::isTrialLimitStop);
    EXPECT_TRUE(game::GameManager::GamePaused);
    EXPECT_EQ(game::WorldProgressStore::GetLastPercent(), 30);  // the percent was stored
    // The pause flag is static and would stay set for later tests.
    game::GameManager::GamePaused = false;
}

TEST_F(ResultNormalEventsTest, NextWithoutTheNextLevelsFilesGoesHomeWithThatLevelSelected) {
    int32_t shown = -1;
    // The hook writes to a local of this test, so it must not outlive it for long; TearDown clears
    // it.
    game::LevelLauncher::services.SetHomeLevelToShow = [&shown](int32_t level) { shown = level; };
    // A stored pass turns a run of 100 into a repeated completion, which is what makes the next
    // button appear.
    engine::PlayerPrefs::SetInt("Pass_Level1", 1);
    EndRun(100);
    harness->Open("ResultNormalViewModule");
    TapOn("ResultNormalViewModule", "container_bottom_btn/btn_next");
    EXPECT_EQ(shown, game::GameManager::GetNextWorldNum());
    EXPECT_EQ(Ids(), std::vector<int32_t>{10});
    EXPECT_FALSE(views->IsViewOpen("ResultNormalViewModule"));
}

// The purchase time is stamped in UTC: west or east of UTC the countdown shows the same time left
// and ends when the package does.
TEST_F(ResultNormalEventsTest, AnActivePlayPackageCountsDownItsDayInPlaceOfTheBallsLeft) {
    for (const double offsetHours : {0.0, -7.0, 9.0}) {
        SCOPED_TRACE(offsetHours);
        // The offset changes the local time while the set moment stays in UTC. Reading the stamp
        // as local time would move the end by 7 or 9 hours and break the labels below.
        engine::Clock::SetLocalOffsetForTests(engine::TimeSpan::FromHours(offsetHours));
        engine::Clock::SetNowForTests(engine::DateTime(2026, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc));
        game::PlayPackageDataModule::Write({true, "2026-03-01 10:30:00"});
        EndRun(40);
        harness->Open("ResultNormalViewModule");
        // The countdown is brought up to date as frames pass, so frames are stepped after the
        // opening and after each clock change.
        harness->Step(2);
        EXPECT_TRUE(Part("container_unlimited_ball_time")->activeSelf());
        // Bought at 10:30, the package lasts until 10:30 the next day. At 12:00, 1:30 of the 24
        // hours is gone, which leaves 22:30:00.
        EXPECT_EQ(LabelText("ResultNormalViewModule", "container_unlimited_ball_time/unlimited_ball_time"), "22:30:00");
        // One second before the end, followed below by one second after it, to pin the switch to
        // the exact moment.
        engine::Clock::SetNowForTests(engine::DateTime(2026, 3, 2, 10, 29, 59, engine::DateTimeKind::Utc));
        harness->Step(2);
        EXPECT_EQ(LabelText("ResultNormalViewModule", "container_unlimited_ball_time/unlimited_ball_time"), "00:00:01");
        engine::Clock::SetNowForTests(engine::DateTime(2026, 3, 2, 10, 30, 1, engine::DateTimeKind::Utc));
        harness->Step(2);  // the day is over: the balls left again
        EXPECT_FALSE(Part("container_unlimited_ball_time")->activeSelf());
        EXPECT_TRUE(Part("label_remain_balls")->activeSelf());
        EXPECT_EQ(LabelText("ResultNormalViewModule", "label_remain_balls"),
                  engine::Format(Text(11), LivesManager::LivesLeft()));
        harness->Close("ResultNormalViewModule");
    }
}

// The clock watch found the clock set back: the play package is void, so the page shows the
// balls left in place of its countdown.
TEST_F(ResultNormalEventsTest, TheClockSetBackReplacesThePlayPackageCountdownByTheBallsLeft) {
    // At 12:00 the package is 1:30 old and still runs, so the countdown is up before the event
    // comes.
    engine::Clock::SetNowForTests(engine::DateTime(2026, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc));
    game::PlayPackageDataModule::Write({true, "2026-03-01 10:30:00"});
    EndRun(40);
    harness->Open("ResultNormalViewModule");
    harness->Step(2);
    ASSERT_TRUE(Part("container_unlimited_ball_time")->activeSelf());
    // The clock itself is not moved here: the message alone must end the countdown, although the
    // package's day is not over.
    Post(static_cast<int32_t>(game::LocalMessageType::CC_CHANGE_TIME_FORWARD));
    harness->Step(2);
    EXPECT_FALSE(Part("container_unlimited_ball_time")->activeSelf());
    EXPECT_TRUE(Part("label_remain_balls")->activeSelf());
    EXPECT_EQ(LabelText("ResultNormalViewModule", "label_remain_balls"),
              engine::Format(Text(11), LivesManager::LivesLeft()));
}

// A gift opened on the present-gift page: the collection mark goes once that ended the event.
TEST_F(ResultNormalEventsTest, AnOpenedGiftHidesTheCollectionMarkWhenTheEventIsOver) {
    // The case with the event still on shows that a gift alone does not hide the mark.
    for (const bool stillOn : {true, false}) {
        SCOPED_TRACE(stillOn);
        bool on = true;
        // The lambda holds a reference to the flag, so changing the flag later changes the answer
        // the open page gets when it asks again.
        game::ResultNeighbours::CollectionActivityOn = [&on] { return on; };
        EndRun(40);
        harness->Open("ResultNormalViewModule");
        ASSERT_TRUE(harness->IsShown(PathOf("ResultNormalViewModule", "sprite_frag")));
        on = stillOn;
        Post(static_cast<int32_t>(game::LocalMessageType::CC_RECEIVE_GIFT));
        EXPECT_EQ(harness->IsShown(PathOf("ResultNormalViewModule", "sprite_frag")), stillOn);
        harness->Close("ResultNormalViewModule");
        // The hook refers to a variable of this loop pass and has to be cleared before that
        // variable goes out of scope.
        game::ResultNeighbours::CollectionActivityOn = nullptr;
    }
}

TEST_F(ResultNormalEventsTest, UnlimitedBallsBoughtRebuildTheListAndTheBackKeyStopsTheSlide) {
    LivesManager::RechargeLives(1);
    while (LivesManager::LivesLeft() > 0) {
        LivesManager::TakeLife();
    }
    EndRun(40);
    harness->Open("ResultNormalViewModule");
    // Without balls the page builds no recommendations, so the list that appears after event 13
    // must have been built by that event.
    EXPECT_TRUE(page->recommendItems().empty());
    LivesManager::RechargeLives(15);
    Post(13);
    EXPECT_FALSE(page->recommendItems().empty());
    EXPECT_TRUE(Part("container_bottom_btn/btn_play")->activeSelf());
    // Starts the upward slide that would normally close the page about half a second later.
    TapOn("ResultNormalViewModule", "Arrow/arrowTP");
    Post(63);  // the back key leaves the run
    auto* tween = Root()->GetComponent<engine::TweenPosition>();
    ASSERT_NE(tween, nullptr);
    // The tween is stopped rather than finished. Had it run on, its end would have closed the page
    // within the 0.6 seconds stepped below.
    EXPECT_FALSE(tween->enabled());
    Seconds(0.6f);
    EXPECT_TRUE(views->IsViewOpen("ResultNormalViewModule"));  // no slide, no close
}

}  // namespace
}  // namespace resulttest
