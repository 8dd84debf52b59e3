/*
 * Installs the tower wiring around a newly made ClimbingTowerDataModule and checks that the hooks
 * used by the run, the menu, the result pages and the reward popup all reach that module. The
 * tests change the module directly and read it back through the hooks, or call a hook and look at
 * the module. The run flag, the hooks and the placed walls are static, so they outlive a test and
 * the fixture has to reset them. The wall test depends on call order: a destroy before a placement
 * means a new run, a placement alone means a resume.
 */
#include "startup/TowerWiring.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/scene/Engine.h"
#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "framework/PoolItem.h"
#include "framework/ResourceCache.h"
#include "level/LevelExternals.h"
#include "level/tiles/TileTrackLink.h"
#include "meta/events/ClimbTowerWalls.h"
#include "meta/events/ClimbingTowerDataModule.h"
#include "meta/rewards/LevelRewardViewModule.h"
#include "run/GameController.h"
#include "run/MenuController.h"
#include "run/RunExternals.h"
#include "support/StoreFixture.h"
#include "pages/recommend/RecommendLevelDataModule.h"
#include "pages/result/ResultNeighbours.h"

namespace game {
namespace {

class TowerWiringTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        engine::Engine::Reset();
        engine::Resources::ResetForTests();
        DataModuleManager& modules = Singleton<DataModuleManager>::GetInstance();
        // Remembers whether a module was registered already; the removal below makes room for this
        // test's own under the same name.
        previous = modules.GetModule<ClimbingTowerDataModule>("ClimbingTowerDataModule") != nullptr;
        modules.Remove("ClimbingTowerDataModule");
        tower = std::make_shared<ClimbingTowerDataModule>();
        modules.RegisterModule(tower);
        // Resetting before installing means the hooks start unwired, whatever an earlier test left
        // in them.
        ResetTowerWiringForTests();
        InstallTowerWiring();
        // With 301 rows the integer half is 150, the row the wall test probes with 149.0 and
        // 150.3.
        TileTrackLink::WorldLength = [] { return 301; };
    }
    void TearDown() override {
        // The walls go back while the hook is still wired; after the reset below it may be empty,
        // which is also why it is tested first.
        if (RunExternals::DestroyTowerWalls) {
            RunExternals::DestroyTowerWalls();
        }
        ResetTowerWiringForTests();
        ClimbingTowerDataModule::isTowerRun = false;
        TileTrackLink::WorldLength = nullptr;
        Singleton<DataModuleManager>::GetInstance().Remove("ClimbingTowerDataModule");
        // Puts back a new module, not the earlier object. The in-memory store is still the backend
        // here, since the base TearDown that detaches it runs last.
        if (previous) {
            Singleton<DataModuleManager>::GetInstance().RegisterModule(std::make_shared<ClimbingTowerDataModule>());
        }
        ResourceCache::Unload({std::string(PoolItem::TemplatePath(EPoolName::ClimbTowerWall))});
        engine::Engine::Reset();
        engine::Resources::ResetForTests();
        StoreFixture::TearDown();
    }
    // Shared with the registry, so a change made through this pointer is what the hooks read.
    std::shared_ptr<ClimbingTowerDataModule> tower;
    bool previous = false;
};

TEST_F(TowerWiringTest, TheRunTheMenuAndTheResultPagesAskTheTowerModule) {
    EXPECT_FALSE(LevelExternals::TowerRun());
    ClimbingTowerDataModule::isTowerRun = true;
    EXPECT_TRUE(LevelExternals::TowerRun());
    // Cleared through the controller and read through LevelExternals: both must act on the one
    // static flag.
    GameController::ClearTowerRun();
    EXPECT_FALSE(LevelExternals::TowerRun());

    // 60 is past the half and short of the whole, so the phase becomes the half reward.
    ResultNeighbours::SetFloorProgress(60);
    EXPECT_TRUE(ResultNeighbours::TowerIdle());
    EXPECT_EQ(tower->GetTowerPhase(), static_cast<int32_t>(ClimbingTowerDataModule::EPhase::Reward_50));
    // Level 7 counts as past the last floor: the menu and the recommend page must both report the
    // top.
    tower->SetCurrentTowerLevel(7);
    EXPECT_EQ(ResultNeighbours::TowerLevel(), 7);
    EXPECT_TRUE(MenuController::services.TowerTopReached());
    EXPECT_TRUE(RecommendLevelDataModule::services.IsTowerTopReached());
    EXPECT_FALSE(MenuController::services.TowerDueAtLaunch()) << "never at the top";
}

// The reward popup reads the current floor's two rewards, the bonus ball with the full one.
TEST_F(TowerWiringTest, TheRewardPopupReadsTheCurrentFloorsRewards) {
    tower->SetCurrentTowerLevel(6);
    tower->SetTowerPhase(static_cast<int32_t>(ClimbingTowerDataModule::EPhase::Reward_Double));
    EXPECT_EQ(LevelRewardViewModule::tower.GetTowerPhase(), 4);
    // A reference into the module's own floor table, so the counts set here must be in place
    // before the hook builds its list below.
    TowerRewardEntry& full = tower->floors.at(6).rewards[1];
    full.balls = 2;  // each count its own, so that none passes as another or as nothing
    full.revives = 3;
    full.levelFragments = 4;
    full.shields = 5;
    const auto rewards = LevelRewardViewModule::tower.GetCurrentFloorRewards();
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[1].healthCount, full.balls);
    EXPECT_EQ(rewards[1].heartCount, full.revives);
    EXPECT_EQ(rewards[1].levelFragCount, full.levelFragments);
    EXPECT_EQ(rewards[1].shieldCount, full.shields);
    EXPECT_TRUE(rewards[1].hasNewRole);
    EXPECT_FALSE(rewards[0].hasNewRole);
    // The half reward was not edited, so it must still carry its configured fragments, which also
    // shows that the two entries are not swapped.
    EXPECT_EQ(rewards[0].roleFragCount, tower->floors.at(6).rewards[0].roleFragments);
}

// The run places the walls when it is set up, after clearing the last ones; a restart from a
// saved point keeps them, hiding the one passed.
TEST_F(TowerWiringTest, ARestartFromASavedPointKeepsThePassedWallHidden) {
    ClimbingTowerDataModule::isTowerRun = true;
    RunExternals::DestroyTowerWalls();
    RunExternals::PlaceTowerWalls();
    ASSERT_NE(CurrentTowerWalls(), nullptr);
    ASSERT_EQ(ClimbTowerWalls::PlacedWalls().size(), 1u);
    EXPECT_FALSE(RunExternals::TowerWallAt(149.0f));
    EXPECT_TRUE(RunExternals::TowerWallAhead(150.3f));
    // This hit is what marks the wall as passed. The row before it, 149.0, must not, or the look
    // ahead at 150.3 would find no wall left.
    EXPECT_TRUE(RunExternals::TowerWallAt(150.3f));
    // Taken before the second placement, to check below that this same object is the one hidden.
    engine::GameObject* wall = ClimbTowerWalls::PlacedWalls()[0].wallObject.Get();

    // No destroy comes first, so the wall must be neither doubled nor renewed: still one entry,
    // with its passed mark kept.
    RunExternals::PlaceTowerWalls();  // the resume
    ASSERT_EQ(ClimbTowerWalls::PlacedWalls().size(), 1u);
    EXPECT_TRUE(ClimbTowerWalls::PlacedWalls()[0].passed);
    EXPECT_FALSE(wall->activeSelf());

    // Destroying first drops the passed mark, so the next placement gives a wall that is visible
    // and can be met again.
    RunExternals::DestroyTowerWalls();  // a new run
    RunExternals::PlaceTowerWalls();
    ASSERT_EQ(ClimbTowerWalls::PlacedWalls().size(), 1u);
    EXPECT_FALSE(ClimbTowerWalls::PlacedWalls()[0].passed);
    EXPECT_TRUE(ClimbTowerWalls::PlacedWalls()[0].wallObject->activeSelf());
}

}  // namespace
}  // namespace game
