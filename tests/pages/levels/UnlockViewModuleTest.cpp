#include "pages/levels/UnlockViewModule.h"

#include <gtest/gtest.h>

#include "LevelsPageFixture.h"
#include "ball/props/PropUtil.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UISprite.h"
#include "level/UnlockDataModule.h"
#include "meta/shop/BuyDiamondDataModule.h"
#include "meta/shop/DiamondSpendManager.h"
#include "persistence/EncodeConfig.h"
#include "persistence/SafePrefs.h"
#include "run/LevelLauncher.h"

namespace uitest {
namespace {

using game::UnlockDataModule;
using State = UnlockDataModule::eLockState;

// Level 20 a plain lock at 3 keys, 50 the diamond level, 31 and 40 token levels (40 has no
// token product).
class UnlockViewModuleTest : public LevelsPageFixture {
protected:
    // The order matters: the sheet has to be filled before Tables() loads it, and the lock data
    // and popup slot have to be in place before the page is registered.
    void SetUp() override {
        LevelsPageFixture::SetUp();
        sheets["Prop_unlock"] = std::string(kUnlockHeader) +
                                "20\tL20\tLock20\t1\t3\t3\t-1\t0\t0\t-1\n"
                                "50\tL50\tLock50\t6\t3\t3\t-1\t0\t0\t-1\n"
                                "31\tL31\tLock31\t7\t3\t3\t-1\t0\t0\t-1\n"
                                "40\tL40\tLock40\t7\t3\t3\t-1\t0\t0\t-1\n";
        Tables();
        pool->m_UnlockView = Place("m_UnlockView");
        RegisterLockData();
        page = std::make_shared<game::UnlockViewModule>();
        Register(page);
        StandIns({"ShoppingViewModule", "BuyDiamondViewModule", "BuyDiamondSuccessViewModule"});
        // A video reward adds balls at 4 left and none at 5, so starting with 10 keeps bonus balls
        // out of the tests that are about something else.
        game::PropUtil::Set_Ball(10);
    }
    void TearDown() override {
        // The page is removed while the fixture's view registry is still up; the base TearDown
        // comes last.
        views->Remove(kView);
        LevelsPageFixture::TearDown();
    }
    // A failed ASSERT in here leaves only this helper, not the calling test, so a test whose popup
    // did not open still runs on and reports further failures.
    void OpenFor(int32_t level) {
        // The data module opens the popup itself, as the launcher's event has it do.
        game::Singleton<game::EventDispatcher>::GetInstance().Dispatch(
            game::EventMessage(game::LocalMessageType::CC_OPEN_UNLOCK_VIEW, level));
        ASSERT_TRUE(harness->IsOpen(kView));
        harness->Step(1);
    }
    // Gives words instead of a bool so that the case tables and the failure messages read plainly.
    std::string Shown(const char* path) const { return harness->IsShown(PathOf(kView, path)) ? "shown" : "hidden"; }
    engine::Vector3 Position(const char* path) const { return Object(kView, path)->transform()->localPosition(); }
    // Builds the expected wait label from the same text entry in the language now chosen, so the
    // tests do not depend on the wording.
    static std::string Wait(int32_t seconds) { return engine::Format(Text(114), seconds); }
    std::string Prepare() const { return LabelText(kView, "Label_prepare"); }
    float ClockFill() const { return harness->Fill(PathOf(kView, "unlock_clock/charging")); }
    // The angle is in degrees. It starts at 90 with the full 120 s left and gains 3 for each
    // second gone (360 / 120), so 10 s gone gives 90 + 30 = 120.
    float Needle() const { return Object(kView, "unlock_clock/needle")->transform()->localEulerAngles().z; }
    std::vector<int32_t> StartedLevels() const { return started.payloads; }

    static constexpr const char* kView = "UnlockViewModule";
    std::shared_ptr<game::UnlockViewModule> page;
};

TEST_F(UnlockViewModuleTest, EachLockKindLaysOutItsOwnWayToPay) {
    struct Case {
        int32_t level;
        const char* unlock;
        const char* buy;
        const char* tokens;
        // The diamond level moves the video button to -180, above its buy button at -260; the
        // other two kinds leave it at 0.
        float videoY;
    };
    const Case cases[] = {
        {20, "shown", "hidden", "hidden", 0.0f},
        {50, "hidden", "shown", "hidden", -180.0f},
        {31, "hidden", "hidden", "shown", 0.0f},
    };
    // One page instance serves all three kinds in turn, so this also checks that what one kind hid
    // or moved is set again for the next.
    for (const Case& c : cases) {
        OpenFor(c.level);
        EXPECT_EQ(Shown("btn_unlock"), c.unlock) << c.level;
        EXPECT_EQ(Shown("btn_buy"), c.buy) << c.level;
        EXPECT_EQ(Shown("btn_unlock_tokens"), c.tokens) << c.level;
        EXPECT_EQ(Position("video").y, c.videoY) << c.level;
        EXPECT_EQ(LabelText(kView, "btn_unlock/Label_x3"), "X3");
        EXPECT_EQ(LabelText(kView, "Label_Unlock"), Text(105));
        // Closed here so that the next OpenFor lays the popup out from the start.
        harness->Close(kView);
    }
    OpenFor(20);
    EXPECT_EQ(Position("btn_unlock").y, -440.0f);
    harness->Close(kView);
    OpenFor(50);
    EXPECT_EQ(Position("btn_buy").y, -260.0f);
    // The same price decides the purchase in the diamond test: 179 is too few, 180 is just enough.
    EXPECT_EQ(LabelText(kView, "btn_buy/label_diamond_num"), "x180");
    EXPECT_EQ(LabelText(kView, "btn_buy/label_price"), Text(106));
}

// The timeline is 120 s in all: 10 s of waiting text, then a clock that takes over at 110 because
// the wait already used up the first 10.
TEST_F(UnlockViewModuleTest, OnlineWithoutAVideoTheWaitCountsDownThenTheClockUnlocksAndStartsTheLevel) {
    OpenFor(20);
    EXPECT_EQ(Prepare(), Wait(10));
    EXPECT_EQ(Shown("video/btn_video_prepare"), "shown");
    EXPECT_EQ(Shown("video/btn_video"), "hidden");
    EXPECT_EQ(Shown("unlock_clock"), "hidden");
    // After the first tick the label says 9 and after the ninth it says 1; the tenth tick, below,
    // swaps the text for the clock instead of showing 0.
    for (int32_t left = 9; left >= 1; --left) {
        Tick(1);
        EXPECT_EQ(Prepare(), Wait(left));
    }
    Tick(1);
    EXPECT_EQ(Prepare(), Text(90));
    EXPECT_EQ(Shown("unlock_clock"), "shown");
    EXPECT_EQ(LabelText(kView, "unlock_clock/label_counting_b"), Text(105) + " : 110" + Text(36));
    EXPECT_FLOAT_EQ(ClockFill(), 110.0f / 120.0f);
    EXPECT_NEAR(Needle(), 120.0f, 0.01f);

    // A video that becomes ready shows at the next poll; the clock goes on.
    engine::AdMediation::SetRewardedVideoReady(true);
    // Five seconds take the clock from 110 to 105, which shows that a ready video adds a second
    // way out and does not pause the first.
    Tick(5);
    EXPECT_EQ(Shown("video/btn_video"), "shown");
    EXPECT_EQ(LabelText(kView, "unlock_clock/label_counting_b"), Text(105) + " : 105" + Text(36));

    // 105 - 104 leaves one second, at which the popup must still be open; the next tick reaches
    // zero, closes it and starts the level.
    Tick(104);
    EXPECT_TRUE(harness->IsOpen(kView));
    EXPECT_TRUE(StartedLevels().empty());
    Tick(1);
    EXPECT_FALSE(harness->IsOpen(kView));
    // With braces this is a list holding the single level 20, not twenty zeros.
    EXPECT_EQ(StartedLevels(), std::vector<int32_t>{20});
    EXPECT_EQ(UnlockDataModule::GetLockState(20), State::VIDEO_TEMPORARY_UNLOCK);
    // A tick is 100 ns, so 10'000'000 ticks make a second and this moves the clock to 601 s after
    // now. By then the temporary unlock has run out and the level reads as locked again.
    engine::Clock::SetNowForTests(now.AddTicks(601LL * 10'000'000));
    EXPECT_EQ(UnlockDataModule::GetLockState(20), State::LOCK);
}

// With no network there is no 10 s wait to take off, so the clock starts with all 120 s: the fill
// is 1 and the needle stands at its starting 90 degrees.
TEST_F(UnlockViewModuleTest, OfflineTheClockRunsAtOnceAndTheOfflineReportComesFirst) {
    game::RunExternals::NetworkReachable = [] { return false; };
    OpenFor(20);
    EXPECT_EQ(Shown("unlock_clock"), "shown");
    EXPECT_EQ(Prepare(), Text(90));
    EXPECT_FLOAT_EQ(ClockFill(), 1.0f);
    EXPECT_NEAR(Needle(), 90.0f, 0.01f);
    // The list compares order as well as content, so action 5 has to be sent before action 1.
    EXPECT_EQ(Reports("vostrel_games_unlock"), (std::vector<std::string>{"level=20&action=5", "level=20&action=1"}));
    // The words come back in the new language, the prepared text included.
    game::SafePrefs::SetInt("Chosen Language", static_cast<int32_t>(game::LanguageType::Spanish));
    game::Singleton<game::EventDispatcher>::GetInstance().Dispatch(
        game::EventMessage(game::LocalMessageType::CC_REFRESH_LANGUAGE));
    EXPECT_EQ(Prepare(), Text(90));
    // The check above would also pass if neither side had changed language; differing from the
    // English text rules that out.
    EXPECT_NE(Prepare(), game::LanguageManager::GetText(game::LanguageType::English, 90));

}

// Both phases are cut short in turn: first in the wait, at 6 s left, then in the clock, at 90. The
// 200 ticks that follow are longer than the whole 120 s, so a timer left running would have
// started the level.
TEST_F(UnlockViewModuleTest, ClosingDuringTheWaitOrTheClockStopsItAndTheNextOpenStartsAfresh) {
    OpenFor(20);
    Tick(4);
    EXPECT_EQ(Prepare(), Wait(6));
    TapOn(kView, "close");
    EXPECT_FALSE(harness->IsOpen(kView));
    Tick(200);
    EXPECT_TRUE(StartedLevels().empty());
    OpenFor(20);
    EXPECT_EQ(Prepare(), Wait(10));
    Tick(30);
    // Of the 30 ticks the wait takes 10 and the clock 20, hence 110 - 20 = 90. Leftover time from
    // the first opening would make the number smaller.
    EXPECT_EQ(LabelText(kView, "unlock_clock/label_counting_b"), Text(105) + " : 90" + Text(36));
    harness->Close(kView);
    Tick(200);
    EXPECT_TRUE(StartedLevels().empty());
    EXPECT_EQ(UnlockDataModule::GetLockState(20), State::LOCK);
}

// Each accepted press sends one ads report, so the number of reports counts the presses that got
// through.
TEST_F(UnlockViewModuleTest, AVideoPressIsTakenOncePerFiveSecondsAndItsRewardUnlocksHalfASecondAfterClosing) {
    engine::AdMediation::SetRewardedVideoReady(true);
    OpenFor(20);
    EXPECT_EQ(Shown("video/btn_video"), "shown");
    EXPECT_EQ(Shown("unlock_clock"), "hidden");
    TapOn(kView, "video/btn_video");
    EXPECT_EQ(Reports("vostrel_games_ads").size(), 1u);
    // The limit goes by the faked clock: at 4.9 s the press is dropped, and another 0.1 s brings
    // it to exactly 5 s, where it is taken.
    now = now.AddTicks(49'000'000);  // 4.9 s
    engine::Clock::SetNowForTests(now);
    harness->Tap(PathOf(kView, "video/btn_video"));
    EXPECT_EQ(Reports("vostrel_games_ads").size(), 1u);
    now = now.AddTicks(1'000'000);  // 5 s after the first
    engine::Clock::SetNowForTests(now);
    harness->Tap(PathOf(kView, "video/btn_video"));
    EXPECT_EQ(Reports("vostrel_games_ads").size(), 2u);

    // The test reports the reward itself. The page closes at once, but the level may only start
    // half a second later, so nothing has started yet here and 0.6 s is enough to see it.
    page->OnVideoRewarded(5);
    EXPECT_FALSE(harness->IsOpen(kView));
    EXPECT_TRUE(StartedLevels().empty());
    harness->Seconds(0.6f);
    EXPECT_EQ(StartedLevels(), std::vector<int32_t>{20});
    EXPECT_EQ(UnlockDataModule::GetLockState(20), State::VIDEO_TEMPORARY_UNLOCK);
    // The same reward reported again unlocks and starts nothing more.
    page->OnVideoRewarded(5);
    harness->Seconds(0.6f);
    EXPECT_EQ(StartedLevels(), std::vector<int32_t>{20});
}

// An empty stock gets 10 balls, 1 to 4 left get a random-looking 3 to 5, and 5 or more get none.
// The cases sit on both edges of the middle band.
TEST_F(UnlockViewModuleTest, BonusBallsFollowTheBallsLeft) {
    // balls before; bonus range (0 0: none granted); balls after 0: before + bonus.
    struct Case {
        int32_t balls;
        int32_t least;
        int32_t most;
        int32_t after;
    };
    const Case cases[] = {{0, 10, 10, 10}, {1, 3, 5, 0}, {4, 3, 5, 0}, {5, 0, 0, 5}};
    for (const Case& c : cases) {
        game::PropUtil::Set_Ball(c.balls);
        // The page outlives each case, so the last grant is wiped first; otherwise the 5-ball case
        // would find the level and count of the case before it.
        page->m_bonusBallLevel = -1;
        page->m_bonusBallCount = 0;
        engine::AdMediation::SetRewardedVideoReady(true);
        OpenFor(20);
        // Ten seconds on, which is past the 5 s during which another video press is ignored.
        now = now.AddTicks(100'000'000);
        engine::Clock::SetNowForTests(now);
        TapOn(kView, "video/btn_video");
        page->OnVideoRewarded(5);
        harness->Seconds(0.6f);
        const int32_t bonus = page->m_bonusBallCount;
        EXPECT_GE(bonus, c.least) << c.balls;
        EXPECT_LE(bonus, c.most) << c.balls;
        // With 1 ball and a bonus of 4, for example, the stock must be 5; where the outcome is
        // fixed, the table gives it.
        EXPECT_EQ(game::PropUtil::Get_Ball(), c.after != 0 ? c.after : c.balls + bonus) << c.balls;
        EXPECT_EQ(page->m_bonusBallLevel, c.most == 0 ? -1 : 20) << c.balls;
    }
}

// The lock costs 3 keys, so 2 is one short and 3 is exact. Being short spends nothing and leaves
// the popup open behind the dialog and the shop, ready for a second press.
TEST_F(UnlockViewModuleTest, KeysUnlockForGoodWhenEnoughElseTheDialogOffersTheShop) {
    game::PropUtil::Set_YaoShi(2);
    OpenFor(20);
    TapOn(kView, "btn_unlock");
    EXPECT_TRUE(harness->IsOpen(kView));
    ASSERT_TRUE(harness->IsOpen("DialogViewModule"));
    EXPECT_EQ(harness->Text("getfreeleabel"), Text(108));
    harness->Tap("yesButton");
    EXPECT_EQ(standIns["ShoppingViewModule"]->opens, 1);
    EXPECT_TRUE(harness->IsOpen(kView));

    game::PropUtil::Set_YaoShi(3);
    TapOn(kView, "btn_unlock");
    EXPECT_FALSE(harness->IsOpen(kView));
    EXPECT_EQ(game::PropUtil::Get_YaoShi(), 0);
    EXPECT_EQ(UnlockDataModule::GetLockState(20), State::UNLOCK);
    EXPECT_EQ(Reports("vostrel_games_unlock").back(), "level=20&action=3");
}

// One diamond short leaves the balance and the popup as they were. The exact price empties the
// balance, unlocks for good and starts the level without a further popup.
TEST_F(UnlockViewModuleTest, DiamondsBuyThePendingLevelOrOpenTheGetDiamondsPopup) {
    game::PropUtil::Set_Diamond(179);
    OpenFor(50);
    TapOn(kView, "btn_buy");
    EXPECT_TRUE(harness->IsOpen(kView));
    EXPECT_EQ(standIns["BuyDiamondViewModule"]->opens, 1);
    EXPECT_EQ(game::PropUtil::Get_Diamond(), 179);

    game::PropUtil::Set_Diamond(180);
    TapOn(kView, "btn_buy");
    EXPECT_FALSE(harness->IsOpen(kView));
    EXPECT_EQ(game::PropUtil::Get_Diamond(), 0);
    EXPECT_EQ(UnlockDataModule::GetLockState(50), State::UNLOCK);
    EXPECT_EQ(StartedLevels(), std::vector<int32_t>{50});
}

// The level is entered through the launcher here, not by the event, because it is the launcher's
// own lock check that has to turn the player back to the popup.
TEST_F(UnlockViewModuleTest, AnUnreadableVideoUnlockTimeCountsAsOverAndTheLevelAsksAgain) {
    UnlockDataModule::SetLockState(20, State::VIDEO_TEMPORARY_UNLOCK);
    // The start time is stored per level under the key's name followed by the level number. It is
    // written after SetLockState so that the unreadable text is what the check finds.
    game::EncodeConfig::SetConfigUnecode(
        std::string(game::EncodeConfig::NameOf(game::EncodeConfig::Key::KEY_UNLOCK_TIME_Level_)) + "20", "12ab");
    game::LevelLauncher::EnterLevel(20);
    EXPECT_TRUE(harness->IsOpen(kView));
    EXPECT_TRUE(StartedLevels().empty());
    EXPECT_TRUE(log.Contains("unreadable video unlock start of level 20"));
}

// Level 40 has the token lock kind but product 0, meaning none, so its button must neither close
// the page nor open one of the diamond popups.
TEST_F(UnlockViewModuleTest, TheTokenButtonBuysOnlyTheLevelsOwnProduct) {
    EXPECT_EQ(game::UnlockViewModule::TokenProductOf(31), 3);
    EXPECT_EQ(game::UnlockViewModule::TokenProductOf(53), 1);
    EXPECT_EQ(game::UnlockViewModule::TokenProductOf(40), 0);
    OpenFor(40);
    TapOn(kView, "btn_unlock_tokens");
    EXPECT_TRUE(harness->IsOpen(kView));
    EXPECT_EQ(standIns["BuyDiamondViewModule"]->opens, 0);
    EXPECT_EQ(standIns["BuyDiamondSuccessViewModule"]->opens, 0);
}

// Level 31's token product costs 150 diamonds: too few open the get-diamonds popup; enough
// close the page, show the success popup, and the level starts once that popup has closed.
TEST_F(UnlockViewModuleTest, TheTokenButtonSpendsTheProductsDiamondsAndStartsTheLevelAfterTheSuccessPopup) {
    game::Singleton<game::DiamondSpendManager>::GetInstance().Init();
    game::PropUtil::Set_Diamond(149);
    OpenFor(31);
    TapOn(kView, "btn_unlock_tokens");
    EXPECT_TRUE(harness->IsOpen(kView));
    EXPECT_EQ(standIns["BuyDiamondViewModule"]->opens, 1);
    EXPECT_EQ(game::PropUtil::Get_Diamond(), 149);

    game::PropUtil::Set_Diamond(150);
    TapOn(kView, "btn_unlock_tokens");
    EXPECT_FALSE(harness->IsOpen(kView));
    EXPECT_EQ(game::PropUtil::Get_Diamond(), 0);
    EXPECT_EQ(standIns["BuyDiamondSuccessViewModule"]->opens, 1);
    EXPECT_TRUE(StartedLevels().empty());
    ASSERT_TRUE(buyData->onSuccessPopupClosed);
    buyData->onSuccessPopupClosed();  // as the success popup does when the player closes it
    EXPECT_EQ(StartedLevels(), std::vector<int32_t>{31});
}

}  // namespace
}  // namespace uitest
