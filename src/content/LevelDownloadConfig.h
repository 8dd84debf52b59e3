#pragma once
#include <cstdint>
#include <string>

namespace game {

// Settings of level downloads, set by the launcher at start.
struct LevelDownloadConfig {
    static inline std::string DataVersion;  // the build's content version, "a.b.c"
    static inline std::string BaseUrl;      // the download server, ending in "/"
    static constexpr int32_t RequiredFreeMegabytes = 50;
    static constexpr const char* kBuiltInVersion = "1.80.0";  // the content the game ships
};

}  // namespace game
