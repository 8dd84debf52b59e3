#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math3D.h"

namespace engine {

// The older kind of particle emitter: an on/off emission switch and energy (lifetime) range.
// Headless like ParticleSystem: while `emit` is on it adds particles at the mean of its emission
// range per second, each living maxEnergy seconds.
class ParticleEmitter : public ComponentOf<ParticleEmitter> {
public:
    bool emit = true;
    float minEnergy = 3.0f;  // seconds a particle lives, lower bound
    float maxEnergy = 3.0f;
    float minEmission = 50.0f;  // particles per second
    float maxEmission = 50.0f;

    int32_t particleCount() const { return static_cast<int32_t>(lifetimes_.size()); }
    void Emit();               // a burst of the mean emission count
    void Emit(int32_t count);  // that many at once
    void ClearParticles() { lifetimes_.clear(); }

    void Advance(float dt);  // one simulation step (Update does this)
    void Awake() override;
    void Update() override;

private:
    size_t SteadyCount() const;  // the particles alive at once while it emits at its mean rate
    float pending_ = 0.0f;
    std::vector<float> lifetimes_;
};

// Moves the particles of the emitter on its object; headless it only keeps its settings.
class ParticleAnimator : public ComponentOf<ParticleAnimator> {
public:
    Vector3 force;
    Vector3 rndForce;
    float damping = 1.0f;
    bool autodestruct = false;
    bool doesAnimateColor = true;
    std::array<Color, 5> colorAnimation{};  // the colours a particle passes through, birth to death
};

}  // namespace engine
