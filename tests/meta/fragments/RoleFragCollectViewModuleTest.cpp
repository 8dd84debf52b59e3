/*
 * Runs the role fragment page with the real ball store, fragment store and fragment hooks, and
 * checks it through its labels, buttons and ball cells. A test sets the fragment count and owned
 * balls, then calls OpenFor, which posts the open request to the store before the page opens and
 * reads it. Ball switches are observed in two ways: by the stored current ball, and by event 48,
 * which only the path through the ball store posts. The opener decides which path is taken, which
 * ball stands in the middle and whether the bar counts up. Tests that open the page several times
 * close it in between, so that each opening handles its own request.
 */
#include "meta/fragments/RoleFragCollectViewModule.h"

#include <gtest/gtest.h>

#include "ball/BallComponents.h"
#include "ball/BallManager.h"
#include "ball/props/PropUtil.h"
#include "engine/device/AdMediation.h"
#include "engine/scene/Application.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "framework/DataModuleManager.h"
#include "framework/RoutineSlots.h"
#include "framework/TemplateLinks.h"
#include "meta/fragments/FragPopUpViewModule.h"
#include "meta/fragments/FragmentHooks.h"
#include "meta/fragments/RoleFragCollectDataModule.h"
#include "persistence/EncodeConfig.h"
#include "platform/ADUtils.h"
#include "run/RunExternals.h"
#include "ui/framework/CommonPagesFixture.h"

namespace uitest {
namespace {

using game::BallType;
using game::EncodeConfig;
using game::RoleFragCollectDataModule;
using Key = game::EncodeConfig::Key;

// The balls switched through the ball store (event 48).
class ChangeBallRecorder : public game::IEventHandler {
public:
    // The payload is read as the ball type's number, so a switch to the shield ball is kept as 2,
    // not as its prop id 101.
    void HandleEvent(const game::EventMessage& message) override { balls.push_back(message.PayloadAs<int32_t>()); }
    std::vector<int32_t> balls;
};

class RoleFragCollectViewModuleTest : public CommonPagesFixture {
protected:
    static constexpr const char* kView = "RoleFragCollectViewModule";

    void SetUp() override {
        CommonPagesFixture::SetUp();
        // Preferences go to a new in-memory store before the modules are built, so balls, counts
        // and renewal times from an earlier test are not seen.
        engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryStore>());
        engine::AdMediation::ResetForTests();
        game::ADUtils::ResetForTests();
        game::PropUtil::ResetForTests();
        game::TemplateLinks::RegisterType();
        game::BallComponents::EnsureRegistered();
        game::RegisterFragmentTemplateTypes();
        auto& modules = game::Singleton<game::DataModuleManager>::GetInstance();
        // One ball store for the whole run: it stays subscribed to its events.
        static const auto kBalls = std::make_shared<game::BallManager>();
        modules.RegisterModule(kBalls);
        // The shield ball's free trials are used up: it is bought with fragments or not at all.
        EncodeConfig::SetConfigUnecode("KEY_SHEILD_BALL_TEST_THREE", "4");
        // Unlike the ball store, the fragment store is made anew for each test, so its open
        // request and shown count start from their defaults. TearDown must therefore take this
        // very object off the dispatcher.
        store = std::make_shared<RoleFragCollectDataModule>();
        modules.RegisterModule(store);
        page = std::make_shared<game::RoleFragCollectViewModule>();
        Register(page);
        game::InstallFragmentHooks();
        game::Singleton<game::EventDispatcher>::GetInstance().AddListener(game::LocalMessageType::CC_CHANGE_BALL, &switched);
    }
    void TearDown() override {
        // Routines are stopped first, while the page they may work on is still registered and
        // alive.
        game::RoutineSlots::StopAllRoutines();
        auto& events = game::Singleton<game::EventDispatcher>::GetInstance();
        // The recorder is a member of the fixture but the dispatcher outlives it. Leaving it
        // subscribed would let a later ball switch call into a destroyed object.
        events.RemoveListener(game::LocalMessageType::CC_CHANGE_BALL, &switched);
        for (auto id : {game::LocalMessageType::CC_ROLE_FRAG_TIME_OVER, game::LocalMessageType::CC_ON_GAMEPLAY_START,
                        game::LocalMessageType::CC_PROP_REFRESH}) {
            events.RemoveListener(id, page.get());
        }
        for (auto id : {game::LocalMessageType::CC_LAST_MAX_ROLE_FRAG, game::LocalMessageType::CC_ON_RESULT_RESTART,
                        game::LocalMessageType::CC_ON_GAMEPLAY_START, game::LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE}) {
            events.RemoveListener(id, store.get());
        }
        views->Remove(kView);
        CommonPagesFixture::TearDown();
        game::PropUtil::ResetForTests();
        engine::AdMediation::ResetForTests();
        game::ADUtils::ResetForTests();
        // The backend is dropped last, after the page and the modules' static state have been
        // taken down.
        engine::PlayerPrefs::SetBackend(nullptr);
    }
    // Opens the page as a given opener would. The order matters: the request event sets the opener
    // and ball in the store, and opening the page uses them. Opening first would serve whatever
    // request the store held before.
    void OpenFor(RoleFragCollectDataModule::EOpenType type, BallType ball) {
        game::Singleton<game::EventDispatcher>::GetInstance().Dispatch(
            game::EventMessage(game::LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE,
                               RoleFragCollectDataModule::RoleFragOpenRequest(type, ball)));
        harness->Open(kView);
        harness->Step(3);  // the ball display's first frame centres the strip
    }
    // Reads the button component's own state, which differs from being visible: an equipped ball
    // keeps its button on screen but disabled.
    bool Enabled(const char* path) const {
        return harness->Get(PathOf(kView, path)).GetComponent<engine::UIButton>()->isEnabled();
    }
    // Returns a word instead of a bool, so that a failed comparison prints which state the mark
    // was in. The cells are found by the ball's name under the grid.
    std::string Shown(const char* cell, const char* mark) const {
        return harness->IsShown(PathOf(kView, std::string("role_scroll/grid/") + cell + "/" + mark)) ? "shown" : "hidden";
    }

    // Posts the refresh event without touching the prop's count, so a test sees the page's
    // reaction to the event alone.
    static void PropRefresh(int32_t prop) {
        game::Singleton<game::EventDispatcher>::GetInstance().Dispatch(
            game::EventMessage(game::LocalMessageType::CC_PROP_REFRESH, prop));
    }

    std::shared_ptr<RoleFragCollectDataModule> store;
    std::shared_ptr<game::RoleFragCollectViewModule> page;
    ChangeBallRecorder switched;
};

TEST_F(RoleFragCollectViewModuleTest, TheRequestedBallStandsInTheMiddleWithItsCostAndMarks) {
    // 25 is below the shield ball's cost of 40, which selects the locked button and the text
    // 25/40.
    store->SetRoleFragCount(25);
    OpenFor(RoleFragCollectDataModule::EOpenType::ShoppingUI, BallType::ShieldBall);
    EXPECT_EQ(store->GetTargetBallType(), BallType::ShieldBall);
    EXPECT_EQ(LabelText(kView, "label_title"), Text(602));
    harness->Seconds(3.0f);  // the gain since the bar last showed, counted up
    EXPECT_EQ(LabelText(kView, "progress/label_progress_num"), "25/40");
    // Too few fragments: the locked button stands in for the unlock button.
    EXPECT_FALSE(harness->IsShown(PathOf(kView, "btn_unlock")));
    EXPECT_TRUE(harness->IsShown(PathOf(kView, "btn_locked")));
    EXPECT_EQ(Shown("ShieldBall", "lock"), "shown");
    // No current ball was stored in this test, yet the default ball carries the equip mark.
    EXPECT_EQ(Shown("DefaultBall", "equip"), "shown");
    EXPECT_EQ(LabelText(kView, "label_middle_explain"), Text(312));
}

// The player swipes the strip by the ball cells themselves: another ball comes to the middle.
TEST_F(RoleFragCollectViewModuleTest, SwipingTheStripByABallCellBringsAnotherBallToTheMiddle) {
    OpenFor(RoleFragCollectDataModule::EOpenType::ShoppingUI, BallType::ShieldBall);
    const std::string before = LabelText(kView, "label_title");
    // The drag starts on the cell, and its result tells which object took the touch. If the cell
    // let the touch through to something else, the name check below would fail even though the
    // strip might still move.
    const auto reached = harness->Drag(PathOf(kView, "role_scroll/grid/ShieldBall"), {-400.0f, 0.0f}, 12);
    ASSERT_TRUE(reached);
    EXPECT_EQ(reached->name, "ShieldBall");
    // Gives the strip time to come to rest on a ball before the target is read. The test asks only
    // for another ball, as the exact one depends on the layout.
    harness->Seconds(2.0f);
    EXPECT_NE(store->GetTargetBallType(), BallType::ShieldBall);
    EXPECT_NE(LabelText(kView, "label_title"), before);
}

TEST_F(RoleFragCollectViewModuleTest, UnlockingSpendsTheFragmentsOnceAndOwnsTheBall) {
    // The ball costs 40, so unlocking leaves 45 - 40 = 5. Having some left over shows that the
    // price is taken off and the count is not just cleared.
    store->SetRoleFragCount(45);
    OpenFor(RoleFragCollectDataModule::EOpenType::ShoppingUI, BallType::ShieldBall);
    ASSERT_TRUE(harness->IsShown(PathOf(kView, "btn_unlock")));
    EXPECT_EQ(LabelText(kView, "label_unlock_text"), Text(105));
    TapOn(kView, "btn_unlock");
    // Ownership is kept by prop id, where the shield ball is 101, while the page and the stored
    // current ball use its type, 2.
    EXPECT_TRUE(game::PropUtil::HasBall(101));
    EXPECT_EQ(store->GetRoleFragCount(), 5);
    EXPECT_EQ(Shown("ShieldBall", "lock"), "hidden");
    // The ball is owned now: the button equips or shows it in use, and never spends again.
    harness->Tap(PathOf(kView, "btn_unlock"));
    EXPECT_EQ(store->GetRoleFragCount(), 5);
}

TEST_F(RoleFragCollectViewModuleTest, AnOwnedBallIsEquippedFromItsCell) {
    game::PropUtil::AddBall(101);  // the shield ball owned
    // The shop switches the ball through the ball store, the result pages store it themselves.
    using Open = RoleFragCollectDataModule::EOpenType;
    for (auto [type, viaBallStore] : {std::pair{Open::ShoppingUI, true}, std::pair{Open::ResultUI, false}}) {
        SCOPED_TRACE(static_cast<int>(type));
        // Puts the default ball back in use for each opener. Without this the second pass would
        // find the shield ball already equipped and its button disabled.
        EncodeConfig::SetConfigUnecode(Key::KEY_CURRENT_USER_BALL, "1");
        OpenFor(type, BallType::ShieldBall);
        EXPECT_EQ(LabelText(kView, "label_unlock_text"), Text(258));
        EXPECT_EQ(Shown("ShieldBall", "unequip"), "shown");
        // Cleared after opening, so the check below sees just what the button tap posted.
        switched.balls.clear();
        TapOn(kView, "btn_unlock");
        EXPECT_EQ(RoleFragCollectDataModule::GetCurrentUserBall(), static_cast<int32_t>(BallType::ShieldBall));
        // Both openers store ball 2, but only the shop's way posts event 48. An empty list for the
        // result page proves that it did not go through the ball store.
        EXPECT_EQ(switched.balls, viaBallStore ? std::vector<int32_t>{2} : std::vector<int32_t>{});
        EXPECT_EQ(LabelText(kView, "label_unlock_text"), Text(259));
        // The ball in use cannot be equipped again; its button stays as a disabled sign of that
        // state.
        EXPECT_FALSE(Enabled("btn_unlock"));
        EXPECT_EQ(Shown("ShieldBall", "equip"), "shown");
        EXPECT_EQ(Shown("DefaultBall", "unequip"), "shown");
        TapOn(kView, "close");
        ASSERT_FALSE(views->IsViewOpen(kView));
    }
}

// A change of a ball's count makes the ball in the middle the one in use; other props do not.
// After a run the page stores the ball itself, elsewhere it switches through the ball store.
TEST_F(RoleFragCollectViewModuleTest, ABallCountChangeMakesTheMiddleBallCurrentByHowThePageWasOpened) {
    game::PropUtil::AddBall(101);  // the shield ball owned
    using Open = RoleFragCollectDataModule::EOpenType;
    for (auto [type, viaBallStore] : {std::pair{Open::ShoppingUI, true}, std::pair{Open::ResultUI, false},
                                      std::pair{Open::ResultReceiveRoleFrag, false}}) {
        SCOPED_TRACE(static_cast<int>(type));
        EncodeConfig::SetConfigUnecode(Key::KEY_CURRENT_USER_BALL, "1");
        OpenFor(type, BallType::ShieldBall);
        ASSERT_EQ(store->GetTargetBallType(), BallType::ShieldBall);
        // The page is open and centred by now, so a recorded switch can only come from the refresh
        // events that follow.
        switched.balls.clear();
        for (int32_t other : {4, 100, 1000, 1014}) {  // keys, the default ball, fragments
            PropRefresh(other);
            EXPECT_EQ(RoleFragCollectDataModule::GetCurrentUserBall(), 1) << other;
        }
        // 105 is another ball's prop, not the shield ball's 101. The event only triggers the
        // change; the ball that becomes current is the one in the middle.
        PropRefresh(105);
        EXPECT_EQ(RoleFragCollectDataModule::GetCurrentUserBall(), static_cast<int32_t>(BallType::ShieldBall));
        EXPECT_EQ(switched.balls, viaBallStore ? std::vector<int32_t>{2} : std::vector<int32_t>{});
        EXPECT_EQ(Shown("ShieldBall", "equip"), "shown");
        TapOn(kView, "close");
        ASSERT_FALSE(views->IsViewOpen(kView));
    }
}

// Openers that show the gain on the bar leave out the snapshot (event 67): the bar shows the
// fragments gained since it last showed; the others start it at the present count.
TEST_F(RoleFragCollectViewModuleTest, OnlyTheOpenersThatShowTheGainLeaveTheBarCountingUp) {
    using Open = RoleFragCollectDataModule::EOpenType;
    // With 10 shown before, the store holds 15 more, which is the +15 looked for on the effect
    // label.
    store->SetRoleFragCount(25);
    const std::pair<Open, bool> cases[] = {
        {Open::None, false},      {Open::MainUI, false},    {Open::ResultUI, false},
        {Open::OutOfTest, false}, {Open::FragPopupUI, true}, {Open::ShoppingUI, true},
        {Open::ResultReceiveRoleFrag, true},
    };
    for (const auto& [type, gain] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        // Each opening moves the shown count up to 25, so it has to be put back to 10 or the later
        // cases would have no gain left to show.
        store->mShownFragCount = 10;
        OpenFor(type, BallType::ShieldBall);
        // Compares two bools: the label must read +15 for openers that show the gain and must not
        // for the others.
        EXPECT_EQ(LabelText(kView, "progress/label_progress_effect") == "+15", gain);
        // Holds for both groups, since the gain counts as shown as soon as the page has opened. A
        // second opening would not repeat it.
        EXPECT_EQ(store->mShownFragCount, 25);
        TapOn(kView, "close");
        ASSERT_FALSE(views->IsViewOpen(kView));
    }
}

TEST_F(RoleFragCollectViewModuleTest, FromTheFragmentPopupTheCheapestBallNotOwnedStandsInTheMiddle) {
    struct Case {
        std::vector<int32_t> owned;  // prop ids
        int32_t title;
        BallType centred;
    };
    // Ownership builds up from case to case. With none owned the shield ball is next, with 101
    // owned the basketball is, and with 101 to 112 owned nothing is left to buy, so the ball in
    // use, the default one, is centred.
    const std::vector<Case> cases = {
        {{}, 602, BallType::ShieldBall},
        {{101}, 603, BallType::Basketball},
        {{101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112}, 601, BallType::DefaultBall},
    };
    EncodeConfig::SetConfigUnecode(Key::KEY_CURRENT_USER_BALL, "1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        for (int32_t prop : c.owned) {
            game::PropUtil::AddBall(prop);
        }
        // The request names the default ball, yet the first two cases centre another: for this
        // opener the page searches for a ball itself.
        OpenFor(RoleFragCollectDataModule::EOpenType::FragPopupUI, BallType::DefaultBall);
        EXPECT_EQ(store->GetTargetBallType(), c.centred);
        EXPECT_EQ(LabelText(kView, "label_title"), Text(c.title));
        TapOn(kView, "close");
        ASSERT_FALSE(views->IsViewOpen(kView));
    }
}

TEST_F(RoleFragCollectViewModuleTest, ClosingEndsAnOutOfTestRequestAndARunStartClosesThePage) {
    OpenFor(RoleFragCollectDataModule::EOpenType::OutOfTest, BallType::ShieldBall);
    using Open = RoleFragCollectDataModule::EOpenType;
    // The run reads the request as a plain number through RunExternals, so that view is checked
    // beside the store's own field.
    EXPECT_EQ(game::RunExternals::RoleFragPendingOpenType(), static_cast<int32_t>(Open::OutOfTest)) << "as the run reads it";
    TapOn(kView, "close");
    EXPECT_FALSE(views->IsViewOpen(kView));
    // The view object is gone as well, so the next opening has to build the page again.
    EXPECT_EQ(views->GetViewObject(kView), nullptr);
    EXPECT_EQ(store->mOpenType, Open::None) << "served: the next prompt asks no more";
    EXPECT_EQ(game::RunExternals::RoleFragPendingOpenType(), static_cast<int32_t>(Open::None));
    // Covers the opposite direction: a value written through RunExternals must arrive in the
    // store's field.
    game::RunExternals::SetRoleFragPendingOpenType(static_cast<int32_t>(Open::MainUI));  // the run closing the page
    EXPECT_EQ(store->mOpenType, Open::MainUI);

    OpenFor(RoleFragCollectDataModule::EOpenType::ResultUI, BallType::ShieldBall);
    game::Singleton<game::EventDispatcher>::GetInstance().Dispatch(
        game::EventMessage(game::LocalMessageType::CC_ON_GAMEPLAY_START));
    EXPECT_FALSE(views->IsViewOpen(kView));
    // Closing ends only an out-of-test request; one from the result page keeps its opener.
    EXPECT_EQ(store->mOpenType, RoleFragCollectDataModule::EOpenType::ResultUI);
    OpenFor(RoleFragCollectDataModule::EOpenType::ResultUI, BallType::ShieldBall);
    EXPECT_EQ(LabelText(kView, "label_title"), Text(602)) << "opened afresh";
}

TEST_F(RoleFragCollectViewModuleTest, ALanguageChangeRewritesTheWordsOfTheShownBall) {
    OpenFor(RoleFragCollectDataModule::EOpenType::ShoppingUI, BallType::ShieldBall);
    for (const char* label : {"label_title", "label_sub_title", "label_middle_explain", "label_tips", "label_unlock_text"}) {
        // Overwriting the labels by hand makes a missed one show up. Without it the old text would
        // equal the new one, as the language itself does not change here.
        Part<engine::UILabel>(kView, label)->text = "stale";
    }
    game::Singleton<game::EventDispatcher>::GetInstance().Dispatch(
        game::EventMessage(game::LocalMessageType::CC_REFRESH_LANGUAGE));
    EXPECT_EQ(LabelText(kView, "label_title"), Text(602));
    // Only the change is checked for this label, while the others are compared with their table
    // texts.
    EXPECT_NE(LabelText(kView, "label_sub_title"), "stale");
    EXPECT_EQ(LabelText(kView, "label_middle_explain"), Text(312));
    EXPECT_EQ(LabelText(kView, "label_tips"), Text(313));
    EXPECT_EQ(LabelText(kView, "label_unlock_text"), Text(105));
}

TEST_F(RoleFragCollectViewModuleTest, TheFreeFragmentThenTheVideoPacksGrantOnTheirRewards) {
    // Network, ad service and a ready video are set up before the page opens, so that the button
    // can offer videos once the free fragment is taken.
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    engine::AdMediation::Initialize();
    engine::AdMediation::SetRewardedVideoReady(true);
    OpenFor(RoleFragCollectDataModule::EOpenType::MainUI, BallType::DefaultBall);
    EXPECT_EQ(LabelText(kView, "label_frag_num_1"), "x1");
    TapOn(kView, "btn_item_ad");  // the day's free fragment
    EXPECT_EQ(store->GetRoleFragCount(), 1);
    // Once the free fragment is used, the same button turns to the video packs of 5, and the red
    // dot shows 2.
    EXPECT_EQ(LabelText(kView, "label_frag_num_1"), "x5");
    EXPECT_EQ(LabelText(kView, "label_red_dot_num"), "2");

    // The outcome is scripted before the tap, because the tap is what starts the video.
    engine::AdMediation::ScriptNextVideo(engine::AdMediation::VideoOutcome::Closed);
    TapOn(kView, "btn_item_ad");
    harness->Step(3);
    EXPECT_EQ(store->GetRoleFragCount(), 1);  // a video closed early gives nothing
    EXPECT_EQ(LabelText(kView, "label_red_dot_num"), "2");

    engine::AdMediation::ScriptNextVideo(engine::AdMediation::VideoOutcome::Rewarded);
    // Two rewarded videos of 5 on top of the free fragment give 1 + 5 + 5 = 11.
    for (int i = 0; i < 2; ++i) {
        harness->Seconds(3.1f);  // the button refreshes every 3 seconds
        TapOn(kView, "btn_item_ad");
        harness->Step(3);
    }
    EXPECT_EQ(store->GetRoleFragCount(), 11);
    harness->Seconds(3.1f);
    EXPECT_FALSE(Enabled("btn_item_ad"));
    EXPECT_EQ(LabelText(kView, "label_free"), Text(89));  // both videos taken today
}

}  // namespace
}  // namespace uitest
