/*
 * Works out the price factor of a revive, whether a free one is available, and whether two windows
 * of days are still open. Events drive the state: a grant stores its start time and resets the
 * counters, and entering a level resets the counters alone. The queries compare the stored start
 * with RunClock::Now. The counters are static and live in memory, while the start times are kept
 * through EncodeConfig.
 */
#include "run/InSituResurrectionDataModule.h"

#include <cmath>

#include "ball/props/PropUtil.h"
#include "engine/runtime/Numeric.h"
#include "engine/runtime/TimeSpan.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "persistence/EncodeConfig.h"
#include "run/RunClock.h"

namespace game {
namespace {

// The end of a window of days from a stored start. An unreadable start counts as long over,
// and says so: a damaged entry must neither grant nor keep a benefit.
std::optional<engine::DateTime> EndOf(EncodeConfig::Key key, double days) {
    const auto start = RunClock::ParseWindowStart(EncodeConfig::GetConfigUnecode(key, ""), EncodeConfig::NameOf(key));
    if (!start) {
        return std::nullopt;
    }
    return *start + engine::TimeSpan::FromDays(days);
}

// start <= now <= end, on the UTC clock.
bool WithinDaysOf(EncodeConfig::Key key, double days) {
    const auto end = EndOf(key, days);
    if (!end) {
        return false;
    }
    const engine::DateTime now = RunClock::Now();
    // Subtracting the days again gives back the start, so the entry is read once. With a start on
    // day 10 and 14 days, day 10 to day 24 count, both ends included; a clock set to before day 10
    // answers false.
    return *end - engine::TimeSpan::FromDays(days) <= now && now <= *end;
}

}  // namespace

void InSituResurrectionDataModule::SubscribeEvents(EventDispatcher& dispatcher) {
    dispatcher.AddListener(LocalMessageType::CC_ENTER_LEVEL, this);
    dispatcher.AddListener(LocalMessageType::CC_PROP_REFRESH, this);
    dispatcher.AddListener(LocalMessageType::CC_CHANGE_TIME_FORWARD, this);
}

void InSituResurrectionDataModule::HandleEvent(const EventMessage& message) {
    switch (static_cast<LocalMessageType>(message.id)) {
        case LocalMessageType::CC_PROP_REFRESH: {
            const int32_t* prop = message.PayloadIf<int32_t>();
            if (prop != nullptr && *prop == PropUtil::ID_REVIVE_PRIVILEGE) {
                m_reviveCount = 0;
                m_privilegeRevivesLeft = 2;
                // A new grant overwrites the start, so windows do not add up: granted on day 0 and
                // again on day 10, the privilege ends on day 24, not 28.
                EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_REVIVE_PRIVILEGE_PURCHASE_TIME,
                                               RunClock::NowText());
            }
            break;
        }
        case LocalMessageType::CC_CHANGE_TIME_FORWARD:
            PropUtil::Set_Revive_Privilege(0);
            break;
        case LocalMessageType::CC_ENTER_LEVEL:
            m_reviveCount = 0;
            m_privilegeRevivesLeft = 2;
            break;
        default:
            break;
    }
}

int32_t InSituResurrectionDataModule::GetPriceMultiplier() {
    // Counts 0, 1, 2 and 3 give 1, 2, 4 and 8.
    return engine::FloatToInt(static_cast<float>(std::pow(2.0, static_cast<double>(m_reviveCount))));
}

bool InSituResurrectionDataModule::HasRevivePrivilege() {
    const std::string text = EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_REVIVE_PRIVILEGE_PURCHASE_TIME, "");
    if (PropUtil::getPropCount(PropUtil::ID_REVIVE_PRIVILEGE) < 1 || text.empty()) {
        return false;
    }
    if (WithinDaysOf(EncodeConfig::Key::KEY_REVIVE_PRIVILEGE_PURCHASE_TIME, kPrivilegeDays)) {
        return true;
    }
    // Reached for an unreadable start or one in the future as well as for an expired one, and the
    // prop is removed each time. An empty entry returns earlier and leaves the prop alone.
    PropUtil::Set_Revive_Privilege(0);
    return false;
}

bool InSituResurrectionDataModule::CheckRevivePrivilege() {
    // With no free revives left the window is not looked at, so an expired privilege is not
    // cleared by this call.
    return m_privilegeRevivesLeft > 0 && HasRevivePrivilege();
}

bool InSituResurrectionDataModule::IsWithinDaysOfInstall() {
    return WithinDaysOf(EncodeConfig::Key::KEY_NEW_VERSION_INSTALL_TIME, kInstallWindowDays);
}

std::optional<engine::DateTime> InSituResurrectionDataModule::PrivilegeEnd() {
    return EndOf(EncodeConfig::Key::KEY_REVIVE_PRIVILEGE_PURCHASE_TIME, kPrivilegeDays);
}

std::optional<engine::DateTime> InSituResurrectionDataModule::InstallWindowEnd() {
    return EndOf(EncodeConfig::Key::KEY_NEW_VERSION_INSTALL_TIME, kInstallWindowDays);
}

void InSituResurrectionDataModule::ResetForTests() {
    m_reviveCount = 0;
    m_privilegeRevivesLeft = 2;
    m_isInteractive = true;
}

}  // namespace game
