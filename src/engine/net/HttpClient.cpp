/*
 * Runs transfers on one shared curl multi handle, driven by the frame loop. Start configures an
 * easy handle, registers it and makes sure a pump is scheduled; the pump calls Poll each time it
 * advances until nothing is active. Poll moves data, reports progress and then completes what has
 * ended, and a completion detaches the request before finishing it. The tables hold bare pointers,
 * so a request must stay at its address until it is stopped.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <cctype>
#include <map>
#include <memory>
#include <vector>

#include "engine/net/HttpRequest.h"
#include "engine/scene/AsyncOperation.h"

namespace engine::net {
namespace {

struct Transfers {
    CURLM* multi = nullptr;
    // An entry here means the transfer is open. Stop erases it, which is how Complete notices that
    // a request is gone.
    std::map<CURL*, HttpRequest*> active;
    std::map<HttpRequest*, int64_t> reported;  // bytes last handed to onProgress
    HttpClient::Settings settings;
};

Transfers& T() {
    static Transfers transfers;
    return transfers;
}

CURLM* Multi() {
    Transfers& t = T();
    if (t.multi == nullptr) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        t.multi = curl_multi_init();
    }
    return t.multi;
}

// Runs Poll once a frame while transfers are open.
class Pump : public AsyncOperation {
protected:
    void Advance() override {
        HttpClient::Poll();
        // Checked after the poll, so a transfer started by a callback during it keeps this pump
        // going.
        if (HttpClient::ActiveCount() == 0) {
            Complete();
        }
    }
};

std::weak_ptr<Pump>& CurrentPump() {
    // Weak, so that a pump is not kept alive from here; an expired or finished one makes
    // EnsurePump schedule another.
    static std::weak_ptr<Pump> pump;
    return pump;
}

void EnsurePump() {
    const auto current = CurrentPump().lock();
    if (current && !current->isDone()) {
        return;
    }
    auto pump = std::make_shared<Pump>();
    CurrentPump() = pump;
    AsyncOperation::Schedule(pump);
}

}  // namespace

bool HttpClient::IsHttps(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    if (url.size() < scheme.size()) {
        return false;
    }
    for (size_t i = 0; i < scheme.size(); ++i) {
        // Only the url is lowered, since the constant is in lower case already; a scheme in
        // capitals passes.
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) {
            return false;
        }
    }
    return true;
}

HttpClient::Settings& HttpClient::settings() {
    return T().settings;
}

int32_t HttpClient::ActiveCount() {
    return static_cast<int32_t>(T().active.size());
}

size_t HttpClient::Write(char* data, size_t size, size_t count, void* user) {
    auto* request = static_cast<HttpRequest*>(user);
    const size_t bytes = size * count;
    // curl takes a count other than the one offered as a write error, so returning 0 for a refused
    // block ends the transfer.
    return request->Receive(data, bytes) ? bytes : 0;
}

// Every transfer is https only, redirects too, and always verifies the peer and its name.
void HttpClient::Start(HttpRequest& request) {
    CURL* handle = curl_easy_init();
    if (handle == nullptr) {
        request.Finish(0, "the transfer could not be created");
        return;
    }
    const Settings& s = settings();
    request.cap_ = request.maxBytes > 0 ? request.maxBytes : s.maxBodyBytes;
    curl_easy_setopt(handle, CURLOPT_URL, request.url_.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, static_cast<long>(s.maxRedirects));
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!s.caFile.empty()) {
        curl_easy_setopt(handle, CURLOPT_CAINFO, s.caFile.c_str());
        // Clears curl's default certificate directory, so that it is not consulted beside the
        // given file.
        curl_easy_setopt(handle, CURLOPT_CAPATH, nullptr);
    }
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(s.connectTimeoutSeconds * 1000.0));
    // These two options work as a pair: a transfer that stays below this speed for the given time
    // is ended, which catches stalls without limiting how long a steady download may take.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(s.lowSpeedBytesPerSecond));
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, static_cast<long>(s.lowSpeedSeconds));
    if (request.timeoutSeconds > 0) {
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000.0));
    }
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.cap_));
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &HttpClient::Write);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &request);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, request.errorBuffer_);
    curl_easy_setopt(handle, CURLOPT_PRIVATE, &request);
    if (request.method_ == HttpRequest::Method::Post) {
        curl_easy_setopt(handle, CURLOPT_POST, 1L);
        // curl does not copy the body, so requestBody_ must stay unchanged until the transfer is
        // stopped.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.requestBody_.data());
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.requestBody_.size()));
    }
    curl_slist* headers = nullptr;
    for (const auto& [name, value] : request.headers_) {
        headers = curl_slist_append(headers, (name + ": " + value).c_str());
    }
    if (headers != nullptr) {
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    }
    // curl reads the list during the transfer, so it is kept on the request and freed in Stop.
    request.headerList_ = headers;
    request.handle_ = handle;
    T().active[handle] = &request;
    T().reported[&request] = 0;
    curl_multi_add_handle(Multi(), handle);
    EnsurePump();
}

void HttpClient::Stop(HttpRequest& request) {
    auto* handle = static_cast<CURL*>(request.handle_);
    if (handle == nullptr) {
        return;
    }
    // The order matters: the handle leaves the multi handle before its cleanup, and the header
    // list is freed after the handle that uses it.
    curl_multi_remove_handle(Multi(), handle);
    curl_easy_cleanup(handle);
    curl_slist_free_all(static_cast<curl_slist*>(request.headerList_));
    request.handle_ = nullptr;
    request.headerList_ = nullptr;
    T().active.erase(handle);
    T().reported.erase(&request);
}

void HttpClient::Complete(void* transfer, int code) {
    auto* handle = static_cast<CURL*>(transfer);
    const auto found = T().active.find(handle);
    if (found == T().active.end()) {
        return;  // aborted by an earlier completion of this poll
    }
    HttpRequest& request = *found->second;
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    std::string error;
    const auto result = static_cast<CURLcode>(code);
    // The request's own flags are checked before the general curl result, because a refused write
    // reaches curl as a mere write error and would hide the cause.
    if (request.overflow_ || result == CURLE_FILESIZE_EXCEEDED) {
        error = "the answer is larger than " + std::to_string(request.cap_) + " bytes";
    } else if (request.sinkFailed_) {
        error = "the answer could not be stored";
    } else if (result != CURLE_OK) {
        error = request.errorBuffer_[0] != '\0' ? request.errorBuffer_ : curl_easy_strerror(result);
    } else if (status < 200 || status > 299) {
        error = "HTTP " + std::to_string(status);
    }
    // Stop comes first, so the request is out of both tables and holds no curl handle by the time
    // Finish runs.
    Stop(request);
    request.Finish(status, error);
}

// Completions are gathered first: a callback may abort or start other transfers.
void HttpClient::Poll() {
    Transfers& t = T();
    if (t.active.empty()) {
        return;
    }
    int running = 0;
    curl_multi_perform(Multi(), &running);
    std::vector<std::pair<CURL*, CURLcode>> finished;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(), &left)) {
        if (message->msg == CURLMSG_DONE) {
            // The message belongs to curl and does not survive removing the handle, so its handle
            // and result are copied.
            finished.emplace_back(message->easy_handle, message->data.result);
        }
    }
    std::vector<HttpRequest*> moving;
    // Collected first, because an onProgress that starts or stops a transfer changes this map.
    for (auto& [request, reported] : t.reported) {
        if (request->onProgress && request->received_ != reported) {
            moving.push_back(request);
        }
    }
    for (HttpRequest* request : moving) {
        const auto entry = t.reported.find(request);
        // An earlier callback of this pass stopped the request; its pointer is compared but not
        // followed.
        if (entry == t.reported.end()) {
            continue;
        }
        // Stored before the callback, which may stop the request and erase this entry.
        entry->second = request->received_;
        // Remains -1 when the length is unknown.
        curl_off_t length = -1;
        curl_easy_getinfo(static_cast<CURL*>(request->handle_), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        request->expected_ = length;
        request->onProgress(request->received_, request->expected_);
    }
    for (const auto& [handle, result] : finished) {
        Complete(handle, static_cast<int>(result));
    }
}

void HttpClient::ResetForTests() {
    while (!T().active.empty()) {
        // The first entry is fetched anew each time, and the loop ends only because aborting takes
        // the request out of the table.
        HttpRequest* request = T().active.begin()->second;
        request->Abort();
    }
    T().settings = Settings{};
}

}  // namespace engine::net
