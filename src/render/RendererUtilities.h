#pragma once
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Material.h"
#include "engine/scene/Math3D.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Transform.h"

namespace game {

// One shader value on one renderer, without touching the material it shares: through one
// property block reused for every call, so a call allocates nothing once the renderer's
// overrides are known.
class MaterialBlockUtils {
public:
    static void SetFloat(engine::Renderer& renderer, std::string_view property, float value);
    static void SetColor(engine::Renderer& renderer, std::string_view property, engine::Color value);
    static float GetFloat(const engine::Renderer& renderer, std::string_view property);  // the shared material's
    static engine::Color GetColor(const engine::Renderer& renderer, std::string_view property);
};

// Reads, sets or shifts the texture offset of a renderer's shared material (every renderer that
// uses the material changes with it). An absent renderer or transform does nothing; a
// transform's own renderer is used.
class SmartRenderer {
public:
    static engine::Vector2 GetUV(const engine::Renderer* renderer, std::string_view property);  // (0, 0) when absent
    static engine::Vector2 GetUV(const engine::Transform* transform, std::string_view property);
    static void SetUV(engine::Renderer* renderer, float u, float v, std::string_view property);
    static void SetUV(engine::Transform* transform, float u, float v, std::string_view property);
    static void SetU(engine::Renderer* renderer, float u, std::string_view property);
    static void SetU(engine::Transform* transform, float u, std::string_view property);
    static void SetV(engine::Renderer* renderer, float v, std::string_view property);
    static void SetV(engine::Transform* transform, float v, std::string_view property);
    static void ShiftUV(engine::Renderer* renderer, float du, float dv, std::string_view property);
    static void ShiftUV(engine::Transform* transform, float du, float dv, std::string_view property);
    static void ShiftU(engine::Renderer* renderer, float du, std::string_view property);
    static void ShiftU(engine::Transform* transform, float du, std::string_view property);
    static void ShiftV(engine::Renderer* renderer, float dv, std::string_view property);
    static void ShiftV(engine::Transform* transform, float dv, std::string_view property);
    static void SetVShiftU(engine::Renderer* renderer, float du, float v, std::string_view property);
    static void SetUShiftV(engine::Renderer* renderer, float u, float dv, std::string_view property);
    // The transform's own renderer, else the first among its descendants; logged when none.
    static engine::Renderer* GetRenderer(engine::Transform* transform);
};

// A component with no state and no behaviour.
class BackGroundManager : public engine::ComponentOf<BackGroundManager> {};

}  // namespace game
