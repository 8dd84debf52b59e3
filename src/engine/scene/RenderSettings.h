#pragma once
#include "engine/scene/Math3D.h"

namespace engine {

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

// The scene's render settings: fog and ambient light. Headless they are only kept.
class RenderSettings {
public:
    static inline bool fog = false;
    static inline FogMode fogMode = FogMode::Linear;
    static inline Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    static inline float fogStartDistance = 0.0f;
    static inline float fogEndDistance = 300.0f;
    static inline float fogDensity = 0.01f;
    static inline Color ambientLight{0.2f, 0.2f, 0.2f, 1.0f};

    static void ResetForTests();  // every setting back to its default
};

}  // namespace engine
