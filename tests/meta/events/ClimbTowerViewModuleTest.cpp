/*
 * Opens the tower popup through the same message the game posts, then checks its labels, its
 * buttons and the pages it closes or opens. The open type carried by the message decides the mode:
 * a tower run shows a health row and play gives the run up, while after the play package there is
 * just a title and play has no effect. Health comes from PropUtil and has to be set before the
 * popup opens.
 */
#include "meta/events/ClimbTowerViewModule.h"

#include <gtest/gtest.h>

#include "level/GameManagerState.h"
#include "level/WorldProgressStore.h"
#include "level/tiles/FinishManager.h"
#include "meta/shop/ShopPagesFixture.h"
#include "support/pages/StandInPage.h"
#include "run/BackKey.h"

namespace game {
namespace {

constexpr const char* kPopup = "ClimbTowerViewModule";


class ClimbTowerViewModuleTest : public ShopPagesFixture {
protected:
    void SetUp() override {
        ShopPagesFixture::SetUp();
        popup = AddView<ClimbTowerViewModule>();
        // Plain pages registered under the names that the tests open or look up, so that page
        // changes can be seen without the real pages.
        for (const char* name : {"InSituResurrectionViewModule", "PurchaseSuperHeartViewModule", "ResultNormalViewModule",
                                 "ClimbingTowerViewModule"}) {
            Register(std::make_shared<StandInPage>(name));
        }
    }
    void TearDown() override {
        // The gem count is a static hook; clearing it keeps one test's lambda from answering in
        // the next.
        FinishManager::GemsThisGame = nullptr;
        ShopPagesFixture::TearDown();
    }
    // As the revive popups and the back key open it.
    void OpenAs(BackKey::ClimbTowerOpenType type) {
        // The message carries the open type, and one step of the harness follows before a test
        // looks at the popup.
        Post(LocalMessageType::CC_OPEN_RETAIN_VIEW, type);
        harness->Step();
    }
    bool RowShown() const { return Object(kPopup, "health_row")->activeSelf(); }

    std::shared_ptr<ClimbTowerViewModule> popup;
};

TEST_F(ClimbTowerViewModuleTest, InATowerRunItShowsTheHealthBeforeTheDeath) {
    PropUtil::Set_health(2);
    OpenAs(BackKey::ClimbTowerOpenType::ClimbTower);
    ASSERT_TRUE(views->IsViewOpen(kPopup));
    // The stored health of 2 is already reduced by the death, so one is added for display: 2 + 1
    // gives 3/5.
    EXPECT_EQ(LabelText(kPopup, "health_row/health_num"), "3/5");
    EXPECT_EQ(LabelText(kPopup, "title"), Text(378) + "\n" + Text(379));
    EXPECT_EQ(LabelText(kPopup, "play/label_play"), Text(110));
    EXPECT_EQ(LabelText(kPopup, "think_again/label_think_again"), Text(348));
    EXPECT_TRUE(RowShown());
}

TEST_F(ClimbTowerViewModuleTest, GivingUpSavesAndOpensTheResultAndWithNoHealthTheTower) {
    FinishManager::GemsThisGame = [] { return 3; };
    // With 0 health left the tower page opens as well as the result; with 2 the result opens
    // without it.
    for (auto [health, towerOpens] : {std::pair{0, true}, {2, false}}) {
        // Clears the session's progress so that the 3 gems read below come from this pass and not
        // from the one before.
        WorldProgressStore::ResetSessionForTests();
        PropUtil::Set_health(health);
        views->OpenView("InSituResurrectionViewModule");
        OpenAs(BackKey::ClimbTowerOpenType::ClimbTower);
        TapOn(kPopup, "play");
        EXPECT_FALSE(views->IsViewOpen(kPopup));
        EXPECT_FALSE(views->IsViewOpen("InSituResurrectionViewModule"));
        EXPECT_TRUE(views->IsViewOpen("ResultNormalViewModule"));
        EXPECT_EQ(views->IsViewOpen("ClimbingTowerViewModule"), towerOpens) << health;
        EXPECT_EQ(WorldProgressStore::GetLastGems(GameManagerState::WorldIndex()), 3) << "the run was saved";
        views->CloseAllViews();
    }
}

TEST_F(ClimbTowerViewModuleTest, AfterThePlayPackageOnlyATitleAndPlayDoesNothing) {
    OpenAs(BackKey::ClimbTowerOpenType::PlayPackage);
    EXPECT_FALSE(RowShown());
    EXPECT_EQ(LabelText(kPopup, "title"), Text(396));
    TapOn(kPopup, "play");
    // In this mode play neither closes the popup nor leads to the result; think_again and close
    // still dismiss it.
    EXPECT_TRUE(views->IsViewOpen(kPopup));
    EXPECT_FALSE(views->IsViewOpen("ResultNormalViewModule"));
    TapOn(kPopup, "think_again");
    EXPECT_FALSE(views->IsViewOpen(kPopup));
    OpenAs(BackKey::ClimbTowerOpenType::PlayPackage);
    TapOn(kPopup, "close");
    EXPECT_FALSE(views->IsViewOpen(kPopup));
}

TEST_F(ClimbTowerViewModuleTest, ASecondRequestWhileOpenSwitchesTheModeOnTheSameObjects) {
    OpenAs(BackKey::ClimbTowerOpenType::PlayPackage);
    engine::GameObject* first = views->GetViewObject(kPopup);
    // A stored 4 is shown as 5/5, again counting the health from before the death.
    PropUtil::Set_health(4);
    OpenAs(BackKey::ClimbTowerOpenType::ClimbTower);
    EXPECT_EQ(views->GetViewObject(kPopup), first);
    EXPECT_EQ(popup->openType, ClimbTowerViewModule::eOpenType::ClimbTower);
    EXPECT_TRUE(RowShown());
    EXPECT_EQ(LabelText(kPopup, "health_row/health_num"), "5/5");
    // Overwriting the title shows that the language message really writes the text again;
    // otherwise the old, correct text would pass by itself.
    Part<engine::UILabel>(kPopup, "title")->text = "stale";
    Post(LocalMessageType::CC_REFRESH_LANGUAGE);
    EXPECT_EQ(LabelText(kPopup, "title"), Text(378) + "\n" + Text(379));
}

}  // namespace
}  // namespace game
