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
