#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "level/pools/BufferManager.h"

namespace game {

// The text assets of the pools. A pool list ("BufferInfo/geoBuffer" + number, 0 the base list)
// holds one line per pool: template name value, kind value, pool size. A path list holds one
// line per template: name value, path relative to its root folder (taken exactly as written).
// Lines end at every CR and every LF; empty lines are skipped, a blank-only line is not empty.
// Numbers are signed 32-bit decimals with blanks around them; fields past those read are
// ignored. A malformed line or a name given twice fails the read (FormatException).
class PoolLists {
public:
    struct Entry {
        PrefabName name;
        PrefabType kind;
        int32_t size;
    };

    static constexpr const char* kPoolListPrefix = "BufferInfo/geoBuffer";
    static constexpr const char* kPathList = "PrefabInfo/prefabNameToPath";
    static constexpr const char* kPathListNew = "PrefabInfo/prefabNameToPathNew";

    static std::string PoolListPath(int32_t number);
    static std::vector<std::string_view> Lines(std::string_view text);
    static std::vector<Entry> ParsePoolList(std::string_view text);           // three fields a line
    static BufferManager::NameToKind ParseNameToKind(std::string_view text);  // the first two fields
    // Adds each line to `into`; a name already there fails the read, keeping the lines before.
    static void ParsePathList(std::string_view text, BufferManager::PathTable& into);
    // The text of a built-in text asset; IOException when it is missing or not text.
    static std::string ReadText(std::string_view path);
};

}  // namespace game
