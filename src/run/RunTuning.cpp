#include "run/RunTuning.h"

#include "content/ServerConfigs.h"
#include "diagnostics/DeviceQualityChecker.h"

namespace game {

void RunTuning::RefreshServerParameters() {
    StartingLives = ServerConfigs::GetIntFromStore(StartingLives, "LivesStarting");
    LivesPerVideo = ServerConfigs::GetIntFromStore(LivesPerVideo, "LivesPerVideo");
    LivesPerRecharge = ServerConfigs::GetIntFromStore(LivesPerRecharge, "LivesPerRecharge");
    SecondsPerRecharge = ServerConfigs::GetIntFromStore(SecondsPerRecharge, "SecondsPerRecharge");
    SecondsPerRechargeShort = ServerConfigs::GetIntFromStore(SecondsPerRechargeShort, "SecondsPerRechargeNoVideo");
    SecondsPerFakeRecharge = ServerConfigs::GetFloatFromStore(SecondsPerFakeRecharge, "SecondsPerFakeRecharge");
    SecsPerRechargePoorQualityDevice =
        ServerConfigs::GetIntFromStore(SecsPerRechargePoorQualityDevice, "SecsPerRechargePoorQualityDevice");
    DontShowVideosPoorQualityDevice =
        ServerConfigs::GetBoolFromStore(DontShowVideosPoorQualityDevice, "DontShowVideosPoorQualityDevice");
    GamesBeforeFirstTutorial = ServerConfigs::GetIntFromStore(GamesBeforeFirstTutorial, "GamesBeforeFirstTutorial");
    CompetantPercentage = ServerConfigs::GetIntFromStore(CompetantPercentage, "CompetantPercentage");
    ShowInterstitialFirstSession =
        ServerConfigs::GetBoolFromStore(ShowInterstitialFirstSession, "ShowInterstitialFirstSession");
    GameOverDelay = ServerConfigs::GetFloatFromStore(GameOverDelay, "GameOverDelay");
    GameOverDelayForInterstitial =
        ServerConfigs::GetFloatFromStore(GameOverDelayForInterstitial, "GameOverDelayForInterstitial");
    RateGameEnabled = true;
    DeviceQualityChecker::SetMemoryThreshold(
        ServerConfigs::GetIntFromStore(DeviceQualityChecker::MemoryThreshold(), "Android_HighQualityMemoryMinimum"));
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
