#include "pages/levels/TicketsUseUpViewModule.h"

#include <gtest/gtest.h>

#include "LevelsPageFixture.h"
#include "ball/props/PropUtil.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Transform.h"
#include "level/LevelInformationDataModule.h"
#include "level/LoginDataModule.h"
#include "level/UnlockDataModule.h"
#include "meta/shop/BuyDiamondDataModule.h"
#include "pages/levels/TryBalls.h"
#include "platform/PlayerProfiler.h"
#include "run/GameManager.h"
#include "run/LevelLauncher.h"
#include "support/pages/StandInPage.h"

namespace uitest {
namespace {

using game::TicketsUseUpViewModule;
using game::UnlockDataModule;
using Lock = UnlockDataModule::eLockState;
using Open = TicketsUseUpViewModule::EOpenState;

// Levels 46 to 48 are tried with tickets (46 has its information record, pass threshold 0.5);
// 49 is the level of the built-in threshold table. The page lies over the result page.
class TicketsUseUpViewModuleTest : public LevelsPageFixture {
protected:
    void SetUp() override {
        LevelsPageFixture::SetUp();
        // The state column is 4 for the three ticket levels, 5 for level 49 and 1 for level 20.
        // The rows have to be in place before Tables is called.
        sheets["Prop_unlock"] = std::string(kUnlockHeader) +
                                "46\tL46\tLock46\t4\t3\t3\t-1\t0\t0\t-1\n"
                                "47\tL47\tLock47\t4\t3\t3\t-1\t0\t0\t-1\n"
                                "48\tL48\tLock48\t4\t3\t3\t-1\t0\t0\t-1\n"
                                "49\tL49\tLock49\t5\t3\t3\t-1\t0\t0\t-1\n"
                                "20\tL20\tLock20\t1\t3\t3\t-1\t0\t0\t-1\n";
        // Only levels 46 and 20 get a record. Level 46 carries threshold 0.5, product 15 and value
        // 180, numbers that come back in the expected texts and payloads below.
        sheets["Levels_LevelExperience"] =
            "id:int\tname:text\tlevel:int\tthreshold:float\tfragments:int\tpicture:text\tredeemPicture:text\t"
            "title:text\tsubtitle:text\ttitleColor:text\tsubtitleColor:text\tproductId:int\tproductValue:int\n"
            "46\tL46\t46\t0.5\t35\tpic46\tred46\tTitle\tSub\tFF000080\tFF000080\t15\t180\n"
            "20\tL20\t20\t0.5\t35\tpic20\tred20\tTitle\tSub\tFF000080\tFF000080\t15\t180\n";
        Tables();
        // The module itself ends with SetUp, but the records it fills are static and stay until
        // TearDown clears them.
        game::LevelInformationDataModule information;  // fills the records
        auto& modules = game::Singleton<game::DataModuleManager>::GetInstance();
        modules.RegisterModule(std::make_shared<game::BuyDiamondDataModule>());
        login = std::make_shared<game::LoginDataModule>();
        modules.RegisterModule(login);
        // With the flag at 1 level 46 counts as present on the device; a later case sets it to 0
        // to get the opposite.
        login->SetLevelFlag(46, 1);
        page = std::make_shared<TicketsUseUpViewModule>();
        Register(page);
        StandIns({"ResultNormalViewModule", "BuyDiamondViewModule"});
        auto& events = game::Singleton<game::EventDispatcher>::GetInstance();
        events.AddListener(game::LocalMessageType::CC_REFRESH_PROP_BY_DIAMOND, &spent);
        events.AddListener(game::LocalMessageType::CC_GAME_ESC, &left);
        auto& launcher = game::LevelLauncher::services;
        // No loading bar is shown here. The level and the callback are only kept, so a test
        // decides itself when loading ends by calling loadingFinished.
        launcher.ShowLoadingBar = [this](bool, int32_t level, std::function<void()> finished) {
            loadingLevel = level;
            loadingFinished = std::move(finished);
        };
        launcher.SetHomeLevelToShow = [this](int32_t level) { homeLevel = level; };
        // Answers within the same call and notes the level, so an empty list proves that no check
        // was asked for.
        launcher.CheckLevelFiles = [this](int32_t level, std::function<void(bool)> done) {
            checked.push_back(level);
            done(filesIntact);
        };
        engine::AdMediation::Initialize();
        // Starting from zero makes a grant visible: any plays counted later come from the video.
        game::LevelInformationDataModule::m_freePlaysLeft = 0;
        // Ten balls are above the top-up level, so the top-up changes nothing unless a test lowers
        // the number first.
        game::PropUtil::Set_Ball(10);
        game::GameManager::StoreWorldNum(46);
    }
    void TearDown() override {
        auto& events = game::Singleton<game::EventDispatcher>::GetInstance();
        events.RemoveListener(game::LocalMessageType::CC_REFRESH_PROP_BY_DIAMOND, &spent);
        events.RemoveListener(game::LocalMessageType::CC_GAME_ESC, &left);
        views->Remove(kView);
        auto& modules = game::Singleton<game::DataModuleManager>::GetInstance();
        modules.Remove("BuyDiamondDataModule");
        modules.Remove("LoginDataModule");
        // The service lambdas capture this, so they are dropped before the fixture goes.
        game::LevelLauncher::services = {};
        game::LevelInformationDataModule::m_records.clear();
        game::LevelInformationDataModule::m_freePlaysLeft = 0;
        game::PlayerProfiler::ResetForTests();
        game::GameManager::chosenWorldNum.reset();
        game::GameManager::reclaimPools = nullptr;
        LevelsPageFixture::TearDown();
    }
    // As the result page opens it after a run on the level.
    void OpenOver(int32_t level, Open state) {
        // The order matters: the level is stored and the static open state set before the page
        // opens, because its texts and buttons are checked straight after the open. The result
        // page is opened first so that it lies underneath.
        game::GameManager::StoreWorldNum(level);
        harness->Open("ResultNormalViewModule");
        TicketsUseUpViewModule::m_openState = state;
        harness->Open(kView);
    }
    std::string Waiting() const { return LabelText(kView, "btn_try/label_without_video"); }
    // Wait(5) is the waiting text followed by 5; Wait(0) is the text alone, with no number.
    static std::string Wait(int32_t count) { return Text(90) + (count >= 1 ? std::to_string(count) : ""); }
    bool TryTakesClicks() const { return harness->Read(PathOf(kView, "btn_try")).button; }
    bool Shown(const char* path) const { return harness->IsShown(PathOf(kView, path)); }
    engine::Vector3 Position(const char* path) const { return Object(kView, path)->transform()->localPosition(); }
    void WatchVideo() {
        TapOn(kView, "btn_try");
        // Three frames let the video's outcome arrive. A test that delays the callback further has
        // to step the frames itself.
        harness->Step(3);
    }

    static constexpr const char* kView = "TicketsUseUpViewModule";
    std::shared_ptr<TicketsUseUpViewModule> page;
    std::shared_ptr<game::LoginDataModule> login;
    EventLog spent;
    EventLog left;
    // -1 stands for "not called", both here and in homeLevel.
    int32_t loadingLevel = -1;
    std::function<void()> loadingFinished;
    int32_t homeLevel = -1;
    std::vector<int32_t> checked;
    bool filesIntact = true;
};

TEST_F(TicketsUseUpViewModuleTest, EachOpenStateShowsItsMessageAndButtons) {
    struct Case {
        int32_t level;
        Open state;
        std::string content;
        bool tryShown;
        // The unlock button sits at 137, opposite the try button at -137, and moves to the middle
        // at 0 when the try button is hidden.
        float unlockX;
    };
    // Level 46 shows "50" from its record's 0.5, while level 49 has no record and shows "62" from
    // the built-in table.
    const Case cases[] = {
        {46, Open::USEUP, Text(358), true, 137.0f},
        {46, Open::USEUPANDPASS, engine::Format(Text(360), "50"), true, 137.0f},
        {46, Open::PASS, engine::Format(Text(360), "50"), false, 0.0f},
        {49, Open::PASS, engine::Format(Text(360), "62"), false, 0.0f},
    };
    for (const Case& c : cases) {
        OpenOver(c.level, c.state);
        const std::string which = std::to_string(c.level) + " " + std::to_string(static_cast<int32_t>(c.state));
        EXPECT_EQ(LabelText(kView, "label_content"), c.content) << which;
        EXPECT_EQ(Shown("btn_try"), c.tryShown) << which;
        EXPECT_EQ(Position("btn_unlock"), (engine::Vector3{c.unlockX, -86.0f, 0.0f})) << which;
        if (c.tryShown) {
            EXPECT_EQ(Position("btn_try"), (engine::Vector3{-137.0f, -86.0f, 0.0f})) << which;
            EXPECT_EQ(LabelText(kView, "btn_try/label_try_text"), Text(354));
        }
        EXPECT_EQ(LabelText(kView, "btn_unlock/label_unlock_text"), Text(105));
        // The price is x180 for level 49 as well, although it has no record to take it from.
        EXPECT_EQ(LabelText(kView, "btn_unlock/label_diamond_level_num"), "x180");
        harness->Close(kView);
    }
}

TEST_F(TicketsUseUpViewModuleTest, WithoutAVideoTheTryButtonWaitsAndIsCheckedEveryFiveSeconds) {
    OpenOver(46, Open::USEUP);
    // Seconds after the open; a video becomes ready at 7 s and is noticed at the check at 10 s.
    const std::vector<std::string> labels = {Wait(5), Wait(4), Wait(3), Wait(2), Wait(1), Wait(1),
                                             Wait(0), Wait(0), Wait(0), Wait(0)};
    // Each label is read before the Tick, so the index equals the seconds passed since the open.
    // The video turns ready after the reading at 7; readings 8 and 9 still find the button
    // waiting, and the tenth Tick brings the check that enables it.
    for (size_t second = 0; second < labels.size(); ++second) {
        EXPECT_EQ(Waiting(), labels[second]) << second;
        EXPECT_FALSE(TryTakesClicks()) << second;
        EXPECT_TRUE(Shown("btn_try/label_without_video")) << second;
        EXPECT_FALSE(Shown("btn_try/with_video")) << second;
        if (second == 7) {
            engine::AdMediation::SetRewardedVideoReady(true);
        }
        Tick(1);
    }
    EXPECT_TRUE(TryTakesClicks());
    EXPECT_FALSE(Shown("btn_try/label_without_video"));
    EXPECT_TRUE(Shown("btn_try/with_video"));
    // Once ready the page stops watching; a new open starts the wait again.
    engine::AdMediation::SetRewardedVideoReady(false);
    // Six seconds span a whole check interval of five, so a page that was still watching would
    // have noticed the lost video.
    Tick(6);
    EXPECT_TRUE(TryTakesClicks());
    // A tap then shows no video and grants no plays; the balls are topped up all the same.
    game::PropUtil::Set_Ball(0);
    TapOn(kView, "btn_try");
    harness->Step(3);
    EXPECT_TRUE(engine::AdMediation::Shown().empty());
    EXPECT_EQ(game::PropUtil::Get_Ball(), game::kTryBallsTopUp);
    EXPECT_TRUE(harness->IsOpen(kView));
    harness->Close(kView);
    // The closed time is also longer than one interval; the next open must still begin at 5 and
    // not carry on from an older count.
    Tick(6);
    harness->Open(kView);
    EXPECT_EQ(Waiting(), Wait(5));
    EXPECT_FALSE(TryTakesClicks());
    // Opened again while open, as the result page does at each of its opens: one count-down.
    Tick(2);
    EXPECT_EQ(Waiting(), Wait(3));
    harness->Open(kView);
    EXPECT_EQ(Waiting(), Wait(5));
    // Two seconds take the new count from 5 to 3. An earlier count-down still running beside it
    // would disturb that number.
    Tick(2);
    EXPECT_EQ(Waiting(), Wait(3));
}

TEST_F(TicketsUseUpViewModuleTest, AVideoReadyAtTheOpenEnablesTheTryButtonAtOnce) {
    engine::AdMediation::SetRewardedVideoReady(true);
    OpenOver(46, Open::USEUPANDPASS);
    // No Tick runs between the open and this check, so the button can't owe its state to a
    // five-second check.
    EXPECT_TRUE(TryTakesClicks());
    EXPECT_FALSE(Shown("btn_try/label_without_video"));
    EXPECT_TRUE(Shown("btn_try/with_video"));
}

// The balls are topped up by the tap itself, before the video's outcome and whatever it is.
TEST_F(TicketsUseUpViewModuleTest, TheBallsTopUpComesWithTheTapBeforeTheVideosOutcome) {
    struct Case {
        int32_t balls;
        bool premium;
        engine::AdMediation::VideoOutcome outcome;
        int32_t after;
    };
    using Outcome = engine::AdMediation::VideoOutcome;
    // Fewer than four balls are raised to 4, while 4 and 7 stay as they are. Closed and failed
    // videos give the same top-up as a rewarded one. With the play package active, 2 balls stay 2.
    const Case cases[] = {
        {0, false, Outcome::Rewarded, 4}, {3, false, Outcome::Rewarded, 4}, {4, false, Outcome::Rewarded, 4},
        {7, false, Outcome::Rewarded, 7}, {0, false, Outcome::Closed, 4},   {3, false, Outcome::Failed, 4},
        {2, true, Outcome::Rewarded, 2},
    };
    for (const Case& c : cases) {
        // The flag is copied into the function, since this static hook stays set after the loop's
        // variable is gone.
        game::PlayerProfiler::PlayPackageActive = [premium = c.premium] { return premium; };
        game::PropUtil::Set_Ball(c.balls);
        engine::AdMediation::SetRewardedVideoReady(true);
        // Five frames of delay leave room to read the balls between the tap and the outcome; the
        // six frames stepped below then go past it.
        engine::AdMediation::callbackDelayFrames = 5;
        engine::AdMediation::ScriptNextVideo(c.outcome);
        OpenOver(46, Open::USEUP);
        TapOn(kView, "btn_try");
        EXPECT_EQ(game::PropUtil::Get_Ball(), c.after) << c.balls << " before the video's end";
        harness->Step(6);
        EXPECT_EQ(game::PropUtil::Get_Ball(), c.after) << c.balls << " " << c.premium;
        const bool rewarded = c.outcome == Outcome::Rewarded;
        // Only a rewarded video closes the page and leaves 2 free plays. After the other outcomes
        // the page stays open with 0 plays.
        EXPECT_EQ(harness->IsOpen(kView), !rewarded) << c.balls;
        EXPECT_EQ(game::LevelInformationDataModule::m_freePlaysLeft, rewarded ? 2 : 0) << c.balls;
        harness->Close(kView);
        // Without this reset the 2 plays of a rewarded case would still be there when an
        // unrewarded one expects 0.
        game::LevelInformationDataModule::m_freePlaysLeft = 0;
    }
}

TEST_F(TicketsUseUpViewModuleTest, AfterTheVideoTheLevelIsPlayedAgainBehindTheLoadingBar) {
    engine::AdMediation::SetRewardedVideoReady(true);
    OpenOver(46, Open::USEUP);
    WatchVideo();
    EXPECT_FALSE(harness->IsOpen(kView));
    EXPECT_FALSE(harness->IsOpen("ResultNormalViewModule"));
    EXPECT_TRUE(harness->IsOpen("TopViewModule"));
    EXPECT_EQ(loadingLevel, 46);
    EXPECT_TRUE(checked.empty()) << "built-in content is not checked";
    EXPECT_TRUE(left.ids.empty());

    // Another level is stored while loading is pending, so the 46 expected afterwards must come
    // from the restart and not from a value left over.
    game::GameManager::StoreWorldNum(12);
    int32_t reclaimed = 0;
    game::GameManager::reclaimPools = [&reclaimed](bool) { ++reclaimed; };
    // Calling an empty std::function throws, so the test stops here if the loading bar was never
    // asked for.
    ASSERT_TRUE(loadingFinished);
    loadingFinished();
    EXPECT_EQ(reclaimed, 1);  // the ended run was torn down
    EXPECT_EQ(game::GameManager::WorldNum(), 46);  // and the run restarted on the level
    EXPECT_TRUE(harness->IsOpen("TopViewModule"));
    // The top page outlasts the callback itself and is gone one frame later.
    harness->Step(1);
    EXPECT_FALSE(harness->IsOpen("TopViewModule"));
}

TEST_F(TicketsUseUpViewModuleTest, AfterTheVideoALevelThatCannotBePlayedIsShownOnTheHomePage) {
    // Level 20 is a plain lock with an information record.
    struct Case {
        const char* what;
        int32_t level;
        bool flagged;
    };
    // Each case fails one condition only: level 46 can be tried but its flag is 0, and level 20
    // has its flag but is locked.
    const Case cases[] = {
        {"its data not on the device", 46, false},
        {"locked", 20, true},
    };
    for (const Case& c : cases) {
        login->SetLevelFlag(c.level, c.flagged ? 1 : 0);
        engine::AdMediation::SetRewardedVideoReady(true);
        homeLevel = -1;
        left.ids.clear();
        OpenOver(c.level, Open::USEUP);
        WatchVideo();
        EXPECT_EQ(homeLevel, c.level) << c.what;
        // This log listens to a single event type, so a list of exactly one 10 means that the
        // event was posted once.
        EXPECT_EQ(left.ids, std::vector<int32_t>{10}) << c.what;
        EXPECT_EQ(loadingLevel, -1) << c.what;
        // The plays are granted even though no run starts. The count isn't reset between the
        // cases, so the second 2 also shows that grants don't add up.
        EXPECT_EQ(game::LevelInformationDataModule::m_freePlaysLeft, 2) << c.what;
        views->CloseAllViews();
    }
}

TEST_F(TicketsUseUpViewModuleTest, DiamondsUnlockTheLevelUnderItsOwnProductAndLeaveTheResultPage) {
    // Level 46 is sold under product 15 from its record; the other three have no record and use
    // products of their own.
    const std::pair<int32_t, int32_t> products[] = {{46, 15}, {47, 2001}, {48, 2002}, {49, 2003}};
    for (const auto& [level, product] : products) {
        // Exactly the price is given, so 180 - 180 leaves 0 and a second charge could not go
        // unnoticed as spare balance.
        game::PropUtil::Set_Diamond(180);
        spent.payloads.clear();
        OpenOver(level, level == 49 ? Open::PASS : Open::USEUP);
        TapOn(kView, "btn_unlock");
        EXPECT_FALSE(harness->IsOpen(kView)) << level;
        EXPECT_TRUE(harness->IsOpen("ResultNormalViewModule")) << level;
        EXPECT_EQ(game::PropUtil::Get_Diamond(), 0) << level;
        EXPECT_EQ(spent.payloads, std::vector<int32_t>{product}) << level;
        EXPECT_EQ(UnlockDataModule::GetLockState(level), Lock::UNLOCK) << level;
    }
    // One diamond short of the price, the tap must open the diamond shop and leave both the
    // balance and the lock as they were.
    game::PropUtil::Set_Diamond(179);
    // The loop above has unlocked level 46, so its ticket state is put back first.
    UnlockDataModule::SetLockState(46, Lock::TICKETS);
    OpenOver(46, Open::USEUP);
    TapOn(kView, "btn_unlock");
    EXPECT_TRUE(harness->IsOpen(kView));
    // The count runs from SetUp, so 1 also proves that none of the four paid unlocks opened the
    // shop.
    EXPECT_EQ(standIns["BuyDiamondViewModule"]->opens, 1);
    EXPECT_EQ(game::PropUtil::Get_Diamond(), 179);
    EXPECT_EQ(UnlockDataModule::GetLockState(46), Lock::TICKETS);
}

TEST_F(TicketsUseUpViewModuleTest, ClosingAfterAPassReturnsToTheResultElseTheRunIsLeft) {
    OpenOver(46, Open::PASS);
    TapOn(kView, "close");
    EXPECT_FALSE(harness->IsOpen(kView));
    EXPECT_TRUE(harness->IsOpen("ResultNormalViewModule"));
    EXPECT_TRUE(left.ids.empty());
    for (Open state : {Open::USEUP, Open::USEUPANDPASS}) {
        left.ids.clear();
        OpenOver(46, state);
        TapOn(kView, "close");
        EXPECT_EQ(left.ids, std::vector<int32_t>{10});
        // In these two states the tap only posts the leave event and the page stays open, which is
        // why the test closes it before the next state.
        EXPECT_TRUE(harness->IsOpen(kView));
        harness->Close(kView);
    }
}

}  // namespace
}  // namespace uitest
