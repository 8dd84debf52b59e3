/*
 * Plays a ball with two bodies, RoleLife and RoleDie, and switches between them as an extra life
 * is drawn, revealed and spent. Initialize makes the draw but shows RoleDie; the waiting step
 * scrolls a bandage texture and then reveals the result. OnRollingEnter settles the look even if
 * the reveal was cut short. The shield prop's trigger spends the life in HandleProp, and a
 * collision death without a life ends in the dead effect. m_hasLife decides the look throughout,
 * for the clone too.
 */
#include "ball/variants/MummyBall.h"

#include "ball/BallChildMap.h"
#include "ball/BallExternals.h"
#include "ball/display/AnimationCurveForBall.h"
#include "ball/props/PropManager.h"
#include "engine/scene/Material.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Renderer.h"
#include "foundation/Singleton.h"
#include "persistence/EncodeConfig.h"
#include "tables/BallTables.h"

namespace game {

namespace {

constexpr auto kPending = EncodeConfig::Key::KEY_MUMMYBALL_PROBABILITY;

// Gives null if no renderer is found under the name; the waiting step tests for that before it
// scrolls.
std::shared_ptr<engine::Material> OwnMaterial(const BallChildMap& map, std::string_view name) {
    auto* renderer = map.ComponentOf<engine::Renderer>(name);
    return renderer == nullptr ? nullptr : renderer->material();
}

// Showing comes first because Initialize hides several of these objects, and playing alone would
// leave them invisible.
void ShowAndPlay(const engine::Ref<engine::ParticleSystem>& particles) {
    variant::ShowPart(variant::ObjectOf(particles));
    variant::Play(particles);
}

}  // namespace

void MummyBall::Initialize() {
    if (const BallRow* row = m_data.m_ballRow; row != nullptr) {
        m_rotationSpeed = row->GetRotationSpeed();
        m_shieldDuration = row->GetPassivePropValue();
        m_lifeChance = variant::ParsePercent(row->GetProbabilityText());
        m_stateKey = row->GetStateKey();
    }
    const BallChildMap ballMap(m_ballObject.Get());
    BindBallGroups(ballMap);
    m_deadParticles = ballMap.ComponentOf<engine::ParticleSystem>("tx_dead");
    const BallChildMap poly(Poly());
    m_runParticles = poly.ComponentOf<engine::ParticleSystem>("tx_run");
    m_hitParticles = poly.ComponentOf<engine::ParticleSystem>("tx_hit");
    m_startSuccessParticles = poly.ComponentOf<engine::ParticleSystem>("tx_start_success");
    m_startFailParticles = poly.ComponentOf<engine::ParticleSystem>("tx_start_fail");
    m_smokeParticles = poly.ComponentOf<engine::ParticleSystem>("yanwu222");
    m_offsetCurve = poly.ComponentOf<AnimationCurveForBall>("AnimationCurveForOffset");
    m_bandageMaterial = OwnMaterial(poly, "tx_bengdai");
    m_bandageFailMaterial = OwnMaterial(poly, "tx_bengdai_fail");
    m_roleLife = poly.Get("RoleLife");
    m_roleDie = poly.Get("RoleDie");

    // The ball starts as RoleDie whatever the draw gives, so the result stays hidden until the
    // reveal.
    variant::HidePart(m_roleLife.Get());
    variant::ShowPart(m_roleDie.Get());
    variant::HidePart(variant::ObjectOf(m_runParticles));
    variant::HidePart(variant::ObjectOf(m_deadParticles));
    variant::HidePart(variant::ObjectOf(m_hitParticles));

    auto& props = Singleton<PropManager>::GetInstance();
    props.RemoveProps();
    props.AddProp<PropPassiveShield>(m_shieldDuration);
    m_hasLife = false;
    // The reveal clock has to start at exactly 0, the value by which the waiting step knows its
    // first call.
    m_bandageTime = 0.0f;
    m_hasLife = variant::DecideChanceGift(EncodeConfig::GetConfigUnecode(m_stateKey, "0"), kPending, m_lifeChance,
                                          m_random);
}

void MummyBall::ShowLookOfTheDraw() {
    if (m_hasLife) {
        variant::ShowPart(m_roleLife.Get());
        variant::HidePart(m_roleDie.Get());
    } else {
        variant::HidePart(m_roleLife.Get());
        variant::ShowPart(m_roleDie.Get());
    }
}

void MummyBall::OnRollingWating() {
    // The clock stands still without lives, so the reveal waits as well.
    if (BallExternals::IsOutOfLives()) {
        return;
    }
    // The time is read before it is advanced at the end. With frames of 0.25 s, the start effect
    // plays at 0, the bandage scrolls at 0.25, 0.5, 0.75 and 1.0, and the body is revealed at
    // 1.25.
    const float t = m_bandageTime;
    if (t == 0.0f) {
        ShowAndPlay(m_hasLife ? m_startSuccessParticles : m_startFailParticles);
    } else if (t <= 1.0f) {
        const auto& material = m_hasLife ? m_bandageMaterial : m_bandageFailMaterial;
        if (material && m_offsetCurve) {
            material->SetMainTextureOffset({m_offsetCurve->mAnimationCurve.Evaluate(t), 0.0f});
        }
    } else if (!m_revealDone) {
        ShowLookOfTheDraw();
        m_revealDone = true;
    }
    m_bandageTime += BallExternals::FrameTime();
}

void MummyBall::OnRollingEnter() {
    // Needed for a press within the first second, when the waiting step has not yet revealed the
    // body.
    ShowLookOfTheDraw();
    // The run effect needs both a life and high device quality; in other cases it is hidden.
    if (m_hasLife && m_quality == DeviceQuality::High) {
        ShowAndPlay(m_runParticles);
    } else {
        variant::HidePart(variant::ObjectOf(m_runParticles));
    }
    // Either start effect may still be showing if the press came early, so both are hidden.
    variant::HidePart(variant::ObjectOf(m_startSuccessParticles));
    variant::HidePart(variant::ObjectOf(m_startFailParticles));
    EncodeConfig::SetConfigUnecode(kPending, "0");
}

// Reacts only to the start of the shield's trigger. Clearing m_hasLife here is what later lets
// OnDeathUpdate show the dead effect.
void MummyBall::HandleProp(std::string_view propName, PropState state) {
    if (propName != PropPassiveShield::kName || state != PropState::TriggerEnter) {
        return;
    }
    BallExternals::Vibrate();
    ShowAndPlay(m_hitParticles);
    variant::HidePart(variant::ObjectOf(m_runParticles));
    variant::HidePart(m_roleLife.Get());
    variant::ShowPart(m_roleDie.Get());
    m_hasLife = false;
    // One reference stands for all three: ShowCloneBall looks them up together and CloseCloneBall
    // drops them together.
    if (m_cloneRoleLife) {
        variant::HidePart(m_cloneRoleLife.Get());
        variant::ShowPart(m_cloneRoleDie.Get());
        variant::HidePart(m_cloneRunObject.Get());
    }
}

void MummyBall::OnDeathUpdate(DeathType deathType) {
    // The flag makes the effect play once however often this is called during a death. Other kinds
    // of death, or a life still held, leave the body visible.
    if (deathType != DeathType::COLLIDE || m_hasLife || m_deathEffectShown) {
        return;
    }
    variant::HidePart(Poly());
    ShowAndPlay(m_deadParticles);
    m_deathEffectShown = true;
}

void MummyBall::ShowCloneBall(engine::GameObject* clone) {
    BallBase::ShowCloneBall(clone);
    if (clone == nullptr) {
        return;
    }
    m_cloneRoleLife = variant::AtPath(clone, "Scenode/RoleLife");
    m_cloneRoleDie = variant::AtPath(clone, "Scenode/RoleDie");
    m_cloneRunObject = variant::AtPath(clone, "Scenode/tx_run");
    // The clone takes the body that fits the life at this moment, so one opened after the hit
    // shows RoleDie.
    if (m_hasLife) {
        variant::ShowPart(m_cloneRoleLife.Get());
        variant::HidePart(m_cloneRoleDie.Get());
    } else {
        variant::HidePart(m_cloneRoleLife.Get());
        variant::ShowPart(m_cloneRoleDie.Get());
    }
}

// After the reset HandleProp skips the clone's parts.
void MummyBall::CloseCloneBall() {
    BallBase::CloseCloneBall();
    m_cloneRoleLife.Reset();
    m_cloneRoleDie.Reset();
    m_cloneRunObject.Reset();
}

// Only reports the death; the visible part is left to OnDeathUpdate.
void MummyBall::OnDeathEnter(DeathType /*deathType*/) {
    PostBallDied();
}

}  // namespace game
