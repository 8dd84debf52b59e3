/*
 * Tests the asynchronous loads of Resources and AssetBundle, which move on when the engine steps a
 * frame. A test starts a request, calls Engine::Step and looks at isDone, progress and the asset
 * after each frame. A request that finds nothing still completes, with a null result, so isDone
 * alone does not mean success. The fixture points Resources at a temporary folder and resets the
 * engine around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetFiles.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/scene/Engine.h"
#include "engine/store/TempFolder.h"

namespace engine {
namespace {

using engine::testing::PngBytes;
using engine::testing::TempFolder;
using engine::testing::WriteBytes;
using engine::testing::WriteZip;

class AsyncLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Resources::SetRoots({folder_.Path()});
    }
    void TearDown() override {
        Engine::Reset();
        Resources::ResetForTests();
    }
    TempFolder folder_;
};

TEST_F(AsyncLoadTest, AResourceLoadCompletesOverLaterFramesWithTheSharedObject) {
    WriteBytes(folder_ / "Config/Levels.txt", "rows");
    auto request = Resources::LoadAsync<TextAsset>("Config/Levels");
    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(request->progress(), 0.0f);
    Engine::Step(0.016f);
    // A resource needs two frames: after the first it is under way with progress above 0, after
    // the second it is done.
    EXPECT_FALSE(request->isDone());
    EXPECT_GT(request->progress(), 0.0f);
    Engine::Step(0.016f);
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->progress(), 1.0f);
    auto text = request->GetAsset<TextAsset>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "rows");
    // An ordinary load afterwards answers the same object, so both ways of loading share what is
    // loaded.
    EXPECT_EQ(Resources::Load<TextAsset>("Config/Levels"), text);
}

TEST_F(AsyncLoadTest, AMissingOrMistypedResourceCompletesWithNone) {
    WriteBytes(folder_ / "Config/Levels.txt", "rows");
    auto missing = Resources::LoadAsync<TextAsset>("Config/Missing");
    // The file exists but holds text, so the request for a texture ends with no asset. The untyped
    // request for the same file does find it.
    auto mistyped = Resources::LoadAsync<Texture2D>("Config/Levels");
    auto untyped = Resources::LoadAsync("Config/Levels");
    // Three frames are one more than a single resource load needs, and all three requests run in
    // the same frames.
    for (int i = 0; i < 3; ++i) {
        Engine::Step(0.016f);
    }
    EXPECT_TRUE(missing->isDone());
    EXPECT_EQ(missing->asset(), nullptr);
    EXPECT_TRUE(mistyped->isDone());
    EXPECT_EQ(mistyped->asset(), nullptr);
    EXPECT_NE(untyped->GetAsset<TextAsset>(), nullptr);
}

TEST_F(AsyncLoadTest, BundlesOpenAndLoadAllOfATypeWithRisingProgress) {
    const auto path = folder_ / "Music12.ab";
    WriteZip(path, {{"Music/Music12.json", R"({"type": "AudioClip", "length": 64})"},
                    {"Music/Cover.png", PngBytes(8, 8)},
                    {"Music/Music12b.json", R"({"type": "AudioClip", "length": 32})"},
                    {"Music/Notes.txt", "n"}});
    auto open = AssetBundle::LoadFromFileAsync(path.string());
    // A missing file does not fail at the call; the request completes after the same single step
    // as the good one, with no bundle.
    auto missing = AssetBundle::LoadFromFileAsync((folder_ / "none.ab").string());
    EXPECT_FALSE(open->isDone());
    Engine::Step(0.016f);
    ASSERT_TRUE(open->isDone());
    EXPECT_TRUE(missing->isDone());
    EXPECT_EQ(missing->assetBundle(), nullptr);
    auto bundle = open->assetBundle();
    ASSERT_NE(bundle, nullptr);

    auto all = bundle->LoadAllAssetsAsync<AudioClip>();
    std::vector<float> progress;
    // The limit of 10 frames keeps a request that does not finish from looping forever; the check
    // after the loop then reports it.
    for (int frame = 0; frame < 10 && !all->isDone(); ++frame) {
        Engine::Step(0.016f);
        progress.push_back(all->progress());
    }
    ASSERT_TRUE(all->isDone());
    // The bundle has four entries but two clips, so three or more frames mean that entries of
    // other types take a frame as well.
    EXPECT_GE(progress.size(), 3u) << "one entry per frame";
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), 1.0f);
    ASSERT_EQ(all->allAssets().size(), 2u);
    // With several results, the single asset of the request is the first one in archive order.
    EXPECT_EQ(all->GetAsset<AudioClip>()->name, "Music12");

    auto one = bundle->LoadAssetAsync<Texture2D>("Cover");
    Engine::Step(0.016f);
    ASSERT_TRUE(one->isDone());
    EXPECT_EQ(one->GetAsset<Texture2D>()->width(), 8);
}

TEST_F(AsyncLoadTest, UnloadingTheBundleKeepsWhatAPendingRequestLoaded) {
    const auto path = folder_ / "Pack.ab";
    WriteZip(path, {{"A.json", R"({"type": "AudioClip", "length": 1})"},
                    {"B.json", R"({"type": "AudioClip", "length": 2})"}});
    auto bundle = AssetBundle::LoadFromFile(path.string());
    auto all = bundle->LoadAllAssetsAsync<AudioClip>();
    // One frame loads the first clip and leaves the second still to be read when the bundle
    // closes.
    Engine::Step(0.016f);
    bundle->Unload(false);
    for (int i = 0; i < 3; ++i) {
        Engine::Step(0.016f);
    }
    ASSERT_TRUE(all->isDone());
    // The second clip can no longer be read, yet the request completes and keeps the one it had.
    // Unloading with false leaves that clip alive.
    ASSERT_EQ(all->allAssets().size(), 1u);
    EXPECT_TRUE(all->asset()->IsAlive());
}

}  // namespace
}  // namespace engine
