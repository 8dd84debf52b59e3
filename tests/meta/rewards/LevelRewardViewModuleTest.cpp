/*
 * Drives the gift popup through a UI harness and checks what it grants, what it shows and when. A
 * test sets its inputs first: a stored gift counter for a level opening, or two hooks that supply
 * a tower floor's phase and reward rows. Opening grants the gift at once, so prop counts are
 * compared before and after it; the reveal then only shows what was given. Simulated time is
 * stepped to fixed points of that reveal to look at textures, visibility and scales. The counter
 * and the tower hooks outlive a popup, so tests set the ones they depend on before opening.
 */
#include "meta/rewards/LevelRewardViewModule.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "RewardsFixture.h"
#include "engine/assets/Texture2D.h"
#include "engine/ui/UISprite.h"
#include "framework/ResourceCache.h"
#include "framework/RoutineSlots.h"
#include "meta/rewards/LevelRewardDataModule.h"
#include "persistence/EncodeConfig.h"

namespace game {
namespace {

// One string names the popup for opening, closing and querying it, and is the first argument of
// the object path lookups.
constexpr const char* kPopup = "LevelRewardViewModule";
using Kind = LevelRewardDataModule::ERewardType;
using Floor = LevelRewardViewModule::FloorReward;

// Shared steps for the popup tests. The helpers keep the order an opening needs, so a test only
// states its gift and what should follow.
class LevelRewardViewModuleTest : public RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        rewards = AddModule<LevelRewardDataModule>();
        popup = AddView<LevelRewardViewModule>();
        Listen(LocalMessageType::CC_CLOSE_LEVEL_REWARD_VIEW);
        // The popup fills the placeholder with a tower row's percentage: the 50 row reads
        // "Progress: 50%" and the 100 row "Progress: 100%".
        SetText(330, "Progress: {0}%");
        SetText(342, "text 342");
        SetText(262, "text 262");
    }
    void TearDown() override {
        // The tower hooks are static, so a lambda set by one test would still answer in the next
        // unless it is cleared here.
        LevelRewardViewModule::tower = {};
        RewardsFixture::TearDown();
    }
    // The counter is stored as decimal text, which is why the tests compare it with std::to_string
    // of the number.
    static void SetGiftCounter(int32_t n) {
        EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_RECOMMEND_LEVEL_REWARD_NUM, std::to_string(n));
    }
    // The parameters are posted before the popup opens, because it grants during the opening and
    // must know by then which kind of gift it is for.
    void OpenAs(LevelRewardOpenParams params) {
        Post(LocalMessageType::CC_OPEN_LEVEL_REWARD_VIEW, params);
        // Dropping earlier records here leaves only the writes of the opening itself, so a test's
        // own setup, such as Set_Ball, does not count as a second transaction.
        recorder->Forget();
        harness->Open(kPopup);
    }
    // Opens the popup for a tower floor. The hooks capture phase and rows by value because they
    // stay installed after this function returns, until another opening replaces them or TearDown
    // clears them.
    void OpenTower(int32_t floor, int32_t phase, std::vector<Floor> floorRewards) {
        LevelRewardViewModule::tower.GetTowerPhase = [phase] { return phase; };
        LevelRewardViewModule::tower.GetCurrentFloorRewards = [floorRewards] { return floorRewards; };
        OpenAs(LevelRewardOpenParams(LevelRewardOpenParams::EOpenType::ClimbTower, floor));
    }
    bool Shown(const std::string& path) const { return harness->IsShown(PathOf(kPopup, path)); }
    // The position is relative to the parent, so an item's x within its row does not depend on
    // where the row stands.
    float X(const std::string& path) const { return Object(kPopup, path)->transform()->localPosition().x; }
    std::string BoxTexture() const { return harness->Texture(PathOf(kPopup, "texture_gift_box")); }
    // Grants and the reveal's end: until the popup's button stands, then a tap on it.
    void RevealAndClose() {
        // The layer shows after 1.5 + 1 + 0.2 = 2.7 s, which leaves 1.3 s for the tween that must
        // end before the button stands.
        Seconds(4.0f);
        // A fatal assertion returns from this helper only: the tap is skipped and the calling test
        // carries on with its next line.
        ASSERT_TRUE(Shown("bg_front/btn_go"));
        TapOn(kPopup, "bg_front/btn_go");
    }

    // Kept so that tests can reach the module directly: to seed its generator and to draw without
    // the popup.
    std::shared_ptr<LevelRewardDataModule> rewards;
    // Gives access to the box icon paths, which the view keeps from one opening to the next.
    std::shared_ptr<LevelRewardViewModule> popup;
};

// The counter the result page raised before opening picks the first three gifts; the gift is
// the player's as the popup opens, in one store write, and the counter stays as it was.
TEST_F(LevelRewardViewModuleTest, TheFirstGiftsFollowTheGiftCounterAndAreGrantedAsThePopupOpens) {
    struct Case {
        int32_t counter;
        const char* icon;
        const char* sprite;  // the shop icon's sprite name, "" for the others
        const char* amount;
        int32_t prop;
        int32_t count;
    };
    // Counters 1 to 3 have a fixed gift each, and 0 gives the same gift as 3. A change to the
    // fixed gifts has to be repeated here.
    const std::array<Case, 4> cases{{
        {0, "bg_front/sprite_super_heart", "", "x1", PropUtil::ID_SUPER_HEART, 1},
        {1, "bg_front/sprite_shop", "fuhuo", "x4", PropUtil::ID_FUHUO, 4},
        {2, "bg_front/sprite_shop", "shield_1", "x2", PropUtil::ID_SHIELD, 2},
        {3, "bg_front/sprite_super_heart", "", "x1", PropUtil::ID_SUPER_HEART, 1},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        SetGiftCounter(c.counter);
        // Read anew for each case, since props add up over the loop: the super heart is granted
        // for counter 0 and again for counter 3.
        const int32_t before = PropUtil::getPropCount(c.prop);
        OpenAs(LevelRewardOpenParams(LevelRewardOpenParams::EOpenType::Level));
        EXPECT_EQ(PropUtil::getPropCount(c.prop), before + c.count);
        // The set of transaction numbers must hold just the first write's number, so a second
        // transaction during the opening would fail. The next line rules out zero as that number.
        EXPECT_EQ(recorder->Transactions(), std::set<int32_t>{recorder->writes.front().transaction});
        EXPECT_NE(recorder->writes.front().transaction, 0);
        // Three seconds is past the 2.7 s at which the layer appears, so its icons can be checked.
        Seconds(3.0f);  // the reward layer
        EXPECT_TRUE(Shown(c.icon));
        EXPECT_EQ(LabelText(kPopup, "bg_front/label_num"), c.amount);
        if (*c.sprite != '\0') {
            EXPECT_EQ(harness->Sprite(PathOf(kPopup, c.icon)), c.sprite);
        }
        // The icons share one place in the layer's logic: showing one must leave the other two
        // hidden, whichever gift the previous case showed.
        for (const char* other : {"bg_front/sprite_shop", "bg_front/sprite_frag", "bg_front/sprite_super_heart"}) {
            if (std::string(other) != c.icon) {
                EXPECT_FALSE(Shown(other)) << other;
            }
        }
        EXPECT_FALSE(Shown("bg_front/climb_tower_reward"));
        EXPECT_EQ(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_RECOMMEND_LEVEL_REWARD_NUM, ""),
                  std::to_string(c.counter));
        harness->Close(kPopup);
        harness->Step();
    }
}

TEST_F(LevelRewardViewModuleTest, ADrawOfOneToHundredMapsOntoTheGiftTable) {
    // The first and last draw of each band, so a boundary moved by one is caught. The bands 1-30,
    // 31-60, 61-80, 81-95 and 96-100 are 30, 30, 20, 15 and 5 wide and cover the hundred without a
    // gap.
    const std::map<int32_t, LevelRewardDataModule::Reward> expected = {
        {1, {Kind::ball, 5}},   {30, {Kind::ball, 5}},   {31, {Kind::frag, 5}},       {60, {Kind::frag, 5}},
        {61, {Kind::shield, 2}}, {80, {Kind::shield, 2}}, {81, {Kind::heart, 4}},      {95, {Kind::heart, 4}},
        {96, {Kind::superheart, 1}}, {100, {Kind::superheart, 1}},
    };
    for (const auto& [r, reward] : expected) {
        const LevelRewardDataModule::Reward got = LevelRewardDataModule::ForPercent(r);
        EXPECT_EQ(got.kind, reward.kind) << r;
        EXPECT_EQ(got.amount, reward.amount) << r;
    }
}

// From the fourth gift on, a drawn ball or fragment pack shows its own icon with the amount.
TEST_F(LevelRewardViewModuleTest, DrawnBallsAndFragmentsShowTheirIcons) {
    SetGiftCounter(4);
    struct Want {
        Kind kind;
        const char* icon;
        const char* sprite;
    };
    for (const Want& want : {Want{Kind::ball, "bg_front/sprite_shop", "ball_1"}, Want{Kind::frag, "bg_front/sprite_frag", ""}}) {
        SCOPED_TRACE(static_cast<int>(want.kind));
        uint32_t seed = 1;  // the first seed whose first draw is of the kind
        // Each pass reseeds and looks at the first draw only. If seeds 1 and 2 give another kind
        // and 3 gives the wanted one, the loop ends with seed at 3 and its first draw already
        // used.
        for (rewards->SeedForTests(seed); rewards->DrawLevelReward().kind != want.kind; rewards->SeedForTests(++seed)) {
            // Bounds the search, so a kind that no longer comes up fails the test instead of
            // looping forever.
            ASSERT_LT(seed, 200u);
        }
        // Seeding again rewinds the generator, so the popup's own draw repeats the one the search
        // found.
        rewards->SeedForTests(seed);
        const int32_t prop = LevelRewardDataModule::PropOf(want.kind);
        // Taken after the search, because every DrawLevelReward call there has already granted its
        // gift.
        const int32_t before = PropUtil::getPropCount(prop);
        OpenAs(LevelRewardOpenParams(LevelRewardOpenParams::EOpenType::Level));
        EXPECT_EQ(PropUtil::getPropCount(prop), before + 5);
        Seconds(3.0f);
        EXPECT_TRUE(Shown(want.icon));
        EXPECT_EQ(LabelText(kPopup, "bg_front/label_num"), "x5");
        if (*want.sprite != '\0') {
            EXPECT_EQ(harness->Sprite(PathOf(kPopup, want.icon)), want.sprite);
        }
        for (const char* other : {"bg_front/sprite_shop", "bg_front/sprite_frag", "bg_front/sprite_super_heart"}) {
            if (std::string(other) != want.icon) {
                EXPECT_FALSE(Shown(other)) << other;
            }
        }
        harness->Close(kPopup);
        harness->Step();
    }
}

// From the fourth gift on the module's own generator draws: one seed gives one sequence, every
// kind comes up about as often as its share of the table, and each draw is what is granted.
TEST_F(LevelRewardViewModuleTest, ASeededDrawRepeatsSpreadsOverEveryKindAndGrantsWhatItDrew) {
    SetGiftCounter(4);
    constexpr int32_t kDraws = 2000;
    // Reseeding inside the lambda makes both runs start from the same state, which is what lets
    // them be compared draw by draw.
    const auto drawAll = [this] {
        rewards->SeedForTests(20260314u);
        std::vector<LevelRewardDataModule::Reward> drawn;
        for (int32_t i = 0; i < kDraws; ++i) {
            drawn.push_back(rewards->DrawLevelReward());
        }
        return drawn;
    };
    const auto counts = [] {
        return Counts({PropUtil::ID_BALL, PropUtil::ID_ROLE_FRAG, PropUtil::ID_SHIELD, PropUtil::ID_FUHUO,
                       PropUtil::ID_SUPER_HEART});
    };
    const std::map<int32_t, int32_t> before = counts();
    const std::vector<LevelRewardDataModule::Reward> first = drawAll();
    // Taken between the two runs. The second run grants its gifts too, so a later count would hold
    // about twice what the first list adds up to.
    const std::map<int32_t, int32_t> after = counts();
    const std::vector<LevelRewardDataModule::Reward> second = drawAll();

    std::map<Kind, int32_t> seen;
    std::map<int32_t, int32_t> granted;
    for (size_t i = 0; i < first.size(); ++i) {
        ASSERT_EQ(first[i].kind, second[i].kind) << i;
        ++seen[first[i].kind];
        // Looks up the amount through the lowest draw of the kind's band, for example 31 for a
        // fragment pack, so a drawn gift is held to the same table as ForPercent.
        EXPECT_EQ(first[i].amount, LevelRewardDataModule::ForPercent(
                                       first[i].kind == Kind::ball     ? 1
                                       : first[i].kind == Kind::frag   ? 31
                                       : first[i].kind == Kind::shield ? 61
                                       : first[i].kind == Kind::heart  ? 81
                                                                       : 96)
                                       .amount);
        // Amounts are summed rather than draws counted: about 600 ball draws of 5 should add some
        // 3000 to the ball prop.
        granted[LevelRewardDataModule::PropOf(first[i].kind)] += first[i].amount;
    }
    const std::map<Kind, double> share = {
        {Kind::ball, 0.30}, {Kind::frag, 0.30}, {Kind::shield, 0.20}, {Kind::heart, 0.15}, {Kind::superheart, 0.05}};
    for (const auto& [kind, expected] : share) {
        // The tolerance is 70 of the 2000 draws, so balls may come up 530 to 670 times. A kind
        // that was not drawn counts as 0, and even the super heart's share of 0.05 then lies
        // outside it.
        EXPECT_NEAR(static_cast<double>(seen[kind]) / kDraws, expected, 0.035) << static_cast<int>(kind);
    }
    for (const auto& [prop, count] : granted) {
        EXPECT_EQ(after.at(prop) - before.at(prop), count) << prop;
    }
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_RECOMMEND_LEVEL_REWARD_NUM, ""), "4");
}

// The closed red box waits 1.5 s, shakes for a second, opens, and 0.2 s later the reward layer
// shows; when its tween has ended the button stands with its caption and the guidance, and
// the button closes the popup, which posts event 76.
TEST_F(LevelRewardViewModuleTest, TheRevealOpensTheBoxShowsTheLayerThenTheButtonClosesWithEvent76) {
    SetGiftCounter(1);
    OpenAs(LevelRewardOpenParams(LevelRewardOpenParams::EOpenType::Level));
    EXPECT_EQ(BoxTexture(), "Icon/red_box_close");
    // Stops 0.05 s short of the end of the wait, so the box must still be upright.
    Seconds(1.45f);
    EXPECT_FLOAT_EQ(Object(kPopup, "texture_gift_box")->transform()->localEulerAngles().z, 0.0f);
    Seconds(0.1f);
    const float swing = Object(kPopup, "texture_gift_box")->transform()->localEulerAngles().z;
    // Euler angles may read from 0 to 360, so a tilt of -2 degrees comes back as 358. Taking the
    // smaller of the angle and its complement gives 2 for either direction.
    EXPECT_GT(std::fmin(swing, 360.0f - swing), 0.5f) << "shaking";
    EXPECT_EQ(BoxTexture(), "Icon/red_box_close");
    // Now at 2.55 s: the shake ended at 2.5 s and the layer is due at 2.7 s, so the box is open
    // while the layer is still hidden.
    Seconds(1.0f);
    EXPECT_EQ(BoxTexture(), "Icon/red_box_open");
    EXPECT_FALSE(Shown("bg_front"));
    // At 2.8 s the layer has just appeared and its tween is still running, which is why the button
    // must not stand yet.
    Seconds(0.25f);
    EXPECT_TRUE(Shown("bg_front"));
    EXPECT_FALSE(Shown("bg_front/btn_go"));
    Seconds(1.1f);
    EXPECT_TRUE(Shown("bg_front/btn_go"));
    EXPECT_EQ(LabelText(kPopup, "bg_front/btn_go/label_go"), Text(262));
    EXPECT_TRUE(Shown("bg_front/label_guidence"));
    EXPECT_EQ(LabelText(kPopup, "bg_front/label_guidence"), Text(342));
    // Checked before the tap, so the count of 1 below can only come from closing and not from the
    // reveal.
    EXPECT_EQ(posted.Count(LocalMessageType::CC_CLOSE_LEVEL_REWARD_VIEW), 0);
    TapOn(kPopup, "bg_front/btn_go");
    EXPECT_FALSE(views->IsViewOpen(kPopup));
    EXPECT_EQ(posted.Count(LocalMessageType::CC_CLOSE_LEVEL_REWARD_VIEW), 1);
}

// Once the layer shows, a level's light or the tower's rows grow in over the frames, once; the
// button stands when they have, and a tap at its centre reaches it.
TEST_F(LevelRewardViewModuleTest, TheLayersLightOrTowerRowsGrowInOnceThenTheButtonTakesTheTap) {
    struct Case {
        bool tower;
        const char* grows;
    };
    for (const Case& c : {Case{false, "bg_front/light"}, Case{true, "bg_front/climb_tower_reward"}}) {
        SCOPED_TRACE(c.grows);
        SetGiftCounter(1);
        if (c.tower) {
            // Phase 2 shows the first row only, so the second can be an empty Floor.
            OpenTower(3, 2, {Floor{0, 0, 0, 0, 2, false}, Floor{}});
        } else {
            OpenAs(LevelRewardOpenParams(LevelRewardOpenParams::EOpenType::Level));
        }
        const auto scale = [&c, this] { return Object(kPopup, c.grows)->transform()->localScale().x; };
        // Steps frame by frame and stops on the first frame that shows the layer, so the scale
        // read next is near the start of the growth. The 300 frame limit ends the wait if the
        // layer does not come, and the assertion then fails.
        for (int frame = 0; frame < 300 && !Shown("bg_front"); ++frame) {
            harness->Step();
        }
        ASSERT_TRUE(Shown("bg_front"));
        const float first = scale();
        Seconds(0.15f);
        const float partWay = scale();
        EXPECT_LT(first, partWay);
        EXPECT_LT(partWay, 1.0f);
        EXPECT_FALSE(Shown("bg_front/btn_go"));
        Seconds(0.6f);
        EXPECT_FLOAT_EQ(scale(), 1.0f);
        EXPECT_TRUE(Shown("bg_front/btn_go"));
        // A looping or ping-pong tween would have left full size during this extra second.
        Seconds(1.0f);
        EXPECT_FLOAT_EQ(scale(), 1.0f) << "it does not turn round";
        TapOn(kPopup, "bg_front/btn_go");
        EXPECT_FALSE(views->IsViewOpen(kPopup));
        harness->Step();
    }
}

TEST_F(LevelRewardViewModuleTest, ClosingBeforeTheBoxOpensKeepsTheGiftAndEndsTheReveal) {
    SetGiftCounter(2);
    const int32_t shields = PropUtil::Get_Shield();
    OpenAs(LevelRewardOpenParams(LevelRewardOpenParams::EOpenType::Level));
    // Half a second lies well inside the 1.5 s wait, so the box is closed and the reveal's routine
    // is still pending.
    Seconds(0.5f);
    harness->Close(kPopup);
    EXPECT_EQ(PropUtil::Get_Shield(), shields + 2);
    EXPECT_EQ(posted.Count(LocalMessageType::CC_CLOSE_LEVEL_REWARD_VIEW), 1);
    EXPECT_FALSE(RoutineSlots::HasHost(RoutinePurpose::WAIT_FOR_RECOMMEND_LEVEL_REWARD_SHAKE));
    // Runs past the time at which the layer would have shown, to prove that nothing of the ended
    // reveal brings the popup back.
    Seconds(3.0f);
    EXPECT_EQ(views->GetViewObject(kPopup), nullptr);
}

// The floor's phase picks the rows; a row lays out only its present items, 180 apart from
// -180, each granted as its prop; the 100 % row alone takes the 50 % row's place.
TEST_F(LevelRewardViewModuleTest, TheTowerPhasePicksTheRowsAndEachRowGrantsAndLaysOutItsItems) {
    const Floor shieldOnly{0, 0, 0, 0, 2, false};
    // The fields are balls, revives (ID_FUHUO), level fragments, role fragments, shields and the
    // new ball flag. The five different numbers make a swap of two props show up as a wrong count.
    const Floor everything{1, 2, 3, 4, 5, true};
    const auto props = [] {
        return Counts({PropUtil::ID_BALL, PropUtil::ID_FUHUO, PropUtil::ID_LEVEL_FRAG, PropUtil::ID_ROLE_FRAG,
                       PropUtil::ID_SHIELD});
    };
    struct Case {
        int32_t phase;
        bool row50, row100;
        std::map<int32_t, int32_t> gained;
    };
    // Phase 2 gives the first row, 3 the second, 4 both and 1 none. In phase 4 the shields of both
    // rows add up: 2 + 5 = 7.
    const std::vector<Case> cases = {
        {2, true, false, {{PropUtil::ID_SHIELD, 2}}},
        {3, false, true,
         {{PropUtil::ID_BALL, 1}, {PropUtil::ID_FUHUO, 2}, {PropUtil::ID_LEVEL_FRAG, 3}, {PropUtil::ID_ROLE_FRAG, 4},
          {PropUtil::ID_SHIELD, 5}}},
        {4, true, true,
         {{PropUtil::ID_BALL, 1}, {PropUtil::ID_FUHUO, 2}, {PropUtil::ID_LEVEL_FRAG, 3}, {PropUtil::ID_ROLE_FRAG, 4},
          {PropUtil::ID_SHIELD, 7}}},
        {1, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        PropUtil::Set_Ball(10);  // balls are kept apart by the premium check only
        const std::map<int32_t, int32_t> before = props();
        // The ball stays owned once a 100 % row has given it, so the later cases expect it even
        // when their own rows do not grant it.
        const bool ownedBefore = PropUtil::HasBall(PropUtil::ID_AloneBall);
        OpenTower(3, c.phase, {shieldOnly, everything});
        const std::map<int32_t, int32_t> after = props();
        // Goes through all five counted props, not just the expected ones, so a grant the phase
        // should not give fails as well.
        for (const auto& [prop, count] : before) {
            const auto gained = c.gained.find(prop);
            EXPECT_EQ(after.at(prop) - count, gained == c.gained.end() ? 0 : gained->second) << prop;
        }
        EXPECT_EQ(PropUtil::HasBall(PropUtil::ID_AloneBall), ownedBefore || c.row100);
        if (!c.gained.empty()) {
            // With both rows shown in phase 4 their grants must still share one transaction.
            EXPECT_EQ(recorder->Transactions().size(), 1u);
            EXPECT_FALSE(recorder->Transactions().contains(0));
        }
        Seconds(3.0f);
        const std::string row50 = "bg_front/climb_tower_reward/percent50";
        const std::string row100 = "bg_front/climb_tower_reward/percent100";
        EXPECT_EQ(Shown(row50), c.row50);
        EXPECT_EQ(Shown(row100), c.row100);
        EXPECT_FALSE(Shown("bg_front/light"));
        if (c.row50) {
            EXPECT_EQ(LabelText(kPopup, row50 + "/label_explain_50"), "Progress: 50%");
            // The shield is the last of the counted items, yet it takes the first slot at -180,
            // because absent items leave no gap.
            EXPECT_FLOAT_EQ(X(row50 + "/sprite_shield_50"), -180.0f);
            EXPECT_EQ(LabelText(kPopup, row50 + "/sprite_shield_50/label_shield_num_50"), "x2");
            EXPECT_FALSE(Shown(row50 + "/sprite_health_50"));
        }
        if (c.row100) {
            EXPECT_EQ(LabelText(kPopup, row100 + "/label_explain_100"), "Progress: 100%");
            // The order is the layout order from left to right. The space at the end of the
            // heart's name is part of the path by which the object is found.
            const std::vector<std::string> items = {"sprite_health_100", "sprite_heart_100 ", "sprite_level_frag_100",
                                                    "sprite_role_frag_100", "sprite_shield_100", "sprite_new_role_100"};
            for (size_t i = 0; i < items.size(); ++i) {
                EXPECT_TRUE(Shown(row100 + "/" + items[i])) << items[i];
                // The six items stand at -180, 0, 180, 360, 540 and 720.
                EXPECT_FLOAT_EQ(X(row100 + "/" + items[i]), -180.0f + 180.0f * static_cast<float>(i)) << items[i];
            }
            EXPECT_EQ(LabelText(kPopup, row100 + "/sprite_new_role_100/label_new_role_num_100"), "x1");
            const engine::Vector3 at = Object(kPopup, row100)->transform()->localPosition();
            EXPECT_EQ(at.y, c.row50 ? -120.0f : 120.0f) << "alone, the 100 % row stands where the 50 % row does";
        }
        RevealAndClose();
        harness->Step();
    }
}

// Floors 1 and 2 give a green box, 3 and 4 blue, 5 and 6 red; another floor keeps the
// template's texture. The box opens in its colour.
TEST_F(LevelRewardViewModuleTest, TheTowerBoxTakesTheColourOfItsFloor) {
    const std::map<int32_t, std::string> colours = {{0, ""},     {1, "green"}, {2, "green"}, {3, "blue"},
                                                    {4, "blue"}, {5, "red"},   {6, "red"},   {7, ""}};
    for (const auto& [floor, colour] : colours) {
        SCOPED_TRACE(floor);
        // The view keeps these paths after closing. Without clearing them, floor 7, which sets no
        // colour, would still hold the red paths of floor 6.
        popup->m_closedBoxIconPath.clear();
        popup->m_openBoxIconPath.clear();
        OpenTower(floor, 2, {Floor{0, 0, 0, 0, 1, false}, Floor{}});
        EXPECT_EQ(BoxTexture(), colour.empty() ? "" : "Icon/" + colour + "_box_close");
        Seconds(3.0f);
        EXPECT_EQ(BoxTexture(), colour.empty() ? "" : "Icon/" + colour + "_box_open");
        EXPECT_EQ(popup->m_openBoxIconPath, colour.empty() ? "" : "Icon/" + colour + "_box_open");
        harness->Close(kPopup);
        harness->Step();
    }
}

// Only a tower opening gives its box icons back to the cache: a level gift opened later leaves
// the icons the tower page has cached since, and the red boxes, where they are.
TEST_F(LevelRewardViewModuleTest, ALevelGiftAfterATowerRewardLeavesTheCachedBoxIcons) {
    OpenTower(3, 2, {Floor{0, 0, 0, 0, 1, false}, Floor{}});
    RevealAndClose();
    harness->Step();
    ASSERT_EQ(popup->m_openBoxIconPath, "Icon/blue_box_open");
    // Weak pointers, so the test does not keep the textures alive itself and can see when the
    // cache lets go of them.
    std::vector<std::weak_ptr<engine::Texture2D>> cached;
    for (const char* path : {"Icon/blue_box_close", "Icon/blue_box_open"}) {
        cached.push_back(ResourceCache::Load<engine::Texture2D>(path));  // as the tower page's gifts
        // The icon must outlive the Load call by the cache's hold alone; otherwise the check at
        // the end would say nothing about the level gift.
        ASSERT_FALSE(cached.back().expired()) << path;
    }
    SetGiftCounter(1);
    OpenAs(LevelRewardOpenParams(LevelRewardOpenParams::EOpenType::Level));
    RevealAndClose();
    // Gives the closing a frame to finish, so a release made at that point would be seen by the
    // checks below.
    harness->Step();
    EXPECT_FALSE(views->IsViewOpen(kPopup));
    for (const auto& icon : cached) {
        EXPECT_FALSE(icon.expired());
    }
}

// A floor that the tower's table lacks fails its reward list: the popup logs it, grants
// nothing and still reveals the box and its button.
TEST_F(LevelRewardViewModuleTest, AFloorWithoutRewardsGrantsNothingAndStillRevealsTheButton) {
    // Phase 4 calls for both rows, so the popup has reason to ask for the reward list that throws.
    LevelRewardViewModule::tower.GetTowerPhase = [] { return 4; };
    LevelRewardViewModule::tower.GetCurrentFloorRewards = []() -> std::vector<Floor> {
        throw engine::KeyNotFoundException("floor 9");
    };
    const int32_t shields = PropUtil::Get_Shield();
    OpenAs(LevelRewardOpenParams(LevelRewardOpenParams::EOpenType::ClimbTower, 6));
    EXPECT_EQ(PropUtil::Get_Shield(), shields);
    EXPECT_TRUE(log.Contains("no rewards for the current floor"));
    // The full reveal has to run to its button even though the reward list threw during the
    // opening.
    RevealAndClose();
    EXPECT_FALSE(views->IsViewOpen(kPopup));
}

}  // namespace
}  // namespace game
