#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime/DateTime.h"

namespace game {

// The executable's command line, read once. Every flag takes its value as the next argument;
// --data-dir also takes the "--data-dir=DIR" form.
struct AppOptions {
    int32_t frames = 0;  // the most frames the level is played; 0: up to the result hand-over
    float dt = 1.0f / 60.0f;  // kMinDt..kMaxDt
    int32_t seed = 1;
    std::optional<std::string> dataDir;  // none: the default data folder
    int32_t level = 1;
    float skill = 1.0f;    // the autopilot's, 0..1
    bool failing = false;  // --skill fail: the pilot that steers off the track
    int32_t revives = 2;   // revive offers taken at most
    int32_t levels = 1;    // runs played in a row, each reached from the last by the result pages
    std::optional<std::string> contentUrl;  // https download server: the level's content is fetched first
    std::optional<std::string> contentCa;   // trusted roots (PEM) for the download server
    std::optional<engine::DateTime> startTime;  // UTC; none: the time of launch
    std::optional<std::string> language;        // the language page's language, by its toolkit name
    bool help = false;                          // --help: the usage, and nothing played

    // The options, or false with the problem that makes the line a usage error.
    static bool Parse(int argc, const char* const* argv, AppOptions& options, std::string& problem);

    static constexpr int32_t kMostLevels = 100;
    // The frame steps a run is played well at: the ball moves a fraction of a row per frame
    // above the lower bound, and below it a session takes minutes of frames.
    static constexpr float kMinDt = 0.004f;
    static constexpr float kMaxDt = 0.1f;
    static constexpr std::string_view kUsage =
        "usage: game_app [--data-dir DIR] [--level N] [--levels N] [--seed N] [--dt S] [--skill 0..1|fail]\n"
        "                [--revives N] [--frames N] [--start-time YYYY-MM-DDTHH:MM:SS] [--language NAME]\n"
        "                [--content-url HTTPS-URL [--content-ca FILE]] [--help]";
};

}  // namespace game
