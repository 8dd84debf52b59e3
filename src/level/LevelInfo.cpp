/*
 * Looks up gem and crown figures in the level table and crown colours in the designer's tables.
 * Counts are keyed by level and colours by world; both lookups have a fallback, so callers need no
 * check for a missing entry.
 */
#include "level/LevelInfo.h"

#include <map>

#include "level/track/LevelDesigner.h"
#include "level/LevelExternals.h"
#include "tables/ConfigTables.h"

namespace game {
namespace {

const LevelTableRow* RowOf(int32_t level) {
    return LevelExternals::Tables().GetLevelConfig().GetRow(level);
}

engine::Color ColorOf(const std::map<int32_t, engine::Color>& table, int32_t world) {
    auto found = table.find(world);
    if (found == table.end()) {
        // World 5 has no back colour entry, for example, so it takes that of key -1, with alpha
        // 56.
        found = table.find(-1);
    }
    return found == table.end() ? engine::Color() : found->second;
}

}  // namespace

int32_t LevelInfo::GetGemCount(int32_t level) {
    const LevelTableRow* row = RowOf(level);
    return row == nullptr ? 0 : row->GetCol5();
}

int32_t LevelInfo::GetGemCountAlt(int32_t level) {
    const LevelTableRow* row = RowOf(level);
    return row == nullptr ? 0 : row->GetCol6();
}

bool LevelInfo::HasCrowns(int32_t level) {
    const LevelTableRow* row = RowOf(level);
    // The bound is strict: a column value of 3 gives crowns, 2 does not.
    return row != nullptr && row->GetCol6() > 2;
}

engine::Color LevelInfo::GetCrownBackColor(int32_t world) {
    return ColorOf(LevelDesigner::crownBackData(), world);
}

engine::Color LevelInfo::GetCrownFrontColor(int32_t world) {
    return ColorOf(LevelDesigner::crownFrontData(), world);
}

}  // namespace game
