#include "meta/events/ClimbingTowerViewModule.h"

#include <gtest/gtest.h>

#include "TowerTestSupport.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UISprite.h"
#include "framework/AppStateMachine.h"
#include "framework/TemplateLinks.h"
#include "meta/events/ClimbingTowerMono.h"
#include "meta/shop/ShopPagesFixture.h"
#include "support/pages/StandInPage.h"
#include "run/GameManager.h"
#include "run/LevelLauncher.h"
#include "run/RunExternals.h"

namespace game {
namespace {

using namespace towertest;
using EPhase = ClimbingTowerDataModule::EPhase;
constexpr const char* kPage = "ClimbingTowerViewModule";


// An app state with nothing but a name, enough for a test to put the page in the menu or in a run
// by changing to "MenuState" or "GameState".
class NamedState : public AppState {
public:
    explicit NamedState(std::string name) : name_(std::move(name)) {}
    void Enter() override {}
    void Exit() override {}
    std::string GetName() const override { return name_; }

private:
    std::string name_;
};

class ClimbingTowerViewModuleTest : public ShopPagesFixture {
protected:
    void SetUp() override {
        ShopPagesFixture::SetUp();
        tstore = std::make_shared<TransactionStore>();
        // The recording store replaces the one in use after the base SetUp, and before the tower
        // module is added, so that the module's writes are recorded from the beginning.
        engine::PlayerPrefs::SetBackend(tstore);
        TemplateLinks::RegisterType();
        ClimbingTowerMono::RegisterType();
        ClimbingTowerDataModule::ResetForTests();
        tower = AddModule<ClimbingTowerDataModule>();
        page = AddView<ClimbingTowerViewModule>();
        reward = std::make_shared<StandInPage>("LevelRewardViewModule");
        fill = std::make_shared<StandInPage>("FillHealthViewModule");
        Register(reward);
        Register(fill);
        ClimbingTowerViewModule::RequestFloorReward = [this](int32_t floor) { requested.push_back(floor); };
        states.RegisterState(std::make_shared<NamedState>("MenuState"));
        states.RegisterState(std::make_shared<NamedState>("GameState"));
        states.ChangeState("MenuState");
        RunExternals::GetStateMachine = [this] { return &states; };
        Listen(LocalMessageType::CC_GAME_ESC);
        Listen(LocalMessageType::CC_REFRESH_COMEONWORLD);
    }
    void TearDown() override {
        // The hook captures this fixture and returns a pointer to its member, so it has to be
        // cleared before the fixture is destroyed.
        RunExternals::GetStateMachine = nullptr;
        ClimbingTowerViewModule::ResetForTests();
        ClimbingTowerDataModule::ResetForTests();
        GameManager::StoreWorldNum(1);
        ShopPagesFixture::TearDown();
    }

    // The floor, phase, progress and mask flag the tower stands at before the page opens.
    void Stand(int32_t floor, EPhase phase, int32_t progress, bool maskChange = false) {
        // Phase and progress are written separately and directly, so a test can stand at a waiting
        // reward without playing up to it. SetFloorProgress, used by the long test near the end,
        // works out the phase itself. With maskChange set, a waiting reward is preceded by the
        // two-second fill; without it the reward opens along with the page.
        tower->SetCurrentTowerLevel(floor);
        tower->SetTowerPhase(static_cast<int32_t>(phase));
        tower->WriteFloorProgress(progress);
        tower->SetMaskChange(maskChange ? 1 : 0);
    }
    std::string Path(const std::string& part) const { return PathOf(kPage, part); }
    engine::Vector4 Mask(int32_t floor) const {
        return Part<engine::UISprite>(kPage, "mask_" + std::to_string(floor))->drawRegion;
    }
    // The region's w is the height the mask is filled to: 0 empty, 0.5 half, 1 whole. An empty
    // current floor and a floor not yet reached both give 0; only the full vector tells them
    // apart.
    float MaskTop(int32_t floor) const { return Mask(floor).w; }
    std::string Gift(int32_t floor) const {
        return Part<engine::UITexture>(kPage, "gift_" + std::to_string(floor))->texturePath;
    }
    // False also when the part does not exist, so an EXPECT_FALSE on it does not prove that the
    // part is there and hidden.
    bool Active(const std::string& part) const {
        engine::GameObject* go = Object(kPage, part);
        return go != nullptr && go->activeSelf();
    }
    // Null once the page is closed, so it is to be used only while the page is open.
    ClimbingTowerMono* Widget() const { return page->Animation(); }

    std::shared_ptr<TransactionStore> tstore;
    std::shared_ptr<ClimbingTowerDataModule> tower;
    std::shared_ptr<ClimbingTowerViewModule> page;
    std::shared_ptr<StandInPage> reward, fill;
    std::vector<int32_t> requested;
    AppStateMachine states;
};

TEST_F(ClimbingTowerViewModuleTest, TheTopShowsEveryFloorWholeAndTakesNoFloorTap) {
    // Floor 7 stands for the top: there are six floors with masks and gifts, and 7 means that all
    // of them are done.
    Stand(7, EPhase::Play, 0);
    harness->Open(kPage);
    for (int32_t floor = 1; floor <= 6; ++floor) {
        EXPECT_EQ(Mask(floor), engine::Vector4(0.0f, 0.0f, 1.0f, 1.0f)) << floor;
        EXPECT_NE(Gift(floor).find("_open"), std::string::npos) << floor;
    }
    EXPECT_FALSE(Active("health_row"));
    EXPECT_FALSE(Active("btn_fill"));
    EXPECT_EQ(LabelText(kPage, "label_explain"), Text(376));
    EXPECT_EQ(Object(kPage, "label_explain")->transform()->localPosition(), engine::Vector3(0.0f, -480.0f, 0.0f));
    EXPECT_FALSE(Widget()->IsHandShown());
    TapOn(kPage, "texture_level_6");
    EXPECT_TRUE(views->IsViewOpen(kPage));
    EXPECT_FALSE(ClimbingTowerDataModule::isTowerRun);
}

TEST_F(ClimbingTowerViewModuleTest, AFreshTowerShowsFloorOneEmptyAndTheHandTappingThere) {
    harness->Open(kPage);
    harness->Step(2);
    EXPECT_EQ(Mask(1), engine::Vector4(0.0f, 0.0f, 1.0f, 0.0f));
    for (int32_t floor = 2; floor <= 6; ++floor) {
        // Floors above the current one have no width either, whereas floor 1 has its full width
        // and no height.
        EXPECT_EQ(Mask(floor), engine::Vector4(0.0f, 0.0f, 0.0f, 0.0f)) << floor;
    }
    EXPECT_EQ(Gift(1), "Icon/green_box_close");
    EXPECT_EQ(Gift(3), "Icon/blue_box_close");
    EXPECT_EQ(Gift(6), "Icon/red_box_close");
    EXPECT_TRUE(Widget()->IsHandShown());
    EXPECT_EQ(Object(kPage, "hand_parent")->transform()->localPosition(), engine::Vector3(200.0f, -290.0f, 0.0f));
    // The hand taps, then the pointer pulses under it, then the hand taps again.
    const std::string pointer = PathOf(kPage, "hand_parent/pointer");
    // The looks fall about 0.3, 0.8 and 1.3 s after the opening, each well inside a tap or a pulse
    // rather than at the change between them.
    harness->Seconds(0.3f);
    EXPECT_FALSE(harness->IsShown(pointer));
    harness->Seconds(0.5f);
    EXPECT_TRUE(harness->IsShown(pointer));
    harness->Seconds(0.5f);
    EXPECT_FALSE(harness->IsShown(pointer));
    EXPECT_EQ(LabelText(kPage, "health_row/health_num"), "5/5");
    EXPECT_EQ(LabelText(kPage, "label_explain"), Text(369) + "\n" + Text(370));
    EXPECT_FALSE(Active("btn_fill"));
    EXPECT_FALSE(Active("time"));
}

TEST_F(ClimbingTowerViewModuleTest, TheCurrentFloorShowsItsProgressStepAndTheFloorsBelowOpenGifts) {
    struct Case {
        int32_t progress;
        float top;
        bool marker;
    };
    // The mask moves in halves, not with the exact progress: 30 still shows nothing, and 99 shows
    // the same half as 60.
    for (const Case& c : {Case{30, 0.0f, false}, Case{60, 0.5f, true}, Case{99, 0.5f, true}}) {
        Stand(4, EPhase::Play, c.progress);
        harness->Open(kPage);
        EXPECT_FLOAT_EQ(MaskTop(4), c.top) << c.progress;
        EXPECT_EQ(Active("percent_50_4"), c.marker) << c.progress;
        EXPECT_EQ(Gift(3), "Icon/blue_box_open");
        EXPECT_EQ(Gift(4), "Icon/blue_box_close");
        // Closing lets the next case open the page anew, with the mask drawn from the new
        // progress.
        harness->Close(kPage);
    }
}

// The half marker a floor standing at 50 % shows is a picture of the page's atlas, on every floor.
TEST_F(ClimbingTowerViewModuleTest, EveryFloorsHalfMarkerShowsAPicture) {
    for (int32_t floor = 1; floor <= 6; ++floor) {
        Stand(floor, EPhase::Play, 60);
        harness->Open(kPage);
        const std::string marker = "percent_50_" + std::to_string(floor);
        ASSERT_TRUE(Object(kPage, marker)->activeInHierarchy()) << floor;
        const auto* sprite = Part<engine::UISprite>(kPage, marker);
        ASSERT_NE(sprite, nullptr) << floor;
        // A sprite that names no atlas is looked up in the game atlas here.
        const auto atlas =
            engine::Resources::Load<engine::UIAtlas>(sprite->atlas.empty() ? "UI/Atlas/GameAtlas" : sprite->atlas);
        ASSERT_NE(atlas, nullptr) << floor;
        EXPECT_NE(atlas->GetSprite(sprite->spriteName), nullptr) << floor << " " << sprite->spriteName;
        harness->Close(kPage);
    }
}

TEST_F(ClimbingTowerViewModuleTest, AWaitingRewardFillsTheMaskThenOpensTheRewardPopup) {
    struct Case {
        EPhase phase;
        int32_t progress;
        float from, to;
        bool marker;
        int32_t floorAfter;
    };
    // The starting height depends on what was already given: the half reward fills from 0 to 0.5,
    // the full one goes on from 0.5 to 1, and the double one covers the whole height at once. Only
    // the last two finish the floor and move the tower from 2 to 3.
    const Case cases[] = {{EPhase::Reward_50, 60, 0.0f, 0.5f, true, 2},
                          {EPhase::Reward_100, 100, 0.5f, 1.0f, false, 3},
                          {EPhase::Reward_Double, 100, 0.0f, 1.0f, false, 3}};
    for (const Case& c : cases) {
        requested.clear();
        reward->opens = 0;
        Stand(2, c.phase, c.progress, true);
        harness->Open(kPage);
        EXPECT_FALSE(tower->IsMaskChange()) << "cleared once the fill runs";
        // One frame of a two-second fill has passed: for the half reward that is 0.5 / 120, about
        // 0.004.
        EXPECT_NEAR(MaskTop(2), c.from + (c.to - c.from) * (1.0f / 60.0f) * 0.5f, 1e-3f);
        harness->Seconds(1.0f);
        // Halfway in time is halfway in height: 0.25, 0.75 and 0.5 for the three cases.
        EXPECT_NEAR(MaskTop(2), (c.from + c.to) / 2.0f, 0.02f);
        EXPECT_EQ(reward->opens, 0);
        EXPECT_FALSE(Active("percent_50_2"));
        harness->Seconds(1.1f);
        EXPECT_FLOAT_EQ(MaskTop(2), c.to);
        EXPECT_EQ(Active("percent_50_2"), c.marker);
        EXPECT_EQ(reward->opens, 1);
        // The reward is asked for floor 2, the floor that earned it, even where the tower already
        // stands on 3 afterwards.
        EXPECT_EQ(requested, std::vector<int32_t>{2});
        EXPECT_EQ(tower->GetCurrentTowerLevel(), c.floorAfter);
        EXPECT_EQ(tower->GetTowerPhase(), 1);
        EXPECT_FALSE(Widget()->IsShaking());
        harness->Close(kPage);
    }
}

TEST_F(ClimbingTowerViewModuleTest, ARewardLeftWaitingByAnEarlyCloseOpensAtOnceNextTime) {
    // The opening clears the mask flag as soon as the fill begins, but the phase stays at the
    // reward until the fill ends. Closing after 0.5 s therefore leaves a reward with no fill still
    // to show, and the next opening hands it over straight away.
    Stand(3, EPhase::Reward_50, 70, true);
    harness->Open(kPage);
    harness->Seconds(0.5f);
    harness->Close(kPage);
    harness->Seconds(2.5f);  // the page's objects are gone: nothing of the fill runs
    EXPECT_EQ(reward->opens, 0);
    // Despite its name, IsTowerIdle is true here because a reward is still waiting to be handed
    // over.
    EXPECT_TRUE(tower->IsTowerIdle());

    harness->Open(kPage);
    EXPECT_EQ(reward->opens, 1);
    EXPECT_FLOAT_EQ(MaskTop(3), 0.5f);
    EXPECT_TRUE(Active("percent_50_3"));
    EXPECT_EQ(tower->GetTowerPhase(), 1);
    EXPECT_EQ(tower->GetCurrentTowerLevel(), 3);
}

TEST_F(ClimbingTowerViewModuleTest, TheFullRewardOfFloorSixReachesTheTopInOneTransaction) {
    Stand(6, EPhase::Reward_100, 100);
    // Drops the writes that Stand has just made, so that the list below holds only those of the
    // opening.
    tstore->Forget();
    harness->Open(kPage);
    EXPECT_EQ(reward->opens, 1);
    EXPECT_TRUE(tower->IsTowerTopReached());
    // One entry means that all the writes of the opening shared a transaction; an entry of 0 would
    // be a write made outside any.
    const std::vector<int32_t> used = tstore->TransactionsUsed();
    ASSERT_EQ(used.size(), 1u);
    EXPECT_NE(used[0], 0);
    EXPECT_FALSE(Active("health_row"));
    EXPECT_EQ(LabelText(kPage, "label_explain"), Text(376));
    const engine::Vector3 hand = Object(kPage, "hand_parent")->transform()->localPosition();
    // The same message that sets the hand gliding on a lower floor must leave it alone here.
    Post(LocalMessageType::CC_CLOSE_LEVEL_REWARD_VIEW);
    harness->Step();
    EXPECT_EQ(Object(kPage, "hand_parent")->transform()->localPosition(), hand) << "the top has no hand to move to";
}

TEST_F(ClimbingTowerViewModuleTest, ClosingTheRewardPopupMovesTheHandToTheNewFloor) {
    Stand(2, EPhase::Reward_Double, 100);
    GameManager::StoreWorldNum(4);  // floor 2's level was just played
    harness->Open(kPage);
    harness->Step(2);
    ASSERT_EQ(tower->GetCurrentTowerLevel(), 3);
    Post(LocalMessageType::CC_CLOSE_LEVEL_REWARD_VIEW);
    EXPECT_TRUE(Widget()->IsHandShown());
    // This is floor 2's place, although the tower is already on 3: the glide has been set up but
    // has not yet moved.
    EXPECT_EQ(Object(kPage, "hand_parent")->transform()->localPosition(), engine::Vector3(-80.0f, -290.0f, 0.0f))
        << "the glide starts at floor 2";
    EXPECT_EQ(Gift(2), "Icon/green_box_open");
}

// Health ran out: the tower drains to floor 1 over 2 s; a fill started in the same opening is
// cut off and its reward not handed over.
TEST_F(ClimbingTowerViewModuleTest, OpeningWithNoHealthDrainsTheTowerToFloorOne) {
    Stand(4, EPhase::Reward_50, 60, true);
    PropUtil::Set_health(0);
    harness->Open(kPage);
    // The stored floor drops to 1 as the page opens, while the masks need two more seconds to show
    // it. Closing early would thus not keep the old floor.
    EXPECT_EQ(tower->GetCurrentTowerLevel(), 1);
    EXPECT_FALSE(tower->IsResetTowerData());
    EXPECT_TRUE(Widget()->IsResetting());
    EXPECT_FALSE(Widget()->IsMaskAnimating());
    harness->Seconds(1.0f);
    // Each mask drains from its own height in the same two seconds. After one of them floor 2 has
    // gone from 1 to 0.5, and floor 4, which stood at its half step, from 0.5 to 0.25.
    EXPECT_NEAR(MaskTop(2), 0.5f, 0.02f);
    EXPECT_NEAR(MaskTop(4), 0.25f, 0.02f);
    harness->Seconds(1.1f);
    for (int32_t floor = 1; floor <= 4; ++floor) {
        EXPECT_FLOAT_EQ(MaskTop(floor), 0.0f) << floor;
    }
    // The drain wins over the waiting half reward: the popup stays shut and no floor is requested,
    // even after both animations would have ended.
    EXPECT_EQ(reward->opens, 0);
    EXPECT_TRUE(requested.empty());
    EXPECT_TRUE(Active("btn_fill"));
    EXPECT_TRUE(Active("time"));
    EXPECT_FALSE(Active("label_explain"));
    EXPECT_EQ(LabelText(kPage, "health_row/health_num"), "0/5");
    EXPECT_EQ(LabelText(kPage, "time"), "01:00:00");
    EXPECT_TRUE(Widget()->IsHandShown());
}

// At the top every mask is whole; a reset still pending there drains all six from whole and
// never hands a seventh floor to the masks.
TEST_F(ClimbingTowerViewModuleTest, APendingResetAtTheTopDrainsTheSixMasks) {
    Stand(7, EPhase::Play, 0);
    PropUtil::Set_health(0);
    harness->Open(kPage);
    // At the top an empty health does not reset the tower by itself. The reset stays pending until
    // the refill below, which then moves the floor to 1 and starts the drain.
    EXPECT_TRUE(tower->IsResetTowerData());
    PropUtil::Set_health(5);  // the refill: event 80
    EXPECT_EQ(tower->GetCurrentTowerLevel(), 1);
    harness->Seconds(1.0f);
    for (int32_t floor = 1; floor <= 6; ++floor) {
        EXPECT_NEAR(MaskTop(floor), 0.5f, 0.02f) << floor;
    }
    harness->Seconds(1.1f);
    EXPECT_FLOAT_EQ(MaskTop(6), 0.0f);
    EXPECT_FALSE(Widget()->IsResetting());
}

TEST_F(ClimbingTowerViewModuleTest, TheCountdownRefillsTheHealthWhenItsTimeHasPassed) {
    PropUtil::Set_health(0);
    Stand(1, EPhase::Play, 0);
    harness->Open(kPage);
    EXPECT_EQ(LabelText(kPage, "time"), "01:00:00");
    // The restore is due an hour after kStart. At 123 s before kStart that leaves 3600 + 123 =
    // 3723 s, shown as 01:02:03.
    SetNow(kStart.AddSeconds(-123.0));  // 1 h 2 min 3 s before the restore
    harness->Step();
    EXPECT_EQ(LabelText(kPage, "time"), "01:02:03");
    // A day earlier leaves 25 hours; the hours run past 24 instead of wrapping round to 01.
    SetNow(kStart.AddHours(-24.0));
    harness->Step();
    EXPECT_EQ(LabelText(kPage, "time"), "25:00:00");
    EXPECT_EQ(PropUtil::health(), 0);
    // Exactly at the restore time the wait counts as over, and a single step is enough to refill.
    SetNow(kStart.AddHours(1.0));
    harness->Step();
    EXPECT_EQ(PropUtil::health(), 5);
    EXPECT_EQ(LabelText(kPage, "health_row/health_num"), "5/5");
    EXPECT_FALSE(Widget()->IsCountingDown());
    EXPECT_TRUE(Widget()->IsHandShown());
}

TEST_F(ClimbingTowerViewModuleTest, WithNoRestoreTimeStoredTheCountdownRunsAnHourFromTheOpening) {
    PropUtil::Set_health(0);
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_RESTORE_HEALTH_TIME, "");
    SetNow(kStart.AddMinutes(30.0));
    harness->Open(kPage);
    // A full hour shows that the countdown starts from the opening; counted from kStart it would
    // read 00:30:00. The check a minute later shows that the end stays fixed and does not move
    // along with the clock.
    EXPECT_EQ(LabelText(kPage, "time"), "01:00:00");
    SetNow(kStart.AddMinutes(31.0));
    harness->Step();
    EXPECT_EQ(LabelText(kPage, "time"), "00:59:00");
    EXPECT_EQ(PropUtil::health(), 0);
}

TEST_F(ClimbingTowerViewModuleTest, ARestoreTimeThatDoesNotReadRefillsAtOnceWithALogLine) {
    PropUtil::Set_health(0);
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_RESTORE_HEALTH_TIME, "31/12/2026 7:00 PM");
    harness->Open(kPage);
    harness->Step();
    // A restore time that cannot be read is treated as one that has passed, so the player gets the
    // health instead of waiting for a moment that never comes.
    EXPECT_EQ(PropUtil::health(), 5);
    EXPECT_TRUE(log.Contains("KEY_RESTORE_HEALTH_TIME"));
}

TEST_F(ClimbingTowerViewModuleTest, TwoKeysRefillTheHealthInOneTransactionFewerOpenTheSellingPopup) {
    PropUtil::Set_health(0);
    // One key short of the price of two: the tap opens the selling popup and leaves the health as
    // it was.
    PropUtil::addProp(ClimbingTowerViewModule::kKeyProp, 1);
    harness->Open(kPage);
    TapOn(kPage, "btn_fill");
    EXPECT_EQ(fill->opens, 1);
    EXPECT_EQ(PropUtil::health(), 0);

    // Brings the count to two, which also shows that the failed attempt above did not spend the
    // first key.
    PropUtil::addProp(ClimbingTowerViewModule::kKeyProp, 1);
    tstore->Forget();
    TapOn(kPage, "btn_fill");
    EXPECT_EQ(PropUtil::Get_YaoShi(), 0);
    EXPECT_EQ(PropUtil::health(), 5);
    EXPECT_EQ(LabelText(kPage, "health_row/health_num"), "5/5");
    EXPECT_FALSE(Active("btn_fill"));
    EXPECT_FALSE(Widget()->IsCountingDown());
    EXPECT_TRUE(page->healthRefilled);
    const std::vector<int32_t> used = tstore->TransactionsUsed();
    ASSERT_FALSE(used.empty());
    EXPECT_NE(used.front(), 0);
    // Taking the keys and giving the health belong together, so a single write with id 0 fails the
    // test, wherever it comes in the order.
    EXPECT_EQ(std::count(used.begin(), used.end(), 0), 0) << "no write outside the transaction";
}

TEST_F(ClimbingTowerViewModuleTest, OnlyTheCurrentFloorStartsATowerRunWhileItCanBePlayed) {
    Stand(2, EPhase::Play, 0);
    harness->Open(kPage);
    TapOn(kPage, "texture_level_1");
    TapOn(kPage, "texture_level_3");
    // The phase changes while the page is open, so the tap must go by the tower's present state
    // and not by what was read at the opening.
    tower->SetTowerPhase(static_cast<int32_t>(EPhase::Reward_50));
    TapOn(kPage, "texture_level_2");
    EXPECT_TRUE(views->IsViewOpen(kPage));
    EXPECT_FALSE(ClimbingTowerDataModule::isTowerRun);

    tower->SetTowerPhase(static_cast<int32_t>(EPhase::Play));
    TapOn(kPage, "texture_level_2");
    EXPECT_TRUE(ClimbingTowerDataModule::isTowerRun);
    EXPECT_FALSE(views->IsViewOpen(kPage));
    // From the menu the page does not launch the level; it marks the run as a tower run, closes
    // and posts this message.
    EXPECT_EQ(posted.Count(LocalMessageType::CC_REFRESH_COMEONWORLD), 1) << "the menu starts floor 2's level";
}

// In a run the floor closes every page and hands its level to the launcher, which switches to it
// (here, with no content for it, by the way home to that level).
TEST_F(ClimbingTowerViewModuleTest, InARunTheCurrentFloorClosesEveryPageAndSwitchesToItsLevel) {
    std::vector<int32_t> shownHome;
    // The launcher's services outlive this test and the lambda refers to a local vector, so the
    // hook is cleared straight after the tap, ahead of the checks.
    LevelLauncher::services.SetHomeLevelToShow = [&](int32_t level) { shownHome.push_back(level); };
    states.ChangeState("GameState");
    Stand(2, EPhase::Play, 0);
    views->OpenView("FillHealthViewModule");
    harness->Open(kPage);
    TapOn(kPage, "texture_level_2");
    LevelLauncher::services.SetHomeLevelToShow = nullptr;
    EXPECT_TRUE(ClimbingTowerDataModule::isTowerRun);
    EXPECT_FALSE(views->IsViewOpen(kPage));
    EXPECT_FALSE(views->IsViewOpen("FillHealthViewModule"));
    EXPECT_EQ(posted.Count(LocalMessageType::CC_REFRESH_COMEONWORLD), 0) << "not started as from the menu";
    // The level passed on is the one that belongs to the floor, not the floor's own number.
    EXPECT_EQ(shownHome, std::vector<int32_t>{tower->GetCurrentFloorLevel()});
}

TEST_F(ClimbingTowerViewModuleTest, InTheMenuTheCloseTweensPlayThenThePageCloses) {
    harness->Open(kPage);
    TapOn(kPage, "close");
    EXPECT_TRUE(page->IsClosing());
    EXPECT_TRUE(views->IsViewOpen(kPage));
    // The background goes at once, though the page still counts as open until its closing tweens
    // have ended.
    EXPECT_FALSE(Active("all_bg"));
    TapOn(kPage, "close");  // ignored while closing
    harness->Seconds(1.5f);
    EXPECT_FALSE(views->IsViewOpen(kPage));
    EXPECT_EQ(posted.Count(LocalMessageType::CC_GAME_ESC), 0);
}

// Closing the page during a run: the run goes on only when the tower can be climbed on from
// where it is; otherwise the run is left for the menu.
TEST_F(ClimbingTowerViewModuleTest, ClosingInARunLeavesItUnlessTheFloorJustPlayedGoesOn) {
    struct Case {
        const char* what;
        bool towerRun;
        int32_t worldNum, health, floor;
        bool refill, leaves;
    };
    // The first row meets every condition for going on: floor 2, its level 4, some health and no
    // refill. The later rows each break it in their own way, except "no tower run", where the
    // level does not match either but the run goes on because the tower did not start it.
    const Case cases[] = {
        {"goes on", true, 4, 3, 2, false, false},
        {"no tower run", false, 9, 3, 2, false, false},
        {"another level", true, 9, 3, 2, false, true},
        {"no health", true, 4, 0, 2, false, true},
        {"refilled", true, 4, 3, 2, true, true},
        {"top", true, 13, 3, 7, false, true},
    };
    states.ChangeState("GameState");
    for (const Case& c : cases) {
        // The counter adds up over the whole test, so it is emptied for each case to be compared
        // with 0 or 1.
        posted.ids.clear();
        // Each case opens with health left, because opening at 0 would drain the tower to floor 1
        // and spoil the floor set by Stand. The case's own health is set only after the opening.
        PropUtil::Set_health(3);
        Stand(c.floor, EPhase::Play, 0);
        GameManager::StoreWorldNum(c.worldNum);
        ClimbingTowerDataModule::isTowerRun = c.towerRun;
        harness->Open(kPage);
        PropUtil::Set_health(c.health);
        if (c.refill) {
            PropUtil::addProp(ClimbingTowerViewModule::kKeyProp, 2);
            page->OnFillClick();
        }
        page->OnCloseClick(nullptr);  // as the back key does
        // Checked with no time passing: in a run the page closes at once, without the tweens it
        // plays in the menu.
        EXPECT_FALSE(views->IsViewOpen(kPage)) << c.what;
        EXPECT_EQ(posted.Count(LocalMessageType::CC_GAME_ESC), c.leaves ? 1 : 0) << c.what;
        harness->Step();  // the closed page's object goes at the frame's end
    }
}

TEST_F(ClimbingTowerViewModuleTest, EventsWhileClosedAreIgnoredAndEveryOpeningBuildsAnew) {
    harness->Open(kPage);
    // The reference does not keep the object alive; it turns false when the object is destroyed,
    // which the check after the close relies on.
    engine::Ref<engine::GameObject> first = views->GetViewObject(kPage);
    harness->Close(kPage);
    // The health change and the two messages all reach for parts of the page that no longer exist,
    // so they must do nothing.
    PropUtil::Set_health(5);
    Post(LocalMessageType::CC_CLOSE_LEVEL_REWARD_VIEW);
    Post(LocalMessageType::CC_REFRESH_LANGUAGE);
    harness->Step(2);
    EXPECT_EQ(page->Animation(), nullptr);
    EXPECT_FALSE(first) << "destroyed with the close";
    harness->Open(kPage);
    EXPECT_NE(views->GetViewObject(kPage), nullptr);
    // Wrong text is put in by hand, so that the right text afterwards can only come from the
    // language handler.
    Part<engine::UILabel>(kPage, "label_explain")->text = "stale";
    Post(LocalMessageType::CC_REFRESH_LANGUAGE);
    EXPECT_EQ(LabelText(kPage, "label_explain"), Text(369) + "\n" + Text(370));
}

// The tower over a few days of play: reports of tower runs, collections on the page, deaths,
// the reset at no health and the refill an hour later, each step at its time.
TEST_F(ClimbingTowerViewModuleTest, TheTowerClimbsResetsAndRefillsOverTime) {
    enum class Do { Report, Collect, Die, OpenPage, Wait };
    struct Step {
        const char* what;
        // Counted from the step before, not from the start, so a changed value shifts all the
        // later steps.
        double hoursLater;
        Do action;
        int32_t value;
        int32_t wantFloor, wantPhase, wantHealth, wantRewards;
    };
    // The phase shows which reward a report earned: 60 on a new floor gives 2, 100 after the half
    // was collected gives 3, and 100 on an untouched floor gives 4. Collecting brings it back to
    // 1. In the last row floor 1 is finished a second time, so the tower goes straight on to floor
    // 2 with phase 1 and the reward count stays at 3.
    const Step steps[] = {
        {"half of floor 1", 0.0, Do::Report, 60, 1, 2, 5, 0},
        {"its reward", 0.1, Do::Collect, 0, 1, 1, 5, 1},
        {"all of floor 1", 2.0, Do::Report, 100, 1, 3, 5, 1},
        {"the full reward", 0.1, Do::Collect, 0, 2, 1, 5, 2},
        {"floor 2 at once", 24.0, Do::Report, 100, 2, 4, 5, 2},
        {"both rewards", 0.1, Do::Collect, 0, 3, 1, 5, 3},
        {"five falls", 1.0, Do::Die, 5, 3, 1, 0, 3},
        {"the page at no health", 0.2, Do::OpenPage, 0, 1, 1, 0, 3},
        {"an hour on", 1.0, Do::Wait, 0, 1, 1, 5, 3},
        {"floor 1 again: its rewards were given", 0.5, Do::Report, 100, 2, 1, 5, 3},
    };
    engine::DateTime now = kStart;
    for (const Step& step : steps) {
        now = now.AddHours(step.hoursLater);
        // The clock moves before the action, so whatever the action stores or compares carries the
        // step's own time.
        SetNow(now);
        switch (step.action) {
            case Do::Report:
                tower->SetFloorProgress(step.value);
                break;
            case Do::Collect:
                harness->Open(kPage);
                // Longer than the two-second fill, so the reward has been handed over before the
                // page closes.
                harness->Seconds(2.2f);
                harness->Close(kPage);
                break;
            case Do::Die:
                // Health is lost one point at a time, as in five separate falls. The floor stays
                // at 3 here, because the drop to floor 1 comes only with the next opening.
                for (int32_t i = 0; i < step.value; ++i) {
                    PropUtil::Set_health(PropUtil::health() - 1);
                }
                break;
            // The page is left open on purpose: the countdown that refills the health runs on it,
            // and the Wait step closes it afterwards.
            case Do::OpenPage:
                harness->Open(kPage);
                harness->Seconds(2.2f);
                break;
            case Do::Wait:
                // By now 1.2 hours have passed since the last fall, so the hour is over and one
                // frame does the refill.
                harness->Step();
                harness->Close(kPage);
                break;
        }
        EXPECT_EQ(tower->GetCurrentTowerLevel(), step.wantFloor) << step.what;
        EXPECT_EQ(tower->GetTowerPhase(), step.wantPhase) << step.what;
        EXPECT_EQ(PropUtil::health(), step.wantHealth) << step.what;
        // The count is never cleared between steps, so the expected values are running totals.
        EXPECT_EQ(reward->opens, step.wantRewards) << step.what;
    }
}

// The full reward of floor 6 handed over when the mask's fill ends: the page shows the top's
// panel at once, not the health of a floor that is gone.
TEST_F(ClimbingTowerViewModuleTest, TheLastFloorsRewardAfterTheFillShowsTheTopPanel) {
    Stand(6, EPhase::Reward_100, 100, true);
    harness->Open(kPage);
    // Until the fill ends the tower is still on floor 6, so the health row belongs on the page; it
    // has to disappear when the reward moves the tower to 7.
    EXPECT_TRUE(Active("health_row"));
    EXPECT_EQ(reward->opens, 0);
    harness->Seconds(2.1f);  // the fill, then the reward
    ASSERT_EQ(reward->opens, 1);
    EXPECT_TRUE(tower->IsTowerTopReached());
    EXPECT_FALSE(Active("health_row"));
    EXPECT_FALSE(Active("btn_fill"));
    EXPECT_EQ(LabelText(kPage, "label_explain"), Text(376));
    EXPECT_EQ(Object(kPage, "label_explain")->transform()->localPosition(), engine::Vector3(0.0f, -480.0f, 0.0f));
}

// Closed in a tower run while the fill runs, on the floor just played: the reward still waits,
// so the run is left for the tower rather than going on.
TEST_F(ClimbingTowerViewModuleTest, ClosingInARunWhileARewardWaitsLeavesTheRun) {
    states.ChangeState("GameState");
    PropUtil::Set_health(3);
    Stand(2, EPhase::Reward_50, 60, true);
    GameManager::StoreWorldNum(4);  // floor 2's level
    ClimbingTowerDataModule::isTowerRun = true;
    harness->Open(kPage);
    // A quarter of the fill, so the reward is certain to be still waiting at the close.
    harness->Seconds(0.5f);
    ASSERT_TRUE(tower->IsTowerIdle());
    page->OnCloseClick(nullptr);  // as the back key does
    EXPECT_FALSE(views->IsViewOpen(kPage));
    // Floor 2, level 4 and health 3 are the same as in the "goes on" case above; the waiting
    // reward alone makes the difference.
    EXPECT_EQ(posted.Count(LocalMessageType::CC_GAME_ESC), 1);
    EXPECT_EQ(reward->opens, 0);
    harness->Step();
}

}  // namespace
}  // namespace game
