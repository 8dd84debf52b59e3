/*
 * Checks that prefab names map to the expected resource paths, both in the tables built into the
 * code and in the path lists read as text. Reference rows give the folder of each value, a
 * numbering rule for the folder's file names and some exact paths. The shared checks take any path
 * table, so the built-in tables and the parsed lists pass through the same comparison. A separate
 * test covers the names that have no built-in path at all.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/runtime/EnumNames.h"
#include "level/pools/BufferManager.h"
#include "level/pools/PoolLists.h"
#include "level/pools/PrefabName.h"
#include "level/pools/PrefabPaths.h"
#include "support/ReferenceTable.h"

namespace game {
namespace {

using Table = PrefabPaths::Table;

// The set drops repeats, so a value written twice in one reference row makes the row's count check
// fail.
std::set<int32_t> Values(const std::string& text) {
    const std::vector<int32_t> numbers = testsupport::ReferenceNumbers(text);
    return {numbers.begin(), numbers.end()};
}

PrefabName Named(const std::string& name) {
    PrefabName value{};
    // This is an EXPECT because gtest's ASSERT macros cannot be used in a function that returns a
    // value; after a failed parse the caller still goes on with the returned value.
    EXPECT_TRUE(engine::TryParseEnum(name, value)) << name;
    return value;
}

// Cuts at the last slash, so "a/b/c" gives "a/b" here and "c" from File. Without a slash both
// return the whole text: substr up to npos here, and npos + 1 wrapping to 0 there.
std::string Folder(const std::string& path) {
    return path.substr(0, path.rfind('/'));
}
std::string File(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

// The asset numbers a folder's file names may begin with: "00-08" keeps the width of its first bound.
std::set<std::string> FileNumbers(const std::string& text) {
    std::set<std::string> numbers;
    for (const std::string& word : testsupport::ReferenceWords(text)) {
        const size_t dash = word.find('-');
        // A word without a dash is taken as it stands, which lets in a number with a letter such
        // as "12a".
        if (dash == std::string::npos) {
            numbers.insert(word);
            continue;
        }
        const int32_t first = std::stoi(word.substr(0, dash));
        const int32_t last = std::stoi(word.substr(dash + 1));
        for (int32_t v = first; v <= last; ++v) {
            std::string number = std::to_string(v);
            // The dash position equals the width of the first bound. "00-08" pads to two digits
            // and gives "00" to "08", while "98-101" runs past that width and gives "98", "99",
            // "100" and "101" without padding.
            while (number.size() < dash) {
                number = "0" + number;
            }
            numbers.insert(number);
        }
    }
    return numbers;
}

// Accepts the prefix, at least one digit and then at most one of the three suffixes. For
// "midground12a" the scan stops at index 11 and leaves "a", which passes; "midgroundL" has no
// digit and fails.
bool IsMidgroundFile(const std::string& file) {
    const std::string prefix = "midground";
    if (file.rfind(prefix, 0) != 0 || file.size() == prefix.size()) {
        return false;
    }
    size_t i = prefix.size();
    // The cast matters because isdigit is undefined for negative values other than EOF, which a
    // plain char can hold.
    while (i < file.size() && std::isdigit(static_cast<unsigned char>(file[i])) != 0) {
        ++i;
    }
    const std::string rest = file.substr(i);
    return i > prefix.size() && (rest.empty() || rest == "a" || rest == "L" || rest == "R");
}

// Compares a path table with the folder rows of the reference for that table: the same names, each
// in its folder, every file name by its folder's numbering rule.
void ExpectFolders(const std::string& tableName, const Table& table, size_t members) {
    SCOPED_TRACE(tableName);
    const auto folders = testsupport::LoadReferenceTable("PrefabPathFolders.csv");
    std::map<int32_t, std::string> expected;  // value -> folder
    std::map<std::string, std::string> numbering;
    for (const auto& row : folders->Rows()) {
        if (row.Text("table") != tableName) {
            continue;
        }
        const std::set<int32_t> values = Values(row.Text("values"));
        EXPECT_EQ(values.size(), static_cast<size_t>(row.Int("count"))) << row.Text("folder");
        for (int32_t v : values) {
            // emplace does not overwrite, so after a repeated value the first folder stays the
            // expected one and the failure names the clash.
            EXPECT_TRUE(expected.emplace(v, row.Text("folder")).second) << v << " in two folders";
        }
        numbering[row.Text("folder")] = row.Text("files");
    }
    // The first count guards the reference rows and the second the table under test, so a change
    // in either is told apart.
    EXPECT_EQ(expected.size(), members);
    EXPECT_EQ(static_cast<size_t>(table.Count()), members);
    // A folder may hold more distinct files than its numbering has numbers (the enemies: 174 files,
    // 01 to 172 and 12a); file names are free, so there only the number-and-underscore shape holds.
    std::map<std::string, std::set<std::string>> files;
    // Several names may share one file, so the distinct files of each folder are gathered before
    // the numbering rule is chosen below.
    for (const auto& [name, path] : table) {
        files[Folder(path)].insert(File(path));
    }
    for (const auto& [name, path] : table) {
        const int32_t value = static_cast<int32_t>(name);
        SCOPED_TRACE(engine::EnumToString(name) + " " + path);
        auto it = expected.find(value);
        if (it == expected.end()) {
            ADD_FAILURE() << "not a member of " << tableName;
            continue;
        }
        EXPECT_EQ(Folder(path), it->second);
        const std::string rule = numbering[it->second];
        const std::string file = File(path);
        if (rule == "midground") {
            EXPECT_TRUE(IsMidgroundFile(file));
        } else if (!rule.empty()) {
            const size_t underscore = file.find('_');
            // A failed ASSERT leaves this helper only: the remaining entries and the missing names
            // go unreported, while the calling test carries on.
            ASSERT_NE(underscore, std::string::npos);
            const std::string number = file.substr(0, underscore);
            const std::set<std::string> numbers = FileNumbers(rule);
            // The strict check applies while the folder has no more files than numbers. With 01 to
            // 172 and 12a there are 173 numbers, so 174 files take the looser branch, which asks
            // only for a leading digit.
            if (files[it->second].size() <= numbers.size()) {
                EXPECT_EQ(numbers.count(number), 1u);
            } else {
                ASSERT_FALSE(number.empty());
                EXPECT_NE(std::isdigit(static_cast<unsigned char>(number.front())), 0);
            }
        }
        expected.erase(it);
    }
    for (const auto& [value, folder] : expected) {
        ADD_FAILURE() << engine::EnumToString(static_cast<PrefabName>(value)) << " missing from " << folder;
    }
}

void ExpectFixedPaths(const Table& base, const Table& pack) {
    const auto fixed = testsupport::LoadReferenceTable("PrefabFixedPaths.csv");
    for (const auto& row : fixed->Rows()) {
        const PrefabName name = Named(row.Text("name"));
        // The base table wins when both hold the name; the pack is consulted only for names the
        // base lacks.
        const Table& table = base.ContainsKey(name) ? base : pack;
        // Stops before Get is called for a name that neither table holds.
        ASSERT_TRUE(table.ContainsKey(name)) << row.Text("name");
        EXPECT_EQ(table.Get(name), row.Text("path")) << row.Text("name");
    }
}

TEST(ReferencePrefabPaths, BuiltInTablesHaveTheReferenceMembershipAndFixedPaths) {
    ExpectFolders("prefabPaths", PrefabPaths::prefabPaths(), 244);
    ExpectFolders("prefabPathsNew", PrefabPaths::prefabPathsNew(), 306);
    ExpectFixedPaths(PrefabPaths::prefabPaths(), PrefabPaths::prefabPathsNew());
}

TEST(ReferencePrefabPaths, ExactlyTheListedNamesHaveNoBuiltInPath) {
    const auto without = testsupport::LoadReferenceTable("PrefabWithoutPath.csv");
    std::set<int32_t> expected;
    for (const auto& row : without->Rows()) {
        // Each row is a range of enum values with both ends included, so a row whose first and
        // last names are equal adds one value.
        for (int32_t v = static_cast<int32_t>(Named(row.Text("first")));
             v <= static_cast<int32_t>(Named(row.Text("last"))); ++v) {
            expected.insert(v);
        }
    }
    EXPECT_EQ(expected.size(), 39u);
    std::set<int32_t> actual;
    // Walks the enum by number from 0, so a name that drops out of both tables shows up here even
    // if no reference row mentions it.
    for (int32_t v = 0; v < kPrefabNameCount; ++v) {
        const auto name = static_cast<PrefabName>(v);
        if (!PrefabPaths::prefabPaths().ContainsKey(name) &&
            !PrefabPaths::prefabPathsNew().ContainsKey(name)) {
            actual.insert(v);
        }
    }
    EXPECT_EQ(actual, expected);
}

// The path lists the game reads at start must file every name where the built-in tables do.
TEST(ReferencePrefabPaths, ThePathListsAgreeWithTheReference) {
    BufferManager::PathTable base;
    BufferManager::PathTable pack;
    // Base and pack are parsed into separate tables, since membership is checked for each on its
    // own.
    PoolLists::ParsePathList(PoolLists::ReadText(PoolLists::kPathList), base);
    PoolLists::ParsePathList(PoolLists::ReadText(PoolLists::kPathListNew), pack);
    ExpectFolders("prefabPaths", base, 244);
    ExpectFolders("prefabPathsNew", pack, 306);
    ExpectFixedPaths(base, pack);
}

}  // namespace
}  // namespace game
