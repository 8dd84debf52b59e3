#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace game {

// Wiggles its object about the screen axis for a moment every two seconds, to draw the eye to a
// button; it owns the object's local rotation while it runs.
class LocalLumbrelPlayShakeMono : public engine::ComponentOf<LocalLumbrelPlayShakeMono> {
public:
    static constexpr float kShakeSeconds = 0.7853982f;  // a quarter turn of the wiggle's phase
    static constexpr float kCycleSeconds = 2.0f;

    void Start() override;
    void Update() override;

    float timer = 0.0f;

private:
    engine::Ref<engine::Transform> m_transform;
};

}  // namespace game
