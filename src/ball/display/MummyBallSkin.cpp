/*
 * Runs the mummy's intro as a small state machine over three flags and a timer, then keeps the
 * living look's clip going. The order is the death clip, the start effect, the bandage scroll and
 * the swap of looks. No method here sets the flags again, so the intro plays once per skin.
 * Neither Bob nor the base turn is called, so the model stays where ShowQualityFrame puts it.
 */
#include "ball/display/MummyBallSkin.h"

#include "ball/BallChildMap.h"
#include "ball/display/AnimationCurveForBall.h"
#include "ball/variants/VariantSupport.h"
#include "foundation/TransformUtils.h"
#include "engine/scene/Material.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Renderer.h"

namespace game {

MummyBallSkin::MummyBallSkin(engine::GameObject* model, DeviceQuality quality) : BallSkin(quality) {
    const BallChildMap map(model);
    BindModel(model, map);
    // The curve and the run particles are looked up in the whole model, the parts below only in
    // the active geometry.
    m_offsetCurve = map.ComponentOf<AnimationCurveForBall>("AnimationCurveForOffset");
    m_runParticles = map.ComponentOf<engine::ParticleSystem>("tx_run");
    const BallChildMap active(GetActiveGroup());
    m_startSuccessParticles = active.ComponentOf<engine::ParticleSystem>("tx_start_success");
    if (auto* renderer = active.ComponentOf<engine::Renderer>("tx_bengdai"); renderer != nullptr) {
        m_bandageMaterial = renderer->material();
    }
    m_roleLife = active.Get("RoleLife");
    m_roleDie = active.Get("RoleDie");
    m_roleDieLight = active.Get("RoleDieGuangzhao");
    m_roleLifeAnimation = TransformUtils::Component<engine::Animation>(m_roleLife);
    m_roleDieAnimation = TransformUtils::Component<engine::Animation>(m_roleDie);
    m_qualityFrames = FrameList{m_quadGroup.Get(), m_geoLowPoly.Get(), m_geoHighPoly.Get()};
}

void MummyBallSkin::ShowQualityFrame() {
    BallSkin::ShowQualityFrame();
    variant::HidePart(m_roleDieLight.Get());
    if (engine::GameObject* parent = GetActiveGroupParent(); parent != nullptr) {
        // The tilt goes on the geometry's parent and the place on the model, so the two settings
        // do not overwrite each other.
        parent->transform()->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    }
    if (m_model) {
        m_model->transform()->SetLocalPosition({0.0f, -0.04f, 1.3f});
    }
}

void MummyBallSkin::UpdateSkin() {
    if (!m_introRunning) {
        if (m_roleLifeAnimation && !m_roleLifeAnimation->isPlaying()) {
            m_roleLifeAnimation->Play("MummyBall02");
        }
        return;
    }
    if (m_dieClipPending) {
        if (m_roleDieAnimation) {
            m_roleDieAnimation->Play("MummyBall01");
        }
        m_dieClipPending = false;
    }
    const bool dieClipPlaying = m_roleDieAnimation && m_roleDieAnimation->IsPlaying("MummyBall01");
    // Holds the intro until the death clip ends. With no animation dieClipPlaying is false, so the
    // start effect begins on the first update.
    if (dieClipPlaying && m_startEffectPending) {
        return;
    }
    if (!dieClipPlaying && m_startEffectPending) {
        variant::ShowPart(variant::ObjectOf(m_startSuccessParticles));
        variant::Play(m_startSuccessParticles);
        m_startEffectPending = false;
    }
    // Evaluates the curve before advancing the time, so the scroll starts at exactly 0. With
    // frames of 0.4 s it samples 0, 0.4 and 0.8; the time then reaches 1.2 and the intro ends in
    // that same update.
    if (m_bandageTime <= 1.0f) {
        if (m_roleDie) {
            m_roleDie->transform()->SetLocalPosition(engine::Vector3::zero());
        }
        if (m_bandageMaterial && m_offsetCurve) {
            m_bandageMaterial->SetMainTextureOffset({m_offsetCurve->mAnimationCurve.Evaluate(m_bandageTime), 0.0f});
        }
        m_bandageTime += FrameTime();
    }
    if (m_bandageTime > 1.0f) {
        variant::ShowPart(variant::ObjectOf(m_runParticles));
        // The living look is shown before m_introRunning is cleared, so the next update can start
        // its clip on a visible object.
        variant::ShowPart(m_roleLife.Get());
        variant::HidePart(m_roleDie.Get());
        m_introRunning = false;
    }
}

}  // namespace game
