#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ImageEffect.h"
#include "engine/scene/Ref.h"

namespace game {

// The full-screen effects of the world themes, on the main camera: for each effect the sets of
// effect components that make it up, chosen in the scene, one for high-end and one for low-end
// devices. Only the low-end sets are ever switched on (on Low and High quality alike).
class CameraPostEffectManager : public engine::ComponentOf<CameraPostEffectManager> {
public:
    using EffectSet = std::vector<engine::Ref<engine::ImageEffect>>;

    void TurnOff();  // every component of all seven sets disabled
    void TurnOnFilmGrain();
    void TurnOnGreenMonitor();
    void TurnOnRetro();
    void TurnOnColorMonitor();  // with the values of the current theme
    void ActivateEffect();      // a shake's effect: changes nothing visible

    EffectSet HighEndPostEffectFilmGrainComponents;
    EffectSet LowEndPostEffectFilmGrainComponents;
    EffectSet HighEndPostEffectRetroComponents;
    EffectSet LowEndPostEffectRetroComponents;
    EffectSet HighEndPostEffectGreenMonitorComponents;
    EffectSet LowEndPostEffectGreenMonitorComponents;
    EffectSet HighEndPostEffectColorMonitorComponents;

private:
    static void SetEnabled(const EffectSet& set, bool enabled);
};

}  // namespace game
