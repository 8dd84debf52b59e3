#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class ConfigTables;

// A world node of the home page's world list, as far as the level lists read it.
struct WorldNodeInfo {
    enum class LevelType : int32_t { LEVEL_MAIN = 0, LEVEL_REWARD = 1, LEVEL_HIDE_LIST = 2 };

    int32_t m_levelNumber = 1;
    std::vector<int32_t> m_childLevNums;
    LevelType m_levelType = LevelType::LEVEL_MAIN;
    int32_t m_HideLanguage = -1;  // the language the node is hidden in; -1: none
};

// What the level data asks of pages and modules of later areas. Each owner sets its hook when
// it exists; an unset hook answers as the absent module would: false, 0, no node, no page.
struct LevelExternals {
    static inline std::function<bool()> IsTowerRun;                  // a climbing-tower run is on
    static inline std::function<bool()> IsRecommendFreePlayPending;  // the recommend module's free-play flag
    static inline std::function<int32_t(int32_t level)> GetNodeIndexOfLevel;  // the home page's page index
    static inline std::function<const std::vector<WorldNodeInfo>*()> GetWorldNodes;  // the view pool's worlds
    static inline std::function<void(std::string_view view)> OpenView;    // unset: the view registry
    static inline std::function<bool(std::string_view view)> IsViewOpen;  // unset: the view registry
    static inline std::function<std::string()> GetLevelListJson;  // the cloud recommend list; absent: ""
    static inline std::function<std::string()> GetExclusionList;  // the server's "a,b,c"; absent: ""
    static inline std::function<bool()> DebugUnlockAll;           // the debug lock switch outside a release
    static inline std::function<bool()> DebugFullProgress;  // the debug progress switch outside a release

    static bool TowerRun() { return IsTowerRun && IsTowerRun(); }
    static bool RecommendFreePlayPending() {
        return IsRecommendFreePlayPending && IsRecommendFreePlayPending();
    }
    static int32_t NodeIndexOfLevel(int32_t level) {
        return GetNodeIndexOfLevel ? GetNodeIndexOfLevel(level) : 0;
    }
    static const std::vector<WorldNodeInfo>& WorldNodes();  // empty without a view pool
    static void Open(std::string_view view);
    static bool ViewOpen(std::string_view view);
    static bool UnlockAll() { return DebugUnlockAll && DebugUnlockAll(); }
    static bool FullProgress() { return DebugFullProgress && DebugFullProgress(); }

    static ConfigTables& Tables();                        // the game's one table registry
    static void SetTablesForTests(ConfigTables* tables);  // nullptr: back to the registry
    static void ResetForTests();                          // every hook unset, the registry again
};

}  // namespace game
