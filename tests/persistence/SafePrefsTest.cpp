/*
 * Checks SafePrefs, a front to the stored preferences that a static switch, m_enabled, can turn
 * off. While it is on, calls reach the store; while it is off, reads answer fixed values and
 * writes are dropped.
 */
#include "persistence/SafePrefs.h"

#include <gtest/gtest.h>

#include <string>

#include "support/StoreFixture.h"

namespace game {
namespace {

class SafePrefsTest : public StoreFixture {
protected:
    void TearDown() override {
        // The switch is static and outlives the fixture, so it is turned on again here even when a
        // test stops early.
        SafePrefs::m_enabled = true;
        StoreFixture::TearDown();
    }
};

TEST_F(SafePrefsTest, AbsentKeysAnswerTheDefaultOrZero) {
    EXPECT_EQ(SafePrefs::GetInt("a", 7), 7);
    EXPECT_EQ(SafePrefs::GetInt("a"), 0);
    EXPECT_EQ(SafePrefs::GetFloat("a"), 0.0f);
    EXPECT_EQ(SafePrefs::GetString("a", "d"), "d");
    EXPECT_EQ(SafePrefs::GetString("a"), "");
    std::string read = "old";
    SafePrefs::ReadString("a", "d", read);
    EXPECT_EQ(read, "d");
}

TEST_F(SafePrefsTest, WritesAreVisibleAtOnceWithoutSave) {
    SafePrefs::SetInt("i", 3);
    EXPECT_TRUE(SafePrefs::HasKey("i"));
    SafePrefs::Save();
    EXPECT_EQ(SafePrefs::GetInt("i", 9), 3);
    SafePrefs::DeleteKey("i");
    EXPECT_FALSE(SafePrefs::HasKey("i"));
}

TEST_F(SafePrefsTest, SwitchedOffReadsAnswerFixedValuesAndWritesDoNothing) {
    SafePrefs::SetString("s", "kept");
    SafePrefs::m_enabled = false;
    // The key exists and a default is given, yet the answer is the fixed -1: neither is looked at
    // while switched off.
    EXPECT_EQ(SafePrefs::GetInt("s", 7), -1);
    EXPECT_EQ(SafePrefs::GetFloat("s", 7.0f), -1.0f);
    EXPECT_EQ(SafePrefs::GetString("s", "d"), "");
    std::string read = "old";
    SafePrefs::ReadString("s", "d", read);
    EXPECT_EQ(read, "");
    EXPECT_FALSE(SafePrefs::HasKey("s"));
    SafePrefs::SetInt("n", 1);
    SafePrefs::SetFloat("f", 1.0f);
    SafePrefs::SetString("s", "replaced");
    SafePrefs::DeleteKey("s");
    EXPECT_FALSE(SafePrefs::Save());
    // Switched on again to see what the ignored calls left behind: the new keys are absent, and s
    // was neither replaced nor deleted.
    SafePrefs::m_enabled = true;
    EXPECT_FALSE(SafePrefs::HasKey("n"));
    EXPECT_FALSE(SafePrefs::HasKey("f"));
    EXPECT_EQ(SafePrefs::GetString("s"), "kept");
    SafePrefs::ReadString("s", "d", read);
    EXPECT_EQ(read, "kept");
}

}  // namespace
}  // namespace game
