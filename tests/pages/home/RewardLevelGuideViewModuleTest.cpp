/*
 * Opens the reward-level guide popup by event and checks its texts, the values it stores and where
 * its buttons leave the home screen. The fixture only registers the popup; each test first builds
 * a home screen of a chosen number of pages, then posts CC_OPEN_REWARD_LEVEL_GUIDE with a level
 * number, which has to be a level with a guide picture for the view to open. Labels are read from
 * the popup's object tree, while page changes are read from the home screen and from the recorded
 * posts.
 */
#include "pages/home/RewardLevelGuideViewModule.h"

#include <gtest/gtest.h>

#include "HomeFixture.h"
#include "engine/runtime/Format.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "persistence/EncodeConfig.h"
#include "persistence/LanguageDataModule.h"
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
    // The dispatcher knows the guide by its raw pointer, so both listeners are taken off while the
    // shared pointer still holds it, and before the base fixture is torn down.
    void TearDown() override {
        events().RemoveListener(LocalMessageType::CC_OPEN_REWARD_LEVEL_GUIDE, guide.get());
        events().RemoveListener(LocalMessageType::CC_REFRESH_LANGUAGE, guide.get());
        views().Remove("RewardLevelGuideViewModule");
        HomeFixture::TearDown();
    }
    // Searches by object name below the popup's root, so no path is needed, but the popup has to
    // be open.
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
    // Two lines built from two texts: 146 gets the level itself (12) and 147 the level after it
    // (13).
    EXPECT_EQ(LabelText("Label_info"), engine::Format(Text(146), 12) + "\n" + engine::Format(Text(147), 13));
    EXPECT_EQ(LabelText("Label_Level_Name"), Text(10012));
    // The level number is the tail of the key, so each guided level has its own record.
    EXPECT_EQ(EncodeConfig::getConfig("KEY_REWARD_GUIDE12", ""), "OpenOver");
    EXPECT_FALSE(EncodeConfig::GetConfigUnecode("KEY_XIAO_KAIPING_TIME", "").empty());

    // The guide button takes the home screen to the level's page.
    harness->Tap("RewardLevelGuideUI/Button_guide");
    EXPECT_FALSE(views().IsViewOpen("RewardLevelGuideViewModule"));
    EXPECT_EQ(home->CurrentPage(), 12);
    // Pages are 1000 units apart, so page 12 puts the strip at -12000.
    EXPECT_FLOAT_EQ(StripX(), -12000.0f);  // a jump there, not a slide
}

TEST_F(RewardLevelGuideViewModuleTest, ALevelWithoutAPictureOpensAndWritesNothing) {
    Open(5);
    // Level 99 has no page here either, but that is not what keeps the popup shut: the next test
    // opens it for level 12 with only five pages.
    Post(LocalMessageType::CC_OPEN_REWARD_LEVEL_GUIDE, 99);
    EXPECT_FALSE(views().IsViewOpen("RewardLevelGuideViewModule"));
    EXPECT_EQ(EncodeConfig::getConfig("KEY_REWARD_GUIDE99", ""), "");
}

TEST_F(RewardLevelGuideViewModuleTest, TheGuideToALevelOnNoPageGoesToTheStartPage) {
    Open(5);
    // Leaving page 0 first makes the later return to it visible.
    GoTo(3);
    Post(LocalMessageType::CC_OPEN_REWARD_LEVEL_GUIDE, 12);  // level 12 has a picture but no page here
    ASSERT_TRUE(views().IsViewOpen("RewardLevelGuideViewModule"));
    // Drops the posts made so far, so the one expected below can only come from the tap.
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

// The popup's words in two languages: each text names its language column.
TEST_F(RewardLevelGuideViewModuleTest, ALanguageChangeWhileOpenRewritesEveryText) {
    // Builds a tab-separated sheet with an id, a spare column and twelve language columns l0 to
    // l11. The row for 146 starts "146", "-", "0 Play {0}", "1 Play {0}", so the leading digit of
    // a shown text tells which column it was read from.
    std::string sheet = "id:int\tspare:text";
    for (int column = 0; column < 12; ++column) {
        sheet.append("\tl").append(std::to_string(column)).append(":text");
    }
    sheet += "\n";
    for (const auto& [id, text] : {std::pair{145, "Reward"}, std::pair{146, "Play {0}"}, std::pair{147, "Open {0}"},
                                   std::pair{149, "GO"}, std::pair{10012, "Twelve"}}) {
        sheet.append(std::to_string(id)).append("\t-");
        for (int column = 0; column < 12; ++column) {
            sheet.append("\t").append(std::to_string(column)).append(" ").append(text);
        }
        sheet += "\n";
    }
    sheets["Language_languagetable"] = sheet;
    words = std::make_unique<ConfigTables>();
    // The manager gets a raw pointer, so words has to stay alive while these tables are in use.
    LanguageManager::UseTablesForTests(words.get());
    LanguageDataModule().SetLanguageIndex(0);
    Open(20);
    Post(LocalMessageType::CC_OPEN_REWARD_LEVEL_GUIDE, 12);
    ASSERT_TRUE(views().IsViewOpen("RewardLevelGuideViewModule"));
    EXPECT_EQ(LabelText("Label_info"), "0 Play 12\n0 Open 13");

    // The index changes before the event is posted, because the open popup reads its texts again
    // when the event arrives.
    LanguageDataModule().SetLanguageIndex(1);
    Post(LocalMessageType::CC_REFRESH_LANGUAGE, 1);
    EXPECT_EQ(LabelText("Label_flag"), "1 Reward");
    EXPECT_EQ(LabelText("Label_info"), "1 Play 12\n1 Open 13");
    EXPECT_EQ(LabelText("Label_guide"), "1 GO");
    EXPECT_EQ(LabelText("Label_Level_Name"), "1 Twelve");
}

}  // namespace
}  // namespace game
