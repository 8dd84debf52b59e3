#pragma once
#include <cmath>

#include "engine/runtime/Numeric.h"

namespace game::mathutils {

// The engine's general approximate equality: |b - a| < max(1e-6 * max(|a|, |b|), 8 * epsilon).
inline bool Approximately(float a, float b) {
    float larger = std::fabs(a) > std::fabs(b) ? std::fabs(a) : std::fabs(b);
    float tolerance = 0.000001f * larger;
    float floor = 8.0f * engine::FloatEpsilon;
    return std::fabs(b - a) < (tolerance > floor ? tolerance : floor);
}

}  // namespace game::mathutils
