#pragma once
#include <cstdint>
#include <optional>

#include "engine/scene/Component.h"

namespace game {

// Left on a detonated effect instance: once the instance's particles have died out it gives the
// instance back to the pools and waits for the next detonation.
class ParticleRecycler : public engine::ComponentOf<ParticleRecycler> {
public:
    static inline float defaultLifetime = 3.0f;  // for an instance without particle emitters

    void Initialize(int32_t kind);  // remembers the kind and arms; the lifetime is fixed on the first call
    bool armed() const { return armed_; }
    float lifetime() const { return lifetime_.value_or(0.0f); }

    void Update() override;

private:
    int32_t kind_ = 0;
    std::optional<float> lifetime_;
    float elapsed_ = 0.0f;
    bool armed_ = false;
};

}  // namespace game
