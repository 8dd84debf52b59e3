#include "render/textures/WorldTextureLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "MaterialFixture.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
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

    void WritePicture(const std::string& name) {
        ASSERT_TRUE(engine::PngFile::Write((data.Path() / name).string(),
                                           {4, 4, std::vector<uint8_t>(64, 7)}));
    }
    static void Records(int32_t level, const std::string& show, const std::string& thumbnail) {
        MaterialManager::m_worldShowQtxPaths()[level - 1] = QtxPathData(show + "|4|4");
        MaterialManager::m_worldThumbnailQtxPaths()[level - 1] = QtxPathData(thumbnail + "|4|4");
    }
    static std::string ShowPictureName(int32_t level) {
        const auto texture = WorldTextureLoader::GetShowPicture(level);
        return texture == nullptr ? std::string("none") : texture->name;
    }

    std::set<int32_t> present;
};

// With the built-in arrays the show picture comes once the content is there, the thumbnail
// before; no file and no fallback is looked at.
TEST_F(WorldTextureLoaderTest, BuiltInPicturesFollowTheContentMark) {
    MaterialManager* m = MakeManager(false);
    for (int32_t level = 1; level <= 36; ++level) {
        m->WorldThumbnailTextures.push_back(std::make_shared<engine::Texture2D>("Thumb" + std::to_string(level), 8, 8));
    }
    Enable(m);
    ASSERT_FALSE(m->IsReadQtx());
    EXPECT_EQ(WorldTextureLoader::GetWorldTexture(1, "Base/Texture/halloween_world")->name, "Thumb1");
    EXPECT_EQ(WorldTextureLoader::GetWorldTexture(0, "Base/Texture/halloween_world")->name, "Thumb36");
    EXPECT_EQ(WorldTextureLoader::GetWorldTexture(-3, "Base/Texture/halloween_world")->name, "Thumb36");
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

// The show picture does not ask whether the level's content is present (nothing here says it
// is): the downloaded show file, the thumbnail file, the default, in that order.
TEST_F(WorldTextureLoaderTest, TheShowPictureTakesTheFirstFileThereIsThenTheDefault) {
    Records(3, "show3.png", "thumb3.png");
    Records(36, "show36.png", "thumb36.png");
    WritePicture("show36.png");
    struct Case {
        const char* what;
        std::vector<std::string> files;
        int32_t level;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {"both files", {"show3.png", "thumb3.png"}, 3, "show3.png"},
        {"only the thumbnail", {"thumb3.png"}, 3, "thumb3.png"},
        {"no file", {}, 3, "default_world"},
        {"no level", {"show3.png"}, 0, "default_world"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NativeTextureLoader::ResetForTests();
        std::filesystem::remove(data.Path() / "show3.png");
        std::filesystem::remove(data.Path() / "thumb3.png");
        for (const std::string& file : c.files) {
            WritePicture(file);
        }
        EXPECT_EQ(ShowPictureName(c.level), c.shown);
    }
}

// A release drops both of the level's decoded files only for a real level in files mode; every
// release sweeps what nothing holds any more. Then the level's files are decoded anew.
TEST_F(WorldTextureLoaderTest, AReleaseDropsTheLevelsFilesOnlyInFilesModeAndAlwaysSweeps) {
    FilesMode();
    MaterialManager* m = MaterialManager::m_materialManager();
    WriteImage("World/show1.png");
    WriteImage("World/thumb1.png");
    WriteImage("World/thumb2.png");
    const auto builtIn = std::make_shared<engine::Texture2D>("Show1", 8, 8);
    std::filesystem::create_directories(data.Path() / "Resources");
    std::ofstream(data.Path() / "Resources" / "Leftover.txt") << "left over";
    engine::Resources::AddRoot(data.Path() / "Resources");
    struct Case {
        const char* what;
        bool filesMode;
        int32_t level;
        bool dropped;
    };
    const std::vector<Case> cases = {
        {"files mode, level 1", true, 1, true},
        {"files mode, level 0", true, 0, false},
        {"files mode, level -3", true, -3, false},
        {"built-in pictures, level 1", false, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NativeTextureLoader::ResetForTests();
        m->WorldShowTextures.clear();
        ASSERT_TRUE(m->IsReadQtx());
        present = {1};
        const auto show = WorldTextureLoader::GetWorldTexture(1, "Base/Texture/halloween_world");
        present = {};
        const auto thumbnail = WorldTextureLoader::GetWorldTexture(1, "Base/Texture/halloween_world");
        const auto other = WorldTextureLoader::GetWorldTexture(2, "Base/Texture/halloween_world");
        auto& cache = NativeTextureLoader::textureCache();
        ASSERT_TRUE(cache.ContainsKey("World/show1.png") && cache.ContainsKey("World/thumb1.png"));
        if (!c.filesMode) {
            m->WorldShowTextures = {builtIn};
        }
        // A resource nothing holds any more, which only the sweep lets go.
        const std::weak_ptr<engine::TextAsset> leftover = engine::Resources::Load<engine::TextAsset>("Leftover");
        ASSERT_FALSE(leftover.expired());

        WorldTextureLoader::ReleaseWorldTextures(c.level);
        EXPECT_TRUE(leftover.expired());
        EXPECT_EQ(cache.ContainsKey("World/show1.png"), !c.dropped);
        EXPECT_EQ(cache.ContainsKey("World/thumb1.png"), !c.dropped);
        EXPECT_TRUE(cache.ContainsKey("World/thumb2.png"));  // another level's file stays
        m->WorldShowTextures.clear();
        present = {1};
        EXPECT_EQ(WorldTextureLoader::GetWorldTexture(1, "Base/Texture/halloween_world") == show, !c.dropped);
        present = {};
        EXPECT_EQ(WorldTextureLoader::GetWorldTexture(1, "Base/Texture/halloween_world") == thumbnail, !c.dropped);
        EXPECT_EQ(WorldTextureLoader::GetWorldTexture(2, "Base/Texture/halloween_world"), other);
    }
    engine::Resources::ResetForTests();
}

TEST_F(WorldTextureLoaderTest, ABuiltInShowPictureComesFirst) {
    Enable(MakeManager(false));
    Records(1, "show1.png", "thumb1.png");
    WritePicture("show1.png");
    EXPECT_EQ(ShowPictureName(1), "Show1");
    EXPECT_EQ(ShowPictureName(2), "default_world");  // no built-in entry and no file
}

}  // namespace
}  // namespace game
