// A check of the tests: every world is played headless from the menu by the autopilot, twice
// (the first play, then a replay once every pooled instance has been shown), and every steady
// frame (the ball rolling, before the frame that reaches the end) must make no heap allocation.
// It counts allocations, not time, so it holds on a loaded machine. Each allocating frame is
// named with its world, its play and its frame of play; exit code 1 then, or when a play does
// not reach 100 %. Given level numbers, only those worlds are played. Given --start, the
// calendar starts there (UTC, the local offset pinned to 0) and the check also tells how many
// times the game's time refresh met a new day in a steady frame: the day's reset, in play.
// The game plays on the store its start-up opens, the SQLite file in a data folder (a new
// temporary one), and SQLite's own heap blocks are counted with the program's: a store read or
// write in play that allocates is an allocating frame.
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

// The counting operator new pairs malloc with free; GCC cannot see that they are one family.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include "CountedAllocations.h"
#include "CheckSession.h"
#include "WorldPlay.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/Parse.h"
#include "foundation/Singleton.h"
#include "framework/EventDispatcher.h"
#include "startup/HeadlessRun.h"

namespace {

using bench::kWorlds;
constexpr int32_t kFramesNamed = 5;  // per play; the rest are counted

sqlite3_mem_methods g_sqliteHeap{};

void* CountedSqliteMalloc(int size) {
    bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
    return g_sqliteHeap.xMalloc(size);
}

void* CountedSqliteRealloc(void* block, int size) {
    bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
    return g_sqliteHeap.xRealloc(block, size);
}

// Before SQLite first starts: afterwards it refuses a new allocator.
bool CountSqliteAllocations() {
    if (sqlite3_config(SQLITE_CONFIG_GETMALLOC, &g_sqliteHeap) != SQLITE_OK) {
        return false;
    }
    sqlite3_mem_methods counted = g_sqliteHeap;
    counted.xMalloc = CountedSqliteMalloc;
    counted.xRealloc = CountedSqliteRealloc;
    return sqlite3_config(SQLITE_CONFIG_MALLOC, &counted) == SQLITE_OK;
}


// The game's time refresh, watched: whether one met a new local day since the last look.
class DayWatch : public game::IEventHandler {
public:
    void HandleEvent(const game::EventMessage&) override {
        const int64_t day = engine::Clock::Now().Date().Ticks() / engine::TimeSpan::TicksPerDay;
        newDay_ = newDay_ || (day_ != 0 && day != day_);
        day_ = day;
    }
    bool TakeNewDay() {
        const bool met = newDay_;
        newDay_ = false;
        return met;
    }

private:
    int64_t day_ = 0;
    bool newDay_ = false;
};

void Usage() {
    std::fprintf(stderr, "usage: game_steady_frame_check [--start \"yyyy-MM-dd HH:mm:ss\"] [LEVEL...] (1 to %d)\n",
                 kWorlds);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int32_t> worlds;
    std::optional<engine::DateTime> start;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        engine::DateTime at;
        if (arg == "--start" && i + 1 < argc && engine::DateTime::TryParseExact(argv[i + 1], "yyyy-MM-dd HH:mm:ss", at)) {
            start = engine::DateTime::SpecifyKind(at, engine::DateTimeKind::Utc);
            ++i;
            continue;
        }
        if (!bench::ReadWorld(arg, worlds)) {
            Usage();
            return 2;
        }
    }
    worlds = bench::EveryWorldIfNone(std::move(worlds));
    if (!CountSqliteAllocations()) {
        std::printf("SQLite's allocations cannot be counted\n");
        return 1;
    }
    const bench::CheckSession session("steady-frames");
    if (!session.problem().empty()) {
        std::printf("%s\n", session.problem().c_str());
        return 1;
    }
    game::HeadlessRun::Options options;
    options.startTime = start;
    if (start) {
        engine::Clock::SetLocalOffsetForTests(engine::TimeSpan(0));
    }
    game::HeadlessRun run(options);
    if (!run.Boot()) {
        std::printf("the start-up never reached the menu\n");
        return 1;
    }
    DayWatch dayWatch;
    auto& dispatcher = game::Singleton<game::EventDispatcher>::GetInstance();
    dispatcher.AddListener(game::LocalMessageType::CC_REFRESH_TIME, &dayWatch);
    int32_t steadyNewDays = 0;
    int failures = 0;
    for (const int32_t world : worlds) {
        for (const char* play : {"first play", "replay"}) {
            long long before = 0;
            long long steadyAllocations = 0;
            int32_t allocatingFrames = 0;
            const bench::PlayOutcome outcome = bench::PlayWorld(
                run, world, [&](bool) { before = bench::Allocations(); },
                [&](const bench::FrameStep& step) {
                    const long long made = bench::Allocations() - before;
                    if (dayWatch.TakeNewDay() && step.steady) {
                        ++steadyNewDays;
                    }
                    if (!step.steady || made == 0) {
                        return;
                    }
                    steadyAllocations += made;
                    if (++allocatingFrames <= kFramesNamed) {
                        std::printf("world %d, %s, frame %d of play: %lld allocations in a steady frame\n", world,
                                    play, step.playFrame, made);
                    }
                });
            if (!outcome.fromMenu || outcome.percent < 100 || outcome.steadyFrames == 0) {
                std::printf("world %d, %s: %s (%d %%)\n", world, play,
                            outcome.fromMenu ? "the play did not reach its end" : "the menu was not reached before it",
                            outcome.percent);
                ++failures;
                continue;
            }
            if (allocatingFrames > 0) {
                std::printf("world %d, %s: %d of %d steady frames allocated, %lld allocations\n", world, play,
                            allocatingFrames, outcome.steadyFrames, steadyAllocations);
                ++failures;
            }
        }
    }
    dispatcher.RemoveListener(game::LocalMessageType::CC_REFRESH_TIME, &dayWatch);
    if (start) {
        std::printf("new days met in steady play: %d\n", steadyNewDays);
    }
    std::printf("%zu worlds played twice: %s\n", worlds.size(),
                failures == 0 ? "no steady frame allocated" : "steady frames allocated");
    return failures == 0 ? 0 : 1;
}
