#pragma once
#include "ball/variants/BubbleShieldBase.h"

namespace game {

// The shield ball: a vehicle model whose shield, granted by the chance rule, takes the run's
// first deadly contact. It counts its own deaths: from the third on, a player who does not own
// it finds the default ball selected at the next set-up.
class ShieldBall final : public BubbleShieldBase {
public:
    void Initialize() override;
    void OnRollingEnter() override;
    void OnRollingUpdate(engine::Vector3 ballPostion, int32_t ballState, Tile* tile) override;
    void OnDeathEnter(DeathType deathType) override;
    void OnJumpEnter(Tile* tile, bool isSuperJump) override;
    void HandleProp(std::string_view name, PropState state) override;
    void ShowCloneBall(engine::GameObject* obj) override;
    void CloseCloneBall() override;
    void DestroyLocal() override;

    engine::Ref<engine::ParticleSystem> m_trailParticles;  // bound, never played
    engine::Ref<engine::Animation> m_vehicleAnimation;
};

}  // namespace game
