/*
 * Reads the pool lists that are shipped as given and holds each one to a table of reference
 * counts. The table is read first and must cover every list number, because the folder scan looks
 * up its expected sizes there. Each file's number comes from its name, its text is parsed into
 * entries, and the two totals must match before text and entries are kept together.
 */
#include "contentgen/pools/GivenLists.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

namespace contentgen::pools {
namespace {

constexpr const char* kCountsFile = "content/pools/counts.csv";
constexpr const char* kGivenFolder = "content/pools/given";

}  // namespace

CountTable ReadCounts(const Context& context) {
    const auto file = context.Data(kCountsFile);
    CountTable counts;
    for (const DataFile::Row& row : file->Rows()) {
        const int32_t list = row.Int("list");
        if (list < 0 || list >= kListCount) {
            row.Fail("list " + std::to_string(list) + " is outside 0.." + std::to_string(kListCount - 1));
        }
        const ListCounts entry{row.Int("entries"), row.Int("instances")};
        // Three entries with two instances are refused, three with three pass.
        if (entry.entries < 1 || entry.instances < entry.entries) {
            row.Fail("a list needs at least one entry and an instance per entry");
        }
        if (!counts.emplace(list, entry).second) {
            row.Fail("list " + std::to_string(list) + " is given twice");
        }
    }
    // The keys are distinct and within range by now, so the size alone proves that no list is left
    // out.
    if (static_cast<int32_t>(counts.size()) != kListCount) {
        file->Fail(0, "every list from 0 to " + std::to_string(kListCount - 1) + " needs its counts");
    }
    return counts;
}

std::map<int32_t, GivenList> ReadGivenLists(const Context& context, const CountTable& counts) {
    std::map<int32_t, GivenList> given;
    const std::filesystem::path folder = context.dataDir() / kGivenFolder;
    // With an error code the iterator doesn't throw on an absent folder; the loop runs zero times
    // and the base list check below reports it.
    std::error_code missing;
    // No leading zeros, so geoBuffer7.txt matches but geoBuffer07.txt doesn't, and no two names
    // share a number. Two digits still admit 54 to 99, hence the range check.
    const std::regex pattern("geoBuffer(0|[1-9][0-9]?)\\.txt");
    for (const auto& item : std::filesystem::directory_iterator(folder, missing)) {
        const std::string leaf = item.path().filename().string();
        std::smatch match;
        if (!std::regex_match(leaf, match, pattern)) {
            throw ContentError(item.path().string(), 0, "not a pool list name (geoBuffer<list>.txt)");
        }
        const int32_t list = std::stoi(match[1].str());
        const std::string file = item.path().string();
        if (list >= kListCount) {
            throw ContentError(file, 0, "there is no list " + std::to_string(list));
        }
        // Binary mode keeps line endings untranslated, since the text is written out again
        // exactly.
        std::ifstream in(item.path(), std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        PoolEntries entries = ParsePoolList(text, file);
        const ListCounts& expected = counts.at(list);
        const int32_t instances = Instances(entries);
        if (static_cast<int32_t>(entries.size()) != expected.entries || instances != expected.instances) {
            throw ContentError(file, 0,
                               "holds " + std::to_string(entries.size()) + " entries and " +
                                   std::to_string(instances) + " instances, the counts say " +
                                   std::to_string(expected.entries) + " and " +
                                   std::to_string(expected.instances));
        }
        given.emplace(list, GivenList{file, std::move(text), std::move(entries)});
    }
    if (given.find(0) == given.end()) {
        throw ContentError(folder.string(), 0, "the base list geoBuffer0.txt is not given");
    }
    return given;
}

}  // namespace contentgen::pools
