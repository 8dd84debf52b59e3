/*
 * Eases an object to a target position: Begin aims and enables the spring, then Update closes part
 * of the remaining distance each frame until it snaps onto the target.
 */
#include "engine/ui/SpringPosition.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UIToolkit.h"

namespace engine {

SpringPosition* SpringPosition::Begin(GameObject* go, Vector3 position, float springStrength) {
    SpringPosition* spring = go->GetComponent<SpringPosition>();
    if (spring == nullptr) {
        spring = go->AddComponent<SpringPosition>();
    }
    spring->target = position;
    spring->strength = springStrength;
    spring->onFinished = nullptr;
    spring->SetEnabled(true);
    return spring;
}

void SpringPosition::Update() {
    if (!UIToolkit::Running()) {
        return;
    }
    const float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    const float perMillisecond = std::clamp(0.001f * strength, 0.0f, 1.0f);
    // Compounding the step per millisecond keeps the motion independent of frame rate: strength 10
    // and 0.016 s give 1 - 0.99^16, about 0.15 of the distance left.
    const float share = 1.0f - std::pow(1.0f - perMillisecond, std::max(dt, 0.0f) * 1000.0f);
    Transform* t = transform();
    Vector3 after = Vector3::LerpUnclamped(t->localPosition(), target, share);
    const bool arrived = (after - target).sqrMagnitude() < 0.0001f;
    if (arrived) {
        after = target;
    }
    t->SetLocalPosition(after);
    if (arrived) {
        // Switched off before the handler runs, so a handler that calls Begin again leaves the
        // spring on.
        SetEnabled(false);
        InvokeGuarded(onFinished, "SpringPosition finished handler", this);
    }
}

}  // namespace engine
