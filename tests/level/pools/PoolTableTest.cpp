/*
 * Pins the shipped pool lists and path lists to known counts, orders and paths. These tests write
 * no files, so the lists come from the shipped resources and the expected numbers must change
 * along with that data. The pool lists give a name, a kind and a size, the path lists give each
 * name its template's path, and the built-in path tables must agree with the path lists entry by
 * entry.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "level/pools/PoolLists.h"
#include "level/pools/PoolsFixture.h"
#include "level/pools/PrefabPaths.h"

namespace game {
namespace {

// The shipped pool lists, path lists and the built-in tables read from them.
class PoolTableTest : public testing::PoolsFixture {
protected:
    // Adds up the sizes the pools are to have, not objects that exist; the tables looked up here
    // are unfilled.
    static int32_t Instances(const BufferManager::PoolTable& table) {
        int32_t total = 0;
        for (const auto& [name, pool] : table) {
            total += pool->Size;
        }
        return total;
    }
};

TEST_F(PoolTableTest, ShippedListsGiveTheTablesCountsInTheirOrder) {
    struct Case {
        int32_t list;
        int32_t pools;
        int32_t instances;
    };
    // Lists -1 and 54 lie outside the known ones and give an empty table instead of an exception.
    for (const Case& c : {Case{0, 59, 2470}, Case{1, 12, 190}, Case{13, 8, 142}, Case{26, 19, 203},
                          Case{-1, 0, 0}, Case{54, 0, 0}}) {
        const BufferManager::PoolTable table = BufferManager::GetLevelBufferByLevel(c.list);
        EXPECT_EQ(c.pools, table.Count()) << c.list;
        EXPECT_EQ(c.instances, Instances(table)) << c.list;
        for (const auto& [name, pool] : table) {
            // A lookup only describes pools: nothing is created, and no pool is limited to certain
            // worlds.
            EXPECT_FALSE(pool->IsFilled || pool->HasWorldRestrictions);
            EXPECT_EQ(0, pool->TotalActive + pool->TotalAvailable);
        }
    }
    const BufferManager::PoolTable base = BufferManager::GetLevelBufferByLevel(0);
    // The table keeps the order of the list, so Root comes first and the last line of the list is
    // the last key.
    EXPECT_EQ(PrefabName::Root, base.begin()->first);
    EXPECT_TRUE(base.begin()->second->IsRootBuffer);
    EXPECT_EQ(650, base.begin()->second->Size);
    EXPECT_EQ(PrefabName::Them14TreeSmall2, base.Keys().back());
    EXPECT_EQ(20, base.Get(PrefabName::Them14TreeSmall2)->Size);
    const BufferManager::PoolTable again = BufferManager::GetLevelBufferByLevel(0);
    // Compares the shared pointers. As each lookup makes its own pools, filling those of one table
    // leaves the other untouched.
    EXPECT_NE(base.Get(PrefabName::Root), again.Get(PrefabName::Root));  // new pools at every lookup
    // The lookup and the reading on load must give the same names in the same order.
    const BufferManager::PoolTable onLoad = BufferManager::GetLevelBufferByLevelOnLoad(26);
    EXPECT_EQ(BufferManager::GetLevelBufferByLevel(26).Keys(), onLoad.Keys());
    EXPECT_EQ(PrefabType::BackwardQuery, onLoad.Get(PrefabName::BackwardQueryLv26shunyiEnd)->Type.prefabType);
}

TEST_F(PoolTableTest, KindLookupAnswersForTheWorldBeingPlayed) {
    GameManagerState::WorldNum = 26;
    EXPECT_EQ(PrefabType::Bean, BufferManager::GetPrefabTypeForPrefabName(PrefabName::EnemyLv26FirePlace));
    // Root does stand in the base list, with a kind of its own, yet the answer is Enemy: only the
    // played world's list is searched, and Enemy is the answer for a name it lacks.
    EXPECT_EQ(PrefabType::Enemy, BufferManager::GetPrefabTypeForPrefabName(PrefabName::Root));  // not listed
    GameManagerState::WorldNum = 1;
    EXPECT_EQ(PrefabType::Particles,
              BufferManager::GetPrefabTypeForPrefabName(PrefabName::Particles_PickupStar));
    // The same name was a Bean in world 26; world 1 does not list it, so it falls back to Enemy.
    EXPECT_EQ(PrefabType::Enemy, BufferManager::GetPrefabTypeForPrefabName(PrefabName::EnemyLv26FirePlace));
}

TEST_F(PoolTableTest, TemplateIdentitiesPrintTheirKindAndName) {
    // The constant Null prints one word, while an identity built from the two Null members prints
    // both parts, so the two are told apart.
    EXPECT_EQ("Null", PrefabID::Null.ToString());
    EXPECT_EQ("Null.Null", PrefabID(PrefabType::Null, PrefabName::Null).ToString());
    EXPECT_EQ("General.Ball", PrefabID(PrefabType::General, PrefabName::Ball).ToString());
    // A value without a member of its own is printed as its number.
    EXPECT_EQ("Enemy.600", PrefabID(PrefabType::Enemy, static_cast<PrefabName>(600)).ToString());
    // Null is not 0, so a zero-initialised name is not a Null name.
    EXPECT_EQ(588, static_cast<int32_t>(PrefabName::Null));
}

TEST_F(PoolTableTest, PathTablesHoldTheirMembersAndTheFixedPaths) {
    const auto& base = PrefabPaths::prefabPaths();
    const auto& pack = PrefabPaths::prefabPathsNew();
    EXPECT_EQ(244, base.Count());
    EXPECT_EQ(306, pack.Count());
    // No name may be in both tables, so a name alone decides which table, and so which root, its
    // template belongs to.
    for (const auto& [name, path] : base) {
        EXPECT_FALSE(pack.ContainsKey(name)) << path;
    }
    struct Fixed {
        PrefabName name;
        const char* path;
    };
    // A sample of single paths. Several names may share one path, as MoveJumpLeft and
    // MoveJumpRight do, so a path cannot be turned back into a name.
    for (const Fixed& f : {Fixed{PrefabName::Root, "Core/00_root"},
                           Fixed{PrefabName::Ball, "Core/02_ball"},
                           Fixed{PrefabName::Normal, "Core/07_jump"},
                           Fixed{PrefabName::MoveJumpLeft, "Core/07_jump 1"},
                           Fixed{PrefabName::MoveJumpRight, "Core/07_jump 1"},
                           Fixed{PrefabName::GIFT_08, "Core/08_Gift"},
                           Fixed{PrefabName::PickupStar, "Pickups/02_star"},
                           Fixed{PrefabName::ArrowMover, "Arrows/01_moveArrow"},
                           Fixed{PrefabName::TrrigerRedLaser, "Arrows/01_triggerRedLaser"},
                           Fixed{PrefabName::Block1, "Midground/midground1a"},
                           Fixed{PrefabName::midground14, "Midground/midground14L"},
                           Fixed{PrefabName::Particles_PickupStar, "Explosions/1A_pickupExplosion"},
                           Fixed{PrefabName::Particles_PickupStarLight, "Explosions/1B_pickupExplosionLight"},
                           Fixed{PrefabName::Particles_Laser, "Explosions/4_laserExplosion"},
                           Fixed{PrefabName::TileX, "Ground/01_X"},
                           Fixed{PrefabName::TileLv10, "Ground/17_R"},
                           Fixed{PrefabName::Riser, "Enemies/01_enemyRiser"},
                           Fixed{PrefabName::SecondFloor_594_Laser, "Enemies/16_enemyLaser"},
                           Fixed{PrefabName::Switcher, "Enemies/18_enemyPillar"},
                           Fixed{PrefabName::LV9_Floater, "Enemies/69_enemyStar"}}) {
        EXPECT_EQ(f.path, base.Get(f.name));
    }
    // Every name lies in its folder: the members per folder.
    std::map<std::string, int> perFolder;
    for (const PrefabPaths::Table* table : {&base, &pack}) {
        for (const auto& [name, path] : *table) {
            // The folder is everything before the last slash: Level23/Enemies/173_Level23Poker1
            // counts towards Level23/Enemies.
            perFolder[path.substr(0, path.rfind('/'))] += 1;
        }
    }
    // The first seven folders add up to the 244 base paths and the Level folders to the 306 pack
    // paths, so a new path changes a count here as well as a total above.
    const std::map<std::string, int> expectedFolders = {
        {"Core", 11},           {"Pickups", 4},         {"Arrows", 4},          {"Midground", 22},
        {"Explosions", 10},     {"Ground", 17},         {"Enemies", 176},       {"Level23/Enemies", 19},
        {"Level25/Enemies", 24}, {"Level26/Enemies", 15}, {"Level28/Enemies", 18}, {"Level30/Enemies", 19},
        {"Level32/Enemies", 13}, {"Level34/Enemies", 24}, {"Level37/Enemies", 15}, {"Level40/Enemies", 29},
        {"Level42/Enemies", 15}, {"Level44/Enemies", 22}, {"Level46/Enemies", 19}, {"Level48/Enemies", 32},
        {"Level50/Enemies", 19}, {"Level52/Enemies", 23},
    };
    EXPECT_EQ(expectedFolders, perFolder);
    EXPECT_EQ("Level23/Enemies/173_Level23Poker1", pack.Get(PrefabName::EnemyPoker1));
    EXPECT_EQ("Level32/Enemies/277_Level32_Lever", pack.Get(PrefabName::EnemyLv32VerticalLever));
    EXPECT_EQ("Level37/Enemies/306_Level37_Forward", pack.Get(PrefabName::EnemyLv37Forward5Tile));
    // The file name speaks of Level50 but the folder is Level52, so the folder cannot be worked
    // out from the name.
    EXPECT_EQ("Level52/Enemies/603_Level50_PipeIn", pack.Get(PrefabName::Bean_603_Level50_PipeIn));
    // These names exist in the enumeration but have no path in either table, so looking one up by
    // Get without a check would miss.
    for (PrefabName none :
         {PrefabName::Wyrm, PrefabName::Super, PrefabName::GroundTileLeft, PrefabName::Lv37Pillar,
          PrefabName::Second_Enemy_628_Level52_Dapao, PrefabName::Null}) {
        EXPECT_FALSE(base.ContainsKey(none) || pack.ContainsKey(none));
    }
}

TEST_F(PoolTableTest, ShippedPathListsAreTheBuiltInTables) {
    BufferManager::PathTable shipped;
    PoolLists::ParsePathList(PoolLists::ReadText(PoolLists::kPathList), shipped);
    // Counted before the second list is added to the same table.
    EXPECT_EQ(PrefabPaths::prefabPaths().Count(), shipped.Count());
    // A repeated name would throw here, so getting past this call shows that the two lists share
    // none.
    PoolLists::ParsePathList(PoolLists::ReadText(PoolLists::kPathListNew), shipped);  // no name in both
    for (const PrefabPaths::Table* table : {&PrefabPaths::prefabPaths(), &PrefabPaths::prefabPathsNew()}) {
        for (const auto& [name, path] : *table) {
            EXPECT_EQ(path, shipped.Get(name)) << engine::EnumToString(name);
        }
    }
    // 244 + 306 = 550. With every built-in entry found above, the equal count rules out further
    // names in the lists.
    EXPECT_EQ(550, shipped.Count());
}

}  // namespace
}  // namespace game
