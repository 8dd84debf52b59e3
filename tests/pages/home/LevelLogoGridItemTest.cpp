#include "pages/home/LevelLogoGridItem.h"

#include <gtest/gtest.h>

#include "engine/ui/UILabel.h"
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
