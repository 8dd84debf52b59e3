/*
 * Checks how bundle files are found, opened, cached and closed, using zip files written into a
 * temporary data folder. A load by name first opens the common bundle of the folder where there is
 * one, then the named bundle, and answers an asset of the requested type or null. Opened bundles
 * stay in a static cache until Unload is called with text their name contains. The async tests
 * pass handlers that record into a BundleResult and then step the engine by hand, because loading
 * goes on from frame to frame.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "engine/assets/AssetFiles.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/TextAsset.h"
#include "engine/runtime/Exceptions.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Engine.h"
#include "framework/AssetBundleCache.h"

#include <vector>

namespace {

namespace fs = std::filesystem;
using game::AssetBundleCache;

// A fresh data folder whose repository holds the bundle files the test writes.
class AssetBundleCacheTest : public ::testing::Test {
protected:
    // Process id and test name make the folder unique, so tests running side by side do not delete
    // each other's files.
    void SetUp() override {
        data_ = fs::temp_directory_path() / ("fw_bundles_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(data_);
        fs::create_directories(data_);
        engine::Application::SetPersistentDataPath(data_.string());
        engine::Engine::Reset();
    }
    void TearDown() override {
        // The cache is static and outlives the fixture. The tests here keep to names under these
        // two prefixes; a bundle under another one would stay cached into the next test.
        AssetBundleCache::Unload("Pack/");
        AssetBundleCache::Unload("Loose/");
        engine::Application::SetPersistentDataPath("");
        fs::remove_all(data_);
    }
    // Numbers the entries from 0: entry Clip with clips 4 gives Clip0.json to Clip3.json, each an
    // audio clip of length 2.5.
    void WriteBundle(const std::string& name, const std::string& entry, int clips = 1) {
        const fs::path file = AssetBundleCache::ResourcesDir() + name + ".ab";
        fs::create_directories(file.parent_path());
        std::vector<std::pair<std::string, std::string>> entries;
        for (int i = 0; i < clips; ++i) {
            entries.emplace_back(entry + std::to_string(i) + ".json",
                                 R"({"type": "AudioClip", "length": 2.5})");
        }
        engine::testing::WriteZip(file, entries);
    }
    fs::path data_;
};

TEST_F(AssetBundleCacheTest, ResourcesDirLiesInTheRepositoryOfTheDataFolder) {
    EXPECT_EQ(data_.string() + "/Repositorys/ANDROID/Resources/", AssetBundleCache::ResourcesDir());
}

TEST_F(AssetBundleCacheTest, CommonBundleNameNeedsACataloguedFolderAndItsFile) {
    EXPECT_EQ("", AssetBundleCache::GetCommonBundleName("Pack/Music/Music12"));  // no common file yet
    WriteBundle("Pack/Music/Music_Common", "Shared");
    WriteBundle("Pack/World/Level23/Level23_Common", "Shared");
    // The common name repeats the last folder: Pack/Music gives Music_Common, and
    // Pack/World/Level23 gives Level23_Common.
    EXPECT_EQ("Pack/Music/Music_Common", AssetBundleCache::GetCommonBundleName("Pack/Music/Music12"));
    EXPECT_EQ("Pack/World/Level23/Level23_Common",
              AssetBundleCache::GetCommonBundleName("Pack/World/Level23/Tiles"));
    EXPECT_EQ("", AssetBundleCache::GetCommonBundleName("Loose/Thing"));
    // Level24 follows the same naming pattern, but no common file was written for it, so the
    // answer is empty.
    EXPECT_EQ("", AssetBundleCache::GetCommonBundleName("Pack/World/Level24/Tiles"));
}

TEST_F(AssetBundleCacheTest, LoadOpensCommonBundleFirstAndAnswersMainAsset) {
    WriteBundle("Pack/Music/Music_Common", "Shared");
    WriteBundle("Pack/Music/Music12", "Music12");
    auto clip = AssetBundleCache::Load<engine::AudioClip>("Pack/Music/Music12");
    ASSERT_NE(nullptr, clip);
    EXPECT_FLOAT_EQ(2.5f, clip->length());
    EXPECT_TRUE(AssetBundleCache::IsCached("Pack/Music/Music_Common"));
    EXPECT_EQ(nullptr, AssetBundleCache::Load<engine::TextAsset>("Pack/Music/Music12"));  // not a T
}

TEST_F(AssetBundleCacheTest, MissingFilesAnswerNone) {
    EXPECT_FALSE(AssetBundleCache::Exists("Pack/Music/Music3"));
    EXPECT_EQ(nullptr, AssetBundleCache::Load<engine::AudioClip>("Pack/Music/Music3"));
    // A failed load must not leave an entry behind, or IsCached would report a bundle that was
    // never opened.
    EXPECT_FALSE(AssetBundleCache::IsCached("Pack/Music/Music3"));
    WriteBundle("Loose/Thing", "Thing");
    EXPECT_TRUE(AssetBundleCache::Exists("Loose/Thing"));
    EXPECT_NE(nullptr, AssetBundleCache::Load<engine::AudioClip>("Loose/Thing"));
}

TEST_F(AssetBundleCacheTest, RefusedCommonBundleKeepsMemberClosed) {
    engine::LogCapture capture;  // the engine reports the refused file
    const fs::path common = AssetBundleCache::ResourcesDir() + "Pack/Music/Music_Common.ab";
    fs::create_directories(common.parent_path());
    // The common file exists but cannot be opened, which differs from a missing one: the load
    // gives up and the intact Music12 bundle stays closed.
    engine::testing::WriteBytes(common, "not a zip");
    WriteBundle("Pack/Music/Music12", "Music12");
    EXPECT_EQ(nullptr, AssetBundleCache::Load<engine::AudioClip>("Pack/Music/Music12"));
    EXPECT_FALSE(AssetBundleCache::IsCached("Pack/Music/Music12"));
}

// Unloading by a text closes every cached name that contains it: callers that mean one level
// must not pass a prefix of another level's name.
TEST_F(AssetBundleCacheTest, UnloadClosesEveryNameContainingTheText) {
    WriteBundle("Pack/Music/Music_Common", "Shared");
    for (const char* name :
         {"Pack/Music/Music1", "Pack/Music/Music10", "Pack/Music/Music12", "Pack/Music/Music2"}) {
        WriteBundle(name, "Clip");
        ASSERT_NE(nullptr, AssetBundleCache::Load<engine::AudioClip>(name));
    }
    // Taken before the unload, so the last check can tell whether the asset outlives its bundle.
    auto kept = AssetBundleCache::Load<engine::AudioClip>("Pack/Music/Music10");
    // Music1 is also part of Music10 and Music12, so three bundles close; Music2 and Music_Common
    // do not contain it.
    AssetBundleCache::Unload("Pack/Music/Music1");
    EXPECT_FALSE(AssetBundleCache::IsCached("Pack/Music/Music1"));
    EXPECT_FALSE(AssetBundleCache::IsCached("Pack/Music/Music10"));
    EXPECT_FALSE(AssetBundleCache::IsCached("Pack/Music/Music12"));
    EXPECT_TRUE(AssetBundleCache::IsCached("Pack/Music/Music2"));
    EXPECT_TRUE(AssetBundleCache::IsCached("Pack/Music/Music_Common"));
    EXPECT_TRUE(kept->IsAlive());  // objects taken from a closed bundle stay
}

TEST_F(AssetBundleCacheTest, UnloadOfAListClosesEachNameInTurn) {
    for (const char* name : {"Loose/A", "Loose/B", "Loose/C"}) {
        WriteBundle(name, "Clip");
        ASSERT_NE(nullptr, AssetBundleCache::Load<engine::AudioClip>(name));
    }
    AssetBundleCache::Unload(std::vector<std::string>{"Loose/A", "Loose/C"});
    EXPECT_FALSE(AssetBundleCache::IsCached("Loose/A"));
    EXPECT_TRUE(AssetBundleCache::IsCached("Loose/B"));
    EXPECT_FALSE(AssetBundleCache::IsCached("Loose/C"));
    EXPECT_NE(nullptr, AssetBundleCache::Load<engine::AudioClip>("Loose/A"));  // opened again
}

// Both handlers capture this object, so it must stay in place until the load has finished or been
// stopped. Finished adds -1 to the progress list, a value outside the 0 to 1 range of real steps,
// which puts both kinds of call in one order.
struct BundleResult {
    int calls = 0;
    std::shared_ptr<engine::Asset> asset;
    std::vector<float> progress;
    AssetBundleCache::AssetLoadedHandler Finished() {
        return [this](const std::string&, std::shared_ptr<engine::Asset> a) {
            ++calls;
            asset = std::move(a);
            progress.push_back(-1.0f);  // marks where finished came
        };
    }
    AssetBundleCache::AssetLoadProgressHandler Progress() {
        return [this](float value) { progress.push_back(value); };
    }
};

// Stops at the first finished call; the frame limit keeps a load that never finishes from hanging
// the test.
void StepUntil(const BundleResult& result, int frames) {
    for (int frame = 0; frame < frames && result.calls == 0; ++frame) {
        engine::Engine::Step(0.02f);
    }
}

TEST_F(AssetBundleCacheTest, AsyncLoadReportsDistinctStepsThenOneBeforeFinished) {
    WriteBundle("Pack/Music/Music_Common", "Shared");
    WriteBundle("Pack/Music/Music12", "Clip", 4);
    BundleResult result;
    AssetBundleCache::LoadAsync<engine::AudioClip>("Pack/Music/Music12", result.Finished(), result.Progress(),
                                                   1);
    // Checked before any engine step: the common bundle is opened inside LoadAsync itself.
    EXPECT_TRUE(AssetBundleCache::IsCached("Pack/Music/Music_Common"));
    StepUntil(result, 20);
    ASSERT_EQ(1, result.calls);
    ASSERT_NE(nullptr, result.asset);
    ASSERT_GE(result.progress.size(), 3u);
    EXPECT_FLOAT_EQ(0.0f, result.progress.front());
    EXPECT_FLOAT_EQ(1.0f, result.progress[result.progress.size() - 2]);
    EXPECT_FLOAT_EQ(-1.0f, result.progress.back());
    // Leaves out the last two entries, 1 and the marker. For 0, 0.5, 1, -1 just index 1 is
    // checked: above 0 and below 1.
    for (size_t i = 1; i + 2 < result.progress.size(); ++i) {
        EXPECT_GT(result.progress[i], result.progress[i - 1]);
        EXPECT_LT(result.progress[i], 1.0f);
    }
}

TEST_F(AssetBundleCacheTest, AsyncLoadWithoutProgressCallsFinishedOnce) {
    WriteBundle("Loose/Thing", "Clip", 2);
    BundleResult result;
    AssetBundleCache::LoadAsync<engine::AudioClip>("Loose/Thing", result.Finished(), nullptr, 2);
    StepUntil(result, 20);
    // Runs on after the finish, so a second finished call would raise the count to 2.
    for (int frame = 0; frame < 3; ++frame) {
        engine::Engine::Step(0.02f);
    }
    EXPECT_EQ(1, result.calls);
    EXPECT_NE(nullptr, result.asset);
    AssetBundleCache::StopLoad(2);  // already finished: nothing to stop
    EXPECT_TRUE(AssetBundleCache::IsCached("Loose/Thing"));
}

TEST_F(AssetBundleCacheTest, AsyncLoadOfMissingBundleFinishesWithNoneAtOnce) {
    BundleResult result;
    AssetBundleCache::LoadAsync<engine::AudioClip>("Pack/Music/Music9", result.Finished(), result.Progress(),
                                                   3);
    // No frame was stepped, so finished ran inside LoadAsync, and no progress of 0 came before it.
    EXPECT_EQ(1, result.calls);
    EXPECT_EQ(nullptr, result.asset);
    EXPECT_EQ((std::vector<float>{-1.0f}), result.progress);
}

TEST_F(AssetBundleCacheTest, StoppedAsyncLoadReportsNothingMoreAndKeepsTheBundle) {
    WriteBundle("Loose/Thing", "Clip", 4);
    BundleResult result;
    AssetBundleCache::LoadAsync<engine::AudioClip>("Loose/Thing", result.Finished(), result.Progress(), 4);
    // The number is the one given to LoadAsync. No frame has run yet, so the single 0 in the list
    // was reported by LoadAsync itself.
    AssetBundleCache::StopLoad(4);
    for (int frame = 0; frame < 10; ++frame) {
        engine::Engine::Step(0.02f);
    }
    EXPECT_EQ(0, result.calls);
    EXPECT_EQ((std::vector<float>{0.0f}), result.progress);
    EXPECT_TRUE(AssetBundleCache::IsCached("Loose/Thing"));
}

}  // namespace
