/*
 * Checks text lookup by id and language, language codes, and the choice of a language on first
 * launch, all against two small sheets built in memory. SetUp routes sheet loading to those
 * builders, creates the tables, lends them to LanguageManager and registers the language module.
 * The cases then steer the language through the stored "Chosen Language" number and watch the
 * returned text, the store, the events and the log. Loader, device language and singletons are
 * shared by the whole process, so TearDown puts the first two back, while the module stays
 * registered.
 */
#include "ui/localisation/LanguageManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <tuple>
#include <string>
#include <vector>

#include "engine/scene/Application.h"
#include "engine/ui/UILabel.h"
#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "persistence/LanguageDataModule.h"
#include "persistence/SafePrefs.h"
#include "support/StoreFixture.h"
#include "tables/ConfigTables.h"
#include "tables/SheetBytes.h"
#include "tables/SheetSource.h"

namespace game {
namespace {

// The texts start at the third column, after the id and a filler. For id 3 the record is 3,
// "spare", "en", "es" and so on to "ko".
SheetBytes LanguageRecord(int32_t id, const std::vector<std::string>& texts) {
    SheetBytes columns;
    columns.Int(id).Text("spare");
    for (const std::string& text : texts) {
        columns.Text(text);
    }
    return columns;
}

// The language sheet of the cases: repeated ids, empty cells, a placeholder, one text per column.
std::vector<uint8_t> LanguageSheet() {
    // A text's position here equals the stored number of its language: 0 is English, 7 Italian, 11
    // Korean. No two cells are alike, so reading a wrong column gives a wrong text.
    const std::vector<std::string> perColumn = {"en", "es", "zhs", "zht", "ja", "fr",
                                                "de", "it", "nl", "ru", "ar", "ko"};
    std::vector<std::string> koreanEmpty = perColumn;
    koreanEmpty[11] = "";
    // Rows "A" and "B" both go in under id 7 below, in that order, to show which of two equal ids
    // wins.
    std::vector<std::string> first(12, "A");
    std::vector<std::string> second(12, "B");
    std::vector<std::string> placeholder(12, "{0} left");
    std::vector<std::string> englishOnly(12, "");
    englishOnly[0] = "only English";
    SheetBytes sheet;
    // The leading number must equal the count of Record calls that follow.
    sheet.Int(6)
        .Record(LanguageRecord(3, perColumn))
        .Record(LanguageRecord(12, koreanEmpty))
        .Record(LanguageRecord(7, first))
        .Record(LanguageRecord(7, second))
        .Record(LanguageRecord(5, placeholder))
        .Record(LanguageRecord(20, englishOnly));
    return sheet.Bytes();
}

// Two code rows: English and Italian.
std::vector<uint8_t> LogogramSheet() {
    SheetBytes sheet;
    sheet.Int(2);
    // The ids differ from the types on purpose: the Italian row has id 8 and type 7, and a later
    // case finds it by 7, so the lookup has to go by type.
    for (const auto& [id, type, code] : {std::tuple{1, 0, "en"}, std::tuple{8, 7, "it"}}) {
        SheetBytes columns;
        columns.Int(id).Text("name").Int(type).Text(code).Text("shown").Text("");
        sheet.Record(columns);
    }
    return sheet.Bytes();
}

// A stand-in for a page subscribed to event 0 after the language module: what the store held
// when it ran.
class StoreWatcher : public IEventHandler {
public:
    // The fallback -99 is no language number, so a page told before anything was stored would
    // record -99 and not a plausible language.
    void HandleEvent(const EventMessage&) override { seen.push_back(SafePrefs::GetInt("Chosen Language", -99)); }
    std::vector<int32_t> seen;
};

class Counter : public IEventHandler {
public:
    void HandleEvent(const EventMessage&) override { ++count; }
    int32_t count = 0;
};

// Lends the manager its tables for the length of one test. The fixture owns them and the manager
// gets a raw pointer, which has to be cleared before they are destroyed.
class LanguageManagerTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        // Set before the tables are built, so that their sheets can come from nowhere else. Any
        // other sheet name answers nullopt.
        SheetSource::SetLoader([](std::string_view name) -> std::optional<std::vector<uint8_t>> {
            if (name == "Language_languagetable") {
                return LanguageSheet();
            }
            if (name == "Language_logogramtable") {
                return LogogramSheet();
            }
            return std::nullopt;
        });
        tables = std::make_unique<ConfigTables>();
        LanguageManager::UseTablesForTests(tables.get());
        RegisterLanguageModuleOnce();
    }
    void TearDown() override {
        // `tables` is destroyed only with the fixture, after TearDown, so the manager lets go of
        // the pointer while it is still valid.
        LanguageManager::UseTablesForTests(nullptr);
        SheetSource::SetLoader(nullptr);
        engine::Application::SetSystemLanguage("English");
        StoreFixture::TearDown();
    }
    // The module manager is a singleton and keeps the module from one test to the next. Looking it
    // up first keeps later SetUp calls from registering another one.
    static void RegisterLanguageModuleOnce() {
        auto& modules = Singleton<DataModuleManager>::GetInstance();
        if (modules.GetModule<LanguageDataModule>("LanguageDataModule") == nullptr) {
            modules.RegisterModule(std::make_shared<LanguageDataModule>());
        }
    }
    std::string Text(int32_t id) const { return Singleton<LanguageManager>::GetInstance().GetText(id); }

    std::unique_ptr<ConfigTables> tables;
};

TEST_F(LanguageManagerTest, EachLanguageReadsItsOwnColumnAndOthersReadEnglish) {
    struct Case {
        int32_t stored;
        const char* text;
    };
    // 12 and -1 lie just outside the range 0 to 11 on either side, and both read the English
    // column.
    const Case cases[] = {{0, "en"}, {1, "es"}, {2, "zhs"}, {3, "zht"}, {4, "ja"}, {5, "fr"}, {6, "de"},
                          {7, "it"}, {8, "nl"}, {9, "ru"}, {10, "ar"}, {11, "ko"}, {12, "en"}, {-1, "en"}};
    for (const Case& c : cases) {
        SafePrefs::SetInt("Chosen Language", c.stored);
        EXPECT_EQ(c.text, Text(3)) << c.stored;
    }
    // A missing key is a separate case from a stored 0, though both end in English.
    store->DeleteKey("Chosen Language");
    EXPECT_EQ("en", Text(3));  // nothing stored: English
}

TEST_F(LanguageManagerTest, CellsComeAsStoredWithoutFallback) {
    EXPECT_EQ("", LanguageManager::GetText(LanguageType::Korean, 12));
    EXPECT_EQ("ar", LanguageManager::GetText(LanguageType::Arabic, 12));
    EXPECT_EQ("", LanguageManager::GetText(LanguageType::German, 20));  // English is filled, German is not
    EXPECT_EQ("B", LanguageManager::GetText(LanguageType::English, 7));  // the later of two rows
    EXPECT_EQ("{0} left", LanguageManager::GetText(LanguageType::French, 5));
    // Ids 12 and 20 exist, so their empty cells are valid answers. Only an unknown id logs an
    // error.
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(LanguageManagerTest, AMissingIdLogsTheErrorAndAnswersEmpty) {
    EXPECT_EQ("", LanguageManager::GetText(LanguageType::German, 9999));
    ASSERT_EQ(1u, log.Entries().size());
    const std::string& message = log.Entries()[0].message;
    EXPECT_EQ(engine::LogType::Error, log.Entries()[0].type);
    // rfind with position 0 can match only at the very start, so this is a prefix test and leaves
    // the rest of the message open.
    EXPECT_EQ(0u, message.rfind("LanguageManager.GetInfoByID------>\n(German,9999)\n", 0)) << message;
    // 42 names no language, so the message shows the bare number where it showed "German" before.
    EXPECT_EQ("", LanguageManager::GetText(static_cast<LanguageType>(42), 9999));
    EXPECT_NE(std::string::npos, log.Entries()[1].message.find("\n(42,9999)\n"));
}

TEST_F(LanguageManagerTest, SetLabelTextLooksUpOnlyForALabel) {
    // Id 9999 is in no row and would log an error if looked up. The empty log therefore proves
    // that a null label ends the call before the lookup.
    LanguageManager::SetLabelText(9999, nullptr);
    EXPECT_TRUE(log.Entries().empty());
    engine::UILabel label;
    SafePrefs::SetInt("Chosen Language", 9);
    LanguageManager::SetLabelText(3, &label);
    EXPECT_EQ("ru", label.text);
}

TEST_F(LanguageManagerTest, LanguageCodesComeFromTheCodeSheet) {
    EXPECT_EQ("it", LanguageManager::GetCurrentLanguageName(7));
    EXPECT_EQ("en", LanguageManager::GetCurrentLanguageName(0));
    EXPECT_EQ("en", LanguageManager::GetCurrentLanguageName(5));  // no row for French here
    // The overload without an argument takes the language from the store, here 7.
    SafePrefs::SetInt("Chosen Language", 7);
    EXPECT_EQ("it", Singleton<LanguageManager>::GetInstance().GetCurrentLanguageName());
}

TEST_F(LanguageManagerTest, TheFirstLaunchTakesTheDeviceLanguageOnce) {
    struct Case {
        const char* device;
        int32_t stored;
    };
    // The bare "Chinese" names no script and falls to English here, as do languages without a
    // column.
    const Case cases[] = {
        {"English", 0},  {"Spanish", 1},  {"ChineseSimplified", 2}, {"ChineseTraditional", 3}, {"Japanese", 4},
        {"French", 5},   {"German", 6},   {"Italian", 7},           {"Dutch", 8},              {"Russian", 9},
        {"Arabic", 10},  {"Korean", 11},  {"Chinese", 0},           {"Portuguese", 0},         {"Unknown", 0},
    };
    for (const Case& c : cases) {
        // "l_idlc" marks the first launch as done. Unless it is removed, the call would keep the
        // previous case's language.
        store->DeleteKey("l_idlc");
        store->DeleteKey("Chosen Language");
        engine::Application::SetSystemLanguage(c.device);
        Singleton<LanguageManager>::GetInstance().InitFromSystemLanguage();
        EXPECT_EQ(c.stored, SafePrefs::GetInt("Chosen Language", -99)) << c.device;
        EXPECT_TRUE(SafePrefs::HasKey("l_idlc")) << c.device;
    }
    // A later launch keeps the stored language whatever the device says now.
    engine::Application::SetSystemLanguage("German");
    Singleton<LanguageManager>::GetInstance().InitFromSystemLanguage();
    // The last case, "Unknown", stored 0 and left the mark in place, so the German device does not
    // turn it into 6.
    EXPECT_EQ(0, SafePrefs::GetInt("Chosen Language", -99));
}

TEST_F(LanguageManagerTest, TheFirstLaunchLogsTheChoiceAndStoresItBeforeThePagesHearIt) {
    store->DeleteKey("l_idlc");
    engine::Application::SetSystemLanguage("German");
    StoreWatcher page;
    Counter stored;
    auto& events = Singleton<EventDispatcher>::GetInstance();
    events.AddListener(LocalMessageType::CC_REFRESH_LANGUAGE, &page);
    events.AddListener(LocalMessageType::CC_REFRESH_LOADWORLDSBYLEVELNUMBER, &stored);
    Singleton<LanguageManager>::GetInstance().InitFromSystemLanguage();
    // Both listeners live on this function's stack while the dispatcher outlives the test, so they
    // must be taken off before it returns.
    events.RemoveListener(LocalMessageType::CC_REFRESH_LANGUAGE, &page);
    events.RemoveListener(LocalMessageType::CC_REFRESH_LOADWORLDSBYLEVELNUMBER, &stored);
    // Exactly one call, made when German (6) was already stored. A page that redraws on this event
    // can therefore read the new language.
    EXPECT_EQ(std::vector<int32_t>{6}, page.seen);
    EXPECT_EQ(1, stored.count);
    EXPECT_TRUE(log.Contains("_type --------------->German ,system -----------------> German"));
    EXPECT_EQ("de", LanguageManager::GetText(LanguageType::German, 3));
    EXPECT_EQ("de", Text(3));
}

}  // namespace
}  // namespace game
