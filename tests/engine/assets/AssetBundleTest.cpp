/*
 * Tests asset bundles, which are zip archives whose entries are the assets. A test writes an
 * archive with WriteZip, opens it with AssetBundle::LoadFromFile and asks for assets by path, name
 * or type. An entry called bundle.json is the manifest: it can name the main asset and is not
 * listed as an asset itself. Assets are shared objects, so a test can still hold one after the
 * bundle is unloaded and ask whether it is alive.
 */
#include "engine/assets/AssetBundle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetFiles.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/scene/Debug.h"
#include "engine/store/TempFolder.h"

namespace engine {
namespace {

using engine::testing::PngBytes;
using engine::testing::TempFolder;
using engine::testing::WriteBytes;
using engine::testing::WriteZip;

class AssetBundleTest : public ::testing::Test {
protected:
    // The counter gives each archive a new file name, bundle1.ab, then bundle2.ab, so a second
    // bundle in one test does not overwrite the file of one that is still open.
    std::shared_ptr<AssetBundle> Make(const std::vector<std::pair<std::string, std::string>>& entries) {
        const auto path = folder_ / ("bundle" + std::to_string(++count_) + ".ab");
        WriteZip(path, entries);
        return AssetBundle::LoadFromFile(path.string());
    }
    TempFolder folder_;
    int count_ = 0;
};

// The order matters: Notes.txt is the first file and Music12 comes after it, so Music12 can be the
// main asset only through the manifest. The folder entry and the manifest are there to be left out
// of the asset names.
const std::vector<std::pair<std::string, std::string>> kMusicPack = {
    {"Music/", ""},
    {"Music/Notes.txt", "stage data"},
    {"Music/Music12.json", R"({"type": "AudioClip", "length": 64})"},
    {"Music/Cover.png", PngBytes(8, 8)},
    {"Music/Music13.json", R"({"type": "AudioClip", "length": 32})"},
    {"bundle.json", R"({"mainAsset": "Music/Music12.json"})"},
};

TEST_F(AssetBundleTest, TheManifestNamesTheMainAssetElseTheFirstEntryIsIt) {
    auto named = Make(kMusicPack);
    ASSERT_NE(named, nullptr);
    auto clip = std::dynamic_pointer_cast<AudioClip>(named->mainAsset());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "Music12");
    EXPECT_EQ(clip->length(), 64.0f);

    // Without a manifest the first entry wins; the heights 3 and 4 tell the two textures apart.
    auto plain = Make({{"Tex/Guide.png", PngBytes(2, 3)}, {"Tex/Other.png", PngBytes(4, 4)}});
    auto texture = std::dynamic_pointer_cast<Texture2D>(plain->mainAsset());
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->height(), 3);
    // A manifest alone leaves no entry that could be the main asset.
    EXPECT_EQ(Make({{"bundle.json", "{}"}})->mainAsset(), nullptr);
}

TEST_F(AssetBundleTest, AssetsAreFoundByPathOrNameAndType) {
    auto bundle = Make(kMusicPack);
    EXPECT_EQ(bundle->GetAllAssetNames(),
              (std::vector<std::string>{"Music/Notes.txt", "Music/Music12.json", "Music/Cover.png",
                                        "Music/Music13.json"}));
    // The full path, the path without its extension and the bare name all lead to the same entry.
    // The length of 32 tells it from Music12, which has 64.
    for (const char* name : {"Music/Music13.json", "Music/Music13", "Music13"}) {
        auto clip = bundle->LoadAsset<AudioClip>(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->length(), 32.0f);
    }
    EXPECT_EQ(bundle->LoadAsset<AudioClip>("Music13"), bundle->LoadAsset<AudioClip>("Music/Music13"));
    // The name exists but holds a clip, so a request for a texture finds nothing.
    EXPECT_EQ(bundle->LoadAsset<Texture2D>("Music13"), nullptr);
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("Missing"), nullptr);
    EXPECT_EQ(bundle->LoadAllAssets<AudioClip>().size(), 2u);
    for (const char* name : {"Music/Music13.json", "Music/Music13", "Music13", "Notes"}) {
        EXPECT_TRUE(bundle->Contains(name)) << name;
    }
    for (const char* name : {"Missing", "Music", "bundle.json"}) {
        EXPECT_FALSE(bundle->Contains(name)) << name;
    }
}

TEST_F(AssetBundleTest, UnloadKeepsOrDestroysWhatWasLoaded) {
    for (bool unloadAll : {false, true}) {
        auto bundle = Make(kMusicPack);
        auto clip = bundle->LoadAsset<AudioClip>("Music12");
        ASSERT_NE(clip, nullptr);
        bundle->Unload(unloadAll);
        EXPECT_FALSE(bundle->IsLoaded());
        // Unloading with true ends the asset even though the test still holds a pointer to it; the
        // pointer stays valid and IsAlive tells the difference.
        EXPECT_EQ(clip->IsAlive(), !unloadAll);
        EXPECT_EQ(bundle->LoadAsset<AudioClip>("Music13"), nullptr) << "a closed bundle loads nothing new";
        if (!unloadAll) {
            EXPECT_EQ(bundle->LoadAsset<AudioClip>("Music12"), clip) << "what it loaded before is still answered";
        }
    }
}

TEST_F(AssetBundleTest, MissingOrDamagedFilesAnswerNone) {
    LogCapture log;
    EXPECT_EQ(AssetBundle::LoadFromFile((folder_ / "missing.ab").string()), nullptr);
    EXPECT_EQ(log.Count(LogType::Error), 0);
    // The bytes begin with a zip signature but have no archive directory, so the file exists and
    // still cannot be opened.
    WriteBytes(folder_ / "junk.ab", "PK\x03\x04 this is not really a zip archive");
    EXPECT_EQ(AssetBundle::LoadFromFile((folder_ / "junk.ab").string()), nullptr);
    EXPECT_EQ(AssetBundle::LoadFromFile(folder_.Path().string()), nullptr);
    // The missing file logged nothing; the damaged file and the folder passed as a path add one
    // error between them.
    EXPECT_EQ(log.Count(LogType::Error), 1);
}

}  // namespace
}  // namespace engine
