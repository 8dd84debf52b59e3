/*
 * Holds one request's state and hands the transfer itself to HttpClient, which calls back into
 * Receive for body data and Finish for the outcome. Send passes the request to the client at most
 * once, and not at all after Abort.
 */
#include "engine/net/HttpRequest.h"

#include <utility>

#include "engine/net/HttpClient.h"
#include "engine/net/HttpForm.h"

namespace engine::net {

HttpRequest::HttpRequest(Method method, std::string url) : method_(method), url_(std::move(url)) {}

HttpRequest::~HttpRequest() {
    HttpClient::Stop(*this);
}

std::shared_ptr<HttpRequest> HttpRequest::Get(std::string url) {
    return std::make_shared<HttpRequest>(Method::Get, std::move(url));
}

std::shared_ptr<HttpRequest> HttpRequest::Post(std::string url, std::vector<uint8_t> body,
                                               std::map<std::string, std::string> headers) {
    auto request = std::make_shared<HttpRequest>(Method::Post, std::move(url));
    request->requestBody_ = std::move(body);
    request->headers_ = std::move(headers);
    return request;
}

std::shared_ptr<HttpRequest> HttpRequest::Post(std::string url, const HttpForm& form) {
    return Post(std::move(url), form.Encode(), {{"Content-Type", HttpForm::kContentType}});
}

void HttpRequest::Send() {
    if (sent_ || aborted_) {
        return;
    }
    sent_ = true;
    HttpClient::Start(*this);
}

void HttpRequest::Abort() {
    // The callbacks are dropped before the transfer is stopped, so nothing that happens during
    // Stop can reach them.
    aborted_ = true;
    onDone = nullptr;
    onProgress = nullptr;
    onData = nullptr;
    HttpClient::Stop(*this);
}

bool HttpRequest::Receive(const char* data, size_t size) {
    // A chunk that would cross the cap is refused whole: with a cap of 100 and 90 received, 10
    // more bytes pass and 11 fail.
    if (received_ + static_cast<int64_t>(size) > cap_) {
        overflow_ = true;
        return false;
    }
    received_ += static_cast<int64_t>(size);
    if (onData) {
        if (!onData(reinterpret_cast<const uint8_t*>(data), size)) {
            sinkFailed_ = true;
            return false;
        }
        return true;
    }
    body_.insert(body_.end(), data, data + size);
    return true;
}

void HttpRequest::Finish(long status, std::string error) {
    status_ = status;
    error_ = std::move(error);
    Complete();
    // Status and error are already stored here, so the callback can read them. It is moved to a
    // local first, which lets it clear or replace onDone while it runs.
    if (auto done = std::move(onDone)) {
        onDone = nullptr;
        done(*this);
    }
}

}  // namespace engine::net
