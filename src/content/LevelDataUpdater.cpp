/*
 * Keeps the level files on disk in step with two manifests, the local one from the repository file
 * and the remote one from the network. At launch it applies staged files, checks digests, unpacks
 * the built-in archive if needed and deletes files that do not match. Level downloads, thumbnails
 * and the pre-update each go from version list to repository file to version comparison, then pass
 * the files they need to QueueDownload. They share the remote manifest, its text and
 * RepositoryPaths::RemoteBasePath, so a manifest fetched by one spares later level and thumbnail
 * downloads the fetch. Callbacks capture `this`, so the updater must outlive its loads.
 */
#include "content/LevelDataUpdater.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <string_view>
#include <system_error>

#include "content/ContentHooks.h"
#include "content/DownloadWindowState.h"
#include "content/LevelDownloadConfig.h"
#include "content/PathGuard.h"
#include "content/RepositoryPaths.h"
#include "content/ZipUtility.h"
#include "engine/assets/Resources.h"
#include "engine/net/HttpRequest.h"
#include "engine/runtime/EnumNames.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Guarded.h"
#include "foundation/FileUtils.h"
#include "foundation/FoundationHooks.h"
#include "foundation/GameLog.h"
#include "foundation/NodeQueries.h"
#include "foundation/Singleton.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/LocalMessageType.h"
#include "persistence/CryptoUtils.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Used both for the thumbnail lists and as the last loader channel that StopLevelLoads() destroys.
// Level numbers double as loader channels, so the value has to cover every level that can be
// downloaded.
constexpr int32_t kThumbnailLevels = 53;
constexpr size_t kThumbnailBatch = 3;
// Negative, so it cannot meet a level number used as a channel; the thumbnails use -1.
// StopAllLoads names both values as literals, so a change here has to be made there too.
constexpr int32_t kPreUpdateChannel = -2;  // loader channel and request id of the pre-update

bool FileExists(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// The text of a fetched file: its bytes after the three of the byte-order mark.
std::string Decoded(const WwwResponse& response) {
    // The three bytes are dropped without being looked at, so a served file has to begin with the
    // mark. The bytes EF BB BF 7B 7D give "{}", and a body of three bytes or fewer gives an empty
    // text.
    const std::vector<uint8_t>& body = response->body();
    return body.size() <= 3 ? std::string() : std::string(body.begin() + 3, body.end());
}

bool Empty(const WwwResponse& response) {
    // The pointer is tested first, because a response may be missing altogether and must not be
    // dereferenced then.
    return !response || response->body().empty();
}

// The operation's line for a missing response or for one without bytes.
void ReportEmpty(const WwwResponse& response, std::string_view operation, const std::string& path,
                 std::string_view missingSeparator = " : ") {
    GameLog::Log(!response ? std::string(operation) + " www Empty -----> path" + std::string(missingSeparator) + path
                           : std::string(operation) + " www The downloaded data is empty -----> Path : " + path);
}

std::string RemoteRoot(const std::string& version) {
    // Version "1.2.3" is served from the folder "1_2_3". The closing slash matters: entry paths
    // are appended directly to this root, and QueueDownload later strips it as a prefix.
    std::string folder = version;
    for (char& c : folder) {
        if (c == '.') {
            c = '_';
        }
    }
    return LevelDownloadConfig::BaseUrl + folder + "/";
}

std::string Name(VersionUpdate update) {
    return engine::EnumToString(update);
}

// A callback's failure is logged and ends that callback only.
template <class F, class... Args>
void Call(const F& callback, Args&&... args) {
    engine::CallGuarded("Exception in a download callback", nullptr, callback, std::forward<Args>(args)...);
}

// Entries of the first list stay in front. PlanThumbnails relies on this order, since it cuts the
// joined list to one batch.
std::vector<DownloadFileEntry> Join(std::vector<DownloadFileEntry> first, const std::vector<DownloadFileEntry>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace

// The state of one DownLoad call, held by shared pointer in the callbacks of each step, so it
// lives until the last of them is gone. `build` is copied once at the start, so every comparison
// within the download uses the same version.
struct LevelDataUpdater::LevelDownload {
    int32_t level = 0;
    WwwCallback wwwEvent;
    DownloadFinishedHandler onSuccess;
    DownloadFailedHandler onFailure;
    ProgressCallback onProgress;
    std::string build;

    // The empty optional means that no transfer error is known, in contrast to a failure that
    // QueueDownload or the downloader reports with a text.
    void Fail() { Call(onFailure, std::optional<std::string>()); }
};

VersionUpdate LevelDataUpdater::CompareVersions(const std::string& a, const std::string& b) {
    // The second version needs a named object because Compare takes a pointer. Callers pass the
    // data's version first and the build's version second; swapping them would turn the comparison
    // round.
    const VersionData second(b);
    return VersionData(a).Compare(&second);
}

bool LevelDataUpdater::IsCompatible(VersionUpdate update) {
    // Only these two results let work go on with a manifest. Any other result leads to a reinstall
    // at launch and to a refusal elsewhere.
    return update == VersionUpdate::MODIFY || update == VersionUpdate::NULL_;
}

void LevelDataUpdater::LoadLocalRepository() {
    m_localRepositoryText = FileUtils::ReadAllText(RepositoryPaths::LocalRepositoryFile());
    // Text and parsed data are replaced together. The data is null when the text is empty or the
    // serializer yields nothing, and the other methods test exactly that before using the
    // manifest.
    m_localData = m_localRepositoryText.empty()
                      ? nullptr
                      : ManifestSerializer::GetRepositorysDataByJson(m_localRepositoryText, ManifestSerializer::kEnciphered);
}

// An entry whose local path the guard refuses, or whose file cannot be read, counts as changed;
// `skipRefused` leaves refused entries out, for lists whose paths are deleted.
std::vector<DownloadFileEntry> LevelDataUpdater::ListFiles(const std::vector<VersionFileEntry>& entries, bool remote,
                                                           Section section, bool digest, bool skipRefused) const {
    // Theme paths start at the data folder and pack paths at the resources folder, and the remote
    // roots are split in the same way. Listing entries under the wrong section would look for them
    // in the wrong place and report them as changed.
    const std::string root = section == Section::Theme ? RepositoryPaths::DataRoot()
                                                       : RepositoryPaths::LocalResourcesFolder();
    const std::string remoteRoot = section == Section::Theme ? RepositoryPaths::RemoteBasePath
                                                             : RepositoryPaths::RemoteResourcesUrl();
    std::vector<DownloadFileEntry> listed;
    for (const VersionFileEntry& entry : entries) {
        const auto local = PathGuard::Resolve(root, entry.path);
        if (!local && skipRefused) {
            continue;
        }
        // A missing file is listed without being hashed. With `digest` off, a file that exists
        // passes whatever its content is, which makes the ListMissing methods cheap.
        bool changed = !local || !FileExists(*local);
        if (!changed && digest) {
            try {
                // An entry without a digest cannot be compared, so it counts as changed even
                // though its file exists.
                changed = entry.md5.empty() || CryptoUtils::PathEncryptToStringByMD5(*local, 16384) != entry.md5;
            } catch (const std::exception&) {
                changed = true;
            }
        }
        if (changed) {
            // The remote form is the address to fetch from, the local form the path to log or
            // delete. The local form joins root and entry path as they are, so a list meant for
            // deletion has to be built with `skipRefused` set.
            listed.push_back({remote ? remoteRoot + entry.path : root + entry.path, entry.scale, entry.md5});
        }
    }
    return listed;
}

std::vector<DownloadFileEntry> LevelDataUpdater::ListChangedThemeFiles(const std::vector<VersionFileEntry>& entries,
                                                                       bool remote) const {
    return ListFiles(entries, remote, Section::Theme, true);
}

std::vector<DownloadFileEntry> LevelDataUpdater::ListChangedPackFiles(const std::vector<VersionFileEntry>& entries,
                                                                      bool remote) const {
    return ListFiles(entries, remote, Section::Pack, true);
}

std::vector<DownloadFileEntry> LevelDataUpdater::ListMissingThemeFiles(const std::vector<VersionFileEntry>& entries,
                                                                       bool remote) const {
    return ListFiles(entries, remote, Section::Theme, false);
}

std::vector<DownloadFileEntry> LevelDataUpdater::ListMissingPackFiles(const std::vector<VersionFileEntry>& entries,
                                                                      bool remote) const {
    return ListFiles(entries, remote, Section::Pack, false);
}

void LevelDataUpdater::VerifyAtLaunch(CheckFinishedCallback finished) {
    // Has to come before the staged files are applied: that step moves every regular file it
    // finds, so a half-fetched ".download" file would end up in the repository.
    DeletePartialDownloads();
    // Done before the digest check, so that the check sees the files staged by an earlier run
    // instead of the ones they replace.
    ApplyStagedFiles();
    m_localRepositoryText = FileUtils::ReadAllText(RepositoryPaths::LocalRepositoryFile());
    GameLog::Log(m_localRepositoryText.empty() ? "Start verification -> local database table does not exist "
                                               : " Start verification -> local database table exists");
    // Each branch below ends in AfterInstall, either through this callback or directly. While the
    // storage-full dialog waits for its button, `finished` waits with it.
    const CheckFinishedCallback next = [this, finished](bool ok) { AfterInstall(finished, ok); };
    if (m_localRepositoryText.empty()) {
        InstallBuiltInRepository(next);
        return;
    }
    LoadLocalRepository();
    if (!m_localData) {
        GameLog::Log("Start verification -> local data <Repository.maggic> file is modified");
        InstallBuiltInRepository(next);
        return;
    }
    // A copy is needed: the install may run `next` before it returns, which replaces m_localData,
    // and the version is still used in the log line after that.
    const std::string version = m_localData->version;
    if (!IsCompatible(CompareVersions(version, LevelDownloadConfig::DataVersion))) {
        InstallBuiltInRepository(next);
        GameLog::Log("Start verification -> Local data version update! ! ! From" + version + "upgrade to -> " +
                     LevelDownloadConfig::DataVersion);
        return;
    }
    const std::vector<int32_t> base = ContentHooks::Levels(true, false);
    // Only whether this list is empty matters here. A single changed file among these levels
    // brings back the whole built-in archive, whereas VerifyDownloadedFiles merely deletes the
    // files that do not match.
    const auto changed = Join(ListChangedThemeFiles(m_localData->themeManifest.GetLevelsFiles(base), true),
                              ListChangedPackFiles(m_localData->packManifest.GetLevelsFiles(base), true));
    GameLog::Log(changed.empty() ? "Start verification -> Local data is intact " : " Start verification-> Local data is modified");
    if (changed.empty()) {
        AfterInstall(finished, true);
        return;
    }
    InstallBuiltInRepository(next);
    GameLog::Log("Start verification-> Local data version update! ! ! From" + version + "upgrade to -> " +
                 LevelDownloadConfig::DataVersion);
}

void LevelDataUpdater::AfterInstall(const CheckFinishedCallback& finished, bool installed) {
    // The manifest is read again first because the install may have replaced the repository file,
    // and both checks work on m_localData. This happens after a failed install too, with whatever
    // is on disk. The caller hears the result last, when mismatched files are already gone.
    LoadLocalRepository();
    VerifyDownloadedFiles();
    VerifyDefaultFiles();
    Call(finished, installed);
}

void LevelDataUpdater::DeletePartialDownloads() {
    // HttpFileDownloader writes to such temporary files, so one found here is left over from an
    // interrupted transfer. This must run before any download starts, or it would delete a file
    // still being written.
    for (const std::string& folder : {RepositoryPaths::RepositoryRoot(), RepositoryPaths::StagingRoot()}) {
        FileUtils::DeleteFiles(folder, {"*.download"});
    }
}

// Staged files replace the repository's through the path guard; links are never followed.
void LevelDataUpdater::ApplyStagedFiles() {
    const std::string staging = RepositoryPaths::StagingRoot();
    const std::string repository = RepositoryPaths::RepositoryRoot();
    GameLog::Log("Copy the last downloaded file to the database ---->" + staging + " , " + repository);
    std::error_code error;
    // symlink_status does not follow a link, so a staging folder that is itself a link is left
    // alone. The path is put together without a trailing slash, because on POSIX a trailing slash
    // would make the link be followed. A folder that does not exist also ends here, as nothing is
    // staged.
    if (!fs::is_directory(fs::symlink_status(RepositoryPaths::DataRoot() + RepositoryPaths::StagingFolder, error))) {
        return;
    }
    // With the error code, a folder that cannot be read ends the loop instead of throwing during
    // launch.
    for (auto it = fs::recursive_directory_iterator(staging, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        if (!it->is_regular_file() || it->is_symlink()) {
            continue;
        }
        const std::string from = it->path().string();
        // The path is cut to its part below staging and resolved anew below the repository, so
        // "a/b.png" in staging becomes "a/b.png" in the repository. If either step gives nothing,
        // the file is not moved.
        const auto relative = PathGuard::RelativeTo(staging, from);
        const auto to = relative ? PathGuard::Resolve(repository, *relative) : std::nullopt;
        if (!to) {
            continue;
        }
        // rename does not create folders, so the parent must exist first. On POSIX it replaces an
        // existing target in one step, so a reader finds either the old file or the new one.
        FileUtils::CreateDirectory(to->substr(0, to->rfind('/')));
        if (std::rename(from.c_str(), to->c_str()) == 0) {
            GameLog::Log("Copy -> " + *to);
        }
    }
    // Files that were not moved go with the folder. A later pre-update fetches them again if the
    // installed file still differs from the remote manifest.
    FileUtils::DeleteDirectory(RepositoryPaths::DataRoot() + RepositoryPaths::StagingFolder);
}

// The built-in archive is unpacked whole or not at all; the storage-full dialog's button retries.
void LevelDataUpdater::InstallBuiltInRepository(CheckFinishedCallback next) {
    int64_t shortfall = 0;
    const bool enough = HasFreeSpace(LevelDownloadConfig::RequiredFreeMegabytes, shortfall);
    GameLog::Log(enough ? "Memory is Available" : "Memory is Full");
    if (!enough) {
        GameLog::Log("Open the notification interface memory is full ！！！");
        // The button starts the whole install again, space check included, and carries `next`
        // along. If the dialog is not shown no button will come, so `next` gets false right away.
        // Stopping the queues first keeps running downloads from using up space that was just
        // freed.
        const bool asked = ShowStorageFullDialog(shortfall, [this, next] {
            StopQueues();
            InstallBuiltInRepository(next);
        });
        if (!asked) {
            Call(next, false);
        }
        return;
    }
    const std::string packaged = RepositoryPaths::PackagedArchiveUrl();
    engine::Debug::Log("wwwPath : " + packaged);
    const std::string archive = RepositoryPaths::ArchivePath();
    bool unpacked = false;
    try {
        const auto bytes = FileUtils::ReadAllBytes(packaged);
        if (!bytes) {
            throw std::runtime_error("the built-in archive is missing: " + packaged);
        }
        // The packaged archive is copied to an ordinary file first, because UnzipFile is given a
        // path in the file system. A missing archive, a failed write and a failed unpacking that
        // throws all lead to `unpacked` staying false.
        FileUtils::WriteAllBytes(archive, *bytes);
        unpacked = ZipUtility::UnzipFile(archive, RepositoryPaths::DataRoot());
    } catch (const std::exception& failure) {
        GameLog::Log(std::string("Decompression Faild ") + failure.what());
    }
    if (unpacked) {
        GameLog::Log("Decompression Success");
    }
    try {
        // A failure to delete the copy is swallowed on purpose: it does not change whether the
        // data was unpacked, and `next` still has to be called.
        FileUtils::DeleteFile(archive);
    } catch (const std::exception&) {
    }
    Call(next, unpacked);
}

bool LevelDataUpdater::HasFreeSpace(int32_t neededMegabytes, int64_t& shortfallMegabytes) {
    const int64_t freeBytes = ContentHooks::PathMemory(RepositoryPaths::DataRoot());
    // Rounds down to whole megabytes, so 10.9 MB free counts as 10. With 100 needed and 40 free
    // the shortfall is 60. When the space suffices, `shortfallMegabytes` is left as it was, so
    // callers set it to 0 beforehand.
    float freeMegabytes = std::floor(static_cast<float>(freeBytes) * (1.0f / 1048576.0f));
    const bool enough = static_cast<int64_t>(freeMegabytes) >= neededMegabytes;
    if (!enough) {
        // A negative reading counts as no space at all, which makes the shortfall the full amount
        // needed and not more.
        if (freeMegabytes <= 0.0f) {
            freeMegabytes = 0.0f;
        }
        shortfallMegabytes = static_cast<int64_t>(static_cast<float>(neededMegabytes) - freeMegabytes);
    }
    GameLog::Log("IsCanMem(" + std::to_string(neededMegabytes) + "," + std::to_string(shortfallMegabytes) +
                 ")----------->long:" + engine::ToString(freeMegabytes) + ",_canMem :" + (enough ? "True" : "False") +
                 ",freedMem :" + std::to_string(shortfallMegabytes));
    return enough;
}

float LevelDataUpdater::GetFreeStorage() {
    // Gives bytes, not megabytes, and turns a negative reading into 0.
    const int64_t count = ContentHooks::PathMemory(RepositoryPaths::DataRoot());
    const float value = count > 0 ? static_cast<float>(count) : 0.0f;
    GameLog::Log("GetLaveMem()----------->long:" + engine::ToString(value));
    return value;
}

// Sizes are summed in 64 bits.
void LevelDataUpdater::CheckSpaceForDownload(const std::vector<DownloadFileEntry>& entries,
                                             const DownloadSizeCallback& callback) {
    int64_t bytes = 0;
    for (const DownloadFileEntry& entry : entries) {
        // An entry with a negative size adds nothing, so it cannot lower the sum of the others.
        bytes += entry.scale > 0 ? entry.scale : 0;
    }
    // Rounds up, so 1572864 bytes, which are 1.5 MB, ask for 2 MB. A sum beyond the int32_t range
    // is capped before the cast, since converting an out-of-range double to an integer is
    // undefined behaviour.
    const double megabytes = std::ceil(static_cast<double>(bytes) / 1024.0 / 1024.0);
    const int32_t needed = megabytes > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                                            : static_cast<int32_t>(megabytes);
    int64_t shortfall = 0;
    const bool ok = HasFreeSpace(needed, shortfall);
    Call(callback, ok, shortfall);
}

bool LevelDataUpdater::ShowStorageFullDialog(int64_t shortfallMegabytes, std::function<void()> buttonCallback) {
    GameLog::Log("Open the notification interface memory is full ！！！");
    // Text 100 is a format that takes the shortfall. Callers read false as a button that will not
    // be pressed, and then have to end their own operation themselves.
    return ContentHooks::ShowDialog(engine::Format(FoundationHooks::Text(100), shortfallMegabytes), FoundationHooks::Text(76),
                             std::move(buttonCallback));
}

void LevelDataUpdater::CheckLevelFiles(int32_t level, CheckFinishedCallback finished) {
    GameLog::Log("Check a level -> Start check");
    if (!m_localData) {
        Call(finished, false);
        return;
    }
    const VersionUpdate update = CompareVersions(m_localData->version, LevelDownloadConfig::DataVersion);
    GameLog::Log("Check a level -> version comparison : " + Name(update));
    if (!IsCompatible(update)) {
        Call(finished, false);
        GameLog::Log("Check a level -> the local version is too low (somthing wrong)! !");
        return;
    }
    // Looks only for files that do not exist and hashes nothing, so it can be asked often. It
    // depends on the launch checks having deleted files with wrong content. `finished` is called
    // exactly once on each path through this method.
    const auto missing = Join(ListMissingThemeFiles(m_localData->themeManifest.GetLevelFiles(level), false),
                              ListMissingPackFiles(m_localData->packManifest.GetLevelFiles(level), false));
    if (missing.empty()) {
        Call(finished, true);
        GameLog::Log("Check a level -> the data is correct");
        return;
    }
    for (const DownloadFileEntry& entry : missing) {
        GameLog::Log("Check a level ->" + entry.path + ", " + entry.md5);
    }
    Call(finished, false);
    GameLog::Log("Check a level -> Incorrect data, delete incorrect resources");
}

void LevelDataUpdater::VerifyDownloadedFiles() {
    VerifyLevelFiles(false);
}

void LevelDataUpdater::VerifyDefaultFiles() {
    VerifyLevelFiles(true);
}

void LevelDataUpdater::VerifyLevelFiles(bool thumbnails) {
    GameLog::Log(thumbnails ? "Verify the download to the local default file -> Start verification"
                            : "Verify the data downloaded to the local -> Start verification");
    if (!m_localData) {
        return;
    }
    const VersionUpdate update = CompareVersions(m_localData->version, LevelDownloadConfig::DataVersion);
    GameLog::Log((thumbnails ? "Verify the download to the local default file -> version comparison :"
                             : "Verify the data downloaded to the local -> version comparison : ") +
                 Name(update));
    if (!IsCompatible(update)) {
        GameLog::Log(thumbnails ? "Verify the download to the local default file -> the local version is too low (somthing wrong)! !"
                                : "Verify the data downloaded to the local-> local version is too low (somthing wrong)!");
        return;
    }
    const std::vector<int32_t> levels = ContentHooks::Levels(false, false);
    const ThemeManifest& theme = m_localData->themeManifest;
    const LevelPackManifest& pack = m_localData->packManifest;
    // Local paths are asked for because the list is handed to DeleteFiles, and refused entries are
    // skipped so that no path outside the guard's reach gets there.
    const auto changed =
        thumbnails ? Join(ListFiles(theme.GetThumbnailFiles(levels), false, Section::Theme, true, true),
                          ListFiles(pack.GetThumbnailFiles(levels), false, Section::Pack, true, true))
                   : Join(ListFiles(theme.GetLevelsFiles(levels), false, Section::Theme, true, true),
                          ListFiles(pack.GetLevelsFiles(levels), false, Section::Pack, true, true));
    if (changed.empty()) {
        return;
    }
    for (const DownloadFileEntry& entry : changed) {
        GameLog::Log((thumbnails ? "Verify the data downloaded to the local -> " : "校验下载到本地的数据 ->") + entry.path +
                     "," + entry.md5);
    }
    GameLog::Log("Verify the data downloaded to the local -> the data is incorrect, delete the incorrect resources");
    // Deleting is what repairs the data: CheckLevelFiles and Plan only look for missing files, so
    // a file with the wrong digest would be taken as present, while a deleted one is fetched with
    // the next download of its level.
    FileUtils::DeleteFiles(NodeQueries::SelectEntryTexts(changed));
}

void LevelDataUpdater::DownLoad(int32_t level, WwwCallback wwwEvent, DownloadFinishedHandler onSuccess,
                                DownloadFailedHandler onFailure, ProgressCallback onProgress) {
    auto download = std::make_shared<LevelDownload>();
    download->level = level;
    download->wwwEvent = std::move(wwwEvent);
    download->onSuccess = std::move(onSuccess);
    download->onFailure = std::move(onFailure);
    download->onProgress = std::move(onProgress);
    download->build = LevelDownloadConfig::DataVersion;
    // Without a local manifest the call fails at once and no network load is started.
    if (!m_localData) {
        download->Fail();
        return;
    }
    if (!m_remoteData) {
        GameLog::Log("Network data does not exist, download verification");
        // The level number is the loader channel, which lets StopLevelLoads(level) end this step
        // as well as the file transfers that follow.
        WWWScriptPool::LoadOnChannel(
            LevelDownloadConfig::BaseUrl + RepositoryPaths::VersionFileName,
            [this, download](const std::string& path, const WwwResponse& response) {
                VersionListLoaded(download, path, response);
            },
            [download](const std::string&) { download->Fail(); }, level);
        return;
    }
    GameLog::Log("Network data exists, download check");
    // Nothing is fetched on this path, so the event is told the address with a null response. A
    // handler has to expect that.
    Call(download->wwwEvent, RepositoryPaths::RemoteRepositoryFileUrl(), WwwResponse());
    const VersionUpdate update = CompareVersions(m_remoteData->version, download->build);
    GameLog::Log("ConfigManager : " + download->build + " || httpData : " + m_remoteData->version);
    GameLog::Log("Download Level File -> Version Comparison ..." + Name(update));
    if (IsCompatible(update)) {
        GameLog::Log("Download the level file -> modify, start downloading updates! ! !");
        Plan(download);
        return;
    }
    GameLog::Log("Download level file-> local version is too low, version : " + m_localData->version + "-->" +
                 m_remoteRepositoryText + ",Unable to update! !");
    RefuseTooNew(download);
}

// The too-low answer: the caller's failure, then the dialog whose button asks the window to retry.
void LevelDataUpdater::RefuseTooNew(const std::shared_ptr<LevelDownload>& download) {
    // The caller's failure is told first, so the download has ended even if the dialog cannot be
    // shown. The button's lambda keeps only the level number, not the download, and so cannot end
    // it a second time.
    download->Fail();
    const int32_t level = download->level;
    ContentHooks::ShowDialog(FoundationHooks::Text(132), FoundationHooks::Text(76), [level] {
        EventDispatcher& events = Singleton<EventDispatcher>::GetInstance();
        // The first event changes the state of the level's world card. The second reaches
        // DownloadWindow::HandleEvent, which shows RETRY only while the page is open.
        events.Dispatch(EventMessage(LocalMessageType::CC_REFRESHSHOWWORLDNODE_STATE, WorldNodeStateData(level, WorldNodeWindowState::DAFAULE)));
        events.Dispatch(EventMessage(LocalMessageType::CC_REFRESHDOWNLOADVIEW_STATE, WindowState::RETRY));
    });
}

void LevelDataUpdater::VersionListLoaded(const std::shared_ptr<LevelDownload>& download, const std::string& path,
                                         const WwwResponse& response) {
    if (Empty(response)) {
        download->Fail();
        ReportEmpty(response, "DownLoad", path);
        return;
    }
    const std::string text = Decoded(response);
    GameLog::Log("Download level file ->  path : " + path + " , info :" + text);
    const auto list = VersionList::Parse(text);
    if (!list) {
        GameLog::Log("VersionBase.maggic Parsing error! ! ! ---> Failed to download level file, the download is cancelled");
        download->Fail();
        return;
    }
    // The list may hold several versions; only the entry found for this build decides the folder
    // to fetch from. The pointer is used right here while `list` is alive and is not handed to the
    // callbacks.
    const VersionData* entry = list->FindVersion(VersionData(download->build));
    if (entry == nullptr) {
        download->Fail();
        GameLog::Log("DownLoad new versionData == null ---->" + text);
        return;
    }
    // This shared root must be set before files are listed and queued: ListFiles puts it in front
    // of theme paths and QueueDownload strips it from every path.
    RepositoryPaths::RemoteBasePath = RemoteRoot(entry->m_version);
    GameLog::Log("Download Level File ->  m_httpBasePath : " + RepositoryPaths::RemoteRepositoryFileUrl());
    GameLog::Log("Download Level File -> Internet Download");
    WWWScriptPool::LoadOnChannel(
        RepositoryPaths::RemoteRepositoryFileUrl(),
        [this, download](const std::string& where, const WwwResponse& answer) { RepositoryLoaded(download, where, answer); },
        [download](const std::string&) {
            download->Fail();
            GameLog::Log("Download level file -> Cannot update, network is disconnected ! ! ! Continue the game");
        },
        download->level);
}

void LevelDataUpdater::RepositoryLoaded(const std::shared_ptr<LevelDownload>& download, const std::string& path,
                                        const WwwResponse& response) {
    if (Empty(response)) {
        download->Fail();
        ReportEmpty(response, "DownLoad", path);
        return;
    }
    // Unlike the path with a manifest in memory, the event gets the real response here, and gets
    // it before the manifest is parsed.
    Call(download->wwwEvent, path, response);
    GameLog::Log("Download the level file -> Internet pull is complete ...");
    m_remoteRepositoryText = Decoded(response);
    GameLog::Log(m_remoteRepositoryText);
    // Replaces the manifest used by all flows. If parsing yields nothing it becomes null, and the
    // next DownLoad starts over with the version list. A manifest that parses but does not fit the
    // build is kept, so later calls are refused without another fetch.
    m_remoteData = ManifestSerializer::GetRepositorysDataByJson(m_remoteRepositoryText, ManifestSerializer::kEnciphered);
    if (!m_remoteData || !m_localData) {
        download->Fail();
        return;
    }
    const VersionUpdate update = CompareVersions(m_remoteData->version, download->build);
    GameLog::Log("Download Level File -> Version Comparison ..." + Name(update));
    if (IsCompatible(update)) {
        GameLog::Log("Download the level file-> modify, start downloading updates ! ! !");
        Plan(download);
        return;
    }
    GameLog::Log("Download level file -> local version is too low, version : " + m_localData->version + " -- >" +
                 m_remoteRepositoryText + ",Unable to update!!");
    RefuseTooNew(download);
}

// The storage-full dialog's button checks the space again, so the download still ends in one callback.
void LevelDataUpdater::Plan(const std::shared_ptr<LevelDownload>& download) {
    // Tested again because the dialog's button can call this much later, when the remote manifest
    // may have been replaced by null.
    if (!m_remoteData) {
        download->Fail();
        return;
    }
    // Only files that do not exist are planned. The list is built anew on every call, so files
    // that arrived while the dialog was open are not counted towards the space or fetched again.
    const auto needed = Join(ListMissingThemeFiles(m_remoteData->themeManifest.GetLevelFiles(download->level), true),
                             ListMissingPackFiles(m_remoteData->packManifest.GetLevelFiles(download->level), true));
    // On success the level becomes the request id, which is what StopLevelLoads(level) uses to
    // find the request. The list is captured by value and goes unchanged from the space check to
    // the queue.
    CheckSpaceForDownload(needed, [this, download, needed](bool ok, int64_t shortfall) {
        if (ok) {
            QueueDownload(m_remoteRepositoryText, needed, true, download->onSuccess, download->onFailure,
                          download->onProgress, static_cast<int32_t>(DownloadQueueName::DOWNLOADLEVELS),
                          download->level);
            return;
        }
        if (!ShowStorageFullDialog(shortfall, [this, download] { Plan(download); })) {
            download->Fail();
        }
    });
}

// Each file is fetched from below the remote root into the same place below the data folder; the
// manifest's size and digest go with it. The repository file is written before success is told.
void LevelDataUpdater::QueueDownload(const std::string& repositoryText, const std::vector<DownloadFileEntry>& files,
                                     bool writeRepository, DownloadFinishedHandler onSuccess,
                                     DownloadFailedHandler onFailure, ProgressCallback onProgress, int32_t channel,
                                     int32_t requestId) {
    auto request = std::make_shared<DownloadRequest>(requestId);
    const std::string& remoteRoot = RepositoryPaths::RemoteBasePath;
    const std::string& dataRoot = RepositoryPaths::DataRoot();
    const std::string repositoryPrefix = std::string(RepositoryPaths::RepositoryFolder) + "/";
    for (const DownloadFileEntry& file : files) {
        // With the root "R/" the path "R/a/b" leaves "a/b". A path that does not start with the
        // root, or an empty root, leaves an empty name for the guard to judge.
        const std::string relative = file.path.rfind(remoteRoot, 0) == 0 && !remoteRoot.empty()
                                         ? file.path.substr(remoteRoot.size())
                                         : std::string();
        if (!PathGuard::IsSafeRelative(relative)) {
            // Nothing has been enqueued yet, so one refused entry ends the whole request before a
            // single file is fetched.
            Call(onFailure, std::optional<std::string>("a download path is refused: " + file.path));
            return;
        }
        // A file is only ever installed checked: an entry without a digest or a size is refused.
        if (file.md5.empty() || file.scale < 0) {
            Call(onFailure, std::optional<std::string>("a download has no digest or size: " + file.path));
            return;
        }
        // A file below the repository folder gets a second place in staging, used when its normal
        // place is already taken. With the repository folder "Repo", "Repo/x.png" is staged as
        // "x.png", the name from which ApplyStagedFiles moves it back at the next launch. Other
        // files have the same path twice and so are replaced in place.
        DownloadTarget target(file.path, dataRoot + relative,
                              relative.rfind(repositoryPrefix, 0) == 0
                                  ? RepositoryPaths::StagingRoot() + relative.substr(repositoryPrefix.size())
                                  : dataRoot + relative);
        target.md5 = file.md5;
        target.size = file.scale;
        request->targets.push_back(std::move(target));
    }
    // The manifest text is captured by value, since another flow may replace
    // m_remoteRepositoryText during the transfer. It is written only after the files have arrived,
    // so an interrupted request leaves the old repository file standing.
    request->onSuccess = [this, repositoryText, writeRepository, onSuccess, onFailure] {
        if (writeRepository) {
            try {
                FileUtils::WriteAllText(RepositoryPaths::LocalRepositoryFile(), repositoryText);
            } catch (const std::exception& failure) {
                // A repository file that cannot be written turns the finished transfer into a
                // failure; onSuccess is not called then, so the caller still gets one answer.
                Call(onFailure, std::optional<std::string>(failure.what()));
                return;
            }
            // Brings m_localData up to the text just written, so that a following CheckLevelFiles
            // judges by the new manifest.
            LoadLocalRepository();
            GameLog::Log("Update Database Table is Complete ！！！");
        }
        GameLog::Log("Download Completed ！！！");
        Call(onSuccess);
    };
    // The caller's handlers are wrapped in Call, so an exception in one of them is logged and does
    // not reach the download queue.
    request->onFailure = [onFailure](const std::optional<std::string>& error) { Call(onFailure, error); };
    request->onProgress = [onProgress](float percent) { Call(onProgress, percent); };
    // The root is shared by all downloaders and has to be set before the request is enqueued,
    // because the queue may start it at once.
    HttpFileDownloader::installRoot = dataRoot;
    DownloadChannels::Enqueue(channel, std::move(request));
}

void LevelDataUpdater::LoadThumbnails() {
    const auto advance = static_cast<int32_t>(DownloadQueueName::ADVANCE);
    // Every thumbnail request has the id -1, so the previous one is removed before another is
    // queued under the same id. This also happens when a finished batch calls back into this
    // method.
    DownloadChannels::Unload(advance, -1, true);
    if (!m_localData) {
        return;
    }
    if (!m_remoteData) {
        // No failure handler is given: thumbnails load in the background, and a failed fetch ends
        // the attempt until the method is called again.
        WWWScriptPool::LoadOnChannel(
            LevelDownloadConfig::BaseUrl + RepositoryPaths::VersionFileName,
            [this](const std::string& path, const WwwResponse& response) { ThumbnailVersionListLoaded(path, response); },
            nullptr, -1);
        return;
    }
    GameLog::Log("Network data exists, check download");
    if (!IsCompatible(CompareVersions(m_remoteData->version, LevelDownloadConfig::DataVersion))) {
        GameLog::Log("Downloading  default level file -> the local version is too low, version : " + m_localData->version +
                     "-->" + m_remoteRepositoryText + ",Unable to update! !");
        return;
    }
    PlanThumbnails(false);
}

// Up to three missing thumbnail files per request; each success plans the next batch.
void LevelDataUpdater::PlanThumbnails(bool guideFirst) {
    // Requires a remote manifest that is not null and fits the build; both callers test that
    // before they get here.
    const ThemeManifest& theme = m_remoteData->themeManifest;
    const LevelPackManifest& pack = m_remoteData->packManifest;
    std::vector<DownloadFileEntry> missing;
    // Guide files lead only in the batch planned right after the manifest was fetched. Later
    // batches come through LoadThumbnails, which passes false and so puts theme files in front.
    if (guideFirst) {
        missing = Join(ListMissingPackFiles(GuideFilesFirst(pack.GetThumbnailFiles(kThumbnailLevels)), true),
                       ListMissingThemeFiles(theme.GetThumbnailFiles(kThumbnailLevels), true));
    } else {
        missing = Join(ListMissingThemeFiles(theme.GetThumbnailFiles(kThumbnailLevels), true),
                       ListMissingPackFiles(pack.GetThumbnailFiles(kThumbnailLevels), true));
    }
    if (missing.empty()) {
        return;
    }
    // Seven missing files take three requests, of 3, 3 and 1. Each round lists what is still
    // missing, and an empty list ends the chain.
    missing.resize(std::min(missing.size(), kThumbnailBatch));
    // The repository file is not written here: only a few thumbnails are fetched, so the local
    // manifest must keep describing the level files on disk. A failed batch plans no successor.
    QueueDownload(m_remoteRepositoryText, missing, false, [this] { LoadThumbnails(); }, nullptr, nullptr,
                  static_cast<int32_t>(DownloadQueueName::ADVANCE), -1);
}

std::vector<VersionFileEntry> LevelDataUpdater::GuideFilesFirst(std::vector<VersionFileEntry> entries) {
    // Keeps the order within both groups: a, RewardLevelGuide/x, b becomes RewardLevelGuide/x, a,
    // b.
    std::stable_partition(entries.begin(), entries.end(), [](const VersionFileEntry& entry) {
        return entry.path.find("RewardLevelGuide/") != std::string::npos;
    });
    return entries;
}

void LevelDataUpdater::ThumbnailVersionListLoaded(const std::string& path, const WwwResponse& response) {
    // No caller waits for the thumbnails, so each failure in this flow is at most logged and
    // simply ends it.
    if (Empty(response)) {
        ReportEmpty(response, "LoadThumbnails", path);
        return;
    }
    const std::string text = Decoded(response);
    GameLog::Log("Download level default files ->  path : " + path + " , info :" + text);
    const auto list = VersionList::Parse(text);
    if (!list) {
        GameLog::Log("VersionBase.maggic Parsing error! ! ! Download level file Cancel");
        return;
    }
    const VersionData* entry = list->FindVersion(VersionData(LevelDownloadConfig::DataVersion));
    if (entry == nullptr) {
        GameLog::Log("LoadThumbnails new versionData == null ---->" + text);
        return;
    }
    RepositoryPaths::RemoteBasePath = RemoteRoot(entry->m_version);
    GameLog::Log("Download level default files ->  m_httpBasePath : " + RepositoryPaths::RemoteRepositoryFileUrl());
    WWWScriptPool::LoadOnChannel(
        RepositoryPaths::RemoteRepositoryFileUrl(),
        [this](const std::string& where, const WwwResponse& answer) { ThumbnailRepositoryLoaded(where, answer); },
        nullptr, -1);
}

void LevelDataUpdater::ThumbnailRepositoryLoaded(const std::string& path, const WwwResponse& response) {
    if (Empty(response)) {
        ReportEmpty(response, "LoadThumbnails", path);
        return;
    }
    // Text and manifest are the shared ones, so a level download started afterwards goes straight
    // to the version comparison.
    m_remoteRepositoryText = Decoded(response);
    GameLog::Log(m_remoteRepositoryText);
    m_remoteData = ManifestSerializer::GetRepositorysDataByJson(m_remoteRepositoryText, ManifestSerializer::kEnciphered);
    if (!m_remoteData || !m_localData) {
        return;
    }
    if (!IsCompatible(CompareVersions(m_remoteData->version, LevelDownloadConfig::DataVersion))) {
        GameLog::Log("Downloading the default level file -> the local version is too low, version : " +
                     m_localData->version + "-->" + m_remoteRepositoryText + ", Unable to update ! !");
        return;
    }
    PlanThumbnails(true);
}

void LevelDataUpdater::StopQueues() {
    // These are the three channels this class enqueues on. The AD and DOWNLOAD_LEADERBOARD
    // channels are not touched.
    for (const DownloadQueueName channel :
         {DownloadQueueName::DOWNLOADLEVELS, DownloadQueueName::ADVANCE, DownloadQueueName::DEFAULT}) {
        DownloadChannels::Stop(static_cast<int32_t>(channel));
    }
}

void LevelDataUpdater::StopLevelLoads() {
    // The loaders have to be ended as well as the queues, because a repository file arriving later
    // would queue new downloads.
    for (int32_t level = 1; level <= kThumbnailLevels; ++level) {
        WWWScriptPool::DestroyChannel(level);
    }
    StopQueues();
    engine::Resources::UnloadUnusedAssets();
}

void LevelDataUpdater::StopLevelLoads(int32_t level) {
    // Passing true lets the next waiting request start, so cancelling one level does not hold up
    // the others on the channel.
    DownloadChannels::Unload(static_cast<int32_t>(DownloadQueueName::DOWNLOADLEVELS), level, true);
    WWWScriptPool::DestroyChannel(level);
    engine::Resources::UnloadUnusedAssets();
}

// The level channels, the queues and the unloading are StopLevelLoads's.
void LevelDataUpdater::StopAllLoads() {
    // Adds the pre-update's channel, -2, and the thumbnails' channel, -1, which lie outside the
    // range of levels covered below.
    WWWScriptPool::DestroyChannel(-2);
    WWWScriptPool::DestroyChannel(-1);
    StopLevelLoads();
}

void LevelDataUpdater::OnCheckHttpLoad() {
    GameLog::Log("Pre-update -> start networking ...");
    // Fetches even when a remote manifest is already in memory, so the pre-update compares the
    // files with what the server offers now.
    WWWScriptPool::LoadOnChannel(
        LevelDownloadConfig::BaseUrl + RepositoryPaths::VersionFileName,
        [this](const std::string& path, const WwwResponse& response) { PreUpdateVersionListLoaded(path, response); },
        [this](const std::string& path) { OnPreUpdateFailed(path); }, kPreUpdateChannel);
}

void LevelDataUpdater::OnPreUpdateFailed(const std::string&) {
    // Being offline is no obstacle: nothing is changed and the game goes on with the local data.
    GameLog::Log("Pre-update -> Not connected to the Internet or failed to download, enter the game ! ! !");
}

void LevelDataUpdater::PreUpdateVersionListLoaded(const std::string& path, const WwwResponse& response) {
    if (Empty(response)) {
        ReportEmpty(response, "OnCheckHttpLoad", path);
        return;
    }
    const std::string text = Decoded(response);
    GameLog::Log("Pre-update ->  path : " + path + " , info : " + text);
    const auto list = VersionList::Parse(text);
    if (!list) {
        return;
    }
    const VersionData* entry = list->FindVersion(VersionData(LevelDownloadConfig::DataVersion));
    if (entry == nullptr) {
        GameLog::Log("OnCheckHttpLoad new versionData == null ---->" + text);
        return;
    }
    // Same rule as for a level download: the root has to be in place before ListFiles and
    // SkipStagedFiles build paths from it.
    RepositoryPaths::RemoteBasePath = RemoteRoot(entry->m_version);
    GameLog::Log("Pre-update ->  m_httpBasePath : " + RepositoryPaths::RemoteRepositoryFileUrl());
    WWWScriptPool::LoadOnChannel(
        RepositoryPaths::RemoteRepositoryFileUrl(),
        [this](const std::string& where, const WwwResponse& answer) { PreUpdateRepositoryLoaded(where, answer); },
        [this](const std::string& where) { OnPreUpdateFailed(where); }, kPreUpdateChannel);
}

// The changed files of every level with content are fetched again, except those already staged
// for the next launch.
void LevelDataUpdater::PreUpdateRepositoryLoaded(const std::string& path, const WwwResponse& response) {
    if (Empty(response)) {
        ReportEmpty(response, "OnCheckHttpLoad", path, " :");
        return;
    }
    GameLog::Log("Pre-update -> pull complete ...");
    m_remoteRepositoryText = Decoded(response);
    GameLog::Log(m_remoteRepositoryText);
    m_remoteData = ManifestSerializer::GetRepositorysDataByJson(m_remoteRepositoryText, ManifestSerializer::kEnciphered);
    // A local manifest is not required here, in contrast to the other two flows: a successful
    // request writes the repository file and loads it.
    if (!m_remoteData) {
        return;
    }
    const std::string build = LevelDownloadConfig::DataVersion;
    const VersionUpdate update = CompareVersions(m_remoteData->version, build);
    GameLog::Log("Pre-update -> Version comparison ..." + Name(update) + ", " + build + ", " + m_remoteData->version);
    if (!IsCompatible(update)) {
        GameLog::Log("Pre-update -> The local version is too low, enter the game! ! !");
        return;
    }
    const std::vector<int32_t> levels = ContentHooks::Levels(false, true);
    // Compares digests where a level download only looks for missing files, so a file whose
    // content changed on the server is found although an older copy is installed.
    const auto changed =
        SkipStagedFiles(Join(ListChangedThemeFiles(m_remoteData->themeManifest.GetLevelsFiles(levels), true),
                             ListChangedPackFiles(m_remoteData->packManifest.GetLevelsFiles(levels), true)));
    if (changed.empty()) {
        GameLog::Log("Pre-update -> The data is not been modified, enter the game ! ! !");
        return;
    }
    GameLog::Log("Pre-update -> data modification, start downloading and updates ! ! !");
    // Changed repository files usually have an older copy in place, so they are written to staging
    // and take effect when the next launch applies them.
    QueueDownload(
        m_remoteRepositoryText, changed, true,
        [] { GameLog::Log("Pre-update -> data download is complete, enter the game ! ! !"); },
        [](const std::optional<std::string>& error) {
            GameLog::Log("Pre-update -> Network disconnected, failed to load and enter the game! ! ! " + error.value_or(""));
        },
        nullptr, static_cast<int32_t>(DownloadQueueName::DEFAULT), kPreUpdateChannel);
}

// A staged copy is looked for only below the staging folder, through the path guard.
std::vector<DownloadFileEntry> LevelDataUpdater::SkipStagedFiles(const std::vector<DownloadFileEntry>& entries) const {
    // Mirrors the mapping in QueueDownload: the part after this prefix is the file's name below
    // the staging folder. The two must stay in step, or staged files would be fetched again.
    // Entries outside the repository folder have no staged copy and are kept.
    const std::string remotePrefix = RepositoryPaths::RemoteBasePath + RepositoryPaths::RepositoryFolder + "/";
    std::vector<DownloadFileEntry> kept;
    for (const DownloadFileEntry& entry : entries) {
        bool staged = false;
        if (entry.path.rfind(remotePrefix, 0) == 0) {
            const auto local = PathGuard::Resolve(RepositoryPaths::StagingRoot(), entry.path.substr(remotePrefix.size()));
            if (local && FileExists(*local)) {
                std::string digest;
                try {
                    digest = CryptoUtils::PathEncryptToStringByMD5(*local, 16384);
                } catch (const std::exception&) {
                    digest.clear();
                }
                // An unreadable copy leaves the digest empty. Without the first test it would
                // match an entry that has no digest, and the file would be skipped.
                staged = !digest.empty() && digest == entry.md5;
            }
        }
        if (!staged) {
            kept.push_back({entry.path, entry.scale, entry.md5});
        }
    }
    return kept;
}

// Clears only the manifests and their texts. The download channels have a reset of their own, and
// RepositoryPaths::RemoteBasePath keeps its value.
void LevelDataUpdater::ResetForTests() {
    m_localRepositoryText.clear();
    m_remoteRepositoryText.clear();
    m_localData.reset();
    m_remoteData.reset();
}

}  // namespace game
