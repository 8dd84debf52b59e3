#include <gtest/gtest.h>

#include "RewardsFixture.h"
#include "engine/device/AdMediation.h"
#include "level/LevelExternals.h"
#include "meta/rewards/StartWelfareDataModule.h"
#include "meta/rewards/StartWelfareViewModule.h"
#include "persistence/EncodeConfig.h"
#include "platform/ADUtils.h"

namespace game {
namespace {

using Key = EncodeConfig::Key;
constexpr const char* kPage = "StartWelfareViewModule";

class StartWelfareTest : public RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        rules = AddModule<StartWelfareDataModule>();
        page = AddView<StartWelfareViewModule>();
        Listen(LocalMessageType::CC_ON_OPEN_START_WELFARE);
        engine::AdMediation::SetRewardedVideoReady(true);
        StartWelfareDataModule::IsNewUser = [this] { return newUser; };
        StartWelfareDataModule::RoleFragTrialPending = [this] { return trialPending; };
        LevelExternals::IsTowerRun = [this] { return towerRun; };
    }
    void TearDown() override {
        StartWelfareDataModule::IsNewUser = nullptr;
        StartWelfareDataModule::RoleFragTrialPending = nullptr;
        LevelExternals::IsTowerRun = nullptr;
        RewardsFixture::TearDown();
    }
    static std::string Day(engine::DateTime at) { return DateTimeUtils::FormatDateTime(at, "yyyy-MM-dd"); }

    std::shared_ptr<StartWelfareDataModule> rules;
    std::shared_ptr<StartWelfareViewModule> page;
    bool newUser = false;
    bool trialPending = false;
    bool towerRun = false;
};

// Each condition alone keeps the offer away; only the video conditions leave the check
// without them standing, so the run can still count the start.
TEST_F(StartWelfareTest, TheOfferNeedsEveryConditionAndTheVideoOnesOnlyForTheFullCheck) {
    struct Case {
        const char* what;
        bool online, video, tower, trial;
        int32_t offersToday;
        bool mayShow, withoutVideo;
    };
    const std::vector<Case> cases = {
        {"all hold", true, true, false, false, 0, true, true},
        {"offline", false, true, false, false, 0, false, true},
        {"no video", true, false, false, false, 0, false, true},
        {"tower run", true, true, true, false, 0, false, false},
        {"trial page due", true, true, false, true, 0, false, false},
        {"two of three used", true, true, false, false, 2, true, true},
        {"the day's offers used", true, true, false, false, 3, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Application::SetInternetReachability(c.online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                               : engine::NetworkReachability::NotReachable);
        engine::AdMediation::SetRewardedVideoReady(c.video);
        towerRun = c.tower;
        trialPending = c.trial;
        EncodeConfig::SetConfigUnecode(Key::KEY_START_WELFARE_PAGE_DATE, Day(Now()));
        SafePrefs::SetInt("KEY_START_WELFARE_PAGE_COUNT", c.offersToday);
        EXPECT_EQ(rules->MayShow(), c.mayShow);
        EXPECT_EQ(rules->MayShowWithoutVideo(), c.withoutVideo);
    }
}

// The count is the day's: yesterday's offers, or a day that does not read as one (logged),
// leave the whole allowance; advancing stores the count with today's date.
TEST_F(StartWelfareTest, TheDaysOfferCountStartsAgainOnAnotherOrAnUnreadableDay) {
    for (const std::string& stored : {Day(Now().AddDays(-1)), std::string("14.03.2026"), std::string()}) {
        SCOPED_TRACE(stored);
        EncodeConfig::SetConfigUnecode(Key::KEY_START_WELFARE_PAGE_DATE, stored);
        SafePrefs::SetInt("KEY_START_WELFARE_PAGE_COUNT", 3);
        EXPECT_EQ(rules->StartCount(), 0);
        EXPECT_TRUE(rules->MayShowWithoutVideo());
        recorder->Forget();
        rules->AdvanceStartCounter();
        EXPECT_EQ(rules->StartCount(), 1);
        EXPECT_EQ(EncodeConfig::GetConfigUnecode(Key::KEY_START_WELFARE_PAGE_DATE, ""), Day(Now()));
        EXPECT_EQ(recorder->Transactions().size(), 1u);
        EXPECT_FALSE(recorder->Transactions().contains(0));
    }
    EXPECT_TRUE(log.Contains("\"14.03.2026\", no date"));
}

// At start-up a new day clears the shield-ad flag (an ad of a shield scene sets it), and a new
// player gets nine offers a day.
TEST_F(StartWelfareTest, StartUpClearsYesterdaysShieldAdFlagAndANewPlayerGetsNineOffers) {
    Post(LocalMessageType::CC_SHOW_NORMAL_DUN_AD);
    EXPECT_TRUE(rules->ShieldAdShownToday());
    Post(LocalMessageType::CC_GAME_START_INIT);
    EXPECT_FALSE(rules->ShieldAdShownToday()) << "the first start-up of a day";
    Post(LocalMessageType::CC_SHOW_NORMAL_DUN_AD);
    Post(LocalMessageType::CC_GAME_START_INIT);
    EXPECT_TRUE(rules->ShieldAdShownToday()) << "the same day";
    EXPECT_EQ(rules->m_startThreshold, StartWelfareDataModule::kStartThreshold);
    SetNow(kStart.AddDays(1));
    newUser = true;
    Post(LocalMessageType::CC_GAME_START_INIT);
    EXPECT_FALSE(rules->ShieldAdShownToday());
    EXPECT_EQ(rules->m_startThreshold, 9);
}

// The shield-ad flag and the last active day are stored enciphered; the plain values of an
// earlier build are read as they stand and stored enciphered from then on.
TEST_F(StartWelfareTest, TheShieldAdFlagAndTheActiveDayAreStoredEnciphered) {
    const auto raw = [](const char* key) { return EncodeConfig::GetConfigUnecode(key, ""); };
    Post(LocalMessageType::CC_GAME_START_INIT);
    Post(LocalMessageType::CC_SHOW_NORMAL_DUN_AD);
    EXPECT_EQ("1", EncodeConfig::getConfig("KEY_SHOW_DUN_AD", ""));
    EXPECT_EQ(Day(Now()), EncodeConfig::getConfig("KEY_LATEST_ACTIVE_DATE", ""));
    EXPECT_NE("1", raw("KEY_SHOW_DUN_AD"));
    EXPECT_NE(Day(Now()), raw("KEY_LATEST_ACTIVE_DATE"));
    EXPECT_TRUE(rules->ShieldAdShownToday());

    struct Case {
        std::string day;
        const char* flag;
        bool shownAfterStartUp;
    };
    const Case earlier[] = {{Day(Now()), "1", true}, {Day(Now().AddDays(-1)), "1", false}, {Day(Now()), "0", false}};
    for (const Case& c : earlier) {
        SCOPED_TRACE(c.day + " " + c.flag);
        EncodeConfig::SetConfigUnecode(Key::KEY_LATEST_ACTIVE_DATE, c.day);
        EncodeConfig::SetConfigUnecode(Key::KEY_SHOW_DUN_AD, c.flag);
        log.Clear();
        Post(LocalMessageType::CC_GAME_START_INIT);
        EXPECT_EQ(c.shownAfterStartUp, rules->ShieldAdShownToday());
        EXPECT_EQ(Day(Now()), EncodeConfig::getConfig("KEY_LATEST_ACTIVE_DATE", ""));
        EXPECT_NE(Day(Now()), raw("KEY_LATEST_ACTIVE_DATE"));
        EXPECT_NE(c.flag, raw("KEY_SHOW_DUN_AD"));
        EXPECT_FALSE(log.Contains("Decrypt By DES is error"));
    }
}

// Each run's first press counts a run.
TEST_F(StartWelfareTest, EachRunStartIsCounted) {
    Post(LocalMessageType::CC_ON_GAMEPLAY_START);
    Post(LocalMessageType::CC_ON_GAMEPLAY_START);
    EXPECT_EQ(2, rules->m_runCount);
}

// The page counts its showing, and its video, whose reward the ad policy routes here, gives
// the shield once, in one store write, closes the page and has the overlay put the shield on
// (56). The ad policy's success event alone gives nothing.
TEST_F(StartWelfareTest, ThePageCountsItsShowingAndItsVideoGivesAShieldThatIsPutOnAsItCloses) {
    SetText(264, "Bonus gift");
    harness->Open(kPage);
    EXPECT_EQ(rules->StartCount(), 1);
    EXPECT_EQ(LabelText(kPage, "label_title"), "Bonus gift");
    EXPECT_EQ(LabelText(kPage, "sprite_gift/label_gift"), Text(84));
    const int32_t shields = PropUtil::Get_Shield();
    Post(LocalMessageType::CC_AD_VIDEO_SUCCESS, int32_t{StartWelfareViewModule::kVideoScene});
    EXPECT_EQ(PropUtil::Get_Shield(), shields);
    EXPECT_TRUE(views->IsViewOpen(kPage));
    recorder->Forget();
    TapOn(kPage, "btn_video");
    harness->Step(2);  // the stand-in's video reports a frame later
    EXPECT_EQ(PropUtil::Get_Shield(), shields + 1);
    EXPECT_FALSE(views->IsViewOpen(kPage));
    EXPECT_EQ(posted.Count(LocalMessageType::CC_ON_OPEN_START_WELFARE), 1);
    EXPECT_TRUE(rules->ShieldAdShownToday()) << "the free-shield scene is a shield scene";
}

// Closed without the video, or before its reward comes, nothing is given and nothing is put
// on; event 64 changes the gift to three balls or a revive.
TEST_F(StartWelfareTest, ClosingWithoutTheVideoGivesNothingAndEvent64ChangesTheGift) {
    const int32_t shields = PropUtil::Get_Shield();
    for (const bool videoPlaying : {false, true}) {
        SCOPED_TRACE(videoPlaying);
        engine::AdMediation::callbackDelayFrames = 3;
        harness->Open(kPage);
        if (videoPlaying) {
            TapOn(kPage, "btn_video");
        }
        TapOn(kPage, "close");
        harness->Step(5);
        engine::AdMediation::callbackDelayFrames = 1;
        EXPECT_FALSE(views->IsViewOpen(kPage));
        EXPECT_EQ(PropUtil::Get_Shield(), shields);
        EXPECT_EQ(posted.Count(LocalMessageType::CC_ON_OPEN_START_WELFARE), 0);
    }
    ASSERT_FALSE(ADUtils::Fired().empty());
    EXPECT_EQ(ADUtils::Fired().back(), "video 3 rewarded") << "the video paid out to a closed offer";

    struct Case {
        int32_t gift;
        int32_t prop;
        int32_t count;
    };
    for (const Case& c : {Case{0, PropUtil::ID_BALL, 3}, Case{2, PropUtil::ID_FUHUO, 1}}) {
        SCOPED_TRACE(c.gift);
        Post(LocalMessageType::CC_RESULT_MYSTIC_GIFT, c.gift);
        harness->Open(kPage);
        const int32_t before = PropUtil::getPropCount(c.prop);
        TapOn(kPage, "btn_video");
        harness->Step(2);
        EXPECT_EQ(PropUtil::getPropCount(c.prop), before + c.count);
        EXPECT_FALSE(views->IsViewOpen(kPage));
        EXPECT_EQ(posted.Count(LocalMessageType::CC_ON_OPEN_START_WELFARE), 0) << "no shield to put on";
        harness->Step();
    }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Untouched, the offer goes after five seconds and gives nothing; once its video is playing it
// waits for the video's answer, however long.
TEST_F(StartWelfareTest, AnUntouchedOfferClosesItselfButAPlayingVideoIsWaitedFor) {
    const int32_t shields = PropUtil::Get_Shield();
    harness->Open(kPage);
    Seconds(4.8f);
    EXPECT_TRUE(views->IsViewOpen(kPage));
    Seconds(0.3f);
    EXPECT_FALSE(views->IsViewOpen(kPage));
    EXPECT_EQ(PropUtil::Get_Shield(), shields);
    harness->Step();

    engine::AdMediation::callbackDelayFrames = 600;
    harness->Open(kPage);
    TapOn(kPage, "btn_video");
    Seconds(6.0f);
    EXPECT_TRUE(views->IsViewOpen(kPage));
    Seconds(5.0f);
    EXPECT_FALSE(views->IsViewOpen(kPage));
    EXPECT_EQ(PropUtil::Get_Shield(), shields + 1);
    engine::AdMediation::callbackDelayFrames = 1;
}

}  // namespace
}  // namespace game
