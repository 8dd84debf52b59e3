#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::net {
class HttpRequest;
}

namespace game {

using DownloadFinishedHandler = std::function<void()>;
using DownloadFailedHandler = std::function<void(const std::optional<std::string>& error)>;  // none: no transfer error
using ProgressCallback = std::function<void(float percent)>;

enum class DownloadQueueName : int32_t { DEFAULT = 100, ADVANCE = 101, DOWNLOADLEVELS = 102, AD = 103, DOWNLOAD_LEADERBOARD = 104 };

// One file to fetch. A file is installed only when its size and MD5 match (when given), checked
// before it is renamed into place; the alternate path is taken when the local path holds a file.
struct DownloadTarget {
    DownloadTarget() = default;
    DownloadTarget(std::string source, std::string local, std::string alternate = {})
        : sourcePath(std::move(source)), localPath(std::move(local)), alternatePath(std::move(alternate)) {}
    std::string sourcePath;
    std::string localPath;
    std::string alternatePath;
    std::string md5;        // Base64 MD5 the file must have; empty: not checked
    int64_t size = -1;      // bytes the file must have; -1: not checked
};

// One unit of work on a channel: files fetched in order, then one callback.
struct DownloadRequest {
    explicit DownloadRequest(int32_t requestId) : id(requestId) {}
    std::vector<DownloadTarget> targets;
    int32_t timeout = 5000;  // milliseconds per file
    DownloadFinishedHandler onSuccess;
    DownloadFailedHandler onFailure;
    ProgressCallback onProgress;
    int32_t id;
};

// Fetches the targets of one request, one after another, through temporary ".download" files.
class HttpFileDownloader : public std::enable_shared_from_this<HttpFileDownloader> {
public:
    explicit HttpFileDownloader(std::shared_ptr<DownloadRequest> request);
    void Run();
    void Stop();
    void Cancel();
    bool IsStopped() const { return stopped_; }
    const DownloadRequest* request() const { return request_.get(); }
    // Where a finished file may be written; none: anywhere. The updater bounds it to the data folder.
    static inline std::string installRoot;

private:
    void Step();
    void DownloadFile(const DownloadTarget& target, DownloadFinishedHandler done, DownloadFailedHandler fail,
                      ProgressCallback progress);
    std::optional<std::string> Install(const DownloadTarget& target, const std::string& temporary);

    std::shared_ptr<DownloadRequest> request_;
    std::vector<DownloadTarget> remaining_;
    std::vector<DownloadTarget> saved_;
    int32_t savedCount_ = 0;
    bool stopped_ = false;
    std::shared_ptr<engine::net::HttpRequest> running_;
    float lastProgress_ = 0.0f;
    int32_t counter_ = 0;
};

// One channel: one request runs at a time, the next waiting one starts when it has ended.
class DownloadQueue {
public:
    explicit DownloadQueue(int32_t queueId) : id_(queueId) {}
    void Enqueue(std::shared_ptr<DownloadRequest> request);
    void StartNext();
    void StopAll();
    void Unload(int32_t id, bool startNext);
    bool HasDownload(int32_t id) const { return downloaders_.count(id) != 0; }
    std::shared_ptr<HttpFileDownloader> GetDownloader(int32_t id) const;

private:
    void Finished(HttpFileDownloader* downloader);

    int32_t id_;
    std::map<int32_t, std::shared_ptr<HttpFileDownloader>> downloaders_;
    std::vector<std::shared_ptr<HttpFileDownloader>> waiting_;
    std::shared_ptr<HttpFileDownloader> running_;
};

// The channels by id; a queue is made on first use and kept.
class DownloadChannels {
public:
    static DownloadQueue& GetQueue(int32_t channel);
    static void Enqueue(int32_t channel, std::shared_ptr<DownloadRequest> request);
    static void Stop(int32_t channel);
    static void Unload(int32_t channel, int32_t id, bool startNext);
    static bool HasDownload(int32_t channel, int32_t id);
    static std::shared_ptr<HttpFileDownloader> GetDownloader(int32_t channel, int32_t id);
    static void ResetForTests();  // every channel stopped and forgotten
};

}  // namespace game
