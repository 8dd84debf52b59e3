/*
 * Turns the text of a version manifest into a record and a record back into text. Reading
 * deciphers if the mode asks for it, parses the JSON and hands the same root to both sections; a
 * std::exception on the way drops the half-filled record and ends in a null result. Writing takes
 * the steps in reverse, so both sides need the same mode, key and IV.
 */
#include "content/ManifestSerializer.h"

#include <nlohmann/json.hpp>

#include "foundation/GameLog.h"
#include "persistence/CryptoSettings.h"
#include "persistence/CryptoUtils.h"

namespace game {

// A manifest that does not decipher is refused, never read as plain text.
std::shared_ptr<RepositoryVersionData> ManifestSerializer::GetRepositorysDataByJson(std::string_view text,
                                                                                     ManifestCipherMode mode) {
    std::string clear(text);
    if (mode == kEnciphered) {
        auto deciphered = CryptoUtils::TryDesDecrypt(text, CryptoSettings::Key(), CryptoSettings::Iv());
        if (!deciphered) {
            GameLog::Log("GetRepositorysDataByJson->the manifest does not decipher");
            return nullptr;
        }
        clear = std::move(*deciphered);
    }
    try {
        const nlohmann::json root = nlohmann::json::parse(clear);
        auto record = std::make_shared<RepositoryVersionData>();
        const nlohmann::json& version = root.at("version");
        // A missing key already throws in at(). A null joins that path here, while a value of
        // another type, such as the number 3, passes as an empty version.
        if (version.is_null()) {
            throw std::runtime_error("version is null");
        }
        record->version = version.is_string() ? version.get<std::string>() : std::string();
        record->themeManifest.ParseTheme(root);
        record->packManifest.ParsePack(root);
        return record;
    } catch (const std::exception& error) {
        GameLog::Log(std::string("GetRepositorysDataByJson->") + error.what());
        return nullptr;
    }
}

std::string ManifestSerializer::ToRepositorysJson(const RepositoryVersionData& record, ManifestCipherMode mode) {
    nlohmann::json root = {{"version", record.version}};
    record.themeManifest.WriteTheme(root);
    record.packManifest.WritePack(root);
    const std::string text = root.dump();
    return mode == kEnciphered ? CryptoUtils::DesEncrypt(text, CryptoSettings::Key(), CryptoSettings::Iv()) : text;
}

}  // namespace game
