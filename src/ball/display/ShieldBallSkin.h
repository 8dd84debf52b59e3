#pragma once
#include <memory>

#include "ball/display/BallSkin.h"
#include "engine/scene/Animation.h"

namespace engine {
class AudioSource;
class Material;
class ParticleSystem;
}  // namespace engine

namespace game {

class AnimationCurveForBall;

// The shield ball's menu model: an intro clip, then the cover and a star burst, then an idle clip
// at half speed started again whenever it stops. The shield mesh stays hidden.
class ShieldBallSkin final : public BallSkin {
public:
    ShieldBallSkin(engine::GameObject* model, DeviceQuality quality);
    void UpdateSkin() override;
    void ShowQualityFrame() override;

    float m_coverTime = 0.0f;
    bool m_isIntro = true;
    bool m_introClipPending = true;
    engine::Ref<engine::Animation> m_animation;
    engine::Ref<AnimationCurveForBall> m_scaleCurve;
    engine::Ref<AnimationCurveForBall> m_alphaCurve;
    std::shared_ptr<engine::Material> m_shieldMaterial;
    engine::Ref<engine::GameObject> m_shieldObject;
    engine::Ref<engine::ParticleSystem> m_starParticles;
    engine::Ref<engine::AudioSource> m_starSound;
    engine::Ref<engine::GameObject> m_trailObject;
    engine::Ref<engine::GameObject> m_vehicleObject;
    engine::Ref<engine::ParticleSystem> m_coverParticles;
};

}  // namespace game
