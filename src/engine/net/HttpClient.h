#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine::net {

class HttpRequest;

// The one HTTPS client: libcurl's multi interface, advanced once a frame by the frame loop (a
// scheduled operation runs Poll while transfers are open), so every completion and progress
// callback runs on the main thread. Settings apply to requests sent after they change.
class HttpClient {
public:
    static void Poll();            // advances the transfers and completes the finished ones
    static int32_t ActiveCount();  // transfers sent and not yet completed or aborted
    static bool IsHttps(std::string_view url);  // the scheme is https (any letter case)

    struct Settings {
        std::string caFile;                  // trusted roots in PEM; empty: the system's store
        double connectTimeoutSeconds = 10;   // to reach the server and finish the handshake
        int64_t lowSpeedBytesPerSecond = 1;  // slower than this ...
        int64_t lowSpeedSeconds = 15;        // ... for this long fails the request
        int64_t maxBodyBytes = 256 * 1024 * 1024;
        int32_t maxRedirects = 5;
    };
    static Settings& settings();
    static void ResetForTests();  // aborts every transfer and restores the default settings

private:
    friend class HttpRequest;
    static void Start(HttpRequest& request);
    static void Stop(HttpRequest& request);
    static size_t Write(char* data, size_t size, size_t count, void* user);
    static void Complete(void* handle, int result);
};

}  // namespace engine::net
