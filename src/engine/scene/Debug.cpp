/*
 * Funnels the log calls into Debug::Write, which builds one LogEntry and hands it either to the
 * installed sink or to stderr, never to both. LogCapture installs itself as that sink and puts the
 * earlier one back when destroyed, so nested captures must end in reverse order of their creation.
 */
#include "engine/scene/Debug.h"

#include <iostream>

#include "engine/scene/Object.h"

namespace engine {

namespace {
Debug::Sink& CurrentSink() {
    static Debug::Sink sink;
    return sink;
}

const char* LevelWord(LogType type) {
    switch (type) {
        case LogType::Warning:
            return "warning";
        case LogType::Error:
            return "error";
        default:
            return "info";
    }
}
}  // namespace

void Debug::Log(std::string_view message, const Object* context) {
    Write(LogType::Log, message, context);
}

void Debug::LogWarning(std::string_view message, const Object* context) {
    Write(LogType::Warning, message, context);
}

void Debug::LogError(std::string_view message, const Object* context) {
    Write(LogType::Error, message, context);
}

void Debug::Write(LogType type, std::string_view message, const Object* context) {
    LogEntry entry;
    entry.type = type;
    entry.message = std::string(message);
    entry.context = context;
    // The name is copied now because the entry may outlive its context. A context that is no
    // longer alive leaves the name empty, and only its pointer is recorded.
    if (context != nullptr && context->IsAlive()) {
        entry.contextName = context->name;
    }
    const Sink& sink = CurrentSink();
    if (sink) {
        sink(entry);
        return;
    }
    // A warning "low" about an object named Door prints as "[warning] low (Door)".
    std::cerr << "[" << LevelWord(type) << "] " << entry.message;
    if (!entry.contextName.empty()) {
        std::cerr << " (" << entry.contextName << ")";
    }
    std::cerr << '\n';
}

void Debug::SetSink(Sink sink) {
    CurrentSink() = std::move(sink);
}

const Debug::Sink& Debug::GetSink() {
    return CurrentSink();
}

// previous_ is copied before the body replaces the sink. The installed lambda holds this, so the
// capture must stay at one address while it lives.
LogCapture::LogCapture() : previous_(Debug::GetSink()) {
    Debug::SetSink([this](const LogEntry& entry) { entries_.push_back(entry); });
}

LogCapture::~LogCapture() {
    Debug::SetSink(previous_);
}

bool LogCapture::Contains(std::string_view text) const {
    return CountContaining(text) > 0;
}

int LogCapture::Count(LogType type) const {
    int n = 0;
    for (const LogEntry& e : entries_) {
        if (e.type == type) {
            ++n;
        }
    }
    return n;
}

int LogCapture::CountContaining(std::string_view text) const {
    int n = 0;
    // An empty text is found in every message, so it counts all entries.
    for (const LogEntry& e : entries_) {
        if (e.message.find(text) != std::string::npos) {
            ++n;
        }
    }
    return n;
}

}  // namespace engine
