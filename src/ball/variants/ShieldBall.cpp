/*
 * Drives a vehicle ball whose shield is decided by chance at set-up and whose deaths are counted
 * in stored settings. Initialize asks DecideChanceGift, which keeps a drawn outcome under
 * kPending; OnRollingEnter clears it once the run begins, so repeated set-ups before a run do not
 * draw again. m_clipState records which vehicle clip was started last (1 rolling, 2 collision, 3
 * super jump, 4 jump), and the callbacks test it to avoid restarting clips.
 */
#include "ball/variants/ShieldBall.h"

#include "ball/Ball.h"
#include "ball/BallChildMap.h"
#include "ball/props/PropManager.h"
#include "ball/props/PropUtil.h"
#include "ball/BallExternals.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/Parse.h"
#include "engine/scene/ParticleSystem.h"
#include "foundation/Singleton.h"
#include "foundation/TransformUtils.h"
#include "persistence/EncodeConfig.h"
#include "tables/BallTables.h"

namespace game {

namespace {

constexpr auto kDeaths = EncodeConfig::Key::KEY_SHEILD_BALL_TEST_THREE;
constexpr auto kPending = EncodeConfig::Key::KEY_SHIELDBALL_PROBABILITY;

}  // namespace

void ShieldBall::Initialize() {
    m_hasShield = false;
    m_waitEffectDone = false;
    m_isCanRotation = false;
    const BallChildMap ballMap(m_ballObject.Get());
    BindBallGroups(ballMap);
    const BallChildMap poly(Poly());
    BindShieldParts(poly);
    m_trailParticles = poly.ComponentOf<engine::ParticleSystem>("tx_weiqi");
    m_vehicleAnimation = poly.ComponentOf<engine::Animation>("juese001_qiche");
    if (m_vehicleAnimation != nullptr) {
        variant::PlayLoop(m_vehicleAnimation, "Shieldball01");
        m_clipState = 1;
    }
    // The percentage must be read before DecideChanceGift uses it below; a text that is no integer
    // gives 0.
    if (const BallRow* row = m_data.m_ballRow; row != nullptr) {
        m_rotationSpeed = row->GetRotationSpeed();
        m_shieldDuration = row->GetPassivePropValue();
        m_probability = variant::ParsePercent(row->GetProbabilityText());
    }
    auto& props = Singleton<PropManager>::GetInstance();
    props.RemoveProps();
    props.AddProp<PropPassiveShield>(m_shieldDuration);
    // The ball's own death counter stands for the trial count: the shield is certain until it died once.
    m_hasShield = variant::DecideChanceGift(EncodeConfig::GetConfigUnecode(kDeaths, "0"), kPending, m_probability,
                                            m_random);
}

void ShieldBall::OnRollingEnter() {
    ShowShieldAtPress();
    // Storing 0 marks the outcome as used up by this run, so the next set-up draws anew unless the
    // death count still makes the gift certain.
    EncodeConfig::SetConfigUnecode(kPending, "0");
}

void ShieldBall::OnRollingUpdate(engine::Vector3 /*ballPostion*/, int32_t ballState, Tile* /*tile*/) {
    const auto s = static_cast<BallState>(ballState);
    // Brings the rolling clip back after a jump (3 or 4). State 2 is left out so that the
    // collision clip is not replaced, and state 1 so that the loop is not restarted at every
    // update.
    if ((s == BallState::Rolling || s == BallState::SecondFloorRolling) && m_clipState != 1 && m_clipState != 2) {
        PlayClip(m_vehicleAnimation.Get(), "Shieldball01", false, true);
        m_clipState = 1;
    }
    StepCollision();
}

void ShieldBall::OnDeathEnter(DeathType deathType) {
    if (deathType == DeathType::COLLIDE && m_vehicleAnimation != nullptr) {
        PlayClip(m_vehicleAnimation.Get(), "Shieldball02", true, true);
        m_clipState = 2;
    }
    int32_t deaths = 0;
    // Unreadable text counts as no deaths.
    if (!engine::TryParseInt(EncodeConfig::GetConfigUnecode(kDeaths, "0"), deaths)) {
        deaths = 0;
    }
    const int32_t n = deaths + 1;
    // The stored count runs 0, 1, 2 and then 4: the third death gives n = 3 and stores 4, and
    // later ones give n = 5 and store 4 again, so the number stays bounded.
    if (n <= 2) {
        EncodeConfig::SetConfigUnecode(kDeaths, engine::ToString(n));
    } else {
        EncodeConfig::SetConfigUnecode(kDeaths, "4");
        if (!PropUtil::HasBall(PropUtil::ID_SHIELDBALL)) {
            EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_CURRENT_USER_BALL, "1");
        }
    }
    m_hasShield = false;
}

void ShieldBall::OnJumpEnter(Tile* /*tile*/, bool isSuperJump) {
    if (isSuperJump) {
        PlayClip(m_vehicleAnimation.Get(), "Shieldball03", true, true);
        m_clipState = 3;
        return;
    }
    // A further plain jump before rolling resumes lets the clip run on, while a super jump starts
    // its own clip from any state.
    if (m_clipState == 4) {
        return;
    }
    PlayClip(m_vehicleAnimation.Get(), "Shieldball04", true, true);
    m_clipState = 4;
}

void ShieldBall::HandleProp(std::string_view name, PropState state) {
    if (state != PropState::TriggerEnter || name != PropPassiveShield::kName) {
        return;
    }
    StartBreaking();
    if (variant::SoundSwitchOn()) {
        variant::Play(m_brokenSound);
    }
    variant::HidePart(m_cloneShieldObject.Get());
    BallExternals::Vibrate();
}

void ShieldBall::ShowCloneBall(engine::GameObject* obj) {
    BallBase::ShowCloneBall(obj);
    if (obj == nullptr) {
        return;
    }
    engine::Transform* shield = TransformUtils::FindPath(obj, "Scenode/HuDunBall");
    m_cloneShieldObject = shield == nullptr ? nullptr : shield->gameObject();
    // The clone takes the shield state at the moment it opens; HandleProp hides its shield if the
    // contact comes later.
    if (m_hasShield) {
        variant::ShowPart(m_cloneShieldObject.Get());
    } else {
        variant::HidePart(m_cloneShieldObject.Get());
    }
    engine::Transform* vehicle = TransformUtils::FindPath(obj, "Scenode/juese001_qiche");
    m_cloneAnimation = TransformUtils::Component<engine::Animation>(vehicle);
    if (m_cloneAnimation != nullptr) {
        variant::PlayLoop(m_cloneAnimation, "Shieldball01");
    }
}

void ShieldBall::CloseCloneBall() {
    BallBase::CloseCloneBall();
    m_cloneShieldObject.Reset();
    m_cloneAnimation.Reset();
}

void ShieldBall::DestroyLocal() {
    if (m_vehicleAnimation != nullptr) {
        engine::Destroy(m_vehicleAnimation->gameObject());
    }
    BallBase::DestroyLocal();
}

}  // namespace game
