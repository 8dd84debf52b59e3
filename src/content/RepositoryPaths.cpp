/*
 * Builds the repository's local paths and remote addresses by joining strings, without touching
 * files or the network. Local paths start at a data root cached on first use; remote ones start at
 * fields read on each call, which must therefore be set beforehand.
 */
#include "content/RepositoryPaths.h"

#include <optional>

#include "engine/scene/Application.h"

namespace game {

namespace {
// Empty means not read yet. DataRoot fills it once, and the reference it hands out points into
// this static.
std::optional<std::string>& dataRoot() {
    static std::optional<std::string> root;
    return root;
}
std::string Platform() {
    return std::string(RepositoryPaths::RepositoryFolder) + "/" + RepositoryPaths::PlatformFolder;
}
}  // namespace

const std::string& RepositoryPaths::DataRoot() {
    if (!dataRoot()) {
        dataRoot() = engine::Application::persistentDataPath() + "/";
    }
    return *dataRoot();
}

std::string RepositoryPaths::LocalRepositoryFile() {
    return DataRoot() + Platform() + "/" + RepositoryFileName;
}

std::string RepositoryPaths::LocalResourcesFolder() {
    return DataRoot() + Platform() + "/Resources/";
}

std::string RepositoryPaths::ArchivePath() {
    // The archive lies beside the repository folder: with root "/d/" it is "/d/Repositorys.mz".
    return DataRoot() + RepositoryFolder + ".mz";
}

std::string RepositoryPaths::PackagedArchiveUrl() {
    return PackagedAssetsUrl() + RepositoryFolder + ".mz";
}

std::string RepositoryPaths::RepositoryRoot() {
    return DataRoot() + RepositoryFolder + "/";
}

std::string RepositoryPaths::StagingRoot() {
    return DataRoot() + StagingFolder + "/";
}

std::string RepositoryPaths::RemoteRepositoryFileUrl() {
    // Without a switch function the address ends in RepositoryFileName. RemoteBasePath is joined
    // without a separator, so it must end in "/".
    const bool useNew = UseNewURI != nullptr && UseNewURI();
    return RemoteBasePath + Platform() + "/" + (useNew ? RepositoryTextFileName : RepositoryFileName);
}

std::string RepositoryPaths::RemoteResourcesUrl() {
    return RemoteBasePath + Platform() + "/Resources/";
}

std::string RepositoryPaths::PackagedAssetsUrl() {
    return packagedAssetsUrl;
}

void RepositoryPaths::ResetForTests() {
    dataRoot().reset();
    RemoteBasePath.clear();
    UseNewURI = nullptr;
    packagedAssetsUrl.clear();
}

}  // namespace game
