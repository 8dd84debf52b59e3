#pragma once
#include <cstdint>
#include <type_traits>

#include "engine/scene/Component.h"
#include "engine/scene/Math3D.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace game {

// The one-shot particle effects of a run (explosions): a detonation borrows a pooled instance of
// the effect's template, places it at the ball, starts its emitters and fireworks, and leaves a
// recycler on it that gives it back once its particles have died out. All state is class-level.
class ParticleManager : public engine::ComponentOf<ParticleManager> {
public:
    // The effect kinds the game detonates, as the pools name them (pool type Particles).
    struct Kind {
        static constexpr int32_t PickupBig = 70;  // the pickup object kind: takes the pickup colours
        static constexpr int32_t Heat = 105;
        static constexpr int32_t PortalStart = 108;
        static constexpr int32_t PortalEnd = 109;
        static constexpr int32_t Particles_PickupBig = 115;
        static constexpr int32_t Particles_PickupBox = 217;
        static constexpr int32_t Particles_PickupCrown = 218;
    };

    static void Initialize(engine::Transform* origin);  // the place of every effect (the ball)
    static void Detonate(int32_t kind);
    static void Detonate(int32_t kind, engine::Transform* place);
    static void Detonate(int32_t kind, engine::GameObject* place);  // at the object's transform
    static void Detonate(int32_t kind, const engine::Color& color);  // the colour is not used
    template <class E>
    requires std::is_enum_v<E>
    static void Detonate(E kind) {  // a pools' template name
        Detonate(static_cast<int32_t>(kind));
    }

    static bool IsInitialized() { return isInitialized_; }
    static engine::Transform* ExplosionsParent() { return explosionsParent_.Get(); }
    static void ResetForTests();  // not initialised, no origin, no parent

private:
    static inline engine::Ref<engine::Transform> particleOrigin_;
    static inline engine::Ref<engine::Transform> explosionsParent_;
    static constexpr int32_t kExplosionsRoom = 64;  // more effects than play at once
    static inline bool isInitialized_ = false;
};

}  // namespace game
