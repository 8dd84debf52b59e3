#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/AsyncOperation.h"

namespace engine::net {

class HttpForm;

// One HTTPS request over the shared client (HttpClient). It starts with Send() and completes on
// a later frame, from the client's poll, on the main thread; a routine can co_await it. Only
// https addresses are fetched, redirects included, with certificate and host checks always on.
// Abort() ends it without completing it: no callback runs afterwards.
class HttpRequest : public AsyncOperation {
public:
    enum class Method { Get, Post };

    HttpRequest(Method method, std::string url);
    ~HttpRequest() override;
    static std::shared_ptr<HttpRequest> Get(std::string url);
    static std::shared_ptr<HttpRequest> Post(std::string url, std::vector<uint8_t> body,
                                             std::map<std::string, std::string> headers);
    static std::shared_ptr<HttpRequest> Post(std::string url, const HttpForm& form);  // a URL-encoded form body

    void Send();   // queues the transfer; a refused address completes at the next poll with an error
    void Abort();  // stops the transfer; neither completion nor callbacks follow

    const std::string& url() const { return url_; }
    bool ok() const { return isDone() && error_.empty(); }
    const std::string& error() const { return error_; }  // empty on success; status 400+ is an error
    long status() const { return status_; }              // 0 without an answer
    const std::vector<uint8_t>& body() const { return body_; }
    std::string text() const { return std::string(body_.begin(), body_.end()); }
    int64_t receivedBytes() const { return received_; }
    int64_t expectedBytes() const { return expected_; }  // -1 while unknown
    bool aborted() const { return aborted_; }

    // Per-request settings, read when the request is sent.
    double timeoutSeconds = 0;  // whole request; 0: none beyond the client's connect and low-speed limits
    int64_t maxBytes = 0;       // body cap; 0: the client's default. A longer body fails the request
    // Streams the body instead of keeping it; answering false fails the request.
    std::function<bool(const uint8_t* data, size_t size)> onData;
    std::function<void(int64_t received, int64_t expected)> onProgress;  // while data arrives
    std::function<void(HttpRequest&)> onDone;                            // once, at completion

private:
    friend class HttpClient;
    void Finish(long status, std::string error);
    bool Receive(const char* data, size_t size);

    Method method_;
    std::string url_;
    std::vector<uint8_t> requestBody_;
    std::map<std::string, std::string> headers_;
    std::vector<uint8_t> body_;
    std::string error_;
    long status_ = 0;
    int64_t received_ = 0;
    int64_t expected_ = -1;
    int64_t cap_ = 0;
    bool sent_ = false;
    bool aborted_ = false;
    bool overflow_ = false;
    bool sinkFailed_ = false;
    void* handle_ = nullptr;  // the transfer while it runs
    void* headerList_ = nullptr;
    char errorBuffer_[256] = {};
};

}  // namespace engine::net
