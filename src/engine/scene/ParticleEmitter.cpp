/*
 * Simulates an emitter by keeping one remaining-life number per particle. Update hands the frame's
 * time to Advance, which ages the list, drops the dead and then emits what the mean rate has
 * earned, keeping the leftover fraction in pending_ for the next step.
 */
#include "engine/scene/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Numeric.h"
#include "engine/scene/Time.h"

namespace engine {

void ParticleEmitter::Emit() {
    Emit(FloatToInt(std::floor((minEmission + maxEmission) * 0.5f)));
}

size_t ParticleEmitter::SteadyCount() const {
    // With the default settings this is 50 * 3 = 150. The range test below keeps a negative, NaN
    // or huge product away from the cast.
    const float steady = std::ceil((minEmission + maxEmission) * 0.5f * maxEnergy);
    return steady > 0.0f && steady < 1.0e6f ? static_cast<size_t>(steady) : 0;
}

void ParticleEmitter::Awake() {
    lifetimes_.reserve(SteadyCount() + 2);  // made ready with the object, so emitting allocates nothing
}

void ParticleEmitter::Emit(int32_t count) {
    if (count > 0 && maxEnergy > 0.0f) {
        const size_t needed = lifetimes_.size() + static_cast<size_t>(count);
        if (needed > lifetimes_.capacity()) {
            // Room for as many as live at once while it emits steadily, so the list grows once.
            lifetimes_.reserve(std::max(needed, SteadyCount()) + static_cast<size_t>(count));
        }
        lifetimes_.insert(lifetimes_.end(), static_cast<size_t>(count), maxEnergy);
    }
}

void ParticleEmitter::Advance(float dt) {
    if (dt <= 0.0f) {
        return;
    }
    for (float& life : lifetimes_) {
        life -= dt;
    }
    std::erase_if(lifetimes_, [](float life) { return life <= 0.0f; });
    if (!emit) {
        pending_ = 0.0f;
        return;
    }
    // At the default rate of 50, a step of 0.03 seconds adds 1.5: one particle is emitted and 0.5
    // waits.
    pending_ += (minEmission + maxEmission) * 0.5f * dt;
    const int32_t whole = FloatToInt(std::floor(pending_));
    pending_ -= static_cast<float>(whole);
    Emit(whole);
}

void ParticleEmitter::Update() {
    Advance(Time::deltaTime());
}

}  // namespace engine
