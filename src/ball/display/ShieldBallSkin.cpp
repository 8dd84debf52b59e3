/*
 * Plays the shield ball's intro once, then repeats a slowed idle clip. The intro waits for its
 * clip to stop, shows the cover particles for about a second and ends with the stars and their
 * sound. ShowQualityFrame hides the shield and the cover beforehand; the intro brings back only
 * the cover. The base turn and Bob are not used, so the model keeps its place.
 */
#include "ball/display/ShieldBallSkin.h"

#include "ball/BallChildMap.h"
#include "ball/display/AnimationCurveForBall.h"
#include "ball/variants/VariantSupport.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Renderer.h"

namespace game {

ShieldBallSkin::ShieldBallSkin(engine::GameObject* model, DeviceQuality quality) : BallSkin(quality) {
    const BallChildMap map(model);
    BindModel(model, map);
    // BindModel must have run, since the active geometry comes from the groups it binds.
    const BallChildMap active(GetActiveGroup());
    m_trailObject = active.Get("tx_weiqi");
    m_vehicleObject = active.Get("juese001_qiche");
    m_animation = active.ComponentOf<engine::Animation>("juese001_qiche");
    m_alphaCurve = active.ComponentOf<AnimationCurveForBall>("AnimationCurveForAlpha");
    m_scaleCurve = active.ComponentOf<AnimationCurveForBall>("AnimationCurveForScale");
    if (auto* renderer = active.ComponentOf<engine::MeshRenderer>("HuDunBall"); renderer != nullptr) {
        m_shieldMaterial = renderer->sharedMaterial();
    }
    m_shieldObject = active.Get("HuDunBall");
    m_coverParticles = active.ComponentOf<engine::ParticleSystem>("huzhao");
    m_starParticles = active.ComponentOf<engine::ParticleSystem>("tx_xing");
    m_starSound = active.ComponentOf<engine::AudioSource>("tx_xing");
    m_qualityFrames = FrameList{m_quadGroup.Get(), m_geoLowPoly.Get(), m_geoHighPoly.Get()};
}

void ShieldBallSkin::ShowQualityFrame() {
    BallSkin::ShowQualityFrame();
    variant::HidePart(m_shieldObject.Get());
    variant::HidePart(variant::ObjectOf(m_coverParticles));
    if (m_trailObject && m_vehicleObject) {
        // As a child of the vehicle, the trail follows the movement that the clips give the
        // vehicle.
        m_trailObject->transform()->SetParent(m_vehicleObject->transform(), true);
    }
    if (m_model) {
        m_model->transform()->SetLocalPosition({0.0f, -0.04f, 1.4f});
    }
}

void ShieldBallSkin::UpdateSkin() {
    // The whole sequence is timed by the clip, so without an animation the cover and the stars do
    // not appear either.
    if (!m_animation) {
        return;
    }
    if (m_isIntro) {
        if (m_introClipPending) {
            m_animation->Play("Shieldball06");
            m_introClipPending = false;
        }
        // Time counts only after the clip has stopped. With frames of 0.25 s, the fourth one
        // brings m_coverTime to 1.0 and the test below starts the stars in that same update.
        if (!m_animation->isPlaying() && m_coverTime <= 1.0f) {
            variant::ShowPart(variant::ObjectOf(m_coverParticles));
            m_coverTime += FrameTime();
        }
        if (m_coverTime >= 1.0f) {
            variant::ShowPart(variant::ObjectOf(m_starParticles));
            variant::Play(m_starParticles);
            if (variant::SoundSwitchOn()) {
                variant::Play(m_starSound);
            }
            // Set whether or not the sound is on, so muting does not hold up the idle clip.
            m_isIntro = false;
        }
        return;
    }
    if (!m_animation->isPlaying()) {
        if (engine::AnimationState* idle = m_animation->GetState("Shieldball05"); idle != nullptr) {
            // Set before Play so that the pass starts at half speed, taking twice as long as at
            // speed 1. If the state is missing, the speed is left alone.
            idle->speed = 0.5f;
        }
        m_animation->Play("Shieldball05");
    }
}

}  // namespace game
