/*
 * Checks the per-level gem and crown figures, the crown colours and the beat row recorder. The
 * figures come from a small level sheet that the fixture compiles, while the colours are looked up
 * by world number. The recorder keeps static state, so its switch is turned off again after each
 * test.
 */
#include "level/LevelInfo.h"

#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "level/BeatRowRecorder.h"

namespace game {
namespace {

// Level 1: 15 gems, 3 crowns; level 2: 20 gems, 2 crowns; level 3: 0 gems, 5 crowns.
class LevelInfoTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        sheets["Levels_levelTable"] = std::string(kLevelHeader) +
                                      "1\t1\t1\t1\t15\t3\t1\t0\n2\t2\t2\t1\t20\t2\t1\t0\n"
                                      "3\t3\t3\t1\t0\t5\t2\t0\n";
        // The base SetUp has already built tables from empty sheets, so they must be built again
        // once the sheet is filled.
        Tables();
    }
    void TearDown() override {
        // The switch is static and would otherwise stay on for later tests.
        BeatRowRecorder::m_enabled = false;
        LevelFixture::TearDown();
    }
};

// GetGemCountAlt returns the crowns, not a second gem count. HasCrowns needs more than two: level
// 2 with 2 answers false, level 1 with 3 true. Levels without a row give zeros.
TEST_F(LevelInfoTest, GemAndCrownTotalsComeFromTheLevelTable) {
    struct Case {
        int32_t level;
        int32_t gems;
        int32_t crowns;
        bool hasCrowns;
    };
    const Case cases[] = {
        {1, 15, 3, true}, {2, 20, 2, false}, {3, 0, 5, true},
        {4, 0, 0, false}, {0, 0, 0, false},  {-1, 0, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LevelInfo::GetGemCount(c.level), c.gems) << c.level;
        EXPECT_EQ(LevelInfo::GetGemCountAlt(c.level), c.crowns) << c.level;
        EXPECT_EQ(LevelInfo::HasCrowns(c.level), c.hasCrowns) << c.level;
    }
}

TEST_F(LevelInfoTest, CrownColoursFallBackToTheDefaultEntry) {
    const engine::Color own = LevelInfo::GetCrownBackColor(17);
    EXPECT_NEAR(own.a, 150.0f / 255.0f, 1e-6);
    // World 17 has a colour of its own; these worlds have none and must get the same entry as -1.
    for (int32_t world : {2, 0, 99}) {
        EXPECT_EQ(LevelInfo::GetCrownBackColor(world), LevelInfo::GetCrownBackColor(-1)) << world;
        EXPECT_EQ(LevelInfo::GetCrownFrontColor(world), LevelInfo::GetCrownFrontColor(-1)) << world;
    }
    EXPECT_NEAR(LevelInfo::GetCrownBackColor(2).a, 56.0f / 255.0f, 1e-6);
    const engine::Color front = LevelInfo::GetCrownFrontColor(5);
    EXPECT_NEAR(front.r, 250.0f / 255.0f, 1e-6);
    EXPECT_NEAR(front.g, 177.0f / 255.0f, 1e-6);
}

TEST_F(LevelInfoTest, BeatRowRecorderDoesNothingWhileSwitchedOff) {
    BeatRowRecorder::StartRecording();
    BeatRowRecorder::RecordRow(12);
    BeatRowRecorder::EndRecording();
    BeatRowRecorder::WriteRecordedRows();
    EXPECT_TRUE(BeatRowRecorder::RecordedRows().empty());
    // Nothing logged shows that writing is also skipped while the switch is off, not only
    // recording.
    EXPECT_EQ(log.Count(engine::LogType::Log), 0);

    BeatRowRecorder::m_enabled = true;
    BeatRowRecorder::StartRecording();
    BeatRowRecorder::RecordRow(12);
    BeatRowRecorder::RecordRow(30);
    BeatRowRecorder::EndRecording();
    BeatRowRecorder::RecordRow(44);  // after the end: not kept
    BeatRowRecorder::WriteRecordedRows();
    EXPECT_EQ(BeatRowRecorder::RecordedRows(), (std::vector<int32_t>{12, 30}));
    EXPECT_TRUE(log.Contains("12 30"));
}

}  // namespace
}  // namespace game
