/*
 * Applies the switches whose change reaches beyond their own field: to the game log, to the run
 * through a hook, or to the stored preferences.
 */
#include "diagnostics/DebugSettings.h"

#include <string>

#include "engine/store/KeyValueStore.h"
#include "foundation/GameLog.h"

namespace game {

void DebugSettings::SetLogSwitch(bool on) {
    LogSwitch = on;
    GameLog::m_enabled = on;
}

void DebugSettings::SetNoDeathSwitch(bool on) {
    NoDeathSwitch = on;
    // Without the hook the switch is only remembered; setting the hook later does not replay it.
    if (SetGameNotDeath) {
        SetGameNotDeath(on);
    }
}

bool DebugSettings::GetPromoSwitch() {
    // Stored as an integer; a missing key reads as off.
    return engine::PlayerPrefs::GetInt(kPromoKey, 0) != 0;
}

void DebugSettings::SetPromoSwitch(bool on) {
    engine::PlayerPrefs::SetInt(kPromoKey, on ? 1 : 0);
}

bool DebugSettings::GetAdNetworkSwitch() {
    return engine::PlayerPrefs::GetInt(kAdNetworkKey, 0) != 0;
}

void DebugSettings::SetAdNetworkSwitch(bool on) {
    engine::PlayerPrefs::SetInt(kAdNetworkKey, on ? 1 : 0);
}

void DebugSettings::GrantPrize(std::string_view id, std::string_view count) {
    if (id.empty() || count.empty() || !SendPrize) {
        return;
    }
    // Id "7" and count "100" are sent as "-1|7|100".
    SendPrize("-1|" + std::string(id) + "|" + std::string(count));
}

void DebugSettings::ResetForTests() {
    // Only values in memory are reset; the two stored switches keep theirs.
    IsRelease = true;
    LogSwitch = false;
    NoDeathSwitch = false;
    LockSwitch = false;
    ProgressSwitch = false;
    InterstitialSwitch = false;
    m_changeRole = false;
    SetGameNotDeath = nullptr;
    SendPrize = nullptr;
}

}  // namespace game
