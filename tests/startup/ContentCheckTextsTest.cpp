// Every text id the game's sources and tables ask for has a row in the language sheet as the game
// reads it, with a text in each of the twelve languages holding the placeholders of the English
// one; the language-code sheet names each language once; the toolkit's own table has every key in
// every language of the launcher's list. The ids are harvested from the sources at test time, so
// a new call with a new id fails here until its row is added.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/Localization.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "startup/ContentCheck.h"
#include "tables/ConfigTables.h"
#include "tables/LanguageTables.h"
#include "tables/SheetBytes.h"
#include "tables/SheetSource.h"
#include "ui/localisation/LanguageManager.h"
#include "BuildPaths.h"

namespace game {
namespace {

struct TextUse {
    int32_t id;
    std::string where;  // file:line
};

// The ids in one source text: literal arguments of the text lookups (GetText(15),
// FoundationHooks::Text(36)) and the integer constants named as text ids
// (constexpr int32_t kMinutesTextId = 35;). Line comments are skipped.
std::vector<TextUse> HarvestTextIds(const std::string& source, const std::string& file) {
    static const std::regex call(R"((?:\bGetText|\bFoundationHooks::Text|\bText)\s*\(\s*(\d+)\s*\))");
    static const std::regex constant(R"(\b(?:constexpr|const)\s+(?:int32_t|int)\s+\w*TextId\w*\s*=\s*(\d+)\s*;)");
    std::vector<TextUse> uses;
    std::istringstream lines(source);
    std::string line;
    for (int32_t number = 1; std::getline(lines, line); ++number) {
        const size_t comment = line.find("//");
        const std::string code = comment == std::string::npos ? line : line.substr(0, comment);
        if (code.find("Text") == std::string::npos) {
            continue;  // the patterns are slow; most lines cannot match
        }
        for (const std::regex* pattern : {&call, &constant}) {
            for (std::sregex_iterator it(code.begin(), code.end(), *pattern), end; it != end; ++it) {
                uses.push_back({std::stoi((*it)[1].str()), file + ":" + std::to_string(number)});
            }
        }
    }
    return uses;
}

// The keys the game asks the toolkit's table for by a literal: Localization::Get("dailyLb"),
// LocalizedText("notificationBody").
std::set<std::string> HarvestToolkitKeys(const std::string& source) {
    static const std::regex call(R"re(\b(?:Localization::Get|LocalizedText)\s*\(\s*"([^"]+)"\s*\))re");
    std::set<std::string> keys;
    for (std::sregex_iterator it(source.begin(), source.end(), call), end; it != end; ++it) {
        keys.insert((*it)[1].str());
    }
    return keys;
}

// Each game source below src/ (the platform stand-in asks for no game text) by its path there.
std::vector<std::pair<std::string, std::string>> GameSources() {
    std::vector<std::pair<std::string, std::string>> sources;
    const std::filesystem::path src = std::filesystem::path(GAME_SOURCE_DIR) / "src";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) {
            continue;
        }
        if (entry.path().string().find("/src/engine/") != std::string::npos) {
            continue;
        }
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        sources.emplace_back(std::filesystem::relative(entry.path(), src).string(), text.str());
    }
    return sources;
}

std::vector<TextUse> HarvestSources() {
    std::vector<TextUse> uses;
    for (const auto& [file, text] : GameSources()) {
        for (TextUse& use : HarvestTextIds(text, file)) {
            uses.push_back(std::move(use));
        }
    }
    return uses;
}

TEST(ContentCheckTexts, HarvestFindsLiteralLookupsAndNamedIdsOnly) {
    struct Case {
        const char* source;
        std::vector<int32_t> ids;
    };
    const Case cases[] = {
        {"Post(x, FoundationHooks::GetText ? FoundationHooks::GetText(15) : std::string());", {15}},
        {"label = Singleton<LanguageManager>::GetInstance().GetText( 220 );", {220}},
        {"return FoundationHooks::Text(36) + Text(37);", {36, 37}},
        {"constexpr int32_t kMinutesTextId = 35;", {35}},
        {"static const int kTitleTextIdLocked = 10011;", {10011}},
        {"GetText(textId); GetText(kId); GetText(1 + 2);", {}},
        {"// GetText(99) in a comment", {}},
        {"int32_t GetTextCount(3); SetText(4, \"x\");", {}},
    };
    for (const Case& c : cases) {
        std::vector<int32_t> found;
        for (const TextUse& use : HarvestTextIds(c.source, "f.cpp")) {
            found.push_back(use.id);
        }
        EXPECT_EQ(c.ids, found) << c.source;
    }
}

// The placeholders of a text ("{0}", "{1:D2}"), sorted.
std::multiset<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{\d+(?::[^}]*)?\})");
    std::multiset<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it) {
        found.insert(it->str());
    }
    return found;
}

// What is wrong with one row: a missing row, an empty cell, or a cell whose placeholders are not
// the English ones.
void CheckRow(const LanguageConfig& language, int32_t id, const std::string& where, contentcheck::Findings& findings) {
    const LanguageRow* row = language.GetById(id);
    const std::string name = "text " + std::to_string(id) + " (" + where + ")";
    if (row == nullptr) {
        findings.Add(name + ": no row in Language_languagetable");
        return;
    }
    const std::multiset<std::string> english = Placeholders(row->English());
    for (int32_t l = 0; l < 12; ++l) {
        const auto type = static_cast<LanguageType>(l);
        const std::string text = LanguageManager::GetText(type, id);
        if (text.empty()) {
            findings.Add(name + ": its " + engine::EnumToString(type) + " text is empty");
        } else if (Placeholders(text) != english) {
            findings.Add(name + ": its " + engine::EnumToString(type) + " text \"" + text +
                         "\" has other placeholders than the English one");
        }
    }
}

class ContentCheckLanguageSheet : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::ResetForTests();
        LanguageManager::UseTablesForTests(&tables);
    }
    void TearDown() override { LanguageManager::UseTablesForTests(nullptr); }
    ConfigTables tables;
};

TEST_F(ContentCheckLanguageSheet, EveryTextIdTheSourcesAskForHasATextInEveryLanguage) {
    const std::vector<TextUse> uses = HarvestSources();
    ASSERT_FALSE(uses.empty()) << "no text lookup found below " << GAME_SOURCE_DIR << "/src";
    contentcheck::Findings findings;
    for (const TextUse& use : uses) {
        CheckRow(tables.GetLanguageConfig(), use.id, use.where, findings);
    }
    const std::string failures = findings.Failures();
    EXPECT_TRUE(failures.empty()) << failures;
}

// The check itself, over a hand-made sheet: it names a missing row, an empty cell and a text that
// lost or gained a placeholder, and passes a text that only reorders them.
TEST(ContentCheckTexts, TheRowCheckNamesMissingRowsEmptyCellsAndOtherPlaceholders) {
    const auto record = [](int32_t id, std::vector<std::string> texts) {
        SheetBytes columns;
        columns.Int(id).Text("");
        for (const std::string& text : texts) {
            columns.Text(text);
        }
        return columns;
    };
    std::vector<std::string> good(12, "{0} of {1}");
    good[4] = "{1}の{0}";
    std::vector<std::string> lost = good;
    lost[6] = "von {1}";
    std::vector<std::string> empty = good;
    empty[11] = "";
    std::vector<std::string> gained = good;
    gained[10] = "{0} {1} {2}";
    SheetBytes sheet;
    sheet.Int(4).Record(record(1, good)).Record(record(2, lost)).Record(record(3, empty)).Record(record(4, gained));
    SheetSource::SetLoader([&sheet](std::string_view name) -> std::optional<std::vector<uint8_t>> {
        if (name == "Language_languagetable") {
            return sheet.Bytes();
        }
        return std::nullopt;
    });
    {
        ConfigTables tables;
        LanguageManager::UseTablesForTests(&tables);
        contentcheck::Findings findings;
        for (int32_t id = 1; id <= 5; ++id) {
            CheckRow(tables.GetLanguageConfig(), id, "f.cpp:1", findings);
        }
        LanguageManager::UseTablesForTests(nullptr);
        const std::string all = findings.All();
        EXPECT_EQ(std::string::npos, all.find("text 1 ")) << all;
        EXPECT_NE(std::string::npos, all.find("text 2 (f.cpp:1): its German text \"von {1}\" has other placeholders")) << all;
        EXPECT_NE(std::string::npos, all.find("text 3 (f.cpp:1): its Korean text is empty")) << all;
        EXPECT_NE(std::string::npos, all.find("text 4 (f.cpp:1): its Arabic text")) << all;
        EXPECT_NE(std::string::npos, all.find("text 5 (f.cpp:1): no row in Language_languagetable")) << all;
    }
    SheetSource::SetLoader(nullptr);
}

// The level names and the balls' names and skills are text ids held by other sheets.
TEST_F(ContentCheckLanguageSheet, EveryTextIdTheTablesNameHasATextInEveryLanguage) {
    contentcheck::Findings findings;
    const auto& levels = tables.GetLevelAttributeConfig().GetAllRows();
    ASSERT_EQ(53u, levels.size());
    for (const LevelAttributeRow* row : levels) {
        CheckRow(tables.GetLanguageConfig(), row->GetCol9(), "name of level " + std::to_string(row->GetLevelNumber()),
                 findings);
    }
    for (const BallMessageRow* row : tables.GetBallMessageConfig().GetAll()) {
        const std::string ball = "ball type " + std::to_string(row->GetCol3());
        CheckRow(tables.GetLanguageConfig(), row->GetCol4(), "name of " + ball, findings);
        CheckRow(tables.GetLanguageConfig(), row->GetCol5(), "skill of " + ball, findings);
        const LanguageRow* skill = tables.GetLanguageConfig().GetById(row->GetCol5());
        EXPECT_EQ(std::multiset<std::string>{"{0}"}, Placeholders(skill ? skill->English() : std::string()))
            << ball << ": the skill text takes the percent as {0}";
    }
    const std::string failures = findings.Failures();
    EXPECT_TRUE(failures.empty()) << failures;
}

// Every row of the sheet, asked for or not, reads in all twelve languages.
TEST_F(ContentCheckLanguageSheet, EveryRowHasATextInEveryLanguageWithTheEnglishPlaceholders) {
    contentcheck::Findings findings;
    std::set<int32_t> ids;
    for (int32_t id = 0; id <= 20000; ++id) {
        if (tables.GetLanguageConfig().GetById(id) != nullptr) {
            ids.insert(id);
            CheckRow(tables.GetLanguageConfig(), id, "sheet", findings);
        }
    }
    EXPECT_GT(ids.size(), 250u);
    const std::string failures = findings.Failures();
    EXPECT_TRUE(failures.empty()) << failures;
}

// The launcher takes the toolkit's language from its list by name; the table must know each name,
// and hold every key the sources ask it for in each of them.
TEST(ContentCheckTexts, TheToolkitTableHasEveryKeyInEveryLanguageOfTheLaunchersList) {
    engine::Resources::ResetForTests();
    const auto asset = engine::Resources::Load<engine::TextAsset>("Localization");
    ASSERT_NE(nullptr, asset) << "no \"Localization\" resource";
    const std::string_view text = asset->text();
    ASSERT_TRUE(engine::Localization::LoadCSV({reinterpret_cast<const uint8_t*>(text.data()), text.size()}));
    const std::vector<std::string> names = {"English", "French",   "German",   "Spanish",           "Italian",
                                            "Dutch",   "Arabic",   "Russian",  "Japanese",          "Korean",
                                            "ChineseSimplified",   "ChineseTraditional"};
    EXPECT_EQ(names, engine::Localization::knownLanguages());
    std::set<std::string> keys;
    for (const auto& source : GameSources()) {
        keys.merge(HarvestToolkitKeys(source.second));
    }
    EXPECT_TRUE(keys.contains("dailyLb") && keys.contains("notificationBody")) << "the harvest finds the lookups";
    for (const std::string& key : keys) {
        EXPECT_TRUE(engine::Localization::Exists(key)) << key;
        for (const std::string& name : names) {
            engine::Localization::SetLanguage(name);
            const std::string shown = engine::Localization::Get(key);
            EXPECT_FALSE(shown.empty()) << key << " in " << name;
            EXPECT_NE(key, shown) << key << " in " << name;
        }
    }
    engine::Localization::ResetForTests();
}

TEST(ContentCheckTexts, LanguageCodeSheetNamesEachLanguageOnce) {
    engine::Resources::ResetForTests();
    LogogramTableHolder holder;
    std::map<int32_t, int32_t> rowsByType;
    for (const LogogramRow* row : holder.GetAll()) {
        rowsByType[row->GetCol3()] += 1;
        EXPECT_FALSE(row->GetCol4().empty()) << "language row " << row->GetId() << " has no code";
        EXPECT_FALSE(row->GetCol5().empty()) << "language row " << row->GetId() << " has no shown name";
    }
    for (const LogogramRow* row : holder.GetAll()) {
        // The language page posts the row's id less one as the language; the code lookup reads column 3.
        EXPECT_EQ(row->GetId() - 1, row->GetCol3()) << "language row " << row->GetId();
    }
    for (int32_t type = 0; type < 12; ++type) {
        EXPECT_EQ(1, rowsByType[type]) << "language type " << type << " rows in Language_logogramtable";
    }
    EXPECT_EQ(12u, rowsByType.size());
}

// The lookups left unresolved, for the closing note; the list must read.
TEST(ContentCheckUnresolved, ListReadsAndIsPrinted) {
    const auto& entries = contentcheck::Unresolved::Get().entries;
    for (const contentcheck::Unresolved::Entry& entry : entries) {
        EXPECT_FALSE(entry.reason.empty()) << entry.lookup << " has no reason";
        std::cout << "[ unresolved ] " << entry.lookup << ": " << entry.reason << "\n";
    }
}

}  // namespace
}  // namespace game
