#include "render/textures/WorldTextureLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "MaterialFixture.h"

namespace game {
namespace {

class WorldTextureLoaderTest : public testing::MaterialFixture {
protected:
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
};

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

TEST_F(WorldTextureLoaderTest, ABuiltInShowPictureComesFirst) {
    Enable(MakeManager(false));
    Records(1, "show1.png", "thumb1.png");
    WritePicture("show1.png");
    EXPECT_EQ(ShowPictureName(1), "Show1");
    EXPECT_EQ(ShowPictureName(2), "default_world");  // no built-in entry and no file
}

}  // namespace
}  // namespace game
