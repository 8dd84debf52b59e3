#pragma once
#include <string>

#include "ball/BallBase.h"
#include "ball/variants/VariantSupport.h"
#include "engine/scene/Ref.h"

namespace engine {
class Material;
class ParticleSystem;
}  // namespace engine

namespace game {

class AnimationCurveForBall;

// The mummy ball: an extra life granted by the chance rule, spent on the run's first deadly
// contact through the passive shield; a start effect, a bandage scroll and the look of the draw
// while it waits; a death effect in place of the model.
class MummyBall final : public BallBase {
public:
    void Initialize() override;
    void OnRollingWating() override;
    void OnRollingEnter() override;
    void HandleProp(std::string_view propName, PropState state) override;
    bool IsCanKillBall() override { return m_hasLife; }
    bool DeadToNotDrop() override { return true; }
    void OnDeathEnter(DeathType deathType) override;
    void OnDeathUpdate(DeathType deathType) override;
    void ShowCloneBall(engine::GameObject* clone) override;
    void CloseCloneBall() override;

    int32_t m_lifeChance = 0;
    float m_shieldDuration = 0.0f;
    engine::Ref<engine::GameObject> m_roleLife;
    engine::Ref<engine::GameObject> m_roleDie;
    engine::Ref<engine::ParticleSystem> m_runParticles;
    engine::Ref<engine::ParticleSystem> m_deadParticles;
    engine::Ref<engine::ParticleSystem> m_hitParticles;
    engine::Ref<engine::ParticleSystem> m_smokeParticles;
    engine::Ref<engine::ParticleSystem> m_startSuccessParticles;
    engine::Ref<engine::ParticleSystem> m_startFailParticles;
    std::shared_ptr<engine::Material> m_bandageMaterial;
    std::shared_ptr<engine::Material> m_bandageFailMaterial;
    engine::Ref<AnimationCurveForBall> m_offsetCurve;
    bool m_hasLife = false;
    std::string m_stateKey;
    variant::BallRandom m_random;
    float m_bandageTime = 0.0f;
    bool m_revealDone = false;
    bool m_deathEffectShown = false;
    engine::Ref<engine::GameObject> m_cloneRoleLife;
    engine::Ref<engine::GameObject> m_cloneRoleDie;
    engine::Ref<engine::GameObject> m_cloneRunObject;

private:
    void ShowLookOfTheDraw();
};

}  // namespace game
