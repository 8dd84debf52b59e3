/*
 * Runs a ball whose bubble shield is drawn once at setup and spent by the passive shield prop.
 * Initialize binds the parts, registers the prop and fills m_hasShield; the inherited waiting step
 * shows the outcome and OnRollingEnter fixes the look for the run. HandleProp then starts the
 * burst that OnRollingUpdate steps along. m_clipState records the clip started last, so repeated
 * updates do not start it again: 1 roll, 2 death, 3 fly or super jump, 4 jump.
 */
#include "ball/variants/AloneBall.h"

#include "ball/BallChildMap.h"
#include "ball/BallExternals.h"
#include "ball/props/PropManager.h"
#include "foundation/Singleton.h"
#include "foundation/TransformUtils.h"
#include "persistence/EncodeConfig.h"
#include "tables/BallTables.h"

namespace game {

namespace {

constexpr auto kPending = EncodeConfig::Key::KEY_ALONEBALL_PROBABILITY;

}  // namespace

void AloneBall::Initialize() {
    m_hasShield = false;
    m_waitEffectDone = false;
    m_isCanRotation = false;
    const BallChildMap ballMap(m_ballObject.Get());
    BindBallGroups(ballMap);
    const BallChildMap poly(Poly());
    m_ballAnimation = poly.ComponentOf<engine::Animation>("level_47_juese");
    BindShieldParts(poly);
    if (m_ballAnimation) {
        variant::PlayLoop(m_ballAnimation, "Aloneballd1");
        m_clipState = 1;
    }
    // Without a row the duration keeps the 0.7 of the constructor and the chance stays 0.
    if (const BallRow* row = m_data.m_ballRow; row != nullptr) {
        m_shieldDuration = row->GetPassivePropValue();
        m_probability = variant::ParsePercent(row->GetProbabilityText());
    }
    auto& props = Singleton<PropManager>::GetInstance();
    // The clear has to come first; after AddProp it would take the new shield away as well.
    props.RemoveProps();
    props.AddProp<PropPassiveShield>(m_shieldDuration);
    const std::string trialKey = m_data.m_ballRow != nullptr ? m_data.m_ballRow->GetStateKey() : std::string();
    m_hasShield = variant::DecideChanceGift(EncodeConfig::GetConfigUnecode(trialKey, "0"), kPending, m_probability,
                                            m_random);
}

void AloneBall::OnRollingEnter() {
    ShowShieldAtPress();
    // Cleared only when rolling starts, so until then the pending entry stays as the draw in
    // Initialize left it.
    EncodeConfig::SetConfigUnecode(kPending, "0");
}

void AloneBall::OnRollingUpdate(engine::Vector3 /*ballPostion*/, int32_t ballState, Tile* /*tile*/) {
    const auto s = static_cast<BallState>(ballState);
    // State 2 is left out so that rolling cannot replace the death clip. After a jump (4) the
    // first rolling update starts the roll clip and sets 1, and later updates pass by.
    if ((s == BallState::Rolling || s == BallState::SecondFloorRolling) && m_clipState != 1 && m_clipState != 2) {
        PlayClip(m_ballAnimation.Get(), "Aloneballd1", false, true);
        m_clipState = 1;
    }
    if (s == BallState::StartFlyBall && m_clipState != 3) {
        PlayClip(m_ballAnimation.Get(), "Aloneballd3", true, false);
        m_clipState = 3;
    }
    StepCollision();
}

// A super jump starts its clip every time, while a plain jump that finds state 4 lets the running
// clip go on.
void AloneBall::OnJumpEnter(Tile* /*tile*/, bool isSuperJump) {
    if (isSuperJump) {
        PlayClip(m_ballAnimation.Get(), "Aloneballd3", true, true);
        m_clipState = 3;
        return;
    }
    if (m_clipState == 4) {
        return;
    }
    PlayClip(m_ballAnimation.Get(), "Aloneballd4", true, true);
    m_clipState = 4;
}

void AloneBall::OnDeathEnter(DeathType deathType) {
    if (deathType == DeathType::COLLIDE && m_ballAnimation) {
        PlayClip(m_ballAnimation.Get(), "Aloneballd2", true, true);
        m_clipState = 2;
    }
    // Posted before the flag is cleared, so IsCanKillBall still gives its old answer during this
    // call.
    PostBallDied();
    m_hasShield = false;
}

void AloneBall::HandleProp(std::string_view name, PropState state) {
    if (name != PropPassiveShield::kName || state != PropState::TriggerEnter) {
        return;
    }
    BallExternals::Vibrate();
    // Only the state changes here. The ball's own bubble stays visible until StepCollision has
    // played the burst, whereas the clone's is hidden at once below.
    StartBreaking();
    if (variant::SoundSwitchOn()) {
        variant::Play(m_brokenSound);
    }
    variant::HidePart(m_cloneShieldObject.Get());
}

void AloneBall::ShowCloneBall(engine::GameObject* clone) {
    BallBase::ShowCloneBall(clone);
    if (clone == nullptr) {
        return;
    }
    clone->transform()->SetEulerAngles({40.0f, 180.0f, 0.0f});
    m_cloneShieldObject = variant::DirectChild(clone, "HuDunBall");
    // The clone copies the state of this moment: opened after the hit, it shows no bubble.
    if (m_hasShield) {
        variant::ShowPart(m_cloneShieldObject.Get());
    } else {
        variant::HidePart(m_cloneShieldObject.Get());
    }
    engine::GameObject* creature = variant::DirectChild(clone, "level_47_juese");
    m_cloneAnimation = TransformUtils::Component<engine::Animation>(creature);
    if (m_cloneAnimation) {
        variant::PlayLoop(m_cloneAnimation, "Aloneballd1");
    }
}

// With the references dropped, PlayClip finds no clone animation and drives the ball alone.
void AloneBall::CloseCloneBall() {
    BallBase::CloseCloneBall();
    m_cloneShieldObject.Reset();
    m_cloneAnimation.Reset();
}

void AloneBall::DestroyLocal() {
    if (m_ballAnimation) {
        engine::Destroy(m_ballAnimation->gameObject());
    }
    BallBase::DestroyLocal();
}

}  // namespace game
