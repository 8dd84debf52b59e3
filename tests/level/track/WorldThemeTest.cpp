/*
 * Steps built-in and freshly constructed world themes through track rows and checks which theme is
 * in force, and which obstacles and effects it asks for. A theme holds two positions in its list:
 * the current one, advanced by ShouldChangeTheme, and the generating one, advanced by
 * TryChangeGeneratingTheme. They move independently, so both are compared after calls to either.
 * The static LevelDesigner queries work on the world named by GameManagerState::WorldNum, which
 * has to be set before they are used. The positions stay in the shared list between calls, so the
 * order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "diagnostics/DeviceQualityChecker.h"
#include "level/track/TrackFixture.h"
#include "level/track/WorldData.h"
#include "level/track/WorldTheme.h"

namespace game {
namespace {

using Theme = LevelDesigner::Theme;
using WorldTheme = LevelDesigner::WorldTheme;

class WorldThemeTest : public testing::TrackFixture {
protected:
    // Device quality is static state that the World 37 test lowers, so it goes back to High here,
    // before the base fixture tears down.
    void TearDown() override {
        DeviceQualityChecker::SetDeviceQuality(DeviceQuality::High);
        TrackFixture::TearDown();
    }
    // Worlds are numbered from 1 and stored from 0, so World(32) is element 31; passing 0 would
    // index far outside the list. The result is a reference into the shared list, so a position
    // moved through one call is still moved at the next.
    static WorldTheme& World(int32_t number) {
        return LevelDesigner::worldThemes()[static_cast<size_t>(number - 1)];
    }
};

// One call in a walk: the row handed in, the expected answer, and the zero-based list position
// expected afterwards.
struct Step {
    int32_t row;
    bool changes;
    int32_t position;  // of the current theme after the call
};

// ShouldChangeTheme is not a plain query: it also advances themeIndexCurrent. The steps therefore
// build on each other, and the answer has to be checked before the position is read.
void Walk(WorldTheme& theme, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        EXPECT_EQ(step.changes, theme.ShouldChangeTheme(step.row)) << "row " << step.row;
        EXPECT_EQ(step.position, theme.themeIndexCurrent) << "row " << step.row;
    }
}

TEST_F(WorldThemeTest, CurrentThemeSwitchesAtTheDistancesInStoredOrder) {
    // Row 109 is one short of the second entry and 110 reaches it. Row 420 then jumps from
    // position 1 to 4, passing three entries in one call but reporting a single change. At 900 the
    // list is used up, so nothing moves.
    Walk(World(1),
         {{0, false, 0}, {109, false, 0}, {110, true, 1}, {111, false, 1}, {420, true, 4}, {900, false, 4}});
    // The first walk left world 1 at position 4. Without the reset, row 100 would still be found
    // there and the expected 0 would fail.
    World(1).Reset();
    Walk(World(1), {{100, false, 0}, {320, true, 3}});  // several passed in one call
    // World 32 lists 360 before 321: both are passed together at 360.
    Walk(World(32), {{295, true, 1}, {321, false, 1}, {359, false, 1}, {360, true, 3}});
    Walk(World(5), {{0, false, 0}, {5000, false, 0}});  // a single theme never changes
    EXPECT_TRUE(World(5).themeIndexCurrentIsFinal && World(5).themeIndexGeneratingIsFinal);
}

TEST_F(WorldThemeTest, GeneratingThemeMovesApartFromTheCurrentOne) {
    WorldTheme& theme = World(3);  // 3 TH, 6 S at 153, 6 H at 275 ...
    // Row 160 lies past the entry at 153 but short of the one at 275, so the generating position
    // becomes 1 while the current one stays at 0.
    theme.TryChangeGeneratingTheme(160);
    EXPECT_EQ(1, theme.themeIndexGenerating);
    EXPECT_EQ(0, theme.themeIndexCurrent);
    // Selects the world for the static calls below. The Generate queries follow the generating
    // theme (6, slashers), while CurrentWorldThemeNumber still answers 3 from the current one.
    GameManagerState::WorldNum = 3;
    EXPECT_TRUE(LevelDesigner::GenerateSlashers() && !LevelDesigner::GenerateHammers());
    EXPECT_FALSE(LevelDesigner::GenerateTrees());
    EXPECT_EQ(3, LevelDesigner::CurrentWorldThemeNumber());
    // The static form moves the same world's generating position: 280 is past 275, so hammers
    // replace slashers.
    LevelDesigner::TryChangeGeneratingTheme(280);
    EXPECT_TRUE(LevelDesigner::GenerateHammers() && !LevelDesigner::GenerateSlashers());
}

TEST_F(WorldThemeTest, NextThemeIndexAndCheckpointPositionsStayWithinTheList) {
    WorldTheme& theme = World(1);
    // The result is a theme's own index, its number less one, and not a position in this world's
    // list.
    EXPECT_EQ(1, theme.NextWorldThemeIndex());  // theme 2
    theme.themeIndexCurrent = 4;                // a checkpoint stored on the last theme
    theme.themeIndexGenerating = 4;
    EXPECT_EQ(0, theme.NextWorldThemeIndex());  // the last theme's own index (theme 1)
    // Row 10000 lies beyond the last distance, yet neither position may step past the end of the
    // list.
    EXPECT_FALSE(theme.ShouldChangeTheme(10000));
    theme.TryChangeGeneratingTheme(10000);
    EXPECT_EQ(4, theme.themeIndexCurrent);
    EXPECT_EQ(4, theme.themeIndexGenerating);
}

TEST_F(WorldThemeTest, World37BuildsItsListByTheDeviceQuality) {
    struct Case {
        DeviceQuality quality;
        size_t themes;
    };
    for (const Case& c : {Case{DeviceQuality::High, 33}, Case{DeviceQuality::Pour, 7}}) {
        DeviceQualityChecker::SetDeviceQuality(c.quality);
        // The constructor picks the list by the quality in force at that moment, so the quality is
        // set first and a new object is built for each case instead of using the shared world 37.
        WorldTheme theme(37);
        ASSERT_EQ(c.themes, theme.themes.size());
        int32_t changes = 0;
        // Going row by row gives each entry after the first its own change: 33 themes make 32
        // changes and 7 make 6. The loop runs past 834, where the last theme begins.
        for (int32_t row = 0; row < 1118; ++row) {
            changes += theme.ShouldChangeTheme(row) ? 1 : 0;
        }
        EXPECT_EQ(static_cast<int32_t>(c.themes) - 1, changes);
        const Theme& first = theme.themes.front();
        EXPECT_TRUE(first.GeneratePyramids && first.GeneratePalmTrees && first.GenerateSlashers &&
                    first.GenerateBuildings && first.GenerateAltPalmTrees && first.RetroEffect);
        EXPECT_FALSE(first.GenerateHammers || first.GenerateTrees || first.FilmGrainEffect);
        EXPECT_FALSE(theme.themes.back().RetroEffect);
        EXPECT_EQ(57, theme.themes.back().WorldThemeNumber);
        EXPECT_EQ(834, theme.themes.back().Distance);
    }
}

TEST_F(WorldThemeTest, BuiltInListsHoldEveryEntryOfTheTable) {
    size_t entries = 0;
    for (int32_t world = 1; world <= 53; ++world) {
        // World 37 is left out of the total because its size depends on the device quality; its
        // entries still go through the checks below.
        if (world != 37) {
            entries += World(world).themes.size();
        }
        // The first entry has to begin at row 0, since position 0 is in force before any change.
        EXPECT_EQ(0, World(world).themes.front().Distance) << world;
        for (const Theme& theme : World(world).themes) {
            EXPECT_EQ(theme.WorldThemeNumber - 1, theme.WorldThemeIndex);
            EXPECT_EQ(1.0f, theme.TransitionTime);
            // Two bools that differ mean exactly one is set: each theme has either hammers or
            // slashers, not both and not neither.
            EXPECT_NE(theme.GenerateHammers, theme.GenerateSlashers);
            EXPECT_FALSE(theme.GenerateHammersAndSlashers);
            // A distance at or beyond the world's length would give a theme that the track ends
            // before reaching.
            EXPECT_LT(theme.Distance, LevelDesigner::worldData()[static_cast<size_t>(world - 1)].Length);
        }
    }
    EXPECT_EQ(287u, entries);
    // Flags of a few telling entries: world 6's first (S B F N), world 9's second (Y P H B C A).
    const Theme& grain = World(6).themes[0];
    EXPECT_TRUE(grain.GenerateSlashers && grain.GenerateBuildings && grain.GenerateFloodLights &&
                grain.FilmGrainEffect);
    const Theme& monitor = World(9).themes[1];
    EXPECT_EQ(16, monitor.WorldThemeNumber);
    EXPECT_EQ(277, monitor.Distance);
    EXPECT_TRUE(monitor.GeneratePyramids && monitor.GeneratePalmTrees && monitor.GenerateHammers &&
                monitor.GenerateBuildings && monitor.ColorMonitorEffect && monitor.GenerateAltPalmTrees);
    EXPECT_FALSE(monitor.GreenMonitorEffect || monitor.GenerateSlashers);
    const Theme& retro = World(7).themes[2];  // 11 at 517 P H B M A E
    EXPECT_TRUE(retro.GreenMonitorEffect && retro.GenerateTeslas && !retro.RetroEffect);
}

}  // namespace
}  // namespace game
