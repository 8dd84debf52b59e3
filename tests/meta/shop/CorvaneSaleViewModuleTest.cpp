/*
 * Runs the sale page from its first showing to a purchase, against a movable clock, a diamond
 * balance and a state machine with a menu and a game state. The stored first-showing time decides
 * whether the page stays open and what its countdown reads. A buy goes through the shared
 * DiamondSpendManager, which takes 540 diamonds and then lets the page unlock levels 46 to 48,
 * grant the props and lead the player to level 48. The way there depends on the current state: a
 * refresh message in the menu, leaving the run in the game. With too few diamonds the request
 * stays with the manager, and a page standing in for the get-diamonds popup counts its openings.
 */
#include "meta/shop/CorvaneSaleViewModule.h"

#include <gtest/gtest.h>

#include "ShopPagesFixture.h"
#include "support/pages/StandInPage.h"
#include "engine/ui/UISprite.h"
#include "framework/AppState.h"
#include "framework/AppStateMachine.h"
#include "level/UnlockDataModule.h"
#include "meta/shop/DiamondSpendManager.h"
#include "persistence/EncodeConfig.h"
#include "run/LevelLauncher.h"
#include "run/RunExternals.h"

namespace game {
namespace {

constexpr const char* kSale = "CorvaneSaleViewModule";

// A state that does nothing but carry a name, enough for tests that only need the machine to be in
// "MenuState" or "GameState".
class NamedState : public AppState {
public:
    explicit NamedState(std::string name) : name_(std::move(name)) {}
    void Enter() override {}
    void Exit() override {}
    std::string GetName() const override { return name_; }

private:
    std::string name_;
};

class CorvaneSaleViewModuleTest : public ShopPagesFixture {
protected:
    void SetUp() override {
        ShopPagesFixture::SetUp();
        // Stands in for the real popup under its name, so a refused buy can be seen as one more in
        // `opens`.
        getDiamonds = std::make_shared<StandInPage>("BuyDiamondViewModule");
        Register(getDiamonds);
        AddView<CorvaneSaleViewModule>();
        Listen(LocalMessageType::CC_GAME_ESC);
        Listen(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE);
        // The lambda holds `this`, so TearDown has to clear the services before the fixture is
        // gone.
        LevelLauncher::services.SetHomeLevelToShow = [this](int32_t level) { homeLevel = level; };
        // The game's machine, which the page reaches through the run's hook.
        RunExternals::GetStateMachine = [] { return &Machine(); };
        AppStateMachine& states = Machine();
        states.RegisterState(std::make_shared<NamedState>("MenuState"));
        states.RegisterState(std::make_shared<NamedState>("GameState"));
    }
    void TearDown() override {
        Machine().ChangeState("GameState");
        Machine().Remove("MenuState");
        Machine().Remove("GameState");
        RunExternals::GetStateMachine = nullptr;
        LevelLauncher::services = {};
        ShopPagesFixture::TearDown();
    }
    // A function-local static lives on from test to test, which is why SetUp registers the two
    // states and TearDown removes them again.
    static AppStateMachine& Machine() {
        static AppStateMachine machine;
        return machine;
    }
    // Sets the start of the sale: the 72 hours are counted from this stamp, so a test picks the
    // time left by moving it against Now().
    void FirstShown(engine::DateTime at) {
        EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_FIRST_SHOW_CORVANE_SALE_TIME, Stamp(at));
    }
    // True when all three songs' levels are unlocked; a single one in another state makes it
    // false.
    static bool LevelsUnlocked() {
        for (int32_t level : {46, 47, 48}) {
            if (UnlockDataModule::GetLockState(level) != UnlockDataModule::eLockState::UNLOCK) {
                return false;
            }
        }
        return true;
    }
    void Buy() { TapOn(kSale, "btn_purchase"); }

    std::shared_ptr<StandInPage> getDiamonds;
    // -1 stands for no level set; the result-page buy must change it to 48.
    int32_t homeLevel = -1;
};

TEST_F(CorvaneSaleViewModuleTest, OpenedAtTheFirstShowingItCountsDownFrom72Hours) {
    FirstShown(Now());
    harness->Open(kSale);
    ASSERT_TRUE(views->IsViewOpen(kSale));
    EXPECT_EQ(LabelText(kSale, "btn_purchase/btn_label"), Text(105));
    EXPECT_EQ(LabelText(kSale, "label_diamond_level_num"), "x540");
    EXPECT_EQ(LabelText(kSale, "title_gift"), Text(382));
    EXPECT_EQ(LabelText(kSale, "label_sale"), Text(383));
    EXPECT_EQ(LabelText(kSale, "label_sale_time"), "72:00:00");
}

TEST_F(CorvaneSaleViewModuleTest, OutsideItsThreeDaysThePageClosesAtOnceWithoutPictures) {
    struct Case {
        const char* what;
        bool stored;
        engine::TimeSpan shownAgo;
    };
    // 3 * 86400 + 1 = 259201 seconds is one second past the 72 hours. In the next case the
    // negative span is subtracted from now, which puts the first showing an hour ahead.
    const Case cases[] = {{"three days and a second ago", true, engine::TimeSpan::FromSeconds(3 * 86400 + 1)},
                          {"shown in the future: the clock was set back", true, engine::TimeSpan::FromHours(-1)},
                          {"never stored", false, {}}};
    for (const Case& c : cases) {
        if (c.stored) {
            FirstShown(Now() - c.shownAgo);
        }
        harness->Open(kSale);
        EXPECT_FALSE(views->IsViewOpen(kSale)) << c.what;
        // Besides being closed, the page must have no view object, so nothing of it is left on
        // screen.
        EXPECT_EQ(views->GetViewObject(kSale), nullptr) << c.what;
    }
}

TEST_F(CorvaneSaleViewModuleTest, TheCountdownClosesThePageWhenTheSaleEnds) {
    // Three days back and two seconds forward leaves two seconds of sale. The clock then jumps
    // three, one past the end, and the open page has to notice this in its own update.
    FirstShown(Now() - engine::TimeSpan::FromDays(3) + engine::TimeSpan::FromSeconds(2));
    harness->Open(kSale);
    ASSERT_TRUE(views->IsViewOpen(kSale));
    SetNow(Now() + engine::TimeSpan::FromSeconds(3));
    harness->Step(2);
    EXPECT_FALSE(views->IsViewOpen(kSale));
}

TEST_F(CorvaneSaleViewModuleTest, ABuyInTheMenuUnlocksTheSongsGrantsTheSaleAndShowsLevel48) {
    Machine().ChangeState("MenuState");
    FirstShown(Now());
    // Exactly the price, so the buy passes with nothing to spare and leaves 0.
    PropUtil::Set_Diamond(540);
    harness->Open(kSale);
    Buy();
    EXPECT_EQ(PropUtil::Get_Diamond(), 0);
    EXPECT_TRUE(LevelsUnlocked());
    EXPECT_TRUE(CorvaneSaleViewModule::HasBoughtAllSaleItems()) << "the result page's sale card leaves";
    EXPECT_FALSE(views->IsViewOpen(kSale));
    EXPECT_EQ(posted.Count(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE), 1) << "the home page moves";
    // In the menu there is no run to leave, so the message that ends one must not go out.
    EXPECT_EQ(posted.Count(LocalMessageType::CC_GAME_ESC), 0);
}

TEST_F(CorvaneSaleViewModuleTest, ABuyOnTheResultPagesLeavesTheRunForLevel48) {
    Machine().ChangeState("GameState");
    FirstShown(Now());
    PropUtil::Set_Diamond(600);
    // Opened beneath the sale page so there is a second view to be closed by the buy.
    harness->Open("BuyDiamondViewModule");
    harness->Open(kSale);
    Buy();
    EXPECT_EQ(PropUtil::Get_Diamond(), 60);
    EXPECT_FALSE(views->IsViewOpen("BuyDiamondViewModule")) << "every open view closes";
    // The level reaches the home page through the launcher's service here, while the escape
    // message, posted once, leaves the run. 600 - 540 leaves 60 diamonds.
    EXPECT_EQ(homeLevel, 48);
    EXPECT_EQ(posted.Count(LocalMessageType::CC_GAME_ESC), 1);
}

TEST_F(CorvaneSaleViewModuleTest, TooFewDiamondsSpendNothingAndOpenTheGetDiamondsPopup) {
    FirstShown(Now());
    // One short of the price. The refusal must leave diamonds, levels and props untouched and keep
    // the sale page open beneath the popup.
    PropUtil::Set_Diamond(539);
    harness->Open(kSale);
    Buy();
    EXPECT_EQ(PropUtil::Get_Diamond(), 539);
    EXPECT_FALSE(LevelsUnlocked());
    EXPECT_FALSE(CorvaneSaleViewModule::HasBoughtAllSaleItems());
    EXPECT_EQ(getDiamonds->opens, 1);
    EXPECT_TRUE(views->IsViewOpen(kSale));
}

// Once spent, the buy is gone from the spending service: running its request again takes
// nothing and leads nowhere.
TEST_F(CorvaneSaleViewModuleTest, ASpentBuyIsNotRunAgain) {
    Machine().ChangeState("MenuState");
    FirstShown(Now());
    // Twice the price, so a request that was wrongly run again could be paid for and would show as
    // 0 instead of 540.
    PropUtil::Set_Diamond(1080);
    harness->Open(kSale);
    Buy();
    ASSERT_EQ(PropUtil::Get_Diamond(), 540);
    Singleton<DiamondSpendManager>::GetInstance().ExecuteSpend();
    EXPECT_EQ(PropUtil::Get_Diamond(), 540);
    EXPECT_EQ(posted.Count(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE), 1);
    EXPECT_EQ(getDiamonds->opens, 0);
}

// A buy refused for too few diamonds stays with the spending service; run once they are there,
// after the page has closed, it buys the sale, once.
TEST_F(CorvaneSaleViewModuleTest, ARefusedBuyRunAgainWithTheDiamondsBuysTheSaleOnce) {
    Machine().ChangeState("MenuState");
    FirstShown(Now());
    PropUtil::Set_Diamond(539);
    harness->Open(kSale);
    Buy();
    EXPECT_EQ(getDiamonds->opens, 1);
    // The page is closed before the request runs again, so finishing the purchase must not rely on
    // an open page.
    harness->Close(kSale);
    DiamondSpendManager& spending = Singleton<DiamondSpendManager>::GetInstance();
    PropUtil::Set_Diamond(540);
    spending.ExecuteSpend();
    EXPECT_EQ(PropUtil::Get_Diamond(), 0);
    EXPECT_TRUE(LevelsUnlocked());
    EXPECT_EQ(posted.Count(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE), 1);
    // The price is put back a second time; otherwise the last run would fail for lack of diamonds
    // and would not show that the request is gone.
    PropUtil::Set_Diamond(540);
    spending.ExecuteSpend();
    EXPECT_EQ(PropUtil::Get_Diamond(), 540);
    EXPECT_EQ(posted.Count(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE), 1);
}

TEST_F(CorvaneSaleViewModuleTest, BuyingASecondTimeSpendsNothing) {
    Machine().ChangeState("MenuState");
    FirstShown(Now());
    // Enough for two purchases: the second buy takes nothing although it could, and 540 remain. It
    // still closes the page and sends the player to the level, hence two refresh messages.
    PropUtil::Set_Diamond(1080);
    harness->Open(kSale);
    Buy();
    harness->Open(kSale);
    Buy();
    EXPECT_EQ(PropUtil::Get_Diamond(), 540);
    EXPECT_TRUE(LevelsUnlocked());
    EXPECT_FALSE(views->IsViewOpen(kSale));
    EXPECT_EQ(posted.Count(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE), 2);
}

}  // namespace
}  // namespace game
