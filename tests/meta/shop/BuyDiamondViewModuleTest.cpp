/*
 * Drives the popup that offers diamonds for rewarded videos, over the real page harness and the
 * shop's data. A test sets the holdings, the ad's readiness and the stamp of the last daily
 * reward, opens the popup, and reads its labels and buttons or taps a video and waits a few frames
 * for the reward. The ordinary video gives 10 diamonds and the daily one 20; the daily one also
 * stores its time, which holds it back for 24 hours. Ad state, network hook and shop data are
 * shared beyond one test, so they are set up and reset around each.
 */
#include "meta/shop/BuyDiamondViewModule.h"

#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "engine/device/AdMediation.h"
#include "engine/store/KeyValueStore.h"
#include "framework/RoutineSlots.h"
#include "meta/shop/DiamondSpendManager.h"
#include "persistence/EncodeConfig.h"
#include "platform/ADUtils.h"
#include "run/RunExternals.h"
#include "ui/framework/CommonPagesFixture.h"

namespace shoptest {
namespace {

using game::EncodeConfig;
using game::PropUtil;

// The common pages and the shop's data behind the popup, driven through the page harness.
class BuyDiamondViewModuleTest : public uitest::CommonPagesFixture {
protected:
    void SetUp() override {
        // The shop's data comes first because the pages are built over it; TearDown goes the other
        // way round and takes the shop down last.
        shop.SetUpShop();
        uitest::CommonPagesFixture::SetUp();
        engine::AdMediation::ResetForTests();
        game::ADUtils::ResetForTests();
        game::GameManager::isDialogShow = false;
        popup = std::make_shared<game::BuyDiamondViewModule>();
        Register(popup);
        // Lives are left by default, so a video's reward is diamonds alone; the test of the extra
        // ball sets this to 0 itself.
        PropUtil::Set_Ball(5);
    }
    void TearDown() override {
        // The hook is static and would keep the next tests offline if it stayed set.
        game::RunExternals::NetworkReachable = nullptr;
        uitest::CommonPagesFixture::TearDown();
        engine::AdMediation::ResetForTests();
        game::ADUtils::ResetForTests();
        shop.TearDownShop();
    }
    // A fixture held as a member, since the test class already derives from the pages' fixture.
    // GoogleTest does not call SetUp and TearDown on a member, so the two wrappers let the owner
    // run them by hand.
    struct Shop : ShopFixture {
        void SetUpShop() { SetUp(); }
        void TearDownShop() { TearDown(); }
        // GoogleTest leaves TestBody pure virtual; without this empty body the member could not be
        // created.
        void TestBody() override {}
    };
    void Open() { harness->Open("BuyDiamondViewModule"); }
    std::string Label(const std::string& path) { return LabelText("BuyDiamondViewModule", path); }
    bool Shown(const std::string& path) { return harness->IsShown(PathOf("BuyDiamondViewModule", path)); }
    // Leaves behind the shortfall that the popup shows next. `held` must be below `price` for the
    // spend to be refused. The manager is gone when this returns, so the popup's numbers have to
    // come from state kept outside it.
    void RefuseSpend(int32_t held, int32_t price) {
        PropUtil::Set_Diamond(held);
        game::DiamondSpendManager manager;
        manager.SpendDiamonds(15, price, nullptr, nullptr);
    }
    static std::string DailyStamp() { return engine::PlayerPrefs::GetString("DAILYREWARDDIAMOND", ""); }
    // Writes the stamp of the last daily reward in the format the popup stores, so a test can
    // place that reward at a chosen time.
    static void SetDaily(const engine::DateTime& local) {
        engine::PlayerPrefs::SetString("DAILYREWARDDIAMOND", local.ToString("yyyy-MM-dd HH:mm:ss"));
    }
    // Waits for the ad's report, a few frames.
    void WatchVideo() {
        for (int i = 0; i < 4; ++i) {
            engine::Engine::Step(kFrame);
        }
    }

    Shop shop;
    std::shared_ptr<game::BuyDiamondViewModule> popup;
};

TEST_F(BuyDiamondViewModuleTest, ShowsWhatTheRefusedSpendLacked) {
    // The missing amount is price less holding: 180 - 35 = 145.
    RefuseSpend(35, 180);
    Open();
    EXPECT_EQ(Label("progress"), "Not enough diamonds");
    EXPECT_EQ(Label("progress2"), "You need 145 more diamonds");
    EXPECT_EQ(Label("surplus"), "Diamonds: 35");
    EXPECT_EQ(Label("dialabVideo"), "X10");
    EXPECT_EQ(Label("dialabVideo24"), "X20");
}

TEST_F(BuyDiamondViewModuleTest, HoldingsFromAThousandShowAsNineNineNinePlus) {
    for (auto [held, shown] : {std::pair{999, "Diamonds: 999"}, std::pair{1000, "Diamonds: 999+"}}) {
        PropUtil::Set_Diamond(held);
        Open();
        EXPECT_EQ(Label("surplus"), shown);
        harness->Close("BuyDiamondViewModule");
    }
}

// The two videos are offered separately: 23 hours after the daily reward its button gives way to
// the waiting one, while the ordinary video stays. At 24 * 60 + 1 = 1441 minutes, one minute past
// the day, the daily button is back.
TEST_F(BuyDiamondViewModuleTest, TheDailyVideoWaitsTwentyFourHoursAfterItsReward) {
    engine::AdMediation::SetRewardedVideoReady(true);
    Open();
    EXPECT_TRUE(Shown("btnbgVideo"));
    EXPECT_TRUE(Shown("btnbgVideo24"));
    EXPECT_FALSE(Shown("PreparBtn24"));
    harness->Close("BuyDiamondViewModule");

    const engine::DateTime rewarded = engine::Clock::Now();
    SetDaily(rewarded - engine::TimeSpan::FromHours(23));
    Open();
    EXPECT_TRUE(Shown("btnbgVideo"));
    EXPECT_FALSE(Shown("btnbgVideo24"));
    EXPECT_TRUE(Shown("PreparBtn24"));
    EXPECT_EQ(Label("PreparBtn24/PreparLbl24"), "dailyLb");
    harness->Close("BuyDiamondViewModule");

    SetDaily(rewarded - engine::TimeSpan::FromMinutes(24 * 60 + 1));
    Open();
    EXPECT_TRUE(Shown("btnbgVideo24"));
}

TEST_F(BuyDiamondViewModuleTest, TheDailyVideoGivesTwentyDiamondsAddedToBothTotals) {
    engine::AdMediation::SetRewardedVideoReady(true);
    PropUtil::Set_Diamond(35);
    // Starts at 100 so that adding can be told from overwriting: 100 + 20 = 120. The other total
    // has nothing stored and becomes 20, and the holding goes from 35 to 55.
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_DIAMOND_CONSUME, "100");
    Open();
    TapOn("BuyDiamondViewModule", "btnbgVideo24");
    WatchVideo();
    EXPECT_EQ(PropUtil::Get_Diamond(), 55);
    EXPECT_EQ(PropUtil::Get_Ball(), 5) << "with lives left no ball is added";
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_DIAMOND_BUY, ""), "20");
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_DIAMOND_CONSUME, ""), "120");
    EXPECT_FALSE(harness->IsOpen("BuyDiamondViewModule"));
    // The reward itself stores the stamp, and the next 24-hour wait is counted from it.
    EXPECT_EQ(DailyStamp(), engine::Clock::Now().ToString("yyyy-MM-dd HH:mm:ss"));
}

TEST_F(BuyDiamondViewModuleTest, TheVideoWithNoLivesLeftAddsABallToo) {
    engine::AdMediation::SetRewardedVideoReady(true);
    PropUtil::Set_Diamond(0);
    PropUtil::Set_Ball(0);
    Open();
    TapOn("BuyDiamondViewModule", "btnbgVideo");
    WatchVideo();
    EXPECT_EQ(PropUtil::Get_Diamond(), 10);
    EXPECT_EQ(PropUtil::Get_Ball(), 1);
    // The ordinary video leaves the daily stamp unset, so watching it does not start the daily
    // video's wait.
    EXPECT_EQ(DailyStamp(), "");
    // Both totals start from nothing stored.
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_DIAMOND_BUY, ""), "10");
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_DIAMOND_CONSUME, ""), "10");
}

TEST_F(BuyDiamondViewModuleTest, AVideoThatEndsAfterThePopupClosedIsStillRewarded) {
    PropUtil::Set_Diamond(5);
    Open();
    harness->Close("BuyDiamondViewModule");
    // The reward handler is called directly, as a late ad report would reach it. It must not
    // depend on an open popup: 5 + 10 = 15 diamonds arrive and the popup stays closed.
    popup->OnDiamondVideoRewarded();
    EXPECT_EQ(PropUtil::Get_Diamond(), 15);
    EXPECT_FALSE(harness->IsOpen("BuyDiamondViewModule"));
}

// No video is ready after SetUp's reset, so the popup opens with the waiting button. The countdown
// starts at 10: the first sample, a second later, reads 9s, the ninth (index 8) 1s, and the tenth
// has changed to the waiting text.
TEST_F(BuyDiamondViewModuleTest, WithoutAVideoTheWaitingLabelsCountDownThenPoll) {
    Open();
    EXPECT_TRUE(Shown("PreparBtn24"));
    EXPECT_FALSE(Shown("btnbgVideo"));
    std::vector<std::string> shown;
    for (int second = 1; second <= 10; ++second) {
        Seconds(1.0f);
        shown.push_back(Label("PreparBtn24/PreparLbl24"));
    }
    EXPECT_EQ(shown.front(), "Preparing video... 9s");
    EXPECT_EQ(shown[8], "Preparing video... 1s");
    EXPECT_EQ(shown.back(), "Waiting for video...");
    engine::AdMediation::SetRewardedVideoReady(true);
    // From here the popup looks for a video by itself; 5.2 seconds must be long enough for one
    // such look to find it and swap the buttons.
    Seconds(5.2f);
    EXPECT_TRUE(Shown("btnbgVideo"));
    EXPECT_TRUE(Shown("btnbgVideo24")) << "the daily video was not watched yet";
    EXPECT_FALSE(Shown("PreparBtn24"));
}

TEST_F(BuyDiamondViewModuleTest, ClosingDuringTheCountdownEndsItsRoutines) {
    Open();
    Seconds(3.0f);
    harness->Close("BuyDiamondViewModule");
    // Longer than the 7 seconds the countdown had left, so a routine that outlived the popup would
    // have run on. The counter still reads 10 - 3 = 7, and neither routine purpose has a host.
    Seconds(12.0f);
    EXPECT_FALSE(game::RoutineSlots::HasHost(game::RoutinePurpose::WAIT_FOR_REFRESH_REWARDVIDEO));
    EXPECT_FALSE(game::RoutineSlots::HasHost(game::RoutinePurpose::WAIT_FOR_SHOPPING_ADS));
    EXPECT_EQ(popup->countdown(), 7);
}

TEST_F(BuyDiamondViewModuleTest, OfflineTheWaitingTextShowsAtOnceAndAClickOpensTheNoVideoDialog) {
    game::RunExternals::NetworkReachable = [] { return false; };
    game::DialogYesViewModule::OnHomePageOpened();  // dialogs show from the home page on
    Open();
    EXPECT_EQ(Label("PreparBtn24/PreparLbl24"), "Waiting for video...");
    // Offline there is nothing to count down to, so the countdown routine is not started at all.
    EXPECT_FALSE(game::RoutineSlots::HasHost(game::RoutinePurpose::WAIT_FOR_REFRESH_REWARDVIDEO));
    // The click handler is called directly rather than through a button, and the dialog is looked
    // for a frame later.
    popup->OnDiamondVideoClick();
    harness->Step();
    ASSERT_TRUE(harness->IsOpen("DialogYesViewModule"));
    EXPECT_EQ(LabelText("DialogYesViewModule", "getfreeleabel"), Text(72));
}

}  // namespace
}  // namespace shoptest
