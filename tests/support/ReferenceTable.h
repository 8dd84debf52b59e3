/*
 * Loads reference tables and turns their text fields into words and numbers, so that tests can
 * hold the code's own tables against them. The enumeration check returns its findings as text
 * instead of failing, so a test can compare the list with an empty one and print what differs.
 * Everything is inline or a template, so several test sources can include it.
 */
#pragma once
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "contentgen/DataFile.h"
#include "engine/runtime/EnumNames.h"
#include "BuildPaths.h"

namespace testsupport {

// One of the reference tables under data/reference/ (or $GAME_DATA_ROOT/reference/).
inline std::shared_ptr<const contentgen::DataFile> LoadReferenceTable(std::string_view file) {
    const char* root = std::getenv("GAME_DATA_ROOT");
    // An empty variable counts as unset. GAME_SOURCE_DIR must be a string literal, as it is joined
    // to "/data" at compile time.
    const std::filesystem::path data = root != nullptr && *root != '\0' ? root : GAME_SOURCE_DIR "/data";
    return contentgen::DataFile::Load(data / "reference" / std::string(file));
}

// The blank-separated words of a reference field.
inline std::vector<std::string> ReferenceWords(const std::string& text) {
    // Extraction skips runs of blanks, so an empty or blank field gives an empty list.
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// A reference field of numbers and ranges, in its order: "0 9-10 39" -> 0, 9, 10, 39.
inline std::vector<int32_t> ReferenceNumbers(const std::string& text) {
    std::vector<int32_t> numbers;
    for (const std::string& word : ReferenceWords(text)) {
        // For "9-10" the dash is at 1, giving 9 and 10; "39" has none and is its own end. Numbers
        // must not be negative: a leading dash would leave an empty first part, on which stoi
        // throws. A reversed range such as "10-9" adds nothing.
        const size_t dash = word.find('-');
        const int32_t first = std::stoi(word.substr(0, dash));
        const int32_t last = dash == std::string::npos ? first : std::stoi(word.substr(dash + 1));
        for (int32_t n = first; n <= last; ++n) {
            numbers.push_back(n);
        }
    }
    return numbers;
}

// Every difference between an enumeration's name table and a reference table of name,value rows,
// one line each; empty when the two hold the same members.
template <class E>
std::vector<std::string> EnumDifferences(const contentgen::DataFile& table) {
    std::vector<std::string> faults;
    std::set<int64_t> listed;
    for (const auto& row : table.Rows()) {
        const int32_t value = row.Int("value");
        const std::string& name = row.Text("name");
        // Noted before the checks, so a value with a differing name is reported once, not again
        // below as being in the code only.
        listed.insert(value);
        const E member = static_cast<E>(value);
        if (!engine::IsDefined(member)) {
            faults.push_back(name + "=" + std::to_string(value) + " is missing from the code");
        } else if (engine::EnumToString(member) != name) {
            faults.push_back(std::to_string(value) + " is " + engine::EnumToString(member) +
                             " in the code, " + name + " in " + table.name());
        }
    }
    // The second pass goes the other way and finds members that no row lists.
    for (const auto& entry : engine::EnumNames<E>::entries) {
        if (listed.count(static_cast<int64_t>(engine::EnumUnderlying(entry.first))) == 0) {
            faults.push_back(std::string(entry.second) + "=" +
                             std::to_string(static_cast<int64_t>(engine::EnumUnderlying(entry.first))) +
                             " is in the code only");
        }
    }
    // The counts catch what both passes let through: with three members and four rows, one of them
    // repeated, each value matches and only the sizes differ.
    if (engine::EnumNames<E>::entries.size() != table.Rows().size()) {
        faults.push_back("the code names " + std::to_string(engine::EnumNames<E>::entries.size()) +
                         " members, " + table.name() + " " + std::to_string(table.Rows().size()));
    }
    return faults;
}

}  // namespace testsupport
