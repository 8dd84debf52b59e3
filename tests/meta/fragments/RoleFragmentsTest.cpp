/*
 * Tests the fragment store's rules and the two components that show them, the progress bar and the
 * sale countdown. The base fixture gives the store a small ball table, a fixed clock and a
 * recorder for the award and sale-over events, so time passes only when a test moves the clock.
 * Milestone awards, renewals and the sale are checked through stored config values and the store's
 * answers. The bar tests build the component by hand on top of that fixture and step the engine,
 * because its start step and count-up run in frames.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "ball/props/PropUtil.h"
#include "engine/runtime/DateTime.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "level/LevelFixture.h"
#include "meta/fragments/RoleFragCollectDataModule.h"
#include "meta/fragments/RoleFragWidgets.h"
#include "persistence/EncodeConfig.h"
#include "BuildPaths.h"

namespace game {
namespace {

using Key = EncodeConfig::Key;
using Store = RoleFragCollectDataModule;

class Recorder : public IEventHandler {
public:
    void HandleEvent(const EventMessage& m) override {
        ids.push_back(m.id);
        // An event without an int32 payload is noted as -1, so ids and values stay the same length
        // and an award of 0 differs from no number.
        values.push_back(m.HasPayload() && m.payload.Is<int32_t>() ? m.PayloadAs<int32_t>() : -1);
    }
    std::vector<int32_t> ids;
    std::vector<int32_t> values;
};

class RoleFragmentsTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        engine::Engine::Reset();
        PropUtil::ResetForTests();
        // Ball type 2 needs 40 fragments, type 3 needs 80; the default ball needs none.
        sheets["Balls_ballMessage"] =
            "id:int\tname:text\ttype:int\tnameText:int\tdescText:int\ticon:text\torder:int\tfrags:int\n"
            "1\tdefault\t1\t500\t600\tball_1\t0\t0\n2\tshield\t2\t501\t601\tball_2\t1\t40\n"
            "3\tbasket\t3\t502\t602\tball_3\t2\t80\n";
        sheets["Prop_prop"] = BuiltInSheet("Prop_prop");  // the counts' keys
        Tables();
        store = std::make_shared<Store>();
        Singleton<DataModuleManager>::GetInstance().RegisterModule(store);
        for (auto id : {LocalMessageType::CC_LEVEL_ADD_FRAG_NUM_CURRENT, LocalMessageType::CC_ROLE_FRAG_TIME_OVER}) {
            events().AddListener(id, &recorder);
        }
        // Set after the store is made. Tests that do not move the clock themselves, such as the
        // sale test, count from this 09:00.
        Now(2026, 12, 31, 9, 0, 0);
    }
    void TearDown() override {
        for (auto id : {LocalMessageType::CC_LEVEL_ADD_FRAG_NUM_CURRENT, LocalMessageType::CC_ROLE_FRAG_TIME_OVER}) {
            events().RemoveListener(id, &recorder);
        }
        // The store is subscribed to a singleton that outlives it, so it is taken off before the
        // fixture lets go of it.
        for (auto id : {LocalMessageType::CC_LAST_MAX_ROLE_FRAG, LocalMessageType::CC_ON_RESULT_RESTART,
                        LocalMessageType::CC_ON_GAMEPLAY_START, LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE}) {
            events().RemoveListener(id, store.get());
        }
        // The service hooks are static, so a replacement such as IsNewUser would otherwise stay in
        // force for the next test.
        Store::services = {};
        engine::Engine::Reset();
        PropUtil::ResetForTests();
        LevelFixture::TearDown();
    }
    // Reads a real table from the source tree. A file that cannot be opened gives an empty string
    // and no error here.
    static std::string BuiltInSheet(const std::string& name) {
        std::ifstream in(std::string(GAME_SOURCE_DIR) + "/data/tables/" + name + ".txt");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static EventDispatcher& events() { return Singleton<EventDispatcher>::GetInstance(); }
    static void Now(int y, int mo, int d, int h, int mi, int s) {
        engine::Clock::SetNowForTests(engine::DateTime(y, mo, d, h, mi, s, engine::DateTimeKind::Local));
    }
    // Returns an empty string for a key that was never written, which lets a test tell an
    // untouched key from a stored "0".
    static std::string Get(const std::string& key) { return EncodeConfig::GetConfigUnecode(key, ""); }

    std::shared_ptr<Store> store;
    Recorder recorder;
};

TEST_F(RoleFragmentsTest, LevelMilestonesAwardFourSixAndTenOnceEach) {
    struct Step {
        int32_t level;
        int32_t percent;
        int32_t award;
        const char* stateAfter;
    };
    // The state holds one bit per milestone not yet paid, starting at 7. In level 12, 55 percent
    // pays 4 and clears bit 1, leaving 6; 85 percent pays 6 and clears bit 2, leaving 4; 100
    // percent pays 10 and leaves 0. A first run at 100 percent pays 4 + 6 + 10 = 20, and one at 70
    // pays 10, as the limit itself counts.
    const Step steps[] = {
        {12, 39, 0, "7"}, {12, 55, 4, "6"}, {12, 85, 6, "4"}, {12, 99, 0, "4"},
        {12, 100, 10, "0"}, {12, 100, 0, "0"}, {13, 100, 20, "0"}, {14, 70, 10, "4"},
    };
    int32_t pending = 0;
    for (const Step& s : steps) {
        Store::AwardLevelProgressFrags(s.level, s.percent);
        // Awards add up across levels until they are received, so the total is not reset between
        // steps.
        pending += s.award;
        EXPECT_EQ(Get("KEY_LEVEL_FRAG_STATE" + std::to_string(s.level)), s.stateAfter) << s.level << " " << s.percent;
        EXPECT_EQ(Store::GetNotReceivedRoleFragNum(), pending) << s.level << " " << s.percent;
        ASSERT_FALSE(recorder.values.empty());
        // An award of 0 is posted too, so listeners hear of a run that gained nothing. This is why
        // the number of events below equals the number of steps.
        EXPECT_EQ(recorder.values.back(), s.award);
    }
    EXPECT_EQ(recorder.ids.size(), std::size(steps));

    // A tower run awards nothing, writes nothing and posts nothing.
    LevelExternals::IsTowerRun = [] { return true; };
    Store::AwardLevelProgressFrags(20, 100);
    // Empty and not "7": the state is not even set up for a tower run.
    EXPECT_EQ(Get("KEY_LEVEL_FRAG_STATE20"), "");
    EXPECT_EQ(recorder.ids.size(), std::size(steps));
}

TEST_F(RoleFragmentsTest, TheFreeAndVideoFragmentsRenewTwentyFourHoursAfterTheLastRenewal) {
    // With no renewal time stored yet, the free fragment is available at once.
    EXPECT_TRUE(store->CanGetFreeFrag());
    store->RefreshFreeFrag();  // 09:00: renewed
    EncodeConfig::SetConfigUnecode(Key::KEY_GET_ROLE_FRAG_BY_FREE, "1");  // taken
    // One minute short of 24 hours the fragment stays taken; at exactly 24 hours it comes back, so
    // the limit is inclusive.
    Now(2027, 1, 1, 8, 59, 0);
    store->RefreshFreeFrag();
    EXPECT_FALSE(store->CanGetFreeFrag());
    Now(2027, 1, 1, 9, 0, 0);
    store->RefreshFreeFrag();
    EXPECT_TRUE(store->CanGetFreeFrag());
    // The next period runs from the moment of renewal, as the current time is what gets stored.
    EXPECT_EQ(Get("KEY_LAST_FREE_ROLE_FRAG_TIME"), "2027-01-01 09:00:00");

    // The video count has its own renewal time, here 2027-01-01 09:00, and 2 videos use up the
    // period's share.
    store->RefreshVideoFragCount();
    EncodeConfig::SetConfigUnecode(Key::KEY_GET_ROLE_FRAG_BY_AD_COUNT, "2");
    EXPECT_FALSE(store->CanGetVideoFrag());
    // 23 hours after the video renewal, though a new calendar day: the period is measured in hours
    // and does not end at midnight.
    Now(2027, 1, 2, 8, 0, 0);
    store->RefreshVideoFragCount();
    EXPECT_FALSE(store->CanGetVideoFrag());
    // A renewal time that does not read counts as expired.
    EncodeConfig::SetConfigUnecode(Key::KEY_LAST_REFRESH_AD_ROLE_FRAG_TIME, "01/02/2027 08:00");
    store->RefreshVideoFragCount();
    EXPECT_TRUE(store->CanGetVideoFrag());
}

TEST_F(RoleFragmentsTest, TheSpringSaleRunsOneHourFromItsStartUntilBought) {
    struct Case {
        const char* start;
        const char* paid;
        bool active;
    };
    // The clock stands at 09:00. A start at 08:30 is 30 minutes old and runs unless paid; one at
    // 07:59 is 61 minutes old and over. An empty or unreadable start means no sale, in contrast to
    // the renewal times above, where unreadable text counts as expired and grants.
    for (const Case& c : {Case{"", "0", false}, Case{"2026-12-31 08:30:00", "0", true},
                          Case{"2026-12-31 08:30:00", "1", false}, Case{"2026-12-31 07:59:00", "0", false},
                          Case{"not a time", "0", false}}) {
        EncodeConfig::SetConfigUnecode(Key::KEY_SPRING_SALE_START_TIME, c.start);
        EncodeConfig::SetConfigUnecode(Key::KEY_PAYED_SPRING_SALE, c.paid);
        EXPECT_EQ(store->IsSpringSaleActive(), c.active) << c.start << " paid " << c.paid;
    }
    // The tiers are looked up by text keys, and their fragment counts are fixed here as 120, 80
    // and 40.
    EXPECT_EQ(store->mSaleTiers.at("1").mFragCount, 120);
    EXPECT_EQ(store->mSaleTiers.at("4").mFragCount, 80);
    EXPECT_EQ(store->mSaleTiers.at("6").mFragCount, 40);
}

TEST_F(RoleFragmentsTest, EventsKeepTheOpenRequestTheRunCountAndTheShownCount) {
    // The round limit is tested for a new user, so the service is replaced before the run starts
    // are posted.
    Store::services.IsNewUser = [] { return true; };
    for (int i = 0; i < 14; ++i) {
        events().Dispatch(EventMessage(LocalMessageType::CC_ON_GAMEPLAY_START));
    }
    EXPECT_FALSE(store->IsPastNewUserRounds());  // 15 runs
    // The limit lies between the fourteenth and the fifteenth start: one more event is enough to
    // change the answer.
    events().Dispatch(EventMessage(LocalMessageType::CC_ON_GAMEPLAY_START));
    EXPECT_TRUE(store->IsPastNewUserRounds());

    events().Dispatch(EventMessage(LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE,
                                   Store::RoleFragOpenRequest(Store::EOpenType::ShoppingUI, BallType::Basketball)));
    EXPECT_EQ(store->mOpenType, Store::EOpenType::ShoppingUI);
    EXPECT_EQ(store->GetRequestedBallType(), BallType::Basketball);
    // This event carries a bare ball type and no full request, so only the ball may change and the
    // opener must survive.
    events().Dispatch(EventMessage(LocalMessageType::CC_ON_RESULT_RESTART, BallType::SnowBall));
    EXPECT_EQ(store->GetRequestedBallType(), BallType::SnowBall);
    EXPECT_EQ(store->mOpenType, Store::EOpenType::ShoppingUI) << "the restart names a ball only";
    // Without a stored ball in use, a request carries the newest owned ball: the default one.
    EXPECT_EQ(Store::RoleFragOpenRequest(Store::EOpenType::MainUI).mBallType, BallType::DefaultBall);

    store->SetRoleFragCount(33);
    // The snapshot event copies the present count into the shown count, after which the bar has no
    // gain to play.
    events().Dispatch(EventMessage(LocalMessageType::CC_LAST_MAX_ROLE_FRAG));
    EXPECT_EQ(store->mShownFragCount, 33);
    // The default ball costs 0, so any count is enough, while 33 falls short of the shield ball's
    // 40.
    EXPECT_TRUE(store->HasEnoughFrags(BallType::DefaultBall));
    EXPECT_FALSE(store->HasEnoughFrags(BallType::ShieldBall));
}

TEST_F(RoleFragmentsTest, TheLevelFragmentCounterCountsWallsUntilTheNextRun) {
    ReceiveUnlockLevelFragDataModule counter;
    // The counter lives on the stack and is subscribed by hand, so it must be removed from the
    // dispatcher before the test returns.
    counter.SubscribeEvents(events());
    for (int i = 0; i < 3; ++i) {
        events().Dispatch(EventMessage(LocalMessageType::CC_PASS_LEVEL_FRAG_WALL));
    }
    EXPECT_EQ(counter.mLevelFragNum, 3);
    // Entering a level is what starts the count over; the walls passed before it are forgotten.
    events().Dispatch(EventMessage(LocalMessageType::CC_ENTER_LEVEL));
    EXPECT_EQ(counter.mLevelFragNum, 0);
    events().RemoveListener(LocalMessageType::CC_PASS_LEVEL_FRAG_WALL, &counter);
    events().RemoveListener(LocalMessageType::CC_ENTER_LEVEL, &counter);
}

// The bar as the page shows it: a filled sprite under its parent, the number label, the gain
// label and its alpha tween, whose end starts the count-up.
class RoleFragBarTest : public RoleFragmentsTest {
protected:
    void SetUp() override {
        RoleFragmentsTest::SetUp();
        auto* root = engine::GameObject::Create("Bar");
        // The fill sits under a holder of its own because the bar is hidden by switching off the
        // sprite's parent. Hanging it straight on the root would hide the component as well.
        auto* holder = engine::GameObject::Create("BarHolder");
        holder->transform()->SetParent(root->transform(), false);
        auto* bar = engine::GameObject::Create("Fill");
        bar->transform()->SetParent(holder->transform(), false);
        auto* number = engine::GameObject::Create("Number");
        number->transform()->SetParent(root->transform(), false);
        auto* effect = engine::GameObject::Create("Effect");
        effect->transform()->SetParent(root->transform(), false);
        // The component's start step waits for the first engine step, so its parts can be assigned
        // here and each test can still prepare the store.
        mono = root->AddComponent<RoleFragCollectMono>();
        mono->mSpriteBar = bar->AddComponent<engine::UISprite>();
        mono->mLabelNum = number->AddComponent<engine::UILabel>();
        mono->mLabelEffect = effect->AddComponent<engine::UILabel>();
        auto* fade = effect->AddComponent<engine::TweenAlpha>();
        fade->duration = 0.5f;
        fade->from = 0.0f;
        fade->to = 1.0f;
        mono->mTALabel = fade;
        barHolder = holder;
    }
    // Advances in steps of a tenth of a second, so the time passed can overshoot the request by up
    // to one step. Checks leave some room for that.
    void Frames(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.1f) {
            engine::Engine::Step(0.1f);
        }
    }
    RoleFragCollectMono* mono = nullptr;
    engine::GameObject* barHolder = nullptr;
};

TEST_F(RoleFragBarTest, AGainShowsItsEffectThenCountsUpOverTwoSeconds) {
    store->mOpenType = Store::EOpenType::ShoppingUI;
    store->mRequestedBallType = BallType::ShieldBall;
    // The start step goes by the opener and the requested ball, later refreshes by the target
    // ball. Setting both to the shield ball keeps the cost at 40 throughout.
    store->SetTargetBallType(BallType::ShieldBall);
    store->mShownFragCount = 10;
    store->SetRoleFragCount(14);
    // A step of no length runs the start without moving the animation, so the bar still shows the
    // old count: 10/40 = 0.25.
    engine::Engine::Step(0.0f);  // the start step
    EXPECT_EQ(mono->mLabelNum->text, "10/40");
    EXPECT_FLOAT_EQ(mono->mSpriteBar->fillAmount(), 0.25f);
    EXPECT_EQ(mono->mLabelEffect->text, "+4");
    // The store's shown count is already 14 while the label still reads 10, so closing the page
    // halfway would not play the same gain again.
    EXPECT_EQ(store->mShownFragCount, 14);
    EXPECT_EQ(mono->mAnimState, RoleFragCollectMono::EAnimState::CHANGE_BEFORE);
    // Longer than the tween's 0.5 seconds, so its end has been reached and the count-up has begun.
    Frames(0.6f);  // the effect ends
    EXPECT_EQ(mono->mAnimState, RoleFragCollectMono::EAnimState::CHANGE);
    // Half of the two seconds, so half of the gain of 4 has been added: 10 + 2 = 12.
    Frames(1.0f);
    EXPECT_EQ(mono->mLabelNum->text, "12/40");
    // Brings the count-up to about 2.2 seconds, past its end, where the fill is 14/40 = 0.35.
    Frames(1.2f);
    EXPECT_EQ(mono->mLabelNum->text, "14/40");
    EXPECT_FLOAT_EQ(mono->mSpriteBar->fillAmount(), 0.35f);
    EXPECT_EQ(mono->mAnimState, RoleFragCollectMono::EAnimState::NORMAL);
}

TEST_F(RoleFragBarTest, SpentFragmentsSnapTheBarDownAndTheDefaultBallHidesIt) {
    store->SetTargetBallType(BallType::ShieldBall);
    store->mShownFragCount = 45;
    store->SetRoleFragCount(45);
    engine::Engine::Step(0.0f);
    EXPECT_EQ(mono->mLabelEffect->text, "");  // nothing gained
    store->SetRoleFragCount(5);  // a ball unlocked with 40
    // No frame is stepped before the checks, so a falling count must take effect within the call:
    // 5/40 = 0.125.
    mono->RefreshProgress();
    EXPECT_EQ(mono->mLabelNum->text, "5/40");
    EXPECT_FLOAT_EQ(mono->mSpriteBar->fillAmount(), 0.125f);

    store->SetTargetBallType(BallType::Basketball);
    // The count stays the same and only the cost changes, so this refresh must read the new target
    // ball: 5 out of 80.
    mono->RefreshProgressNum();
    EXPECT_EQ(mono->mLabelNum->text, "5/80");
    EXPECT_TRUE(barHolder->activeSelf());
    // The default ball costs nothing, so there is no progress to show and the holder is switched
    // off.
    store->SetTargetBallType(BallType::DefaultBall);
    mono->RefreshProgressNum();
    EXPECT_FALSE(barHolder->activeSelf());
}

// Opened for a named ball (after a run, a test run or from the shop) the bar starts against that
// ball's cost; opened from anywhere else, against the ball in use.
TEST_F(RoleFragBarTest, TheStartMeasuresTheRequestedBallOnlyForTheOpenersThatNameOne) {
    using Open = Store::EOpenType;
    // The stored ball and the requested one have different costs, so the number behind the slash
    // tells which of them was measured.
    EncodeConfig::SetConfigUnecode(Key::KEY_CURRENT_USER_BALL, "2");  // the shield ball, 40
    store->mRequestedBallType = BallType::Basketball;                  // 80
    const std::pair<Open, const char*> cases[] = {
        {Open::ResultUI, "/80"},  {Open::OutOfTest, "/80"},   {Open::ShoppingUI, "/80"},
        {Open::None, "/40"},      {Open::MainUI, "/40"},      {Open::FragPopupUI, "/40"},
        {Open::ResultReceiveRoleFrag, "/40"},
    };
    for (const auto& [open, needed] : cases) {
        store->mOpenType = open;
        // A new bar is made for each opener because the start step runs once per component. It
        // gets only a number label; its other parts stay unset.
        auto* label = engine::GameObject::Create("Number")->AddComponent<engine::UILabel>();
        auto* bar = engine::GameObject::Create("Bar")->AddComponent<RoleFragCollectMono>();
        bar->mLabelNum = label;
        engine::Engine::Step(0.0f);  // its start step
        const std::string text = label->text;
        ASSERT_NE(text.find('/'), std::string::npos) << static_cast<int32_t>(open);
        // Only the part from the slash on is compared, since the number before it is the fragment
        // count and does not depend on the opener.
        EXPECT_EQ(text.substr(text.find('/')), needed) << static_cast<int32_t>(open);
    }
}

// A ball that no table row describes needs no known count: each path leaves its bar empty.
TEST_F(RoleFragBarTest, ABallWithoutATableRowShowsAnEmptyBar) {
    // No row in the table has type 99, so its cost is 0. Dividing by it would give infinity or
    // not-a-number as the fill, so exactly 0 is expected.
    const auto unknown = static_cast<BallType>(99);
    store->mOpenType = Store::EOpenType::ShoppingUI;
    store->mRequestedBallType = unknown;
    store->SetTargetBallType(unknown);
    store->mShownFragCount = 3;
    store->SetRoleFragCount(7);
    engine::Engine::Step(0.0f);  // the start step and its gain
    EXPECT_EQ(mono->mSpriteBar->fillAmount(), 0.0f);
    Frames(3.0f);  // the effect, then the count-up
    // The count still runs up from 3 to 7 on the label; only the fill stays at 0.
    EXPECT_EQ(mono->mLabelNum->text, "7/0");
    EXPECT_EQ(mono->mSpriteBar->fillAmount(), 0.0f);
    store->SetRoleFragCount(2);  // spent: the bar snaps down
    mono->RefreshProgress();
    EXPECT_EQ(mono->mSpriteBar->fillAmount(), 0.0f);
    // A known ball in between gives 2/40 = 0.05, which proves that the following 0 is set by the
    // refresh and is not left over.
    store->SetTargetBallType(BallType::ShieldBall);
    mono->RefreshProgressNum();
    EXPECT_FLOAT_EQ(mono->mSpriteBar->fillAmount(), 0.05f);
    store->SetTargetBallType(unknown);
    mono->RefreshProgressNum();
    EXPECT_EQ(mono->mSpriteBar->fillAmount(), 0.0f);
}

TEST_F(RoleFragmentsTest, TheSaleCountdownRunsToItsEndAndThenAnnouncesIt) {
    // One hour from 08:00:30 ends at 09:00:30, so at 09:00:00 there are 30 seconds left.
    EncodeConfig::SetConfigUnecode(Key::KEY_SPRING_SALE_START_TIME, "2026-12-31 08:00:30");
    auto* go = engine::GameObject::Create("Countdown");
    auto* timer = go->AddComponent<RoleFragTimeMono>();
    timer->mLabelTime = go->AddComponent<engine::UILabel>();
    engine::Engine::Step(0.1f);
    EXPECT_EQ(timer->mLabelTime->text, "00:00:30");
    EXPECT_TRUE(recorder.ids.empty());
    // The countdown follows the clock and not the frame time, so moving the clock past the end is
    // enough; the steps only let the component look.
    Now(2026, 12, 31, 9, 0, 31);
    engine::Engine::Step(0.1f);
    engine::Engine::Step(0.1f);
    EXPECT_EQ(timer->mLabelTime->text, "00:00:30");  // keeps its last text
    // The event is posted on both frames after the end, not just once, so a listener must cope
    // with hearing it repeatedly.
    EXPECT_EQ(recorder.ids, (std::vector<int32_t>{68, 68}));
}

}  // namespace
}  // namespace game
