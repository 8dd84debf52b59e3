/*
 * Pools of wall objects are requested by name from a registry and loaded from small prefab files
 * written to a temporary folder. GetPool makes a pool object on the first request for a name and
 * returns the same one afterwards, while Out and In lend its objects and take them back. The
 * fixture has to write the templates and set the resource root before a pool is used, and it
 * clears the static caches afterwards.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "framework/PoolRegistry.h"
#include "framework/ResourceCache.h"

namespace {

namespace fs = std::filesystem;
using game::EPoolName;

// Wall templates in a fresh resource root.
class PoolRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run in parallel out of each other's
        // folders.
        root_ = fs::temp_directory_path() / ("fw_pools_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An ofstream creates no directories, so the folder has to exist before the templates are
        // written.
        fs::create_directories(root_ / "Base/World/Explosions");
        for (EPoolName name : {EPoolName::ArchiveWall, EPoolName::LevelFragWall, EPoolName::ClimbTowerWall}) {
            std::ofstream(root_ / (std::string(game::PoolItem::TemplatePath(name)) + ".prefab"))
                << R"({"type": "GameObject", "name": "Wall", "children": [{"name": "Brick"}]})";
        }
        engine::Resources::SetRoots({root_});
        engine::Engine::Reset();
    }
    void TearDown() override {
        engine::Engine::Reset();
        std::vector<std::string> paths;
        for (EPoolName name : {EPoolName::ArchiveWall, EPoolName::LevelFragWall, EPoolName::ClimbTowerWall}) {
            paths.emplace_back(game::PoolItem::TemplatePath(name));
        }
        // ResourceCache is static, so templates cached by one test could otherwise still answer in
        // the next, after their files are gone.
        game::ResourceCache::Unload(paths);
        engine::Resources::ResetForTests();
        fs::remove_all(root_);
    }
    fs::path root_;
    // The framework builds a new fixture object per test, so no registry entry carries over.
    game::PoolRegistry registry;
};

TEST_F(PoolRegistryTest, FirstRequestMakesOnePoolObjectAtTheOrigin) {
    game::PoolItem* pool = registry.GetPool(EPoolName::LevelFragWall);
    ASSERT_NE(nullptr, pool);
    EXPECT_EQ("LevelFragWallPool", pool->gameObject()->name);
    EXPECT_EQ(EPoolName::LevelFragWall, pool->poolName);
    EXPECT_EQ(nullptr, pool->transform()->parent());
    EXPECT_FLOAT_EQ(0.0f, pool->transform()->position().magnitude());
    EXPECT_EQ(pool, registry.GetPool(EPoolName::LevelFragWall));
    // The two requests so far share one name and have left one pool.
    EXPECT_EQ(1u, engine::FindObjectsOfType<game::PoolItem>(true).size());
    registry.GetPool(EPoolName::ArchiveWall);
    registry.GetPool(EPoolName::ClimbTowerWall);
    registry.GetPool(EPoolName::ArchiveWall);
    // Four more or repeated requests over three names still give three pools, since the second
    // ArchiveWall request adds none.
    EXPECT_EQ(3u, engine::FindObjectsOfType<game::PoolItem>(true).size());
}

TEST_F(PoolRegistryTest, PoolLendsNewObjectsAndReusesReturnedOnes) {
    game::PoolItem* pool = registry.GetPool(EPoolName::ArchiveWall);
    engine::GameObject* first = pool->Out();
    engine::GameObject* second = pool->Out();
    ASSERT_NE(nullptr, first);
    ASSERT_NE(first, second);
    EXPECT_EQ(pool->transform(), first->transform()->parent());
    // A returned object is switched off but kept, so the next Out hands back the same pointer,
    // switched on again, and does not build a third wall.
    pool->In(first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first, pool->Out());
    EXPECT_TRUE(first->activeSelf());
}

TEST_F(PoolRegistryTest, PoolWhoseObjectDiedIsMadeAnew) {
    game::PoolItem* old = registry.GetPool(EPoolName::ClimbTowerWall);
    // The registry is not told of this. The next GetPool has to notice that its remembered pool is
    // dead and build another.
    engine::DestroyImmediate(old->gameObject());
    game::PoolItem* fresh = registry.GetPool(EPoolName::ClimbTowerWall);
    ASSERT_NE(nullptr, fresh);
    // Liveness is checked, not inequality with old, because a new object may be given the address
    // of a freed one.
    EXPECT_TRUE(fresh->IsAlive());
    EXPECT_NE(nullptr, fresh->Out());
}

}  // namespace
