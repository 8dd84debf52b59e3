// Every text id the game's sources ask for has a row with an English text in the language
// sheet as the game reads it, and the language-code sheet names each language once. The ids are
// harvested from the sources at test time, so a new call with a new id fails here until its row
// is added.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "startup/ContentCheck.h"
#include "tables/ConfigTables.h"
#include "tables/LanguageTables.h"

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

std::vector<TextUse> HarvestSources() {
    std::vector<TextUse> uses;
    const std::filesystem::path src = std::filesystem::path(GAME_SOURCE_DIR) / "src";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) {
            continue;
        }
        if (entry.path().string().find("/src/engine/") != std::string::npos) {
            continue;  // the platform stand-in asks for no game text
        }
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        for (TextUse& use : HarvestTextIds(text.str(), std::filesystem::relative(entry.path(), src).string())) {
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

TEST(ContentCheckTexts, EveryTextIdTheSourcesAskForHasAnEnglishRow) {
    engine::Resources::ResetForTests();
    const std::vector<TextUse> uses = HarvestSources();
    ASSERT_FALSE(uses.empty()) << "no text lookup found below " << GAME_SOURCE_DIR << "/src";
    ConfigTables tables;
    LanguageConfig& language = tables.GetLanguageConfig();
    contentcheck::Findings findings;
    for (const TextUse& use : uses) {
        const LanguageRow* row = language.GetById(use.id);
        if (row == nullptr) {
            findings.Add("text " + std::to_string(use.id) + " (" + use.where +
                         "): no row in Language_languagetable");
        } else if (row->English().empty()) {
            findings.Add("text " + std::to_string(use.id) + " (" + use.where + "): its English text is empty");
        }
    }
    const std::string failures = findings.Failures();
    EXPECT_TRUE(failures.empty()) << failures;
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
