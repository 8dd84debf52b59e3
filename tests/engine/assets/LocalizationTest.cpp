/*
 * Tests the static localization table, which is filled from CSV text in memory and answers a key
 * in the chosen language. The header row begins with KEY and names the languages, and each later
 * row holds a key and its texts. LoadCSV must come before a lookup, and SetLanguage before a
 * translated answer. The table and the language outlast a test, so the fixture resets them
 * afterwards.
 */
#include "engine/assets/Localization.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

// Passes the text as bytes with its length, so no terminating zero is needed.
bool Load(std::string_view text) {
    return engine::Localization::LoadCSV({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

class LocalizationTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Localization::ResetForTests(); }
};

TEST_F(LocalizationTest, ReadsQuotedFieldsAndAnswersByTheChosenLanguage) {
    // The text mixes both line endings and starts with a byte order mark, which must not become
    // part of KEY. Inside quotes a comma or a line break belongs to the field, and two quotes
    // stand for one.
    ASSERT_TRUE(Load("\xEF\xBB\xBFKEY,English,French\r\n"
                     "hello,Hello,Bonjour\r\n"
                     "quote,\"Say \"\"hi\"\", then go\",\"Deux\nlignes\"\n"
                     "short,Only English\n"));
    EXPECT_EQ((std::vector<std::string>{"English", "French"}), engine::Localization::knownLanguages());
    engine::Localization::SetLanguage("French");
    EXPECT_EQ("Bonjour", engine::Localization::Get("hello"));
    EXPECT_EQ("Deux\nlignes", engine::Localization::Get("quote"));
    EXPECT_EQ("", engine::Localization::Get("short"));  // a row cut short has empty cells
    engine::Localization::SetLanguage("English");
    EXPECT_EQ("Say \"hi\", then go", engine::Localization::Get("quote"));
}

TEST_F(LocalizationTest, UnknownKeysAndLanguagesAnswerTheKey) {
    ASSERT_TRUE(Load("KEY,English\nhello,Hello\n"));
    // The key and its English text differ in the first letter's case, so this check can tell the
    // key from a translation.
    EXPECT_EQ("hello", engine::Localization::Get("hello"));  // no language chosen yet
    engine::Localization::SetLanguage("English");
    EXPECT_EQ("missing", engine::Localization::Get("missing"));
    EXPECT_FALSE(engine::Localization::Exists("missing"));
    engine::Localization::SetLanguage("Klingon");
    EXPECT_EQ("hello", engine::Localization::Get("hello"));
}

TEST_F(LocalizationTest, ALoadReplacesTheTableAndTextWithoutAHeaderLeavesItEmpty) {
    ASSERT_TRUE(Load("KEY,English\nhello,Hello\n"));
    // The first cell is not KEY, so the load fails; the table of the earlier load is already gone
    // by then.
    EXPECT_FALSE(Load("hello,Hello\n"));
    EXPECT_FALSE(engine::Localization::Exists("hello"));
    EXPECT_TRUE(engine::Localization::knownLanguages().empty());
    EXPECT_FALSE(Load(""));
}

}  // namespace
