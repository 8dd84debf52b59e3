#include "pages/home/LevelLogoGridItem.h"

#include <gtest/gtest.h>

#include "engine/ui/UILabel.h"
#include "framework/DataModuleManager.h"
#include "level/LevelInformationDataModule.h"
#include "tables/LevelTables.h"
#include "pages/home/HomeFixture.h"
#include "pages/home/HomeScreenPanel.h"

namespace game {
namespace {

class LevelLogoGridItemTest : public HomeFixture {
protected:
    LevelLogoGridItem& Card(size_t i) const { return *home->homePanel()->Card(i); }
};

TEST_F(LevelLogoGridItemTest, TheStartPageCardsShowTheirLevelsAndTheRightOneIsTheLastLevel) {
    HomeScreenPanel::services.LevelCount = [] { return 5; };
    WorldSelectPanel::SetLastComeInLevel(3);
    Open(10);
    EXPECT_EQ(Card(0).m_CurrentLevelNumber, 4);
    EXPECT_EQ(Card(1).m_CurrentLevelNumber, 5);
    EXPECT_EQ(Card(2).m_CurrentLevelNumber, 3);
    EXPECT_TRUE(Card(2).m_isLastLevel);
    EXPECT_FALSE(Card(0).m_isLastLevel);
    EXPECT_EQ(Card(2).mType, LevelLogoGridItem::CardType::Right);
    EXPECT_FALSE(Card(0).Sprite_Lock_icon->activeSelf());
    EXPECT_TRUE(Card(0).Label_last_level->activeSelf());
    HomeScreenPanel::services = {};
}

// A level that is neither an information level nor in the level set leads to its world page:
// the right card shows the last level entered, and a finger's tap on it goes there.
TEST_F(LevelLogoGridItemTest, ATapLeadsToTheLevelsWorldPage) {
    WorldSelectPanel::SetLastComeInLevel(7);
    Open(10);
    LevelLauncher::services.GetNodeIndexOfLevel = [this](int32_t level) { return home->GetNodeIndexOfLevel(level); };
    Tap("m_logoForMove/anchorTop/LevelGrid/LevelLogoGrid3");
    LevelLauncher::services.GetNodeIndexOfLevel = nullptr;
    Seconds(0.5f);
    EXPECT_EQ(home->CurrentPage(), 7);
    EXPECT_EQ(home->GetSelectType(), SelectType::DefaultIn);
}

// An information level is entered at once; a level of the level set opens the level-set tab
// on it. Either way the home page stays where it is.
TEST_F(LevelLogoGridItemTest, ATapEntersAnInformationLevelOrOpensTheLevelSetOnIt) {
    auto sets = std::make_shared<LevelSetDataModule>();
    Singleton<DataModuleManager>::GetInstance().RegisterModule(sets);
    LevelInformationDataModule::m_records.insert_or_assign(7, LevelInformationRecord(LevelExperienceRow{}));
    events().AddListener(LocalMessageType::CC_REFRESH_COMEONWORLD, &recorder);
    const struct {
        int32_t level;
        bool entered;  // else the level-set tab opens
        ELevelSetOpenType openType;
    } cases[] = {
        {7, true, ELevelSetOpenType::First},
        {12, false, ELevelSetOpenType::Special},
    };
    Open(60);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        LevelSetDataModule::SetOpenType(ELevelSetOpenType::First);
        WorldSelectPanel::SetLastComeInLevel(c.level);
        views().CloseView("LoginViewModule");
        views().OpenView("LoginViewModule");
        Seconds(0.7f);
        recorder.posts.clear();
        Tap("m_logoForMove/anchorTop/LevelGrid/LevelLogoGrid3");
        Seconds(0.5f);
        EXPECT_EQ(Posted(4, c.level), c.entered);
        EXPECT_EQ(Posted(45, static_cast<int32_t>(TabNames::LevelSet)), !c.entered);
        EXPECT_EQ(LevelSetDataModule::GetOpenType(), c.openType);
        EXPECT_EQ(home->CurrentPage(), 0);
    }
    events().RemoveListener(LocalMessageType::CC_REFRESH_COMEONWORLD, &recorder);
    LevelInformationDataModule::m_records.clear();
    for (auto id : {LocalMessageType::CC_REFRESH_PROP_BY_DIAMOND, LocalMessageType::CC_REFRESH_COMEONWORLD}) {
        events().RemoveListener(id, sets.get());
    }
    Singleton<DataModuleManager>::GetInstance().Remove("LevelSetDataModule");
}

// Called directly: every card of the start page has its level once the page is open, so no
// tap finds a card without one.
TEST_F(LevelLogoGridItemTest, ATapBeforeAnyLevelDoesNothing) {
    Open(10);
    auto* loose = engine::GameObject::Create("card")->AddComponent<LevelLogoGridItem>();
    recorder.posts.clear();
    loose->OnClick();
    EXPECT_TRUE(recorder.posts.empty());
}

}  // namespace
}  // namespace game
