#pragma once
#include <string>

namespace game {

// The content repository's names, local and remote. Local paths are fixed when first asked for.
class RepositoryPaths {
public:
    static constexpr const char* PlatformFolder = "ANDROID";
    static constexpr const char* RepositoryFolder = "Repositorys";
    static constexpr const char* StagingFolder = "CopyRepositorys";
    static constexpr const char* VersionFileName = "versionBase.maggic";
    static constexpr const char* RepositoryFileName = "Repository.maggic";
    static constexpr const char* RepositoryTextFileName = "Repository.txt";
    static constexpr const char* PackagedFolder = "StreamingAssets/";  // the package's assets below a resource root

    static const std::string& DataRoot();  // the app's persistent data folder followed by "/"
    static std::string LocalRepositoryFile();
    static std::string LocalResourcesFolder();
    static std::string ArchivePath();
    static std::string PackagedArchiveUrl();
    static std::string RepositoryRoot();  // DataRoot + "Repositorys/"
    static std::string StagingRoot();     // DataRoot + "CopyRepositorys/"

    static inline std::string RemoteBasePath;  // set after a version lookup
    static std::string RemoteRepositoryFileUrl();
    static std::string RemoteResourcesUrl();
    static std::string PackagedAssetsUrl();

    // The new-address switch of the launcher, read at every RemoteRepositoryFileUrl.
    static inline bool (*UseNewURI)() = nullptr;
    // Where the installed package's assets are served from; the start-up sets it.
    static inline std::string packagedAssetsUrl;

    static void ResetForTests();  // the next DataRoot reads the data folder again
};

}  // namespace game
