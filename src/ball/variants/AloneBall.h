#pragma once
#include "ball/variants/BubbleShieldBase.h"

namespace game {

// The alone ball: a bubble shield granted by the chance rule that takes the run's first deadly
// contact, and its own roll, jump, fly and death clips on the ball and the clone.
class AloneBall final : public BubbleShieldBase {
public:
    AloneBall() { m_shieldDuration = 0.7f; }

    void Initialize() override;
    void OnRollingEnter() override;
    void OnRollingUpdate(engine::Vector3 ballPostion, int32_t ballState, Tile* tile) override;
    void OnJumpEnter(Tile* tile, bool isSuperJump) override;
    void OnDeathEnter(DeathType deathType) override;
    void HandleProp(std::string_view name, PropState state) override;
    void ShowCloneBall(engine::GameObject* clone) override;
    void CloseCloneBall() override;
    void DestroyLocal() override;

    engine::Ref<engine::Animation> m_ballAnimation;
};

}  // namespace game
