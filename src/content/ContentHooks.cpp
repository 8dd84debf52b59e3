/*
 * Each wrapper calls its hook when one is set and otherwise supplies a fallback answer, so callers
 * need not test the hook themselves.
 */
#include "content/ContentHooks.h"

#include <filesystem>
#include <system_error>

namespace game {

int64_t ContentHooks::PathMemory(const std::string& folder) {
    if (GetPathMemory) {
        return GetPathMemory(folder);
    }
    std::error_code error;
    // An empty folder means the current directory. The error_code form does not throw, and a
    // failed query answers 0 bytes free.
    const auto space = std::filesystem::space(std::filesystem::path(folder.empty() ? std::string(".") : folder), error);
    return error ? 0 : static_cast<int64_t>(space.available);
}

std::string ContentHooks::Device() {
    return GetDevice ? GetDevice() : std::string("headless");
}

bool ContentHooks::ShowDialog(const std::string& message, const std::string& second, std::function<void()> onButton) {
    if (!ShowDialogYes) {
        return false;
    }
    ShowDialogYes(message, second, std::move(onButton));
    return true;
}

std::vector<int32_t> ContentHooks::Levels(bool base, bool all) {
    if (base) {
        return BaseLevels ? BaseLevels() : std::vector<int32_t>{};
    }
    return GetFlaggedLevels ? GetFlaggedLevels(all) : std::vector<int32_t>{};
}

// A hook added to the struct needs a line here, or it carries over from one test into the next.
void ContentHooks::ResetForTests() {
    GetPathMemory = nullptr;
    GetDevice = nullptr;
    ShowDialogYes = nullptr;
    BaseLevels = nullptr;
    GetFlaggedLevels = nullptr;
    SetLevelFlag = nullptr;
}

}  // namespace game
