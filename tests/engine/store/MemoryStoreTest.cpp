/*
 * Checks that the static PlayerPrefs calls reach whichever backend is installed, by writing
 * through the facade and reading from the store itself, and that a null backend leaves a new,
 * empty store in place.
 */
#include "engine/store/MemoryStore.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/store/KeyValueStore.h"

namespace engine {
namespace {

// Backend-independent behaviour lives in KeyValueStoreTest.cpp; this covers the facade.
class PlayerPrefsTest : public ::testing::Test {
protected:
    // The backend is shared by the whole process, so it is replaced after each test; otherwise
    // values would leak into the next one.
    void TearDown() override { PlayerPrefs::SetBackend(nullptr); }
};

TEST_F(PlayerPrefsTest, ForwardsToTheInstalledBackend) {
    auto store = std::make_shared<MemoryStore>();
    PlayerPrefs::SetBackend(store);
    PlayerPrefs::SetInt("Lives", 3);
    PlayerPrefs::SetFloat("Volume", 0.5f);
    PlayerPrefs::SetString("Name", "ball");
    EXPECT_EQ(store->GetInt("Lives"), 3);
    EXPECT_EQ(store->GetFloat("Volume"), 0.5f);
    EXPECT_EQ(store->GetString("Name"), "ball");
    EXPECT_TRUE(PlayerPrefs::HasKey("Lives"));
    PlayerPrefs::DeleteKey("Lives");
    EXPECT_FALSE(store->HasKey("Lives"));
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetFloat("Missing", 2.5f), 2.5f);
    std::string text = "old";
    PlayerPrefs::ReadString("Name", "none", text);
    EXPECT_EQ(text, "ball");
    PlayerPrefs::ReadString("Missing", "none", text);
    EXPECT_EQ(text, "none");
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(store->HasKey("Name"));
    EXPECT_EQ(store.get(), &PlayerPrefs::Backend());
}

TEST_F(PlayerPrefsTest, AnEmptyBackendInstallsAFreshMemoryStore) {
    PlayerPrefs::SetInt("Lives", 3);
    // Lives was set just before, so its absence after this call shows that the old store was
    // replaced, not kept.
    PlayerPrefs::SetBackend(nullptr);
    EXPECT_FALSE(PlayerPrefs::HasKey("Lives"));
    PlayerPrefs::SetInt("Lives", 4);
    EXPECT_EQ(PlayerPrefs::GetInt("Lives"), 4);
}

}  // namespace
}  // namespace engine
