/*
 * Supplies the frame time, from the engine while no hook is set, and clears the hooks; a hook
 * added to the struct needs its own line in the reset, or it outlives it.
 */
#include "render/DisplayExternals.h"

#include "engine/scene/Time.h"

namespace game {

float DisplayExternals::DeltaTime() {
    return SmoothedDeltaTime ? SmoothedDeltaTime() : engine::Time::smoothDeltaTime();
}

void DisplayExternals::ResetForTests() {
    GetGeo = nullptr;
    GiveGeo = nullptr;
    HasTemplate = nullptr;
    PrefabNameText = nullptr;
    CurrentWorldThemeNumber = nullptr;
    HudCounter = nullptr;
    SmoothedDeltaTime = nullptr;
}

}  // namespace game
