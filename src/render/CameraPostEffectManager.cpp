/*
 * Switches the camera's effects by enabling or disabling whole sets of components at a time. Each
 * TurnOn method touches just its own effect's sets and leaves the others as they are, so a caller
 * that moves from one look to another has to call TurnOff in between. The colour monitor also
 * takes its values from the theme number, read through DisplayExternals at the moment it is turned
 * on.
 */
#include "render/CameraPostEffectManager.h"

#include "diagnostics/DeviceQualityChecker.h"
#include "render/DisplayExternals.h"
#include "render/ScreenEffects.h"

namespace game {
namespace {

// With a quality that is neither Low nor High this is false, and film grain, green monitor and
// colour monitor are then switched off rather than left as they were.
bool LowEndOrBetter() {
    return DeviceQualityChecker::QualityIsLow() || DeviceQualityChecker::QualityIsHigh();
}

struct MonitorValues {
    int32_t theme;
    engine::Color color;
    float green;
    float background;
    float effect;
};

// The colour monitor's look per theme number; other themes keep the values they had.
constexpr MonitorValues kMonitorValues[] = {
    {16, {1.0f, 189.0f / 255.0f, 0.0f, 1.0f}, 0.43f, 0.0f, 0.679f},
    {17, {1.0f, 0.0f, 0.0f, 1.0f}, 0.43f, 0.0f, 0.679f},
    {19, {1.0f, 142.0f / 255.0f, 0.0f, 1.0f}, 0.43f, 0.0f, 0.679f},
    {20, {1.0f, 79.0f / 255.0f, 0.0f, 1.0f}, 0.43f, 0.0f, 0.75f},
    {22, {1.0f, 207.0f / 255.0f, 122.0f / 255.0f, 1.0f}, 0.5f, 0.054f, 0.5f},
};

// Theme 17 gives pure red with the intensities 0.43, 0 and 0.679. Theme 18 has no row, so the loop
// runs out and the monitor is left untouched; the same goes for 0, the number read while no theme
// hook is set.
void ApplyThemeValues(ColorMonitor& monitor, int32_t theme) {
    for (const MonitorValues& values : kMonitorValues) {
        if (values.theme == theme) {
            monitor.m_color = values.color;
            monitor.GreenIntensity = values.green;
            monitor.BackgroundIntensity = values.background;
            monitor.EffectIntensity = values.effect;
            return;
        }
    }
}

}  // namespace

// Empty references in a set are passed over.
void CameraPostEffectManager::SetEnabled(const EffectSet& set, bool enabled) {
    for (const auto& effect : set) {
        if (effect) {
            effect->SetEnabled(enabled);
        }
    }
}

void CameraPostEffectManager::TurnOff() {
    for (const EffectSet* set : {&HighEndPostEffectFilmGrainComponents, &LowEndPostEffectFilmGrainComponents,
                                 &HighEndPostEffectRetroComponents, &LowEndPostEffectRetroComponents,
                                 &HighEndPostEffectGreenMonitorComponents, &LowEndPostEffectGreenMonitorComponents,
                                 &HighEndPostEffectColorMonitorComponents}) {
        SetEnabled(*set, false);
    }
}

void CameraPostEffectManager::TurnOnFilmGrain() {
    SetEnabled(HighEndPostEffectFilmGrainComponents, false);
    SetEnabled(LowEndPostEffectFilmGrainComponents, LowEndOrBetter());
}

void CameraPostEffectManager::TurnOnGreenMonitor() {
    SetEnabled(HighEndPostEffectGreenMonitorComponents, false);
    SetEnabled(LowEndPostEffectGreenMonitorComponents, LowEndOrBetter());
}

// Kept as it always was: the low-end retro set is disabled whatever the quality, so a retro
// theme shows no retro component.
void CameraPostEffectManager::TurnOnRetro() {
    SetEnabled(HighEndPostEffectRetroComponents, false);
    SetEnabled(LowEndPostEffectRetroComponents, false);
}

void CameraPostEffectManager::TurnOnColorMonitor() {
    if (!LowEndOrBetter()) {
        SetEnabled(HighEndPostEffectColorMonitorComponents, false);
        return;
    }
    const int32_t theme = DisplayExternals::ThemeNumber();
    for (const auto& effect : HighEndPostEffectColorMonitorComponents) {
        if (!effect) {
            continue;
        }
        // The values are written while the effect is off, so it comes on with them in place. A
        // member of the set that is not a ColorMonitor is still switched off and on, but gets no
        // values.
        effect->SetEnabled(false);
        if (auto* monitor = dynamic_cast<ColorMonitor*>(effect.Get())) {
            ApplyThemeValues(*monitor, theme);
        }
        effect->SetEnabled(true);
    }
}

// A shake with the effect flag adds nothing on any quality.
void CameraPostEffectManager::ActivateEffect() {}

}  // namespace game
