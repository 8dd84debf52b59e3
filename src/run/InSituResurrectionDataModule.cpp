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

// start <= now <= start + days, on the UTC clock; false without a readable start.
bool WithinDaysOf(EncodeConfig::Key key, double days) {
    const auto start = RunClock::Parse(EncodeConfig::GetConfigUnecode(key, ""));
    if (!start) {
        return false;
    }
    const engine::DateTime now = RunClock::Now();
    return *start <= now && now <= *start + engine::TimeSpan::FromDays(days);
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
    return engine::FloatToInt(static_cast<float>(std::pow(2.0, static_cast<double>(m_reviveCount))));
}

bool InSituResurrectionDataModule::HasRevivePrivilege() {
    const std::string text = EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_REVIVE_PRIVILEGE_PURCHASE_TIME, "");
    if (PropUtil::getPropCount(PropUtil::ID_REVIVE_PRIVILEGE) < 1 || text.empty()) {
        return false;
    }
    if (!RunClock::Parse(text)) {
        return false;  // an unreadable grant time proves no expiry: the prop stays
    }
    if (WithinDaysOf(EncodeConfig::Key::KEY_REVIVE_PRIVILEGE_PURCHASE_TIME, 14.0)) {
        return true;
    }
    PropUtil::Set_Revive_Privilege(0);
    return false;
}

bool InSituResurrectionDataModule::CheckRevivePrivilege() {
    return m_privilegeRevivesLeft > 0 && HasRevivePrivilege();
}

bool InSituResurrectionDataModule::IsWithinDaysOfInstall() {
    return WithinDaysOf(EncodeConfig::Key::KEY_NEW_VERSION_INSTALL_TIME, 3.0);
}

void InSituResurrectionDataModule::ResetForTests() {
    m_reviveCount = 0;
    m_privilegeRevivesLeft = 2;
    m_isInteractive = true;
}

}  // namespace game
