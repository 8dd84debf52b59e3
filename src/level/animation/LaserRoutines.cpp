/*
 * Drives laser and spotlight tiles from the row distance, one call per animation step. Both laser
 * entry points go through Step, which charges the head, calls Fire a single time when the row
 * comes closer than 5, and then poses the head and side parts. The flood flag selects how the
 * parts turn, which danger type the cells get and whether the entry is removed at the end. The
 * row's first-step and trigger flags hold what has already happened, while poses are recomputed
 * from the distance. The spotlight follows the music cycle instead.
 */
#include "level/animation/LaserRoutines.h"

#include <exception>
#include <optional>

#include "engine/scene/AudioSource.h"
#include "engine/scene/Debug.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/Transform.h"
#include "foundation/Easing.h"
#include "foundation/MathUtils.h"
#include "foundation/TransformUtils.h"
#include "level/animation/HazardLinks.h"
#include "level/animation/TileAnimator.h"
#include "level/tiles/Tile.h"
#include "level/tiles/TileDisplay.h"
#include "level/tiles/TileExternals.h"
#include "level/tiles/TileTrackLink.h"
#include "level/track/LevelDesigner.h"

namespace game {

namespace {
using H = HazardLinks;

float P01(float x, float a, float b) {
    return MathUtils::ToPercent01(x, a, b);
}

// The emitter sits on the alternate part and may be absent, so callers test the result.
engine::ParticleEmitter* EmitterOf(Tile& tile) {
    return TransformUtils::Component<engine::ParticleEmitter>(tile.AltAnimTransform);
}

// Both players are panned because the charge and the shot use separate sounds.
void Pan(int32_t rowIndex, int32_t entryIndex, Tile& tile) {
    float p = TileAnimator::GetStereoPan(rowIndex, entryIndex, 3.0f);
    if (tile.AudioPlayer) {
        tile.AudioPlayer->panStereo = p;
    }
    if (tile.AltAudioPlayer) {
        tile.AltAudioPlayer->panStereo = p;
    }
}
}  // namespace

// Step calls this behind ConsumeTrigger; calling it directly would repeat the sound, the camera
// shake and the marking of cells.
void LaserRoutines::Fire(int32_t rowIndex, int32_t entryIndex, Tile& tile, bool flood) {
    tile.SwitchAddition(false);
    tile.PlayAltSound();
    if (engine::ParticleEmitter* emitter = EmitterOf(tile)) {
        // Ends the stream started during the charge. The random force then has X and Z parts but
        // no Y.
        emitter->emit = false;
        if (auto* animator = TransformUtils::Component<engine::ParticleAnimator>(emitter)) {
            animator->rndForce = engine::Vector3(100.0f, 0.0f, 100.0f);
        }
    }
    TileAnimator::ShakeCameraNear(0.8f, std::nullopt, true);
    mathutils::IntTrio origin = TileAnimator::GetRow(rowIndex).GetEntry(entryIndex).tileIndex;
    // Second-floor heat applies to plain lasers alone; a flood laser marks ordinary heat even when
    // its tile is on the second floor.
    TileDangerType danger = !flood && tile.IsSecondFloor ? TileDangerType::SecondHeat : TileDangerType::Heat;
    // Starts at the laser's own cell and walks toward lower y: an origin at y = 40 covers 40 down
    // to 26, 15 cells.
    for (int32_t n = 0; n > -kBeamCells; --n) {
        mathutils::IntTrio t(origin.x, origin.y + n, origin.z);
        if (!TileTrackLink::Valid(t)) {
            continue;
        }
        Tile* cell = TileExternals::TileAt(t);
        if (cell == nullptr && H::CreateFakeGroundTile) {
            cell = H::CreateFakeGroundTile(origin, t);
            if (cell != nullptr && TileTrackLink::SetTile) {
                TileTrackLink::SetTile(t, cell);
            }
        }
        if (cell != nullptr) {
            cell->SetAsDangerous(0.5f, std::nullopt, danger);
        }
    }
}

void LaserRoutines::Step(int32_t rowIndex, int32_t entryIndex, Tile& tile, bool flood) {
    AnimatedRow& row = TileAnimator::GetRow(rowIndex);
    float d = row.GetDistance();
    engine::Transform* head = tile.AnimTransform.Get();
    // Covers all distances up to 15, so the branches below can use head without a null test. A
    // tile without a head does not fire, though its sound is still panned.
    if (d <= 15.0f && head == nullptr) {
        H::ReportMissing(tile, "head", flood ? "AnimateFloodLaser" : "AnimateLaser");
    } else if (d <= 15.0f && d >= 5.0f) {
        // Charge progress: 0 at 15 rows, 0.5 at 10 and 1 at 5.
        float a = P01(d, 15.0f, 5.0f);
        engine::ParticleEmitter* emitter = EmitterOf(tile);
        // Asked only inside the charge range, so the sound and emitter wait until the row is
        // within 15.
        if (row.IsFirstStep(entryIndex)) {
            tile.PlaySound();
            if (emitter != nullptr) {
                emitter->emit = true;
            }
        }
        float e = Easing::EaseSine(a, true, false);
        if (!flood) {
            for (auto& part : tile.AnimPartTransforms) {
                if (part) {
                    TransformUtils::SetX(part.Get(), e * 0.05f, true);
                }
            }
        }
        // The shake widens as e grows, up to 0.075 either way.
        TransformUtils::SetY(head, e * 0.075f * Easing::SineWave(a * 15.0f, -1.0f, 1.0f, 0.0f), true);
        if (emitter != nullptr) {
            // Equal minimum and maximum leave no random spread in the emission rate.
            emitter->minEmission = e * 50.0f;
            emitter->maxEmission = e * 50.0f;
        }
    } else if (d < 5.0f) {
        if (row.ConsumeTrigger(entryIndex)) {
            Fire(rowIndex, entryIndex, tile, flood);
        }
        float b = P01(d, 5.0f, 4.5f);
        // k is how far the parts are turned, from 0 at rest to 1 fully open.
        float k;
        if (d < 4.5f) {
            // The head eases back to zero between 4.5 rows and the ball; d = 2.25 passes 0.5 to
            // the ease.
            TransformUtils::SetZ(head, Easing::EaseSine(1.0f - P01(d, 4.5f, 0.0f), true, true), true);
            k = 1.0f;
            // Folds the parts back over one row behind the ball, then drops the entry. A flood
            // laser skips this, so its k stays 1 and its entry is not queued here.
            if (!flood && d < 0.0f) {
                if (TileDisplay::IsAdditionSwitched(tile)) {
                    tile.SwitchAddition(false);
                }
                k = Easing::EaseSine(1.0f - P01(d, 0.0f, -1.0f), true, false);
                if (d < -1.0f) {
                    TileAnimator::QueueRemoval(rowIndex, entryIndex);
                }
            }
        } else {
            k = Easing::EaseSine(b, false, true);
            TransformUtils::SetZ(head, k, true);
        }
        for (auto& part : tile.AnimPartTransforms) {
            if (!part) {
                continue;
            }
            if (flood) {
                part->SetLocalEulerAngles(engine::Vector3(180.0f * k, 0.0f, 0.0f));
            } else {
                // Undoes the sideways shift built up in the charge as the part turns: k = 1 puts X
                // back at 0.
                TransformUtils::SetX(part.Get(), (1.0f - k) * 0.05f, true);
                part->SetLocalEulerAngles(engine::Vector3(0.0f, -90.0f * k, 0.0f));
            }
        }
    }
    Pan(rowIndex, entryIndex, tile);
}

void LaserRoutines::AnimateLaser(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs&) {
    Step(rowIndex, entryIndex, tile, false);
}

void LaserRoutines::AnimateFloodLaser(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs&) {
    Step(rowIndex, entryIndex, tile, true);
}

void LaserRoutines::AnimateSpotlight(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs&) {
    // A standard exception is logged here and does not reach the caller, so the remaining
    // animations can go on.
    try {
        AnimatedRow& row = TileAnimator::GetRow(rowIndex);
        // One full swing takes two beats, whatever the ball's position.
        float phase = TileAnimator::GetCyclePhase(rowIndex, 2.0f * LevelDesigner::BeatLength(), 0.0f);
        if (engine::Transform* beam = H::Part(tile.AnimTransform.Get(), tile, "beam", "AnimateSpotlight")) {
            beam->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, 30.0f * Easing::SineWave11(phase)));
        }
        if (row.GetDistance() <= 15.0f && row.IsFirstStep(entryIndex)) {
            tile.SwitchAddition(false);
        }
    } catch (const std::exception& error) {
        engine::Debug::Log(error.what());
    }
}

}  // namespace game
