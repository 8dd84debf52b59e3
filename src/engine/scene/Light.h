/*
 * Holds a light's settings as plain public fields with defaults, and lists the names of the light
 * kinds for the enum-name macro.
 */
#pragma once
#include "engine/runtime/EnumNames.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math3D.h"

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2, Area = 3 };

// A light's settings; nothing is lit headless.
class Light : public ComponentOf<Light> {
public:
    LightType type = LightType::Point;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;
    // -1 has every bit set, so the default mask excludes nothing.
    int32_t cullingMask = -1;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::LightType, Spot, Directional, Point, Area)
