#pragma once
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Math3D.h"

namespace engine {

// Moves its object's local position towards a target, slowing as it nears it, then disables
// itself and runs its finished handler.
class SpringPosition : public ComponentOf<SpringPosition> {
public:
    Vector3 target;
    float strength = 10.0f;
    bool updateScrollView = false;  // the toolkit's scroll views keep no bars to refresh: kept as set
    bool ignoreTimeScale = false;
    std::function<void()> onFinished;

    // The object's spring, added when missing, aimed at the position, its handler cleared, on.
    static SpringPosition* Begin(GameObject* go, Vector3 position, float springStrength);
    void Update() override;
};

}  // namespace engine
