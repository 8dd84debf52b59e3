#pragma once
#include <memory>

#include "ball/display/BallSkin.h"
#include "engine/scene/Animation.h"

namespace engine {
class Material;
class ParticleSystem;
}  // namespace engine

namespace game {

class AnimationCurveForBall;

// The mummy ball's menu model: the dead look plays its clip, the start effect and a one-second
// bandage scroll follow, then the living look loops its clip.
class MummyBallSkin final : public BallSkin {
public:
    MummyBallSkin(engine::GameObject* model, DeviceQuality quality);
    void UpdateSkin() override;
    void ShowQualityFrame() override;

    engine::Ref<engine::GameObject> m_roleLife;
    engine::Ref<engine::GameObject> m_roleDie;
    engine::Ref<engine::ParticleSystem> m_runParticles;
    float m_bandageTime = 0.0f;
    bool m_introRunning = true;
    bool m_startEffectPending = true;
    bool m_dieClipPending = true;
    engine::Ref<engine::ParticleSystem> m_startSuccessParticles;
    engine::Ref<AnimationCurveForBall> m_offsetCurve;
    std::shared_ptr<engine::Material> m_bandageMaterial;
    engine::Ref<engine::Animation> m_roleLifeAnimation;
    engine::Ref<engine::Animation> m_roleDieAnimation;
    engine::Ref<engine::GameObject> m_roleDieLight;
};

}  // namespace game
