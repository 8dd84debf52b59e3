/*
 * Exercises the static lives counter and its recharge timer against a simulated clock. The count
 * lives in the ball prop, and the start of a recharge lives in the store, so neither belongs to an
 * object a test could simply recreate. Each test therefore starts from reset statics and a fresh
 * store, moves the clock by hand and reads back the count or the seconds remaining. One premium
 * flag in the fixture feeds both the lives code and the prop code, which keeps the two in
 * agreement.
 */
#include "run/LivesManager.h"

#include <gtest/gtest.h>

#include "ball/BallExternals.h"
#include "ball/props/PropUtil.h"
#include "engine/runtime/Clock.h"
#include "run/RunCallLog.h"
#include "run/RunExternals.h"
#include "support/StoreFixture.h"

namespace {

using game::LivesManager;
using game::PropUtil;

// A profiler that may report the premium purchase.
class Profiler final : public game::IPlayerProfiler {
public:
    void OnGameplayStart() override {}
    void OnGameplayEnd() override {}
    void OnDeath() override {}
    void OnRecordingStart() override {}
    void OnTutorial() override {}
    int32_t TutorialNumber() const override { return 0; }
    int32_t GameNumber() const override { return 0; }
    bool HavePurchasedPremium() const override { return premium; }
    bool premium = false;
};

// A simulated UTC clock over a fresh store; the prop store sees the same premium flag.
class LivesManagerTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        LivesManager::ResetForTests();
        PropUtil::ResetForTests();
        game::RunExternals::ResetForTests();
        game::RunExternals::SetProfiler(&profiler);
        // Both hooks reach into this fixture: the profiler is passed by address and the lambda
        // captures this. TearDown must reset them before the fixture is destroyed.
        game::BallExternals::HavePurchasedPremium = [this] { return profiler.premium; };
        game::RunCallLog::Clear();
        SetClock(0.0);
    }
    void TearDown() override {
        game::BallExternals::ResetForTests();
        game::RunExternals::ResetForTests();
        LivesManager::ResetForTests();
        PropUtil::ResetForTests();
        StoreFixture::TearDown();
    }
    void SetClock(double seconds) {
        // Seconds count from one fixed base, not from the previous call, so SetClock(30) followed
        // by SetClock(119) lands at 119. Negative values fall before the base.
        engine::Clock::SetNowForTests(engine::DateTime(2026, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc).AddSeconds(seconds));
    }

    Profiler profiler;
};

TEST_F(LivesManagerTest, LivesAreTheBallPropAndTakingOneNeverGoesBelowZero) {
    PropUtil::Set_Ball(2);
    EXPECT_EQ(2, LivesManager::LivesLeft());
    EXPECT_EQ("2", LivesManager::LivesLeftAsString());
    LivesManager::TakeLife();
    LivesManager::TakeLife();
    EXPECT_TRUE(LivesManager::OutOfLives());
    LivesManager::TakeLife();
    EXPECT_EQ(0, LivesManager::LivesLeft());  // not -1
    LivesManager::RechargeLives(10);
    EXPECT_EQ(10, LivesManager::LivesLeft());
    EXPECT_TRUE(LivesManager::HasALife());
}

TEST_F(LivesManagerTest, APremiumPlayerIsNeverOutOfLivesAndTheCountStays) {
    PropUtil::Set_Ball(0);
    profiler.premium = true;
    EXPECT_FALSE(LivesManager::OutOfLives());
    LivesManager::TakeLife();
    LivesManager::RechargeLives(5);
    // The flag goes off before the read, so the result is the stored count. A recharge that had
    // written while premium was on would show here as 5.
    profiler.premium = false;
    EXPECT_EQ(0, LivesManager::LivesLeft());
}

TEST_F(LivesManagerTest, ARechargeRunsOverTheClockAndClosesWhenItIsGranted) {
    PropUtil::Set_Ball(0);
    // Only asking whether a recharge is complete has no side effect, while LivesHaveRecharged
    // below opens a recharge when none is running.
    EXPECT_FALSE(LivesManager::HasCompletedRecharge(120.0f));  // none runs: nothing starts
    EXPECT_FALSE(LivesManager::LivesAreRechargingNow());
    float remaining = 0.0f;
    EXPECT_FALSE(LivesManager::LivesHaveRecharged(120.0f, remaining));  // starts one
    EXPECT_FLOAT_EQ(120.0f, remaining);
    EXPECT_TRUE(LivesManager::LivesAreRechargingNow());
    EXPECT_TRUE(game::RunCallLog::Contains("GameHud.EnsureNotificationsAreSet"));

    struct Step {
        double clock;
        bool recharged;
        float remaining;
    };
    // The remaining time is 120 minus the elapsed seconds: 90 at 30 and 1 at 119. At exactly 120
    // it is 0 and the recharge already counts as complete.
    for (const Step step : {Step{30.0, false, 90.0f}, Step{119.0, false, 1.0f}, Step{120.0, true, 0.0f}}) {
        SetClock(step.clock);
        EXPECT_EQ(step.recharged, LivesManager::LivesHaveRecharged(120.0f, remaining)) << step.clock;
        EXPECT_FLOAT_EQ(step.remaining, remaining) << step.clock;
    }
    // Asking again changes nothing: the lives stay due until they are granted.
    SetClock(500.0);
    EXPECT_TRUE(LivesManager::HasCompletedRecharge(120.0f));
    EXPECT_TRUE(LivesManager::LivesHaveRecharged(120.0f, remaining));
    EXPECT_TRUE(LivesManager::LivesAreRechargingNow());
    LivesManager::CloseRecharge();  // granted
    EXPECT_FALSE(LivesManager::HasCompletedRecharge(120.0f));
    // The clock still stands at 500, so this call opens a recharge that falls due at 500 + 120 =
    // 620, the time checked last.
    EXPECT_FALSE(LivesManager::LivesHaveRecharged(120.0f, remaining));  // a new one from now
    EXPECT_FLOAT_EQ(120.0f, remaining);
    SetClock(620.0);
    EXPECT_TRUE(LivesManager::HasCompletedRecharge(120.0f));
}

TEST_F(LivesManagerTest, TheRechargeStartSurvivesARestartAndAStartInTheFutureWaitsLonger) {
    LivesManager::StartLivesRecharging();
    SetClock(60.0);
    LivesManager::ResetForTests();  // a new process reads "RIS" and "RTI" again
    float remaining = 0.0f;
    EXPECT_FALSE(LivesManager::LivesHaveRecharged(120.0f, remaining));
    // The start was at 0 and the clock is at 60, so 60 of 120 seconds remain. Had the reset lost
    // the start, a new recharge would have begun here with the full 120.
    EXPECT_FLOAT_EQ(60.0f, remaining);
    SetClock(-30.0);  // the clock was set back
    EXPECT_FALSE(LivesManager::LivesHaveRecharged(120.0f, remaining));
    // Elapsed time is -30 here, and 120 - (-30) = 150: the wait is not capped at the recharge
    // length.
    EXPECT_FLOAT_EQ(150.0f, remaining);
    LivesManager::StartLivesRecharging();  // a later death restarts it from now
    EXPECT_FALSE(LivesManager::LivesHaveRecharged(120.0f, remaining));
    EXPECT_FLOAT_EQ(120.0f, remaining);
}

}  // namespace
