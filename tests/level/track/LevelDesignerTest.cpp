/*
 * Checks the choices and lookups of LevelDesigner: rhythms that pick a segment type by elapsed
 * seconds, the velocity latch, theme changes by row, the tables per world and the parser for such
 * tables. Where the current world or the start offset matters, a test sets it in GameManagerState
 * first and then asks LevelDesigner. Rhythms, velocity and themes keep their progress between
 * calls, so the order of calls inside a test is part of what it checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/track/TrackFixture.h"
#include "level/track/WorldData.h"
#include "level/track/WorldRhythm.h"
#include "level/track/WorldTable.h"
#include "level/track/WorldTheme.h"

namespace game {
namespace {

using Period = LevelDesigner::Period;
using WorldRhythm = LevelDesigner::WorldRhythm;

class LevelDesignerTest : public testing::TrackFixture {};

// The periods end at 30, 60 and 90 seconds and have three different types, so the type returned
// tells which period answered.
WorldRhythm ThreePeriods() {
    std::vector<Period> periods;
    periods.emplace_back(30, std::vector<SegmentType>{SegmentType::Level});
    periods.emplace_back(60, std::vector<SegmentType>{SegmentType::End});
    periods.emplace_back(90, std::vector<SegmentType>{SegmentType::Start});
    return WorldRhythm(std::move(periods));
}

TEST_F(LevelDesignerTest, RhythmPeriodsEndAtTheirTimeAndTheLastNeverEnds) {
    struct Case {
        float seconds;
        SegmentType type;
        bool nextPeriod;
        int32_t period;
    };
    // One rhythm serves the four cases in turn and keeps its period between them, so their order
    // matters. At 30 seconds period 1 already answers, since an end time belongs to the following
    // period; 75 is past 60 and moves on to period 2; 1000 is past 90 but stays there, with no
    // change reported.
    WorldRhythm rhythm = ThreePeriods();
    for (const Case& c :
         {Case{10.0f, SegmentType::Level, false, 0}, Case{30.0f, SegmentType::End, true, 1},
          Case{75.0f, SegmentType::Start, true, 2}, Case{1000.0f, SegmentType::Start, false, 2}}) {
        // Starts as true to show that the call also writes false.
        bool nextPeriod = true;
        EXPECT_EQ(c.type, rhythm.ChooseSegmentType(c.seconds, nextPeriod)) << c.seconds;
        EXPECT_EQ(c.nextPeriod, nextPeriod) << c.seconds;
        EXPECT_EQ(c.period, rhythm.currentPeriod) << c.seconds;
    }
    EXPECT_TRUE(rhythm.inLastPeriod);
    rhythm.Reset();
    EXPECT_EQ(0, rhythm.currentPeriod);
    EXPECT_FALSE(rhythm.inLastPeriod);
}

TEST_F(LevelDesignerTest, BuiltInRhythmAlwaysAnswersLevel) {
    // Index 0 is world 1. The times lie on both sides of 100 seconds, and the rhythm stays in
    // period 0 without reporting a change.
    WorldRhythm& rhythm = *LevelDesigner::worldRhythms()[0];
    for (float seconds : {0.0f, 99.9f, 100.0f, 5000.0f}) {
        bool nextPeriod = true;
        EXPECT_EQ(SegmentType::Level, rhythm.ChooseSegmentType(seconds, nextPeriod));
        EXPECT_FALSE(nextPeriod);
        EXPECT_EQ(0, rhythm.currentPeriod);
    }
}

TEST_F(LevelDesignerTest, WeightedPeriodPicksByWeightWithAForcedRandomSource) {
    Period period(100, {SegmentType::Level, SegmentType::Level, SegmentType::End});
    // A fatal check, because choices is dereferenced below. A mixed list fills choices and leaves
    // singleChoice empty.
    ASSERT_TRUE(period.choices != nullptr);
    EXPECT_FALSE(period.singleChoice.has_value());
    EXPECT_EQ(2, period.choices->LengthReal());  // two entries: Level weighs 2, End 1
    EXPECT_EQ(3, period.choices->Length());
    EXPECT_EQ("Level, Level, End", period.choices->ToString());
    Force({0.0f});  // (3 - 0.6) * 0 = slot 0: Level
    EXPECT_EQ(SegmentType::Level, period.ChooseSegmentType());
    Period empty(100, {});
    EXPECT_EQ(SegmentType::Start, empty.ChooseSegmentType());  // the weighted list's default, logged
    EXPECT_TRUE(log.Contains("GetRandomNext()"));
}

TEST_F(LevelDesignerTest, SegmentChoiceTakesTheRhythmTypeAndTheRowsDifficulty) {
    GameManagerState::WorldNum = 5;
    EXPECT_EQ(SegmentID(SegmentType::Level, 4), LevelDesigner::GetSegmentChoice(0, 900));
    EXPECT_FALSE(LevelDesigner::VelocityIsMaxed());  // the first segment is chosen at 0 seconds
    EXPECT_EQ(SegmentID(SegmentType::Level, 4), LevelDesigner::GetSegmentChoice(3, 600));
    EXPECT_TRUE(LevelDesigner::VelocityIsMaxed());  // a later choice past row 585 latches
    // Row 0 lies far before 585, so the 8 here comes from the latch and not from the row.
    EXPECT_FLOAT_EQ(8.0f, LevelDesigner::GetVelocity(0));
    // The debug type replaces the type from the rhythm and leaves the difficulty at 4.
    GameManagerState::DebugSegmentType = SegmentType::End;
    EXPECT_EQ(SegmentID(SegmentType::End, 4), LevelDesigner::GetSegmentChoice(3, 600));
}

TEST_F(LevelDesignerTest, ResetReturnsEveryWorldToItsStartState) {
    GameManagerState::WorldNum = 5;
    // Row 1000 is past row 585, beyond which world 5 counts as maxed. Its data sits at index 4 of
    // worldData(), one below the world number.
    LevelDesigner::GetVelocity(1000);
    LevelDesigner::worldThemes()[0].ShouldChangeTheme(500);
    // Another world is made current before Reset(), so the checks below concern worlds that are
    // not the current one.
    GameManagerState::WorldNum = 6;
    LevelDesigner::Reset();
    EXPECT_FALSE(LevelDesigner::worldData()[4].VelocityIsMaxed);
    EXPECT_EQ(0, LevelDesigner::worldThemes()[0].themeIndexCurrent);
}

TEST_F(LevelDesignerTest, RecolouringAndGeneratingThemesAddTheStartOffset) {
    GameManagerState::StartOffset = 300;
    EXPECT_TRUE(LevelDesigner::ShouldRecolorWorld(10));  // row 310 of world 1: past 110 and 212
    EXPECT_EQ(3, LevelDesigner::CurrentWorldThemeNumber());
    // Both steps matter: Reset() takes the theme back to its start, and without the offset row 10
    // lies before the first change at 110.
    LevelDesigner::Reset();
    GameManagerState::StartOffset = 0;
    EXPECT_FALSE(LevelDesigner::ShouldRecolorWorld(10));
}

TEST_F(LevelDesignerTest, LookupsByWorldAnswerZeroOutsideTheTables) {
    EXPECT_EQ(0, LevelDesigner::GetStartingThemeIndexFor(0));
    // Theme numbers count from 1 and theme indexes from 0: world 53 starts at number 75, which is
    // index 74.
    EXPECT_EQ(74, LevelDesigner::GetStartingThemeNumberFor(53) - 1);
    struct Case {
        int32_t value;
        bool byIndex;
        const char* text;
    };
    // The two lookups are shifted by one, so 53 is a valid number but no index, and 0 a valid
    // index but no number. The cases sit just outside both ends of each range.
    for (const Case& c : {Case{53, true, "World Index of: 53 (outside valid range of 0 to 52"},
                          Case{-1, true, "World Index of: -1 (outside valid range of 0 to 52"},
                          Case{0, false, "World Number of: 0 (outside valid range of 1 to 53"},
                          Case{54, false, "World Number of: 54 (outside valid range of 1 to 53"}}) {
        // Drops the message of the previous case, so that it cannot satisfy the check for this
        // one.
        log.Clear();
        const int32_t answer = c.byIndex ? LevelDesigner::GetStartingThemeIndexFor(c.value)
                                         : LevelDesigner::GetStartingThemeNumberFor(c.value);
        // 0 is also the right answer for world index 0 above, so the log is what tells an error
        // from a result.
        EXPECT_EQ(0, answer);
        EXPECT_TRUE(log.Contains(
            std::string("Level Designer: Error: GetStartingThemeFor() was given an invalid ") + c.text))
            << c.value;
    }
    EXPECT_EQ(0, LevelDesigner::GetThemeNumberByWorldNumberAddIndex(0, 0));
    EXPECT_EQ(6, LevelDesigner::GetThemeNumberByWorldNumberAddIndex(1, 3));
    EXPECT_EQ("17", LevelDesigner::GetName(17));
    EXPECT_EQ("MAX", LevelDesigner::MaxDifficultyAsChar());
}

TEST_F(LevelDesignerTest, CurrentWorldAccessorsFollowTheWorldNumber) {
    GameManagerState::WorldNum = 50;
    EXPECT_EQ(1108, LevelDesigner::WorldLength());
    EXPECT_FLOAT_EQ(8.425f, LevelDesigner::VelocityMax());
    EXPECT_EQ("50", LevelDesigner::WorldName());
    EXPECT_EQ("51", LevelDesigner::NextWorldName());
    EXPECT_FALSE(LevelDesigner::RandomStart());
    // An exact comparison works because 7 has an exact float value; 8.425 has none and is compared
    // with a tolerance.
    EXPECT_EQ(7.0f, LevelDesigner::BeatLength());
    GameManagerState::WorldNum = 53;
    EXPECT_EQ("1", LevelDesigner::NextWorldName());  // after the last world the first
    EXPECT_EQ(74, LevelDesigner::CurrentWorldThemeIndex());
    // The name wraps round to world 1 after the last world, while the next theme index stays at
    // 74.
    EXPECT_EQ(74, LevelDesigner::NextWorldThemeIndex());
}

TEST_F(LevelDesignerTest, ColourTablesKeepTheirFallbackEntries) {
    EXPECT_EQ(17u, LevelDesigner::crownBackData().size());
    EXPECT_EQ(3u, LevelDesigner::crownFrontData().size());
    ASSERT_EQ(5u, LevelDesigner::ExtendTileColor().size());
    // 36 is a key and not a position, as the table has five entries. The expected alpha is 200 /
    // 255, about 0.784.
    EXPECT_FLOAT_EQ(200.0f / 255.0f, LevelDesigner::ExtendTileColor().at(36).a);
    EXPECT_FLOAT_EQ(150.0f / 255.0f, LevelDesigner::crownBackData().at(17).a);
}

TEST_F(LevelDesignerTest, MalformedWorldTablesAreRefusedWithTheLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    for (const Case& c : {
             Case{"world 1, 500, 0.5, 0.5, 1, 6\n", "complete worlds"},
             Case{"world 2, 500, 0.5, 0.5, 1, 6\n", "line 1: world 2 stands where world 1 belongs"},
             Case{"world 1, 500, 0.5, 0.5, 1\n", "line 1: a world line is not six"},
             Case{"world 1, 500, 0.5, 0.5, 1, 6\nthemes 1 at 0 HS\n",
                  "line 2: an entry names neither or both"},
             Case{"world 1, 500, 0.5, 0.5, 1, 6\nthemes 1 at 5 H\n",
                  "line 2: the first theme does not begin"},
             Case{"world 1, 500, 0.5, 0.5, 1, 6\nthemes 1 at 0 HQ\n",
                  "line 2: unknown or repeated flag letter 'Q'"},
             Case{"world 1, 500, 0.5, 0.5, 1, 6\nthemes level\n", "line 2: a theme entry lacks"},
             Case{"world 1, 500, 0.5, 0.5, 1, 6\nworld 2, 500, 0.5, 0.5, 1, 6\n",
                  "line 2: a \"themes\" line must follow"},
             Case{"themes 1 at 0 H\n", "line 1: expected a \"world\" line"},
         }) {
        std::string error;
        EXPECT_FALSE(WorldTable::Parse(c.text, error).has_value()) << c.text;
        // Looks for a part of the message, so the wording around it may change without failing the
        // test.
        EXPECT_NE(std::string::npos, error.find(c.error)) << error;
    }
    const WorldTable fallback = WorldTable::Fallback();
    // Fatal, because the entries are indexed right after it.
    ASSERT_EQ(53u, fallback.worlds.size());
    EXPECT_TRUE(fallback.worlds[0].IsEndless);
    EXPECT_EQ(1u, fallback.themes[52].themes.size());
}

}  // namespace
}  // namespace game
