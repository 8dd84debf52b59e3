#pragma once
#include "ball/BallBase.h"
#include "engine/scene/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// The snow ball: rolls at twice the speed factor, stays where a collision killed it and swaps its
// model for a burst, and draws its clone at three quarters of its size.
class SnowBall final : public BallBase {
public:
    void Initialize() override;
    void OnDeathEnter(DeathType deathType) override;
    void OnDeathUpdate(DeathType deathType) override;
    bool DeadToNotDrop() override { return true; }
    void HandleProp(std::string_view /*name*/, PropState /*state*/) override {}
    void ShowCloneBall(engine::GameObject* obj) override;

    engine::Ref<engine::ParticleSystem> m_deadEffect;
    bool m_isDeadEffectPlayed = false;

    static constexpr float RotationSpeed = 2.0f;
    static constexpr float CloneScale = 0.75f;
};

}  // namespace game
