/*
 * Exercises the page that pays out the reward of a level's first completion, a count of balls or
 * shields plus a key. The reward has two halves: the first is paid by a button, the back key or
 * event 74, and the second only after a watched video. Payment happens at once, while the fly, the
 * counters and the closing follow on timers, so tests compare the totals first and then step time.
 * Much of the checking is that no path pays a half twice, even when the video reports late, twice
 * or not at all. The reward is fixed beforehand by a list that leaves the draw no choice.
 */
#include "ResultPagesFixture.h"

#include "ball/props/PropsShield.h"
#include "engine/scene/Physics.h"
#include "engine/store/KeyValueStore.h"
#include "persistence/SafePrefs.h"
#include "engine/runtime/Format.h"
#include "engine/ui/UILabel.h"
#include "run/RunTuning.h"

namespace resulttest {
namespace {

using game::PropUtil;
constexpr const char* kView = "ResultDoubleRewardViewModule";
constexpr const char* kDialog = "DialogViewModule";

class ResultDoubleRewardViewModuleTest : public ResultPagesFixture {
protected:
    void SetUp() override {
        ResultPagesFixture::SetUp();
        game::SafePrefs::SetInt("PPHRG_RateGame", 1);  // the rating was offered before, unless a test says otherwise
        // The hook reads the fixture's member at each draw, so assigning rewardList is enough to
        // change the next reward.
        game::ResultDataModule::ResultRewardList = [this] { return rewardList; };
    }
    std::string W(const std::string& path) const { return P(kView, path); }
    bool Shown(const std::string& path) const { return harness->IsShown(W(path)); }
    // A first completion of level 1 with the reward the list draws: "1,10" with the first
    // entry at 99, "3,1" with the third.
    void OpenWith(const char* list, bool video) {
        // The list and the video's readiness must be in place before the page opens, since the
        // reward and the choice of buttons are settled then.
        rewardList = list;
        engine::AdMediation::SetRewardedVideoReady(video);
        EndRun(100);
        harness->Open(kView);
    }
    struct Counts {
        int32_t balls, shields, keys;
    };
    // Tests take a snapshot once the page is open and compare differences, so the stock the player
    // starts with does not matter.
    static Counts Now() { return {PropUtil::Get_Ball(), PropUtil::Get_Shield(), PropUtil::Get_YaoShi()}; }

    std::string rewardList = "99,0,0,0,0";
};

// Draws run from 1 to 99. With 99 first, each falls within the first sum; with 99 third, the sums
// are 0, 0, 99 and each falls to the third entry.
constexpr const char* kBalls = "99,0,0,0,0";
constexpr const char* kShields = "0,0,99,0,0";

TEST_F(ResultDoubleRewardViewModuleTest, OpeningShowsTheRewardAndMarksTheLevelPassed) {
    OpenWith(kBalls, true);
    EXPECT_EQ(doubleReward->rewardText(), "1,10");
    EXPECT_EQ(harness->Text(W("reward/sprite_reward_unknown/label_unknown_count")), "10");
    EXPECT_EQ(harness->Sprite(W("reward/sprite_reward_unknown/sprite_unknown")), "ball_1");
    // The pass mark is written at opening, before any reward is taken, so leaving early does not
    // lose it.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Pass_Level1", 0), 1);
    EXPECT_EQ(log.Count(67), 1);
    EXPECT_TRUE(Shown("btn_double_prize"));
    EXPECT_TRUE(Shown("btn_quit"));
    EXPECT_FALSE(Shown("btn_get"));
    EXPECT_EQ(harness->Text(W("btn_double_prize/label_double_prize")), Text(109));
    EXPECT_EQ(harness->Text(W("btn_quit/label_quit")), Text(110));
    // The reveal: the icon at 0.2 s, the key at 0.4 s.
    EXPECT_FALSE(Shown("reward/sprite_reward_unknown"));
    // 0.25 s lies between the two reveal times and 0.45 s after both, so the order of the reveal
    // is checked as well.
    harness->Seconds(0.25f);
    EXPECT_TRUE(Shown("reward/sprite_reward_unknown"));
    EXPECT_FALSE(Shown("reward/sprite_reward_key"));
    harness->Seconds(0.2f);
    EXPECT_TRUE(Shown("reward/sprite_reward_key"));
}

TEST_F(ResultDoubleRewardViewModuleTest, GetGrantsOnceFliesRefreshesTheCountersThenGoesOn) {
    OpenWith(kShields, false);
    EXPECT_TRUE(Shown("btn_get"));
    EXPECT_FALSE(Shown("btn_double_prize"));
    const Counts before = Now();
    TapOn(kView, "btn_get");
    // The totals change at the tap itself; the fly that follows is only for show.
    EXPECT_EQ(Now().shields, before.shields + 1);
    EXPECT_EQ(Now().keys, before.keys + 1);
    EXPECT_EQ(Now().balls, before.balls);
    EXPECT_TRUE(Shown("sprite_fly_shield"));
    EXPECT_TRUE(Shown("sprite_fly_key"));
    harness->Seconds(1.4f);
    // The label still shows the old number while the fly is under way, though the key is already
    // owned.
    EXPECT_NE(harness->Text(W("sprite_title_key/label_key_num")), " X " + std::to_string(Now().keys));
    harness->Seconds(0.2f);  // 1.5 s after the fly began
    EXPECT_EQ(harness->Text(W("sprite_title_key/label_key_num")), " X " + std::to_string(Now().keys));
    EXPECT_EQ(harness->Text(W("sprite_title_shield/label_shield_num")),
              " X " + std::to_string(game::PropsShield::ShieldLeft()));
    EXPECT_TRUE(harness->IsOpen(kView));
    harness->Seconds(0.5f);  // the fly has landed: the page goes on (level 2 is not playable: home)
    EXPECT_FALSE(harness->IsOpen(kView));
    EXPECT_EQ(log.Count(10), 1);
    // The page has closed by now, but the grant is remembered and a direct call pays nothing.
    doubleReward->GrantReward(true);  // after a grant nothing more
    EXPECT_EQ(Now().shields, before.shields + 1);
}

TEST_F(ResultDoubleRewardViewModuleTest, TheDoublingVideoDecidesTheSecondHalf) {
    struct Case {
        const char* name;
        engine::AdMediation::VideoOutcome outcome;
        int32_t times;  // of the count and the key, in all
        bool marks;
    };
    // The first half is 10 balls and one key at the press. Only a watched video adds the same
    // again, for 20 balls and two keys; the other outcomes leave the first half untouched.
    const Case cases[] = {
        {"watched", engine::AdMediation::VideoOutcome::Rewarded, 2, true},
        {"closed early", engine::AdMediation::VideoOutcome::Closed, 1, false},
        {"failed", engine::AdMediation::VideoOutcome::Failed, 1, false},
    };
    engine::AdMediation::callbackDelayFrames = 30;  // the video plays for half a second
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenWith(kBalls, true);
        const Counts before = Now();
        engine::AdMediation::ScriptNextVideo(c.outcome);
        TapOn(kView, "btn_double_prize");
        EXPECT_EQ(Now().balls, before.balls + 10);  // the single half at the press, without a fly
        EXPECT_FALSE(Shown("sprite_fly_ball"));
        // The result arrives on the 30th frame, and the fly starts only then, because until that
        // moment it is not known whether the reward doubles.
        harness->Step(30);
        EXPECT_EQ(Now().balls, before.balls + 10 * c.times);
        EXPECT_EQ(Now().keys, before.keys + c.times);
        EXPECT_EQ(Shown("reward/sprite_reward_unknown/sprite_unknownx2"), c.marks);
        EXPECT_TRUE(Shown("sprite_fly_ball"));  // one fly in every case
        harness->Seconds(2.0f);
        EXPECT_FALSE(harness->IsOpen(kView));
        views->CloseAllViews();
        harness->Step();
    }
}

// The ad may never report back (no connection at show time): the page still goes on.
TEST_F(ResultDoubleRewardViewModuleTest, AMissingVideoResultTimesOutToTheSinglePath) {
    // A delay far longer than the test steps through means that no result arrives by itself.
    engine::AdMediation::callbackDelayFrames = 1000000;
    OpenWith(kBalls, true);
    const Counts before = Now();
    TapOn(kView, "btn_double_prize");
    ASSERT_TRUE(doubleReward->waitingForVideo());
    // One second before the limit the page must still be waiting. The next 1.5 s carry it half a
    // second past the limit, where the fly starts as if the video had failed.
    harness->Seconds(game::ResultDoubleRewardViewModule::kVideoResultTimeoutSeconds - 1.0f);
    EXPECT_TRUE(harness->IsOpen(kView));
    EXPECT_FALSE(Shown("sprite_fly_ball"));
    harness->Seconds(1.5f);
    EXPECT_TRUE(Shown("sprite_fly_ball"));
    harness->Seconds(2.0f);
    EXPECT_FALSE(harness->IsOpen(kView));
    EXPECT_EQ(Now().balls, before.balls + 10);
    // A success that still comes later pays the second half.
    doubleReward->OnVideoRewarded(6);
    EXPECT_EQ(Now().balls, before.balls + 20);
    EXPECT_EQ(Now().keys, before.keys + 2);
    // A repeated success finds the second half already paid.
    doubleReward->OnVideoRewarded(6);
    EXPECT_EQ(Now().balls, before.balls + 20);
}

TEST_F(ResultDoubleRewardViewModuleTest, TheBackKeyAndEventSeventyFourGrantOnlyWhatWasNotTaken) {
    OpenWith(kShields, true);
    const Counts before = Now();
    ASSERT_TRUE(game::BackKey::GrantDoubleReward);
    // The back key goes through this hook and grants with a fly, like the get button.
    game::BackKey::GrantDoubleReward();
    EXPECT_EQ(Now().shields, before.shields + 1);
    EXPECT_TRUE(Shown("sprite_fly_shield"));
    game::BackKey::GrantDoubleReward();
    Post(74);
    EXPECT_EQ(Now().shields, before.shields + 1);
    EXPECT_EQ(Now().keys, before.keys + 1);
    views->CloseAllViews();
    harness->Step();
    OpenWith(kShields, true);
    Post(74);  // leaving through the level information: granted without a fly
    // Two in all: one from the first opening and one from this one, as a new opening makes a new
    // reward available.
    EXPECT_EQ(Now().shields, before.shields + 2);
    EXPECT_FALSE(Shown("sprite_fly_shield"));
}

TEST_F(ResultDoubleRewardViewModuleTest, QuitAsksFirstAndItsNoButtonTakesTheSingleReward) {
    OpenWith(kBalls, true);
    const Counts before = Now();
    TapOn(kView, "btn_quit");
    ASSERT_TRUE(harness->IsOpen(kDialog));
    EXPECT_EQ(LabelText(kDialog, "yesButton/yesLabel"), Text(92));
    EXPECT_EQ(LabelText(kDialog, "noButton/noLabel"), Text(110));
    TapOn(kDialog, "yesButton");
    // The yes button only closes the question: nothing is granted, and quitting can be asked for
    // again.
    EXPECT_EQ(Now().balls, before.balls);
    TapOn(kView, "btn_quit");
    TapOn(kDialog, "noButton");
    EXPECT_FALSE(harness->IsOpen(kDialog));
    EXPECT_EQ(Now().balls, before.balls + 10);
    // The collider goes off with the grant, so a further tap cannot reach the button while the
    // page finishes.
    EXPECT_FALSE(Part<engine::BoxCollider>(kView, "btn_quit")->enabled());
}

TEST_F(ResultDoubleRewardViewModuleTest, APremiumPlayerGetsTheKeyAndSeesUnlimitedBalls) {
    game::PlayerProfiler::OnPremiumModePurchase();
    rewardList = kBalls;
    OpenWith(kBalls, false);
    // Only the kind is compared, because the count a premium player draws is not the point here.
    ASSERT_EQ(doubleReward->rewardText().substr(0, 2), "3,");  // premium players draw shields
    EXPECT_EQ(harness->Text(W("sprite_title_ball/label_ball_num")), " X ∞");
    EXPECT_FALSE(Shown("label_remain_balls"));
}

TEST_F(ResultDoubleRewardViewModuleTest, TheRatingIsOfferedAfterTheFirstFlyOfThePlayersLifeOnly) {
    // Removes the mark that SetUp wrote, so that this player counts as never asked.
    game::SafePrefs::DeleteKey("PPHRG_RateGame");
    int32_t rated = 0;
    game::ResultDoubleRewardViewModule::RateGame = [&rated] { ++rated; };
    OpenWith(kBalls, false);
    TapOn(kView, "btn_get");
    harness->Seconds(2.0f);
    // The fly has landed after 2 seconds, and the question now holds back the closing that would
    // otherwise follow.
    ASSERT_TRUE(harness->IsOpen(kDialog));
    EXPECT_EQ(LabelText(kDialog, "yesButton/yesLabel"), Text(32));
    EXPECT_TRUE(harness->IsOpen(kView));  // it waits for the answer
    TapOn(kDialog, "yesButton");
    EXPECT_EQ(rated, 1);
    EXPECT_FALSE(harness->IsOpen(kView));
    game::LevelExternals::ResetForTests();
    OpenWith(kBalls, false);
    TapOn(kView, "btn_get");
    harness->Seconds(2.0f);
    // The first round left its mark, so this time the page closes without asking.
    EXPECT_FALSE(harness->IsOpen(kDialog));
    EXPECT_FALSE(harness->IsOpen(kView));
}

// A shield video watched to its end pays the second half with the shield's fly; one that comes
// after the page closed pays it without.
TEST_F(ResultDoubleRewardViewModuleTest, AWatchedShieldVideoFliesTheShieldAndALateOneStillPays) {
    engine::AdMediation::callbackDelayFrames = 30;
    OpenWith(kShields, true);
    const Counts before = Now();
    TapOn(kView, "btn_double_prize");
    // The single half is paid at the press without a fly, so that there is one fly for the whole
    // reward.
    EXPECT_FALSE(Shown("sprite_fly_shield"));
    harness->Step(30);
    EXPECT_EQ(Now().shields, before.shields + 2);
    EXPECT_TRUE(Shown("sprite_fly_shield"));
    EXPECT_FALSE(Shown("sprite_fly_ball"));
    harness->Seconds(2.0f);
    views->CloseAllViews();
    harness->Step();

    engine::AdMediation::callbackDelayFrames = 1000000;
    OpenWith(kShields, true);
    TapOn(kView, "btn_double_prize");
    views->CloseAllViews();
    // The press paid the third shield and this late report pays the fourth, counted from the first
    // opening; the closed page does not stop the payment.
    doubleReward->OnVideoRewarded(6);
    EXPECT_EQ(Now().shields, before.shields + 4);
    EXPECT_EQ(Now().keys, before.keys + 4);
    doubleReward->OnVideoFailed(6);  // a second report changes nothing
    EXPECT_EQ(Now().shields, before.shields + 4);
}

// While open, a prop change rewrites the balls left and a language change the page's words.
TEST_F(ResultDoubleRewardViewModuleTest, PropAndLanguageEventsRewriteTheOpenPage) {
    OpenWith(kBalls, true);
    // Taking a life changes the number, but the label is compared only after event 19, which is
    // what rewrites it.
    game::LivesManager::TakeLife();
    Post(19);
    EXPECT_EQ(harness->Text(W("label_remain_balls")), engine::Format(Text(11), game::LivesManager::LivesLeft()));
    for (const char* path : {"btn_double_prize/label_double_prize", "btn_quit/label_quit"}) {
        // Planting a wrong text proves that the event rewrites the labels; the words from the
        // opening would pass the check by themselves.
        Object(kView, path)->GetComponent<engine::UILabel>()->text = "stale";
    }
    Post(static_cast<int32_t>(game::LocalMessageType::CC_REFRESH_LANGUAGE));
    EXPECT_EQ(harness->Text(W("btn_double_prize/label_double_prize")), Text(109));
    EXPECT_EQ(harness->Text(W("btn_quit/label_quit")), Text(110));
}

// A gift opened on the present-gift page: the collection mark goes once that ended the event.
TEST_F(ResultDoubleRewardViewModuleTest, AnOpenedGiftHidesTheCollectionMarkWhenTheEventIsOver) {
    for (const bool stillOn : {true, false}) {
        SCOPED_TRACE(stillOn);
        bool on = true;
        game::ResultNeighbours::CollectionActivityOn = [&on] { return on; };
        OpenWith(kBalls, true);
        ASSERT_TRUE(Shown("sprite_frag"));
        // The event is on at opening, so the mark is there; its state changes only now, and the
        // page looks again when the gift event arrives.
        on = stillOn;
        Post(static_cast<int32_t>(game::LocalMessageType::CC_RECEIVE_GIFT));
        EXPECT_EQ(Shown("sprite_frag"), stillOn);
        harness->Close(kView);
        // The hook refers to the local variable of this pass, so it has to go before that variable
        // does.
        game::ResultNeighbours::CollectionActivityOn = nullptr;
    }
}

}  // namespace
}  // namespace resulttest
