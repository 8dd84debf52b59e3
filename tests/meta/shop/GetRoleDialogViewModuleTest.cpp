/*
 * Opens the role dialog in the page harness with part or all of the HalloWeen level set unlocked,
 * then reads its labels and taps its buttons. Below six unlocked levels the dialog shows
 * btn_confirm2, which just closes it. At six it shows btn_confirm, which claims ball 112, puts it
 * in use and opens the present page. The choice is made when the dialog opens, so a change in the
 * levels shows only after a reopen.
 */
#include "meta/shop/GetRoleDialogViewModule.h"

#include <gtest/gtest.h>

#include "ShopPagesFixture.h"
#include "support/pages/StandInPage.h"
#include "support/pages/TemplateVariant.h"
#include "ball/BallManager.h"
#include "engine/runtime/Format.h"
#include "level/LevelSetDataModule.h"
#include "level/UnlockDataModule.h"
#include "meta/fragments/RoleFragCollectDataModule.h"
#include "tables/ConfigTables.h"

namespace game {
namespace {

class GetRoleDialogViewModuleTest : public ShopPagesFixture {
protected:
    void SetUp() override {
        ShopPagesFixture::SetUp();
        fragments = AddModule<RoleFragCollectDataModule>();
        levelSets = AddModule<LevelSetDataModule>();
        AddModule<BallManager>();
        // Takes the present page's name, so the dialog's hand-over lands here and can be counted
        // through opens.
        present = std::make_shared<StandInPage>("RedeemPresentViewModule");
        Register(present);
        AddView<GetRoleDialogViewModule>();
        Listen(LocalMessageType::CC_CHANGE_BALL);
    }
    // Unlocks the first count levels of the set, counted from its start and not on top of earlier
    // calls: 5 and then 6 gives 6 unlocked, not 11. The index is not checked, so count must stay
    // within the set's size.
    void UnlockSetLevels(int32_t count) {
        const auto& set = levelSets->GetLevelSets().at(ELevelSetName::HalloWeen);
        for (int32_t i = 0; i < count; ++i) {
            UnlockDataModule::SetLockState(set[i].m_levelNumber, UnlockDataModule::eLockState::UNLOCK);
        }
    }
    std::string Shown(const char* part) { return LabelText("GetRoleDialogViewModule", part); }
    bool Visible(const char* part) { return harness->IsShown(PathOf("GetRoleDialogViewModule", part)); }

    std::shared_ptr<RoleFragCollectDataModule> fragments;
    std::shared_ptr<LevelSetDataModule> levelSets;
    std::shared_ptr<StandInPage> present;
};

TEST_F(GetRoleDialogViewModuleTest, ShowsTheBallAndThePartOfTheSetThatIsUnlocked) {
    UnlockSetLevels(4);
    harness->Open("GetRoleDialogViewModule");
    const auto& ball = fragments->mBallFragInfos.at(BallType::NanguaBall);
    EXPECT_EQ(Shown("progress"), Text(ball.GetNameTextId()));
    // The description is a format text, and the dialog fills its slot with "30%".
    EXPECT_EQ(Shown("skill"), engine::Format(Text(ball.GetDescriptionTextId()), "30%"));
    // Text 430 takes the unlocked count first and the size of the set second, here 4 and 6.
    EXPECT_EQ(Shown("surplus"), engine::Format(Text(430), 4, 6));
    EXPECT_FALSE(Visible("btn_confirm"));
    EXPECT_TRUE(Visible("btn_confirm2"));
    EXPECT_EQ(Shown("btn_confirm2/dia2lab"), Text(30));

    TapOn("GetRoleDialogViewModule", "btn_confirm2");
    EXPECT_FALSE(views->IsViewOpen("GetRoleDialogViewModule"));
    EXPECT_FALSE(PropUtil::HasBall(112)) << "closing claims nothing";
    EXPECT_EQ(present->opens, 0);
}

TEST_F(GetRoleDialogViewModuleTest, AWholeSetClaimsThePumpkinBallOnceAndHandsOverToThePresentPage) {
    UnlockSetLevels(6);
    harness->Open("GetRoleDialogViewModule");
    EXPECT_EQ(Shown("surplus"), engine::Format(Text(430), 6, 6));
    EXPECT_TRUE(Visible("btn_confirm"));
    EXPECT_FALSE(Visible("btn_confirm2"));
    EXPECT_EQ(Shown("btn_confirm/dia1lab"), Text(262));

    TapOn("GetRoleDialogViewModule", "btn_confirm");
    EXPECT_TRUE(PropUtil::HasBall(112));
    // Exactly one message: a claim that ran twice would post it twice.
    EXPECT_EQ(posted.Count(LocalMessageType::CC_CHANGE_BALL), 1) << "the ball becomes the one in use";
    EXPECT_EQ(fragments->GetTargetBallType(), BallType::NanguaBall);
    EXPECT_EQ(present->opens, 1);
    EXPECT_FALSE(views->IsViewOpen("GetRoleDialogViewModule"));
}

// The dialog is opened three times before the one tap. If each open added another click handler to
// the button, that tap would claim and hand over more than once.
TEST_F(GetRoleDialogViewModuleTest, ReopeningRebuildsTheDialogAndBindsEachButtonOnce) {
    UnlockSetLevels(6);
    harness->Open("GetRoleDialogViewModule");
    harness->Close("GetRoleDialogViewModule");
    UnlockSetLevels(6);
    harness->Open("GetRoleDialogViewModule");
    harness->Open("GetRoleDialogViewModule");  // an open view opened again
    TapOn("GetRoleDialogViewModule", "btn_confirm");
    EXPECT_EQ(present->opens, 1) << "one claim, one hand-over";
    EXPECT_EQ(posted.Count(LocalMessageType::CC_CHANGE_BALL), 1);
}

TEST_F(GetRoleDialogViewModuleTest, ALevelUnlockedWhileOpenShowsAtTheNextOpen) {
    UnlockSetLevels(5);
    harness->Open("GetRoleDialogViewModule");
    UnlockSetLevels(6);
    // The dialog still shows its state from opening, with 5 of 6, although the sixth level is
    // unlocked by now.
    EXPECT_TRUE(Visible("btn_confirm2"));
    harness->Close("GetRoleDialogViewModule");
    harness->Open("GetRoleDialogViewModule");
    EXPECT_TRUE(Visible("btn_confirm"));
}

// A template without one of the page's parts: the registry reports the part, the page does not
// open, and no half-made page stays in the scene.
TEST_F(GetRoleDialogViewModuleTest, ATemplateWithoutAPartIsReportedAndLeavesNothingBehind) {
    // Stays in force until the test ends, so both opens below meet the template that lacks
    // "skill".
    const game::pages::TemplateVariant variant(GetRoleDialogViewModule::kTemplate, "skill");
    harness->Open("GetRoleDialogViewModule");
    // The second open shows that a failed one does not block the next try: it fails in the same
    // way and is logged again, hence the count of 2.
    harness->Open("GetRoleDialogViewModule");
    EXPECT_FALSE(views->IsViewOpen("GetRoleDialogViewModule"));
    EXPECT_EQ(log.CountContaining("GetRoleDialogViewModule.OnCreate: The given key 'skill' was not present"), 2);
    // A page built before the missing part was noticed has to be destroyed again, otherwise each
    // failed open would leave one in the scene.
    EXPECT_EQ(game::pages::TemplateVariant::Instances("GetRoleDialogUI"), 0);
}

}  // namespace
}  // namespace game

