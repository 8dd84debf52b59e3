#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "framework/ResourceCache.h"

namespace {

namespace fs = std::filesystem;

// A fresh resource root of its own; the cache is forgotten path by path afterwards.
class ResourceCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("fw_resources_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_);
        engine::Resources::SetRoots({root_});
    }
    void TearDown() override {
        game::ResourceCache::Unload({"Data/Note", "UI/Icon", "Missing/Thing"});
        engine::Resources::ResetForTests();
        fs::remove_all(root_);
    }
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
    fs::remove(root_ / "Data/Note.txt");
    engine::Resources::ResetForTests();  // the engine forgets too: only the cache can answer now
    engine::Resources::SetRoots({root_});
    EXPECT_EQ(first, game::ResourceCache::Load<engine::TextAsset>("Data/Note"));
}

TEST_F(ResourceCacheTest, DestroyedObjectIsLoadedAgain) {
    Write("Data/Note.txt", "first");
    auto first = game::ResourceCache::Load<engine::TextAsset>("Data/Note");
    engine::Resources::UnloadAsset(first);
    auto second = game::ResourceCache::Load<engine::TextAsset>("Data/Note");
    ASSERT_NE(nullptr, second);
    EXPECT_NE(first, second);
    EXPECT_TRUE(second->IsAlive());
}

TEST_F(ResourceCacheTest, MissingPathAnswersNoneAndIsTriedAgain) {
    EXPECT_EQ(nullptr, game::ResourceCache::Load<engine::TextAsset>("Missing/Thing"));
    Write("Missing/Thing.txt", "now here");
    auto found = game::ResourceCache::Load<engine::TextAsset>("Missing/Thing");
    ASSERT_NE(nullptr, found);
    EXPECT_EQ("now here", found->text());
}

TEST_F(ResourceCacheTest, PathCachedAsOneTypeAnswersNoneForAnother) {
    Write("UI/Icon.json", R"({"type": "Texture2D", "width": 4, "height": 2})");
    ASSERT_NE(nullptr, game::ResourceCache::Load<engine::Texture2D>("UI/Icon"));
    EXPECT_EQ(nullptr, game::ResourceCache::Load<engine::GameObjectTemplate>("UI/Icon"));
    EXPECT_NE(nullptr, game::ResourceCache::Load<engine::Texture2D>("UI/Icon"));
}

TEST_F(ResourceCacheTest, UnloadThenReleaseMakesTheNextLoadReadAgain) {
    Write("Data/Note.txt", "first");
    game::ResourceCache::Unload({"Never/Loaded"});
    auto first = game::ResourceCache::Load<engine::TextAsset>("Data/Note");
    std::weak_ptr<engine::TextAsset> watch = first;
    first.reset();
    game::ResourceCache::ReleaseUnused();
    EXPECT_FALSE(watch.expired());  // the cache still holds it
    game::ResourceCache::Unload({"Data/Note"});
    game::ResourceCache::ReleaseUnused();
    EXPECT_TRUE(watch.expired());
    Write("Data/Note.txt", "second");
    EXPECT_EQ("second", game::ResourceCache::Load<engine::TextAsset>("Data/Note")->text());
}

}  // namespace
