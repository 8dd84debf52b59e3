/*
 * Times a detonated effect and hands it back: Initialize takes the longest maxEnergy among the
 * emitters in the instance's tree and arms, then Update adds up frame time until that lifetime is
 * reached.
 */
#include "render/ParticleRecycler.h"

#include <algorithm>

#include "engine/scene/ParticleEmitter.h"
#include "render/DisplayExternals.h"

namespace game {

void ParticleRecycler::Initialize(int32_t kind) {
    kind_ = kind;
    if (!lifetime_.has_value()) {
        float longest = 0.0f;
        bool any = false;
        ForEachInTree<engine::ParticleEmitter>(transform(), [&](const engine::ParticleEmitter& emitter) {
            longest = any ? std::max(longest, emitter.maxEnergy) : emitter.maxEnergy;
            any = true;
        });
        lifetime_ = any ? longest : defaultLifetime;
    }
    elapsed_ = 0.0f;
    armed_ = true;
}

void ParticleRecycler::Update() {
    if (!armed_) {
        return;
    }
    elapsed_ += DisplayExternals::DeltaTime();
    if (elapsed_ < *lifetime_) {
        return;
    }
    // Disarmed before the hand-back, so later updates cannot give the same instance twice; only
    // another Initialize arms it again.
    elapsed_ = 0.0f;
    armed_ = false;
    DisplayExternals::Give(transform(), DisplayPrefabType::Particles, kind_, false);
}

}  // namespace game
