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

// Reads version manifests: DES (the configuration cipher's key and IV) over Base64 over JSON.
class ManifestSerializer {
public:
    static constexpr int32_t kEnciphered = 1;  // ManifestCipherMode
    // The record, or none (logged) when the text does not decipher or does not read.
    static std::shared_ptr<RepositoryVersionData> GetRepositorysDataByJson(std::string_view text, int32_t mode);
};

}  // namespace game
