/*
 * Drives the checkpoint revive page through its real view and checks layout, texts, stored counts
 * and the restart it requests. A test first writes the player's state (revives, balls, diamonds,
 * timed passes, bought-off flag), then calls Die to supply the run's figures, opens the page, taps
 * or steps frames, and reads the results back. Clock, ad delay and the diamond price table are
 * shared static state, so tests that change them mid-run put them back. The second half adds a
 * fixture for purchases made from the page, with a stub success page standing behind the diamond
 * purchase.
 */
#include "pages/ingame/ArchivePointResurrectionViewModule.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ReviveFixture.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"
#include "meta/shop/DiamondSpendManager.h"
#include "meta/shop/IAPManager.h"
#include "meta/shop/PlayPackageDataModule.h"
#include "tables/PropTables.h"
#include "persistence/EncodeConfig.h"
#include "run/LivesManager.h"
#include "run/RunClock.h"

namespace {

using game::EncodeConfig;
using game::PropUtil;
using Button = game::ArchivePointResurrectionViewModule::ButtonType;

// Adds to the revive fixture what is specific to this page: a typed handle on the open view, a way
// to start the timed revive, and a readout of the visible layout.
class ArchivePointResurrectionViewModuleTest : public uitest::ReviveFixture {
protected:
    game::ArchivePointResurrectionViewModule* Page() const {
        return View<game::ArchivePointResurrectionViewModule>(kCheckpoint);
    }
    // Writes both halves of the timed revive: the flag and the UTC start text. The flag alone is
    // not enough, as the "no start stored" case below shows. The start counts back from kNow, not
    // from the current test clock, so 30 minutes ago leaves 90 of the two hours.
    void StartUnlimitedRevive(engine::TimeSpan ago) {
        PropUtil::Set_Unlimited_Revive(1);
        EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_INFINITE_REVIVE_START_TIME,
                                       (kNow - ago).ToString(game::RunClock::kFormat));
    }
    // The holders shown, of those the layouts choose between.
    std::set<std::string> Holders() const {
        // Comparing whole sets catches a holder wrongly left visible as well as a missing one.
        // Only the paths listed here are watched, so a holder added to the page has to be added
        // here too. No layout in these tests expects "goods"; it is listed so that showing it
        // fails the comparison.
        std::set<std::string> shown;
        for (const char* path : {"other", "unlimited_resurrection", "unlimitedbuyoffdes", "goods", "the_heart",
                                 "infinite_heart", "the_heart/video", "the_heart/heart_num",
                                 "explain_1", "ad"}) {
            if (Visible(kCheckpoint, path)) {
                shown.insert(path);
            }
        }
        return shown;
    }
};

// Checks the precedence of the four layouts: bought off, then unlimited revive, then revives held,
// then the video.
TEST_F(ArchivePointResurrectionViewModuleTest, TheLayoutFollowsBuyOffUnlimitedReviveAndRevivesHeld) {
    struct Case {
        const char* name;
        int32_t revives;
        bool unlimited;
        bool boughtOff;
        Button type;
        std::set<std::string> shown;
    };
    // The last three rows all hold two revives and add one stronger condition at a time, so each
    // row proves that the new condition wins over those already present.
    const std::vector<Case> cases = {
        {"no revives: the video", 0, false, false, Button::HAVEVIDEO,
         {"other", "unlimited_resurrection", "the_heart", "the_heart/video", "explain_1", "ad"}},
        {"two revives", 2, false, false, Button::HAVEPROP,
         {"other", "unlimited_resurrection", "the_heart", "the_heart/heart_num"}},
        {"unlimited revive beats revives held", 2, true, false, Button::HAVE_INFINITE,
         {"other", "unlimited_resurrection", "infinite_heart"}},
        {"bought off beats the unlimited revive", 2, true, true, Button::HAVE_INFINITEBUYOFF, {"unlimitedbuyoffdes"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PropUtil::Set_Fuhuo(c.revives);
        // Clears the flag a previous row may have set; without it a row that is not unlimited
        // could inherit the timed revive.
        PropUtil::Set_Unlimited_Revive(0);
        if (c.unlimited) {
            StartUnlimitedRevive(engine::TimeSpan::FromMinutes(30));
        }
        game::PlayerDataModule().SetWorldBoughtOff(3, c.boughtOff ? 1 : 0);
        // Die comes before Open because the page shows the run's figures: 45 becomes "45%" and
        // 0.425 feeds the number in the explanation.
        Die(45, 0.425f);
        harness->Open(kCheckpoint);
        EXPECT_EQ(Page()->buttonType(), c.type);
        EXPECT_EQ(Holders(), c.shown);
        EXPECT_EQ(Shown(kCheckpoint, "title"), Text(345));
        EXPECT_EQ(Shown(kCheckpoint, "explain"), engine::Format(Text(346), 42));  // 42.5 to the even 42
        EXPECT_EQ(Shown(kCheckpoint, "progress_num"), "45%");
        // The heart's text states a gain for the video and a cost for a held revive. The two free
        // layouts hide the heart, so there is nothing to read for them.
        if (c.type == Button::HAVEVIDEO) {
            EXPECT_EQ(Shown(kCheckpoint, "the_heart/the_heart_explain"), Text(211) + "(+3)");
        } else if (c.type == Button::HAVEPROP) {
            EXPECT_EQ(Shown(kCheckpoint, "the_heart/the_heart_explain"), Text(211) + "(-1)");
            EXPECT_EQ(Shown(kCheckpoint, "the_heart/heart_num"), "2");
        }
        harness->Close(kCheckpoint);
    }
}

// The start is stamped in UTC: the countdown is the same in UTC and west and east of it.
TEST_F(ArchivePointResurrectionViewModuleTest, TheUnlimitedReviveCountsDownItsTwoHoursAndEndsEarlyWhenInDoubt) {
    // One held revive makes the fallback HAVEPROP, which tells an ended unlimited revive apart
    // from a player who has nothing.
    PropUtil::Set_Fuhuo(1);
    // A UTC stamp misread as local time would be 7 or 9 hours out, far more than the two-hour
    // window, so the countdown below would fail.
    for (const double offsetHours : {0.0, -7.0, 9.0}) {
        SCOPED_TRACE(offsetHours);
        engine::Clock::SetLocalOffsetForTests(engine::TimeSpan::FromHours(offsetHours));
        // Started 1 h 59 min ago, so exactly one minute is left and the label reads "00:01:00".
        StartUnlimitedRevive(engine::TimeSpan::FromHours(2) - engine::TimeSpan::FromMinutes(1));
        Die(45, 0.4f);
        harness->Open(kCheckpoint);
        harness->Step(1);
        EXPECT_EQ(Shown(kCheckpoint, "infinite_heart/label_time"), "00:01:00");
        EXPECT_EQ(Shown(kCheckpoint, "infinite_heart/label_infinite"), Text(127));
        // 61 seconds pass the remaining 60 by one. The page stays open, so the single frame that
        // follows must notice the end, clear the flag and switch the layout by itself.
        engine::Clock::SetNowForTests(kNow + engine::TimeSpan::FromSeconds(61));
        harness->Step(1);
        EXPECT_EQ(PropUtil::Unlimited_Revive(), 0);
        EXPECT_EQ(Page()->buttonType(), Button::HAVEPROP);
        harness->Close(kCheckpoint);
        // Puts the clock back for the next offset. Left 61 seconds ahead, a start with one minute
        // remaining would already be over when the page opens.
        engine::Clock::SetNowForTests(kNow);
    }
    // The cases below vary only the stored texts, so they run with no local offset.
    engine::Clock::SetLocalOffsetForTests(engine::TimeSpan(0));

    struct Case {
        const char* name;
        std::string start;
        std::string lastRecord;
        bool kept;
    };
    const auto text = [](engine::TimeSpan offset) { return (kNow + offset).ToString(game::RunClock::kFormat); };
    // Any doubt ends the revive: 121 minutes is one past the limit, and a last record five minutes
    // ahead of now means the clock went back, even though the start itself is only an hour old.
    const std::vector<Case> cases = {
        {"started an hour ago", text(-engine::TimeSpan::FromHours(1)), "", true},
        {"started 2 h 1 min ago", text(-engine::TimeSpan::FromMinutes(121)), "", false},
        {"the clock was set back", text(-engine::TimeSpan::FromHours(1)), text(engine::TimeSpan::FromMinutes(5)), false},
        {"an unreadable start", "yesterday at noon", "", false},
        {"no start stored", "", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PropUtil::Set_Unlimited_Revive(1);
        EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_INFINITE_REVIVE_START_TIME, c.start);
        // Written for each case, also when empty, so that the future record of the clock case does
        // not carry over into the ones after it.
        EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_LAST_RECORD_TIME, c.lastRecord);
        harness->Open(kCheckpoint);
        // No frame is stepped after Open, so the stored start must be judged while the page opens,
        // not at the first countdown tick.
        EXPECT_EQ(PropUtil::Unlimited_Revive(), c.kept ? 1 : 0);
        EXPECT_EQ(Page()->buttonType(), c.kept ? Button::HAVE_INFINITE : Button::HAVEPROP);
        harness->Close(kCheckpoint);
    }
    // The unreadable text must also reach the log, not just be dropped.
    EXPECT_TRUE(log.Contains("yesterday at noon"));
}

// The play package counts down its own 24 hours from the purchase; at the end the free
// continue goes and the page falls back to the revives held.
TEST_F(ArchivePointResurrectionViewModuleTest, ARunningPlayPackageCountsDownItsDayAndThenEnds) {
    PropUtil::Set_Fuhuo(1);
    // Bought 23 h 59 min ago, which leaves one minute of the 24 hours.
    game::PlayPackageDataModule::Write(game::PlayPackageDataModule::PlayPackageLocalData(
        true, (kNow - engine::TimeSpan::FromHours(24) + engine::TimeSpan::FromMinutes(1))
                  .ToString(game::RunClock::kFormat)));
    Die(45, 0.4f);
    harness->Open(kCheckpoint);
    harness->Step(1);
    // The package uses the same button type and holders as the unlimited revive, although that
    // revive's flag is not set here.
    EXPECT_EQ(Page()->buttonType(), Button::HAVE_INFINITE);
    EXPECT_EQ(Holders(), (std::set<std::string>{"other", "unlimited_resurrection", "infinite_heart"}));
    EXPECT_EQ(Shown(kCheckpoint, "infinite_heart/label_time"), "00:01:00");
    engine::Clock::SetNowForTests(kNow + engine::TimeSpan::FromSeconds(61));
    harness->Step(1);
    EXPECT_FALSE(game::PlayPackageDataModule::IsPackageActive());
    EXPECT_EQ(Page()->buttonType(), Button::HAVEPROP);
    EXPECT_FALSE(Visible(kCheckpoint, "infinite_heart"));
}

// Checks the marker and both progress bars against an earlier best of 40 percent.
TEST_F(ArchivePointResurrectionViewModuleTest, TheNewBestMarkerStandsAtThisRunsPercent) {
    struct Case {
        int32_t percent;
        bool shown;
        float x;
    };
    // One percent more moves the marker 7 units, from 31 to 38, so a fixed position cannot pass
    // both rows. Equalling the best, 40 against 40, is no new best; the marker is hidden and its x
    // is not compared.
    for (const Case c : {Case{55, true, 31.0f}, Case{56, true, 38.0f}, Case{40, false, 0.0f}}) {
        SCOPED_TRACE(c.percent);
        // Wipes the progress of the previous case. Otherwise the 55 recorded there would remain
        // the best, and 56 would be measured against it instead of 40.
        store->DeleteAll();
        PropUtil::ResetForTests();
        game::WorldProgressStore::RecordRun(game::GameManager::WorldIndex(), 40, false);
        Die(c.percent, 0.3f);
        harness->Open(kCheckpoint);
        // The history bar shows the best from before this run: still 0.4 after a death at 55
        // percent.
        EXPECT_FLOAT_EQ(harness->Fill(PathOf(kCheckpoint, "fore_history")), 0.4f);
        EXPECT_EQ(Visible(kCheckpoint, "sprite_new_score"), c.shown);
        if (c.shown) {
            EXPECT_FLOAT_EQ(Object(kCheckpoint, "sprite_new_score")->transform()->localPosition().x, c.x);
            EXPECT_EQ(Shown(kCheckpoint, "sprite_new_score/label_new_score"), Text(306));
        }
        harness->Seconds(1.2f);  // the bar fills to this run's percent over a second
        EXPECT_FLOAT_EQ(harness->Fill(PathOf(kCheckpoint, "fore_current")), static_cast<float>(c.percent) / 100.0f);
        harness->Close(kCheckpoint);
    }
}

// Follows a rewarded video from the tap to the restart, on both sides of the ball limit: two balls
// get a gift, three do not.
TEST_F(ArchivePointResurrectionViewModuleTest, AWatchedVideoGrantsRevivesBallsToFewAndPaysTheContinue) {
    engine::AdMediation::Initialize();
    engine::AdMediation::SetRewardedVideoReady(true);
    struct Case {
        int32_t balls;
        bool ballsAdded;
    };
    for (const Case c : {Case{2, true}, Case{3, false}}) {
        SCOPED_TRACE(c.balls);
        PropUtil::Set_Fuhuo(0);
        PropUtil::Set_Ball(c.balls);
        // Emptied so that a value found afterwards comes from this case; in the second case it
        // must still be empty. The rewarded flag is static and is cleared for the same reason.
        EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_ARCHIVING_FREE_BALL, "");
        game::ArchivePointResurrectionDataModule::m_videoRewarded = false;
        Die(45, 0.4f);
        harness->Open(kCheckpoint);
        TapOn(kCheckpoint, "play");
        harness->Step(3);
        const std::string stored = EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_ARCHIVING_FREE_BALL, "");
        if (c.ballsAdded) {
            // An assertion that stops the test, because std::stoi below throws on an empty text.
            // The stored number is the balls added, 3 or 4, so two balls become 5 or 6.
            ASSERT_TRUE(stored == "3" || stored == "4") << stored;
            EXPECT_EQ(PropUtil::Get_Ball(), c.balls + std::stoi(stored));
        } else {
            EXPECT_EQ(stored, "");
            EXPECT_EQ(PropUtil::Get_Ball(), c.balls);
        }
        EXPECT_TRUE(game::ArchivePointResurrectionDataModule::m_videoRewarded);
        EXPECT_EQ(PropUtil::Get_Fuhuo(), 2);  // three granted, one paid
        EXPECT_EQ(Shown(kCheckpoint, "label_add"), "+3");
        EXPECT_EQ(Shown(kCheckpoint, "label_sub"), "-1");
        // The restart is requested only after the "+3" and "-1" labels have had time to play, so
        // the test waits before reading it.
        harness->Seconds(2.5f);
        EXPECT_EQ(Restart(), game::EArchivingType::ArchivingPoint);
    }
}

// A reward that comes after the page was left keeps the revives and pays nothing.
TEST_F(ArchivePointResurrectionViewModuleTest, AVideoRewardAfterThePageClosedKeepsTheRevives) {
    // The delay is static and shared by the tests, so it is kept here and restored below before
    // the checks.
    const int32_t delay = engine::AdMediation::callbackDelayFrames;
    // Twenty frames leave time to close the page before the reward arrives; the 25 stepped
    // afterwards go past it.
    engine::AdMediation::callbackDelayFrames = 20;
    engine::AdMediation::Initialize();
    engine::AdMediation::SetRewardedVideoReady(true);
    Die(45, 0.4f);
    harness->Open(kCheckpoint);
    TapOn(kCheckpoint, "play");
    harness->Close(kCheckpoint);
    harness->Step(25);
    engine::AdMediation::callbackDelayFrames = delay;
    EXPECT_EQ(PropUtil::Get_Fuhuo(), 3);
    EXPECT_EQ(game::ArchivePointResurrectionDataModule::m_reviveCount, 0);
    EXPECT_EQ(Restart(), game::EArchivingType::None);
}

TEST_F(ArchivePointResurrectionViewModuleTest, FreeContinuesRestartAtOnceAndSpendNothing) {
    // Four held revives make a wrongly paid continue visible as 3.
    PropUtil::Set_Fuhuo(4);
    game::PlayerDataModule().SetWorldBoughtOff(3, 1);
    Die(45, 0.4f);
    harness->Open(kCheckpoint);
    EXPECT_EQ(Shown(kCheckpoint, "unlimitedbuyoffdes/buyoffexplain"), engine::Format(Text(346), 40));
    TapOn(kCheckpoint, "play");
    // Read straight after the tap with no time stepped: a free continue has no payment labels to
    // wait for, and the page has closed itself.
    EXPECT_EQ(Restart(), game::EArchivingType::ArchivingPoint);
    EXPECT_FALSE(views->IsViewOpen(kCheckpoint));
    EXPECT_EQ(PropUtil::Get_Fuhuo(), 4);
    EXPECT_EQ(game::ArchivePointResurrectionDataModule::m_reviveCount, 0);
}

// Revives held or a free continue: a player out of balls gets one ball with the revive, the
// others none; held revives pay the cost and count the use, a free continue neither.
TEST_F(ArchivePointResurrectionViewModuleTest, AReviveGivesAPlayerOutOfBallsOneBall) {
    struct Case {
        const char* name;
        bool boughtOff;
        int32_t balls;
    };
    const Case cases[] = {{"held, out of balls", false, 0}, {"held, balls left", false, 2},
                          {"bought off, out of balls", true, 0}, {"bought off, balls left", true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PropUtil::Set_Fuhuo(2);
        PropUtil::Set_Ball(c.balls);
        game::ArchivePointResurrectionDataModule::m_reviveCount = 0;
        game::PlayerDataModule().SetWorldBoughtOff(3, c.boughtOff ? 1 : 0);
        // Confirms the premise of the case, that zero balls is what counts as out of lives; if
        // that changed, the ball checks below would mean nothing.
        ASSERT_EQ(game::LivesManager::OutOfLives(), c.balls == 0);
        Die(45, 0.4f);
        harness->Open(kCheckpoint);
        TapOn(kCheckpoint, "play");
        // Ball, revive and use count are settled by the tap itself, before the wait. Held with no
        // balls: 0 to 1 ball, 2 to 1 revives, count 1. Bought off: 0 to 1 ball, revives stay 2,
        // count 0.
        EXPECT_EQ(PropUtil::Get_Ball(), c.balls == 0 ? 1 : c.balls);
        EXPECT_EQ(PropUtil::Get_Fuhuo(), c.boughtOff ? 2 : 1);
        EXPECT_EQ(game::ArchivePointResurrectionDataModule::m_reviveCount, c.boughtOff ? 0 : 1);
        if (!c.boughtOff) {
            EXPECT_EQ(Shown(kCheckpoint, "label_sub"), "-1");
            harness->Seconds(2.5f);
        }
        EXPECT_EQ(Restart(), game::EArchivingType::ArchivingPoint);
        harness->Close(kCheckpoint);
    }
}

// The back key gives the offer up to the normal result, saving once: the death's save stays the
// one that found the new best, which the result page shows.
TEST_F(ArchivePointResurrectionViewModuleTest, TheBackKeyGivesUpOnceInteractiveAndKeepsTheNewBest) {
    PropUtil::Set_Fuhuo(1);
    // An earlier best of 30 makes the death at 45 a new best, so there is a marker to lose.
    game::WorldProgressStore::RecordRun(game::GameManager::WorldIndex(), 30, false);
    Die(45, 0.4f);
    EXPECT_TRUE(game::WorldProgressStore::IsNewBest(game::GameManager::WorldIndex()));
    harness->Open(kCheckpoint);
    game::BackKey::Apply();
    EXPECT_FALSE(views->IsViewOpen(kCheckpoint));
    EXPECT_TRUE(IsOpen("ResultNormalViewModule"));
    // Saving again on the way out would compare 45 with the stored 45, a tie, and the new best
    // would be gone.
    EXPECT_TRUE(game::WorldProgressStore::IsNewBest(game::GameManager::WorldIndex()));
    EXPECT_EQ(game::WorldProgressStore::GetBestPercent(game::GameManager::WorldIndex()), 45);
    EXPECT_EQ(Restart(), game::EArchivingType::None);
}

// Only 10 of the 120 minutes have passed, so the end must come from the message and not from the
// countdown. No revives are held, hence the fall to the video. No frame is stepped: the page
// reacts during the dispatch.
TEST_F(ArchivePointResurrectionViewModuleTest, TheClockSetBackEndsTheUnlimitedReviveOfTheOpenPage) {
    StartUnlimitedRevive(engine::TimeSpan::FromMinutes(10));
    Die(45, 0.4f);
    harness->Open(kCheckpoint);
    ASSERT_EQ(Page()->buttonType(), Button::HAVE_INFINITE);
    events().Dispatch(game::EventMessage(game::LocalMessageType::CC_CHANGE_TIME_FORWARD));
    EXPECT_EQ(PropUtil::Unlimited_Revive(), 0);
    EXPECT_EQ(Page()->buttonType(), Button::HAVEVIDEO);
}

}  // namespace

namespace {

// The success page of a diamond purchase announces itself as the shop's page does.
class SuccessPage : public uitest::StubView {
public:
    SuccessPage() : StubView("BuyDiamondSuccessViewModule") {}
    // Sends the message as part of opening, after the stub's own work, so listeners hear of the
    // purchase without a further step from the test.
    void OnOpen() override {
        StubView::OnOpen();
        game::Singleton<game::EventDispatcher>::GetInstance().Dispatch(
            game::EventMessage(game::LocalMessageType::CC_CHANGE_LEVEL_BUYOFF));
    }
};

// Reuses the page helpers and adds the purchase setup. Deriving from the other fixture does not
// run its tests again, since each TEST_F belongs to the fixture it names.
class CheckpointBuyOffTest : public ArchivePointResurrectionViewModuleTest {
protected:
    void SetUp() override {
        ArchivePointResurrectionViewModuleTest::SetUp();
        // Frees the name first, so that opening the success page by name reaches SuccessPage. The
        // base SetUp has to run before this, as it provides the views.
        views->Remove("BuyDiamondSuccessViewModule");
        Register(std::make_shared<SuccessPage>());
        // The price table lives in a singleton and outlasts a test, so it is emptied on both
        // sides: entries from elsewhere do not leak in, and those set here do not leak out.
        diamonds().unlimitedProducts.clear();
    }
    void TearDown() override {
        diamonds().unlimitedProducts.clear();
        ArchivePointResurrectionViewModuleTest::TearDown();
    }
    static game::DiamondSpendManager& diamonds() { return game::Singleton<game::DiamondSpendManager>::GetInstance(); }
};

TEST_F(CheckpointBuyOffTest, BuyingTheLevelOffWithExactlyItsPriceEndsInTheBoughtOffLayout) {
    // The entry is keyed by the same 3 as the bought-off flag; its second value, 60, is the price
    // shown as "X 60". Holding exactly 60 is the lower edge of a successful purchase and leaves 0.
    diamonds().unlimitedProducts[3] = game::LevelUnlimitedEntry{7, 60};
    PropUtil::Set_Diamond(60);
    Die(45, 0.4f);
    harness->Open(kCheckpoint);
    EXPECT_EQ(Shown(kCheckpoint, "unlimited_resurrection/btn_dia/diaprice"), "X 60");
    EXPECT_EQ(Shown(kCheckpoint, "unlimited_resurrection/diades"), Text(425));
    TapOn(kCheckpoint, "unlimited_resurrection/btn_dia");
    EXPECT_EQ(PropUtil::Get_Diamond(), 0);
    EXPECT_TRUE(game::PlayerDataModule().IsWorldBoughtOff(3));
    EXPECT_TRUE(views->IsViewOpen("BuyDiamondSuccessViewModule"));
    EXPECT_EQ(Page()->buttonType(), Button::HAVE_INFINITEBUYOFF);
    EXPECT_TRUE(Visible(kCheckpoint, "unlimitedbuyoffdes"));
}

TEST_F(CheckpointBuyOffTest, TooFewDiamondsOpenTheGetDiamondsPageAndALevelWithoutAnEntrySellsNothing) {
    diamonds().unlimitedProducts[3] = game::LevelUnlimitedEntry{7, 60};
    // One diamond short of the price, the other side of the edge in the previous test: nothing is
    // spent and the layout stays.
    PropUtil::Set_Diamond(59);
    Die(45, 0.4f);
    harness->Open(kCheckpoint);
    TapOn(kCheckpoint, "unlimited_resurrection/btn_dia");
    EXPECT_EQ(PropUtil::Get_Diamond(), 59);
    EXPECT_TRUE(views->IsViewOpen("BuyDiamondViewModule"));
    EXPECT_FALSE(game::PlayerDataModule().IsWorldBoughtOff(3));
    EXPECT_EQ(Page()->buttonType(), Button::HAVEVIDEO);
    harness->Close(kCheckpoint);
    // The get-diamonds page must be closed here, or the later check that it did not open would see
    // the one left from this tap.
    views->CloseView("BuyDiamondViewModule");
    harness->Step(1);

    diamonds().unlimitedProducts.clear();
    harness->Open(kCheckpoint);
    // Without an entry the price is blank and the tap does nothing: it neither spends the 59
    // diamonds nor sends the player to get more.
    EXPECT_EQ(Shown(kCheckpoint, "unlimited_resurrection/btn_dia/diaprice"), "");
    TapOn(kCheckpoint, "unlimited_resurrection/btn_dia");
    EXPECT_FALSE(views->IsViewOpen("BuyDiamondViewModule"));
    EXPECT_EQ(PropUtil::Get_Diamond(), 59);
}

// A bought pack has granted its revives before it calls back: the page pays the continue.
TEST_F(CheckpointBuyOffTest, ABoughtRevivePackPaysTheContinueAndOtherProductsAreIgnored) {
    Die(45, 0.4f);
    harness->Open(kCheckpoint);
    // Opened by hand so that its closing can be observed: product 3 must leave it open, product 9
    // must close it.
    views->OpenView("ProcessingViewModule");
    const game::ProductRow* shields = game::IAPManager::getProductInfo(3);
    ASSERT_NE(shields, nullptr);
    Page()->OnPurchaseSuccess(*shields);
    EXPECT_TRUE(views->IsViewOpen("ProcessingViewModule"));
    // Stands in for the grant, since the callback is called directly and no purchase runs. The
    // page then pays one: 35 becomes 34.
    PropUtil::Set_Fuhuo(35);
    Page()->OnPurchaseSuccess(*game::IAPManager::getProductInfo(9));
    EXPECT_FALSE(views->IsViewOpen("ProcessingViewModule"));
    EXPECT_EQ(PropUtil::Get_Fuhuo(), 34);
    EXPECT_EQ(Shown(kCheckpoint, "label_add"), "+35");
    // The flag must be down between the payment and the restart, which is read only after the wait
    // below.
    EXPECT_FALSE(game::ArchivePointResurrectionDataModule::m_isInteractive);
    harness->Seconds(2.5f);
    EXPECT_EQ(Restart(), game::EArchivingType::ArchivingPoint);
}

}  // namespace
