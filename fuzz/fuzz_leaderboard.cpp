// libFuzzer target for the leaderboard service's answers: a reading either throws or gives
// entries whose names are cut to length and whose country codes are known ones or empty.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "meta/social/LeaderboardAnswer.h"

namespace {

bool Known(std::string_view code) {
    return code == "US" || code == "GB" || code == "Default";
}

template <class Entries>
void Check(const Entries& entries) {
    for (const auto& entry : entries) {
        if (entry.name.size() > game::LeaderboardAnswer::kMaxNameLength * 4 || (!entry.pic.empty() && !Known(entry.pic))) {
            __builtin_trap();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const auto level = game::LeaderboardAnswer::ReadLevel(text, "me", Known);
        if (!level.good && !level.entries.empty()) {
            __builtin_trap();
        }
        Check(level.entries);
    } catch (const std::exception&) {
    }
    try {
        const auto global = game::LeaderboardAnswer::ReadGlobal(text, "me", Known);
        if (global.good && global.rankCode != "0") {
            __builtin_trap();
        }
        Check(global.entries);
    } catch (const std::exception&) {
    }
    return 0;
}
