/*
 * Rolls at a fixed factor and, on a collision death, hides the model and plays a burst once.
 */
#include "ball/variants/SnowBall.h"

#include "ball/BallChildMap.h"
#include "ball/variants/VariantSupport.h"
#include "engine/scene/ParticleSystem.h"

namespace game {

void SnowBall::Initialize() {
    const BallChildMap map(m_ballObject.Get());
    BindBallGroups(map);
    m_rotationSpeed = RotationSpeed;
    m_isDeadEffectPlayed = false;
    m_deadEffect = map.ComponentOf<engine::ParticleSystem>("Tx_Dead");
    // Kept out of view until OnDeathUpdate shows it.
    variant::HidePart(variant::ObjectOf(m_deadEffect));
}

void SnowBall::OnDeathEnter(DeathType /*deathType*/) {
    PostBallDied();
}

void SnowBall::OnDeathUpdate(DeathType deathType) {
    // Death updates can repeat, so the flag lets the burst start once per set-up; Initialize
    // clears it.
    if (deathType != DeathType::COLLIDE || m_isDeadEffectPlayed) {
        return;
    }
    variant::HidePart(Poly());
    variant::ShowPart(variant::ObjectOf(m_deadEffect));
    variant::Play(m_deadEffect);
    m_isDeadEffectPlayed = true;
}

void SnowBall::ShowCloneBall(engine::GameObject* obj) {
    BallBase::ShowCloneBall(obj);
    variant::SetUniformScale(obj, CloneScale);
}

}  // namespace game
