/*
 * Repeats a lift clip on the model instead of the base class's turn and bob, so the place and tilt
 * set by ShowQualityFrame are not overwritten by Bob. On High devices the glow restarts together
 * with the clip.
 */
#include "ball/display/FloatBallSkin.h"

#include "ball/BallChildMap.h"
#include "engine/scene/ParticleSystem.h"

namespace game {

FloatBallSkin::FloatBallSkin(engine::GameObject* model, DeviceQuality quality) : BallSkin(quality) {
    const BallChildMap map(model);
    BindModel(model, map);
    // Needs BindModel first: the clip and the glow are looked up inside the active geometry.
    const BallChildMap active(GetActiveGroup());
    m_animation = active.ComponentOf<engine::Animation>("level40_shengjiachong");
    m_qualityFrames = FrameList{m_quadGroup.Get(), m_geoLowPoly.Get(), m_geoHighPoly.Get()};
    m_glow = active.ComponentOf<engine::ParticleSystem>("lv40_glow_05");
}

void FloatBallSkin::ShowQualityFrame() {
    if (m_model) {
        m_model->transform()->SetLocalPosition({0.0f, -0.2f, 1.8f});
        m_model->transform()->SetLocalEulerAngles({15.0f, 0.0f, 0.0f});
    }
    if (m_glow) {
        for (engine::ParticleSystem* system : m_glow->gameObject()->GetComponentsInChildren<engine::ParticleSystem>()) {
            // Adds to the present delay, so each call lengthens it: 0.2 s becomes 1.0 s, and a
            // second call makes it 1.8 s.
            system->main().startDelay = engine::MinMaxCurve(system->main().startDelay.Max() + ExtraGlowDelay);
        }
    }
    BallSkin::ShowQualityFrame();
    if (m_glow) {
        m_glow->transform()->SetLocalPosition({0.0f, 0.0f, -0.2f});
    }
}

void FloatBallSkin::UpdateSkin() {
    if (!m_animation || m_animation->isPlaying()) {
        return;
    }
    m_animation->Play("FloatBall07");
    if (m_glow && m_quality == DeviceQuality::High) {
        m_glow->Play();
    }
}

}  // namespace game
