#pragma once
#include <string>

namespace game {

// Settings of level downloads: the base version of the built-in level data (compared with
// downloaded manifests) and the content base address joined with repository paths.
struct LevelDownloadConfig {
    static inline std::string baseVersion;
    static inline std::string contentBaseUrl;
};

}  // namespace game
