#pragma once
#include <cstdint>
#include <functional>

namespace game {

// What the shared materials ask of higher areas: the design of the worlds (theme indexes of
// the level designer), the run (the next world) and the launcher (menu or run). The owners set
// these at start-up; unset, each answers as the first world, the first theme and the run would.
struct MaterialExternals {
    static inline std::function<int32_t(int32_t worldIndex)> GetStartingThemeIndexFor;    // 0..74
    static inline std::function<int32_t(int32_t worldNumber)> GetStartingThemeNumberFor;  // from 1
    static inline std::function<int32_t()> CurrentWorldThemeIndex;
    static inline std::function<int32_t()> NextWorldThemeIndex;
    static inline std::function<int32_t()> GetNextWorldIndex;  // the run's next world, from 0
    static inline std::function<bool()> IsMenu;                // the launcher shows the menu

    static int32_t StartingThemeIndexFor(int32_t worldIndex) {
        return GetStartingThemeIndexFor ? GetStartingThemeIndexFor(worldIndex) : 0;
    }
    static int32_t StartingThemeNumberFor(int32_t worldNumber) {
        return GetStartingThemeNumberFor ? GetStartingThemeNumberFor(worldNumber) : 1;
    }
    static int32_t CurrentThemeIndex() { return CurrentWorldThemeIndex ? CurrentWorldThemeIndex() : 0; }
    static int32_t NextThemeIndex() { return NextWorldThemeIndex ? NextWorldThemeIndex() : 0; }
    static int32_t NextWorldIndex() { return GetNextWorldIndex ? GetNextWorldIndex() : 0; }
    static bool InMenu() { return IsMenu && IsMenu(); }

    static void ResetForTests() {
        GetStartingThemeIndexFor = nullptr;
        GetStartingThemeNumberFor = nullptr;
        CurrentWorldThemeIndex = nullptr;
        NextWorldThemeIndex = nullptr;
        GetNextWorldIndex = nullptr;
        IsMenu = nullptr;
    }
};

}  // namespace game
