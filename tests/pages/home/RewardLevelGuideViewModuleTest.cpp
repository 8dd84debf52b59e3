#include "pages/home/RewardLevelGuideViewModule.h"

#include <gtest/gtest.h>

#include "HomeFixture.h"
#include "engine/runtime/Format.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "persistence/EncodeConfig.h"
#include "ui/localisation/LanguageManager.h"

namespace game {
namespace {

class RewardLevelGuideViewModuleTest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        guide = std::make_shared<RewardLevelGuideViewModule>();
        views().RegisterView(guide, ViewLayer::VL_NORMAL, MutexType::NONE_MUTEX);
    }
    void TearDown() override {
        events().RemoveListener(LocalMessageType::CC_OPEN_REWARD_LEVEL_GUIDE, guide.get());
        events().RemoveListener(LocalMessageType::CC_REFRESH_LANGUAGE, guide.get());
        views().Remove("RewardLevelGuideViewModule");
        HomeFixture::TearDown();
    }
    std::string LabelText(const char* name) const {
        return UIHelper::MapChildrenByName(guide->Root()).Get(name)->GetComponent<engine::UILabel>()->text;
    }
    static std::string Text(int32_t id) { return Singleton<LanguageManager>::GetInstance().GetText(id); }

    std::shared_ptr<RewardLevelGuideViewModule> guide;
};

TEST_F(RewardLevelGuideViewModuleTest, ALevelWithAGuidePictureOpensTheGuideAndRecordsIt) {
    Open(20);
    Post(LocalMessageType::CC_OPEN_REWARD_LEVEL_GUIDE, 12);
    ASSERT_TRUE(views().IsViewOpen("RewardLevelGuideViewModule"));
    EXPECT_EQ(LabelText("Label_info"), engine::Format(Text(146), 12) + "\n" + engine::Format(Text(147), 13));
    EXPECT_EQ(LabelText("Label_Level_Name"), Text(10012));
    EXPECT_EQ(EncodeConfig::getConfig("KEY_REWARD_GUIDE12", ""), "OpenOver");
    EXPECT_FALSE(EncodeConfig::GetConfigUnecode("KEY_XIAO_KAIPING_TIME", "").empty());

    // The guide button takes the home screen to the level's page.
    harness->Tap("RewardLevelGuideUI/Button_guide");
    EXPECT_FALSE(views().IsViewOpen("RewardLevelGuideViewModule"));
    EXPECT_EQ(home->CurrentPage(), 12);
}

TEST_F(RewardLevelGuideViewModuleTest, ALevelWithoutAPictureOpensAndWritesNothing) {
    Open(5);
    Post(LocalMessageType::CC_OPEN_REWARD_LEVEL_GUIDE, 99);
    EXPECT_FALSE(views().IsViewOpen("RewardLevelGuideViewModule"));
    EXPECT_EQ(EncodeConfig::getConfig("KEY_REWARD_GUIDE99", ""), "");
}

TEST_F(RewardLevelGuideViewModuleTest, TheGuideToALevelOnNoPageGoesToTheStartPage) {
    Open(5);
    GoTo(3);
    Post(LocalMessageType::CC_OPEN_REWARD_LEVEL_GUIDE, 12);  // level 12 has a picture but no page here
    ASSERT_TRUE(views().IsViewOpen("RewardLevelGuideViewModule"));
    recorder.posts.clear();
    harness->Tap("RewardLevelGuideUI/Button_guide");
    EXPECT_TRUE(Posted(1, 0));
    EXPECT_EQ(home->CurrentPage(), 0);

    // The close mark only closes.
    harness->Step();
    GoTo(3);
    Post(LocalMessageType::CC_OPEN_REWARD_LEVEL_GUIDE, 12);
    harness->Step();
    ASSERT_TRUE(views().IsViewOpen("RewardLevelGuideViewModule"));
    harness->Tap("RewardLevelGuideUI/Sprite_close");
    EXPECT_FALSE(views().IsViewOpen("RewardLevelGuideViewModule"));
    EXPECT_EQ(home->CurrentPage(), 3);
}

}  // namespace
}  // namespace game
