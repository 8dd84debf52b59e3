// The game's executable: boots the launcher headless, enters the menu, launches a level and
// lets the autopilot play it to the result hand-over, printing its progress and the outcome.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "content/LevelDownloadConfig.h"
#include "engine/device/AdMediation.h"
#include "engine/device/AnalyticsSink.h"
#include "engine/scene/Debug.h"
#include "startup/PlayerSummary.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Application.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Random.h"
#include "engine/store/SqliteStore.h"
#include "persistence/CryptoUtils.h"
#include "startup/AppOptions.h"
#include "startup/ContentRoute.h"
#include "startup/HeadlessRun.h"
#include "startup/PlatformWiring.h"

namespace {

using game::HeadlessRun;

// The text is printed by its length through "%.*s", so it needs no terminating null. The stream is
// the caller's choice: asked-for help goes to stdout, while Usage below writes its complaint to
// stderr.
void PrintUsage(FILE* to) {
    std::fprintf(to, "%.*s\n", static_cast<int>(game::AppOptions::kUsage.size()), game::AppOptions::kUsage.data());
}

// Hands back the exit code as well as printing, so that main can leave with "return Usage(...)".
// The 2 sets a wrong command line apart from the 1 of a session that failed.
int Usage(std::string_view problem) {
    std::fprintf(stderr, "game_app: %.*s\n%.*s\n", static_cast<int>(problem.size()), problem.data(),
                 static_cast<int>(game::AppOptions::kUsage.size()), game::AppOptions::kUsage.data());
    return 2;
}

// The quotes go around each text, so even an empty first text makes the result non-empty and the
// next one still gets its comma. An empty list gives an empty string, for which the caller prints
// a word of its own.
std::string JoinQuoted(const std::vector<std::string>& texts) {
    std::string joined;
    for (const auto& text : texts) {
        joined += (joined.empty() ? "\"" : ", \"") + text + "\"";
    }
    return joined;
}

// The comma depends on the text gathered so far, not on the position: {"a", "b"} gives "a, b",
// while {"", "b"} gives just "b". An empty list reads "none", so callers can print the result as
// it is.
std::string Join(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& name : names) {
        text += text.empty() ? name : ", " + name;
    }
    return text.empty() ? "none" : text;
}

// Every warning and error of the session, still written where the log goes: a player's build
// logs none, so the session fails on any.
class WarningWatch {
public:
    // The earlier sink is fetched before the new one replaces it, since the new one passes entries
    // on to it. The lambda holds this object's address, so the watch has to stay where it is for
    // as long as the sink is set.
    WarningWatch() : previous_(engine::Debug::GetSink()) {
        engine::Debug::SetSink([this](const engine::LogEntry& entry) {
            if (entry.type == engine::LogType::Log) {
                return;  // the game's information lines are for its debug builds
            }
            // Only the texts are capped, the count is not: after 23 messages seen_ holds the first
            // 20 and count_ is 23, from which main works out that 3 are not shown.
            if (seen_.size() < kKept) {
                seen_.push_back(entry.message);
            }
            ++count_;
            if (previous_) {
                previous_(entry);
            } else {
                // Entries of type Log have returned already, so "info" is left for whatever is
                // neither an error nor a warning.
                const char* word = entry.type == engine::LogType::Error     ? "error"
                                   : entry.type == engine::LogType::Warning ? "warning"
                                                                            : "info";
                std::fprintf(stderr, "[%s] %s\n", word, entry.message.c_str());
            }
        });
    }
    // Puts back what was there before, even when that was no sink at all; otherwise a later log
    // entry would call into a destroyed object.
    ~WarningWatch() { engine::Debug::SetSink(previous_); }
    int32_t count() const { return count_; }
    const std::vector<std::string>& seen() const { return seen_; }  // the first kKept

private:
    static constexpr size_t kKept = 20;
    engine::Debug::Sink previous_;
    std::vector<std::string> seen_;
    int32_t count_ = 0;
};

}  // namespace

// Exits with 0 when all the runs asked for reached the result flow and nothing was logged as a
// warning or error, with 2 for a command line it cannot use, and with 1 for other failures. The
// set-up order matters: data folder, log watch, random seed, cipher, process, store, and only then
// the run.
int main(int argc, char** argv) {
    game::AppOptions options;
    if (std::string problem; !game::AppOptions::Parse(argc, argv, options, problem)) {
        return Usage(problem);
    }
    if (options.help) {
        PrintUsage(stdout);
        return 0;
    }
    if (options.dataDir) {
        std::error_code ec;
        // Only something that exists and is no folder is refused; a path that does not exist yet
        // passes. The error_code overloads keep a file system error from throwing here, outside
        // any try block.
        if (std::filesystem::exists(*options.dataDir, ec) && !std::filesystem::is_directory(*options.dataDir, ec)) {
            return Usage("--data-dir " + *options.dataDir + " is not a folder");
        }
        engine::Application::SetPersistentDataPath(*options.dataDir);
    }
    // Declared before the store and the run, so it is destroyed after them: on the early returns
    // below, what their destructors log still passes through it.
    const WarningWatch warnings;
    engine::Random::InitState(options.seed);
    // Enciphered values must never fall back to clear text: stop here if DES is unavailable.
    try {
        game::CryptoUtils::Initialize();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "game_app: %s\n", error.what());
        return 1;
    }
    HeadlessRun::PrepareProcess();
    // Opens the store under the path set above, so --data-dir has to be applied by now. The
    // pointer is kept so that main can report the store's path and state and close it at a moment
    // of its choosing.
    auto store = engine::SqliteStore::InstallInDataFolder(engine::Application::persistentDataPath());

    HeadlessRun::Options runOptions;
    runOptions.level = options.level;
    runOptions.seed = options.seed;
    runOptions.dt = options.dt;
    runOptions.skill = options.skill;
    runOptions.failing = options.failing;
    runOptions.revives = options.revives;
    runOptions.maxFrames = options.frames;  // 0: as long as the step makes a run's safety stop
    runOptions.startTime = options.startTime;
    // The stand-in ad SDK has a video and an interstitial loaded, as a device online would.
    engine::AdMediation::SetRewardedVideoReady(true);
    engine::AdMediation::SetInterstitialReady(true);
    engine::AnalyticsSink::writeFile = true;  // the run's events go to player/analytics.log in the data folder
    HeadlessRun run(runOptions);
    if (!run.Boot()) {
        std::fprintf(stderr, "game_app: the start-up never reached the menu\n");
        return 1;
    }
    // Without a language option the page is not visited. A language that cannot be chosen ends the
    // session before any level is played, rather than letting it go on in another one.
    if (options.language && !run.ChooseLanguage(*options.language)) {
        std::fprintf(stderr, "game_app: %s could not be chosen on the language page\n", options.language->c_str());
        engine::Engine::Quit();
        return 1;
    }
    // With 3 levels from level 5 the line reads "playing level 5 and 2 more after it". The
    // temporary strings behind the c_str() calls live until the end of the whole statement, so
    // printf may read them.
    std::printf("game: launched, menu state entered after %d frames; playing level %d%s (seed %d, step %.4f s, skill %s)\n",
                run.result().menuFrames, options.level,
                options.levels > 1 ? engine::Format(" and {0} more after it", options.levels - 1).c_str() : "",
                options.seed, static_cast<double>(options.dt),
                options.failing ? "fail" : engine::Format("{0:0.00}", options.skill).c_str());
    std::printf("game: the calendar starts at %s UTC and moves on with the frames\n",
                run.CalendarStart().ToString("yyyy-MM-dd HH:mm:ss").c_str());
    if (options.language) {
        std::printf("game: language %s chosen on the language page\n", options.language->c_str());
    }
    // Output to a pipe or file is buffered; flushing puts these lines out before the long part of
    // the session starts and ahead of later messages on stderr.
    std::fflush(stdout);
    if (options.contentUrl) {
        // The certificate file and the base address are set before FetchLevel. Only the first
        // level is fetched here, not those reached later from the result pages, and a failure ends
        // the session before play.
        engine::net::HttpClient::settings().caFile = options.contentCa.value_or("");
        game::LevelDownloadConfig::BaseUrl = *options.contentUrl;
        std::string problem;
        int32_t files = 0;
        if (!game::ContentRoute::FetchLevel(run, options.level, problem, files)) {
            std::fprintf(stderr, "game_app: level %d's content: %s\n", options.level, problem.c_str());
            engine::Engine::Quit();
            return 1;
        }
        std::printf("game: level %d's content is present (%d files, verified)\n", options.level, files);
    }

    const bool terminal = isatty(fileno(stdout)) != 0;
    // Set one second back so that the first report passes the 250 ms limit below at once.
    auto lastPrint = std::chrono::steady_clock::now() - std::chrono::seconds(1);
    bool printedProgress = false;
    const auto report = [&](const HeadlessRun::Progress& p) {
        const auto now = std::chrono::steady_clock::now();
        // The limit goes by the wall clock, not by simulated time, so a run that simulates quickly
        // prints few lines however many frames it steps.
        if (now - lastPrint < std::chrono::milliseconds(250)) {
            return;
        }
        lastPrint = now;
        const std::string line =
            engine::Format("  {0,6:0.0} s  {1,3}%  gems {2}  crowns {3}  lives {4}  music {5:0.0} s", p.simulatedSeconds,
                           p.percent, p.gems, p.crowns, p.lives, p.musicSeconds);
        // On a terminal the carriage return rewrites one line in place, and the three trailing
        // spaces cover what a slightly longer line before it left behind. Elsewhere each report is
        // a line of its own.
        std::printf(terminal ? "\r%s   " : "%s\n", line.c_str());
        std::fflush(stdout);
        printedProgress = true;
    };
    // Each run after the first is reached from the last one's result pages by the pilot's taps.
    int32_t level = options.level;
    // Counts the runs that were played, including one that stopped early, but not one the result
    // pages failed to lead to. It is declared outside the loop because the closing count and the
    // exit code need it.
    int32_t played = 0;
    bool allHandedOver = true;
    for (; played < options.levels; ++played) {
        if (played > 0) {
            level = run.FollowToNextRun();
            if (level == 0) {
                std::fprintf(stderr, "game_app: the result pages led to no next run (pages: %s; taps: %s)\n",
                             Join(run.result().followPages).c_str(), Join(run.result().followTaps).c_str());
                allHandedOver = false;
                break;
            }
            std::printf("game: run %d, level %d, reached from the result pages by: %s\n", played + 1, level,
                        Join(run.result().followTaps).c_str());
            std::printf("game: the pages on the way: %s\n", Join(run.result().followPages).c_str());
            std::fflush(stdout);
        }
        printedProgress = false;
        const auto wallStart = std::chrono::steady_clock::now();
        // The first run has still to be chosen on the home page, which Play does; for later ones
        // FollowToNextRun has already got to the run, so PlayOut only has to play it.
        const auto result = played == 0 ? run.Play(report) : run.PlayOut(report);
        // Ends the line that the carriage returns kept rewriting, so that the outcome does not
        // start on top of it. A run too short to report anything leaves no such line.
        if (terminal && printedProgress) {
            std::printf("\n");
        }
        // A refused launch has no outcome to print, so the taps, the pages opened and the game's
        // own texts are shown instead, and the session ends without trying further runs.
        if (result.refused) {
            std::fprintf(stderr, "game_app: level %d is locked: the launch was refused\n", level);
            std::printf("game: chosen on the home page by: %s\n", Join(result.homeTaps).c_str());
            std::printf("game: pages opened instead: %s\n", Join(result.pagesOpened).c_str());
            std::printf("game: what the game says: %s\n",
                        result.refusalTexts.empty() ? "nothing" : JoinQuoted(result.refusalTexts).c_str());
            std::printf("game: %s\n", HeadlessRun::WayToLevel(level).c_str());
            engine::Engine::Quit();
            return 1;
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        // The revives are the sum of both kinds: 1 at a checkpoint and 2 in place print as
        // "revives 3 (checkpoint 1, in place 2)".
        std::printf("game: level %d %s at %d%%: gems %d, crowns %d, lives %d, deaths %d, revives %d (checkpoint %d, in place %d)\n",
                    level, result.handedOver ? "handed over to the result flow" : "stopped before the result flow",
                    result.percent, result.gems, result.crowns, result.lives, result.deaths,
                    result.checkpointRevives + result.inSituRevives, result.checkpointRevives, result.inSituRevives);
        if (result.hudCrowns.empty()) {
            std::printf("game: the HUD shows %s\n", result.hudProgress.c_str());
        } else {
            std::printf("game: the HUD shows %s, crowns %s, balls %s, shields %s\n", result.hudProgress.c_str(),
                        result.hudCrowns.c_str(), result.hudBalls.c_str(), result.hudShields.c_str());
        }
        if (played == 0) {
            std::printf("game: chosen on the home page by: %s\n", Join(result.homeTaps).c_str());
        }
        std::printf("game: revives taken on the pages by: %s\n", Join(result.reviveTaps).c_str());
        std::printf("game: pages opened: %s\n", Join(result.pagesOpened).c_str());
        // The result flow's pages in its order; one that is not built yet is answered as its button would.
        std::vector<std::string> resultPages;
        for (const std::string& page : result.resultPages) {
            resultPages.push_back(HeadlessRun::IsBuilt(page) ? page : page + " (not built)");
        }
        std::printf("game: result pages opened: %s\n", Join(resultPages).c_str());
        if (!result.resultTaps.empty()) {
            std::printf("game: taps on the result pages: %s\n", Join(result.resultTaps).c_str());
        }
        // Durability is asked first, so a store that is not durable is marked "in memory" whatever
        // IsReadOnly would answer.
        std::printf("game: %d frames, %.1f simulated s in %.2f wall s, store %s%s\n", result.frames,
                    static_cast<double>(result.simulatedSeconds), wall, store->Path().string().c_str(),
                    !store->IsDurable() ? " (in memory)" : store->IsReadOnly() ? " (read only)" : "");
        std::fflush(stdout);
        if (!result.handedOver) {
            allHandedOver = false;
            // The break skips the loop's own increment, so the stopped run is counted by hand: if
            // the second of 3 runs stops early, the line below says "2 of 3 runs played".
            ++played;
            break;
        }
    }
    if (options.levels > 1) {
        std::printf("game: %d of %d runs played in one process\n", played, options.levels);
    }
    const auto fired = game::PlatformSummary();
    std::printf("game: ads, analytics events and notifications fired:\n");
    for (const std::string& line : fired) {
        std::printf("  %s\n", line.c_str());
    }
    std::printf("game: the player's store at the end:\n");
    // The player's store is read while it is still open and installed as the backend, so this has
    // to come before the closing steps below.
    for (const std::string& line : game::PlayerSummary()) {
        std::printf("  %s\n", line.c_str());
    }
    engine::Engine::Quit();
    // Closed here, not at the process's end, so that what its close reports is listed below.
    engine::PlayerPrefs::SetBackend(nullptr);
    // The backend is unset first, so PlayerPrefs no longer refers to the store when main gives up
    // its own hold on it.
    store.reset();
    // Checked last, after the store is closed, and it decides on its own: a single warning gives
    // exit code 1 even when every run was handed over.
    if (warnings.count() > 0) {
        std::printf("game: %d warnings and errors logged, which a player's build logs none of:\n", warnings.count());
        for (const std::string& line : warnings.seen()) {
            std::printf("  %s\n", line.c_str());
        }
        if (warnings.count() > static_cast<int32_t>(warnings.seen().size())) {
            std::printf("  ... the list is cut here: %d more not shown\n",
                        warnings.count() - static_cast<int32_t>(warnings.seen().size()));
        }
        return 1;
    }
    return allHandedOver && played == options.levels ? 0 : 1;
}
