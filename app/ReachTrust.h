// The check's own trust for the requests a walk sends to its local servers.
#pragma once
#include "engine/net/HttpClient.h"
#include "engine/net/TestHttps.h"

namespace reach {

// The client trusting the check's test certificates while it lives; its settings given back as
// they were after it (a walk may change more of them meanwhile).
class TrustedClient {
public:
    TrustedClient() : settings_(engine::net::HttpClient::settings()) {
        engine::net::HttpClient::settings().caFile = engine::testing::TestCertificates::Get().caFile();
    }
    ~TrustedClient() { engine::net::HttpClient::settings() = settings_; }
    TrustedClient(const TrustedClient&) = delete;
    TrustedClient& operator=(const TrustedClient&) = delete;

private:
    engine::net::HttpClient::Settings settings_;
};

}  // namespace reach
