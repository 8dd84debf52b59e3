/*
 * Moves two separate positions through a world's list of themes as the row count grows. Both
 * constructors fill the list first and then call SetUpPositions, which derives the last index from
 * its size. ShouldChangeTheme and TryChangeGeneratingTheme share Advance, each passing its own
 * index and its own flag for having reached the end. Reset puts both positions back to the first
 * theme and keeps the list.
 */
#include "level/track/WorldTheme.h"

#include <utility>

#include "diagnostics/DeviceQualityChecker.h"

namespace game {

// The number counts from 1 and the index from 0, so number 57 has index 56. useSlashers sets two
// flags, itself and its opposite for hammers, and the combined flag starts out false.
LevelDesigner::Theme::Theme(int32_t themeTime, int32_t worldThemeNumber, float transitionTime, bool useTrees,
                            bool useTowers, bool useAltGround, bool usePyramids, bool usePalmTrees,
                            bool useSlashers, bool useBuildings, bool useFloodLights, bool useFilmGrainEffect,
                            bool useAltPalmTrees, bool useTeslas, bool useRetroEffects,
                            bool useGreenMonitorEffects, bool useColorMonitorEffect)
    : WorldThemeNumber(worldThemeNumber),
      WorldThemeIndex(worldThemeNumber - 1),
      Distance(themeTime),
      TransitionTime(transitionTime),
      GenerateTrees(useTrees),
      GenerateTowers(useTowers),
      GenerateAltGround(useAltGround),
      GeneratePyramids(usePyramids),
      GeneratePalmTrees(usePalmTrees),
      GenerateHammers(!useSlashers),
      GenerateSlashers(useSlashers),
      GenerateHammersAndSlashers(false),
      GenerateBuildings(useBuildings),
      GenerateFloodLights(useFloodLights),
      FilmGrainEffect(useFilmGrainEffect),
      GreenMonitorEffect(useGreenMonitorEffects),
      ColorMonitorEffect(useColorMonitorEffect),
      GenerateAltPalmTrees(useAltPalmTrees),
      GenerateTeslas(useTeslas),
      RetroEffect(useRetroEffects) {}

LevelDesigner::WorldTheme::WorldTheme(std::vector<Theme> worldThemes) : themes(std::move(worldThemes)) {
    SetUpPositions();
}

// The argument is not read; it only selects this constructor. The quality is asked once, here, so
// a later change of it does not alter the list, not even through Reset.
LevelDesigner::WorldTheme::WorldTheme(int32_t /*level*/) {
    struct Entry {
        int32_t distance;
        int32_t number;
    };
    // Both lists must rise in distance, because Advance stops at the first theme not yet reached.
    // At row 150 this list is at theme 55, its fifth entry, while the shorter one is at theme 56,
    // its second.
    static constexpr Entry kHigh[] = {
        {0, 57},   {141, 56}, {144, 55}, {147, 56}, {150, 55}, {153, 56}, {157, 55}, {159, 56}, {161, 55},
        {164, 56}, {167, 55}, {170, 56}, {173, 55}, {176, 56}, {179, 55}, {193, 56}, {256, 55}, {291, 56},
        {302, 55}, {326, 56}, {330, 55}, {334, 56}, {339, 55}, {398, 56}, {401, 55}, {418, 56}, {556, 55},
        {628, 56}, {660, 55}, {695, 56}, {730, 55}, {772, 56}, {834, 57},
    };
    static constexpr Entry kOther[] = {
        {0, 57}, {141, 56}, {256, 55}, {398, 56}, {628, 55}, {772, 56}, {834, 57},
    };
    const bool high = DeviceQualityChecker::QualityIsHigh();
    const Entry* entries = high ? kHigh : kOther;
    const size_t count = high ? std::size(kHigh) : std::size(kOther);
    themes.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const bool retro = i + 1 < count;  // every theme but the last
        themes.emplace_back(entries[i].distance, entries[i].number, 1.0f, false, false, false, true, true,
                            true, true, false, false, true, false, retro);
    }
    SetUpPositions();
}

void LevelDesigner::WorldTheme::SetUpPositions() {
    themeIndexCurrent = 0;
    themeIndexGenerating = 0;
    themeIndexFinal = static_cast<int32_t>(themes.size()) - 1;
    // With a single theme there is nothing to move to, so both positions count as final from the
    // start.
    themeIndexCurrentIsFinal = themes.size() == 1;
    themeIndexGeneratingIsFinal = themes.size() == 1;
}

void LevelDesigner::WorldTheme::Reset() {
    themeIndexCurrent = 0;
    themeIndexGenerating = 0;
    themeIndexCurrentIsFinal = themeIndexFinal == 0;
    themeIndexGeneratingIsFinal = themeIndexFinal == 0;
}

// Passes every theme whose distance the row has reached, in stored order: a theme is tested
// only once all before it have been passed.
bool LevelDesigner::WorldTheme::Advance(int32_t& index, bool& isFinal, int32_t rowsIntoLevel) const {
    const int32_t count = static_cast<int32_t>(themes.size());
    if (isFinal || index + 1 >= count) {
        return false;
    }
    bool changed = false;
    // One call may pass several themes. In the shorter list above, row 400 takes index 0 past 141,
    // 256 and 398 to index 3, and 628 stops it there.
    while (!isFinal && index + 1 < count) {
        if (themes[static_cast<size_t>(index + 1)].Distance > rowsIntoLevel) {
            break;
        }
        ++index;
        changed = true;
        if (index == themeIndexFinal) {
            isFinal = true;
        }
    }
    return changed;
}

// Gives one true however many themes were passed, so the caller should read Current() afterwards.
// A second call with the same row gives false.
bool LevelDesigner::WorldTheme::ShouldChangeTheme(int32_t rowsIntoLevel) {
    return Advance(themeIndexCurrent, themeIndexCurrentIsFinal, rowsIntoLevel);
}

void LevelDesigner::WorldTheme::TryChangeGeneratingTheme(int32_t rowsIntoLevel) {
    Advance(themeIndexGenerating, themeIndexGeneratingIsFinal, rowsIntoLevel);
}

// Returns the theme's WorldThemeIndex, not a place in the list: with the shorter list at its
// start, the next entry is theme 56 and the result is 55.
int32_t LevelDesigner::WorldTheme::NextWorldThemeIndex() const {
    const int32_t next = themeIndexCurrent + 1;
    if (next >= static_cast<int32_t>(themes.size())) {
        return CurrentWorldThemeIndex();
    }
    return themes[static_cast<size_t>(next)].WorldThemeIndex;
}

}  // namespace game
