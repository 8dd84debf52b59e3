#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/scene/Component.h"
#include "foundation/TimePeices.h"

namespace engine {
class Transform;
}

namespace game {

// Gives a pooled particle effect back to its pool once the effect's lifetime has passed since
// its last Initialize. The lifetime is fixed at the first Initialize: the longest maximum
// lifetime of the object's legacy emitters, else the longest firework, else DefaultLifetime.
class ParticleRecycler : public engine::ComponentOf<ParticleRecycler> {
public:
    static constexpr int32_t kParticlesPoolType = 6;  // the pools' type of particle effects
    static inline float DefaultLifetime = 3.0f;
    // Takes a lent object back into the pool of (type, name), out of sight; the geometry pools
    // set it at start-up. Unset, nothing is given back.
    static inline std::function<void(engine::Transform* instance, int32_t poolType, int32_t poolName,
                                     bool hide)>
        GiveGeo;

    void Initialize(int32_t poolName);  // a PrefabName value
    void Update() override;

    float Lifetime() const { return m_lifeTimer ? m_lifeTimer->Duration : 0.0f; }
    bool IsActive() const { return m_isActive; }
    bool IsRecycled() const { return m_isRecycled; }

private:
    float WorkOutLifetime() const;

    std::optional<TimePeices::RepeatingTimePiece> m_lifeTimer;
    bool m_isActive = false;
    bool m_isRecycled = false;
    int32_t m_poolName = 0;
};

}  // namespace game
