#include "run/RunTuning.h"

#include <gtest/gtest.h>

#include "content/ServerConfigs.h"
#include "engine/scene/Debug.h"
#include "foundation/GameLog.h"

namespace {

using game::RunTuning;
using game::ServerConfigs;

TEST(RunTuning, StoredRemoteValuesReplaceTheDefaultsAndBadOnesAreKept) {
    RunTuning::ResetForTests();
    ServerConfigs::ResetForTests();
    engine::LogCapture log;
    game::GameLog::m_enabled = true;
    ServerConfigs::storedValues = {{"LivesStarting", "20"},
                                   {"GameOverDelay", "2.5"},
                                   {"DontShowVideosPoorQualityDevice", "True"},
                                   {"LivesPerVideo", "many"},
                                   {"SecondsPerRecharge", "70000"}};  // not a 16-bit integer
    int refreshes = 0;
    ServerConfigs::refreshCallback = [&refreshes] {
        ++refreshes;
        RunTuning::RefreshServerParameters();
    };
    ServerConfigs::Refresh();
    ServerConfigs::Refresh();  // raised on the first call of the process only
    EXPECT_EQ(1, refreshes);
    EXPECT_EQ(20, RunTuning::StartingLives);
    EXPECT_FLOAT_EQ(2.5f, RunTuning::GameOverDelay);
    EXPECT_TRUE(RunTuning::DontShowVideosPoorQualityDevice);
    EXPECT_EQ(10, RunTuning::LivesPerVideo);
    EXPECT_EQ(120, RunTuning::SecondsPerRecharge);
    EXPECT_EQ(3, RunTuning::GamesBeforeFirstTutorial);  // missing: kept
    EXPECT_TRUE(log.Contains("unable to parse 'many' for LivesPerVideo"));
    game::GameLog::m_enabled = false;
    ServerConfigs::ResetForTests();
    RunTuning::ResetForTests();
}

}  // namespace
