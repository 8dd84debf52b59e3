/*
 * Carries the debug panel's values between its controls and DebugSettings. SetUp fills the
 * controls from the switches, the page then writes the user's input into them, and OnClickApply
 * pushes everything out at once.
 */
#include "diagnostics/DebugView.h"

#ifndef NDEBUG
#include "diagnostics/DebugSettings.h"
#include "engine/runtime/Parse.h"
#include "engine/scene/Time.h"
#include "foundation/Singleton.h"
#include "framework/ResourceCache.h"
#include "tables/ConfigTables.h"

namespace game {

void DebugView::SetUp() {
    controls.DebugLog = DebugSettings::GetLogSwitch();
    controls.NotDeath = DebugSettings::GetNoDeathSwitch();
    controls.LevelUnlock = DebugSettings::GetLockSwitch();
    controls.DebugDeath100 = DebugSettings::GetProgressSwitch();
    controls.DisableInterstitial = DebugSettings::GetInterstitialSwitch();
    controls.DisableNeitui = DebugSettings::GetPromoSwitch();
    controls.DisableSupersonic = DebugSettings::GetAdNetworkSwitch();
    // AddProp and ChangeRole are not filled here, as their starting state comes from the template.
    controls.ID.clear();
    controls.Num.clear();
    controls.DebugSpeed.clear();
}

// A speed the filter let through but that is no number, or a negative one, keeps the default.
void DebugView::OnClickApply() {
    DebugSettings::SetLogSwitch(controls.DebugLog);
    DebugSettings::SetNoDeathSwitch(controls.NotDeath);
    DebugSettings::SetLockSwitch(controls.LevelUnlock);
    DebugSettings::SetProgressSwitch(controls.DebugDeath100);
    DebugSettings::SetInterstitialSwitch(controls.DisableInterstitial);
    DebugSettings::SetPromoSwitch(controls.DisableNeitui);
    DebugSettings::SetAdNetworkSwitch(controls.DisableSupersonic);
    DebugSettings::m_changeRole = controls.ChangeRole;
    // Each apply with the box ticked grants 1000 of every configured prop again.
    if (controls.AddProp && AddProp) {
        for (const PropRow* row : Singleton<ConfigTables>::GetInstance().GetPropConfig().GetAll()) {
            AddProp(row->GetId(), kPropGrant);
        }
    }
    DebugSettings::GrantPrize(controls.ID, controls.Num);
    float speed = kDefaultSpeed;
    // Empty text gives 1.25, as does "-2", while "0" is accepted and stops scaled time. The
    // default is set again inside because the parser or a negative number may have changed speed.
    if (!controls.DebugSpeed.empty() && (!engine::TryParseFloat(controls.DebugSpeed, speed) || speed < 0.0f)) {
        speed = kDefaultSpeed;
    }
    engine::Time::timeScale = speed;
}

void DebugView::OnClickClose() {
    ResourceCache::Unload({kTemplatePath});
}

}  // namespace game
#endif
