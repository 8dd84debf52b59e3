#pragma once
#include "ball/BallBase.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animation;
class ParticleSystem;
}  // namespace engine

namespace game {

// The pumpkin ball: a shell that takes one deadly contact per set-up through the passive
// shield, a run effect on high-quality devices and a death burst in place of the model.
class NanguaBall final : public BallBase {
public:
    void Initialize() override;
    void HandleProp(std::string_view name, PropState state) override;
    bool IsCanKillBall() override { return m_hasShield; }
    void OnDeathEnter(DeathType deathType) override;
    bool DeadToNotDrop() override { return true; }
    void ShowCloneBall(engine::GameObject* obj) override;
    void CloseCloneBall() override;
    void DestroyLocal() override;

    float m_shieldDuration = 0.0f;
    engine::Ref<engine::Animation> m_pumpkinAnimation;
    engine::Ref<engine::Animation> m_cloneAnimation;
    engine::Ref<engine::ParticleSystem> m_runParticles;
    engine::Ref<engine::ParticleSystem> m_hitParticles;
    engine::Ref<engine::ParticleSystem> m_deadParticles;
    engine::Ref<engine::ParticleSystem> m_cloneRunParticles;
    engine::Ref<engine::ParticleSystem> m_cloneHitParticles;
    bool m_hasShield = false;
    bool m_isHighQuality = false;

    static constexpr float RotationSpeed = 1.5f;
};

}  // namespace game
