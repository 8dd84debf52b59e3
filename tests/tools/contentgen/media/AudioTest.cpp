/*
 * Checks the planned music and sound clips from two sides: the built assets, loaded through the
 * engine's resource layer, and the planning and parsing functions, called directly with small
 * inputs. The asset tests compare clip lengths with the time a level takes to reach its goal, so
 * they depend on the level tables and the generated audio agreeing. The planning tests inject
 * their own rule for which levels are built in, which decides the folder a track path starts with.
 * The parameterised test at the end feeds malformed rows to the readers and expects a located
 * error.
 */
#include "contentgen/media/Audio.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "contentgen/ContentError.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Resources.h"
#include "tables/LevelTables.h"

namespace contentgen::media {
namespace {

// Collects column 2 of the rows whose column 4 is 1. The caller treats these numbers as level
// numbers and looks for their tracks under Base instead of Pack.
std::set<int32_t> BuiltInLevels() {
    const game::LevelTable table;
    std::set<int32_t> base;
    for (const game::LevelTableRow* row : table.GetRows()) {
        if (row->GetCol4() == 1) {
            base.insert(row->GetCol2());
        }
    }
    return base;
}

// What the build generated, read the way the music player reads it.
TEST(LevelMusicTest, EveryLevelsTrackResolvesAndOutlastsItsLevel) {
    engine::Resources::ResetForTests();
    const game::WorldTable worlds = game::WorldTable::LoadBuiltIn();
    // Fatal on a mismatch, because the loop below indexes this list up to entry 52 without a
    // bounds check.
    ASSERT_EQ(worlds.worlds.size(), 53u);
    const std::set<int32_t> base = BuiltInLevels();
    ASSERT_FALSE(base.empty());
    for (int32_t level = 1; level <= 53; ++level) {
        const std::string path = (base.contains(level) ? "Base/Music/Music" : "Pack/Music/Music") + std::to_string(level);
        const auto clip = engine::Resources::Load<engine::AudioClip>(path);
        ASSERT_NE(clip, nullptr) << path;
        game::LevelDesigner::WorldData world = worlds.worlds[static_cast<size_t>(level - 1)];
        ASSERT_FALSE(world.IsEndless) << level;
        const float toGoal = world.TimeOf(world.Length);
        EXPECT_GE(clip->length(), toGoal + 20.0f) << path << " against " << toGoal << " s to the goal";
        // Second lower bound, with no margin: the whole length run at the world's minimum velocity
        // must still fit in the track.
        EXPECT_GE(clip->length(), static_cast<float>(world.Length) / world.VelocityMin()) << path;
    }
    const auto menu = engine::Resources::Load<engine::AudioClip>("Base/Music/Music36");
    ASSERT_NE(menu, nullptr);
    EXPECT_GE(menu->length(), 95.0f);
}

TEST(LevelMusicTest, TheTrackPathFollowsTheLevelsListKind) {
    const game::WorldTable worlds = game::WorldTable::Fallback();
    game::WorldTable table = game::WorldTable::LoadBuiltIn();
    MusicSettings settings;
    settings.menuSeconds = 500.0;
    settings.scale = 1.0;
    settings.extraSeconds = 1.0;
    settings.endlessSeconds = 42.0;
    // Captures settings by reference, so a field changed between calls affects the next plan.
    // Keying by path merges repeated paths, so the map's size counts distinct tracks.
    const auto plan = [&](const std::function<bool(int32_t)>& isBase) {
        std::map<std::string, double> byPath;
        for (const Clip& clip : PlanMusic(settings, table, isBase)) {
            byPath[clip.path] = clip.seconds;
        }
        return byPath;
    };
    // Level 36 is even, so its own track goes to Pack while the menu track stays at
    // Base/Music/Music36: 53 + 1 = 54 paths.
    auto odd = plan([](int32_t level) { return level % 2 == 1; });
    EXPECT_EQ(odd.size(), 54u) << "53 level tracks and the built-in menu track";
    EXPECT_TRUE(odd.contains("Base/Music/Music3"));
    EXPECT_TRUE(odd.contains("Pack/Music/Music2"));
    EXPECT_FALSE(odd.contains("Base/Music/Music2"));
    EXPECT_TRUE(odd.contains("Pack/Music/Music36"));
    EXPECT_EQ(odd["Base/Music/Music36"], 500.0) << "the menu track has its own length";
    // When level 36 is built in, its track is the menu track and lasts as long as both need.
    settings.menuSeconds = 1.0;
    auto all = plan([](int32_t) { return true; });
    EXPECT_EQ(all.size(), 53u);
    // With the menu's need cut to 1 second, the level's need decides the shared track, so it
    // equals the Pack length planned earlier.
    EXPECT_EQ(all["Base/Music/Music36"], odd["Pack/Music/Music36"]);
    EXPECT_GT(all["Base/Music/Music36"], 1.0);
    // An endless world's track has the endless length.
    const auto endless = PlanMusic(settings, worlds, [](int32_t) { return true; });
    // 42 endless seconds plus 1 extra second, at scale 1, gives 43.
    EXPECT_EQ(endless.front().seconds, 43.0);
}

TEST(LevelMusicTest, LengthCoversTheSlowestPace) {
    // 500 rows at 5.98 rows a second at least: 83.6 s before any margin.
    const game::LevelDesigner::WorldData world("w", 500, 0.525f, 0.525f, 1.0f, 6.0f);
    MusicSettings settings;
    EXPECT_NEAR(LongestLevelSeconds(world, settings), 500.0 / 5.98125, 0.01);
}

TEST(ClipAssetTest, IsReadByTheEngineWithItsLength) {
    engine::AssetSource source;
    source.name = "Jump";
    source.extension = ".json";
    const std::string text = ClipAsset(0.3);
    source.bytes.assign(text.begin(), text.end());
    const auto clip = engine::AudioClip::Decode(source);
    ASSERT_NE(clip, nullptr);
    // The length goes in as a double and comes back as a float, so the comparison allows for
    // rounding.
    EXPECT_FLOAT_EQ(clip->length(), 0.3f);
}

TEST(ClipsTest, TheJumpAndFragileClipsResolve) {
    engine::Resources::ResetForTests();
    for (const char* path : {"Base/Sound/Jump", "Base/Sound/Fragile"}) {
        const auto clip = engine::Resources::Load<engine::AudioClip>(path);
        ASSERT_NE(clip, nullptr) << path;
        EXPECT_GT(clip->length(), 0.0f);
    }
}

struct BadSetting {
    const char* what;
    const char* text;
    bool clips;
    int32_t line;
    const char* reason;
};

class MalformedMediaRowTest : public ::testing::TestWithParam<BadSetting> {};

TEST_P(MalformedMediaRowTest, IsRefusedWithFileLineAndReason) {
    const BadSetting& c = GetParam();
    try {
        const auto file = DataFile::Parse(c.text, "media.csv");
        if (c.clips) {
            ReadClips(*file);
        } else {
            ReadMusicSettings(*file);
        }
        // Without this, input that raises no error would let the test pass unnoticed.
        FAIL() << "accepted";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.file(), "media.csv");
        EXPECT_EQ(error.line(), c.line);
        EXPECT_NE(error.reason().find(c.reason), std::string::npos) << error.reason();
    }
}


INSTANTIATE_TEST_SUITE_P(
    Rows, MalformedMediaRowTest,
    ::testing::Values(
        BadSetting{"ScaleBelowOne", "menuTrack,menuSeconds,scale,extraSeconds,endlessSeconds\n36,95,0.9,30,600\n",
                   false, 2, "1 or more"},
        BadSetting{"MenuTrackOutside", "menuTrack,menuSeconds,scale,extraSeconds,endlessSeconds\n54,95,1,30,600\n",
                   false, 2, "1 to 53"},
        BadSetting{"TwoRows",
                   "menuTrack,menuSeconds,scale,extraSeconds,endlessSeconds\n36,95,1,30,600\n36,95,1,30,600\n", false,
                   0, "one row"},
        BadSetting{"ClipWithoutLength", "path,seconds\nBase/Sound/Jump,0\n", true, 2, "above 0"},
        BadSetting{"ClipOutsideTheFolder", "path,seconds\n../Jump,1\n", true, 2, "not a resource path"},
        BadSetting{"ClipTwice", "path,seconds\nBase/Sound/Jump,1\nBase/Sound/Jump,2\n", true, 3, "twice"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace contentgen::media
