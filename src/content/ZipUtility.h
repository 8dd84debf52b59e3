#pragma once
#include <cstdint>
#include <string>

namespace game {

// Unpacks zip archives. Every entry is checked before anything is written (names, backslashes
// read as "/", through the path guard, no links or devices, no duplicates, no passwords, the
// entry count and total size capped); the entries go to a staging folder inside the target, and only a complete
// extraction is swapped in. A folder of the target keeps what the archive does not bring.
class ZipUtility {
public:
    // True when every entry was extracted; every failure is thrown ("Unzip ---->" and the cause),
    // and then the target is as it was.
    static bool UnzipFile(const std::string& archivePath, std::string targetFolder);

    // Packing: a folder under its own name, a single file, or a folder's contents; compression
    // level 6, entries encrypted when a password (trimmed) is given. An empty archive path
    // packs to the source path + ".zip".
    static bool Zip(const std::string& source, const std::string& archivePath, const std::string& password = {});
    static bool ZipDirectory(const std::string& folder, std::string archivePath, const std::string& password);
    static bool ZipSingleFile(const std::string& file, std::string archivePath, const std::string& password);
    static bool ZipFolderContents(const std::string& folder, std::string archivePath);

    static inline int64_t MaxEntries = 65536;
    static inline uint64_t MaxTotalBytes = 2ull * 1024 * 1024 * 1024;
    static constexpr const char* kStagingName = ".unzip-staging";
};

}  // namespace game
