/*
 * Picks the frame time and clears the hooks. The hooks are static and outlive a single test, so a
 * newly added hook also needs a line in ResetForTests.
 */
#include "ball/BallExternals.h"

#include "engine/scene/Time.h"

namespace game {

float BallExternals::FrameTime() {
    // The hook is tested on every call, because calling an empty std::function throws.
    return SmoothDeltaTime ? SmoothDeltaTime() : engine::Time::deltaTime();
}

void BallExternals::ResetForTests() {
    SmoothDeltaTime = nullptr;
    KillBall = nullptr;
    OnWorldEnd = nullptr;
    SetGameNotDeath = nullptr;
    DisableSounds = nullptr;
    SetGUIShowText = nullptr;
    OpenOrCloseBallFlyTx = nullptr;
    BallFlyTxAlpha = nullptr;
    SetInputReverse = nullptr;
    SetMusicPitch = nullptr;
    HoldPercentSmart = nullptr;
    OutOfLives = nullptr;
    StartingLives = nullptr;
    HavePurchasedPremium = nullptr;
    HavePurchasedPermanentPremium = nullptr;
    OnPremiumModePurchase = nullptr;
    AddBallsToHud = nullptr;
    OpenView = nullptr;
    ShowBallMergeDialog = nullptr;
    ShakeCamera = nullptr;
    StartCentering = nullptr;
    SetCameraFloorZ = nullptr;
    SetCameraFlyBlend = nullptr;
    DetonatePortalEnd = nullptr;
    ShakePhone = nullptr;
    ReportAppsflyer = nullptr;
    LogEventTwice = nullptr;
}

}  // namespace game
