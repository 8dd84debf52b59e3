#include "render/textures/WorldTextureLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "MaterialFixture.h"
#include "engine/assets/Resources.h"
#include "framework/ResourceCache.h"

namespace game {
namespace {

// World pictures by level: levels 1 and 2 have show and thumbnail entries; which files exist
// and which levels' content is present is set per case.
class WorldTextureLoaderTest : public testing::MaterialFixture {
protected:
    void SetUp() override {
        MaterialFixture::SetUp();
        WorldTextureLoader::IsLevelFlagSet = [this](int32_t level) { return present.contains(level); };
    }
    void TearDown() override {
        WorldTextureLoader::IsLevelFlagSet = nullptr;
        MaterialFixture::TearDown();
    }
    void FilesMode() {
        MaterialManager* m = MakeManager(true);
        m->strWorldShowTextures = {"World/show1.png|4|4", "World/show2.png|4|4"};
        m->strWorldThumbnailTextures = {"World/thumb1.png|4|4", "World/thumb2.png|4|4"};
        Enable(m);
        ASSERT_TRUE(MaterialManager::m_materialManager()->IsReadQtx());
    }
    void WriteImage(const std::string& relative) {
        std::filesystem::create_directories((data.Path() / relative).parent_path());
        engine::PngImage image{4, 4, std::vector<uint8_t>(64, 255)};
        ASSERT_TRUE(engine::PngFile::Write((data.Path() / relative).string(), image));
    }
    static WorldTextureLoader::TexturePtr Resource(const char* path) {
        return ResourceCache::Load<engine::Texture2D>(path);
    }

    std::set<int32_t> present;
};

// With the built-in arrays the show picture comes once the content is there, the thumbnail
// before; no file and no fallback is looked at.
TEST_F(WorldTextureLoaderTest, BuiltInPicturesFollowTheContentMark) {
    MaterialManager* m = MakeManager(false);
    m->WorldThumbnailTextures.push_back(std::make_shared<engine::Texture2D>("Thumb1", 8, 8));
    Enable(m);
    ASSERT_FALSE(m->IsReadQtx());
    EXPECT_EQ(WorldTextureLoader::GetWorldTexture(1, "Base/Texture/halloween_world")->name, "Thumb1");
    present = {1};
    EXPECT_EQ(WorldTextureLoader::GetWorldTexture(1, "Base/Texture/halloween_world")->name, "Show1");
}

// From files each missing picture falls to the next: the show file, the thumbnail file, then the
// caller's fallback for a level whose content is there and the default world for one without.
TEST_F(WorldTextureLoaderTest, MissingFilesFallBackInOrder) {
    FilesMode();
    const auto halloween = Resource("Base/Texture/halloween_world");
    const auto defaultWorld = Resource("Base/Texture/default_world");
    ASSERT_NE(halloween, nullptr);
    ASSERT_NE(defaultWorld, nullptr);
    present = {1, 2};
    EXPECT_EQ(WorldTextureLoader::GetWorldTexture(1, "Base/Texture/halloween_world"), halloween);
    EXPECT_EQ(WorldTextureLoader::GetWorldTexture(3, "Base/Texture/halloween_world"), defaultWorld);  // absent
    present = {};
    EXPECT_EQ(WorldTextureLoader::GetWorldTexture(1, "Base/Texture/halloween_world"), defaultWorld);

    WriteImage("World/thumb1.png");
    const auto thumbnail = WorldTextureLoader::GetWorldTexture(1, "Base/Texture/halloween_world");
    ASSERT_NE(thumbnail, nullptr);
    EXPECT_NE(thumbnail, defaultWorld);
    present = {1};
    EXPECT_EQ(WorldTextureLoader::GetWorldTexture(1, "Base/Texture/halloween_world"), thumbnail);  // no show file

    WriteImage("World/show1.png");
    const auto show = WorldTextureLoader::GetWorldTexture(1, "Base/Texture/halloween_world");
    EXPECT_NE(show, thumbnail);
    EXPECT_NE(show, halloween);
    EXPECT_EQ(WorldTextureLoader::GetWorldTexture(1, "Base/Texture/halloween_world"), show);  // the same until released
}

}  // namespace
}  // namespace game
