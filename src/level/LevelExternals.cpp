/*
 * Routes the level code's questions to hooks that their owners set, with a fixed answer or a
 * shared registry behind each unset hook. The hooks and the table override are static state, so
 * whatever is set stays in force for later callers until it is replaced or reset.
 */
#include "level/LevelExternals.h"

#include "foundation/Singleton.h"
#include "framework/ViewModuleManager.h"
#include "tables/ConfigTables.h"

namespace game {
namespace {

// Not owned: the tables set here must outlive their use, until the override is cleared.
ConfigTables* s_tablesOverride = nullptr;

}  // namespace

const std::vector<WorldNodeInfo>& LevelExternals::WorldNodes() {
    // A static empty list, so the returned reference stays valid both with no hook and with a hook
    // that answers nullptr.
    static const std::vector<WorldNodeInfo> none;
    if (!GetWorldNodes) {
        return none;
    }
    const std::vector<WorldNodeInfo>* nodes = GetWorldNodes();
    return nodes == nullptr ? none : *nodes;
}

// Pages go through the view registry unless a test has set its own hook.
void LevelExternals::Open(std::string_view view) {
    if (OpenView) {
        OpenView(view);
        return;
    }
    Singleton<ViewModuleManager>::GetInstance().OpenView(view);
}

bool LevelExternals::ViewOpen(std::string_view view) {
    if (IsViewOpen) {
        return IsViewOpen(view);
    }
    return Singleton<ViewModuleManager>::GetInstance().IsViewOpen(view);
}

ConfigTables& LevelExternals::Tables() {
    return s_tablesOverride != nullptr ? *s_tablesOverride : Singleton<ConfigTables>::GetInstance();
}

void LevelExternals::SetTablesForTests(ConfigTables* tables) {
    s_tablesOverride = tables;
}

// A new hook must be added here too, or its value would leak from one test into the next.
void LevelExternals::ResetForTests() {
    IsTowerRun = nullptr;
    IsRecommendFreePlayPending = nullptr;
    GetNodeIndexOfLevel = nullptr;
    GetWorldNodes = nullptr;
    OpenView = nullptr;
    IsViewOpen = nullptr;
    GetLevelListJson = nullptr;
    GetExclusionList = nullptr;
    DebugUnlockAll = nullptr;
    DebugFullProgress = nullptr;
    s_tablesOverride = nullptr;
}

}  // namespace game
