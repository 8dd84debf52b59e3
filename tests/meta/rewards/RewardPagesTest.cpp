// The present page and the level-fragment page through the harness.
#include <gtest/gtest.h>

#include "RewardsFixture.h"
#include "ball/BallTypes.h"
#include "engine/device/AdMediation.h"
#include "level/LevelInformationDataModule.h"
#include "meta/fragments/RoleFragCollectDataModule.h"
#include "meta/rewards/ReceiveUnlockLevelFragViewModule.h"
#include "meta/rewards/RedeemPresentViewModule.h"
#include "meta/rewards/StartWelfareViewModule.h"
#include "platform/ADUtils.h"
#include "support/pages/TemplateVariant.h"

namespace game {
namespace {

constexpr const char* kPresent = "RedeemPresentViewModule";
constexpr const char* kFragments = "ReceiveUnlockLevelFragViewModule";

class RewardPagesTest : public RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        store = AddModule<RoleFragCollectDataModule>();
        information = AddModule<LevelInformationDataModule>();
        counter = AddModule<ReceiveUnlockLevelFragDataModule>();
        AddView<RedeemPresentViewModule>();
        AddView<ReceiveUnlockLevelFragViewModule>();
        SetText(311, "You got {0}!");
        engine::AdMediation::SetRewardedVideoReady(true);
    }
    void TearDown() override {
        RedeemPresentViewModule::ShowLevelUnlock = false;
        RedeemPresentViewModule::DismissCallback = nullptr;
        RewardsFixture::TearDown();
    }
    bool Shown(const char* view, const std::string& path) const { return harness->IsShown(PathOf(view, path)); }

    std::shared_ptr<RoleFragCollectDataModule> store;
    std::shared_ptr<LevelInformationDataModule> information;
    std::shared_ptr<ReceiveUnlockLevelFragDataModule> counter;
};

// Without the level flag the page presents the ball just won: its name in the title and its icon.
TEST_F(RewardPagesTest, ThePresentPageShowsTheBallJustWon) {
    const BallType ball = store->mBallFragInfos.rbegin()->first;
    const RoleFragCollectDataModule::BallFragInfo& info = store->mBallFragInfos.at(ball);
    store->SetTargetBallType(ball);
    harness->Open(kPresent);
    EXPECT_EQ(LabelText(kPresent, "label_title"), "You got " + Text(info.GetNameTextId()) + "!");
    EXPECT_EQ(harness->Sprite(PathOf(kPresent, "sprite_icon")), info.GetIconSpriteName());
    EXPECT_FALSE(Shown(kPresent, "texture_level"));
    TapOn(kPresent, "btn_confirm");
    EXPECT_FALSE(views->IsViewOpen(kPresent));
}

// With the level flag it shows the information level's redeem picture and title, and its
// dismissal runs the callback once and clears the flag; the next opening is the ball's again.
TEST_F(RewardPagesTest, TheLevelPresentShowsTheUnlockedLevelAndRunsItsCallbackOnce) {
    information->CurrentLevel = 46;
    const LevelInformationRecord* record = LevelInformationDataModule::GetRecord(46);
    ASSERT_NE(record, nullptr);
    int32_t dismissed = 0;
    RedeemPresentViewModule::ShowLevelUnlock = true;
    RedeemPresentViewModule::DismissCallback = [&dismissed] { ++dismissed; };
    harness->Open(kPresent);
    EXPECT_EQ(harness->Texture(PathOf(kPresent, "texture_level")), record->m_redeemPicturePath);
    EXPECT_EQ(LabelText(kPresent, "label_level"), record->m_title);
    EXPECT_FALSE(Shown(kPresent, "sprite_icon"));
    TapOn(kPresent, "btn_confirm");
    EXPECT_EQ(dismissed, 1);
    EXPECT_FALSE(RedeemPresentViewModule::ShowLevelUnlock);
    harness->Step();
    harness->Open(kPresent);
    EXPECT_TRUE(Shown(kPresent, "sprite_icon"));
    harness->Close(kPresent);
    EXPECT_EQ(dismissed, 1);
}

// The run's level fragments are the player's as the page opens, in one store write, and leave
// the counter; the page's video, whose reward the ad policy routes here, grants them once more
// (the policy's success event alone grants nothing); a later opening grants nothing again.
TEST_F(RewardPagesTest, TheRunsLevelFragmentsAreGrantedAtOpeningAndDoubledOnceByTheVideo) {
    counter->mLevelFragNum = 3;
    const int32_t before = PropUtil::getPropCount(PropUtil::ID_LEVEL_FRAG);
    recorder->Forget();
    harness->Open(kFragments);
    EXPECT_EQ(PropUtil::getPropCount(PropUtil::ID_LEVEL_FRAG), before + 3);
    EXPECT_EQ(counter->mLevelFragNum, 0);
    EXPECT_EQ(recorder->Transactions().size(), 1u);
    EXPECT_FALSE(recorder->Transactions().contains(0));
    EXPECT_EQ(LabelText(kFragments, "sprite_frag/label_num"), "x3");
    EXPECT_TRUE(Shown(kFragments, "btn_double"));
    Post(LocalMessageType::CC_AD_VIDEO_SUCCESS, int32_t{ReceiveUnlockLevelFragViewModule::kVideoScene});
    EXPECT_EQ(PropUtil::getPropCount(PropUtil::ID_LEVEL_FRAG), before + 3);
    EXPECT_TRUE(Shown(kFragments, "btn_double"));
    TapOn(kFragments, "btn_double");
    harness->Step(2);
    EXPECT_EQ(PropUtil::getPropCount(PropUtil::ID_LEVEL_FRAG), before + 6);
    EXPECT_EQ(LabelText(kFragments, "sprite_frag/label_num"), "x6");
    EXPECT_FALSE(Shown(kFragments, "btn_double"));
    ADUtils::showAd(static_cast<ADUtils::AD_SENCE>(ReceiveUnlockLevelFragViewModule::kVideoScene),
                    ADUtils::AD_TYPE::TYPE_AD_VIDEO);  // another video of the scene
    harness->Step(2);
    EXPECT_EQ(PropUtil::getPropCount(PropUtil::ID_LEVEL_FRAG), before + 6) << "doubled once";
    TapOn(kFragments, "btn_confirm");
    EXPECT_FALSE(views->IsViewOpen(kFragments));
    harness->Step();
    harness->Open(kFragments);
    EXPECT_EQ(PropUtil::getPropCount(PropUtil::ID_LEVEL_FRAG), before + 6);
    EXPECT_FALSE(Shown(kFragments, "btn_double"));
}

// A template without one of a page's buttons: the registry reports it, the page does not open,
// and no half-made copy stays in the scene, however often it is tried.
TEST_F(RewardPagesTest, APageTemplateWithoutAButtonIsReportedAndLeavesNothingBehind) {
    AddView<StartWelfareViewModule>();
    for (const pages::PartMissing& c :
         {pages::PartMissing{kFragments, ReceiveUnlockLevelFragViewModule::kTemplate, "ReceiveUnlockLevelFragUI",
                             "btn_double"},
          pages::PartMissing{"StartWelfareViewModule", StartWelfareViewModule::kTemplate, "StartWelfareUI", "close"}}) {
        SCOPED_TRACE(c.page);
        const pages::PartMissingOutcome outcome = pages::TryWithout(*harness, c);
        EXPECT_FALSE(outcome.open);
        EXPECT_EQ(outcome.reports, 2);
        EXPECT_EQ(outcome.copies, 0);
    }
}

}  // namespace
}  // namespace game
