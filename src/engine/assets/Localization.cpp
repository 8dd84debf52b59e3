/*
 * Parses comma-separated text into one shared table and looks texts up by key and current
 * language. LoadCSV takes the languages from the header row, then stores each later row under its
 * key. Get pairs the key's row with the column at which the current language stands in the header.
 * The chosen language is kept apart from the rows, so it can be set before a load and outlasts a
 * reload.
 */
#include "engine/assets/Localization.h"

#include <algorithm>
#include <unordered_map>

namespace engine {
namespace {

struct Table {
    std::vector<std::string> languages;
    std::unordered_map<std::string, std::vector<std::string>> texts;  // by key, in the header's order
    std::string current;
};

Table& T() {
    static Table table;
    return table;
}

// One row of fields from `at`; false at the end of the text.
bool ReadRow(std::string_view text, size_t& at, std::vector<std::string>& fields) {
    fields.clear();
    if (at >= text.size()) {
        return false;
    }
    std::string field;
    bool quoted = false;
    while (at < text.size()) {
        const char c = text[at++];
        if (quoted) {
            // Looks one character ahead to tell a doubled quote from a closing one: "a,""b"""
            // gives the single field a,"b".
            if (c == '"' && at < text.size() && text[at] == '"') {
                field += '"';
                ++at;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.push_back(std::move(field));
            field.clear();
        } else if (c == '\n') {
            break;
        } else if (c != '\r') {
            field += c;
        }
    }
    // No comma follows the last field, so it is added here. An empty line thus gives one empty
    // field, which LoadCSV skips.
    fields.push_back(std::move(field));
    return true;
}

}  // namespace

bool Localization::LoadCSV(std::span<const uint8_t> bytes) {
    Table& table = T();
    table.languages.clear();
    table.texts.clear();
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Left in place, the byte order mark would join the first field and fail the comparison with
    // KEY.
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    size_t at = 0;
    std::vector<std::string> fields;
    if (!ReadRow(text, at, fields) || fields.size() < 2 || fields[0] != "KEY") {
        return false;
    }
    table.languages.assign(fields.begin() + 1, fields.end());
    while (ReadRow(text, at, fields)) {
        if (fields.empty() || fields[0].empty()) {
            continue;
        }
        std::string key = fields[0];
        fields.erase(fields.begin());
        // Pads short rows with empty texts and cuts long ones, so that a column index found in the
        // header is valid in each row Get reads.
        fields.resize(table.languages.size());
        table.texts[std::move(key)] = std::move(fields);
    }
    return true;
}

const std::vector<std::string>& Localization::knownLanguages() {
    return T().languages;
}

const std::string& Localization::language() {
    return T().current;
}

void Localization::SetLanguage(std::string_view name) {
    T().current = name;
}

bool Localization::Exists(std::string_view key) {
    return T().texts.contains(std::string(key));
}

std::string Localization::Get(std::string_view key) {
    const Table& table = T();
    const auto row = table.texts.find(std::string(key));
    const auto column = std::find(table.languages.begin(), table.languages.end(), table.current);
    if (row == table.texts.end() || column == table.languages.end()) {
        return std::string(key);
    }
    return row->second[static_cast<size_t>(column - table.languages.begin())];
}

void Localization::ResetForTests() {
    T() = Table{};
}

}  // namespace engine
