/*
 * Overlays the run's tunable values with stored configuration and can put the built-in defaults
 * back. Each lookup passes the current value as its own fallback, so a refresh builds on the
 * previous one, not on the defaults. The video sharing switch and the memory threshold belong to
 * other modules: they are refreshed in the same pass, but ResetForTests leaves them alone.
 */
#include "run/RunTuning.h"

#include "content/ServerConfigs.h"
#include "diagnostics/DeviceQualityChecker.h"
#include "platform/VideoSharingManager.h"

namespace game {

void RunTuning::RefreshServerParameters() {
    // With 15 held and 20 stored, this becomes 20; if the key is missing at the next refresh, it
    // stays 20 and does not fall back to 15.
    StartingLives = ServerConfigs::GetIntFromStore(StartingLives, "LivesStarting");
    LivesPerVideo = ServerConfigs::GetIntFromStore(LivesPerVideo, "LivesPerVideo");
    LivesPerRecharge = ServerConfigs::GetIntFromStore(LivesPerRecharge, "LivesPerRecharge");
    SecondsPerRecharge = ServerConfigs::GetFloatFromStore(SecondsPerRecharge, "SecondsPerRecharge");
    // The stored key is not named after the field here, so a search for the field name does not
    // find the key.
    SecondsPerRechargeShort = ServerConfigs::GetFloatFromStore(SecondsPerRechargeShort, "SecondsPerRechargeNoVideo");
    SecondsPerFakeRecharge = ServerConfigs::GetFloatFromStore(SecondsPerFakeRecharge, "SecondsPerFakeRecharge");
    SecsPerRechargePoorQualityDevice =
        ServerConfigs::GetFloatFromStore(SecsPerRechargePoorQualityDevice, "SecsPerRechargePoorQualityDevice");
    DontShowVideosPoorQualityDevice =
        ServerConfigs::GetBoolFromStore(DontShowVideosPoorQualityDevice, "DontShowVideosPoorQualityDevice");
    GamesBeforeFirstTutorial = ServerConfigs::GetIntFromStore(GamesBeforeFirstTutorial, "GamesBeforeFirstTutorial");
    CompetantPercentage = ServerConfigs::GetIntFromStore(CompetantPercentage, "CompetantPercentage");
    VideoSharingManager::videoSharingEnabled =
        ServerConfigs::GetBoolFromStore(VideoSharingManager::videoSharingEnabled, "VideoSharing_Enabled");
    ShowInterstitialFirstSession =
        ServerConfigs::GetBoolFromStore(ShowInterstitialFirstSession, "ShowInterstitialFirstSession");
    GameOverDelay = ServerConfigs::GetFloatFromStore(GameOverDelay, "GameOverDelay");
    GameOverDelayForInterstitial =
        ServerConfigs::GetFloatFromStore(GameOverDelayForInterstitial, "GameOverDelayForInterstitial");
    // No lookup: each refresh turns this on, whatever it held before.
    RateGameEnabled = true;
    DeviceQualityChecker::SetMemoryThreshold(
        ServerConfigs::GetIntFromStore(DeviceQualityChecker::MemoryThreshold(), "Android_HighQualityMemoryMinimum"));
}

// Repeats the header's initialisers by hand. A default changed in one place must be changed in the
// other, or tests start from different values than the program.
void RunTuning::ResetForTests() {
    StartingLives = 15;
    LivesPerVideo = 10;
    LivesPerRecharge = 10;
    SecondsPerRecharge = 120.0f;
    SecondsPerRechargeShort = 60.0f;
    SecondsPerFakeRecharge = 1.5f;
    SecsPerRechargePoorQualityDevice = 60.0f;
    DontShowVideosPoorQualityDevice = false;
    GamesBeforeFirstTutorial = 3;
    CompetantPercentage = 50;
    ShowInterstitialFirstSession = true;
    GameOverDelay = 1.5f;
    GameOverDelayForInterstitial = 0.5f;
    RateGameEnabled = true;
}

}  // namespace game
