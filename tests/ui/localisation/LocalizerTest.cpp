/*
 * Checks the texts built into Localizer, which are found by their English wording and not by an
 * id. The cases cover the tables, exact and case-blind matching, fallbacks and their log lines,
 * upper and lower case, and how a language is chosen and stored. Localizer reads the stored
 * language once and then keeps it in static state. A case that wants a certain language therefore
 * goes through Start, and the fixture resets that state before and after each test.
 */
#include "ui/localisation/Localizer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Application.h"
#include "persistence/SafePrefs.h"
#include "support/StoreFixture.h"
#include "ui/localisation/LocalisationExternals.h"

namespace game {
namespace {

class LocalizerTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        Localizer::ResetForTests();
    }
    void TearDown() override {
        Localizer::ResetForTests();
        // The hook is static and may still hold a lambda from a test, so it is emptied here.
        LocalisationExternals::GetSystemLanguage = nullptr;
        engine::Application::SetSystemLanguage("English");
        StoreFixture::TearDown();
    }
    // Stores the number, then drops the remembered language, so that the next call reads the new
    // one. A store write alone would go unnoticed once the language has been read.
    void Start(int32_t language) {
        SafePrefs::SetInt("Chosen Language", language);
        Localizer::ResetForTests();
    }
};

TEST_F(LocalizerTest, TheTablesHoldEveryEntryWithItsTranslations) {
    ASSERT_EQ(55u, Localizer::terms().size());
    ASSERT_EQ(21u, Localizer::lines().size());
    ASSERT_EQ(20u, Localizer::numbers().size());
    ASSERT_EQ(12u, Localizer::GetLanguages().size());
    for (const auto* table : {&Localizer::terms(), &Localizer::lines()}) {
        for (const Localizer::Translatable& entry : *table) {
            const std::string& english = entry.GetInEnglish();
            // The condition covers both names: "Everyplay" and "." carry a single text, every
            // other entry one for each of the 12 languages.
            const size_t expected = english == "Everyplay" || english == "." ? 1u : 12u;
            ASSERT_EQ(expected, entry.translations.size()) << english;
            for (const std::string& text : entry.translations) {
                EXPECT_FALSE(text.empty()) << english;
                // The placeholder has to be in both texts or in neither. A translation that lost
                // "{0}" would have no place for the value.
                EXPECT_EQ(english.find("{0}") != std::string::npos, text.find("{0}") != std::string::npos) << english;
            }
        }
    }
    EXPECT_EQ("Got it", Localizer::terms()[9].GetInEnglish());
    EXPECT_EQ("Slide THUMB below ball\nfor better control", Localizer::lines()[17].GetInEnglish());
    EXPECT_EQ(0u, Localizer::lines()[20].GetInEnglish().rfind("New Level 8(Ⅷ) is coming! Cool & new ", 0));
}

TEST_F(LocalizerTest, EnglishComesBackUnchangedWithoutLookingAtTheTable) {
    Start(0);
    EXPECT_EQ("PAUSED", Localizer::GetTermCapitalized("Paused"));
    // English needs no translation, so even a text without an entry is capitalised and returned
    // with no warning.
    EXPECT_EQ("NO ENTRY HERE", Localizer::GetTermCapitalized("no entry here"));
    bool could = false;
    EXPECT_EQ("", Localizer::GetTranslated("", Localizer::terms(), could));
    // In English an empty text counts as translated. In other languages the same call reports
    // failure, as a later case shows.
    EXPECT_TRUE(could);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(LocalizerTest, ExactMatchesWinOverMatchesInAnotherCase) {
    Start(6);
    EXPECT_EQ("Sprache", Localizer::GetTerm("Language"));
    EXPECT_EQ("Sprache", Localizer::GetTerm("language"));
    EXPECT_EQ("Sprachen", Localizer::GetTerm("Languages"));  // not the earlier case-blind "Language"
    EXPECT_TRUE(log.Entries().empty());
    // Only English wordings are keys. The German word finds no entry, so it comes back as it was,
    // with a warning.
    EXPECT_EQ("Sprache", Localizer::GetTerm("Sprache"));
    EXPECT_TRUE(log.Contains("Localizer: Warning: Was not able to find the english Translatable: 'Sprache' in "
                             "Localizer's stored Translatables. Please add 'Sprache' to Translatables"));
    // A hand-made table where the case-blind match stands first.
    const std::vector<Localizer::Translatable> table = {
        Localizer::Translatable({"ok", "", "", "", "", "", "klein"}),
        Localizer::Translatable({"OK", "", "", "", "", "", "GROSS"}),
    };
    bool could = false;
    // "OK" passes over the case-blind "ok" in the first row and takes the exact second row. "Ok"
    // matches neither exactly, so the first case-blind row wins. German is number 6, hence seven
    // texts in each row.
    EXPECT_EQ("GROSS", Localizer::GetTranslated("OK", table, could));
    EXPECT_TRUE(could);
    EXPECT_EQ("klein", Localizer::GetTranslated("Ok", table, could));
}

TEST_F(LocalizerTest, PlaceholdersNumbersAndSingleTextEntries) {
    Start(5);
    EXPECT_EQ("{0} balles restantes", Localizer::GetTerm("{0} balls left"));
    // French is text 5, but this entry has only text 0, which is used without a warning.
    EXPECT_EQ("Everyplay", Localizer::GetTerm("Everyplay"));
    EXPECT_EQ("7", Localizer::GetNumber(7));
    EXPECT_TRUE(log.Entries().empty());
    // There are 20 number entries and 21 is not among them, so the plain digits come back and the
    // miss is logged.
    EXPECT_EQ("21", Localizer::GetNumber(21));
    EXPECT_TRUE(log.Contains("'21'"));
}

TEST_F(LocalizerTest, AnEmptyTextOutsideEnglishLogsAndGivesNothing) {
    Start(9);
    // Starts as true so that the false checked below must have been written by the call.
    bool could = true;
    EXPECT_EQ("", Localizer::GetTranslated("", Localizer::terms(), could));
    EXPECT_FALSE(could);
    EXPECT_TRUE(log.Contains("Localizer: ERROR: Parsed NULL string for Get() - unable to translate"));
    EXPECT_EQ("", Localizer::GetTermCapitalized(""));
    EXPECT_EQ("", Localizer::GetLineCapitalized(""));
}

TEST_F(LocalizerTest, UpperCaseCoversEveryScriptWithCase) {
    Start(0);
    const std::vector<std::string> upper = Localizer::GetLanguagesCapitalized();
    // Chinese and Korean scripts have no case and must pass through unchanged. Accented Latin and
    // Cyrillic letters take several bytes in UTF-8, so mapping single bytes would not do.
    EXPECT_EQ("简体中文", upper[2]);
    EXPECT_EQ("FRANÇAIS", upper[5]);
    EXPECT_EQ("РУССКИЙ", upper[9]);
    EXPECT_EQ("ESPAÑOL", upper[1]);
    EXPECT_EQ("한국어", upper[11]);
    EXPECT_EQ("Français", Localizer::GetLanguages()[5]);  // the names themselves stay
    EXPECT_EQ("ÉTÉ", Localizer::ToUpper("été"));
    EXPECT_EQ("язык", Localizer::ToLower("ЯЗЫК"));
}

TEST_F(LocalizerTest, TheLanguageIsReadOnceAndSetThroughTheStore) {
    Start(5);
    EXPECT_EQ("French", Localizer::GetCurrentLanguage());
    EXPECT_EQ("FRENCH", Localizer::GetCurrentLanguageCapitalized());
    SafePrefs::SetInt("Chosen Language", 6);  // written behind its back, as the language page does
    // Still French, because the number 5 was remembered before the store was changed to 6.
    EXPECT_EQ("Langue", Localizer::GetTerm("Language"));
    Localizer::SetLanguageTo(Localizer::Language::Korean);
    EXPECT_EQ(11, SafePrefs::GetInt("Chosen Language", -1));
    // Korean is the last language, 11, so the next one wraps round to 0. The following call moves
    // on to 1, Spanish.
    Localizer::NextLanguage();
    EXPECT_EQ(0, SafePrefs::GetInt("Chosen Language", -1));
    Localizer::NextLanguage();
    EXPECT_EQ(Localizer::Language::Spanish, Localizer::GetCurrentLanguageEnum());
    // 12 is one past the last language. It has no name, so the number itself is given as text.
    Start(12);
    EXPECT_EQ("12", Localizer::GetCurrentLanguage());
    EXPECT_EQ("Language", Localizer::GetTerm("Language"));  // past every entry's count: text 0
}

TEST_F(LocalizerTest, LanguageCodes) {
    // In order of the language numbers. The two Chinese codes are "zh_cn" and "zh_tw".
    const char* codes[] = {"en", "es", "zh_cn", "zh_tw", "ja", "fr", "de", "it", "nl", "ru", "ar", "ko"};
    for (int32_t i = 0; i < 12; ++i) {
        EXPECT_EQ(codes[i], Localizer::GetJaneByLanguage(static_cast<Localizer::Language>(i)));
    }
    EXPECT_EQ("en", Localizer::GetJaneByLanguage(static_cast<Localizer::Language>(12)));
}

TEST_F(LocalizerTest, DeviceLanguagesMapAsTheFirstLaunchOfTheBuiltInTexts) {
    struct Case {
        const char* device;
        const char* nativeCode;
        Localizer::Language language;
    };
    // For "Chinese" the native code decides between the two scripts. "ChineseSimplified" is not
    // recognised here and gives English even with "cn", whereas LanguageManager maps that name to
    // 2.
    const Case cases[] = {
        {"Spanish", "", Localizer::Language::Spanish},
        {"Chinese", "cn", Localizer::Language::ChineseSimplified},
        {"Chinese", "tw", Localizer::Language::ChineseTraditional},
        {"ChineseSimplified", "cn", Localizer::Language::English},
        {"Japanese", "", Localizer::Language::Japanese},
        {"Korean", "", Localizer::Language::Korean},
        {"Arabic", "", Localizer::Language::Arabic},
        {"Portuguese", "", Localizer::Language::English},
    };
    for (const Case& c : cases) {
        engine::Application::SetSystemLanguage(c.device);
        const std::string code = c.nativeCode;
        // The lambda holds its own copy of the code, since the static hook lives on after this
        // pass of the loop ends.
        LocalisationExternals::GetSystemLanguage = [code] { return code; };
        EXPECT_EQ(c.language, Localizer::DeviceSystemLanguageToLanguage()) << c.device << " " << c.nativeCode;
    }
    EXPECT_TRUE(log.Contains("DeviceSystemLanguageToLanguage-----------------------Portuguese"));
}

TEST_F(LocalizerTest, TheFirstLaunchChoiceIsMadeOnceAndSharesItsMark) {
    engine::Application::SetSystemLanguage("Italian");
    Localizer::SetDefaultSystemLanguageFirstLaunch();
    EXPECT_EQ(7, SafePrefs::GetInt("Chosen Language", -1));
    EXPECT_TRUE(SafePrefs::HasKey("l_idlc"));
    engine::Application::SetSystemLanguage("Dutch");
    Localizer::SetDefaultSystemLanguageFirstLaunch();
    // The mark from the first call makes the second do nothing: Italian (7) stays and Dutch (8) is
    // not stored. LanguageManager uses the same key, so whichever runs first decides.
    EXPECT_EQ(7, SafePrefs::GetInt("Chosen Language", -1));
}

}  // namespace
}  // namespace game
