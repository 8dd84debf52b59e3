#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The executable's command line, read once. Every flag takes its value as the next argument;
// --data-dir also takes the "--data-dir=DIR" form.
struct AppOptions {
    int32_t frames = 600;
    float dt = 1.0f / 60.0f;
    int32_t seed = 1;
    std::optional<std::string> dataDir;  // none: the default data folder

    // The options, or false with the problem that makes the line a usage error.
    static bool Parse(int argc, const char* const* argv, AppOptions& options, std::string& problem);

    static constexpr std::string_view kUsage =
        "usage: game_app [--data-dir DIR] [--frames N] [--dt S] [--seed N]";
};

}  // namespace game
