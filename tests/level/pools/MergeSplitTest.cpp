/*
 * Checks how the pools and templates of a world join those of the base list and leave again. The
 * fixture writes small list and path files, creates the manager and initializes it, which leaves
 * the base pools filled. From there mergeBuffers adds the current world's pools unfilled, another
 * Initialize fills them, and splitBuffers removes them without touching the base. The pool table
 * and the catalogue must change together, so the tests look at both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/pools/BufferTool.h"
#include "level/pools/PoolsFixture.h"

namespace game {
namespace {

// Base pools of a tile root, a ground tile and a pickup; world 12 adds two enemies and the pickup
// particles, world 13 repeats the base's pickup and ground tile.
class MergeSplitTest : public testing::PoolsFixture {
protected:
    // The files must be written before Initialize, which reads them. A list line gives name value,
    // kind and size: "17,4,2" asks for two instances of the name whose path is
    // Enemies/01_enemyRiser.
    void SetUp() override {
        PoolsFixture::SetUp();
        Write("BufferInfo/geoBuffer0.txt", "101,8,2\n14,0,2\n70,2,1\n");
        Write("BufferInfo/geoBuffer12.txt", "17,4,2\n20,4,1\n115,6,1\n");
        Write("BufferInfo/geoBuffer13.txt", "70,2,3\n24,4,1\n");
        Write("BufferInfo/geoBuffer14.txt", "14,4,1\n");  // the base's ground tile under another kind
        std::string paths;
        for (const auto& [value, path] :
             std::vector<std::pair<int, std::string>>{{101, "Core/00_root"},
                                                      {14, "Ground/15_O"},
                                                      {70, "Pickups/01_pickupBig"},
                                                      {17, "Enemies/01_enemyRiser"},
                                                      {20, "Enemies/04_enemyCrusher"},
                                                      {24, "Enemies/08_enemyRoller"},
                                                      {115, "Explosions/1A_pickupExplosion"},
                                                      {116, "Explosions/1B_pickupExplosionLight"}}) {
            paths += std::to_string(value) + "," + path + "\n";
            Write("Base/World/" + path + ".prefab", R"({"type": "GameObject", "name": "T"})");
        }
        Write("PrefabInfo/prefabNameToPath.txt", paths);
        Write("PrefabInfo/prefabNameToPathNew.txt", "");
        engine::GameObject::Create("Pools")->AddComponent<BufferManager>();
        BufferManager::Initialize();
    }

    static std::vector<PrefabName> PoolNames() { return BufferManager::geoBuffers().Keys(); }
    // Sums over the kinds, so a name filed under two kinds counts twice.
    static int32_t Templates() {
        int32_t count = 0;
        for (const auto& [kind, map] : BufferManager::Prefabs()) {
            count += map.Count();
        }
        return count;
    }
    // The world number has to be set first, since mergeBuffers takes no argument and reads it from
    // the game state.
    static void Enter(int32_t world) {
        GameManagerState::WorldNum = world;
        BufferManager::mergeBuffers();
    }

    // In the order of the base list; comparisons with PoolNames check the order as well as the
    // names.
    const std::vector<PrefabName> base{PrefabName::Root, PrefabName::TileO, PrefabName::PickupBig};
};

TEST_F(MergeSplitTest, EnteringAddsUnfilledWorldPoolsAndLeavingTakesExactlyThemAway) {
    // Holding the pool itself allows the later comparison to show that the same object survived,
    // not an equal one made anew.
    std::shared_ptr<BufferManager::GeoBuffer> pickup = BufferManager::geoBuffers().Get(PrefabName::PickupBig);
    Enter(12);
    EXPECT_EQ(
        (std::vector<PrefabName>{PrefabName::Root, PrefabName::TileO, PrefabName::PickupBig,
                                 PrefabName::Riser, PrefabName::Crusher, PrefabName::Particles_PickupBig}),
        PoolNames());
    EXPECT_FALSE(BufferManager::geoBuffers().Get(PrefabName::Riser)->IsFilled);
    // Three templates from the base list and three from world 12.
    EXPECT_EQ(6, Templates());
    EXPECT_TRUE(
        BufferManager::Prefabs().Get(PrefabType::Particles).ContainsKey(PrefabName::Particles_PickupBig));
    // Merging makes no instances, so the world's pools must be filled before slot 0 has anything
    // to watch.
    BufferManager::Initialize();
    engine::Ref<engine::Transform> riser = BufferManager::geoBuffers().Get(PrefabName::Riser)->Slot(0);
    BufferManager::splitBuffers();
    // The destroys take effect at the end of the frame, so the reference is tested after one step.
    engine::Engine::Step(0.02f);
    EXPECT_FALSE(riser);  // the world's instances are destroyed
    EXPECT_EQ(base, PoolNames());
    EXPECT_EQ(3, Templates());
    EXPECT_EQ(pickup, BufferManager::geoBuffers().Get(PrefabName::PickupBig));
    EXPECT_TRUE(pickup->IsFilled);
    BufferManager::splitBuffers();  // leaving again changes nothing more
    EXPECT_EQ(base, PoolNames());
    EXPECT_EQ(3, Templates());
}

TEST_F(MergeSplitTest, ReEnteringAWorldMakesNewPoolsThatTheNextSetUpFills) {
    Enter(12);
    std::shared_ptr<BufferManager::GeoBuffer> first = BufferManager::geoBuffers().Get(PrefabName::Riser);
    BufferManager::splitBuffers();
    Enter(12);
    std::shared_ptr<BufferManager::GeoBuffer> second = BufferManager::geoBuffers().Get(PrefabName::Riser);
    EXPECT_NE(first, second);
    EXPECT_FALSE(second->IsFilled);
    BufferManager::Initialize();
    // World 12 asks for 2 + 1 + 1 instances. The base pools are still filled and add nothing to
    // the count.
    EXPECT_EQ(4, BufferManager::totalGeosCreated);
}

TEST_F(MergeSplitTest, ANameTheBaseListHoldsKeepsTheBasePoolAndTemplate) {
    std::shared_ptr<BufferManager::GeoBuffer> pickup = BufferManager::geoBuffers().Get(PrefabName::PickupBig);
    BufferManager::Template pickupTemplate =
        BufferManager::Prefabs().Get(PrefabType::Pickup).Get(PrefabName::PickupBig);
    // The pickup comes first in list 13, so the merge stops there and the enemy on the next line
    // gets no pool.
    EXPECT_THROW(Enter(13), engine::ArgumentException);  // the catalogue holds Pickup.PickupBig already
    EXPECT_EQ(base, PoolNames());
    // Leaving after the failed merge must not take the base's pickup away as if it belonged to the
    // world.
    BufferManager::splitBuffers();
    EXPECT_EQ(pickup, BufferManager::geoBuffers().Get(PrefabName::PickupBig));
    // The same asset as before the merge, so the base template was not replaced by one loaded
    // again.
    EXPECT_EQ(pickupTemplate.asset,
              BufferManager::Prefabs().Get(PrefabType::Pickup).Get(PrefabName::PickupBig).asset);
    // Under another kind the template files, but the pool's name clashes: the base pool stays.
    Enter(14);
    EXPECT_TRUE(log.Contains("Buffer Conflict:TileO"));
    EXPECT_EQ(PrefabType::Ground, BufferManager::geoBuffers().Get(PrefabName::TileO)->Type.prefabType);
    // Leaving removes the template filed under Enemy and must spare the one of the same name under
    // Ground.
    BufferManager::splitBuffers();
    EXPECT_EQ(base, PoolNames());
    EXPECT_TRUE(BufferManager::geoBuffers().Get(PrefabName::TileO)->IsFilled);
    EXPECT_TRUE(BufferManager::Prefabs().Get(PrefabType::Ground).ContainsKey(PrefabName::TileO));
    EXPECT_FALSE(BufferManager::Prefabs().Get(PrefabType::Enemy).ContainsKey(PrefabName::TileO));
}

TEST_F(MergeSplitTest, EnteringAnotherWorldDropsTheTemplatesOfTheOneBefore) {
    Enter(12);
    // Both kinds that world 12 brought in are checked below, since its templates are spread over
    // several kinds of the catalogue.
    Enter(14);  // without leaving: the templates of world 12 are dropped first
    EXPECT_TRUE(log.Contains("bc === Remove2Enemy Riser"));
    EXPECT_FALSE(BufferManager::Prefabs().Get(PrefabType::Enemy).ContainsKey(PrefabName::Riser));
    EXPECT_FALSE(
        BufferManager::Prefabs().Get(PrefabType::Particles).ContainsKey(PrefabName::Particles_PickupBig));
}

TEST_F(MergeSplitTest, TheBuildToolLeavesTheMainScenesPools) {
    // World 12 is merged on purpose before the tool builds the same world, so its pools would show
    // if the tool left them in the table.
    Enter(12);
    BufferTool::Build(12);
    EXPECT_EQ(base, PoolNames());
}

}  // namespace
}  // namespace game
