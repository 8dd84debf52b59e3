/*
 * Places the tower wall from the game's own pooled template and checks that HidePassedWalls goes
 * by whether the wall was reached, not by where the ball is. The walls are kept in static state
 * shared by every ClimbTowerWalls object, so the fixture resets that state on both sides of a
 * test.
 */
#include "meta/events/ClimbTowerWalls.h"

#include <gtest/gtest.h>

#include "TowerTestSupport.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Engine.h"
#include "framework/PoolItem.h"
#include "framework/PoolRegistry.h"
#include "framework/ResourceCache.h"
#include "level/tiles/TileBallLink.h"
#include "level/tiles/TileTrackLink.h"

namespace game {
namespace {

// A restart from a saved point, with the walls on the game's own wall template.
class ClimbTowerWallsRestartTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Resources::ResetForTests();
        // The in-memory store goes in before the tower module is built, because building the
        // module reads and writes saved values.
        engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryStore>());
        PropUtil::ResetForTests();
        tower = std::make_shared<ClimbingTowerDataModule>();
        Singleton<DataModuleManager>::GetInstance().RegisterModule(tower);
        ClimbTowerWalls::ResetForTests();
        // A length of 301 puts the wall in row 150, the row the ball is given below.
        TileTrackLink::WorldLength = [] { return 301; };
        TileBallLink::Position = [] { return engine::Vector3(2.5f, 150.2f, -0.5f); };
    }
    void TearDown() override {
        // Placed walls are handed back while the engine still holds their objects; the engine
        // reset comes later.
        ClimbTowerWalls::Clear();
        ClimbTowerWalls::ResetForTests();
        TileTrackLink::ResetForTests();
        TileBallLink::ResetForTests();
        Singleton<DataModuleManager>::GetInstance().Remove("ClimbingTowerDataModule");
        ResourceCache::Unload({std::string(PoolItem::TemplatePath(EPoolName::ClimbTowerWall))});
        engine::Engine::Reset();
        engine::Resources::ResetForTests();
        PropUtil::ResetForTests();
        engine::PlayerPrefs::SetBackend(nullptr);
    }

    std::shared_ptr<ClimbingTowerDataModule> tower;
    ClimbTowerWalls walls;
};

// A restart from a point saved before the half-way row keeps the wall ahead in sight.
TEST_F(ClimbTowerWallsRestartTest, ARestartBeforeTheWallLeavesItShown) {
    walls.PlaceWalls();
    ASSERT_EQ(ClimbTowerWalls::PlacedWalls().size(), 1u);
    engine::GameObject* wall = ClimbTowerWalls::PlacedWalls()[0].wallObject.Get();
    // The wall is placed but not yet passed, so this call has to leave it active.
    ClimbTowerWalls::HidePassedWalls();
    EXPECT_TRUE(wall->activeSelf());
    // Reach marks the wall as passed, and that alone makes the same call hide it afterwards.
    walls.Reach();
    ClimbTowerWalls::HidePassedWalls();
    EXPECT_FALSE(wall->activeSelf());
}

}  // namespace
}  // namespace game
