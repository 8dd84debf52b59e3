#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace game {

// One file record of a manifest section.
struct VersionFileEntry {
    int32_t index = 0;
    std::string path;  // relative to its section's folder
    std::string md5;   // Base64 of the MD5 digest
    int32_t scale = 0;  // bytes
};

// The file keys ("index" texts) one level needs.
struct LevelFileGroup {
    int32_t level = 0;
    std::vector<std::string> keys;
};

// One file to fetch or check: a remote address or a local path, with its size and digest.
struct DownloadFileEntry {
    std::string path;
    int32_t scale = 0;
    std::string md5;
};

}  // namespace game
