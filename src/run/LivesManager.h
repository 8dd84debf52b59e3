#pragma once
#include <cstdint>
#include <string>

namespace game {

// The rules of the player's lives (balls): how many are left, being out of them (never with
// premium), taking one when a run is lost, giving them, and a timed recharge whose state survives
// restarts of the app. The count itself is the ball prop of the prop store. Static only.
class LivesManager {
public:
    static constexpr int32_t MaximumLives = 9999999;
    static int32_t StartingLives();  // the game manager's tunable, read once

    static int32_t LivesLeft();
    static std::string LivesLeftAsString() { return std::to_string(LivesLeft()); }
    static bool OutOfLives();
    static bool HasALife() { return !OutOfLives(); }
    static bool LivesAreRechargingNow();
    static void TakeLife();  // never below 0
    static void RechargeLives(int32_t count);
    static void StartLivesRecharging();
    // Both queries answer true once the running recharge has lasted the interval; they leave it
    // open, so lives not yet granted (a page closed, the app quit) are still due at the next check.
    static bool LivesHaveRecharged(float seconds, float& remaining);  // starts one when none runs
    static bool LivesHaveRecharged(float seconds);
    static bool HasCompletedRecharge(float seconds);  // never starts one
    static void CloseRecharge();  // its lives are granted: the next query starts a new one
    static void EnsureRechargeValues();

    static void ResetForTests();  // the persisted values are read again on next use
};

}  // namespace game
