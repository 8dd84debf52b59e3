#include "render/effects/ParticleRecycler.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/ParticleEmitter.h"
#include "render/effects/Firework.h"

namespace game {

void ParticleRecycler::Initialize(int32_t poolName) {
    m_poolName = poolName;
    if (!m_lifeTimer) {
        m_lifeTimer.emplace(WorkOutLifetime());
    }
    m_isActive = true;
    m_isRecycled = false;
}

float ParticleRecycler::WorkOutLifetime() const {
    const auto emitters = gameObject()->GetComponentsInChildren<engine::ParticleEmitter>(true);
    if (!emitters.empty()) {
        float longest = emitters.front()->maxEnergy;
        for (const engine::ParticleEmitter* emitter : emitters) {
            longest = std::max(longest, emitter->maxEnergy);
        }
        return longest;
    }
    const auto fireworks = gameObject()->GetComponentsInChildren<Firework>(true);
    if (!fireworks.empty()) {
        float longest = fireworks.front()->TotalAnimTime();
        for (const Firework* firework : fireworks) {
            longest = std::max(longest, firework->TotalAnimTime());
        }
        return longest;
    }
    return DefaultLifetime;
}

void ParticleRecycler::Update() {
    if (!m_isActive || m_isRecycled || !m_lifeTimer) {
        return;
    }
    if (!m_lifeTimer->Tick()) {
        return;
    }
    m_isRecycled = true;
    m_lifeTimer->ResetState();
    if (GiveGeo) {
        GiveGeo(transform(), kParticlesPoolType, m_poolName, true);
    }
    m_isActive = false;
}

}  // namespace game
