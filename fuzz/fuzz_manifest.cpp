// libFuzzer target for the version manifest reader: every input is read as plain JSON and, once
// enciphered, as a stored manifest; a manifest that is read holds only guarded relative paths
// and sizes that are not negative, and its level queries answer records of its own files.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "content/ManifestSerializer.h"
#include "content/PathGuard.h"
#include "persistence/CryptoSettings.h"
#include "persistence/CryptoUtils.h"

namespace {

void CheckSection(const game::ManifestSection& section) {
    for (const auto& [key, entry] : section.files) {
        if (!game::PathGuard::IsSafeRelative(entry.path) || entry.scale < 0) {
            __builtin_trap();
        }
    }
    for (const auto& entry : section.GetLevelsFiles({1, 2, 3, 53, -1, 0})) {
        if (entry.scale < 0) {
            __builtin_trap();
        }
    }
    section.GetThumbnailFiles(53);
}

void Check(const std::shared_ptr<game::RepositoryVersionData>& record) {
    if (!record) {
        return;
    }
    CheckSection(record->themeManifest);
    CheckSection(record->packManifest);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Check(game::ManifestSerializer::GetRepositorysDataByJson(text, 0));
    Check(game::ManifestSerializer::GetRepositorysDataByJson(text, game::ManifestSerializer::kEnciphered));
    const auto cipher = game::CryptoUtils::TryDesEncrypt(text, game::CryptoSettings::Key(), game::CryptoSettings::Iv());
    if (cipher) {
        Check(game::ManifestSerializer::GetRepositorysDataByJson(*cipher, game::ManifestSerializer::kEnciphered));
    }
    return 0;
}
