// libFuzzer target for the sheet reader: every input is read as a sheet of each of the 18 row
// types, so a seed of one sheet also reaches the readers of all the others.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/scene/Debug.h"
#include "foundation/GameLog.h"
#include "tables/ActivityTables.h"
#include "tables/BallTables.h"
#include "tables/CountryListTables.h"
#include "tables/LanguageTables.h"
#include "tables/LevelTables.h"
#include "tables/PropTables.h"
#include "tables/SheetSource.h"

namespace game {
// No built-in resources here: every table starts empty and reads only the fuzzer's bytes.
std::optional<std::vector<uint8_t>> SheetSource::Load(std::string_view) {
    return std::nullopt;
}
void SheetSource::SetLoader(Loader) {}
}  // namespace game

namespace {

// A sheet is taken whole or refused whole with a reason; every kept row's key is in the index.
template <class Table>
void Exercise(std::span<const uint8_t> sheet) {
    Table table;
    const bool loaded = table.ReadRows(sheet);
    if (!loaded && (!table.GetRows().empty() || table.LoadError().empty())) {
        __builtin_trap();
    }
    table.BuildIndex();
    for (const auto* row : table.GetRows()) {
        if (table.GetRow(table.GetKey(*row)) == nullptr) {
            __builtin_trap();
        }
    }
}

template <class... Tables>
void ExerciseAll(std::span<const uint8_t> sheet) {
    (Exercise<Tables>(sheet), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Debug::SetSink([](const engine::LogEntry&) {});
        game::GameLog::m_enabled = true;  // run the logging paths too
        return true;
    }();
    (void)quiet;
    using namespace game;
    ExerciseAll<ActivityRewardTable, BallsTable, BallMessageTable, CountryListTable, LanguageTable,
                LanguageCnTable, LogogramTable, LevelTable, LevelAttributeTable, LevelExperienceTable,
                LevelListTable, LevelUnlimitedTable, PropUnlockTable, PropTable, PropProductTable,
                CnProductTable, GiftTable, TokensProductTable>(std::span<const uint8_t>(data, size));
    return 0;
}
