/*
 * Binds the ball's groups and reports each death, with an extra particle burst when the default
 * ball collides.
 */
#include "ball/variants/PlainBalls.h"

#include "ball/BallChildMap.h"
#include "render/ParticleManager.h"
#include "tables/BallTables.h"

namespace game {

void PlainBall::Initialize() {
    const BallChildMap map(m_ballObject.Get());
    BindBallGroups(map);
    // Without a row the rolling factor keeps the value it had before.
    if (m_data.m_ballRow != nullptr) {
        m_rotationSpeed = m_data.m_ballRow->GetRotationSpeed();
    }
}

void PlainBall::OnDeathEnter(DeathType /*deathType*/) {
    PostBallDied();
}

void DefaultBall::OnDeathEnter(DeathType deathType) {
    if (deathType == DeathType::COLLIDE) {
        ParticleManager::Detonate(ParticleManager::Kind::Particles_PickupBig);
    }
    PlainBall::OnDeathEnter(deathType);
}

}  // namespace game
