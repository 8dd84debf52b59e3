#pragma once
// Test-only HTTPS: certificates made with OpenSSL at start and a cpp-httplib server on
// 127.0.0.1 with a port of its own, run on its own thread.
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/net/HttpClient.h"
#include "engine/scene/Engine.h"

namespace engine::testing {

// A CA and four server certificates: good (127.0.0.1), expired, for another host, self-signed.
class TestCertificates {
public:
    enum class Leaf { Good, Expired, WrongHost, SelfSigned };

    static const TestCertificates& Get() {
        static TestCertificates certificates;
        return certificates;
    }
    ~TestCertificates() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    const std::string& caFile() const { return caFile_; }
    std::string certFile(Leaf leaf) const { return folder_ + "/" + Name(leaf) + ".crt"; }
    std::string keyFile(Leaf leaf) const { return folder_ + "/" + Name(leaf) + ".key"; }

private:
    using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
    using Cert = std::unique_ptr<X509, decltype(&X509_free)>;

    static std::string Name(Leaf leaf) {
        switch (leaf) {
            case Leaf::Good: return "good";
            case Leaf::Expired: return "expired";
            case Leaf::WrongHost: return "wronghost";
            case Leaf::SelfSigned: return "selfsigned";
        }
        return "good";
    }

    TestCertificates() {
        folder_ = (std::filesystem::temp_directory_path() / ("test-tls-" + std::to_string(getpid()))).string();
        std::filesystem::create_directories(folder_);
        Key caKey = MakeKey();
        Cert ca = MakeCert(caKey.get(), nullptr, caKey.get(), "Test Root", "", true, 0, 3600);
        caFile_ = folder_ + "/ca.crt";
        WriteCert(caFile_, ca.get());
        const auto leaf = [&](Leaf which, const std::string& san, long from, long to, bool self) {
            Key key = MakeKey();
            Cert cert = self ? MakeCert(key.get(), nullptr, key.get(), "127.0.0.1", san, false, from, to)
                             : MakeCert(key.get(), ca.get(), caKey.get(), "127.0.0.1", san, false, from, to);
            WriteCert(certFile(which), cert.get());
            WriteKey(keyFile(which), key.get());
        };
        leaf(Leaf::Good, "IP:127.0.0.1,DNS:localhost", 0, 3600, false);
        leaf(Leaf::Expired, "IP:127.0.0.1,DNS:localhost", -7200, -3600, false);
        leaf(Leaf::WrongHost, "DNS:elsewhere.invalid", 0, 3600, false);
        leaf(Leaf::SelfSigned, "IP:127.0.0.1,DNS:localhost", 0, 3600, true);
    }

    static Key MakeKey() {
        Key key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
        if (!key) {
            throw std::runtime_error("test key");
        }
        return key;
    }

    static void AddExtension(X509* cert, X509* issuer, int nid, const std::string& value) {
        X509V3_CTX context;
        X509V3_set_ctx(&context, issuer != nullptr ? issuer : cert, cert, nullptr, nullptr, 0);
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
        X509_add_ext(cert, extension, -1);
        X509_EXTENSION_free(extension);
    }

    static Cert MakeCert(EVP_PKEY* key, X509* issuer, EVP_PKEY* issuerKey, const std::string& commonName,
                         const std::string& san, bool isCa, long from, long to) {
        Cert cert(X509_new(), &X509_free);
        static long serial = 1;
        X509_set_version(cert.get(), 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial++);
        X509_gmtime_adj(X509_getm_notBefore(cert.get()), from);
        X509_gmtime_adj(X509_getm_notAfter(cert.get()), to);
        X509_set_pubkey(cert.get(), key);
        X509_NAME* name = X509_get_subject_name(cert.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName.c_str()),
                                   -1, -1, 0);
        X509_set_issuer_name(cert.get(), issuer != nullptr ? X509_get_subject_name(issuer) : name);
        AddExtension(cert.get(), issuer, NID_basic_constraints, isCa ? "critical,CA:TRUE" : "CA:FALSE");
        AddExtension(cert.get(), issuer, NID_key_usage,
                     isCa ? "critical,keyCertSign,cRLSign" : "critical,digitalSignature,keyEncipherment");
        AddExtension(cert.get(), issuer, NID_subject_key_identifier, "hash");
        if (!isCa) {
            AddExtension(cert.get(), issuer, NID_ext_key_usage, "serverAuth");
            AddExtension(cert.get(), issuer, NID_subject_alt_name, san);
        }
        X509_sign(cert.get(), issuerKey, EVP_sha256());
        return cert;
    }

    static void WriteCert(const std::string& path, X509* cert) {
        FILE* file = std::fopen(path.c_str(), "w");
        PEM_write_X509(file, cert);
        std::fclose(file);
    }
    static void WriteKey(const std::string& path, EVP_PKEY* key) {
        FILE* file = std::fopen(path.c_str(), "w");
        PEM_write_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr);
        std::fclose(file);
    }

    std::string folder_;
    std::string caFile_;
};

// An HTTPS server on 127.0.0.1, scripted by the test through server().
class TestHttpsServer {
public:
    explicit TestHttpsServer(TestCertificates::Leaf leaf = TestCertificates::Leaf::Good)
        : server_(TestCertificates::Get().certFile(leaf).c_str(), TestCertificates::Get().keyFile(leaf).c_str()) {
        server_.set_keep_alive_max_count(1);  // no idle connection holds up the stop
        server_.set_keep_alive_timeout(1);
    }
    ~TestHttpsServer() { Stop(); }

    httplib::SSLServer& server() { return server_; }
    void Start() {
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        for (int i = 0; i < 2000 && !server_.is_running(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    void Stop() {
        if (thread_.joinable()) {
            server_.stop();
            thread_.join();
        }
    }
    int port() const { return port_; }
    std::string Url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(port_) + path; }

private:
    httplib::SSLServer server_;
    std::thread thread_;
    int port_ = 0;
};

// Trusts the test CA with short limits for the test's life.
struct TestClientSettings {
    TestClientSettings() {
        net::HttpClient::ResetForTests();
        net::HttpClient::settings().caFile = TestCertificates::Get().caFile();
        net::HttpClient::settings().connectTimeoutSeconds = 5;
        net::HttpClient::settings().lowSpeedSeconds = 3;
    }
    ~TestClientSettings() { net::HttpClient::ResetForTests(); }
};

// Steps frames until the predicate holds or ten seconds of wall time pass.
inline bool StepFramesUntil(const std::function<bool()>& done, double seconds = 10) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        Engine::Step(0.02f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace engine::testing
