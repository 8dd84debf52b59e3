/*
 * Drives a bubble's look from curves sampled with summed frame time. While the ball waits, the
 * bubble grows in, the outcome is announced once, and a bubble that was not granted then breaks
 * apart. A hit goes through StartBreaking, after which StepCollision plays the burst. Breaking
 * apart and bursting share m_breakTime, and the parts come from BindShieldParts, which therefore
 * has to run before the rest.
 */
#include "ball/variants/BubbleShieldBase.h"

#include "ball/BallChildMap.h"
#include "ball/BallExternals.h"
#include "ball/display/AnimationCurveForBall.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Renderer.h"

namespace game {

// A missing curve reads as 0. In the appear phase that means power 0 and scale 0; in the burst it
// means power 2 and scale 1.
float BubbleShieldBase::Curve(const AnimationCurveForBall* curve, float t) {
    return curve == nullptr ? 0.0f : curve->mAnimationCurve.Evaluate(t);
}

void BubbleShieldBase::SetShieldLook(float power, float scale) {
    variant::SetBlockFloat(m_shieldRenderer.Get(), kAllPower, power);
    m_shieldScale = {scale, scale, scale};
    if (m_shieldObject) {
        m_shieldObject->transform()->SetLocalScale(m_shieldScale);
    }
}

void BubbleShieldBase::PlayClip(engine::Animation* own, std::string_view clip, bool once, bool alsoClone) {
    if (once) {
        variant::PlayOnce(own, clip);
    } else {
        variant::PlayLoop(own, clip);
    }
    // The clone follows only if the caller asks for it, clone mode is on and ShowCloneBall has
    // found an animation.
    if (alsoClone && mIsCloneModle && m_cloneAnimation != nullptr) {
        if (once) {
            variant::PlayOnce(m_cloneAnimation, clip);
        } else {
            variant::PlayLoop(m_cloneAnimation, clip);
        }
    }
}

void BubbleShieldBase::BindShieldParts(const BallChildMap& poly) {
    m_shieldObject = poly.Get("HuDunBall");
    m_alphaCurve = poly.ComponentOf<AnimationCurveForBall>("AnimationCurveForAlpha");
    m_scaleCurve = poly.ComponentOf<AnimationCurveForBall>("AnimationCurveForScale");
    m_brokenCurve = poly.ComponentOf<AnimationCurveForBall>("AnimationCurveForBroken");
    m_collisionCurve = poly.ComponentOf<AnimationCurveForBall>("AnimationCurveForCollision");
    m_shieldRenderer = poly.ComponentOf<engine::Renderer>("HuDunBall");
    m_starParticles = poly.ComponentOf<engine::ParticleSystem>("tx_xing");
    m_starSound = poly.ComponentOf<engine::AudioSource>("tx_xing");
    m_shieldSound = poly.ComponentOf<engine::AudioSource>("HuDunBall");
    m_brokenSound = poly.ComponentOf<engine::AudioSource>("Broken_Sound");
}

void BubbleShieldBase::OnRollingWating() {
    if (m_shieldRenderer == nullptr) {
        return;
    }
    // Returning here keeps both timers still, so no outcome is announced while there are no lives.
    if (BallExternals::IsOutOfLives()) {
        variant::HidePart(m_shieldObject.Get());
        return;
    }
    const float dt = BallExternals::FrameTime();
    // The time is tested before it is advanced, so the last sample can lie just past 1: 0.99 plus
    // a frame of 0.02 is still evaluated, at 1.01. The outcome follows on the next call.
    if (m_appearTime <= 1.0f) {
        m_appearTime += dt;
        const float a = Curve(m_alphaCurve.Get(), m_appearTime);
        const float s = Curve(m_scaleCurve.Get(), m_appearTime);
        SetShieldLook(2.0f * a, s);
        return;
    }
    if (!m_waitEffectDone) {
        m_waitEffectDone = true;
        if (m_hasShield) {
            variant::ShowPart(variant::ObjectOf(m_starParticles));
            variant::Play(m_starParticles);
        }
        if (variant::SoundsAllowed()) {
            variant::Play(m_hasShield ? m_starSound.Get() : m_shieldSound.Get());
        }
    }
    // Starts in the same call as the outcome and runs only without a grant. A curve value of 0.25
    // gives power 0.5 and scale 0.25.
    if (!m_hasShield && m_breakTime <= 1.0f) {
        m_breakTime += dt;
        const float b = Curve(m_brokenCurve.Get(), m_breakTime);
        SetShieldLook(2.0f * b, b);
    }
}

void BubbleShieldBase::ShowShieldAtPress() {
    if (m_hasShield) {
        variant::ShowPart(m_shieldObject.Get());
        variant::HidePart(variant::ObjectOf(m_starParticles));
        // A press during the appear phase catches the bubble half grown, so the scale is set to
        // full here.
        m_shieldScale = engine::Vector3::one();
        if (m_shieldObject) {
            m_shieldObject->transform()->SetLocalScale(m_shieldScale);
        }
    } else {
        variant::HidePart(m_shieldObject.Get());
    }
}

void BubbleShieldBase::StepCollision() {
    if (!m_breaking) {
        return;
    }
    if (m_breakTime <= 0.5f) {
        m_breakTime += BallExternals::FrameTime();
        // As the curve goes from 0 to 1 the bubble swells and fades: 0 gives power 2 at scale 1,
        // 0.5 gives power 1 at scale 3, and 1 gives power 0 at scale 5.
        const float c = Curve(m_collisionCurve.Get(), m_breakTime);
        SetShieldLook(2.0f - 2.0f * c, 4.0f * c + 1.0f);
        return;
    }
    variant::HidePart(m_shieldObject.Get());
    m_breaking = false;
}

void BubbleShieldBase::StartBreaking() {
    m_hasShield = false;
    // The rewind gives the burst its full half second, whatever the waiting phase left in the
    // timer.
    m_breakTime = 0.0f;
    m_breaking = true;
}

}  // namespace game
