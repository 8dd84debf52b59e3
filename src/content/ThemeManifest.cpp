/*
 * Reads a manifest section from JSON into three ordered dictionaries, writes them back, and finds
 * the files that levels need. A lookup turns a level into its decimal text, finds the group under
 * that text and follows the group's keys to file entries; levels and keys without a match are left
 * out without an error. Parsing fills the dictionaries as it goes and may throw midway, so a
 * section that threw can be partly filled and must not be used.
 */
#include "content/ThemeManifest.h"

#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "content/PathGuard.h"
#include "engine/runtime/Parse.h"

namespace game {
namespace {

using nlohmann::json;

// A key that is missing fails the read; null is allowed only where the caller says so.
const json& At(const json& object, const char* key, bool nullAllowed) {
    if (!object.is_object()) {
        throw std::runtime_error(std::string("not an object where ") + key + " was expected");
    }
    // at() throws when the key is missing, so an optional value still needs its key, with null as
    // the value. The reference points into the caller's document, which must outlive it.
    const json& value = object.at(key);
    if (value.is_null() && !nullAllowed) {
        throw std::runtime_error(std::string(key) + " is null");
    }
    return value;
}

// A value that is no string becomes an empty text instead of an error. Numbers are read through
// this too, so the format carries them as strings: "12" reaches the parser as 12, but a bare JSON
// 12 arrives as an empty text.
std::string Text(const json& value) {
    return value.is_string() ? value.get<std::string>() : std::string();
}

int32_t Integer(const json& value, const char* key) {
    int32_t number = 0;
    if (!engine::TryParseInt(Text(value), number)) {
        throw std::runtime_error(std::string(key) + " is not a decimal integer");
    }
    return number;
}

// Reads groups into `into`; a group whose keys are no list is skipped, or ends the list when
// `stopOnBadKeys`.
void ReadGroups(const json& list, GroupDictionary& into, bool stopOnBadKeys) {
    for (const json& element : list) {
        LevelFileGroup group;
        // The text becomes the dictionary key and the number goes into the group. Lookups use
        // std::to_string, so level 7 is found only when the manifest writes it as "7", not as
        // "07".
        const std::string levelText = Text(At(element, "level", false));
        group.level = Integer(element.at("level"), "level");
        const json& keys = At(element, "keys", false);
        if (!keys.is_array()) {
            // Groups read before this one stay in the dictionary in both cases; the flag only
            // decides whether the later ones are still read.
            if (stopOnBadKeys) {
                return;
            }
            continue;
        }
        for (const json& key : keys) {
            group.keys.push_back(Text(At(key, "index", false)));
        }
        into.Set(levelText, std::move(group));
    }
}

json WriteGroups(const GroupDictionary& groups) {
    json list = json::array();
    for (const auto& [levelText, group] : groups) {
        // Started as an array so that a group without keys is written as []. A default json would
        // be null, which ReadGroups refuses for "keys".
        json keys = json::array();
        for (const std::string& key : group.keys) {
            keys.push_back({{"index", key}});
        }
        list.push_back({{"level", levelText}, {"keys", std::move(keys)}});
    }
    return list;
}

std::vector<std::string> Distinct(std::vector<std::string> keys) {
    std::set<std::string> seen;
    std::vector<std::string> kept;
    for (std::string& key : keys) {
        // The set copies the key before the move below empties it, so the two steps can't be
        // swapped. The first occurrence keeps its place: a, b, a, c gives a, b, c.
        if (seen.insert(key).second) {
            kept.push_back(std::move(key));
        }
    }
    return kept;
}

}  // namespace

std::vector<std::string> ManifestLookup::GetLevelKeys(const GroupDictionary* groups, int32_t level) {
    if (groups == nullptr) {
        return {};
    }
    // An unknown level gives an empty list, the same answer as a null dictionary, so callers can't
    // tell the two apart. The keys are returned as a copy.
    const LevelFileGroup* group = groups->Find(std::to_string(level));
    return group != nullptr ? group->keys : std::vector<std::string>{};
}

std::vector<VersionFileEntry> ManifestLookup::GetLevelFiles(const GroupDictionary* groups,
                                                            const FileDictionary* files, int32_t level) {
    std::vector<VersionFileEntry> result;
    if (files == nullptr) {
        return result;
    }
    for (const std::string& key : GetLevelKeys(groups, level)) {
        // The result follows the order of the group's keys. A key listed twice yields its file
        // twice, since this single-level lookup does not remove repeats.
        if (const VersionFileEntry* entry = files->Find(key)) {
            result.push_back(*entry);
        }
    }
    return result;
}

std::vector<VersionFileEntry> ManifestLookup::GetLevelsFiles(const GroupDictionary* groups, const FileDictionary& files,
                                                             const std::vector<int32_t>& levels) {
    std::vector<std::string> keys;
    for (const int32_t level : levels) {
        for (std::string& key : GetLevelKeys(groups, level)) {
            keys.push_back(std::move(key));
        }
    }
    std::vector<VersionFileEntry> result;
    // Repeats are removed across all the levels together, so a file shared by several levels comes
    // back once. With keys a, b for level 1 and b, c for level 2, the result is a, b, c.
    for (const std::string& key : Distinct(std::move(keys))) {
        if (const VersionFileEntry* entry = files.Find(key)) {
            result.push_back(*entry);
        }
    }
    return result;
}

std::vector<VersionFileEntry> ManifestLookup::GetLevelsFiles(const GroupDictionary* groups, const FileDictionary& files,
                                                             int32_t count) {
    std::vector<int32_t> levels;
    // Levels count from 1, so a count of 3 asks for 1, 2 and 3, and zero or a negative count gives
    // an empty result.
    for (int32_t level = 1; level <= count; ++level) {
        levels.push_back(level);
    }
    return GetLevelsFiles(groups, files, levels);
}

void ManifestSection::ParseSection(const json& root, const char* name) {
    const json& section = At(root, name, true);
    // A null section is valid and leaves the dictionaries as they were; a missing one has already
    // thrown in At.
    if (section.is_null()) {
        return;
    }
    const json& fileList = At(section, "files", true);
    if (!fileList.is_null()) {
        if (!fileList.is_array()) {
            // A "files" value that is neither null nor a list ends the section without an error,
            // and the level groups after it are not read either.
            return;
        }
        for (const json& element : fileList) {
            VersionFileEntry entry;
            const std::string indexText = Text(At(element, "index", false));
            entry.index = Integer(element.at("index"), "index");
            entry.path = Text(At(element, "path", false));
            entry.md5 = Text(At(element, "md5", false));
            const json& scale = At(element, "scale", true);
            // A null size counts as 0, but the key itself must be present.
            entry.scale = scale.is_null() ? 0 : Integer(scale, "scale");
            if (entry.scale < 0) {
                throw std::runtime_error("a negative size");
            }
            // The path guard accepts a trailing slash for folder entries; a manifest entry must
            // name a file, so it is refused here. The guard also refuses an empty path, which is
            // why back() may only be called after it.
            if (!PathGuard::IsSafeRelative(entry.path) || entry.path.back() == '/') {
                throw std::runtime_error("an unsafe path");
            }
            files.Set(indexText, std::move(entry));
        }
    }
    const json& levels = At(section, "levelDatas", true);
    if (!levels.is_null()) {
        if (!levels.is_array()) {
            return;
        }
        // The two lists treat a group with bad "keys" differently: here the group is skipped and
        // reading goes on, while for thumbnails below it ends the list.
        ReadGroups(levels, levelDatas, false);
    }
    const json& thumbnails = At(section, "thumbnailLevelDatas", true);
    if (thumbnails.is_null() || !thumbnails.is_array()) {
        return;
    }
    ReadGroups(thumbnails, thumbnailLevelDatas, true);
}

// Key texts are written as they were read, so a written section reads back to the same lookups.
void ManifestSection::WriteSection(json& root, const char* name) const {
    json fileList = json::array();
    for (const auto& [indexText, entry] : files) {
        // The size is written as text because Integer reads only strings; a size that was null on
        // reading is written as "0".
        fileList.push_back(
            {{"index", indexText}, {"path", entry.path}, {"md5", entry.md5}, {"scale", std::to_string(entry.scale)}});
    }
    root[name] = {{"files", std::move(fileList)},
                  {"levelDatas", WriteGroups(levelDatas)},
                  {"thumbnailLevelDatas", WriteGroups(thumbnailLevelDatas)}};
}

std::vector<VersionFileEntry> ManifestSection::GetLevelFiles(int32_t level) const {
    return ManifestLookup::GetLevelFiles(&levelDatas, &files, level);
}

std::vector<VersionFileEntry> ManifestSection::GetLevelsFiles(const std::vector<int32_t>& levels) const {
    return ManifestLookup::GetLevelsFiles(&levelDatas, files, levels);
}

std::vector<VersionFileEntry> ManifestSection::GetThumbnailFiles(int32_t count) const {
    // Thumbnails have their own level groups but share the section's files dictionary, so both
    // kinds of key point into one list of entries.
    return ManifestLookup::GetLevelsFiles(&thumbnailLevelDatas, files, count);
}

std::vector<VersionFileEntry> ManifestSection::GetThumbnailFiles(const std::vector<int32_t>& levels) const {
    return ManifestLookup::GetLevelsFiles(&thumbnailLevelDatas, files, levels);
}

std::vector<std::string> ManifestSection::GetThumbnailKeys(int32_t level) const {
    return ManifestLookup::GetLevelKeys(&thumbnailLevelDatas, level);
}

}  // namespace game
