/*
 * Poses crushers, hammers and slashers directly from a cycle phase instead of playing clips. Each
 * step recomputes the pose from TileAnimator::GetCyclePhase, with the entry's alternate flag
 * shifting the phase so that neighboring hazards can move out of step. The entry's latch holds
 * which part of the cycle the last step saw, and FlagChanged turns a change of it into a sound, in
 * some cases with a camera shake.
 */
#include "level/animation/CrusherRoutines.h"

#include <algorithm>
#include <optional>

#include "diagnostics/DeviceQualityChecker.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "foundation/Easing.h"
#include "foundation/TransformUtils.h"
#include "level/animation/HazardLinks.h"
#include "level/animation/TileAnimator.h"
#include "level/tiles/Tile.h"
#include "level/track/LevelDesigner.h"

namespace game {

namespace {
using H = HazardLinks;

bool Alternate(int32_t rowIndex, int32_t entryIndex) {
    return TileAnimator::GetRow(rowIndex).GetEntry(entryIndex).alternateAnim.IsTrue();
}
}  // namespace

// Beyond a distance of 15 the crusher is left in its last pose. Closer in, k sets the head height,
// the spin speed and the shadow size together.
void CrusherRoutines::AnimateCrusher(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs&) {
    AnimatedRow& row = TileAnimator::GetRow(rowIndex);
    float d = row.GetDistance();
    if (d > 15.0f) {
        return;
    }
    engine::Transform* head = H::Part(tile.AnimTransform.Get(), tile, "head", "AnimateCrusher");
    engine::Transform* spinner = H::Part(tile.AltAnimTransform.Get(), tile, "spinning part", "AnimateCrusher");
    if (head == nullptr || spinner == nullptr) {
        return;
    }
    float o = Alternate(rowIndex, entryIndex) ? -0.6f : -0.1725f;
    float phi = TileAnimator::GetCyclePhase(rowIndex, 12.0f, o);
    float w = Easing::EaseSplit(phi, 0.85f);
    float k = 2.0f * w - 1.0f;
    crusherK = k;
    // Negative k keeps the head at the bottom: k = -0.2 gives height 0, k = 0.5 gives height 1.
    float h = std::clamp(k, 0.0f, 1.0f);
    bool below = k < 0.0f;
    TransformUtils::SetY(head, 2.0f * h, true);
    float spin = 0.05f;
    if (k >= -0.25f && k <= 1.0f) {
        // Maps k from -0.25..1 onto 0..1 for the arch; k = 0.375 gives 0.5. Outside this range the
        // spin stays at 0.05, which is 50 per second after the factor below.
        spin = Easing::EaseArch((k + 0.25f) / 1.25f);
        // FlagChanged comes first so that the latch is stored on each step in this range. It
        // reports both crossings of k = 0, and the height test keeps the downward one as the
        // impact.
        if (row.FlagChanged(entryIndex, below) && h <= 0.0f) {
            tile.PlaySound();
            TileAnimator::ShakeCameraNear(0.5f, rowIndex, false);
        } else {
            for (auto& part : tile.AnimPartTransforms) {
                if (part) {
                    TransformUtils::SetZ(part.Get(), 0.2f * h, true);
                }
            }
        }
    }
    spinner->Rotate(engine::Vector3::up() * (spin * 1000.0f * engine::Time::deltaTime()), engine::Space::Self);
    if (DeviceQualityChecker::QualityIsHigh() && tile.ShadowTransform) {
        // The shadow shrinks as the head rises: scale 1 at height 0, 0.7 at height 1.
        float s = 0.7f + 0.3f * (1.0f - h);
        tile.ShadowTransform->SetLocalScale(engine::Vector3(s, s, s));
    }
}

void CrusherRoutines::AnimateBinaryHammer(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs&) {
    engine::Transform* arm = H::Part(tile.AnimTransform.Get(), tile, "arm", "AnimateBinaryHammer");
    if (arm == nullptr) {
        return;
    }
    float o = Alternate(rowIndex, entryIndex) ? 6.0f : 7.0f;
    float phi = TileAnimator::GetCyclePhase(rowIndex, LevelDesigner::BeatLength(), o);
    // Runs from 0 to 1 in each half of the cycle: phases 0.25 and 0.75 both give 0.5. The second
    // half feeds 1 - b to the easing, which swings the arm back.
    float b = 2.0f * std::fmod(phi, 0.5f);
    float a = phi < 0.5f ? Easing::EaseSine(b, true, false, 3) : Easing::EaseSine(1.0f - b, false, true, 3);
    arm->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, 146.0f * a));
    // The flag flips at phase 0.5 and again when the phase wraps, so there are two hits per cycle.
    if (TileAnimator::GetRow(rowIndex).FlagChanged(entryIndex, phi >= 0.5f)) {
        tile.PlaySound();
        TileAnimator::ShakeCameraNear(0.5f, rowIndex, false);
    }
}

void CrusherRoutines::SpinCycle(int32_t rowIndex, int32_t entryIndex, Tile& tile, float cycleLength,
                                float phaseOffset) {
    engine::Transform* blade = H::Part(tile.AnimTransform.Get(), tile, "blade", "SpinCycle");
    if (blade == nullptr) {
        return;
    }
    bool alternate = Alternate(rowIndex, entryIndex);
    float o = phaseOffset + (alternate ? 1.0f : 0.0f);
    float phi = TileAnimator::GetCyclePhase(rowIndex, cycleLength, o);
    // The flag flips at phases 0.25 and 0.75, giving two sounds per cycle; the first step only
    // records the state.
    if (TileAnimator::GetRow(rowIndex).FlagChanged(entryIndex, phi < 0.25f || phi > 0.75f)) {
        tile.PlaySound();
    }
    float a = Easing::EaseSteps(phi, 2);
    // Alternate blades turn the opposite way, in addition to their shifted phase.
    blade->SetLocalEulerAngles(engine::Vector3(0.0f, alternate ? 360.0f * a : -360.0f * a, 0.0f));
}

void CrusherRoutines::AnimateBinarySlasher(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs&) {
    SpinCycle(rowIndex, entryIndex, tile, 4.0f, 0.0f);
}

void CrusherRoutines::AnimateBinarySlasherMini(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs&) {
    SpinCycle(rowIndex, entryIndex, tile, 4.0f, 0.0f);
}

}  // namespace game
