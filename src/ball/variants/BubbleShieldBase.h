#pragma once
#include <cstdint>

#include "ball/BallBase.h"
#include "ball/variants/VariantSupport.h"
#include "engine/scene/Math3D.h"
#include "engine/scene/Ref.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace game {

class AnimationCurveForBall;
class BallChildMap;

// What the shield ball and the alone ball share: a bubble ("HuDunBall") granted by the chance
// rule that grows in while the ball waits, sparkles or breaks apart, and bursts when the run's
// passive shield takes a deadly contact for it.
class BubbleShieldBase : public BallBase {
public:
    void OnRollingWating() override;  // the appear phase and its outcome
    bool IsCanKillBall() override { return m_hasShield; }
    bool DeadToNotDrop() override { return true; }

    int32_t m_probability = 0;
    float m_shieldDuration = 0.0f;
    engine::Ref<engine::GameObject> m_shieldObject;
    engine::Ref<engine::ParticleSystem> m_starParticles;
    engine::Ref<engine::AudioSource> m_starSound;
    engine::Ref<engine::AudioSource> m_shieldSound;
    engine::Ref<engine::AudioSource> m_brokenSound;
    engine::Ref<AnimationCurveForBall> m_scaleCurve;
    engine::Ref<AnimationCurveForBall> m_alphaCurve;
    engine::Ref<AnimationCurveForBall> m_brokenCurve;
    engine::Ref<AnimationCurveForBall> m_collisionCurve;
    engine::Ref<engine::Renderer> m_shieldRenderer;
    bool m_hasShield = false;
    int32_t m_clipState = 1;
    engine::Vector3 m_shieldScale;
    bool m_waitEffectDone = false;
    float m_appearTime = 0.0f;
    float m_breakTime = 0.0f;
    bool m_breaking = false;
    engine::Ref<engine::GameObject> m_cloneShieldObject;
    engine::Ref<engine::Animation> m_cloneAnimation;
    variant::BallRandom m_random;

    static constexpr std::string_view kAllPower = "_AllPower";

protected:
    void BindShieldParts(const BallChildMap& poly);
    void ShowShieldAtPress();       // the first press: the bubble at scale 1, or hidden
    void StepCollision();           // the burst after a hit, 0.5 s
    void StartBreaking();           // a hit: the shield is gone and the burst starts
    void SetShieldLook(float power, float scale);
    // Plays a clip on the ball's animation and, in clone mode, on the clone's.
    void PlayClip(engine::Animation* own, std::string_view clip, bool once, bool alsoClone);
    static float Curve(const AnimationCurveForBall* curve, float t);
};

}  // namespace game
