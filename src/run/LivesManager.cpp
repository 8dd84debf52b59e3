/*
 * Counts lives through the ball prop and times a recharge with a persisted flag and start time. A
 * recharge runs from StartLivesRecharging through the queries to CloseRecharge; the queries grant
 * nothing, so the caller adds the lives with RechargeLives and then closes it. The persisted
 * values are created on first use.
 */
#include "run/LivesManager.h"

#include <memory>

#include "engine/runtime/Numeric.h"

#include "ball/props/PropUtil.h"
#include "persistence/Persistant.h"
#include "persistence/PersistantDateTime.h"
#include "run/RunExternals.h"
#include "run/RunTuning.h"

namespace game {
namespace {

struct RechargeValues {
    Persistant::Bool recharging{"RIS", "Is Recharging"};
    Persistant::DateTime startTime{"RTI", "Recharge Start Time"};
};

std::unique_ptr<RechargeValues>& Values() {
    static std::unique_ptr<RechargeValues> values;
    return values;
}

// Do not keep the reference: ResetForTests destroys the object behind it.
RechargeValues& Recharge() {
    LivesManager::EnsureRechargeValues();
    return *Values();
}

bool Premium() {
    return RunExternals::Profiler().HavePurchasedPremium();
}

}  // namespace

int32_t LivesManager::StartingLives() {
    static const int32_t starting = RunTuning::StartingLives;
    return starting;
}

void LivesManager::EnsureRechargeValues() {
    if (!Values()) {
        Values() = std::make_unique<RechargeValues>();
    }
}

int32_t LivesManager::LivesLeft() {
    EnsureRechargeValues();
    return PropUtil::Get_Ball();
}

bool LivesManager::OutOfLives() {
    if (Premium()) {
        return false;
    }
    EnsureRechargeValues();
    return PropUtil::Get_Ball() < 1;
}

bool LivesManager::LivesAreRechargingNow() {
    return Recharge().recharging.Get();
}

// Taking a life at 0 keeps 0: a count below 0 would ask for more than one recharge to play again.
void LivesManager::TakeLife() {
    const int32_t count = PropUtil::Get_Ball();
    PropUtil::Set_Ball(count > 0 ? count - 1 : 0);
}

void LivesManager::RechargeLives(int32_t count) {
    // Near the top of the range the sum stops at the limit; wrapping to a negative count would
    // make OutOfLives true.
    PropUtil::Set_Ball(engine::SaturatingAdd(PropUtil::Get_Ball(), count));
}

void LivesManager::StartLivesRecharging() {
    RechargeValues& values = Recharge();
    // The start is written before the flag, so the flag is not raised over an old start time. A
    // call during a recharge begins it anew.
    values.startTime.SetAsNow();
    values.recharging.Set(true);
    RunExternals::Hud().EnsureNotificationsAreSet();
}

bool LivesManager::LivesHaveRecharged(float seconds, float& remaining) {
    RechargeValues& values = Recharge();
    if (!values.recharging.Get()) {
        StartLivesRecharging();
        remaining = seconds;
        return false;
    }
    // For 600 seconds, 450 elapsed leave 150 and false; 700 elapsed leave -100 and true, so
    // remaining can be negative.
    remaining = seconds - values.startTime.GetSecondsSinceNow();
    return remaining <= 0.0f;
}

bool LivesManager::LivesHaveRecharged(float seconds) {
    float remaining = 0.0f;
    return LivesHaveRecharged(seconds, remaining);
}

bool LivesManager::HasCompletedRecharge(float seconds) {
    RechargeValues& values = Recharge();
    // The flag must be tested too, since CloseRecharge leaves the old start time in place and it
    // would soon look complete.
    return values.recharging.Get() && seconds - values.startTime.GetSecondsSinceNow() <= 0.0f;
}

void LivesManager::CloseRecharge() {
    Recharge().recharging.Set(false);
}

void LivesManager::ResetForTests() {
    Values().reset();
}

}  // namespace game
