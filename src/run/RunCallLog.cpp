/*
 * Keeps one ordered record of named calls for the whole program and answers questions about it by
 * scanning. Entries hold string views, not copies, so the characters given to Add must outlive
 * their entry.
 */
#include "run/RunCallLog.h"

namespace game {
namespace {

constexpr size_t kReserve = 4096;

std::vector<RunCallLog::Call>& Log() {
    // Built on first use, so a call from another file's static initialiser finds it ready.
    static std::vector<RunCallLog::Call> log = [] {
        std::vector<RunCallLog::Call> calls;
        calls.reserve(kReserve);
        return calls;
    }();
    return log;
}

}  // namespace

// A full log forgets its older half, so that a long run never grows it.
void RunCallLog::Add(std::string_view what, std::string_view detail, int32_t value) {
    auto& log = Log();
    // Erasing keeps the capacity. At a capacity of 4096 the oldest 2048 entries go, and the push
    // below makes 2049.
    if (log.size() == log.capacity()) {
        log.erase(log.begin(), log.begin() + static_cast<std::ptrdiff_t>(log.size() / 2));
    }
    log.push_back({what, detail, value});
}

int32_t RunCallLog::Count(std::string_view what, std::string_view detail) {
    int32_t count = 0;
    for (const Call& call : Log()) {
        if (call.what == what && call.detail == detail) {
            ++count;
        }
    }
    return count;
}

const std::vector<RunCallLog::Call>& RunCallLog::Calls() {
    return Log();
}

int32_t RunCallLog::Count(std::string_view what) {
    int32_t count = 0;
    for (const Call& call : Log()) {
        if (call.what == what) {
            ++count;
        }
    }
    return count;
}

// Scans from the back, so the newest note wins; a noted -1 reads the same as no note.
int32_t RunCallLog::LastValue(std::string_view what) {
    const auto& log = Log();
    for (auto it = log.rbegin(); it != log.rend(); ++it) {
        if (it->what == what) {
            return it->value;
        }
    }
    return -1;
}

// Positions count from the oldest entry still kept, so they shift when the log drops its older
// half.
int32_t RunCallLog::IndexOf(std::string_view what) {
    const auto& log = Log();
    for (size_t i = 0; i < log.size(); ++i) {
        if (log[i].what == what) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

void RunCallLog::Clear() {
    Log().clear();
}

}  // namespace game
