#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "content/ContentRecords.h"
#include "engine/runtime/OrderedDictionary.h"

namespace game {

using FileDictionary = engine::OrderedDictionary<std::string, VersionFileEntry>;
using GroupDictionary = engine::OrderedDictionary<std::string, LevelFileGroup>;

// Lookups over one manifest section's dictionaries; keys are texts, levels their decimal text.
class ManifestLookup {
public:
    static std::vector<std::string> GetLevelKeys(const GroupDictionary* groups, int32_t level);
    static std::vector<VersionFileEntry> GetLevelFiles(const GroupDictionary* groups, const FileDictionary* files,
                                                       int32_t level);
    static std::vector<VersionFileEntry> GetLevelsFiles(const GroupDictionary* groups, const FileDictionary& files,
                                                        const std::vector<int32_t>& levels);
    static std::vector<VersionFileEntry> GetLevelsFiles(const GroupDictionary* groups, const FileDictionary& files,
                                                        int32_t count);  // levels 1 to count
};

// One section of a version manifest ("theme" or "assetbundle"): files and per-level groups.
// Reading throws on a missing key, a null where none is allowed, a number that does not parse,
// a negative size or a path the path guard refuses; the manifest reader discards the record.
class ManifestSection {
public:
    void ParseSection(const nlohmann::json& root, const char* name);
    // The inverse: the three dictionaries under `name` in the shape ParseSection reads, each
    // record under its key text, sizes as decimal texts.
    void WriteSection(nlohmann::json& root, const char* name) const;

    std::vector<VersionFileEntry> GetLevelFiles(int32_t level) const;
    std::vector<VersionFileEntry> GetLevelsFiles(const std::vector<int32_t>& levels) const;
    std::vector<VersionFileEntry> GetThumbnailFiles(int32_t count) const;
    std::vector<VersionFileEntry> GetThumbnailFiles(const std::vector<int32_t>& levels) const;
    std::vector<std::string> GetThumbnailKeys(int32_t level) const;

    FileDictionary files;
    GroupDictionary levelDatas;
    GroupDictionary thumbnailLevelDatas;
};

// The "theme" section: world textures and level thumbnails, paths relative to the data folder.
class ThemeManifest : public ManifestSection {
public:
    void ParseTheme(const nlohmann::json& root) { ParseSection(root, "theme"); }
    void WriteTheme(nlohmann::json& root) const { WriteSection(root, "theme"); }
};

// The "assetbundle" section: bundle files, paths relative to the repository's resources folder.
class LevelPackManifest : public ManifestSection {
public:
    void ParsePack(const nlohmann::json& root) { ParseSection(root, "assetbundle"); }
    void WritePack(nlohmann::json& root) const { WriteSection(root, "assetbundle"); }
};

}  // namespace game
