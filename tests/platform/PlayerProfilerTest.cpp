#include "platform/PlayerProfiler.h"

#include "engine/runtime/Clock.h"
#include "persistence/EncodeConfig.h"
#include "platform/LumbrelDataModule.h"
#include "platform/PlatformFixture.h"
#include "platform/VideoSharingManager.h"

namespace game {
namespace {

using Key = EncodeConfig::Key;

class PlayerProfilerTest : public testing::PlatformFixture {};

TEST_F(PlayerProfilerTest, CountersAreKeptInTheStore) {
    PlayerProfiler::OnGameplayStart();
    PlayerProfiler::OnDeath();
    PlayerProfiler::OnGameplayEnd();
    PlayerProfiler::OnGameplayStart();
    PlayerProfiler::OnTutorial();
    PlayerProfiler::AddNewSurvived(1);
    PlayerProfiler::AddNewSurvived(1);
    PlayerProfiler::AddNewSurvived(7);  // no such segment type
    EXPECT_TRUE(PlayerProfiler::GameplayRunning());
    EXPECT_EQ(2, store->GetInt("PP_GAMES", 0)) << "in the store, not only in memory";
    EXPECT_EQ(2, PlayerProfiler::GameNumber());
    EXPECT_EQ(1, PlayerProfiler::TutorialNumber());
    EXPECT_EQ(1, PlayerProfiler::DeathNumber());
    EXPECT_EQ(2, PlayerProfiler::SurvivedCount(1));
    EXPECT_EQ(0, PlayerProfiler::SurvivedCount(7));
}

// Survived and died segments by type in two sorted dictionaries; the play time and segment count
// of the last ten deaths in two lists of ten, and of every death in two running values.
TEST_F(PlayerProfilerTest, TheTrackStatisticsAreKeptUnderTheirKeys) {
    int32_t segments = 0;
    int32_t type = 0;
    PlayerProfiler::CurrentSegmentCount = [&segments] { return segments; };
    PlayerProfiler::CurrentSegmentTypeAsInt = [&type] { return type; };
    EXPECT_EQ(-1, PlayerProfiler::LastSegmentCount());
    for (int32_t survived : {2, 2, 0, 2, 9}) {
        PlayerProfiler::AddNewSurvived(survived);
    }
    for (int32_t death = 0; death < 11; ++death) {  // death i: i seconds, i + 1 segments
        PlayerProfiler::OnGameplayStart();
        for (int32_t quarter = 0; quarter < 4 * death; ++quarter) {
            engine::Engine::Step(0.25f);
        }
        segments = death + 1;
        type = death % 2 == 0 ? 2 : 1;
        PlayerProfiler::OnDeath();
        PlayerProfiler::OnGameplayEnd();
    }
    const std::vector<std::pair<std::string, int32_t>> stored = {
        {"TypeSurvivedKeys", 2},    {"TypeSurvivedKeys[0]", 0}, {"TypeSurvivedKeys[1]", 2},
        {"TypeSurvivedValues[0]", 1}, {"TypeSurvivedValues[1]", 3},
        {"TypeDiedKeys", 2},        {"TypeDiedKeys[0]", 1},     {"TypeDiedKeys[1]", 2},
        {"TypeDiedValues[0]", 5},   {"TypeDiedValues[1]", 6},
        {"PlayTimes", 10},          {"PlayTimes[0]", 1},        {"PlayTimes[9]", 10},
        {"Segments", 10},           {"Segments[0]", 2},         {"Segments[9]", 11},
        {"PlayTimeSum", 55},        {"PlayTimeCount", 11},      {"SgementsSum", 66}, {"SgementsCount", 11},
        {"PP_DEATHS", 11},
    };
    for (const auto& [key, value] : stored) {
        EXPECT_EQ(value, store->GetInt(key, -99)) << key;
    }
    EXPECT_EQ(3, PlayerProfiler::SurvivedCount(2));
    EXPECT_EQ(0, PlayerProfiler::SurvivedCount(1));
    EXPECT_EQ(6, PlayerProfiler::DiedCount(2));
    EXPECT_EQ(0, PlayerProfiler::DiedCount(0));
    EXPECT_EQ(11, PlayerProfiler::LastSegmentCount());
    EXPECT_FLOAT_EQ(5.5f, PlayerProfiler::AveragePlayTime());
    EXPECT_FLOAT_EQ(6.5f, PlayerProfiler::AverageSegmentCount());
    EXPECT_FLOAT_EQ(5.0f, PlayerProfiler::RunningAveragePlayTime());
    EXPECT_FLOAT_EQ(6.0f, PlayerProfiler::RunningAverageSegmentCount());
}

// An earlier build kept the survived counts as plain ints; they move into the dictionary once.
TEST_F(PlayerProfilerTest, SurvivedCountsOfAnEarlierBuildAreMovedOnce) {
    store->SetInt("PP_SURVIVED_1", 4);
    store->SetInt("PP_SURVIVED_2", 7);
    EXPECT_EQ(7, PlayerProfiler::SurvivedCount(2));
    PlayerProfiler::AddNewSurvived(1);
    EXPECT_EQ(5, PlayerProfiler::SurvivedCount(1));
    EXPECT_FALSE(store->HasKey("PP_SURVIVED_1"));
    EXPECT_FALSE(store->HasKey("PP_SURVIVED_2"));
    EXPECT_EQ(2, store->GetInt("TypeSurvivedKeys", 0));
    store->SetInt("PP_SURVIVED_1", 40);  // not read again once the dictionary is stored
    EXPECT_EQ(5, PlayerProfiler::SurvivedCount(1));
}

TEST_F(PlayerProfilerTest, PremiumIsTheSecuredMarkerOrAnActivePlayPackage) {
    EXPECT_FALSE(PlayerProfiler::HavePurchasedPremium());
    bool package = true;
    PlayerProfiler::PlayPackageActive = [&package] { return package; };
    EXPECT_TRUE(PlayerProfiler::HavePurchasedPremium());
    EXPECT_FALSE(PlayerProfiler::HavePurchasedPermanentPremium());
    package = false;
    PlayerProfiler::OnPremiumModePurchase();
    EXPECT_TRUE(PlayerProfiler::HavePurchasedPermanentPremium());
    EXPECT_FALSE(PlayerProfiler::HaveNotPurchasedPremium());
}

TEST_F(PlayerProfilerTest, RecordingIsExplainedOnce) {
    EXPECT_TRUE(PlayerProfiler::HaveNotExplainedRecording());
    PlayerProfiler::OnExplainedRecording();
    EXPECT_FALSE(PlayerProfiler::HaveNotExplainedRecording());
}

TEST_F(PlayerProfilerTest, TheRecorderTakesCommandsOnlyWhileSharingIsEnabled) {
    engine::GameplayRecorder::ResetForTests();
    VideoSharingManager::PauseRecording();
    VideoSharingManager::ResumeRecording();
    EXPECT_TRUE(engine::GameplayRecorder::Commands().empty());
    EXPECT_FALSE(VideoSharingManager::IsRecording());
    VideoSharingManager::StopRecording();
    EXPECT_EQ(std::vector<std::string>{"stop"}, engine::GameplayRecorder::Commands());
}

TEST_F(PlayerProfilerTest, TheLocalPromotionCountsItsShowsInOneCycle) {
    EncodeConfig::SetConfigUnecode(Key::KEY_LAST_NEW_LEVEL, "53");
    EncodeConfig::SetConfigUnecode(Key::KEY_SHOW_LOCAL_LUMBREL, "4");
    engine::Clock::SetLocalOffsetForTests(engine::TimeSpan::FromHours(2));
    engine::Clock::SetNowForTests(engine::DateTime(2026, 5, 1, 8, 30, 0, engine::DateTimeKind::Utc));
    {
        LocalLumbrelDataModule promotion;
        promotion.CountShow();
        promotion.CountShow();
    }
    EXPECT_EQ("6", EncodeConfig::GetConfigUnecode(Key::KEY_SHOW_LOCAL_LUMBREL, ""));
    EXPECT_EQ("2026-05-01 10:30:00", EncodeConfig::GetConfigUnecode(Key::KEY_SHOW_LOCAL_LUMBREL_TIME, ""));

    EncodeConfig::SetConfigUnecode(Key::KEY_LAST_NEW_LEVEL, "52");
    LocalLumbrelDataModule newCycle;
    EXPECT_EQ("", EncodeConfig::GetConfigUnecode(Key::KEY_SHOW_LOCAL_LUMBREL, ""));
    EXPECT_EQ("", EncodeConfig::GetConfigUnecode(Key::KEY_SHOW_LOCAL_LUMBREL_TIME, ""));
    newCycle.CountShow();
    EXPECT_EQ("1", EncodeConfig::GetConfigUnecode(Key::KEY_SHOW_LOCAL_LUMBREL, ""));

    LocalLumbrelDataModule::IsNewUser = [] { return true; };
    EXPECT_FALSE(newCycle.ShouldShow());
    LocalLumbrelDataModule::IsNewUser = nullptr;
    EXPECT_TRUE(newCycle.ShouldShow());
}

}  // namespace
}  // namespace game
