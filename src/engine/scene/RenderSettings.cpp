/*
 * Puts the static fog and ambient light settings back to the values their declarations start with.
 */
#include "engine/scene/RenderSettings.h"

namespace engine {

void RenderSettings::ResetForTests() {
    fog = false;
    fogMode = FogMode::Linear;
    fogColor = Color{0.5f, 0.5f, 0.5f, 1.0f};
    fogStartDistance = 0.0f;
    fogEndDistance = 300.0f;
    fogDensity = 0.01f;
    ambientLight = Color{0.2f, 0.2f, 0.2f, 1.0f};
}

}  // namespace engine
