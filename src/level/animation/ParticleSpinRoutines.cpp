/*
 * Steps six kinds of animated tile, choosing what to do from the row's distance d, which falls as
 * the ball comes and goes below zero behind it. A routine runs once per step, compares d with
 * fixed limits and writes poses, particle states or material values to the tile. What must happen
 * once is remembered in the entry's stage, while the laser relies on whether its particles are
 * active. Spins are scaled by frame time; the pickup's rise and the net's value follow d alone, so
 * they depend on position and not on frame rate.
 */
#include "level/animation/ParticleSpinRoutines.h"

#include <algorithm>

#include "engine/runtime/Format.h"
#include "engine/scene/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Material.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "foundation/GameLog.h"
#include "foundation/TransformUtils.h"
#include "level/animation/HazardLinks.h"
#include "level/animation/TileAnimator.h"
#include "level/tiles/Tile.h"

namespace game {

namespace {
using H = HazardLinks;

// Scaling by the frame time keeps the speed independent of the frame rate: 180 degrees per second
// over a 0.02 second frame turns the part by 3.6 degrees. The part is dereferenced unchecked, so
// callers test it for null first.
void SpinUp(engine::Transform* part, float degreesPerSecond) {
    part->Rotate(engine::Vector3::up() * (degreesPerSecond * engine::Time::deltaTime()), engine::Space::Self);
}
}  // namespace

void ParticleSpinRoutines::AnimateParticlesLv44Lihua(int32_t rowIndex, int32_t entryIndex, Tile& tile,
                                                     const AnimArgs&) {
    float d = H::Enter(rowIndex, tile);
    engine::ParticleSystem* particles =
        H::Particles(tile.AnimParticleSystem.Get(), tile, "particle system", "AnimateParticlesLv44Lihua");
    if (particles == nullptr) {
        return;
    }
    AnimatedTileEntry& entry = TileAnimator::GetRow(rowIndex).GetEntry(entryIndex);
    // The stages make each action happen once and in order. For example, d = 16 at stage 0
    // switches the particles on, d = 14 at stage 1 plays them, and d = -16 at stage 2 switches
    // them off.
    if (d > 15.0f) {
        if (entry.GetStage() == 0) {
            H::SetActive(particles, true);
            entry.AdvanceStage();
        }
    } else if (d < -15.0f) {
        if (entry.GetStage() == 2) {
            H::SetActive(particles, false);
            entry.AdvanceStage();
        }
    } else if (entry.GetStage() == 1) {
        H::Play(particles);
        entry.AdvanceStage();
    }
}

void ParticleSpinRoutines::AnimateEnemyLv25Gyroscope(int32_t rowIndex, int32_t, Tile& tile, const AnimArgs&) {
    float d = H::Enter(rowIndex, tile);
    if (d >= 18.2f || d <= -5.0f || !tile.AnimTransform) {
        return;
    }
    float sign = tile.direction == Direction::Left ? 1.0f : -1.0f;
    // The spin is four times faster from d = 0 down to the end of the window; zero itself already
    // counts as fast.
    float speed = d > 0.0f ? 180.0f : 720.0f;
    SpinUp(tile.AnimTransform.Get(), speed * sign);
}

void ParticleSpinRoutines::AnimatePickupAirBig(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs&) {
    float d = H::Enter(rowIndex, tile);
    AnimatedTileEntry& entry = TileAnimator::GetRow(rowIndex).GetEntry(entryIndex);
    engine::Transform* pickup = tile.PickupTransform.Get();
    if (d > 5.0f) {
        // One-time setup while the tile is still far: the addition is shown and the pickup put at
        // height 0, where the rise below begins.
        if (entry.GetStage() == 0) {
            H::SetActive(tile.AdditionTransform(), true);
            if (pickup != nullptr) {
                TransformUtils::SetY(pickup, 0.0f, true);
            }
            entry.AdvanceStage();
        }
        if (pickup == nullptr) {
            if (!GameLog::m_enabled) {
                return;  // the warning is written only while logging is on
            }
            GameLog::LogWarning(engine::Format(
                "TLAN: DEBUG: Unable to find Pickup to spin on tile {0} (anim tile index {1} with animation {2}, "
                "tile info {3})",
                tile.ToString(), entry.tileIndex.ToString(), engine::EnumToString(entry.animType),
                engine::EnumToString(tile.type)));
            return;
        }
        SpinUp(pickup, 20.0f);
        return;
    }
    // Exactly -5 still gets a step; past it the pickup keeps its last pose.
    if (d < -5.0f) {
        return;
    }
    if (pickup == nullptr) {
        H::ReportMissing(tile, "pickup", "AnimatePickupAirBig");
        return;
    }
    // The height grows from 0 at d = 5 to 1.5 at d = 0, for example 0.9 at d = 2. The cap holds it
    // at 1.5 behind zero, where the formula alone would reach 3 at d = -5.
    float h = std::min(1.5f * (1.0f - d / 5.0f), 1.5f);
    // A tile with a star moves its pickup along negative Z by the same amount, instead of up Y.
    if (tile.HasStar) {
        TransformUtils::SetZ(pickup, -h, true);
    } else {
        TransformUtils::SetY(pickup, h, true);
    }
    SpinUp(pickup, 300.0f);
}

void ParticleSpinRoutines::AnimateBeanLv44Net(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs&) {
    float d = H::Enter(rowIndex, tile);
    AnimatedTileEntry& entry = TileAnimator::GetRow(rowIndex).GetEntry(entryIndex);
    // The reset is the only work done beyond 10, and the stage limits it to one time. Other steps
    // outside -5 to 10 return before the part lookup.
    bool reset = d > 10.0f && entry.GetStage() == 0;
    if (!reset && (d > 10.0f || d < -5.0f)) {
        return;
    }
    engine::Transform* addition = H::Part(tile.AdditionTransform(), tile, "addition", "AnimateBeanLv44Net");
    engine::Transform* net = TransformUtils::FindPath(addition, kNetPath);
    engine::MeshRenderer* renderer = TransformUtils::Component<engine::MeshRenderer>(net);
    if (renderer == nullptr) {
        // Reports the renderer only when the addition exists, so a missing addition is not also
        // described as a missing renderer.
        if (addition != nullptr) {
            H::ReportMissing(tile, "net renderer", "AnimateBeanLv44Net");
        }
        return;
    }
    std::shared_ptr<engine::Material> material = renderer->material();
    if (!material) {
        H::ReportMissing(tile, "net material", "AnimateBeanLv44Net");
        return;
    }
    if (reset) {
        material->SetFloat(kNetProperty, 0.0f);
        entry.AdvanceStage();
    } else {
        // The value is 0 at d = 10, matching the reset, then 1 at d = 0 and 1.5 at d = -5. It is
        // not capped at 1.
        material->SetFloat(kNetProperty, 1.0f - d / 10.0f);
    }
}

void ParticleSpinRoutines::AnimateEnemyLaser(int32_t rowIndex, int32_t, Tile& tile, const AnimArgs&) {
    float d = TileAnimator::GetRow(rowIndex).GetDistance();
    engine::ParticleSystem* laser =
        H::Particles(tile.AnimParticleSystem.Get(), tile, "particle system", "AnimateEnemyLaser");
    if (laser == nullptr) {
        return;
    }
    if (d > -1.0f && d < 8.0f) {
        // The active flag stands in for a stage: Play is called only on the step that switches the
        // particles on, not on each step inside the window.
        if (!H::IsActive(laser)) {
            H::SetActive(laser, true);
            H::Play(laser);
        }
    } else if (H::IsActive(laser)) {
        H::SetActive(laser, false);
    }
}

void ParticleSpinRoutines::AnimateEnemyLv42Door(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs&) {
    float d = H::Enter(rowIndex, tile);
    if (d > 15.0f || d < -15.0f) {
        return;
    }
    engine::Animation* animation = H::Clip(tile, "AnimateEnemyLv42Door");
    engine::ParticleSystem* particles =
        H::Particles(tile.AnimParticleSystem.Get(), tile, "particle system", "AnimateEnemyLv42Door");
    if (animation == nullptr || particles == nullptr) {
        return;
    }
    AnimatedTileEntry& entry = TileAnimator::GetRow(rowIndex).GetEntry(entryIndex);
    // Setup takes a step of its own, so the clip can start on the next step at the earliest. The
    // objects are switched on before anything is played on them.
    if (entry.GetStage() == 0) {
        H::SetActive(animation, true);
        H::SetActive(particles, true);
        H::Stop(particles);
        H::Play(particles);
        entry.AdvanceStage();
    } else if (d > 8.0f && entry.GetStage() == 1) {
        animation->Play("anim1");
        // The tween is an optional hook; the stage advances with or without it, so the clip is
        // started only once.
        if (H::PlayScaleTween) {
            H::PlayScaleTween(particles->gameObject());
        }
        entry.AdvanceStage();
    } else if (entry.GetStage() <= 2 && d < -10.0f) {
        H::SetActive(animation, false);
    }
}

}  // namespace game
