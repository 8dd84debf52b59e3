/*
 * Sets up the material manager at three device qualities and checks the shaders, flags and
 * textures that result. The manager's state is static, so a test that wants a second fresh set-up
 * resets it by hand. MakeManager builds a manager whose lists and master materials can still be
 * changed; Enable then runs its set-up, so changes meant for the set-up come between the two.
 * Passing true to MakeManager selects textures from files, passing false the built-in ones.
 */
#include "render/materials/MaterialManager.h"

#include <gtest/gtest.h>

#include "MaterialFixture.h"

namespace game {
namespace {

using M = MaterialName;
using testing::MaterialFixture;

class MaterialManagerTest : public MaterialFixture {};

TEST_F(MaterialManagerTest, EachQualityPutsItsShadersOnTheSharedMaterials) {
    struct Case {
        DeviceQuality quality;
        std::vector<std::pair<M, const char*>> shaders;
        bool lit;
        bool full;
    };
    // Expected shader for each material at each quality. The string "Scene" stands in the table
    // where that quality assigns no shader of its own: Pour does so for the ball, and the quality
    // change test below shows the ball keeping its earlier shader.
    const Case cases[] = {
        {DeviceQuality::High,
         {{M::Enemy, "litEnemy"},
          {M::Fragile, "transparent"},
          {M::FragileActive, "unlit"},
          {M::Finish, "transparent"},
          {M::BallInner, "fullBallInner"},
          {M::Pickup, "fullPickup"},
          {M::Ball, "litBallGeo"},
          {M::BallQuad, "Scene"},
          {M::General, "Scene"}},
         true,
         true},
        {DeviceQuality::Low,
         {{M::Enemy, "litEnemy"},
          {M::Pickup, "litPickup"},
          {M::Fragile, "transparent"},
          {M::FragileActive, "unlit"},
          {M::Finish, "transparent"},
          {M::BallInner, "basicBallInner"},
          {M::Ball, "litBallGeo"},
          {M::BallQuad, "Scene"}},
         true,
         false},
        {DeviceQuality::Pour,
         {{M::Pickup, "unlit"},
          {M::Enemy, "unlit"},
          {M::Fragile, "unlit"},
          {M::FragileActive, "unlit"},
          {M::Finish, "unlit"},
          {M::BallInner, "basicBallInner"},
          {M::BallQuad, "unlitBallQuad"},
          {M::Ball, "Scene"},
          {M::Midground, "Scene"}},
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.quality));
        // The static state of the round before must go first, or its materials would carry shaders
        // and floats over. The quality has to be set before Enable, because the set-up picks
        // shaders by it.
        MaterialManager::ResetForTests();
        engine::Engine::Reset();
        DeviceQualityChecker::SetDeviceQuality(c.quality);
        Enable(MakeManager(false));
        for (const auto& [name, shader] : c.shaders) {
            EXPECT_EQ(Mat(name)->shader, ShaderNamed(shader)) << engine::EnumToString(name);
        }
        EXPECT_EQ(MaterialManager::usingLitShaders, c.lit);
        EXPECT_EQ(MaterialManager::usingGeoBall, c.lit);
        EXPECT_EQ(MaterialManager::usingFullShaders, c.full);
        // Low and Pour start from fresh materials here, so the float is absent; after a change
        // from High it would still be there, as the next test shows.
        EXPECT_EQ(Mat(M::Pickup)->HasFloat("_Gloss"), c.quality == DeviceQuality::High);
    }
}

TEST_F(MaterialManagerTest, AQualityChangeKeepsWhatTheNewQualityDoesNotSet) {
    Enable(MakeManager(false));
    ASSERT_FLOAT_EQ(Mat(M::Pickup)->GetFloat("_Gloss"), 0.05f);
    DeviceQualityChecker::SetDeviceQuality(DeviceQuality::Low);
    MaterialManager::ResetByQuality();
    // Low swaps the pickup's shader on the same material but sets no gloss, so the 0.05 from High
    // stays.
    EXPECT_FLOAT_EQ(Mat(M::Pickup)->GetFloat("_Gloss"), 0.05f);
    EXPECT_EQ(Mat(M::Pickup)->shader, ShaderNamed("litPickup"));
    DeviceQualityChecker::SetDeviceQuality(DeviceQuality::Pour);
    MaterialManager::ResetByQuality();
    // Pour names no shader for the ball. It keeps the lit one, although usingLitShaders has turned
    // false.
    EXPECT_EQ(Mat(M::Ball)->shader, ShaderNamed("litBallGeo"));
    EXPECT_EQ(Mat(M::BallQuad)->shader, ShaderNamed("unlitBallQuad"));
    EXPECT_FALSE(MaterialManager::usingLitShaders);
}

TEST_F(MaterialManagerTest, TheFirstManagerLivesOnAndSetsUpOnce) {
    MaterialManager* first = Enable(MakeManager(false));
    const auto general = Mat(M::General);
    // The swapped master is a probe: a second set-up would make General from "Other", so an
    // unchanged pointer shows that TrySetup did nothing.
    first->generalMasterMaterial = std::make_shared<engine::Material>("Other", nullptr);
    MaterialManager::TrySetup();
    EXPECT_EQ(Mat(M::General), general);

    MaterialManager* second = Enable(MakeManager(false));
    // The Ref lets the test ask about the second object after the engine has destroyed it, which
    // is checked after a step.
    const engine::Ref<engine::GameObject> secondObject(second->gameObject());
    engine::Engine::Step(0.1f);
    EXPECT_FALSE(secondObject.alive());
    EXPECT_EQ(MaterialManager::m_materialManager(), first);
    EXPECT_EQ(Mat(M::General), general);

    // With the flag cleared, the set-up runs again and reads the swapped master of the first
    // manager. This shows that isSetup is what held it back above.
    MaterialManager::isSetup = false;
    MaterialManager::TrySetup();
    EXPECT_EQ(Mat(M::General)->name, "Other");
}

TEST_F(MaterialManagerTest, SlotsThatShareATextureReadTheSameOne) {
    Enable(MakeManager(false));
    const TextureSet set = MaterialManager::WorldTextureSet(3);
    // Each group reads one texture, named by its kind and the theme index: set 3 gives "Enemy3" to
    // five slots.
    const struct {
        std::vector<M> names;
        const char* texture;
    } groups[] = {
        {{M::Laser, M::Portal, M::Particle, M::BallTrail, M::Enemy}, "Enemy3"},
        {{M::Pickup, M::Fragile, M::Midground}, "Fragile3"},
        {{M::Finish, M::FragileActive}, "FragileActive3"},
        {{M::BallQuad}, "BallQuad3"},
        {{M::General}, "General3"},
        {{M::Mover}, "Mover3"},
        {{M::MoverAuto}, "MoverAuto3"},
        {{M::Background}, "Background3"},
    };
    for (const auto& group : groups) {
        for (const M name : group.names) {
            ASSERT_NE(set.Get(name), nullptr) << engine::EnumToString(name);
            EXPECT_EQ(set.Get(name)->name, group.texture) << engine::EnumToString(name);
        }
    }
    // Cleared so that the count covers just the two lookups below, which find nothing and log two
    // messages between them, at either level.
    log.Clear();
    EXPECT_EQ(set.Get(M::Ball), nullptr);
    EXPECT_EQ(Mat(M::LaserSafe), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Warning) + log.Count(engine::LogType::Log), 2);
}

TEST_F(MaterialManagerTest, ApplyTextureShowsASetOnEveryTexturedMaterial) {
    Enable(MakeManager(false));
    MaterialManager::ApplyTexture(5);
    EXPECT_EQ(MaterialManager::currentBallIndex, 5);
    EXPECT_EQ(Mat(M::Laser)->mainTexture()->name, "Enemy5");
    EXPECT_EQ(Mat(M::Midground)->mainTexture()->name, "Fragile5");
    EXPECT_EQ(Mat(M::Background)->mainTexture()->name, "Background5");
    // The ball has no slot in a texture set, so applying one leaves it without a texture.
    EXPECT_EQ(Mat(M::Ball)->mainTexture(), nullptr);
}

TEST_F(MaterialManagerTest, FromFilesOnlyTwoSetsOfTexturesExist) {
    MaterialManager* m = MakeManager(true);
    m->strWorldMovers.front() = "Mover/0.png|256|128";
    m->strWorldMovers.back() = "Mover/74.png|512|512";
    Enable(m);
    EXPECT_TRUE(MaterialManager::bWorkInSpecTexture);
    EXPECT_TRUE(m->IsReadQtx());
    const auto second = MaterialManager::WorldTextureSet(1);
    // Themes from 1 upwards all answer with the textures of theme 1, since files are read into two
    // reusable sets rather than one per theme.
    for (int32_t t = 2; t < kThemes; ++t) {
        EXPECT_EQ(MaterialManager::WorldTextureSet(t).Get(M::General), second.Get(M::General));
        EXPECT_EQ(MaterialManager::WorldTextureSet(t).Get(M::Background), second.Get(M::Background));
    }
    EXPECT_NE(MaterialManager::WorldTextureSet(0).Get(M::General), second.Get(M::General));
    // The second set takes its size from the last mover record, 512 by 512, not from the 256 by
    // 128 of the first.
    const auto mover = second.Get(M::Mover);
    EXPECT_EQ(mover->width(), 512);
    EXPECT_EQ(mover->height(), 512);
    EXPECT_FALSE(engine::GpuTextures::Of(mover)->mipChain);
    EXPECT_EQ(MaterialManager::textuenamelist()[4][74], "Mover/74.png");
}

TEST_F(MaterialManagerTest, MalformedEntriesAndSurplusImageRecordsAreLoggedNotTrusted) {
    MaterialManager* m = MakeManager(true, 8, 8);
    // "wide" is no number and the height is missing, so the record is logged; the width checked
    // below is still the 8 given to MakeManager.
    m->strWorldGenerals.back() = "General/74.png|wide";
    // Sixty records are offered and 53 are kept, so index 52 holds the last one, "Show/52.png",
    // and the surplus is reported in the log.
    for (int32_t i = 0; i < 60; ++i) {
        m->strWorldShowTextures.push_back("Show/" + std::to_string(i) + ".png|16|16");
        m->strWorldThumbnailTextures.push_back("Thumb/" + std::to_string(i) + ".png|4|4");
    }
    Enable(m);
    EXPECT_EQ(MaterialManager::textuewidthlist()[1], 8);
    EXPECT_TRUE(log.Contains("General/74.png|wide"));
    EXPECT_EQ(MaterialManager::m_worldShowQtxPaths().Length(), 53);
    EXPECT_EQ(MaterialManager::m_worldShowQtxPaths()[52].Value().m_savePath, "Show/52.png");
    EXPECT_EQ(MaterialManager::m_worldThumbnailQtxPaths()[0].Value().m_width, 4);
    EXPECT_TRUE(log.Contains("only the first 53"));
}

}  // namespace
}  // namespace game
