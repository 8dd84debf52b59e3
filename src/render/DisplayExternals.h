#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Math3D.h"
#include "engine/scene/Transform.h"

namespace game {

// What the camera, the effects and the display utilities ask of higher areas: the geometry
// pools, the design of the current world, the HUD counters and the run's smoothed frame time.
// The owners set these at start-up; unset, each answers as an absent owner would (no geometry,
// theme 0, no counter, the engine's smoothed frame time).
struct DisplayExternals {
    // The geometry pools, by pool type and template name (the pools' PrefabType and PrefabName values).
    static inline std::function<engine::Transform*(int32_t prefabType, int32_t prefabName)> GetGeo;
    static inline std::function<void(engine::Transform* instance, int32_t prefabType, int32_t prefabName,
                                     bool hide)>
        GiveGeo;
    static inline std::function<bool(int32_t prefabType, int32_t prefabName)> HasTemplate;
    static inline std::function<std::string(int32_t prefabName)> PrefabNameText;  // the member name

    static inline std::function<int32_t()> CurrentWorldThemeNumber;  // from 1
    static inline std::function<engine::Transform*(int32_t type)> HudCounter;  // 0 crowns, 1 balls, 2 shields
    static inline std::function<float()> SmoothedDeltaTime;  // the run's 20-frame average

    static engine::Transform* Geo(int32_t prefabType, int32_t prefabName) {
        return GetGeo ? GetGeo(prefabType, prefabName) : nullptr;
    }
    static void Give(engine::Transform* instance, int32_t prefabType, int32_t prefabName, bool hide) {
        if (GiveGeo) {
            GiveGeo(instance, prefabType, prefabName, hide);
        }
    }
    static bool Has(int32_t prefabType, int32_t prefabName) {
        return HasTemplate && HasTemplate(prefabType, prefabName);
    }
    static std::string NameOf(int32_t prefabName) {
        return PrefabNameText ? PrefabNameText(prefabName) : std::to_string(prefabName);
    }
    static int32_t ThemeNumber() { return CurrentWorldThemeNumber ? CurrentWorldThemeNumber() : 0; }
    static engine::Transform* Counter(int32_t type) { return HudCounter ? HudCounter(type) : nullptr; }
    static float DeltaTime();

    static void ResetForTests();  // every hook unset
};

// Visits every component T of the object and of all below it, depth first, inactive ones too,
// without building a list: the display does this on frames that must not allocate.
template <class T, class F>
void ForEachInTree(engine::Transform* root, F&& visit) {
    if (root == nullptr) {
        return;
    }
    root->gameObject()->ForEachComponent<T>(visit);
    for (int32_t i = 0; i < root->childCount(); ++i) {
        ForEachInTree<T>(root->GetChild(i), visit);
    }
}

// The pool types that the display uses, as the pools number them.
struct DisplayPrefabType {
    static constexpr int32_t Pickup = 2;
    static constexpr int32_t Particles = 6;
    static constexpr int32_t Midground = 9;
};

}  // namespace game
