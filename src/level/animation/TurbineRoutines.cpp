/*
 * Steps machines beside or on the track by row distance: a rotor that speeds up, a radio tower
 * with sound and particles, a turret that aims and fires, and a switcher whose top slides
 * sideways. Each routine compares the distance with fixed bands, and effects meant to happen once
 * sit behind the row's IsFirstStep or ConsumeTrigger, because a band usually lasts many frames.
 * Only the radio tower queues its own removal; the other entries stay until something else removes
 * them.
 */
#include "level/animation/TurbineRoutines.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Random.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "foundation/Easing.h"
#include "foundation/MathUtils.h"
#include "foundation/TransformUtils.h"
#include "level/TileVal.h"
#include "level/animation/HazardLinks.h"
#include "level/animation/TileAnimator.h"
#include "level/tiles/Tile.h"

namespace game {

namespace {
using H = HazardLinks;

// Clamping t keeps a wobbling ease from pushing the result outside from and to.
float Lerp01(float from, float to, float t) {
    return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}
}  // namespace

bool TurbineRoutines::FacesRight(int32_t typeVal) {
    switch (static_cast<TileVal>(typeVal)) {
        case TileVal::EnemyTurretRight:
        case TileVal::EnemyTurretFragileRight:
        case TileVal::EnemyTurretRightOffsetLeft:
        case TileVal::EnemyTurretRightOffsetRight:
        case TileVal::EnemyTurretFragileRightOffsetLeft:
        case TileVal::EnemyTurretFragileRightOffsetRight:
            return true;
        default:
            return false;
    }
}

// Spins the rotor at 55 degrees a second beyond 10 rows and 1100 below 3, with an eased rate
// between. The rate is scaled by the frame time, so at 60 frames a second the top speed turns it
// about 18 degrees a step.
void TurbineRoutines::AnimateTurbine(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs&) {
    AnimatedRow& row = TileAnimator::GetRow(rowIndex);
    float d = row.GetDistance();
    engine::Transform* rotor = H::Part(tile.AnimTransform.Get(), tile, "rotor", "AnimateTurbine");
    if (rotor == nullptr) {
        return;
    }
    float t = MathUtils::ToPercent01(d, 10.0f, 3.0f);
    float rate;
    if (d > 10.0f) {
        rate = 55.0f;
    } else if (d < 3.0f) {
        // The last eased step need not land exactly on 3 rows, so the parts are put at their full
        // -0.5 here.
        if (row.IsFirstStep(entryIndex)) {
            for (auto& part : tile.AnimPartTransforms) {
                if (part) {
                    TransformUtils::SetZ(part.Get(), -0.5f, true);
                }
            }
        }
        rate = 1100.0f;
    } else {
        float e = Easing::EaseSine(t, true, false);
        for (auto& part : tile.AnimPartTransforms) {
            if (part) {
                TransformUtils::SetZ(part.Get(), -0.5f * e, true);
            }
        }
        rate = 1100.0f * e;
    }
    rotor->Rotate(engine::Vector3::up() * (rate * engine::Time::deltaTime()), engine::Space::Self);
}

void TurbineRoutines::AnimateRadioTower(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs&) {
    AnimatedRow& row = TileAnimator::GetRow(rowIndex);
    float d = row.GetDistance();
    engine::ParticleSystem* particles = tile.TileParticle.Get();
    if (d > 0.0f) {
        if (d < 10.0f) {
            // Marking the entry for removal in the same step is what keeps the sound from playing
            // on every frame below 10 rows. The particles started further out are left running.
            tile.PlaySound();
            TileAnimator::QueueRemoval(rowIndex, entryIndex);
        } else if (row.IsFirstStep(entryIndex)) {
            if (H::Particles(particles, tile, "tile particle", "AnimateRadioTower") != nullptr) {
                H::SetActive(particles, true);
                H::Play(particles);
            }
        }
    }
    // From 0 down to just above -2 rows nothing happens; at -2 and beyond the particles are
    // emptied, stopped and switched off, and the entry is marked.
    if (d <= -2.0f) {
        if (particles != nullptr) {
            particles->Clear(particles->transform()->childCount() > 0);
            H::Stop(particles);
            H::SetActive(particles, false);
        }
        TileAnimator::QueueRemoval(rowIndex, entryIndex);
    }
}

void TurbineRoutines::AnimateTurret(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs&) {
    AnimatedRow& row = TileAnimator::GetRow(rowIndex);
    float d = row.GetDistance();
    engine::Transform* laser = H::Part(tile.AltAnimTransform.Get(), tile, "laser", "AnimateTurret");
    engine::Transform* turret = tile.AnimPartTransforms.empty() ? nullptr : tile.AnimPartTransforms[0].Get();
    if (laser == nullptr || H::Part(turret, tile, "turret", "AnimateTurret") == nullptr) {
        return;
    }
    // The angles are read once so that x and z can be written back unchanged; only y is aimed.
    engine::Vector3 e = laser->localEulerAngles();
    if (H::CameraGroupPosition) {
        engine::Vector3 v = H::CameraGroupPosition() - laser->position();
        // The aim uses only the height and depth of the line to the camera group, giving an angle
        // in degrees. An offset of 1 up and 1 forward gives 45, which becomes -135 on a turret
        // facing right and -45 on the rest, whose laser is also flipped in y.
        engine::Vector2 n = engine::Vector2(v.y, v.z).normalized();
        float a = std::atan2(n.x, n.y) * 57.29578f;
        if (FacesRight(tile.TypeVal)) {
            laser->SetLocalEulerAngles(engine::Vector3(e.x, a - 180.0f, e.z));
        } else {
            laser->SetLocalEulerAngles(engine::Vector3(e.x, -a, e.z));
            engine::Vector3 s = laser->localScale();
            laser->SetLocalScale(engine::Vector3(s.x, -1.0f, s.z));
        }
    }
    engine::Transform* body = nullptr;
    for (int32_t i = 0; i < turret->childCount(); ++i) {
        engine::Transform* child = turret->GetChild(i);
        if (child->gameObject()->name == "turret_body") {
            body = child;
            break;
        }
    }
    // As the distance falls from 9 to 7 the input to the ease runs from 1 to 0, and is 0.5 at 8
    // rows. The body's z stays between 0 and 0.3.
    if (d >= 7.0f && d < 9.0f) {
        if (row.IsFirstStep(entryIndex)) {
            if (tile.AudioPlayer) {
                // Varies the pitch between 0.95 and 1.05; it is set before PlaySound so that it
                // applies to this sound.
                tile.AudioPlayer->pitch = 0.95f + engine::Random::Range(0.0f, 0.1f);
            }
            tile.PlaySound();
        }
        if (body != nullptr) {
            float z = Lerp01(0.0f, 0.3f, Easing::EaseWobble((d - 7.0f) * 0.5f, 0.01f, 0.5f));
            body->SetLocalPosition(engine::Vector3(0.0f, -0.03f, z));
        }
    }
    engine::ParticleSystem* particles = tile.AnimParticleSystem.Get();
    if (d > 4.0f && d < 5.0f) {
        // This sound has its own gate, since IsFirstStep already guards the one played between 9
        // and 7 rows.
        if (row.ConsumeTrigger(entryIndex)) {
            if (tile.AltAudioPlayer) {
                tile.AltAudioPlayer->pitch = 0.95f + engine::Random::Range(0.0f, 0.1f);
            }
            tile.PlayAltSound();
        }
        // The test for inactive particles keeps Play from being called again on every step of the
        // band.
        if (H::Particles(particles, tile, "particle system", "AnimateTurret") != nullptr && !H::IsActive(particles)) {
            H::SetActive(particles, true);
            H::Play(particles);
        }
        for (int32_t i = 0; i < turret->childCount(); ++i) {
            engine::Transform* child = turret->GetChild(i);
            if (child->gameObject()->name == "laser") {
                if (auto* renderer = TransformUtils::Component<engine::Renderer>(child)) {
                    renderer->SetEnabled(true);
                }
            } else if (child->gameObject()->name == "turret_body") {
                // Puts the body back to rest, undoing whatever z the wobble left.
                child->SetLocalPosition(engine::Vector3(0.0f, -0.03f, 0.0f));
            }
        }
    } else if (d < -2.0f) {
        H::SetActive(particles, false);
    }
}

void TurbineRoutines::AnimateSwitcher(int32_t rowIndex, int32_t, Tile& tile, const AnimArgs&) {
    float d = TileAnimator::GetRow(rowIndex).GetDistance();
    engine::Transform* top = H::Part(tile.AnimTransform.Get(), tile, "top", "AnimateSwitcher");
    if (top == nullptr) {
        return;
    }
    // Only Left and Right slide the top. For other directions it is placed at the centre beyond 5
    // rows and then left alone.
    bool sideways = tile.direction == Direction::Right || tile.direction == Direction::Left;
    float m = tile.direction == Direction::Right ? 1.0f : -1.0f;
    // Undoes the root's own rotation, so the slide runs along the same axis however the tile is
    // turned.
    engine::Quaternion inv = tile.RootTransform ? engine::Quaternion::Inverse(tile.RootTransform->localRotation())
                                                : engine::Quaternion::identity();
    if (d > 5.0f) {
        top->SetLocalPosition(engine::Vector3(0.0f, 0.0f, -1.0f));
    } else if (d >= 3.5f && d < 5.0f) {
        if (!sideways) {
            return;
        }
        // Slides from the centre at 5 rows to a full unit at 3.5: at 4.25 a Right tile is at 0.5
        // and a Left one at -0.5. At exactly 5 no branch applies and the top stays where it was.
        float x = Lerp01(m, 0.0f, (d - 3.5f) / 1.5f);
        top->SetLocalPosition(inv * engine::Vector3(x, 0.0f, -1.0f));
    } else if (d < 3.5f) {
        if (!sideways) {
            return;
        }
        // Written on every step, so the top ends on the full unit even if no frame fell in the
        // slide.
        top->SetLocalPosition(inv * engine::Vector3(m, 0.0f, -1.0f));
    }
}

}  // namespace game
