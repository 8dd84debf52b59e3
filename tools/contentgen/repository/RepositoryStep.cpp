// The built-in content repository, packed as the installed game ships it: an archive whose one
// entry is the enciphered version manifest of the build's content version. The shipped levels'
// files are built-in resources, so the manifest lists none; a first launch and a damaged local
// repository install it again.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "contentgen/ContentError.h"
#include "contentgen/Generator.h"
#include "content/LevelDownloadConfig.h"
#include "content/ManifestSerializer.h"
#include "content/RepositoryPaths.h"
#include "content/ZipUtility.h"
#include "persistence/CryptoUtils.h"

namespace contentgen {
namespace {

namespace fs = std::filesystem;

std::string Manifest() {
    game::RepositoryVersionData record;
    record.version = game::LevelDownloadConfig::kBuiltInVersion;
    game::CryptoUtils::Initialize();
    return game::ManifestSerializer::ToRepositorysJson(record, game::ManifestSerializer::kEnciphered);
}

void Run(Context& context) {
    const fs::path staging = context.outDir().parent_path() / "repository-staging";
    fs::remove_all(staging);
    const fs::path manifest = staging / game::RepositoryPaths::RepositoryFolder / game::RepositoryPaths::PlatformFolder /
                              game::RepositoryPaths::RepositoryFileName;
    fs::create_directories(manifest.parent_path());
    std::ofstream(manifest, std::ios::binary) << Manifest();
    const fs::path archive = staging.string() + ".mz";
    if (!game::ZipUtility::ZipFolderContents(staging.string(), archive.string())) {
        throw ContentError("repository", 0, "the archive was not written");
    }
    std::ifstream in(archive, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    context.Write(std::string(game::RepositoryPaths::PackagedFolder) + game::RepositoryPaths::RepositoryFolder + ".mz", bytes);
    fs::remove_all(staging);
    fs::remove(archive);
}

[[maybe_unused]] const bool registered = RegisterStep({60, "repository", &Run});

}  // namespace
}  // namespace contentgen
