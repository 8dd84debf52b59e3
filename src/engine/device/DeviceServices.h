#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Small headless device services. Each records what the game asked of it; tests script the
// answers.

// What the device reports about itself.
class SystemInfo {
public:
    static inline int32_t systemMemorySize = 2048;  // megabytes
    static inline std::string deviceModel = "Headless";
    static void ResetForTests();
};

class Vibration {
public:
    static void Vibrate();
    static int32_t count();
    static void ResetForTests();
};

class LocalNotifications {
public:
    struct Notification {
        int32_t id = 0;
        std::string title;
        std::string body;
        int64_t delaySeconds = 0;
    };
    static void Schedule(Notification notification);  // replaces a pending one of the same id
    static void CancelAll();
    static const std::vector<Notification>& Pending();
    static int32_t scheduledCount();  // every Schedule so far, also replaced ones
    // The level of the notification whose tap opened the app; -1 when it was opened otherwise.
    static inline int32_t launchLevel = -1;
    static void ResetForTests();
};

class ShareSheet {
public:
    static void Share(std::vector<std::string> items);
    static const std::vector<std::vector<std::string>>& Shared();
    static void ResetForTests();
};

// The gameplay recorder: commands are recorded; it never records in this system.
class GameplayRecorder {
public:
    static void Send(std::string_view command);  // "stop", "pause", "resume"
    static const std::vector<std::string>& Commands();
    static void ResetForTests();
};

// The data-protection consent: the region check's answer. The consent popup itself is one of
// the game's pages.
class ConsentDialog {
public:
    static inline bool inConsentRegion = false;
    static void ResetForTests() { inConsentRegion = false; }
};

}  // namespace engine
