#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

enum class LogType { Log, Warning, Error };

struct LogEntry {
    LogType type = LogType::Log;
    std::string message;
    const Object* context = nullptr;  // may be dangling later: compare, never dereference
    std::string contextName;          // the context's name at the time of the entry
};

// The engine's log. Entries go to stderr unless a sink is installed (tests use LogCapture).
class Debug {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Log(std::string_view message, const Object* context = nullptr);
    static void LogWarning(std::string_view message, const Object* context = nullptr);
    static void LogError(std::string_view message, const Object* context = nullptr);
    static void Write(LogType type, std::string_view message, const Object* context);

    static void SetSink(Sink sink);  // an empty sink restores stderr
    static const Sink& GetSink();
};

// Collects every log entry while it lives; restores the previous sink afterwards.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries_; }
    bool Contains(std::string_view text) const;  // any entry whose message contains text
    int Count(LogType type) const;
    int CountContaining(std::string_view text) const;
    void Clear() { entries_.clear(); }

private:
    std::vector<LogEntry> entries_;
    Debug::Sink previous_;
};

}  // namespace engine
