/*
 * Plays a two-stage drop on a tile's line model, choosing the stage from the row distance. Both
 * numbered entry points call the same routine and differ only in whether the model is switched on
 * again before the second clip. First-step and trigger flags make each stage start once, although
 * its distance range spans many steps.
 */
#include "level/animation/LineDropRoutines.h"

#include "engine/scene/Animation.h"
#include "engine/scene/ParticleSystem.h"
#include "level/animation/HazardLinks.h"
#include "level/animation/TileAnimator.h"
#include "level/tiles/Tile.h"

namespace game {

namespace {
using H = HazardLinks;
}

void LineDropRoutines::AnimateTetrisDownOneLine(int32_t rowIndex, int32_t entryIndex, Tile& tile, bool reshow) {
    AnimatedRow& row = TileAnimator::GetRow(rowIndex);
    float d = row.GetDistance();
    engine::Animation* line = H::Clip(tile, "AnimateTetrisDownOneLine");
    if (line == nullptr) {
        return;
    }
    engine::ParticleSystem* particles = tile.TileParticle.Get();
    // Between 6 and 11 rows no branch runs, which leaves the first clip to play out undisturbed.
    if (d > 11.0f && d < 13.0f) {
        if (row.IsFirstStep(entryIndex)) {
            H::SetActive(line, true);
            line->Play("DownPartOne");
            tile.PlaySound();
        }
    } else if (d > -5.0f && d < 6.0f) {
        // Uses the trigger rather than the first-step flag, so the second stage can start after
        // the first has used its own.
        if (row.ConsumeTrigger(entryIndex)) {
            if (reshow) {
                H::SetActive(line, true);
            }
            line->Play("DownPartTwo");
            // Particles are optional: without them the clip and the second sound still play.
            if (H::Particles(particles, tile, "tile particle", "AnimateTetrisDownOneLine") != nullptr) {
                H::SetActive(particles, true);
                H::Play(particles);
            }
            tile.PlayAltSound();
        }
        // Nested in the second range, so cleanup happens between 2 and 5 rows behind the ball. The
        // plain null test suffices, as a tile without particles has nothing to stop.
        if (d < -2.0f) {
            if (particles != nullptr) {
                H::Stop(particles);
                H::SetActive(particles, false);
            }
            TileAnimator::HideAnimation(line, TileAnimType::Riser);
            TileAnimator::QueueRemoval(rowIndex, entryIndex);
        }
    } else if (d > 14.0f) {
        // Keeps the model hidden while the row is still far ahead, before the first stage shows
        // it.
        TileAnimator::HideAnimation(line, TileAnimType::Riser);
    }
}

void LineDropRoutines::AnimateTetrisDownOneLine01(int32_t rowIndex, int32_t entryIndex, Tile& tile,
                                                  const AnimArgs&) {
    AnimateTetrisDownOneLine(rowIndex, entryIndex, tile, false);
}

void LineDropRoutines::AnimateTetrisDownOneLine08(int32_t rowIndex, int32_t entryIndex, Tile& tile,
                                                  const AnimArgs&) {
    AnimateTetrisDownOneLine(rowIndex, entryIndex, tile, true);
}

}  // namespace game
