#pragma once
#include <cstdint>
#include <vector>

#include "level/track/LevelDesigner.h"

namespace game {

// One look of a world, beginning at a row (its distance into the level): a colour set and the
// construction and camera-effect flags it switches on. Without slashers a theme has hammers.
class LevelDesigner::Theme {
public:
    Theme(int32_t themeTime, int32_t worldThemeNumber, float transitionTime, bool useTrees = false,
          bool useTowers = false, bool useAltGround = false, bool usePyramids = false,
          bool usePalmTrees = false, bool useSlashers = false, bool useBuildings = false,
          bool useFloodLights = false, bool useFilmGrainEffect = false, bool useAltPalmTrees = false,
          bool useTeslas = false, bool useRetroEffects = false, bool useGreenMonitorEffects = false,
          bool useColorMonitorEffect = false);

    int32_t WorldThemeNumber = 1;
    int32_t WorldThemeIndex = 0;
    int32_t Distance = 0;
    float TransitionTime = 1.0f;
    bool GenerateTrees = false;
    bool GenerateTowers = false;
    bool GenerateAltGround = false;
    bool GeneratePyramids = false;
    bool GeneratePalmTrees = false;
    bool GenerateHammers = true;
    bool GenerateSlashers = false;
    bool GenerateHammersAndSlashers = false;
    bool GenerateBuildings = false;
    bool GenerateFloodLights = false;
    bool FilmGrainEffect = false;
    bool GreenMonitorEffect = false;
    bool ColorMonitorEffect = false;
    bool GenerateAltPalmTrees = false;
    bool GenerateTeslas = false;
    bool RetroEffect = false;
};

// A world's themes in the order they take over, with two positions in that list: the current
// theme (the ball's row: colours) and the generating theme (the rows being built: construction
// flags and camera effects). Neither position moves back; the list is never sorted.
class LevelDesigner::WorldTheme {
public:
    explicit WorldTheme(std::vector<Theme> worldThemes);  // at least one theme
    explicit WorldTheme(int32_t level);                   // world 37's list, by the device quality

    void Reset();
    bool ShouldChangeTheme(int32_t rowsIntoLevel);  // true when the current theme moved
    void TryChangeGeneratingTheme(int32_t rowsIntoLevel);

    const Theme& Current() const { return themes[static_cast<size_t>(themeIndexCurrent)]; }
    const Theme& Generating() const { return themes[static_cast<size_t>(themeIndexGenerating)]; }
    int32_t CurrentWorldThemeNumber() const { return Current().WorldThemeNumber; }
    int32_t CurrentWorldThemeIndex() const { return Current().WorldThemeIndex; }
    float CurrentWorldTransition() const { return Current().TransitionTime; }
    int32_t GeneratingWorldThemeNumber() const { return Generating().WorldThemeNumber; }
    int32_t GeneratingWorldThemeIndex() const { return Generating().WorldThemeIndex; }
    int32_t StartingThemeIndex() const { return themes.front().WorldThemeIndex; }
    int32_t StartingThemeNumber() const { return themes.front().WorldThemeNumber; }
    int32_t NextWorldThemeIndex() const;  // the current theme's own index on the last theme

    std::vector<Theme> themes;
    int32_t themeIndexCurrent = 0;     // read and set by checkpoints
    int32_t themeIndexGenerating = 0;  // read and set by checkpoints
    int32_t themeIndexFinal = 0;
    bool themeIndexCurrentIsFinal = true;
    bool themeIndexGeneratingIsFinal = true;

private:
    bool Advance(int32_t& index, bool& isFinal, int32_t rowsIntoLevel) const;
    void SetUpPositions();
};

}  // namespace game
