/*
 * Tests the popup of a level that is opened by being entered often enough, six times here, or
 * bought for 180 diamonds. Enter stores an entry count and hands the level to the launcher, which
 * either starts it or opens the popup. The tests then tap and compare the lock state, the diamonds
 * and the level-start events. Both ways end in the same start event, but buying stores UNLOCK
 * while playing by entries leaves the lock state as it was.
 */
#include "pages/levels/AccumulateUnlockViewModule.h"

#include <gtest/gtest.h>

#include "LevelsPageFixture.h"
#include "ball/props/PropUtil.h"
#include "engine/runtime/Format.h"
#include "level/UnlockDataModule.h"
#include "meta/shop/BuyDiamondDataModule.h"
#include "run/GameManager.h"
#include "run/LevelLauncher.h"
#include "support/pages/StandInPage.h"
#include "pages/levels/ExperienceRuleViewModule.h"

namespace uitest {
namespace {

using game::UnlockDataModule;
using State = UnlockDataModule::eLockState;

// Level 49 is opened by play (unlock kind 5); the launcher opens its popup.
class AccumulateUnlockViewModuleTest : public LevelsPageFixture {
protected:
    void SetUp() override {
        LevelsPageFixture::SetUp();
        sheets["Prop_unlock"] = std::string(kUnlockHeader) + "49\tL49\tLock49\t5\t3\t3\t-1\t0\t0\t-1\n";
        // Loads the sheets, so the row for level 49 has to be in place before this call.
        Tables();
        game::Singleton<game::DataModuleManager>::GetInstance().RegisterModule(
            std::make_shared<game::BuyDiamondDataModule>());
        Register(std::make_shared<game::AccumulateUnlockViewModule>());
        Register(std::make_shared<game::ExperienceRuleViewModule>());
        buyDiamonds = std::make_shared<game::StandInPage>("BuyDiamondViewModule");
        Register(buyDiamonds);
        // `spent` is a member handed over by address, so TearDown takes it off before the fixture
        // is destroyed.
        game::Singleton<game::EventDispatcher>::GetInstance().AddListener(
            game::LocalMessageType::CC_REFRESH_PROP_BY_DIAMOND, &spent);
    }
    void TearDown() override {
        game::Singleton<game::EventDispatcher>::GetInstance().RemoveListener(
            game::LocalMessageType::CC_REFRESH_PROP_BY_DIAMOND, &spent);
        for (const char* name : {kView, kRules, "BuyDiamondViewModule"}) {
            views->Remove(name);
        }
        game::Singleton<game::DataModuleManager>::GetInstance().Remove("BuyDiamondDataModule");
        LevelsPageFixture::TearDown();
    }
    // As a player reaches it: the level's card hands the level to the launcher.
    void Enter(int32_t entries) {
        // The count is stored first because the launcher decides by it between the popup and the
        // level.
        game::GameManager::SetEnterLevelNum(entries);
        game::LevelLauncher::EnterLevel(49);
        harness->Step(1);
    }

    static constexpr const char* kView = "AccumulateUnlockViewModule";
    static constexpr const char* kRules = "ExperienceRuleViewModule";
    std::shared_ptr<game::StandInPage> buyDiamonds;
    EventLog spent;
};

TEST_F(AccumulateUnlockViewModuleTest, TooFewEntriesShowTheCountAndTheTryButtonExplainsTheRule) {
    Enter(3);
    ASSERT_TRUE(harness->IsOpen(kView));
    // The popup comes in place of the level, so no start event may have been posted yet.
    EXPECT_TRUE(started.payloads.empty());
    EXPECT_EQ(LabelText(kView, "label_play_num"), "3/6");
    EXPECT_EQ(LabelText(kView, "label_explain"), engine::Format(Text(390), 6));
    EXPECT_EQ(LabelText(kView, "label_explain_1"), Text(391));
    EXPECT_EQ(LabelText(kView, "btn_try/label_try"), Text(149));
    EXPECT_EQ(LabelText(kView, "btn_buy/label_price"), Text(105));
    EXPECT_EQ(LabelText(kView, "btn_buy/label_diamond_num"), "x180");

    TapOn(kView, "btn_try");
    ASSERT_TRUE(harness->IsOpen(kRules));
    EXPECT_TRUE(harness->IsOpen(kView));
    EXPECT_EQ(LabelText(kRules, "title"), Text(389));
    EXPECT_EQ(LabelText(kRules, "explain"), engine::Format(Text(390), 6) + "\n" + Text(391));
    EXPECT_EQ(LabelText(kRules, "label_play_num"), "3/6");
    EXPECT_EQ(LabelText(kRules, "btn_know/label_know"), Text(30));
    TapOn(kRules, "btn_know");
    EXPECT_FALSE(harness->IsOpen(kRules));
    EXPECT_TRUE(harness->IsOpen(kView));
    EXPECT_TRUE(started.payloads.empty());
    // Reading the rule changes nothing: the level is as locked as before and can still be bought.
    EXPECT_EQ(UnlockDataModule::GetLockState(49), State::ACCUMULATE_BUY);

    TapOn(kView, "close");
    EXPECT_FALSE(harness->IsOpen(kView));
}

TEST_F(AccumulateUnlockViewModuleTest, TheRulePopupShowsTheStoredCountUncapped) {
    // One value below the goal, one at zero and one past it: 9 entries read \"9/6\", not \"6/6\".
    for (int32_t entries : {0, 5, 9}) {
        game::GameManager::SetEnterLevelNum(entries);
        harness->Open(kRules);
        EXPECT_EQ(LabelText(kRules, "label_play_num"), std::to_string(entries) + "/6");
        harness->Close(kRules);
    }
}

TEST_F(AccumulateUnlockViewModuleTest, EnoughEntriesPlayTheLevelWithoutUnlockingIt) {
    // Counted while the popup is open: the try button reads the count when pressed.
    Enter(5);
    game::GameManager::SetEnterLevelNum(6);
    TapOn(kView, "btn_try");
    EXPECT_FALSE(harness->IsOpen(kView));
    EXPECT_FALSE(harness->IsOpen(kRules));
    EXPECT_EQ(started.payloads, std::vector<int32_t>{49});
    // The level has started, yet its stored state is unchanged; the right to play comes from the
    // count, not from a saved unlock.
    EXPECT_EQ(UnlockDataModule::GetLockState(49), State::ACCUMULATE_BUY);
    EXPECT_EQ(Reports("vostrel_games_unlock"), std::vector<std::string>{"level=49&action=10"});

    // From six entries on the launcher plays the level without the popup.
    Enter(7);
    EXPECT_FALSE(harness->IsOpen(kView));
    // The log keeps growing within a test: the first 49 came from the try button, the second from
    // the launcher.
    EXPECT_EQ(started.payloads, (std::vector<int32_t>{49, 49}));
}

TEST_F(AccumulateUnlockViewModuleTest, DiamondsBuyTheLevelForGoodOrOpenTheGetDiamondsPage) {
    // One diamond below the price of 180. Nothing may be taken, and the popup stays open so that
    // the player can press buy again after getting diamonds.
    game::PropUtil::Set_Diamond(179);
    Enter(0);
    TapOn(kView, "btn_buy");
    EXPECT_TRUE(harness->IsOpen(kView));
    EXPECT_EQ(buyDiamonds->opens, 1);
    EXPECT_EQ(game::PropUtil::Get_Diamond(), 179);
    EXPECT_TRUE(spent.ids.empty());
    EXPECT_EQ(UnlockDataModule::GetLockState(49), State::ACCUMULATE_BUY);

    // The price exactly: it is enough and leaves zero, which pins the comparison at its edge.
    game::PropUtil::Set_Diamond(180);
    TapOn(kView, "btn_buy");
    EXPECT_FALSE(harness->IsOpen(kView));
    EXPECT_EQ(game::PropUtil::Get_Diamond(), 0);
    // The event carries the number of the prop bought, not the 180 diamonds paid.
    EXPECT_EQ(spent.payloads, std::vector<int32_t>{2003});
    EXPECT_EQ(UnlockDataModule::GetLockState(49), State::UNLOCK);
    EXPECT_EQ(started.payloads, std::vector<int32_t>{49});

    // With zero entries the count cannot let the level through, so a start here proves that the
    // purchase was stored.
    Enter(0);
    EXPECT_FALSE(harness->IsOpen(kView));
    EXPECT_EQ(started.payloads, (std::vector<int32_t>{49, 49}));
}

}  // namespace
}  // namespace uitest
