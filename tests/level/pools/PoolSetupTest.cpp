/*
 * Takes the pools from their text lists to filled buffers, with small resource files written for
 * each test. Enabling a BufferManager reads the path lists and loads the base list's templates,
 * mergeBuffers adds those of the world in GameManagerState::WorldNum, Initialize creates the
 * instances, and splitBuffers takes the world's share out again. Most of this state is static, so
 * files, world number and quality have to be set before the call that reads them. Failures show up
 * either as exceptions or as log lines, and the tests pin down which.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "diagnostics/DeviceQualityChecker.h"
#include "engine/assets/AssetFiles.h"
#include "engine/scene/Application.h"
#include "framework/AssetBundleCache.h"
#include "engine/scene/Material.h"
#include "engine/scene/Renderer.h"
#include "render/materials/MaterialManager.h"
#include "level/pools/PoolLists.h"
#include "level/pools/PoolsFixture.h"

namespace game {
namespace {

// A base list of a tile root, a ground tile and the ball, and a world 3 list of one enemy and the
// pickup particles, each with a template in a fresh resource root.
class PoolSetupTest : public testing::PoolsFixture {
protected:
    // The base set-up runs first because it resets the engine and the pools. A pool line reads
    // name, kind, size, so the base list asks for 3 + 2 + 1 = 6 instances. The files must be there
    // before Enable, which reads them.
    void SetUp() override {
        PoolsFixture::SetUp();
        Write("BufferInfo/geoBuffer0.txt", "101,8,3\n14,0,2\n103,10,1\n");
        Write("BufferInfo/geoBuffer3.txt", "17,4,2\n115,6,1\n");
        Write("PrefabInfo/prefabNameToPath.txt",
              "101,Core/00_root\n14,Ground/15_O\n103,Core/02_ball\n17,Enemies/01_enemyRiser\n");
        Write("PrefabInfo/prefabNameToPathNew.txt",
              "115,Explosions/1A_pickupExplosion\n116,Explosions/1B_pickupExplosionLight\n");
        for (const char* path : {"Core/00_root", "Ground/15_O", "Core/02_ball", "Enemies/01_enemyRiser"}) {
            Write(std::string("Base/World/") + path + ".prefab", R"({"type": "GameObject", "name": "T"})");
        }
        // The two pickup templates get different root names, so a test can tell which file a
        // template was loaded from.
        Write("Base/World/Explosions/1A_pickupExplosion.prefab", R"({"type": "GameObject", "name": "Big"})");
        Write("Base/World/Explosions/1B_pickupExplosionLight.prefab",
              R"({"type": "GameObject", "name": "Light"})");
    }
    // The quality is static and would carry over into later tests, so it goes back to High
    // whatever the test chose.
    void TearDown() override {
        DeviceQualityChecker::SetDeviceQuality(DeviceQuality::High);
        PoolsFixture::TearDown();
    }
    // Adding the component is enough to run the set-up: the templates are loaded, or the failure
    // logged, by the time this returns.
    static BufferManager* Enable() {
        return engine::GameObject::Create("Pools")->AddComponent<BufferManager>();
    }
};

TEST(PoolLists, LinesEndAtEveryBreakAndNumbersAllowBlanks) {
    const std::vector<PoolLists::Entry> lf = PoolLists::ParsePoolList("17,4,12\n20,4,3\n");
    // Covers CR LF, a lone CR without a final break, empty lines, blanks and tabs around numbers,
    // a plus sign and a surplus fourth field. All must give the same two entries.
    for (const char* text : {"17,4,12\r\n20,4,3\r\n", "17,4,12\r20,4,3", "\n\n17,4,12\n\n\r\n20,4,3\n",
                             " 17 , 4 ,\t12\n+20,4,3,extra\n"}) {
        const std::vector<PoolLists::Entry> entries = PoolLists::ParsePoolList(text);
        ASSERT_EQ(2u, entries.size()) << text;
        EXPECT_EQ(PrefabName::Riser, entries[0].name);
        EXPECT_EQ(PrefabType::Enemy, entries[0].kind);
        EXPECT_EQ(12, entries[0].size);
        EXPECT_EQ(PrefabName::Crusher, entries[1].name);
    }
    // In turn: a missing size, a line of blanks (unlike an empty line, which is skipped), a size
    // that is no number, a name listed twice, and a size beyond the 32-bit range.
    for (const char* bad : {"17,4\n", "   \n", "17,4,x\n", "17,4,12\n17,4,3\n", "17,4,99999999999\n"}) {
        EXPECT_THROW(PoolLists::ParsePoolList(bad), engine::Exception) << bad;
    }
    EXPECT_EQ(1, PoolLists::ParseNameToKind("17,4\n").Count());  // the kinds need two fields only
}

TEST(PoolLists, PathsAreTakenAsWrittenAndNamedOnce) {
    BufferManager::PathTable paths;
    // Only the number tolerates blanks: the space after the comma stays part of the path, while
    // the third field is dropped.
    PoolLists::ParsePathList("103, Core/02_ball,ignored\n", paths);
    EXPECT_EQ(" Core/02_ball", paths.Get(PrefabName::Ball));
    // Parses into the same table as before, so 101 is added and 103 then collides with the entry
    // already there.
    EXPECT_THROW(PoolLists::ParsePathList("101,Core/00_root\n103,Core/x\n", paths),
                 engine::ArgumentException);
    EXPECT_TRUE(paths.ContainsKey(PrefabName::Root));  // the lines before the failure stay
}

TEST_F(PoolSetupTest, EnablingLoadsTheBaseTemplatesOnceAndInitializeFillsWhatApplies) {
    Enable();
    ASSERT_TRUE(BufferManager::HasPrefabs());
    EXPECT_EQ(14, BufferManager::Prefabs().Count());
    EXPECT_TRUE(static_cast<bool>(BufferManager::Prefabs().Get(PrefabType::Root).Get(PrefabName::Root)));
    // Four lines from the first path list and two from the second, held in one table.
    EXPECT_EQ(6, BufferManager::prefabPathsOnLoad().Count());
    // An empty template serves as a marker: it would be gone if the next call built the catalogue
    // anew.
    BufferManager::Prefabs().Get(PrefabType::Enemy).Add(PrefabName::Wyrm, BufferManager::Template{});
    BufferManager::LoadPrefabByLevel(0);  // again, with a world's template filed: nothing is made anew
    EXPECT_NE(nullptr, BufferManager::Prefabs().Get(PrefabType::Enemy).Find(PrefabName::Wyrm));
    // Held as a Ref because it turns false once its object is destroyed, where a plain pointer
    // would dangle. The check comes after an engine step.
    engine::Ref<engine::GameObject> second = Enable()->gameObject();
    engine::Engine::Step(0.02f);
    EXPECT_FALSE(second);  // a second component's object is destroyed
    // Switches on the summary line that is looked for in the log below.
    BufferManager::debugPreBuffering = true;
    BufferManager::Initialize();
    // The sizes of the base list added up, 3 + 2 + 1, from its three pools.
    EXPECT_EQ(6, BufferManager::totalGeosCreated);
    EXPECT_TRUE(log.Contains("BFMN: DEBUG: PrefBuffered 6 geos of 3 types"));
    // Emptied so that the search below sees the second Initialize alone. That call finds the pools
    // filled, sets the count back to 0 and writes no summary.
    log.Clear();
    BufferManager::Initialize();
    EXPECT_EQ(0, BufferManager::totalGeosCreated);
    EXPECT_FALSE(log.Contains("PrefBuffered"));
    EXPECT_NE(nullptr, BufferManager::GetGeo(PrefabType::General, PrefabName::Ball));
}

TEST_F(PoolSetupTest, FillingANameWithoutAPoolRaisesWithTheWorldAndProgress) {
    Enable();
    try {
        BufferManager::FillBuffer(PrefabName::Wyrm);
        // FAIL returns from the test instead of throwing, so it does not end up in the handler
        // below.
        FAIL() << "expected the FillBuffer error";
    } catch (const engine::Exception& failure) {
        // Position 0 means the message must begin with this text. The number after FillBuffer is 0
        // here, where the pool is missing, and 1 in the test below, where creating an instance
        // fails.
        EXPECT_EQ(0u, std::string(failure.what()).find("===>FillBuffer==>0==>name:Wyrm==>worldNum:1:0==>"));
    }
}

TEST_F(PoolSetupTest, AWorldTemplateThatCannotBeLoadedFailsItsFillAtTheFirstInstance) {
    Write("BufferInfo/geoBuffer4.txt", "20,4,2\n");  // Crusher: no path in the lists
    Enable();
    // mergeBuffers takes no argument and goes by this number, so it has to be set first.
    GameManagerState::WorldNum = 4;
    // A missing path is only logged at this point; the pool is still added, and the error waits
    // until Initialize tries to fill it.
    BufferManager::mergeBuffers();
    EXPECT_TRUE(log.Contains("bc === cannot find Crusher"));
    try {
        BufferManager::Initialize();
        FAIL() << "expected the FillBuffer error";
    } catch (const engine::Exception& failure) {
        // The message of the inner failure is appended to that of the outer one, so the text leads
        // from FillBuffer down to CreateGeo.
        EXPECT_EQ(0u, std::string(failure.what())
                          .find("===>FillBuffer==>1==>name:Crusher==>worldNum:4:0==>"
                                "===>GeoBuffer.CreateGeo==>0==>PrefabName:Crusher"));
    }
}

TEST_F(PoolSetupTest, PickupParticlesTakeTheLighterTemplateOnTheLowestQuality) {
    Enable();
    GameManagerState::WorldNum = 3;
    // Must come before the merge, since the template is chosen while the world's templates are
    // loaded.
    DeviceQualityChecker::SetDeviceQuality(DeviceQuality::Pour);
    BufferManager::mergeBuffers();
    const auto& particles = BufferManager::Prefabs().Get(PrefabType::Particles);
    ASSERT_TRUE(static_cast<bool>(particles.Get(PrefabName::Particles_PickupBig)));
    // The key stays Particles_PickupBig and only the asset behind it changes, so code that asks
    // for the pool by name needs no knowledge of the quality.
    EXPECT_EQ("Light", particles.Get(PrefabName::Particles_PickupBig).asset->root().name);
}

TEST_F(PoolSetupTest, KindsWithoutACatalogueMapAreReportedAndFillWithTheGroundTile) {
    // Replaces the base list from SetUp, and so has to come before Enable. Kind 3 has no map among
    // the catalogue's 14.
    Write("BufferInfo/geoBuffer0.txt", "101,8,1\n14,0,1\n74,3,1\n");  // Speed.Speed
    Enable();
    EXPECT_TRUE(log.Contains("Cannot findSpeed:Speed"));
    // The missing template does not stop the fill: it is logged, and the list's ground tile stands
    // in for it.
    BufferManager::Initialize();
    EXPECT_TRUE(log.Contains("BFMN: ERROR: Prefab Speed.Speed is NOT defined in OnEnable()!"));
    BufferManager::LoadPrefabByLevel(0);  // again: nothing changes
    EXPECT_EQ(14, BufferManager::Prefabs().Count());
}

TEST_F(PoolSetupTest, MissingOrMalformedListsFailTheirRead) {
    // No list 9 has been written yet, so the file itself is missing; the next read finds it but
    // fails on its line of blanks.
    EXPECT_THROW(BufferManager::GetLevelBufferByLevelOnLoad(9), engine::IOException);
    Write("BufferInfo/geoBuffer9.txt", "17,4,2\n  \n");
    EXPECT_THROW(BufferManager::GetLevelBufferByLevelOnLoad(9), engine::FormatException);
    // 101 is already in the first path list. Both lists go into one table, so a name may occur in
    // just one of them.
    Write("PrefabInfo/prefabNameToPathNew.txt", "101,Core/again\n");
    Enable();  // the engine logs the failure of the callback; the set-up stops before the templates
    EXPECT_TRUE(log.Contains("An item with the same key has already been added: '101,Core/again'"));
    EXPECT_FALSE(BufferManager::HasPrefabs());
}

// Pack templates are looked for under the pack root by the path their list gives; the build mode
// takes the built-in tables' paths instead, and a name in none of them has no template.
TEST_F(PoolSetupTest, TemplatesLoadFromTheirRootByTheModesPaths) {
    // Gives Root a path that differs from the built-in Core/00_root, and both files exist, so the
    // loaded name shows which table was used.
    Write("PrefabInfo/prefabNameToPath.txt",
          "101,Core/listedRoot\n14,Ground/15_O\n103,Core/02_ball\n17,Enemies/01_enemyRiser\n");
    Write("PrefabInfo/prefabNameToPathNew.txt", "251,Level23/Enemies/173_Level23Poker1\n");
    Write("Base/World/Core/listedRoot.prefab", R"({"type": "GameObject", "name": "Listed"})");
    Write("Base/World/Core/00_root.prefab", R"({"type": "GameObject", "name": "BuiltIn"})");
    // The same path exists under both roots with different names, which proves that a pack name is
    // read from the pack root.
    Write("Pack/World/Level23/Enemies/173_Level23Poker1.prefab", R"({"type": "GameObject", "name": "Pack"})");
    Write("Base/World/Level23/Enemies/173_Level23Poker1.prefab", R"({"type": "GameObject", "name": "Base"})");
    Enable();
    // An empty template has no asset to dereference, so it is turned into the word none first.
    auto rootName = [](PrefabName name) {
        const BufferManager::Template loaded = BufferManager::GetRrefabByEnum(name);
        return loaded ? loaded.asset->root().name : std::string("none");
    };
    EXPECT_EQ("Listed", rootName(PrefabName::Root));
    EXPECT_EQ("Pack", rootName(PrefabName::EnemyPoker1));
    EXPECT_FALSE(BufferManager::GetRrefabByEnum(PrefabName::EnemyPoker1).sharedMaterials);  // not from a bundle
    log.Clear();
    EXPECT_EQ("none", rootName(PrefabName::EnemyPoker2Left));  // a pack name the lists do not hold
    EXPECT_TRUE(log.Contains("bc === cannot find EnemyPoker2Left"));

    // Set after Enable and still effective, because the mode is looked at when a template is asked
    // for.
    BufferManager::IsBuildMode = true;
    EXPECT_EQ("BuiltIn", rootName(PrefabName::Root));
    EXPECT_EQ("Pack", rootName(PrefabName::EnemyPoker1));
    log.Clear();
    EXPECT_EQ("none", rootName(PrefabName::Wyrm));
    EXPECT_TRUE(log.Contains("bc === cannot find Wyrm"));
}

// With world pictures read from downloaded files, a pack template comes from its bundle and is
// marked so that each of its instances takes the shared materials; leaving its world closes it.
TEST_F(PoolSetupTest, APackTemplateFromDownloadedFilesComesFromItsBundleMarkedForTheSharedMaterials) {
    Write("PrefabInfo/prefabNameToPathNew.txt", "251,Level23/Enemies/173_Level23Poker1\n");
    // The process id keeps test processes that run at the same time out of each other's folder.
    const std::filesystem::path data = std::filesystem::temp_directory_path() /
                                       ("pools_bundle_" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    // Set before the bundle's path is built from ResourcesDir and before anything is loaded.
    engine::Application::SetPersistentDataPath(data.string());
    const std::filesystem::path bundle =
        AssetBundleCache::ResourcesDir() + "Pack/World/Level23/Enemies/173_Level23Poker1.ab";
    std::filesystem::create_directories(bundle.parent_path());
    // No loose pack prefab is written in this test, so the name FromBundle can come from this
    // archive alone.
    engine::testing::WriteZip(bundle, {{"173_Level23Poker1.prefab", R"({"type": "GameObject", "name": "FromBundle"})"}});
    engine::GameObject::Create("Materials")->AddComponent<MaterialManager>();  // no built-in world pictures
    Enable();
    const BufferManager::Template loaded = BufferManager::GetRrefabByEnum(PrefabName::EnemyPoker1);
    ASSERT_TRUE(loaded);
    EXPECT_EQ("FromBundle", loaded.asset->root().name);
    EXPECT_TRUE(loaded.sharedMaterials);

    // A world that adds the template from its bundle closes the bundle when it is left.
    Write("BufferInfo/geoBuffer23.txt", "251,4,1\n");
    GameManagerState::WorldNum = 23;
    BufferManager::mergeBuffers();
    ASSERT_TRUE(AssetBundleCache::IsCached("Pack/World/Level23/Enemies/173_Level23Poker1"));
    BufferManager::splitBuffers();
    EXPECT_FALSE(AssetBundleCache::IsCached("Pack/World/Level23/Enemies/173_Level23Poker1"));
    GameManagerState::WorldNum = 1;
    // The bundle cache, the materials and the data path are shared by the whole process, so they
    // are put back here; the bundles are unloaded before their folder is deleted.
    AssetBundleCache::Unload("Pack/");
    MaterialManager::ResetForTests();
    engine::Application::SetPersistentDataPath("");
    std::filesystem::remove_all(data);
}

// Bundle templates draw with the game's shared materials: exact names only, and among objects of
// one name only the one visited last.
TEST_F(PoolSetupTest, BundleMaterialsAreSwappedForTheSharedOnesByExactName) {
    std::map<MaterialName, std::shared_ptr<engine::Material>> shared;
    for (MaterialName name : {MaterialName::Enemy, MaterialName::General, MaterialName::Props}) {
        // The prefix sets the shared materials' names apart from those in the template, so a name
        // check shows whether a swap took place.
        shared[name] = std::make_shared<engine::Material>("shared " + engine::EnumToString(name), nullptr);
        MaterialManager::Materials().Add(name, shared[name]);
    }
    auto* root = engine::GameObject::Create("root");
    // Hangs a new object with a mesh renderer under the parent; a null material name leaves the
    // renderer without a material.
    auto part = [](engine::Transform* parent, const char* name, const char* material) {
        auto* object = engine::GameObject::Create(name);
        object->transform()->SetParent(parent, false);
        auto* renderer = object->AddComponent<engine::MeshRenderer>();
        if (material != nullptr) {
            renderer->SetSharedMaterial(std::make_shared<engine::Material>(material, nullptr));
        }
        return renderer;
    };
    engine::Renderer* enemy = part(root->transform(), "body", "5_Enemy");
    // Sits one level deeper than the other parts, so the swap has to walk the whole tree and not
    // just the root's children.
    engine::Renderer* general = part(enemy->gameObject()->transform(), "trim", "1A_General");
    engine::Renderer* props = part(root->transform(), "cap", "15_mogu");
    // Differs from 5_Enemy only in the case of one letter and must keep its own material.
    engine::Renderer* otherCase = part(root->transform(), "eye", "5_enemy");
    engine::Renderer* bare = part(root->transform(), "bare", nullptr);
    // Two siblings share name and material; only the second, visited last, gets the shared one.
    engine::Renderer* firstTwin = part(root->transform(), "twin", "5_Enemy");
    engine::Renderer* lastTwin = part(root->transform(), "twin", "5_Enemy");

    BufferManager::ApplyPrefabMaterials(root);
    EXPECT_EQ(enemy->sharedMaterial(), shared[MaterialName::Enemy]);
    EXPECT_EQ(general->sharedMaterial(), shared[MaterialName::General]);
    EXPECT_EQ(props->sharedMaterial(), shared[MaterialName::Props]);
    EXPECT_EQ(otherCase->sharedMaterial()->name, "5_enemy");
    EXPECT_EQ(bare->sharedMaterial(), nullptr);
    EXPECT_EQ(firstTwin->sharedMaterial()->name, "5_Enemy");
    EXPECT_EQ(lastTwin->sharedMaterial(), shared[MaterialName::Enemy]);
    // A null root has to be accepted without an error.
    BufferManager::ApplyPrefabMaterials(nullptr);
    MaterialManager::Materials().Clear();
}

}  // namespace
}  // namespace game
