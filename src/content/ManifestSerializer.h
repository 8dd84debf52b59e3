#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "content/ThemeManifest.h"

namespace game {

// One read version manifest.
struct RepositoryVersionData {
    std::string version;
    ThemeManifest themeManifest;
    LevelPackManifest packManifest;
};

using ManifestCipherMode = int32_t;  // 1: enciphered, any other value: plain

// Reads and writes version manifests: DES (the configuration cipher's key and IV) over Base64
// over JSON.
class ManifestSerializer {
public:
    static constexpr ManifestCipherMode kEnciphered = 1;
    // The record, or none (logged) when the text does not decipher or does not read.
    static std::shared_ptr<RepositoryVersionData> GetRepositorysDataByJson(std::string_view text,
                                                                           ManifestCipherMode mode);
    // The record as manifest JSON, enciphered in mode 1.
    static std::string ToRepositorysJson(const RepositoryVersionData& record, ManifestCipherMode mode);
};

}  // namespace game
