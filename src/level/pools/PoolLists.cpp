/*
 * Cuts a text asset into lines, a line into comma-separated fields and a field into a number, and
 * throws at the first line that breaks a rule. The parsers share one path: Lines, FieldsOf,
 * Number, then TryAdd, whose refusal of a known name ends in Duplicate. Lines and fields are views
 * into the caller's text, which must outlive them; the parsed results hold numbers and copied
 * strings and do not depend on it.
 */
#include "level/pools/PoolLists.h"

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/runtime/Exceptions.h"
#include "engine/runtime/Parse.h"

namespace game {
namespace {

// A line with n commas gives n + 1 fields, empty ones included: "3,,5" gives "3", "" and "5". The
// result therefore has at least one field.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (true) {
        const size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
}

int32_t Number(std::string_view field, std::string_view line) {
    int32_t value = 0;
    if (!engine::TryParseInt(field, value)) {
        throw engine::FormatException("Input string was not in a correct format: '" + std::string(line) +
                                      "'");
    }
    return value;
}

std::vector<std::string_view> FieldsOf(std::string_view line, size_t needed) {
    std::vector<std::string_view> fields = Fields(line);
    // The parsers index up to needed - 1 without a check of their own, so a short line has to stop
    // here.
    if (fields.size() < needed) {
        throw engine::FormatException("Too few fields in the line '" + std::string(line) + "'");
    }
    return fields;
}

void Duplicate(std::string_view line) {
    throw engine::ArgumentException("An item with the same key has already been added: '" +
                                    std::string(line) + "'");
}

}  // namespace

std::string PoolLists::PoolListPath(int32_t number) {
    return kPoolListPrefix + std::to_string(number);
}

std::vector<std::string_view> PoolLists::Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    // Runs one step past the last character so that a final line without a line end is added too.
    // In "a\r\nb" the CR adds "a", the LF finds i equal to start and adds nothing, and the step at
    // i = 4 adds "b".
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\r' || text[i] == '\n') {
            if (i > start) {
                lines.push_back(text.substr(start, i - start));
            }
            start = i + 1;
        }
    }
    return lines;
}

std::vector<PoolLists::Entry> PoolLists::ParsePoolList(std::string_view text) {
    std::vector<Entry> entries;
    // Serves only to detect a repeated name; the entries keep the order of the lines.
    BufferManager::NameToKind seen;
    for (std::string_view line : Lines(text)) {
        const std::vector<std::string_view> fields = FieldsOf(line, 3);
        const Entry entry{static_cast<PrefabName>(Number(fields[0], line)),
                          static_cast<PrefabType>(Number(fields[1], line)), Number(fields[2], line)};
        if (!seen.TryAdd(entry.name, entry.kind)) {
            Duplicate(line);
        }
        entries.push_back(entry);
    }
    return entries;
}

BufferManager::NameToKind PoolLists::ParseNameToKind(std::string_view text) {
    BufferManager::NameToKind map;
    for (std::string_view line : Lines(text)) {
        const std::vector<std::string_view> fields = FieldsOf(line, 2);
        if (!map.TryAdd(static_cast<PrefabName>(Number(fields[0], line)),
                        static_cast<PrefabType>(Number(fields[1], line)))) {
            Duplicate(line);
        }
    }
    return map;
}

void PoolLists::ParsePathList(std::string_view text, BufferManager::PathTable& into) {
    for (std::string_view line : Lines(text)) {
        const std::vector<std::string_view> fields = FieldsOf(line, 2);
        if (!into.TryAdd(static_cast<PrefabName>(Number(fields[0], line)), std::string(fields[1]))) {
            Duplicate(line);
        }
    }
}

std::string PoolLists::ReadText(std::string_view path) {
    const auto asset = engine::Resources::Load<engine::TextAsset>(path);
    if (!asset) {
        throw engine::IOException("No built-in text asset '" + std::string(path) + "'");
    }
    return asset->text();
}

}  // namespace game
