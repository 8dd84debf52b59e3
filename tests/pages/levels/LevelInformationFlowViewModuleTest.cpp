/*
 * Tests the page on which a fragment level is unlocked with fragments, bought with diamonds or
 * tried for a video, both from the menu and during a run. The first fixture fills the sheets,
 * supplies a small state machine and opens the page by posting the level and then opening the
 * view; the tests tap and read props, lock states and level-start events. FragmentPopupOpenerTest
 * adds the popup that leads to the page, and LevelInformationGoHomeTest puts the page over a real
 * home screen. Sheets are loaded and modules registered before a page opens.
 */
#include "pages/levels/LevelInformationFlowViewModule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "LevelsPageFixture.h"
#include "run/LevelLauncher.h"
#include "ball/props/PropUtil.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/AppState.h"
#include "framework/AppStateMachine.h"
#include "level/LevelInformationDataModule.h"
#include "level/UnlockDataModule.h"
#include "meta/fragments/RoleFragCollectDataModule.h"
#include "meta/rewards/ReceiveUnlockLevelFragViewModule.h"
#include "meta/rewards/RedeemPresentViewModule.h"
#include "meta/shop/BuyDiamondDataModule.h"
#include "persistence/EncodeConfig.h"
#include "platform/PlayerProfiler.h"
#include "run/MenuViewOptions.h"
#include "run/RunExternals.h"
#include "support/pages/StandInPage.h"
#include "pages/home/HomeFixture.h"

namespace uitest {
namespace {

using game::LevelInformationDataModule;
using game::PropUtil;
using game::UnlockDataModule;
using State = UnlockDataModule::eLockState;
using Key = game::EncodeConfig::Key;

constexpr const char* kView = "LevelInformationFlowViewModule";
constexpr const char* kPresent = "RedeemPresentViewModule";
constexpr const char* kBuyDiamond = "BuyDiamondViewModule";

// A state that does nothing when entered or left. Its name is what tells a menu from a run, so a
// test can switch between them without loading either.
class NamedState : public game::AppState {
public:
    explicit NamedState(std::string name) : name_(std::move(name)) {}
    void Enter() override {}
    void Exit() override {}
    std::string GetName() const override { return name_; }

private:
    std::string name_;
};

// Fragment levels 45 (20 fragments, no prop), 46 (35 fragments, prop 15), 47 and 48 with their
// unlock rows, and 44 (10 fragments) that has none; the menu state is current.
class LevelInformationFlowViewModuleTest : public LevelsPageFixture {
protected:
    void SetUp() override {
        LevelsPageFixture::SetUp();
        // Level 45 comes last on purpose of the data: FragmentPopupOpenerTest expects it as the
        // first goal, so the order of the rows must not decide. The last column is the prop that
        // opens the level, -1 where there is none.
        sheets["Prop_unlock"] = std::string(kUnlockHeader) +
                                "46\tL46\tLock46\t4\t3\t3\t-1\t80\t45\t15\n"
                                "47\tL47\tLock47\t4\t3\t3\t-1\t80\t46\t2001\n"
                                "48\tL48\tLock48\t4\t3\t3\t-1\t80\t47\t2002\n"
                                "45\tL45\tLock45\t4\t3\t3\t-1\t80\t44\t-1\n";
        std::string experience =
            "id:int\tname:text\tlevel:int\tthreshold:float\tfragments:int\tpicture:text\tredeemPicture:text\t"
            "title:text\tsubtitle:text\ttitleColor:text\tsubtitleColor:text\tproductId:int\tproductValue:int\n";
        // Level 44 gets a row here but none in the unlock sheet, which is the case
        // ALevelWithoutAnUnlockRowKeepsTheFragments needs. Naming the pair type once is enough, as
        // the other elements take it from the first.
        for (const auto& [level, fragments] : {std::pair{44, 10}, {45, 20}, {46, 35}, {47, 50}, {48, 75}}) {
            // {0} is the level, used for id, name, level and title, and {1} the fragments: 46 and
            // 35 give a row that begins \"46, L46, 46, 0.8, 35\" and is titled \"Level 46\". The
            // price of 180 is the same in each row.
            experience += engine::Format("{0}\tL{0}\t{0}\t0.8\t{1}\tBase/Texture/LevelInfo/Level46\tx\tLevel {0}\t"
                                         "Collect\tFF0000FF\t00FF00FF\t15\t180\n",
                                         level, fragments);
        }
        sheets["Levels_LevelExperience"] = experience;
        // Gives level 46 its totals: the 20 gems are the right-hand side of the \"12/20\" that the
        // best-run test expects.
        sheets["Levels_levelTable"] =
            "id:int\tlevel:int\tmusic:int\tlistKind:int\tgems:int\tcrowns:int\tkind:int\tboard:int\n"
            "46\t46\t46\t1\t20\t3\t1\t0\n";
        // Has to follow the three sheets above and come before the modules and pages that work
        // from them.
        Tables();
        auto& modules = game::Singleton<game::DataModuleManager>::GetInstance();
        infoData = std::make_shared<LevelInformationDataModule>();
        modules.RegisterModule(infoData);
        modules.RegisterModule(std::make_shared<game::BuyDiamondDataModule>());
        Register(page);
        Register(present);
        Register(buyDiamond);
        // The page learns through this hook whether the menu or a run is current, so ChangeState
        // is all a test needs to move it into a run.
        game::RunExternals::GetStateMachine = [] { return &machine(); };  // the game's machine
        machine().RegisterState(std::make_shared<NamedState>("MenuState"));
        machine().RegisterState(std::make_shared<NamedState>("GameState"));
        machine().ChangeState("MenuState");
        PropUtil::Set_Ball(10);
        game::PlayerProfiler::ResetForTests();
        // Static members: a value left by an earlier test would give this one free plays or a
        // count-up it did not ask for.
        LevelInformationDataModule::FreePlaysLeft = 0;
        LevelInformationDataModule::AnimateFragmentGain = false;
    }
    void TearDown() override {
        auto& events = game::Singleton<game::EventDispatcher>::GetInstance();
        // Subscriptions are taken off while the fixture still holds the objects: this one for the
        // page, 5 and 78 below for the data module.
        events.RemoveListener(19, page.get());
        // The pending unlock and its callback are statics of the present page; a callback left set
        // would run at a dismissal in some later test.
        game::RedeemPresentViewModule::ShowLevelUnlock = false;
        game::RedeemPresentViewModule::DismissCallback = nullptr;
        for (int32_t id : {5, 78}) {
            events.RemoveListener(id, infoData.get());
        }
        for (const char* name : {kView, kPresent, kBuyDiamond}) {
            views->Remove(name);
        }
        auto& modules = game::Singleton<game::DataModuleManager>::GetInstance();
        modules.Remove("LevelInformationDataModule");
        modules.Remove("BuyDiamondDataModule");
        machine().Remove("MenuState");
        machine().Remove("GameState");
        game::RunExternals::GetStateMachine = nullptr;
        game::PlayerProfiler::ResetForTests();
        LevelInformationDataModule::FreePlaysLeft = 0;
        LevelsPageFixture::TearDown();
    }
    static game::AppStateMachine& machine() {
        // One machine serves all the tests of this file, so its states are registered in SetUp and
        // removed again in TearDown.
        static game::AppStateMachine states;
        return states;
    }
    // The event names the level and has to come before the page opens, because the page fills
    // itself for the level last named. A failed ASSERT leaves just this helper; the calling test
    // goes on.
    void OpenFor(int32_t level) {
        game::Singleton<game::EventDispatcher>::GetInstance().Dispatch(
            game::EventMessage(game::LocalMessageType::CC_SET_LEVEL_INFORMATION_UI_OPEN_STATE, level));
        harness->Open(kView);
        ASSERT_TRUE(harness->IsOpen(kView));
    }
    std::string Path(const std::string& path) const { return PathOf(kView, "Panel/" + path); }
    std::string Label(const std::string& path) const { return harness->Text(Path(path)); }
    bool Shown(const std::string& path) const { return harness->IsShown(Path(path)); }
    void Tap(const std::string& path) { TapOn(kView, "Panel/" + path); }
    bool Enabled(const std::string& path) const {
        return harness->Get(Path(path)).GetComponent<engine::UIButton>()->isEnabled();
    }
    // Takes the number of claims already made, not the number left, so a fresh player sees the
    // text for 0.
    std::string Claims(int32_t made) const { return engine::Format(Text(357), made); }
    // Keeps `now` in step with the clock, so a later Tick or AddDays goes on from the same moment.
    void SetNow(engine::DateTime at) {
        now = at;
        engine::Clock::SetNowForTests(now);
    }
    std::vector<int32_t> StartedLevels() const { return started.payloads; }

    std::shared_ptr<LevelInformationDataModule> infoData;
    std::shared_ptr<game::LevelInformationFlowViewModule> page = std::make_shared<game::LevelInformationFlowViewModule>();
    std::shared_ptr<game::RedeemPresentViewModule> present = std::make_shared<game::RedeemPresentViewModule>();
    std::shared_ptr<game::StandInPage> buyDiamond = std::make_shared<game::StandInPage>(kBuyDiamond);
};

TEST_F(LevelInformationFlowViewModuleTest, TheFragmentsOwnedDecideWhichBlockShows) {
    struct Case {
        int32_t fragments;
        bool unlockBlock;
    };
    // 34 and 35 stand on either side of level 46's price, 0 and 90 far from it. The label is not
    // capped at the price: 90 fragments read \"90/35\".
    for (const Case c : {Case{34, false}, Case{35, true}, Case{0, false}, Case{90, true}}) {
        PropUtil::Set_Level_Fragment(c.fragments);
        OpenFor(46);
        EXPECT_EQ(Shown("container/item"), !c.unlockBlock) << c.fragments;
        EXPECT_EQ(Shown("container/item_unlock"), c.unlockBlock) << c.fragments;
        // The unlock block is the shorter one: the background shrinks from 600 to 394, and the
        // container moves down by exactly that difference, 600 - 394 = 206.
        EXPECT_EQ(harness->Get(Path("bg")).GetComponent<engine::UISprite>()->height(), c.unlockBlock ? 394 : 600);
        EXPECT_EQ(harness->Get(Path("container")).transform()->localPosition().y, c.unlockBlock ? -206.0f : 0.0f);
        EXPECT_EQ(Label("container/label_frag_num"), engine::Format("{0}/35", c.fragments));
        harness->Close(kView);
    }
}

TEST_F(LevelInformationFlowViewModuleTest, ThePageShowsTheLevelItsBestRunAndCountsAFragmentGainUp) {
    // RecordRun counts levels from zero, so 45 here is level 46, whose page then shows the 62
    // percent, the 12 gems and two of the three marks.
    game::WorldProgressStore::RecordRun(45, 62, 12, 2, false);
    PropUtil::Set_Level_Fragment(30);
    // The stored count already includes the gain. With 30 owned and a gain of 10 the label starts
    // at 30 - 10 = 20 and runs up to 30.
    LevelInformationDataModule::AnimateFragmentGain = true;
    LevelInformationDataModule::FragmentGain = 10;
    OpenFor(46);
    EXPECT_EQ(Label("label_title"), "Level 46");
    // The sheet's colours are hex with red first: FF0000FF gives the title full red and 00FF00FF
    // the subtitle full green.
    EXPECT_EQ(harness->Get(Path("label_title")).GetComponent<engine::UILabel>()->color().r, 1.0f);
    EXPECT_EQ(harness->Get(Path("label_sub_title")).GetComponent<engine::UILabel>()->color().g, 1.0f);
    EXPECT_EQ(harness->Texture(Path("corvane")), "Base/Texture/LevelInfo/Level46");
    EXPECT_EQ(Label("diamond_num"), "12/20");
    EXPECT_EQ(Label("progress"), "62%");
    EXPECT_TRUE(Shown("yellow_1"));
    EXPECT_TRUE(Shown("yellow_2"));
    EXPECT_FALSE(Shown("yellow_3"));
    EXPECT_EQ(Label("btn_unlock/label_diamond_level_num"), "x180");
    EXPECT_EQ(Label("btn_unlock/label_unlock_level"), Text(105));
    // 1280 high: the page's top stands at 480 - 640.
    EXPECT_EQ(harness->Get(PathOf(kView, "Panel")).transform()->localPosition().y, -160.0f);
    // Opening the page uses the flag up, so the next opening does not play the same gain again.
    EXPECT_FALSE(LevelInformationDataModule::AnimateFragmentGain);

    EXPECT_EQ(Label("container/label_frag_num"), "20/35");
    harness->Seconds(1.0f);
    // The number halfway is left open and just has to differ from both ends, which shows that the
    // label runs and does not jump. After 1.0 + 1.2 = 2.2 s it has arrived.
    const std::string halfway = Label("container/label_frag_num");
    EXPECT_NE(halfway, "20/35");
    EXPECT_NE(halfway, "30/35");
    harness->Seconds(1.2f);
    EXPECT_EQ(Label("container/label_frag_num"), "30/35");
}

TEST_F(LevelInformationFlowViewModuleTest, FragmentsUnlockTheLevelForGoodAndTheLevelStartsWhenThePresentIsDismissed) {
    PropUtil::Set_Level_Fragment(40);
    OpenFor(46);
    Tap("container/item_unlock/btn_item_unlock");
    // The price of 35 is taken from the 40 at the tap, before the present is dismissed: 40 - 35 =
    // 5.
    EXPECT_EQ(PropUtil::Level_Fragment(), 5);
    EXPECT_EQ(UnlockDataModule::GetLockState(46), State::UNLOCK);
    ASSERT_TRUE(harness->IsOpen(kPresent));
    EXPECT_EQ(LabelText(kPresent, "label_level"), "Level 46");  // the present shows the level unlocked
    EXPECT_TRUE(StartedLevels().empty());
    TapOn(kPresent, "btn_confirm");
    EXPECT_EQ(StartedLevels(), std::vector<int32_t>{46});
    EXPECT_FALSE(harness->IsOpen(kView));
    // The present page closing again later starts nothing more.
    harness->Open(kPresent);
    harness->Close(kPresent);
    // Still a single start: the first dismissal used up the callback that starts the level.
    EXPECT_EQ(StartedLevels(), std::vector<int32_t>{46});
}

TEST_F(LevelInformationFlowViewModuleTest, WithoutThePresentPageTheUnlockedLevelStartsAtOnce) {
    // With no page registered under that name there is no dismissal to wait for, so the start has
    // to come from this page, and no pending present may stay behind in ShowLevelUnlock.
    views->Remove(kPresent);
    PropUtil::Set_Level_Fragment(40);
    OpenFor(46);
    Tap("container/item_unlock/btn_item_unlock");
    EXPECT_EQ(StartedLevels(), std::vector<int32_t>{46});
    EXPECT_FALSE(harness->IsOpen(kView));
    EXPECT_FALSE(game::RedeemPresentViewModule::ShowLevelUnlock);
}

// During a run the level unlocked here is not started from the menu: the run's pages hear event
// 74 (a double reward is not lost), every page closes, and the player goes home to that level,
// whose content is not marked present.
TEST_F(LevelInformationFlowViewModuleTest, InARunTheUnlockedLevelLeavesTheRunForHomeWithThatLevel) {
    views->Remove(kPresent);
    machine().ChangeState("GameState");
    // One log hears both ids, so it also records their order: 74 has to come before 10.
    EventLog leaving;
    auto& events = game::Singleton<game::EventDispatcher>::GetInstance();
    for (int32_t id : {74, 10}) {
        events.AddListener(id, &leaving);
    }
    // No level has this number, so a hook that is not called cannot pass for the right answer.
    int32_t homeLevel = -1;
    // The closure refers to a local variable, so the static hook is cleared before the test
    // returns.
    game::LevelLauncher::services.SetHomeLevelToShow = [&homeLevel](int32_t level) { homeLevel = level; };
    PropUtil::Set_Level_Fragment(40);
    OpenFor(46);
    Tap("container/item_unlock/btn_item_unlock");
    for (int32_t id : {74, 10}) {
        events.RemoveListener(id, &leaving);
    }
    game::LevelLauncher::services.SetHomeLevelToShow = nullptr;
    EXPECT_EQ(UnlockDataModule::GetLockState(46), State::UNLOCK);
    EXPECT_EQ(leaving.ids, (std::vector<int32_t>{74, 10}));
    EXPECT_EQ(homeLevel, 46);
    EXPECT_TRUE(StartedLevels().empty());
    EXPECT_FALSE(harness->IsOpen(kView));
}

TEST_F(LevelInformationFlowViewModuleTest, ALevelWithoutAnUnlockRowKeepsTheFragments) {
    // Level 44 asks for 10 fragments, so 40 would be plenty. What refuses the unlock is the
    // missing row, and that has to be found out before the fragments are taken.
    PropUtil::Set_Level_Fragment(40);
    OpenFor(44);
    Tap("container/item_unlock/btn_item_unlock");
    EXPECT_EQ(PropUtil::Level_Fragment(), 40);
    EXPECT_FALSE(harness->IsOpen(kPresent));
    EXPECT_TRUE(StartedLevels().empty());
    EXPECT_TRUE(harness->IsOpen(kView));
    EXPECT_TRUE(log.Contains("level 44 has no unlock row"));
}

TEST_F(LevelInformationFlowViewModuleTest, DiamondsBuyTheLevelsOfTheirOwnPropsAndOtherLevelsOneEntry) {
    struct Case {
        int32_t level;
        int32_t diamonds;
        int32_t prop;  // bought; 0: nothing bought
        bool unlocked;
    };
    // Each purchase costs 180. Levels 46 to 48 have a prop of their own in the unlock sheet and
    // are opened for good; 45 has -1 there, so it starts once and stays locked. The last row is
    // one diamond short and must lead to the diamond page with nothing taken.
    const Case cases[] = {{46, 200, 15, true}, {47, 180, 2001, true}, {48, 500, 2002, true}, {45, 300, 2002, false},
                          {46, 179, 0, false}};
    for (const Case& c : cases) {
        PropUtil::Set_Diamond(c.diamonds);
        started.payloads.clear();
        const int32_t opensBefore = buyDiamond->opens;
        OpenFor(c.level);
        Tap("btn_unlock");
        if (c.prop == 0) {
            EXPECT_EQ(buyDiamond->opens, opensBefore + 1) << c.level;
            EXPECT_EQ(PropUtil::Get_Diamond(), c.diamonds) << c.level;
            EXPECT_TRUE(harness->IsOpen(kView)) << c.level;
            EXPECT_TRUE(StartedLevels().empty()) << c.level;
            // A refused purchase leaves the page open, so it is closed here to let the next case
            // begin with a fresh opening.
            harness->Close(kView);
            continue;
        }
        EXPECT_EQ(PropUtil::Get_Diamond(), c.diamonds - 180) << c.level;
        EXPECT_EQ(UnlockDataModule::GetLockState(c.level) == State::UNLOCK, c.unlocked) << c.level;
        EXPECT_EQ(StartedLevels(), std::vector<int32_t>{c.level}) << c.level;
        EXPECT_FALSE(harness->IsOpen(kView)) << c.level;
    }
}

TEST_F(LevelInformationFlowViewModuleTest, AFreeClaimComesBackAfterMidnightUpToSevenClaims) {
    // Ten minutes before midnight, so that a claim renewed by calendar day can be told from one
    // renewed after 24 hours: it comes back within a quarter of an hour.
    SetNow(engine::DateTime(2024, 3, 1, 23, 50, 0, engine::DateTimeKind::Utc));
    PropUtil::Set_Level_Fragment(0);
    OpenFor(46);
    EXPECT_TRUE(Enabled("container/item/btn_get"));
    EXPECT_EQ(Label("container/item/btn_get/label_get"), Text(262));
    // The amount is four plus the claims already made: x4 at first, x5 after one claim and,
    // further down, x10 after six.
    EXPECT_EQ(Label("container/item/label_item_2_num"), "x4");
    EXPECT_EQ(Label("container/item/label_item_2_explain"), Claims(0));

    Tap("container/item/btn_get");
    EXPECT_EQ(PropUtil::Level_Fragment(), 4);
    EXPECT_EQ(Label("container/label_frag_num"), "0/35");  // counts up from what it showed
    EXPECT_FALSE(Enabled("container/item/btn_get"));
    EXPECT_EQ(Label("container/item/btn_get/label_get"), Text(89));
    EXPECT_EQ(Label("container/item/label_item_2_num"), "x5");
    EXPECT_EQ(Label("container/item/label_item_2_explain"), Claims(1));
    harness->Tap(Path("container/item/btn_get"));  // the disabled button gives nothing
    EXPECT_EQ(PropUtil::Level_Fragment(), 4);
    harness->Seconds(2.2f);
    EXPECT_EQ(Label("container/label_frag_num"), "4/35");

    // Five seconds on it is 23:59:59, still the day of the claim; six more make it 00:00:05 on the
    // next day. The page looks at the clock at its refreshes, so the step past midnight leaves
    // time for one.
    SetNow(engine::DateTime(2024, 3, 1, 23, 59, 54, engine::DateTimeKind::Utc));
    Tick(5);  // 23:59:59, refreshed in between
    EXPECT_FALSE(Enabled("container/item/btn_get"));
    Tick(6);  // past midnight: the next refresh turns it on
    EXPECT_TRUE(Enabled("container/item/btn_get"));
    EXPECT_EQ(Label("container/item/btn_get/label_get"), Text(262));

    // The seventh claim gives ten and is the last.
    game::EncodeConfig::SetConfigUnecode(Key::KEY_GET_FREE_LEVEL_FRAG_NUM, "6");
    // The count was changed in the store and not through the page, so it takes a refresh, due
    // within these five seconds, to show it.
    Tick(5);
    EXPECT_EQ(Label("container/item/label_item_2_num"), "x10");
    Tap("container/item/btn_get");
    // The 4 from the first claim and the 10 from the seventh.
    EXPECT_EQ(PropUtil::Level_Fragment(), 14);
    EXPECT_FALSE(Shown("container/item/label_item_2_num"));
    // Three days later the day is no longer what holds the button back; the limit of seven claims
    // is. The label tells the two apart: Text(262) here, Text(89) while waiting for the next day.
    SetNow(now.AddDays(3));
    Tick(5);
    EXPECT_FALSE(Enabled("container/item/btn_get"));
    EXPECT_EQ(Label("container/item/btn_get/label_get"), Text(262));
    EXPECT_FALSE(Shown("container/item/label_item_2_num"));
}

TEST_F(LevelInformationFlowViewModuleTest, AnUnreadableClaimTimeCountsAsExpiredAndIsLogged) {
    game::EncodeConfig::SetConfigUnecode(Key::KEY_GET_FREE_LEVEL_FRAG_NUM, "2");
    // A date in a form the page cannot read. The player is not locked out because of it, and the
    // count beside it still holds: two claims made give 4 + 2 = x6.
    game::EncodeConfig::SetConfigUnecode(Key::KEY_LAST_GET_FREE_LEVEL_FRAG_TIME, "01/03/2024 23:50");
    OpenFor(46);
    EXPECT_TRUE(Enabled("container/item/btn_get"));
    EXPECT_EQ(Label("container/item/label_item_2_num"), "x6");
    EXPECT_TRUE(log.Contains("unreadable free fragment claim time"));
    Tap("container/item/btn_get");
    EXPECT_EQ(PropUtil::Level_Fragment(), 6);
}

// The balls come with the tap on try, while the video still plays and whatever it then does; the
// free plays and the level come with its reward only.
TEST_F(LevelInformationFlowViewModuleTest, TheTryBallsComeWithTheTapWhateverTheVideoDoes) {
    using Outcome = engine::AdMediation::VideoOutcome;
    struct Case {
        const char* what;
        int32_t balls;
        bool premium;
        Outcome outcome;
        int32_t ballsAfter;
    };
    // The balls are filled up to four and not added to: 0, 1 and 3 become 4, 4 stays, and 7 is not
    // cut down. With premium the 2 stay 2, even when the video is watched.
    const Case cases[] = {
        {"3 balls, watched", 3, false, Outcome::Rewarded, 4},
        {"0 balls, watched", 0, false, Outcome::Rewarded, 4},
        {"3 balls, failed", 3, false, Outcome::Failed, 4},
        {"1 ball, closed early", 1, false, Outcome::Closed, 4},
        {"4 balls, watched", 4, false, Outcome::Rewarded, 4},
        {"7 balls, closed early", 7, false, Outcome::Closed, 7},
        {"premium, watched", 2, true, Outcome::Rewarded, 2},
        {"premium, failed", 2, true, Outcome::Failed, 2},
    };
    // The video plays for a second before it reports.
    engine::AdMediation::callbackDelayFrames = 60;
    for (const Case& c : cases) {
        // The flag is copied into the closure because the hook is static and could be called after
        // the table of cases has gone out of scope.
        game::PlayerProfiler::PlayPackageActive = [premium = c.premium] { return premium; };
        PropUtil::Set_Ball(c.balls);
        started.payloads.clear();
        LevelInformationDataModule::FreePlaysLeft = 0;
        engine::AdMediation::SetRewardedVideoReady(true);
        // Scripted anew in each case, since it settles the outcome of the next video and not of
        // those after it.
        engine::AdMediation::ScriptNextVideo(c.outcome);
        OpenFor(46);
        ASSERT_TRUE(Enabled("btn_try")) << c.what;
        EXPECT_TRUE(Shown("btn_try/with_video")) << c.what;
        EXPECT_FALSE(Shown("btn_try/label_without_video")) << c.what;
        const size_t shownBefore = engine::AdMediation::Shown().size();
        Tap("btn_try");
        ASSERT_EQ(engine::AdMediation::Shown().size(), shownBefore + 1) << c.what << ": the video starts";
        // A report still outstanding proves that the balls checked next came with the tap and not
        // with the reward.
        ASSERT_GT(engine::AdMediation::PendingCallbacks(), 0) << c.what << ": and has not reported";
        EXPECT_EQ(PropUtil::Get_Ball(), c.ballsAfter) << c.what << ": with the tap";
        // 1.1 s is 66 frames, past the 60 frames after which the video reports.
        harness->Seconds(1.1f);
        EXPECT_EQ(PropUtil::Get_Ball(), c.ballsAfter) << c.what << ": after the video";
        const bool rewarded = c.outcome == Outcome::Rewarded;
        EXPECT_EQ(harness->IsOpen(kView), !rewarded) << c.what;
        // The level's start may follow the closing of the page by a moment, so the start and the
        // free plays are checked after a further wait.
        harness->Seconds(0.6f);
        EXPECT_EQ(StartedLevels(), rewarded ? std::vector<int32_t>{46} : std::vector<int32_t>{}) << c.what;
        EXPECT_EQ(LevelInformationDataModule::FreePlaysLeft, rewarded ? 2 : 0) << c.what;
        // Without a reward the page stays open; it is closed so that the next case opens it anew.
        if (harness->IsOpen(kView)) {
            harness->Close(kView);
        }
    }
}

TEST_F(LevelInformationFlowViewModuleTest, WithoutAVideoTheTryButtonCountsDownAndLooksAgainEveryFiveSeconds) {
    OpenFor(46);
    EXPECT_FALSE(Enabled("btn_try"));
    EXPECT_FALSE(Shown("btn_try/with_video"));
    std::vector<std::string> shown{Label("btn_try/label_without_video")};
    for (int32_t second = 0; second < 6; ++second) {
        Tick(1);
        shown.push_back(Label("btn_try/label_without_video"));
    }
    const std::string wait = Text(90);
    // Seven readings: one at the opening and one after each of six seconds. The whole sequence is
    // pinned, including the 1 that shows twice and the text without a number at the end.
    EXPECT_EQ(shown, (std::vector<std::string>{wait + "5", wait + "4", wait + "3", wait + "2", wait + "1", wait + "1",
                                               wait}));
    engine::AdMediation::SetRewardedVideoReady(true);
    // Looks for a video fall on every fifth second since the opening. Six have passed, so after
    // three more, at 9, the button is still off, and at 10 it turns on.
    Tick(3);
    EXPECT_FALSE(Enabled("btn_try"));
    Tick(1);
    EXPECT_TRUE(Enabled("btn_try"));
    EXPECT_TRUE(Shown("btn_try/with_video"));
    harness->Close(kView);

    // An unlocked level waits for no video: the button stays as the page was made.
    UnlockDataModule::SetLockState(46, State::UNLOCK);
    engine::AdMediation::SetRewardedVideoReady(false);
    OpenFor(46);
    EXPECT_TRUE(Enabled("btn_try"));
    EXPECT_EQ(Label("btn_try/label_without_video"), "");
}

// The home page's moves: the page and whether it slides there.
class PageMoves : public game::IEventHandler {
public:
    void HandleEvent(const game::EventMessage& message) override {
        // Yields null when the event carries something else, so posts of the same id without view
        // options are passed over.
        if (const auto* options = message.PayloadIf<game::ViewOpenOptions>()) {
            moves.emplace_back(options->key, options->isSmooth);
        }
    }
    std::vector<std::pair<int32_t, bool>> moves;
};

TEST_F(LevelInformationFlowViewModuleTest, GoReturnsToTheFirstHomePageFromTheMenuAndOnlyClosesInARun) {
    EventLog moves;
    PageMoves pages;
    auto& events = game::Singleton<game::EventDispatcher>::GetInstance();
    events.AddListener(game::LocalMessageType::CC_LOGO_ONCLICK, &moves);
    events.AddListener(game::LocalMessageType::CC_REFRESH_LOGINKEY, &pages);
    // Set before Go is tapped, because the stored level decides which home page the button leads
    // to.
    engine::PlayerPrefs::SetInt("Last_Come_In_Level", 46);  // an information level: back to the first page
    OpenFor(46);
    Tap("btn_go");
    EXPECT_FALSE(harness->IsOpen(kView));
    EXPECT_EQ(moves.ids, std::vector<int32_t>{37});
    EXPECT_EQ(pages.moves, (std::vector<std::pair<int32_t, bool>>{{1, true}}));
    // Not needed for the run below. `moves` stays subscribed, as it has to show that Go posts
    // nothing there.
    events.RemoveListener(game::LocalMessageType::CC_REFRESH_LOGINKEY, &pages);

    machine().ChangeState("GameState");
    OpenFor(46);
    Tap("btn_go");
    EXPECT_FALSE(harness->IsOpen(kView));
    // Still the single 37 from the menu: during a run Go closes the page and sends no move.
    EXPECT_EQ(moves.ids, std::vector<int32_t>{37});
    events.RemoveListener(game::LocalMessageType::CC_LOGO_ONCLICK, &moves);

    OpenFor(46);
    Tap("btn_play");
    EXPECT_EQ(StartedLevels(), std::vector<int32_t>{46});
    // Play starts the level but leaves the page standing; the close button is what ends it here.
    EXPECT_TRUE(harness->IsOpen(kView));
    Tap("close");
    EXPECT_FALSE(harness->IsOpen(kView));
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

// The fragment popup's confirm leads to the page of the level the fragments go toward, which
// counts the popup's gain up; with no level left locked it only closes.
class FragmentPopupOpenerTest : public LevelInformationFlowViewModuleTest {
protected:
    void SetUp() override {
        // The base loads the sheets and registers the level page first, so the popup finds the
        // page it is to open.
        LevelInformationFlowViewModuleTest::SetUp();
        game::Singleton<game::DataModuleManager>::GetInstance().RegisterModule(counter);
        Register(popup);
    }
    void TearDown() override {
        auto& events = game::Singleton<game::EventDispatcher>::GetInstance();
        // The popup and its counter are taken down before the base, in the reverse order of SetUp
        // and while their subscriptions can still be removed.
        for (auto id : {game::LocalMessageType::CC_REFRESH_LANGUAGE, game::LocalMessageType::CC_AD_VIDEO_SUCCESS}) {
            events.RemoveListener(id, popup.get());
        }
        for (auto id : {game::LocalMessageType::CC_PASS_LEVEL_FRAG_WALL, game::LocalMessageType::CC_ENTER_LEVEL}) {
            events.RemoveListener(id, counter.get());
        }
        views->Remove(kPopup);
        game::Singleton<game::DataModuleManager>::GetInstance().Remove("ReceiveUnlockLevelFragDataModule");
        LevelInformationFlowViewModuleTest::TearDown();
    }
    static constexpr const char* kPopup = "ReceiveUnlockLevelFragViewModule";
    std::shared_ptr<game::ReceiveUnlockLevelFragDataModule> counter =
        std::make_shared<game::ReceiveUnlockLevelFragDataModule>();
    std::shared_ptr<game::ReceiveUnlockLevelFragViewModule> popup =
        std::make_shared<game::ReceiveUnlockLevelFragViewModule>();
};

TEST_F(FragmentPopupOpenerTest, ConfirmOpensTheGoalLevelsPageAndCountsTheGainUp) {
    struct Case {
        int32_t pageLevel;  // the level the page was last opened for; 0: never opened
        std::vector<int32_t> unlocked;
        int32_t shown;  // 0: no page opens
        const char* from;
        const char* to;
    };
    // The goal is the level the page was last opened for, as long as it is locked; otherwise it is
    // the lowest locked one. So 47 stays 47, an unlocked 46 gives way to 45, and with 45 to 48 all
    // unlocked no page opens. The numbers run from 17 to 17 + 3 = 20 against the price of that
    // level, 20 for 45 and 50 for 47.
    const Case cases[] = {{0, {}, 45, "17/20", "20/20"},
                          {47, {}, 47, "17/50", "20/50"},
                          {46, {46}, 45, "17/20", "20/20"},
                          {46, {45, 46, 47, 48}, 0, "", ""}};
    for (const Case& c : cases) {
        infoData->CurrentLevel = c.pageLevel;
        for (int32_t level = 45; level <= 48; ++level) {
            const bool open = std::find(c.unlocked.begin(), c.unlocked.end(), level) != c.unlocked.end();
            // Locked levels are written too, because the states are kept from case to case and an
            // earlier unlock would otherwise shift the goal.
            UnlockDataModule::SetLockState(level, open ? State::UNLOCK : State::LOCK);
        }
        PropUtil::Set_Level_Fragment(17);
        // The gain that the popup hands over: confirm adds these 3 to the 17 owned.
        counter->mLevelFragNum = 3;
        harness->Open(kPopup);
        TapOn(kPopup, "btn_confirm");
        EXPECT_FALSE(harness->IsOpen(kPopup));
        // Checked before the branch below, since the fragments are credited even when there is no
        // level page to open.
        EXPECT_EQ(PropUtil::Level_Fragment(), 20);
        if (c.shown == 0) {
            EXPECT_FALSE(harness->IsOpen(kView));
            continue;
        }
        ASSERT_TRUE(harness->IsOpen(kView)) << c.pageLevel;
        EXPECT_EQ(infoData->CurrentLevel, c.shown);
        EXPECT_EQ(Label("label_title"), engine::Format("Level {0}", c.shown));
        // Read before any time passes, while the label still shows the count without the gain.
        EXPECT_EQ(Label("container/label_frag_num"), c.from);
        EXPECT_FALSE(LevelInformationDataModule::AnimateFragmentGain);
        harness->Seconds(2.2f);
        EXPECT_EQ(Label("container/label_frag_num"), c.to);
        harness->Close(kView);
    }
}

}  // namespace
}  // namespace uitest

namespace game {
namespace {

// The page over a real home screen of 50 worlds, for level 46, whose page is the 46th.
class LevelInformationGoHomeTest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        // Level 46 is the one level with a row here, which makes it the information level of the
        // test below; level 12 has none and counts as an ordinary one.
        sheets["Levels_LevelExperience"] =
            "id:int\tname:text\tlevel:int\tthreshold:float\tfragments:int\tpicture:text\tredeemPicture:text\t"
            "title:text\tsubtitle:text\ttitleColor:text\tsubtitleColor:text\tproductId:int\tproductValue:int\n"
            "46\tL46\t46\t0.8\t35\tBase/Texture/LevelInfo/Level46\tx\tLevel 46\tCollect\tFF0000FF\t00FF00FF\t15\t180\n";
        Tables();
        Singleton<DataModuleManager>::GetInstance().RegisterModule(infoData);
        views().RegisterView(page, ViewLayer::VL_NORMAL, MutexType::NONE_MUTEX);
    }
    void TearDown() override {
        views().Remove(kView);
        // The page and the module are listeners of a dispatcher that lives on, so their
        // subscriptions go before the fixture releases them.
        for (auto id : {LocalMessageType::CC_REFRESH_LANGUAGE, LocalMessageType::CC_PROP_REFRESH}) {
            events().RemoveListener(id, page.get());
        }
        for (int32_t id : {5, 78}) {
            events().RemoveListener(id, infoData.get());
        }
        Singleton<DataModuleManager>::GetInstance().Remove("LevelInformationDataModule");
        HomeFixture::TearDown();
    }
    static constexpr const char* kView = "LevelInformationFlowViewModule";
    std::shared_ptr<LevelInformationDataModule> infoData = std::make_shared<LevelInformationDataModule>();
    std::shared_ptr<LevelInformationFlowViewModule> page = std::make_shared<LevelInformationFlowViewModule>();
};

// "Go" shows the page of the level played last, but the first page when that level is an
// information level: it would only lead back here.
TEST_F(LevelInformationGoHomeTest, GoShowsTheLastLevelsPageUnlessItIsAnInformationLevel) {
    Open(50);
    for (const auto& [last, shown] : {std::pair{46, 1}, std::pair{12, 12}}) {
        engine::PlayerPrefs::SetInt("Last_Come_In_Level", last);
        // The page is opened for level 46 in both rounds; what differs is the level stored as
        // played last, so that alone decides where Go leads.
        Post(LocalMessageType::CC_SET_LEVEL_INFORMATION_UI_OPEN_STATE, 46);
        views().OpenView(kView);
        ASSERT_TRUE(views().IsViewOpen(kView));
        // A created view's object has \"(Clone)\" added to its name, while the harness is given
        // the path without it. If the suffix is missing, find returns npos and substr keeps the
        // whole name.
        std::string root = views().GetViewObject(kView)->name;
        root = root.substr(0, root.find("(Clone)"));
        harness->Tap(root + "/Panel/btn_go");
        EXPECT_FALSE(views().IsViewOpen(kView)) << last;
        EXPECT_EQ(home->CurrentPage(), shown) << last;
        // Go slides the home screen to its page, so the next round waits for the movement to end.
        Seconds(0.5f);
    }
}

}  // namespace
}  // namespace game
