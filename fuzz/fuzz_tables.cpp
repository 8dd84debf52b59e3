// libFuzzer target for the sheet reader: the first byte picks a row type, the rest is a sheet.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/scene/Debug.h"
#include "foundation/GameLog.h"
#include "tables/BallTables.h"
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

template <class Table>
void Exercise(std::span<const uint8_t> sheet) {
    Table table;
    table.ReadRows(sheet);
    table.BuildIndex();
    for (const auto* row : table.GetRows()) {
        if (table.GetRow(table.GetKey(*row)) == nullptr) {
            __builtin_trap();  // every row's key must be in the index
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Debug::SetSink([](const engine::LogEntry&) {});
        game::GameLog::m_enabled = true;  // run the logging paths too
        return true;
    }();
    (void)quiet;
    if (size == 0) {
        return 0;
    }
    const std::span<const uint8_t> sheet(data + 1, size - 1);
    switch (data[0] % 5) {
        case 0:
            Exercise<game::TokensProductTable>(sheet);  // int, text, int
            break;
        case 1:
            Exercise<game::BallsTable>(sheet);  // floats among texts
            break;
        case 2:
            Exercise<game::LanguageTable>(sheet);  // many texts
            break;
        case 3:
            Exercise<game::LevelTable>(sheet);  // ints only
            break;
        default:
            Exercise<game::LevelExperienceTable>(sheet);  // every column type
            break;
    }
    return 0;
}
