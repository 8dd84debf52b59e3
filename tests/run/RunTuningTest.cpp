/*
 * Feeds a configuration text to ServerConfigs and checks what RunTuning holds once the refresh
 * handler has run. Parsing comes first, then the refresh, whose handler has RunTuning take over
 * the stored values. Good values replace the defaults, while missing or unreadable ones leave them
 * standing.
 */
#include "run/RunTuning.h"

#include <gtest/gtest.h>

#include "content/ServerConfigs.h"
#include "engine/scene/Debug.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "foundation/GameLog.h"
#include "platform/VideoSharingManager.h"

namespace {

using game::RunTuning;
using game::ServerConfigs;

TEST(RunTuning, StoredRemoteValuesReplaceTheDefaultsAndBadOnesAreKept) {
    RunTuning::ResetForTests();
    ServerConfigs::ResetForTests();
    engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryStore>());
    engine::LogCapture log;
    // The complaint about 'many' is looked up in the captured log below, so logging is on for this
    // test.
    game::GameLog::m_enabled = true;
    ServerConfigs::ParseConfigText("header\n\"LivesStarting\": \"20\"\n\"GameOverDelay\": \"2.5\"\n"
                                   "\"DontShowVideosPoorQualityDevice\": \"True\"\n\"LivesPerVideo\": \"many\"\n"
                                   "\"SecondsPerRecharge\": \"90.5\"\n\"SecondsPerRechargeNoVideo\": \"soon\"\n"
                                   "\"VideoSharing_Enabled\": \"True\"");
    int refreshes = 0;
    // The handler refers to the local counter, so it must not be called after the test body has
    // ended.
    ServerConfigs::refreshHandler = [&refreshes] {
        ++refreshes;
        RunTuning::RefreshServerParameters();
    };
    ServerConfigs::Refresh();
    ServerConfigs::Refresh();  // raised on the first call of the process only
    EXPECT_EQ(1, refreshes);
    EXPECT_EQ(20, RunTuning::StartingLives);
    EXPECT_FLOAT_EQ(2.5f, RunTuning::GameOverDelay);
    EXPECT_TRUE(RunTuning::DontShowVideosPoorQualityDevice);
    // "many" is not a number, so the default of 10 stays.
    EXPECT_EQ(10, RunTuning::LivesPerVideo);
    EXPECT_FLOAT_EQ(90.5f, RunTuning::SecondsPerRecharge);  // a float, not a whole number
    EXPECT_FLOAT_EQ(60.0f, RunTuning::SecondsPerRechargeShort);
    EXPECT_TRUE(game::VideoSharingManager::videoSharingEnabled);
    EXPECT_EQ(3, RunTuning::GamesBeforeFirstTutorial);  // missing: kept
    EXPECT_TRUE(log.Contains("problem parsing 'LivesPerVideo's stored string-value of 'many'"));
    // These settings are static and would otherwise carry over into later tests.
    game::GameLog::m_enabled = false;
    engine::PlayerPrefs::SetBackend(nullptr);
    ServerConfigs::ResetForTests();
    RunTuning::ResetForTests();
    game::VideoSharingManager::videoSharingEnabled = false;
}

}  // namespace
