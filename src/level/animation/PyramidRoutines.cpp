/*
 * Drives the pyramid, tesla and pillar tiles by the row's distance d. Falling distance is turned
 * into progress through P, which also tells whether a phase has yet to start or is over, and that
 * progress is eased into local positions of the body and parts. One-time effects hang on the row's
 * first-step and trigger checks or on the end of a phase. All three routines finish by queueing
 * the entry's removal, and the special pillar also calls Erupt on the way.
 */
#include "level/animation/PyramidRoutines.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "diagnostics/DeviceQualityChecker.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "foundation/Easing.h"
#include "foundation/MathUtils.h"
#include "foundation/TransformUtils.h"
#include "level/animation/HazardLinks.h"
#include "level/animation/TileAnimator.h"
#include "level/animation/TurningRoutines.h"
#include "level/tiles/Tile.h"
#include "level/tiles/TileExternals.h"
#include "level/tiles/TileTrackLink.h"

namespace game {

namespace {
using H = HazardLinks;

// p is the share of a phase done; the flags tell a phase not yet begun or already over from one
// standing at its limits.
struct Progress {
    float p = 0.0f;
    bool notStarted = false;
    bool passed = false;
};
// Distances fall, so a is usually the larger bound: with a = 10 and b = 1, d = 5.5 is halfway.
Progress P(float x, float a, float b) {
    Progress r;
    r.p = MathUtils::ToPercent01(x, a, b, r.notStarted, r.passed);
    return r;
}

// A missing index or an empty part is skipped, so callers need no checks of their own.
void SetPart(Tile& tile, size_t i, engine::Vector3 at) {
    if (i < tile.AnimPartTransforms.size() && tile.AnimPartTransforms[i]) {
        tile.AnimPartTransforms[i]->SetLocalPosition(at);
    }
}

// These depths equal the ones AnimateTesla scales by g while unfolding. Change both together, or
// the segments jump between the two bands.
void FoldedRest(Tile& tile) {
    SetPart(tile, 1, engine::Vector3(0.0f, -0.2f, 0.0f));
    SetPart(tile, 2, engine::Vector3(0.0f, -0.55f, 0.0f));
    SetPart(tile, 3, engine::Vector3(0.0f, -0.9f, 0.0f));
}
}  // namespace

void PyramidRoutines::AnimatePyramid(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs&) {
    AnimatedRow& row = TileAnimator::GetRow(rowIndex);
    float d = row.GetDistance();
    if (d > 15.0f) {
        return;
    }
    mathutils::Tri flag = row.GetEntry(entryIndex).alternateAnim;
    float shake = 0.25f;
    float blockHeight = 0.1875f;
    float lift = 1.25f;
    // The special flag is tested first and gives the largest jump; an unset or false flag keeps
    // the smallest values above.
    if (flag.IsSpecialTrue()) {
        shake = 1.0f;
        blockHeight = 0.25f;
        lift = 3.0f;
    } else if (flag.IsTrue()) {
        shake = 0.75f;
        blockHeight = 0.25f;
        lift = 2.0f;
    }
    Progress c = P(d, 10.0f, 1.0f);
    if (c.notStarted) {
        return;
    }
    engine::Transform* body = H::Part(tile.AnimTransform.Get(), tile, "body", "AnimatePyramid");
    if (body == nullptr) {
        return;
    }
    engine::Transform* alt = tile.AltAnimTransform.Get();
    size_t n = tile.AnimPartTransforms.size();
    // Part 0 is not a block, so blocks run from 1 to m. The test keeps the unsigned n - 1 from
    // wrapping round when there are no parts.
    size_t m = n >= 2 ? n - 1 : 0;
    auto setBlocks = [&](float y) {
        for (size_t k = 1; k <= m; ++k) {
            if (tile.AnimPartTransforms[k]) {
                TransformUtils::SetY(tile.AnimPartTransforms[k].Get(), y, true);
            }
        }
    };
    // The final pose is written outright because the last step may have stopped well short of the
    // end. The sound, shake and removal belong to this same landing step.
    if (c.passed) {
        setBlocks(blockHeight);
        TransformUtils::SetY(body, 0.0f, true);
        if (alt != nullptr) {
            alt->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, 0.0f));
        }
        tile.PlaySound();
        TileAnimator::ShakeCameraNear(shake, std::nullopt, false);
        TileAnimator::QueueRemoval(rowIndex, entryIndex);
        return;
    }
    float w = Easing::EaseSplit(c.p, 0.85f);
    TransformUtils::SetY(body, lift * w, true);
    if (alt != nullptr) {
        alt->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, 0.0f));
    }
    // Blocks grow one after another in the first 40 percent, each to 1.3 times its height. With
    // four blocks, block 2 grows while c.p goes from 0.1 to 0.2, which is d from 9.1 to 8.2. With
    // no blocks the loop never divides by fm.
    if (c.p < 0.4f) {
        float fm = static_cast<float>(m);
        for (size_t k = 1; k <= m; ++k) {
            float fk = static_cast<float>(k);
            if (tile.AnimPartTransforms[k]) {
                TransformUtils::SetY(tile.AnimPartTransforms[k].Get(),
                                     1.3f * blockHeight * P(c.p / 0.4f, (fk - 1.0f) / fm, fk / fm).p, true);
            }
        }
    } else if (c.p < 0.8f) {
        // Settles the overshoot from 1.3 back to 1 times the height; at c.p = 0.6 the factor is
        // 1.15.
        setBlocks(blockHeight * (1.3f - 0.3f * (c.p - 0.4f) / 0.4f));
    } else if (row.IsFirstStep(entryIndex)) {
        setBlocks(blockHeight);
    }
    if (DeviceQualityChecker::QualityIsHigh() && tile.ShadowTransform) {
        // The shadow shrinks as the body rises: full size at w = 0 and 0.7 at w = 1.
        float s = 0.7f + 0.3f * (1.0f - w);
        tile.ShadowTransform->SetLocalScale(engine::Vector3(s, s, s));
    }
}

void PyramidRoutines::AnimateTesla(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs&) {
    AnimatedRow& row = TileAnimator::GetRow(rowIndex);
    float d = row.GetDistance();
    if (engine::Transform* addition = tile.AdditionTransform()) {
        addition->SetRotation(engine::Quaternion::identity());
        engine::Transform* parent = addition->parent();
        engine::Transform* grand = parent != nullptr ? parent->parent() : nullptr;
        // The floor makes any angle from 180 up to, but not including, 181 count as turned over.
        // The addition's world rotation is cleared first, so the result does not build up from
        // step to step.
        if (grand != nullptr && std::fabs(std::floor(grand->eulerAngles().z) - 180.0f) < 1e-3f) {
            addition->SetEulerAngles(engine::Vector3(0.0f, 270.0f, 0.0f));
        }
    }
    engine::ParticleSystem* particles =
        H::Particles(tile.AnimParticleSystem.Get(), tile, "particle system", "AnimateTesla");
    if (particles == nullptr || tile.AnimPartTransforms.size() < 4) {
        if (tile.AnimPartTransforms.size() < 4) {
            H::ReportMissing(tile, "four segments", "AnimateTesla");
        }
        return;
    }
    const float far = TileAnimator::teslaFarRows;
    const float middle = TileAnimator::teslaMiddleRows;
    const float nearRows = TileAnimator::teslaNearRows;
    // The end is tested before the bands. The bands are then tested from far to near, so the three
    // limits must descend. Each division below runs only inside its own band, so two equal limits
    // leave that band empty and not a zero divisor.
    if (d < 0.0f) {
        H::Stop(particles);
        TileAnimator::QueueRemoval(rowIndex, entryIndex);
        return;
    }
    if (d >= far) {
        if (H::IsActive(particles)) {
            H::SetActive(particles, false);
        }
        SetPart(tile, 0, engine::Vector3(0.0f, -1.1f, 0.0f));
        FoldedRest(tile);
    } else if (d >= middle) {
        if (H::IsActive(particles)) {
            H::SetActive(particles, false);
        }
        if (row.IsFirstStep(entryIndex)) {
            tile.PlayAltSound();
        }
        // The eased input falls from 1 at the far limit to 0 at the middle one, lifting segment 0
        // out of its -1.1 depth while the others stay folded.
        float g = Easing::EaseSine((d - middle) / (far - middle), false, true, 1);
        SetPart(tile, 0, engine::Vector3(0.0f, -1.1f * g, 0.0f));
        FoldedRest(tile);
    } else if (d >= nearRows) {
        if (!H::IsActive(particles)) {
            H::SetActive(particles, true);
            H::Play(particles);
        }
        // The trigger is used up here, so the sound restarts once in this band. The player is
        // stopped first because the band before may still be sounding.
        if (row.ConsumeTrigger(entryIndex)) {
            if (tile.AltAudioPlayer) {
                tile.AltAudioPlayer->Stop();
            }
            tile.PlayAltSound();
        }
        SetPart(tile, 0, engine::Vector3(0.0f, 0.0f, 0.0f));
        // The clamp keeps the wobble from pushing segments above zero or below their folded
        // depths.
        float g = std::clamp(Easing::EaseWobbleLate((d - nearRows) / (middle - nearRows), 0.25f), 0.0f, 1.0f);
        SetPart(tile, 1, engine::Vector3(0.0f, -0.2f * g, 0.0f));
        SetPart(tile, 2, engine::Vector3(0.0f, -0.55f * g, 0.0f));
        SetPart(tile, 3, engine::Vector3(0.0f, -0.9f * g, 0.0f));
    } else {
        if (!H::IsActive(particles)) {
            H::SetActive(particles, true);
        }
        // The last step of the band before may have ended short of zero, so all four segments are
        // set to their open position.
        for (size_t i = 0; i < 4; ++i) {
            SetPart(tile, i, engine::Vector3(0.0f, 0.0f, 0.0f));
        }
    }
}

void PyramidRoutines::Erupt(int32_t rowIndex, int32_t entryIndex, Tile& tile) {
    tile.SwitchAddition(false);
    tile.PlayAltSound();
    TileAnimator::ShakeCameraNear(0.8f, std::nullopt, false);
    mathutils::IntTrio origin = TileAnimator::GetRow(rowIndex).GetEntry(entryIndex).tileIndex;
    // Covers eight tiles of one column, its own included: from y = 12 it goes down to y = 5. An
    // invalid index is skipped and the loop goes on.
    for (int32_t r = 0; r >= -7; --r) {
        mathutils::IntTrio t(origin.x, origin.y + r, origin.z);
        if (!TileTrackLink::Valid(t)) {
            continue;
        }
        Tile* target = TileExternals::TileAt(t);
        if (target == nullptr && H::CreateFakeGroundTile) {
            target = H::CreateFakeGroundTile(origin, t);
            if (target != nullptr && TileTrackLink::SetTile) {
                TileTrackLink::SetTile(t, target);
            }
        }
        if (target != nullptr) {
            target->SetAsDangerous(0.5f, std::nullopt, TileDangerType::Heat);
        }
    }
}

void PyramidRoutines::AnimatePillar(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs&) {
    AnimatedRow& row = TileAnimator::GetRow(rowIndex);
    float d = row.GetDistance();
    if (d > 15.0f) {
        return;
    }
    if (tile.IsNeedRotation && !tile.IsAnimChild) {
        TurningRoutines::AnimateRotation(rowIndex, entryIndex, tile, AnimArgs{});
    }
    engine::Transform* body = H::Part(tile.AnimTransform.Get(), tile, "body", "AnimatePillar");
    if (body == nullptr) {
        return;
    }
    float v = row.GetValue(entryIndex);
    Progress a = P(d, 13.0f, 3.0f);
    if (!a.notStarted) {
        if (!a.passed) {
            // The body waits at its place until z turns negative and ends at -v. With v = 1, z is
            // 3 - 4e for the eased progress e, so it moves once e passes 0.75 and stops at -1.
            float z = 4.0f - v - 4.0f * Easing::EaseWobbleLate(a.p, 0.0125f);
            if (z < 0.0f) {
                TransformUtils::SetZ(body, z, true);
            }
        } else {
            // Between d = 3 and 0.5 nothing is written and the body stays out. The return then
            // adds 4m to -v, so with v = 1 it is home at m = 0.25, before the phase ends.
            Progress b = P(d, 0.5f, -3.5f);
            if (!b.notStarted) {
                float m = Easing::EaseSine(b.p, true, false);
                float z = 4.0f - v - 4.0f * (1.0f - m);
                if (b.passed || z >= 0.0f) {
                    TransformUtils::SetZ(body, 0.0f, true);
                    // The entry is still read further down in this call, so the removal must stay
                    // queued and not take effect at once.
                    TileAnimator::QueueRemoval(rowIndex, entryIndex);
                } else {
                    TransformUtils::SetZ(body, z, true);
                }
            }
        }
    }
    // The tremble writes X while the strokes write Z, so the two can overlap. It grows to 0.075
    // either way until d = 5, where the trigger lets the eruption happen once.
    if (row.GetEntry(entryIndex).alternateAnim.IsSpecialTrue()) {
        Progress h = P(d, 15.0f, 5.0f);
        if (!h.notStarted) {
            if (!h.passed) {
                if (row.IsFirstStep(entryIndex)) {
                    tile.PlaySound();
                }
                float m = Easing::EaseSine(h.p, true, false);
                float s = Easing::SineWave(15.0f * h.p, -1.0f, 1.0f, 0.0f);
                TransformUtils::SetX(body, 0.075f * m * s, true);
            } else if (row.ConsumeTrigger(entryIndex)) {
                Erupt(rowIndex, entryIndex, tile);
            }
        }
    }
    float pan = TileAnimator::GetStereoPan(rowIndex, entryIndex, 3.0f);
    if (tile.AudioPlayer) {
        tile.AudioPlayer->panStereo = pan;
    }
    if (tile.AltAudioPlayer) {
        tile.AltAudioPlayer->panStereo = pan;
    }
}

}  // namespace game
