#pragma once
#include <memory>
#include <string>

#include "ball/BallBase.h"
#include "ball/variants/VariantSupport.h"
#include "engine/scene/Ref.h"

namespace engine {
class AudioSource;
class Material;
class ParticleSystem;
class Texture2D;
}  // namespace engine

namespace game {

// The float (lift) ball: a lift granted by the chance rule catches the ball's first fall through
// the passive floating prop; its creature's clips follow rolling, jumps and the lift, and one of
// its meshes takes the texture of world themes 58 and 59. With the debug "ChangeRole" switch it
// cannot die.
class FloatBall final : public BallBase {
public:
    FloatBall() { m_animState = -1; }

    void Initialize() override;
    void OnRollingWating() override;
    void OnRollingEnter() override;
    void OnRollingUpdate(engine::Vector3 position, int32_t state, Tile* tile) override;
    void OnJumpEnter(Tile* tile, bool isSuperJump) override;
    void HandleProp(std::string_view propName, PropState state) override;
    bool IsCanFallBall() override { return m_canFloat; }
    bool IsCanKillBall() override;
    bool DeadToNotDrop() override { return true; }
    void OnDeathEnter(DeathType deathType) override;
    void ShowCloneBall(engine::GameObject* clone) override;
    void CloseCloneBall() override;

    bool m_canFloat = false;
    int32_t m_animState = -1;  // -1 none, 1 rolling, 2 lifting, 3 jumping
    variant::BallRandom m_random;
    int32_t m_floatProbability = 0;
    float m_passivePropDuration = 0.0f;
    std::string m_trialCountKey;
    engine::Ref<engine::Animation> m_liftAnimation;
    engine::Ref<engine::Animation> m_cloneAnimation;
    engine::Ref<engine::ParticleSystem> m_rollSmoke;
    engine::Ref<engine::ParticleSystem> m_grantedGlow;
    engine::Ref<engine::ParticleSystem> m_missedGlow;
    engine::Ref<engine::ParticleSystem> m_deathGlow;
    engine::Ref<engine::AudioSource> m_grantedSound;
    engine::Ref<engine::AudioSource> m_missedSound;
    engine::Ref<engine::AudioSource> m_liftSound;
    std::shared_ptr<engine::Material> m_themedMaterial;
    std::shared_ptr<engine::Texture2D> m_theme58Texture;
    std::shared_ptr<engine::Texture2D> m_theme59Texture;
    int32_t m_appliedThemeNumber = 0;
    bool m_isStartEffectShown = false;

private:
    void ApplyThemeTexture();
    void RollingClip();
};

}  // namespace game
