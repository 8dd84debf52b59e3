#include "diagnostics/DeviceQualityChecker.h"

#include <unistd.h>

#include "persistence/SafePrefs.h"

namespace game {
namespace {

constexpr const char* kUserChoiceKey = "game_rendering_quality";

int64_t SystemMemoryMegabytes() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) {
        return 0;
    }
    return static_cast<int64_t>(pages) * static_cast<int64_t>(pageSize) / (1024 * 1024);
}

}  // namespace

DeviceQualityChecker::Quality DeviceQualityChecker::GetDeviceQuality() {
    if (debugQuality.has_value()) {
        return *debugQuality;
    }
    if (SafePrefs::HasKey(kUserChoiceKey)) {
        return static_cast<Quality>(SafePrefs::GetInt(kUserChoiceKey, 0));
    }
    if (!quality_.has_value()) {
        quality_ = SystemMemoryMegabytes() > androidHighQualityMemoryMinimum ? Quality::High : Quality::Pour;
    }
    return *quality_;
}

void DeviceQualityChecker::ResetForTests() {
    debugQuality.reset();
    quality_.reset();
}

}  // namespace game
