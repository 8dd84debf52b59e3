/*
 * Runs a ball with a single-use shell: Initialize binds the model's parts and adds the passive
 * shield prop, and HandleProp cracks the shell when that prop reports a contact. m_hasShield
 * carries the state between them, since IsCanKillBall returns it and a clone opened later reads
 * it. Effects go through helpers that skip null, so a model lacking one still runs.
 */
#include "ball/variants/NanguaBall.h"

#include "ball/BallChildMap.h"
#include "ball/BallExternals.h"
#include "ball/props/PropManager.h"
#include "ball/variants/VariantSupport.h"
#include "engine/scene/Animation.h"
#include "engine/scene/ParticleSystem.h"
#include "foundation/Singleton.h"
#include "foundation/TransformUtils.h"
#include "tables/BallTables.h"

namespace game {

namespace {

constexpr std::string_view kDeathClip = "NanguaBall_Death";

// Looks one level below parent only, so a part nested deeper is not found.
template <class T>
T* ComponentOfChild(engine::GameObject* parent, std::string_view name) {
    engine::GameObject* child = variant::DirectChild(parent, name);
    return TransformUtils::Component<T>(child);
}

}  // namespace

void NanguaBall::Initialize() {
    m_isCanRotation = true;
    m_rotationSpeed = RotationSpeed;
    m_hasShield = true;
    m_isHighQuality = m_quality == DeviceQuality::High;
    const BallChildMap ballMap(m_ballObject.Get());
    BindBallGroups(ballMap);
    // Looked up from the ball object, while the parts below come from the model, which
    // OnDeathEnter hides before it shows this burst.
    m_deadParticles = ballMap.ComponentOf<engine::ParticleSystem>("tx_dead");
    const BallChildMap poly(Poly());
    m_pumpkinAnimation = poly.ComponentOf<engine::Animation>("level_52_juesegua01");
    m_runParticles = poly.ComponentOf<engine::ParticleSystem>("tx_run");
    m_hitParticles = poly.ComponentOf<engine::ParticleSystem>("tx_hit");
    // Without a row the duration keeps its earlier value, 0 on a fresh ball.
    if (m_data.m_ballRow != nullptr) {
        m_shieldDuration = m_data.m_ballRow->GetPassivePropValue();
    }
    auto& props = Singleton<PropManager>::GetInstance();
    // Removing comes first, as it would otherwise take the new shield away too.
    props.RemoveProps();
    props.AddProp<PropPassiveShield>(m_shieldDuration);
    if (m_isHighQuality) {
        variant::ShowPart(variant::ObjectOf(m_runParticles));
        variant::Play(m_runParticles);
    }
}

void NanguaBall::HandleProp(std::string_view name, PropState state) {
    if (state != PropState::TriggerEnter || name != PropPassiveShield::kName) {
        return;
    }
    variant::ShowPart(variant::ObjectOf(m_hitParticles));
    variant::Play(m_hitParticles);
    variant::Stop(m_runParticles);
    variant::HidePart(variant::ObjectOf(m_runParticles));
    // m_cloneAnimation stands for an open clone: CloseCloneBall resets it alone, and this test
    // then keeps the clone's particle handles unused as well.
    if (m_cloneAnimation) {
        variant::ShowPart(variant::ObjectOf(m_cloneHitParticles));
        variant::Play(m_cloneHitParticles);
        variant::Stop(m_cloneRunParticles);
        variant::HidePart(variant::ObjectOf(m_cloneRunParticles));
        m_cloneAnimation->Play(kDeathClip);
    }
    if (m_pumpkinAnimation) {
        m_pumpkinAnimation->Play(kDeathClip);
    }
    BallExternals::Vibrate();
    m_hasShield = false;
}

void NanguaBall::OnDeathEnter(DeathType deathType) {
    if (deathType == DeathType::COLLIDE) {
        variant::HidePart(Poly());
        variant::ShowPart(variant::ObjectOf(m_deadParticles));
        variant::Play(m_deadParticles);
    }
    // Posted for every death type; only the burst is limited to collisions.
    PostBallDied();
    m_hasShield = false;
}

void NanguaBall::ShowCloneBall(engine::GameObject* obj) {
    BallBase::ShowCloneBall(obj);
    if (obj == nullptr) {
        return;
    }
    obj->transform()->SetEulerAngles({40.0f, 180.0f, 0.0f});
    m_cloneAnimation = ComponentOfChild<engine::Animation>(obj, "level_52_juesegua01");
    m_cloneRunParticles = ComponentOfChild<engine::ParticleSystem>(obj, "tx_run");
    m_cloneHitParticles = ComponentOfChild<engine::ParticleSystem>(obj, "tx_hit");
    // A clone opened after the contact missed HandleProp, so it gets the cracked look here.
    if (m_cloneAnimation && !m_hasShield) {
        m_cloneAnimation->Play(kDeathClip);
    }
}

void NanguaBall::CloseCloneBall() {
    BallBase::CloseCloneBall();
    m_cloneAnimation.Reset();
}

void NanguaBall::DestroyLocal() {
    if (m_pumpkinAnimation) {
        engine::Destroy(m_pumpkinAnimation->gameObject());
    }
    BallBase::DestroyLocal();
}

}  // namespace game
