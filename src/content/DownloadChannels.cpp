/*
 * Downloads files over HTTP in numbered channels, each a queue that runs one request at a time.
 * The queue wraps a request in an HttpFileDownloader, lists it by id and starts it when nothing
 * else runs. The downloader takes its targets one after another through DownloadFile and Install,
 * then calls the request's handlers, which the queue has wrapped so that Finished starts the next
 * request. Stopping sets a flag that later callbacks check, so a stopped request reports neither
 * success nor failure.
 */
#include "content/DownloadChannels.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <utility>

#include "content/PathGuard.h"
#include "engine/net/HttpRequest.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Guarded.h"
#include "foundation/FileUtils.h"
#include "foundation/GameLog.h"
#include "persistence/CryptoUtils.h"

namespace game {
namespace {

namespace fs = std::filesystem;

float Hundredths(double value) {
    return static_cast<float>(std::round(value * 100.0) / 100.0);
}

std::string Folder(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool Exists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

// A callback's failure is logged and ends that callback only.
template <class F, class... Args>
void Call(const F& callback, Args&&... args) {
    engine::CallGuarded("Exception in a download callback", nullptr, callback, std::forward<Args>(args)...);
}

}  // namespace

// remaining_ is a copy that Step uses up; the request keeps the full list, from which Cancel
// restores it.
HttpFileDownloader::HttpFileDownloader(std::shared_ptr<DownloadRequest> request)
    : request_(std::move(request)), remaining_(request_ ? request_->targets : std::vector<DownloadTarget>{}) {}

void HttpFileDownloader::Run() {
    if (!request_) {
        return;
    }
    savedCount_ = 0;
    // A single file skips the batch steps and gets the request's own handlers, so its progress
    // follows the bytes received rather than the files finished.
    if (remaining_.size() == 1) {
        const DownloadTarget target = remaining_.front();
        remaining_.clear();
        DownloadFile(target, request_->onSuccess, request_->onFailure, request_->onProgress);
        return;
    }
    Step();
}

void HttpFileDownloader::Step() {
    if (stopped_) {
        return;
    }
    const DownloadRequest& request = *request_;
    const double count = static_cast<double>(request.targets.size());
    // An empty target list ends here too, at 100 percent, before count is used as a divisor.
    if (remaining_.empty()) {
        Call(request.onProgress, 100.0f);
        lastProgress_ = 100.0f;
        running_.reset();
        GameLog::Log("批量下载完成.....");
        Call(request.onSuccess);
        return;
    }
    const DownloadTarget target = remaining_.front();
    remaining_.erase(remaining_.begin());
    // Half a file is credited at its start: with 4 targets and 2 saved this reports 62.5, and 75
    // follows once the third is in place.
    Call(request.onProgress, Hundredths((savedCount_ + 0.5) * 100.0 / count));
    // The handlers must not keep the downloader alive, so they lock this pointer when called. It
    // works only for a downloader owned by a shared_ptr; otherwise it is empty and the handlers do
    // nothing.
    std::weak_ptr<HttpFileDownloader> weak = weak_from_this();
    DownloadFile(
        target,
        [weak, target, count] {
            auto self = weak.lock();
            if (!self) {
                return;
            }
            self->saved_.push_back(target);
            ++self->savedCount_;
            Call(self->request_->onProgress, Hundredths(self->savedCount_ * 100.0 / count));
            self->Step();
        },
        [weak](const std::optional<std::string>& error) {
            auto self = weak.lock();
            if (!self) {
                return;
            }
            // The first failure ends the batch: Step is not called again, and the files already
            // installed stay.
            Call(self->request_->onProgress, 0.0f);
            Call(self->request_->onFailure, error);
        },
        nullptr);
}

// Streams into a temporary file beside the destination; only a file of the expected size and
// digest is renamed into place.
void HttpFileDownloader::DownloadFile(const DownloadTarget& target, DownloadFinishedHandler done,
                                      DownloadFailedHandler fail, ProgressCallback progress) {
    GameLog::Log("开始下载文件------> " + target.sourcePath);
    counter_ = counter_ >= 999 ? 0 : counter_ + 1;
    const std::string temporary = target.localPath + "." + std::to_string(counter_) + ".download";
    auto file = std::make_shared<std::ofstream>();
    std::weak_ptr<HttpFileDownloader> weak = weak_from_this();
    // Shared exit for the failures below: closes the stream before removing the temporary file,
    // then tells the caller unless the downloader has been stopped or destroyed.
    const auto failWith = [weak, temporary, file, fail](const std::string& error) {
        file->close();
        std::error_code ignored;
        fs::remove(temporary, ignored);
        auto self = weak.lock();
        if (self && !self->stopped_) {
            Call(fail, std::optional<std::string>(error));
        }
    };
    // With an install root set, both possible destinations are checked before any folder is made.
    // A refusal calls fail at once, while Run is still on the stack.
    if (!installRoot.empty() && (!PathGuard::RelativeTo(installRoot, target.localPath) ||
                                 (!target.alternatePath.empty() && !PathGuard::RelativeTo(installRoot, target.alternatePath)))) {
        failWith("the destination is refused: " + target.localPath);
        return;
    }
    try {
        FileUtils::CreateDirectory(Folder(temporary));
    } catch (const std::exception& error) {
        failWith(error.what());
        return;
    }
    file->open(temporary, std::ios::binary | std::ios::trunc);
    if (!*file) {
        failWith("cannot write " + temporary);
        return;
    }
    Call(progress, 0.0f);
    auto request = engine::net::HttpRequest::Get(target.sourcePath);
    // The timeout is given in milliseconds; dividing by 1000.0 keeps fractions, so 1500 becomes
    // 1.5 seconds.
    request->timeoutSeconds = request_->timeout / 1000.0;
    // A body longer than the file's known size is cut off at that size: nothing past it is written.
    const int64_t expectedSize = target.size;
    // A size of 0 sets no limit here, but onData then refuses the first byte. A negative size
    // stands for unknown and turns off both limits as well as Install's size comparison.
    if (expectedSize > 0) {
        request->maxBytes = expectedSize;
    }
    auto written = std::make_shared<int64_t>(0);
    request->onData = [file, written, expectedSize](const uint8_t* data, size_t size) {
        // Compares the chunk with the room left: with 100 bytes expected and 80 written, a chunk
        // of 20 fits and one of 21 is refused whole.
        if (expectedSize >= 0 && static_cast<int64_t>(size) > expectedSize - *written) {
            return false;
        }
        file->write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        *written += static_cast<int64_t>(size);
        return static_cast<bool>(*file);
    };
    if (progress) {
        request->onProgress = [progress, expectedSize](int64_t received, int64_t expected) {
            const int64_t total = expected > 0 ? expected : expectedSize;
            if (total > 0) {
                Call(progress, static_cast<float>(static_cast<double>(received) / static_cast<double>(total) * 100.0));
            }
        };
    }
    request->onDone = [weak, target, temporary, file, failWith, done](engine::net::HttpRequest& answer) {
        auto self = weak.lock();
        if (!self || self->stopped_) {
            return;
        }
        if (!answer.ok()) {
            failWith(answer.error());
            return;
        }
        // Closing flushes the buffer, so a late write error shows in the stream's state and
        // Install measures the complete file.
        file->close();
        if (!*file) {
            failWith("cannot write " + temporary);
            return;
        }
        if (const auto refused = self->Install(target, temporary)) {
            failWith(*refused);
            return;
        }
        GameLog::Log("下载完成 ->" + target.sourcePath + ",下载到的路径-> " + target.localPath);
        Call(done);
    };
    running_ = request;
    request->Send();
}

std::optional<std::string> HttpFileDownloader::Install(const DownloadTarget& target, const std::string& temporary) {
    std::error_code error;
    const auto size = static_cast<int64_t>(fs::file_size(temporary, error));
    // onData stops only surplus bytes; a file that came up short is caught here. The refusals in
    // this method leave the temporary file for failWith to remove.
    if (error || (target.size >= 0 && size != target.size)) {
        return "the file's size does not match: " + target.sourcePath;
    }
    if (!target.md5.empty() && CryptoUtils::PathEncryptToStringByMD5(temporary, 16384) != target.md5) {
        return "the file's digest does not match: " + target.sourcePath;
    }
    std::string destination = target.localPath;
    if (Exists(target.localPath) && !target.alternatePath.empty()) {
        destination = target.alternatePath;
    }
    try {
        FileUtils::CreateDirectory(Folder(destination));
    } catch (const std::exception& failure) {
        return std::string(failure.what());
    }
    if (!installRoot.empty() && !PathGuard::RelativeTo(installRoot, destination)) {
        return "the destination is refused: " + destination;
    }
    if (std::rename(temporary.c_str(), destination.c_str()) != 0) {
        return "cannot move the file to " + destination;
    }
    return std::nullopt;
}

void HttpFileDownloader::Stop() {
    // Set before Abort, so that a callback it triggers already sees the flag.
    stopped_ = true;
    if (running_) {
        running_->Abort();
    }
}

void HttpFileDownloader::Cancel() {
    if (!request_) {
        return;
    }
    Stop();
    running_.reset();
    saved_.clear();
    remaining_ = request_->targets;
    savedCount_ = 0;
}

void DownloadQueue::Enqueue(std::shared_ptr<DownloadRequest> request) {
    if (!request) {
        return;
    }
    const int32_t id = request->id;
    // A second request with an id still listed is dropped without calling its handlers. The id
    // stays taken until Finished runs, so a handler that wants to enqueue it again has to Unload
    // it first.
    if (downloaders_.count(id) != 0) {
        engine::Debug::Log("该下载下载编号已经在下载列表！！！下载队列编号 ：" + std::to_string(id_) + ", 下载编号 ：" +
                           std::to_string(id));
        return;
    }
    auto downloader = std::make_shared<HttpFileDownloader>(request);
    // A raw pointer avoids an ownership cycle, since the downloader holds the request that stores
    // these handlers. The code that calls them holds the downloader while they run.
    HttpFileDownloader* self = downloader.get();
    auto success = std::move(request->onSuccess);
    auto failure = std::move(request->onFailure);
    // The caller's handler runs first, while the queue still counts as busy, so a request it
    // enqueues here waits until Finished.
    request->onSuccess = [this, self, success] {
        Call(success);
        Finished(self);
    };
    request->onFailure = [this, self, failure](const std::optional<std::string>& error) {
        Call(failure, error);
        Finished(self);
    };
    downloaders_[id] = downloader;
    waiting_.push_back(downloader);
    StartNext();
}

// A caller's callback may have replaced this request already (same id enqueued again): only the
// finished downloader's own entries are dropped.
void DownloadQueue::Finished(HttpFileDownloader* downloader) {
    // Holds the downloader until this method returns, as the lines below may drop the queue's last
    // references to it.
    std::shared_ptr<HttpFileDownloader> keep;
    const int32_t id = downloader->request()->id;
    const auto found = downloaders_.find(id);
    if (found != downloaders_.end() && found->second.get() == downloader) {
        keep = found->second;
        downloaders_.erase(found);
    }
    if (running_.get() == downloader) {
        keep = running_;
        // Has to come before StartNext, which returns at once while an unstopped downloader is
        // still set as running.
        running_.reset();
        StartNext();
    }
}

void DownloadQueue::StartNext() {
    if (waiting_.empty()) {
        GameLog::Log("下载队列，待下载下载完成！！！队列ID : " + std::to_string(id_));
        return;
    }
    if (running_ && !running_->IsStopped()) {
        return;
    }
    running_ = waiting_.front();
    waiting_.erase(waiting_.begin());
    // Run can fail at once and reach Finished, which clears running_; this copy keeps the
    // downloader alive until Run returns.
    const auto keep = running_;
    keep->Run();
}

void DownloadQueue::StopAll() {
    if (running_ && !running_->IsStopped()) {
        running_->Stop();
    }
    for (const auto& downloader : waiting_) {
        downloader->Stop();
    }
    running_.reset();
    waiting_.clear();
    downloaders_.clear();
}

void DownloadQueue::Unload(int32_t id, bool startNext) {
    engine::Debug::Log("Unload  ----> downloadKey :" + std::to_string(id));
    if (running_ && running_->request() != nullptr && running_->request()->id == id) {
        const auto keep = running_;
        keep->Cancel();
        downloaders_.erase(id);
        running_.reset();
        // Without startNext the channel stays idle, even with requests waiting, until something
        // calls StartNext again, such as the next Enqueue.
        if (startNext) {
            StartNext();
        }
        return;
    }
    for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
        if ((*it)->request() != nullptr && (*it)->request()->id == id) {
            engine::Debug::Log("_download  ----> have");
            (*it)->Cancel();
            // Erasing invalidates the iterator, so the search ends here. startNext plays no part,
            // because the running download has not changed.
            waiting_.erase(it);
            downloaders_.erase(id);
            return;
        }
    }
}

std::shared_ptr<HttpFileDownloader> DownloadQueue::GetDownloader(int32_t id) const {
    const auto found = downloaders_.find(id);
    return found == downloaders_.end() ? nullptr : found->second;
}

namespace {
std::map<int32_t, std::unique_ptr<DownloadQueue>>& Queues() {
    static std::map<int32_t, std::unique_ptr<DownloadQueue>> queues;
    return queues;
}
}  // namespace

DownloadQueue& DownloadChannels::GetQueue(int32_t channel) {
    auto& slot = Queues()[channel];
    if (!slot) {
        slot = std::make_unique<DownloadQueue>(channel);
    }
    return *slot;
}

void DownloadChannels::Enqueue(int32_t channel, std::shared_ptr<DownloadRequest> request) {
    GetQueue(channel).Enqueue(std::move(request));
}

void DownloadChannels::Stop(int32_t channel) {
    GetQueue(channel).StopAll();
}

void DownloadChannels::Unload(int32_t channel, int32_t id, bool startNext) {
    GetQueue(channel).Unload(id, startNext);
}

bool DownloadChannels::HasDownload(int32_t channel, int32_t id) {
    return GetQueue(channel).HasDownload(id);
}

std::shared_ptr<HttpFileDownloader> DownloadChannels::GetDownloader(int32_t channel, int32_t id) {
    // Looked up with find, so that asking about an unknown channel does not create a queue as
    // GetQueue would.
    const auto found = Queues().find(channel);
    return found == Queues().end() ? nullptr : found->second->GetDownloader(id);
}

void DownloadChannels::ResetForTests() {
    // Handlers hold a raw pointer to their queue, so the downloads are stopped before the queues
    // are destroyed. Clearing installRoot also turns the destination check off.
    for (auto& [channel, queue] : Queues()) {
        queue->StopAll();
    }
    Queues().clear();
    HttpFileDownloader::installRoot.clear();
}

}  // namespace game
