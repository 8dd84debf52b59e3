/*
 * Takes one level list page through its life as a home screen tab. A tab message puts it under the
 * strip and opens it, the next tab closes it and returns it to the UI root, and starting a run
 * destroys its cards. Each step builds on the state the one before it left.
 */
#include <gtest/gtest.h>

#include "framework/DataModuleManager.h"
#include "level/LevelListDataModule.h"
#include "pages/home/HomeFixture.h"
#include "pages/home/HomeScreenPanel.h"
#include "pages/home/LoginViewModule.h"
#include "pages/levels/LevelListViewModule.h"
#include "pages/levels/LevelsHooks.h"

namespace game {
namespace {

using LMT = LocalMessageType;

class LevelListTabTest : public HomeFixture {};

// The level list as the home screen hosts it: opened on the strip by its tab, put back under
// the UI root by the next tab, and its cards gone once a run starts from the selector.
TEST_F(LevelListTabTest, HostsTheLevelListAsATabAndClearsItsCardsForARun) {
    InstallLevelsHooks();
    pool->m_LevelListViewModule = FromTemplate("Prefabs/ViewPool/m_LevelListViewModule");
    sheets["Levels_LevelList"] = "id:int\tname:text\tlevels:text\n1\tall\t1-2-3-4-5-6\n";
    Tables();
    auto data = std::make_shared<LevelListDataModule>();
    Singleton<DataModuleManager>::GetInstance().RegisterModule(data);
    auto list = std::make_shared<LevelListViewModule>();
    views().RegisterView(list, ViewLayer::VL_NORMAL, MutexType::NONE_MUTEX);
    Open(6);

    Post(LMT::CC_REFRESH_TABNAME, TabNames::LevelList);
    ASSERT_TRUE(views().IsViewOpen("LevelListViewModule"));
    EXPECT_EQ(pool->m_LevelListViewModule->transform()->parent(), home->Strip()->transform());
    // The sheet lists six levels, yet four card objects serve them: those placed on the list plus
    // those waiting in the pool.
    EXPECT_EQ(list->ShownItems().size() + list->PooledItems().size(), 4u);

    Post(LMT::CC_REFRESH_TABNAME, TabNames::Home);
    EXPECT_FALSE(views().IsViewOpen("LevelListViewModule"));
    EXPECT_EQ(pool->m_LevelListViewModule->transform()->parent(), root->transform());

    // The references are taken while the pool still holds the cards; they turn false once their
    // objects are destroyed, when the pool itself is already empty.
    std::vector<engine::Ref<engine::GameObject>> cards;
    for (const auto& card : list->PooledItems()) {
        cards.emplace_back(card->gameObject());
    }
    Post(LMT::CC_REFRESH_COMEONWORLD, 2);
    engine::Engine::Step(0.0f);
    EXPECT_TRUE(list->PooledItems().empty());
    for (const auto& card : cards) {
        EXPECT_FALSE(card);
    }

    // The dispatcher outlives this test, so its raw pointers to the page and its data are taken
    // out before the two are released.
    for (auto id : {LMT::CC_REFRESH_LANGUAGE, LMT::CC_REFRESH_LEVELLISTVIEWNUMBER}) {
        events().RemoveListener(id, list.get());
    }
    for (auto id : {LMT::CC_REFRESH_LOADWORLDSBYLEVELNUMBER, LMT::CC_REFRESH_LEVELLISTVIE_SHOWNEWLEVEL}) {
        events().RemoveListener(id, data.get());
    }
    Singleton<DataModuleManager>::GetInstance().Remove("LevelListDataModule");
    views().Remove("LevelListViewModule");
}

}  // namespace
}  // namespace game
