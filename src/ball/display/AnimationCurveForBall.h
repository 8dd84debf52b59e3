#pragma once
#include "engine/scene/AnimationCurve.h"
#include "engine/scene/Component.h"

namespace game {

// A curve carried by a descendant of a ball template, so that the timing and shape of a ball's
// effects live in the template. Template field "keys": [[time, value, inTangent, outTangent], ...]
// (the tangents may be left out).
class AnimationCurveForBall : public engine::ComponentOf<AnimationCurveForBall> {
public:
    engine::AnimationCurve mAnimationCurve;

    static void EnsureRegistered();  // the component type and its template field, once
};

}  // namespace game
