#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Math3D.h"
#include "foundation/MathUtils.h"
#include "level/track/SegmentTracker.h"

namespace game {

// The per-world design data of the 53 worlds (length, velocity profile, beat, themes, rhythm)
// and the current world's values, read anew from the game manager's world index at every call.
// Used through static members only; the tables are built on first use and live for the app.
class LevelDesigner {
public:
    class WorldData;
    class Theme;
    class WorldTheme;
    class Period;
    class WorldRhythm;

    static constexpr int32_t MaxDifficulty = 53;
    static std::string MaxDifficultyAsChar();                         // "MAX"
    static inline MathUtils::Range GlobalVelocityRange{3.75f, 8.0f};  // rows per second

    static const std::map<int32_t, engine::Color>& crownBackData();    // key -1: the fallback entry
    static const std::map<int32_t, engine::Color>& crownFrontData();   // key -1: the fallback entry
    static const std::map<int32_t, engine::Color>& ExtendTileColor();  // by theme number; -1 the default
    static std::vector<WorldData>& worldData();                        // index = world number - 1
    static std::vector<std::optional<WorldRhythm>>& worldRhythms();    // empty until InitWorldRhythms
    static std::vector<WorldTheme>& worldThemes();

    // ---- the current world ----
    static WorldData& CurrentWorldData();
    static int32_t WorldLength();
    static float WorldLengthAsFloat();
    static bool WorldIsEndless();
    static bool WorldIsNotEndless();
    static bool RandomStart();
    static std::string WorldName();
    static std::string NextWorldName();
    static float VelocityMin();
    static float VelocityMax();
    static bool VelocityIsMaxed();
    static bool VelocityIsNotMaxed();
    static float BeatLength();
    static WorldTheme& CurrentWorldTheme();
    static int32_t CurrentWorldThemeNumber();
    static int32_t CurrentWorldThemeIndex();
    static int32_t NextWorldThemeIndex();
    static float CurrentWorldThemeTransition();
    // The generating theme's flags.
    static bool GenerateTrees();
    static bool GenerateTowers();
    static bool GenerateAltGround();
    static bool GeneratePyramids();
    static bool GeneratePalmTrees();
    static bool GenerateHammers();
    static bool GenerateSlashers();
    static bool GenerateHammersAndSlashers();
    static bool GenerateBuildings();
    static bool GenerateFloodLights();
    static bool GenerateTeslas();
    static bool GenrateAltPalmTrees();
    static bool FilmGrainEffect();
    static bool GreenMonitorEffect();
    static bool ColorMonitorEffect();
    static bool RetroEffect();

    // ---- lookups by world ----
    static int32_t GetStartingThemeIndexFor(int32_t worldIndex);    // 0 (logged) outside 0..52
    static int32_t GetStartingThemeNumberFor(int32_t worldNumber);  // 0 (logged) outside 1..53
    static int32_t GetThemeNumberByWorldNumberAddIndex(int32_t worldNumber, int32_t index);
    static std::string GetName(int32_t worldNum);

    // ---- operations ----
    static void InitWorldRhythms();  // once at launch
    static void Reset();             // every world, at every run set-up
    static bool ShouldRecolorWorld(int32_t currentRowNum);
    static void TryChangeGeneratingTheme(int32_t generatingRowNum);
    static SegmentID GetSegmentChoice(int32_t segmentNum, int32_t rowNum);
    static float GetVelocity(int32_t rowNum);
    static float TimeOf(int32_t rowNum);
    static int32_t RowOf(int32_t secondsPlayed);

    static constexpr const char* kWorldTablePath = "Worlds/worldTable";  // the built-in world table

private:
    struct Tables;
    static Tables& tables();
};

}  // namespace game
