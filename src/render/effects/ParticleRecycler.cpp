#include "render/effects/ParticleRecycler.h"

#include <algorithm>

#include "engine/scene/DestroyPending.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/Transform.h"
#include "render/DisplayExternals.h"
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

// Walked in place, without a list: a recycler is first set up when a pickup detonates in play.
float ParticleRecycler::WorkOutLifetime() const {
    engine::Transform* root = gameObject()->transform();
    bool anyEmitter = false;
    float longest = 0.0f;
    ForEachInTree<engine::ParticleEmitter>(root, [&](const engine::ParticleEmitter& emitter) {
        longest = anyEmitter ? std::max(longest, emitter.maxEnergy) : emitter.maxEnergy;
        anyEmitter = true;
    });
    if (anyEmitter) {
        return longest;
    }
    bool anyFirework = false;
    ForEachInTree<Firework>(root, [&](const Firework& firework) {
        longest = anyFirework ? std::max(longest, firework.TotalAnimTime()) : firework.TotalAnimTime();
        anyFirework = true;
    });
    return anyFirework ? longest : DefaultLifetime;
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
    // A pool that is reset destroys its effects and may already be gone from the pool table
    // this frame: an effect on its way out is not given back.
    if (GiveGeo && !engine::IsDestroyPending(gameObject())) {
        GiveGeo(transform(), kParticlesPoolType, m_poolName, true);
    }
    m_isActive = false;
}

}  // namespace game
