/*
 * A static cache in front of engine::Resources is tested by deleting or rewriting files between
 * loads, which shows whether an answer came from memory or from disk. Loads go by path without
 * extension, either at once or over frames with a handler and a number that StopLoad uses to
 * cancel. The cache and the engine's roots outlive a test, so the fixture unloads the usual paths
 * and resets the roots, and a test that loads another path unloads it itself.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/assets/AssetFiles.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/scene/Engine.h"
#include "framework/ResourceCache.h"

namespace {

namespace fs = std::filesystem;

// A fresh resource root of its own; the cache is forgotten path by path afterwards.
class ResourceCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("fw_resources_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Files left by an interrupted run under the same name would change the results; removing
        // a folder that is not there is no error.
        fs::remove_all(root_);
        fs::create_directories(root_);
        engine::Resources::SetRoots({root_});
        engine::Engine::Reset();
    }
    void TearDown() override {
        // Unloading a path that was not loaded does nothing, so one list serves tests that use
        // different paths.
        game::ResourceCache::Unload({"Data/Note", "UI/Icon", "Missing/Thing"});
        engine::Resources::ResetForTests();
        fs::remove_all(root_);
    }
    // Creates missing folders first and replaces an existing file. Binary mode keeps image bytes
    // free of newline translation.
    void Write(const std::string& relative, const std::string& content) {
        fs::create_directories((root_ / relative).parent_path());
        std::ofstream(root_ / relative, std::ios::binary) << content;
    }
    fs::path root_;
};

TEST_F(ResourceCacheTest, SecondLoadAnswersCachedObjectWithoutReading) {
    Write("Data/Note.txt", "first");
    auto first = game::ResourceCache::Load<engine::TextAsset>("Data/Note");
    ASSERT_NE(nullptr, first);
    // With the file gone a load from disk would give null, so an equal pointer further down has to
    // come from the cache.
    fs::remove(root_ / "Data/Note.txt");
    engine::Resources::ResetForTests();  // the engine forgets too: only the cache can answer now
    engine::Resources::SetRoots({root_});
    EXPECT_EQ(first, game::ResourceCache::Load<engine::TextAsset>("Data/Note"));
}

TEST_F(ResourceCacheTest, DestroyedObjectIsLoadedAgain) {
    Write("Data/Note.txt", "first");
    auto first = game::ResourceCache::Load<engine::TextAsset>("Data/Note");
    // The asset is dead after this, but first still holds its memory. The reloaded asset therefore
    // cannot get the same address, and comparing the pointers is meaningful.
    engine::Resources::UnloadAsset(first);
    auto second = game::ResourceCache::Load<engine::TextAsset>("Data/Note");
    ASSERT_NE(nullptr, second);
    EXPECT_NE(first, second);
    EXPECT_TRUE(second->IsAlive());
}

TEST_F(ResourceCacheTest, MissingPathAnswersNoneAndIsTriedAgain) {
    // A miss is not remembered: once the file exists, the same path loads without an Unload in
    // between.
    EXPECT_EQ(nullptr, game::ResourceCache::Load<engine::TextAsset>("Missing/Thing"));
    Write("Missing/Thing.txt", "now here");
    auto found = game::ResourceCache::Load<engine::TextAsset>("Missing/Thing");
    ASSERT_NE(nullptr, found);
    EXPECT_EQ("now here", found->text());
}

TEST_F(ResourceCacheTest, PathCachedAsOneTypeAnswersNoneForAnother) {
    Write("UI/Icon.json", R"({"type": "Texture2D", "width": 4, "height": 2})");
    ASSERT_NE(nullptr, game::ResourceCache::Load<engine::Texture2D>("UI/Icon"));
    // The wrong type gives null but does not evict the entry, as the next load of the texture
    // shows.
    EXPECT_EQ(nullptr, game::ResourceCache::Load<engine::GameObjectTemplate>("UI/Icon"));
    EXPECT_NE(nullptr, game::ResourceCache::Load<engine::Texture2D>("UI/Icon"));
}

TEST_F(ResourceCacheTest, UnloadThenReleaseMakesTheNextLoadReadAgain) {
    Write("Data/Note.txt", "first");
    game::ResourceCache::Unload({"Never/Loaded"});
    auto first = game::ResourceCache::Load<engine::TextAsset>("Data/Note");
    std::weak_ptr<engine::TextAsset> watch = first;
    // The test's own reference has to go first, or it would keep the asset alive and the weak
    // pointer could not expire.
    first.reset();
    game::ResourceCache::ReleaseUnused();
    EXPECT_FALSE(watch.expired());  // the cache still holds it
    // Unload drops the cache's hold and ReleaseUnused then frees what nobody holds, so both calls
    // come before the expiry check.
    game::ResourceCache::Unload({"Data/Note"});
    game::ResourceCache::ReleaseUnused();
    EXPECT_TRUE(watch.expired());
    Write("Data/Note.txt", "second");
    // Reading "second" proves that the file was opened again after the release.
    EXPECT_EQ("second", game::ResourceCache::Load<engine::TextAsset>("Data/Note")->text());
}

TEST_F(ResourceCacheTest, TextureIsDecodedFromTheBytesOfADataAsset) {
    // Width and height differ, so swapping them while decoding would show.
    Write("UI/Photo.bytes", engine::testing::PngBytes(32, 16));
    auto texture = game::ResourceCache::LoadTexture("UI/Photo");
    ASSERT_NE(nullptr, texture);
    EXPECT_EQ(32, texture->width());
    EXPECT_EQ(16, texture->height());
    // This path is not in the fixture's list, so it is dropped here.
    game::ResourceCache::Unload({"UI/Photo"});
}

// Collects what a load handler was given. The handler keeps a pointer to this object, so the
// object must stay in place until the load has finished or been stopped.
struct AsyncResult {
    int calls = 0;
    std::string path;
    std::shared_ptr<engine::Asset> asset;
    game::ResourceCache::ResourceLoadedHandler Handler() {
        return [this](const std::string& p, std::shared_ptr<engine::Asset> a) {
            ++calls;
            path = p;
            asset = std::move(a);
        };
    }
};

TEST_F(ResourceCacheTest, AsyncLoadFillsTheCacheOverFrames) {
    Write("Data/Note.txt", "later");
    AsyncResult result;
    game::ResourceCache::LoadAsync<engine::TextAsset>("Data/Note", result.Handler(), 5);
    // For a path not yet cached, the handler does not run inside LoadAsync.
    EXPECT_EQ(0, result.calls);
    // Stops at the first call and allows up to five frames, so the test does not depend on the
    // exact frame in which the load ends.
    for (int frame = 0; frame < 5 && result.calls == 0; ++frame) {
        engine::Engine::Step(0.02f);
    }
    ASSERT_EQ(1, result.calls);
    EXPECT_EQ("Data/Note", result.path);
    EXPECT_EQ(result.asset, game::ResourceCache::Load<engine::TextAsset>("Data/Note"));
}

TEST_F(ResourceCacheTest, AsyncLoadOfLiveEntryAnswersAtOnceAndStopLoadLaterIsHarmless) {
    Write("Data/Note.txt", "cached");
    auto cached = game::ResourceCache::Load<engine::TextAsset>("Data/Note");
    AsyncResult result;
    game::ResourceCache::LoadAsync<engine::TextAsset>("Data/Note", result.Handler(), 6);
    // No frame was stepped: a live entry is answered inside LoadAsync itself.
    EXPECT_EQ(1, result.calls);
    EXPECT_EQ(cached, result.asset);
    // Load 6 has already answered, so there is nothing to stop, and the cached entry stays.
    game::ResourceCache::StopLoad(6);
    EXPECT_EQ(cached, game::ResourceCache::Load<engine::TextAsset>("Data/Note"));
}

TEST_F(ResourceCacheTest, StoppedAsyncLoadNeverFinishesAndCachesNothing) {
    Write("Data/Note.txt", "never");
    AsyncResult result;
    game::ResourceCache::LoadAsync<engine::TextAsset>("Data/Note", result.Handler(), 7);
    game::ResourceCache::StopLoad(7);
    // Runs as many frames as the finishing test allows, so a load that had survived the stop would
    // have time to answer.
    for (int frame = 0; frame < 5; ++frame) {
        engine::Engine::Step(0.02f);
    }
    EXPECT_EQ(0, result.calls);
    // With the file and the engine's own memory gone, a non-null answer could come only from the
    // cache.
    fs::remove(root_ / "Data/Note.txt");
    engine::Resources::ResetForTests();
    engine::Resources::SetRoots({root_});
    EXPECT_EQ(nullptr, game::ResourceCache::Load<engine::TextAsset>("Data/Note"));  // nothing was cached
}

}  // namespace
