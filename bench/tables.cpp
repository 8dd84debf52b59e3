// Loading every built-in sheet at launch, against reading the same bytes raw from disk.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "framework/ResourceCache.h"
#include "tables/ConfigTables.h"
#include "BuildPaths.h"

namespace {

// Both benchmarks work from this one list of 18 sheets: it names what is unloaded before each
// timed load and which files are read raw. A sheet added to the registry has to be added here as
// well, or the two timings no longer cover the same data.
const std::vector<std::string>& SheetNames() {
    // Built once, on the first call. In the load benchmark that call comes from
    // ForgetLoadedSheets, while the timer is paused.
    static const std::vector<std::string> names = {
        std::string(game::LevelTableRow::kSheetName),
        std::string(game::LevelAttributeRow::kSheetName),
        std::string(game::LevelExperienceRow::kSheetName),
        std::string(game::LevelListRow::kSheetName),
        std::string(game::LevelUnlimitedRow::kSheetName),
        std::string(game::UnlockRow::kSheetName),
        std::string(game::PropRow::kSheetName),
        std::string(game::ProductRow::kSheetName),
        std::string(game::CnProductRow::kSheetName),
        std::string(game::GiftRow::kSheetName),
        std::string(game::TokensProductRow::kSheetName),
        std::string(game::BallRow::kSheetName),
        std::string(game::BallMessageRow::kSheetName),
        std::string(game::ActivityRewardRow::kSheetName),
        std::string(game::CountryListRow::kSheetName),
        std::string(game::LanguageRow::kSheetName),
        std::string(game::LanguageCnRow::kSheetName),
        std::string(game::LogogramRow::kSheetName),
    };
    return names;
}

// The cache gives up its sheets by name first, so that the sweep for unused assets after it can
// find them unused.
void ForgetLoadedSheets() {
    game::ResourceCache::Unload(SheetNames());
    engine::Resources::UnloadUnusedAssets();
}

// Every accessor of a fresh registry, as the first requests after launch make them.
void BM_LoadEverySheet(benchmark::State& state) {
    for (auto _ : state) {
        // Unloading is kept out of the measured time, yet has to happen in every iteration:
        // without it only the first one would start from unloaded sheets.
        state.PauseTiming();
        ForgetLoadedSheets();
        state.ResumeTiming();
        // A new registry in each iteration, so no table carries over from the last one. Its
        // construction and its destruction at the end of the body are both timed.
        game::ConfigTables tables;
        // One sum that depends on sixteen tables, so keeping this single value alive keeps all
        // sixteen loads.
        size_t rows =
            tables.GetLevelConfig().GetAll().size() + tables.GetLevelAttributeConfig().GetAllRows().size() +
            tables.GetLevelExperienceConfig().GetAll().size() + tables.GetLevelListConfig().GetAll().size() +
            tables.GetLevelUnlimitedTableHolder().GetAll().size() +
            tables.GetPropUnlockTableHolder().GetAll().size() + tables.GetPropConfig().GetAll().size() +
            tables.GetPropProductTableHolder().GetAll().size() + tables.GetCnProductConfig().GetAll().size() +
            tables.GetGiftConfig().GetAll().size() + tables.GetTokensProductConfig().GetAll().size() +
            tables.GetBallsConfig().GetAll().size() + tables.GetBallMessageConfig().GetAll().size() +
            tables.GetActivityRewardConfig().GetAll().size() + tables.GetCountryListConfig().GetAll().size() +
            tables.GetLogogramTableHolder().GetAll().size();
        benchmark::DoNotOptimize(rows);
        // The two language tables are asked for one row by id instead of a count, which brings the
        // tables touched to the 18 of SheetNames.
        benchmark::DoNotOptimize(tables.GetLanguageConfig().GetById(35));
        benchmark::DoNotOptimize(tables.GetLanguageCnConfig().GetById(35));
    }
}
BENCHMARK(BM_LoadEverySheet)->Unit(benchmark::kMicrosecond);

// The same files read whole into memory, nothing parsed.
void BM_ReadSheetBytesRaw(benchmark::State& state) {
    const std::filesystem::path dir = std::filesystem::path(GAME_BUILD_DIR) / "generated" / "Resources";
    for (auto _ : state) {
        size_t total = 0;
        for (const std::string& name : SheetNames()) {
            // A file that cannot be opened reads as zero bytes and the loop goes on, so a wrong
            // directory shows up as a very short time, not as an error.
            std::ifstream in(dir / (name + ".bytes"), std::ios::binary);
            // The extra parentheses around the first iterator make this a variable; without them
            // it would parse as a function declaration.
            const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
            total += bytes.size();
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_ReadSheetBytesRaw)->Unit(benchmark::kMicrosecond);

}  // namespace
