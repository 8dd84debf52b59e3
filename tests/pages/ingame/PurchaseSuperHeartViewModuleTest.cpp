/*
 * Drives the super heart offer page end to end through the fixture: each test sets up a death,
 * stored hearts and dates, opens the page, then moves time or taps and reads labels, visibility
 * and open pages. Two kinds of time are in play. The harness steps frames and seconds for the
 * video wait, while the engine clock is set by hand for the install window and the privilege.
 * Clock, stored values and static hooks outlive a page, so a test that opens the offer several
 * times resets what the next opening depends on.
 */
#include "pages/ingame/PurchaseSuperHeartViewModule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReviveFixture.h"
#include "engine/runtime/Format.h"
#include "level/LevelExternals.h"
#include "persistence/EncodeConfig.h"
#include "run/RunClock.h"

namespace {

using game::EncodeConfig;
using game::PropUtil;

class PurchaseSuperHeartViewModuleTest : public uitest::ReviveFixture {
protected:
    // The hook is static, so a tower run set by one test would still answer in the next. It is
    // cleared before the base fixture tears down.
    void TearDown() override {
        game::LevelExternals::IsTowerRun = nullptr;
        ReviveFixture::TearDown();
    }
    // Writes the moment `ago` before kNow, not before the current clock: after At() the stored
    // date stays put and only its age grows.
    static void Store(EncodeConfig::Key key, engine::TimeSpan ago) {
        EncodeConfig::SetConfigUnecode(key, (kNow - ago).ToString(game::RunClock::kFormat));
    }
    // Sets the clock to an offset from kNow. Calls don't add up, so At(FromHours(2)) followed by
    // At(FromDays(1)) is one day after kNow, not 26 hours.
    void At(engine::TimeSpan since) { engine::Clock::SetNowForTests(kNow + since); }
    // The height of the row tells whether the countdown takes up room: the tests expect 0 while
    // explain_3 is shown and -18 while it is hidden.
    float ItemY() const { return Object(kOffer, "item_3_explain")->transform()->localPosition().y; }
};

TEST_F(PurchaseSuperHeartViewModuleTest, WithoutAVideoThePreparationCountsDownThenPollsEveryFiveSeconds) {
    engine::AdMediation::Initialize();
    Die(45, -1.0f);
    harness->Open(kOffer);
    std::vector<std::string> counts;
    // One label is read after each whole second, so a skipped or repeated number shows up in the
    // comparison. Seconds 1 to 9 give 9 down to 1, and the tenth gives the waiting text, never a
    // zero.
    for (int second = 1; second <= 10; ++second) {
        harness->Seconds(1.0f);
        counts.push_back(Shown(kOffer, "btn_prepar/preparLb"));
    }
    std::vector<std::string> expected;
    for (int left = 9; left >= 1; --left) {
        expected.push_back(engine::Format(Text(114), left));
    }
    expected.push_back(Text(90));
    EXPECT_EQ(counts, expected);
    EXPECT_TRUE(Visible(kOffer, "btn_1"));  // the template's until the first poll
    // The first poll comes five seconds after the countdown's end; the extra tenth carries the
    // clock past that boundary. With no video ready, the poll swaps the video button for the
    // waiting one.
    harness->Seconds(5.1f);
    EXPECT_FALSE(Visible(kOffer, "btn_1"));
    EXPECT_TRUE(Visible(kOffer, "btn_prepar"));
    // Readiness alone changes nothing on the page. The next poll has to notice it, hence another
    // five seconds before the buttons are swapped back.
    engine::AdMediation::SetRewardedVideoReady(true);
    harness->Seconds(5.0f);
    EXPECT_TRUE(Visible(kOffer, "btn_1"));
    EXPECT_FALSE(Visible(kOffer, "btn_prepar"));

    // Closing ends both; the next open counts from ten again.
    harness->Close(kOffer);
    EXPECT_FALSE(game::RoutineSlots::HasHost(game::RoutinePurpose::WAIT_FOR_SHOPPING_ADS));
    engine::AdMediation::SetRewardedVideoReady(false);
    harness->Open(kOffer);
    EXPECT_EQ(View<game::PurchaseSuperHeartViewModule>(kOffer)->waitSeconds(), 10);
}

TEST_F(PurchaseSuperHeartViewModuleTest, AVideoReadyAtTheOpenStartsNoRoutineAndOfflineShowsTheWaitAtOnce) {
    engine::AdMediation::Initialize();
    engine::AdMediation::SetRewardedVideoReady(true);
    Die(45, -1.0f);
    harness->Open(kOffer);
    EXPECT_FALSE(game::RoutineSlots::HasHost(game::RoutinePurpose::WAIT_FOR_UNLOCK));
    harness->Close(kOffer);

    engine::AdMediation::SetRewardedVideoReady(false);
    // With no network there is no countdown to run: the label must read the waiting text straight
    // after opening, with no time stepped.
    game::RunExternals::NetworkReachable = [] { return false; };
    harness->Open(kOffer);
    EXPECT_FALSE(game::RoutineSlots::HasHost(game::RoutinePurpose::WAIT_FOR_UNLOCK));
    EXPECT_EQ(Shown(kOffer, "btn_prepar/preparLb"), Text(90));
    TapOn(kOffer, "btn_1");  // no video: nothing
    EXPECT_TRUE(views->IsViewOpen(kOffer));
    EXPECT_TRUE(engine::AdMediation::Shown().empty());
}

// The grant is told to the revive-in-place page as the two super hearts it is.
TEST_F(PurchaseSuperHeartViewModuleTest, AWatchedVideoGrantsTwoSuperHeartsAndHandsOverToTheInPlaceRevive) {
    engine::AdMediation::Initialize();
    engine::AdMediation::SetRewardedVideoReady(true);
    Die(45, -1.0f);
    harness->Open(kOffer);
    EXPECT_EQ(Shown(kOffer, "performance"), engine::Format(Text(330), 45));
    // The script covers the next video only. The first tap plays one that is closed early and
    // grants nothing; the second tap plays unscripted and earns the reward.
    engine::AdMediation::ScriptNextVideo(engine::AdMediation::VideoOutcome::Closed);
    TapOn(kOffer, "btn_1");
    harness->Step(3);
    EXPECT_TRUE(views->IsViewOpen(kOffer));  // not watched to the end: the offer stays
    EXPECT_EQ(PropUtil::Super_Heart(), 0);
    TapOn(kOffer, "btn_1");
    harness->Step(3);
    // The stored value is the number granted, not the number left: it is what the in-place page
    // shows as +2, though one heart is already spent by then.
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_SHOWED_USE_SUPER_HEART, ""), "2");
    EXPECT_FALSE(views->IsViewOpen(kOffer));
    EXPECT_TRUE(views->IsViewOpen(kInSitu));
    EXPECT_EQ(Shown(kInSitu, "label_add"), "+2");
    EXPECT_EQ(PropUtil::Super_Heart(), 1);  // two granted, the price of one spent
    // Counted rather than merely looked up, because the close message must go out exactly once
    // over both videos.
    EXPECT_EQ(std::count(posted.begin(), posted.end(),
                         static_cast<int32_t>(game::LocalMessageType::CC_CLOSE_PURCHASE_SUPER_HEART_UI)),
              1);
}

TEST_F(PurchaseSuperHeartViewModuleTest, GivingUpGoesToTheCheckpointOfferTheResultOrTheTowersPopup) {
    PropUtil::Set_Fuhuo(1);
    Die(45, 0.4f);
    harness->Open(kOffer);
    game::BackKey::Apply();  // the back key is the close control
    EXPECT_FALSE(views->IsViewOpen(kOffer));
    EXPECT_TRUE(views->IsViewOpen(kCheckpoint));
    views->CloseView(kCheckpoint);
    harness->Step(1);  // a closed page's objects go at the end of the frame

    // The negative second argument leaves no checkpoint to offer, so the same close now leads to
    // the result page, where 0.4 led to the checkpoint page.
    Die(45, -1.0f);
    game::FinishManager::GemsThisGame = [] { return 6; };
    // Clears the session's progress so that the 6 read below can only come from this close
    // recording the gems of the run.
    game::WorldProgressStore::ResetSessionForTests();
    harness->Open(kOffer);
    TapOn(kOffer, "close");
    EXPECT_FALSE(views->IsViewOpen(kOffer));
    EXPECT_TRUE(views->IsViewOpen("ResultNormalViewModule"));
    EXPECT_EQ(game::WorldProgressStore::GetLastGems(game::GameManager::WorldIndex()), 6);
    views->CloseView("ResultNormalViewModule");
    harness->Step(1);

    // In a tower run, closing only posts the request for the other popup; the offer itself stays
    // open underneath.
    game::LevelExternals::IsTowerRun = [] { return true; };
    harness->Open(kOffer);
    TapOn(kOffer, "close");
    EXPECT_TRUE(Posted(game::LocalMessageType::CC_OPEN_RETAIN_VIEW));
    EXPECT_TRUE(views->IsViewOpen(kOffer));
}

// One window of three days after the install: the offer, its timer and its countdown end together.
// The install time is stamped in UTC: the window and its timer are the same west and east of it.
TEST_F(PurchaseSuperHeartViewModuleTest, TheInstallWindowShowsItsSaleAndCountdownUntilItEnds) {
    for (const double offsetHours : {0.0, -7.0, 9.0}) {
        SCOPED_TRACE(offsetHours);
        engine::Clock::SetLocalOffsetForTests(engine::TimeSpan::FromHours(offsetHours));
        // The pass before left the clock a day and a second past kNow, so it must go back before
        // the window is opened again.
        At(engine::TimeSpan(0));
        Die(45, -1.0f);
        Store(EncodeConfig::Key::KEY_NEW_VERSION_INSTALL_TIME, engine::TimeSpan::FromDays(2));
        harness->Open(kOffer);
        EXPECT_EQ(Shown(kOffer, "item_3_explain/explain_2"), Text(426));
        // Two of three days are gone, so 24 hours remain. The expected figures fit whole hours
        // left plus one, split into days and hours: 24 + 1 = 25 gives 1 and 1, and two hours later
        // 22 + 1 = 23 gives 0 and 23.
        EXPECT_EQ(Shown(kOffer, "explain_3"), engine::Format(Text(399), 1, 1));
        EXPECT_TRUE(Visible(kOffer, "sale_tag_1"));
        EXPECT_FLOAT_EQ(ItemY(), 0.0f);
        // The hourly refresh counts the countdown on.
        At(engine::TimeSpan::FromHours(2));
        game::Singleton<game::EventDispatcher>::GetInstance().Dispatch(
            game::EventMessage(game::LocalMessageType::CC_REFRESH_TIME));
        EXPECT_EQ(Shown(kOffer, "explain_3"), engine::Format(Text(399), 0, 23));
        At(engine::TimeSpan::FromDays(1) - engine::TimeSpan::FromSeconds(1));
        harness->Step(2);
        EXPECT_TRUE(Visible(kOffer, "sale_tag_1")) << "kept in its last second";
        At(engine::TimeSpan::FromDays(1) + engine::TimeSpan::FromSeconds(1));
        harness->Step(2);  // the timer ends with the window
        EXPECT_EQ(Shown(kOffer, "item_3_explain/explain_2"), Text(427));
        EXPECT_FALSE(Visible(kOffer, "explain_3"));
        EXPECT_FALSE(Visible(kOffer, "sale_tag_1"));
        EXPECT_FLOAT_EQ(ItemY(), -18.0f);
        harness->Close(kOffer);
    }
    // The offset belongs to the engine clock, not to the page, so it is put back to zero before
    // the cases below.
    engine::Clock::SetLocalOffsetForTests(engine::TimeSpan(0));

    At(engine::TimeSpan(0));
    PropUtil::Set_Revive_Privilege(1);
    Store(EncodeConfig::Key::KEY_REVIVE_PRIVILEGE_PURCHASE_TIME, engine::TimeSpan::FromDays(1));
    harness->Open(kOffer);  // a privilege hides the countdown, in the window too
    EXPECT_EQ(Shown(kOffer, "item_3_explain/explain_2"), Text(426));
    EXPECT_FALSE(Visible(kOffer, "explain_3"));
    EXPECT_FLOAT_EQ(ItemY(), -18.0f);
    harness->Close(kOffer);

    // Month 13 can't be parsed. The page must then act as if outside the window and log the raw
    // text, rather than fail or show a sale.
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_NEW_VERSION_INSTALL_TIME, "2026-13-45 99:00:00");
    harness->Open(kOffer);
    EXPECT_EQ(Shown(kOffer, "item_3_explain/explain_2"), Text(427));
    EXPECT_TRUE(log.Contains("2026-13-45 99:00:00"));
}

// A privilege whose run's revives are used up leaves the offer open; when its fourteen days end
// there, the privilege is gone and the install window's countdown comes back.
TEST_F(PurchaseSuperHeartViewModuleTest, APrivilegeEndingWhileOpenIsClearedAndTheCountdownReturns) {
    Die(45, -1.0f);
    Store(EncodeConfig::Key::KEY_NEW_VERSION_INSTALL_TIME, engine::TimeSpan::FromDays(2));
    PropUtil::Set_Revive_Privilege(1);
    // Bought fourteen days less one minute ago, the privilege has 60 seconds left, so the 61
    // seconds below take it just past its end.
    Store(EncodeConfig::Key::KEY_REVIVE_PRIVILEGE_PURCHASE_TIME,
          engine::TimeSpan::FromDays(14) - engine::TimeSpan::FromMinutes(1));
    harness->Open(kOffer);
    harness->Step(1);
    EXPECT_FALSE(Visible(kOffer, "explain_3"));
    EXPECT_FLOAT_EQ(ItemY(), -18.0f);
    At(engine::TimeSpan::FromSeconds(61));
    harness->Step(2);
    EXPECT_EQ(PropUtil::Revive_Privilege(), 0);
    EXPECT_TRUE(Visible(kOffer, "explain_3"));
    // The install window has 24 hours less 61 seconds left, which is 23 whole hours; plus one
    // makes 24, shown as 1 and 0.
    EXPECT_EQ(Shown(kOffer, "explain_3"), engine::Format(Text(399), 1, 0));
    EXPECT_FLOAT_EQ(ItemY(), 0.0f);
}

TEST_F(PurchaseSuperHeartViewModuleTest, TheMissingCountIsThePriceLessTheSuperHeartsHeld) {
    Die(45, -1.0f);
    // The price is one heart: none held gives 1 - 0 = 1, three held give 1 - 3 = -2. The
    // difference is shown as it is, not cut off at zero.
    for (const auto& [held, missing] : {std::pair{0, 1}, std::pair{3, -2}}) {
        PropUtil::Set_SuperHeart(held);
        harness->Open(kOffer);
        EXPECT_EQ(Shown(kOffer, "explain_1"), engine::Format(Text(343), missing));
        harness->Close(kOffer);
    }
    events().Dispatch(game::EventMessage(game::LocalMessageType::CC_REFRESH_TIME));  // closed: nothing
    EXPECT_FALSE(views->IsViewOpen(kOffer));
}

}  // namespace
