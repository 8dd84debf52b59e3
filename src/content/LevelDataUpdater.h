#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/ContentRecords.h"
#include "content/DownloadChannels.h"
#include "content/ManifestSerializer.h"
#include "content/VersionData.h"
#include "content/WWWScript.h"

namespace game {

// Keeps the content repository usable: verifies it at launch (reinstalling the built-in
// archive when it is missing, of another generation or damaged), checks a level's files,
// downloads what a level lacks, fetches thumbnails and stops loads. Every launch and download
// path ends in exactly one callback. Reached through Singleton<LevelDataUpdater>.
class LevelDataUpdater {
public:
    using CheckFinishedCallback = std::function<void(bool ok)>;
    using DownloadSizeCallback = std::function<void(bool ok, int64_t shortfallMegabytes)>;

    void VerifyAtLaunch(CheckFinishedCallback finished);
    void CheckLevelFiles(int32_t level, CheckFinishedCallback finished);
    float GetFreeStorage();  // bytes; 0 when the count is not positive

    void DownLoad(int32_t level, WwwCallback wwwEvent, DownloadFinishedHandler onSuccess, DownloadFailedHandler onFailure,
                  ProgressCallback onProgress);
    void LoadThumbnails();
    void QueueDownload(const std::string& repositoryText, const std::vector<DownloadFileEntry>& files,
                       bool writeRepository, DownloadFinishedHandler onSuccess, DownloadFailedHandler onFailure,
                       ProgressCallback onProgress, int32_t channel, int32_t requestId);
    void StopQueues();
    void StopLevelLoads();
    void StopLevelLoads(int32_t level);
    void StopAllLoads();
    void OnCheckHttpLoad();  // fetches the changed files of the levels with content, on DEFAULT
    // The entries whose staged copy (below "CopyRepositorys/") already has their digest are dropped.
    std::vector<DownloadFileEntry> SkipStagedFiles(const std::vector<DownloadFileEntry>& entries) const;
    // A stable partition: the entries whose path holds "RewardLevelGuide/" first.
    static std::vector<VersionFileEntry> GuideFilesFirst(std::vector<VersionFileEntry> entries);

    void LoadLocalRepository();
    static VersionUpdate CompareVersions(const std::string& a, const std::string& b);
    static bool IsCompatible(VersionUpdate update);
    std::vector<DownloadFileEntry> ListChangedThemeFiles(const std::vector<VersionFileEntry>& entries, bool remote) const;
    std::vector<DownloadFileEntry> ListChangedPackFiles(const std::vector<VersionFileEntry>& entries, bool remote) const;
    std::vector<DownloadFileEntry> ListMissingThemeFiles(const std::vector<VersionFileEntry>& entries, bool remote) const;
    std::vector<DownloadFileEntry> ListMissingPackFiles(const std::vector<VersionFileEntry>& entries, bool remote) const;
    bool HasFreeSpace(int32_t neededMegabytes, int64_t& shortfallMegabytes);
    void CheckSpaceForDownload(const std::vector<DownloadFileEntry>& entries, const DownloadSizeCallback& callback);
    bool ShowStorageFullDialog(int64_t shortfallMegabytes, std::function<void()> buttonCallback);  // false: none shown
    void VerifyDownloadedFiles();
    void VerifyDefaultFiles();
    void DeletePartialDownloads();
    void ApplyStagedFiles();
    void InstallBuiltInRepository(CheckFinishedCallback next);

    std::string m_localRepositoryText;
    std::string m_remoteRepositoryText;
    std::shared_ptr<RepositoryVersionData> m_localData;
    std::shared_ptr<RepositoryVersionData> m_remoteData;

    void ResetForTests();

private:
    struct LevelDownload;
    enum class Section { Theme, Pack };
    std::vector<DownloadFileEntry> ListFiles(const std::vector<VersionFileEntry>& entries, bool remote, Section section,
                                             bool digest, bool skipRefused = false) const;
    void VersionListLoaded(const std::shared_ptr<LevelDownload>& download, const std::string& path,
                           const WwwResponse& response);
    void RepositoryLoaded(const std::shared_ptr<LevelDownload>& download, const std::string& path,
                          const WwwResponse& response);
    void RefuseTooNew(const std::shared_ptr<LevelDownload>& download);
    void Plan(const std::shared_ptr<LevelDownload>& download);
    void PlanThumbnails(bool guideFirst);
    void ThumbnailVersionListLoaded(const std::string& path, const WwwResponse& response);
    void ThumbnailRepositoryLoaded(const std::string& path, const WwwResponse& response);
    void OnPreUpdateFailed(const std::string& path);
    void PreUpdateVersionListLoaded(const std::string& path, const WwwResponse& response);
    void PreUpdateRepositoryLoaded(const std::string& path, const WwwResponse& response);
    void VerifyLevelFiles(bool thumbnails);
    void AfterInstall(const CheckFinishedCallback& finished, bool installed);
};

}  // namespace game
