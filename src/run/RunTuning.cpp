#include "run/RunTuning.h"

#include "content/ServerConfigs.h"
#include "diagnostics/DeviceQualityChecker.h"

namespace game {

void RunTuning::RefreshServerParameters() {
    StartingLives = ServerConfigs::ReadInt(StartingLives, "LivesStarting");
    LivesPerVideo = ServerConfigs::ReadInt(LivesPerVideo, "LivesPerVideo");
    LivesPerRecharge = ServerConfigs::ReadInt(LivesPerRecharge, "LivesPerRecharge");
    SecondsPerRecharge = ServerConfigs::ReadInt(SecondsPerRecharge, "SecondsPerRecharge");
    SecondsPerRechargeShort = ServerConfigs::ReadInt(SecondsPerRechargeShort, "SecondsPerRechargeNoVideo");
    SecondsPerFakeRecharge = ServerConfigs::ReadFloat(SecondsPerFakeRecharge, "SecondsPerFakeRecharge");
    SecsPerRechargePoorQualityDevice =
        ServerConfigs::ReadInt(SecsPerRechargePoorQualityDevice, "SecsPerRechargePoorQualityDevice");
    DontShowVideosPoorQualityDevice =
        ServerConfigs::ReadBool(DontShowVideosPoorQualityDevice, "DontShowVideosPoorQualityDevice");
    GamesBeforeFirstTutorial = ServerConfigs::ReadInt(GamesBeforeFirstTutorial, "GamesBeforeFirstTutorial");
    CompetantPercentage = ServerConfigs::ReadInt(CompetantPercentage, "CompetantPercentage");
    ShowInterstitialFirstSession =
        ServerConfigs::ReadBool(ShowInterstitialFirstSession, "ShowInterstitialFirstSession");
    GameOverDelay = ServerConfigs::ReadFloat(GameOverDelay, "GameOverDelay");
    GameOverDelayForInterstitial =
        ServerConfigs::ReadFloat(GameOverDelayForInterstitial, "GameOverDelayForInterstitial");
    RateGameEnabled = true;
    DeviceQualityChecker::SetMemoryThreshold(
        ServerConfigs::ReadInt(DeviceQualityChecker::MemoryThreshold(), "Android_HighQualityMemoryMinimum"));
}

void RunTuning::ResetForTests() {
    StartingLives = 15;
    LivesPerVideo = 10;
    LivesPerRecharge = 10;
    SecondsPerRecharge = 120;
    SecondsPerRechargeShort = 60;
    SecondsPerFakeRecharge = 1.5f;
    SecsPerRechargePoorQualityDevice = 60;
    DontShowVideosPoorQualityDevice = false;
    GamesBeforeFirstTutorial = 3;
    CompetantPercentage = 50;
    ShowInterstitialFirstSession = true;
    GameOverDelay = 1.5f;
    GameOverDelayForInterstitial = 0.5f;
    RateGameEnabled = true;
}

}  // namespace game
