/*
 * Controls a ball that may hold one lift, drawn at setup and spent when the passive floating prop
 * triggers. Initialize fills m_canFloat and binds the parts, the waiting step announces the
 * outcome once, and HandleProp reacts to the props. m_animState ties the clips together: jumps and
 * lifts set it, and rolling updates read it to decide whether the rolling clip has to come back.
 * The debug switch adds a shield prop and keeps the lift granted.
 */
#include "ball/variants/FloatBall.h"

#include "ball/Ball.h"
#include "ball/BallChildMap.h"
#include "ball/BallExternals.h"
#include "ball/props/PropManager.h"
#include "diagnostics/DebugSettings.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/Material.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Renderer.h"
#include "foundation/Singleton.h"
#include "foundation/TransformUtils.h"
#include "framework/ResourceCache.h"
#include "persistence/EncodeConfig.h"
#include "tables/BallTables.h"

namespace game {

namespace {

constexpr auto kPending = EncodeConfig::Key::KEY_FLOATBALL_PROBABILITY;

// The sound setting is asked at each call, so a change counts from the next sound on.
void PlaySound(const engine::Ref<engine::AudioSource>& source) {
    if (variant::SoundsAllowed()) {
        variant::Play(source);
    }
}

}  // namespace

void FloatBall::Initialize() {
    const BallChildMap ballMap(m_ballObject.Get());
    BindBallGroups(ballMap);
    m_deathGlow = ballMap.ComponentOf<engine::ParticleSystem>("lv40_glow_02_1");
    m_isCanRotation = false;
    // The row is read before the draw, which needs its key and percent. Without a row the percent
    // and the duration stay 0.
    if (const BallRow* row = m_data.m_ballRow; row != nullptr) {
        m_passivePropDuration = row->GetPassivePropValue();
        m_floatProbability = variant::ParsePercent(row->GetProbabilityText());
        m_trialCountKey = row->GetStateKey();
    }
    m_canFloat = variant::DecideChanceGift(EncodeConfig::GetConfigUnecode(m_trialCountKey, "0"), kPending,
                                           m_floatProbability, m_random);
    auto& props = Singleton<PropManager>::GetInstance();
    props.RemoveProps();
    props.AddProp<PropPassiveFloating>(m_passivePropDuration);
    // Only with the debug switch does the shield prop join the floating one, with the same
    // duration; HandleProp ignores shield events otherwise.
    if (DebugSettings::ChangeRoleOn()) {
        props.AddProp<PropPassiveShield>(m_passivePropDuration);
    }
    const BallChildMap poly(Poly());
    m_liftAnimation = poly.ComponentOf<engine::Animation>("level40_shengjiachong");
    m_rollSmoke = poly.ComponentOf<engine::ParticleSystem>("lv40_smoke_04");
    m_grantedGlow = poly.ComponentOf<engine::ParticleSystem>("lv40_glow_05");
    m_missedGlow = poly.ComponentOf<engine::ParticleSystem>("lv40_glow_14");
    m_grantedSound = poly.ComponentOf<engine::AudioSource>("xing_Sound");
    m_missedSound = poly.ComponentOf<engine::AudioSource>("Fail_Sound");
    m_liftSound = poly.ComponentOf<engine::AudioSource>("Broken_Sound");
    if (auto* renderer = poly.ComponentOf<engine::MeshRenderer>("shengjiaqiu08"); renderer != nullptr) {
        m_themedMaterial = renderer->sharedMaterial();
    }
    m_theme58Texture = ResourceCache::Load<engine::Texture2D>("Base/Role/shengjiachong01");
    m_theme59Texture = ResourceCache::Load<engine::Texture2D>("Base/Role/shengjiachong02");
    // Has to follow the material lookup and both loads. The call records the theme as applied even
    // if there was no material to change, so an earlier call would make later ones skip that
    // theme.
    ApplyThemeTexture();
    // Overrides the draw above, whatever it gave.
    if (DebugSettings::ChangeRoleOn()) {
        m_canFloat = true;
    }
}

// The shared material takes the texture of themes 58 and 59, and only when the theme changes to one.
void FloatBall::ApplyThemeTexture() {
    // Without a ball or a track the theme counts as 0, which matches neither case and leaves the
    // material alone.
    const int32_t theme = m_ball != nullptr && m_ball->track != nullptr ? m_ball->track->CurrentWorldThemeNumber() : 0;
    // Other themes change neither the texture nor the recorded number. Going from 58 to 60 and
    // back to 58 therefore sets nothing, while going from 58 to 59 swaps the texture once.
    if (theme == 58 && m_appliedThemeNumber != 58) {
        if (m_themedMaterial) {
            m_themedMaterial->SetMainTexture(m_theme58Texture);
        }
        m_appliedThemeNumber = 58;
    } else if (theme == 59 && m_appliedThemeNumber != 59) {
        if (m_themedMaterial) {
            m_themedMaterial->SetMainTexture(m_theme59Texture);
        }
        m_appliedThemeNumber = 59;
    }
}

// The flag lets the outcome play on the first waiting call only. m_canFloat must be settled by
// then, because it selects the glow, the sound and the clip.
void FloatBall::OnRollingWating() {
    if (m_isStartEffectShown) {
        return;
    }
    if (m_canFloat) {
        if (m_liftAnimation) {
            m_liftAnimation->Play("FloatBall02");
        }
        variant::Play(m_grantedGlow);
        PlaySound(m_grantedSound);
        m_animState = 2;
    } else {
        variant::Play(m_missedGlow);
        PlaySound(m_missedSound);
    }
    m_isStartEffectShown = true;
}

void FloatBall::OnRollingEnter() {
    variant::PlayLoop(m_liftAnimation, "FloatBall01");
    // Replaces the 2 that a granted lift left while waiting. With 1 set, the first rolling update
    // does not start the clip a second time.
    m_animState = 1;
    variant::Play(m_rollSmoke);
    // The pending entry is given up when the run begins, not when the ball is set up.
    EncodeConfig::SetConfigUnecode(kPending, "0");
}

// Brings ball and clone back to rolling after a jump or a finished lift, and restarts the smoke
// that OnJumpEnter stopped.
void FloatBall::RollingClip() {
    variant::PlayLoop(m_liftAnimation, "FloatBall01");
    if (mIsCloneModle && m_cloneAnimation) {
        variant::PlayLoop(m_cloneAnimation, "FloatBall01");
    }
    variant::Play(m_rollSmoke);
    m_animState = 1;
}

void FloatBall::OnRollingUpdate(engine::Vector3 /*position*/, int32_t state, Tile* /*tile*/) {
    const auto s = static_cast<BallState>(state);
    // State 2 is left out so that rolling does not cut off the lift clip. The prop's exit sets -1,
    // and the next rolling update then starts the rolling clip; after a jump, state 3 leads there
    // directly.
    if ((s == BallState::Rolling || s == BallState::SecondFloorRolling) && m_animState != 1 && m_animState != 2) {
        RollingClip();
    }
    ApplyThemeTexture();
}

void FloatBall::OnJumpEnter(Tile* /*tile*/, bool isSuperJump) {
    // A plain jump in state 3 keeps the running clip, but a super jump always starts its own. The
    // smoke stops in either case.
    if (isSuperJump || m_animState != 3) {
        const std::string_view clip = isSuperJump ? "FloatBall06" : "FloatBall03";
        variant::PlayOnce(m_liftAnimation, clip);
        if (mIsCloneModle && m_cloneAnimation) {
            variant::PlayOnce(m_cloneAnimation, clip);
        }
        m_animState = 3;
    }
    variant::Stop(m_rollSmoke);
}

// Without the debug switch the answer is false even while a lift is held; with it the answer
// follows m_canFloat.
bool FloatBall::IsCanKillBall() {
    return DebugSettings::ChangeRoleOn() ? m_canFloat : false;
}

void FloatBall::HandleProp(std::string_view propName, PropState state) {
    if (propName == PropPassiveFloating::kName) {
        if (state == PropState::TriggerEnter) {
            variant::PlayOnce(m_liftAnimation, "FloatBall02");
            m_animState = 2;
            PlaySound(m_liftSound);
            if (DebugSettings::ChangeRoleOn()) {
                BallExternals::ShowText(2);
            } else {
                // Spends the lift: IsCanFallBall answers false from here on. Under the debug
                // switch the flag stays set, so the lift can be used again.
                m_canFloat = false;
            }
            if (mIsCloneModle && m_cloneAnimation) {
                variant::PlayLoop(m_cloneAnimation, "FloatBall02");
            }
        } else if (state == PropState::TriggerExit) {
            BallExternals::ShowText(0);
            // No clip counts as current now, which lets OnRollingUpdate choose the rolling clip
            // again.
            m_animState = -1;
        }
        return;
    }
    if (propName == PropPassiveShield::kName && DebugSettings::ChangeRoleOn()) {
        if (state == PropState::TriggerEnter) {
            m_canFloat = true;
            BallExternals::ShowText(1);
        } else if (state == PropState::TriggerExit) {
            BallExternals::ShowText(0);
        }
    }
}

void FloatBall::OnDeathEnter(DeathType deathType) {
    // Only a collision hides the body. The glow is looked up from the whole ball object, since a
    // child of the hidden part would vanish with it.
    if (deathType == DeathType::COLLIDE) {
        variant::HidePart(Poly());
        variant::Play(m_deathGlow);
    }
    PostBallDied();
}

void FloatBall::ShowCloneBall(engine::GameObject* clone) {
    BallBase::ShowCloneBall(clone);
    if (clone == nullptr) {
        return;
    }
    engine::GameObject* creature = variant::AtPath(clone, "role/level40_shengjiachong");
    // No clip starts here; the clone joins in at the next jump, lift or return to rolling. Those
    // places test the reference, so a clone without this part is simply passed over.
    m_cloneAnimation = TransformUtils::Component<engine::Animation>(creature);
}

void FloatBall::CloseCloneBall() {
    BallBase::CloseCloneBall();
    m_cloneAnimation.Reset();
}

}  // namespace game
