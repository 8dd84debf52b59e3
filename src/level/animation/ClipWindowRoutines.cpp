/*
 * Drives hazards and props through windows of the row distance d, which falls as the ball moves
 * forward. A routine typically takes d from H::Enter, leaves early while the row is far off, looks
 * up the tile's part, and then shows, starts or hides it by comparing d with bounds from AnimArgs
 * or fixed ones. The entry's latch in AnimatedRow limits a start to one time, and some routines
 * later consume the same latch for a single follow-up such as a freeze or a camera shake. The
 * row's playedThisFrame mark spreads clip starts within a row over several frames.
 */
#include "level/animation/ClipWindowRoutines.h"

#include <cmath>

#include "engine/scene/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "level/animation/HazardLinks.h"
#include "level/animation/TileAnimator.h"
#include "level/tiles/Tile.h"
#include "level/tiles/TileBallLink.h"
#include "level/tiles/TileExternals.h"

namespace game {

namespace {

using H = HazardLinks;

// At most one clip start per row per frame, and one per entry.
bool MayStart(AnimatedRow& row, int32_t entryIndex) {
    // The order matters: IsFirstStep arms the latch as a side effect. When another entry has
    // already played in this frame, the short circuit leaves this latch unset, so the entry can
    // still start in a later frame.
    return !row.playedThisFrame && row.IsFirstStep(entryIndex);
}

// Sound and clip are independent of each other, and the row is marked as played even when the clip
// name is empty. Call it after MayStart has granted the start.
void StartClip(AnimatedRow& row, Tile& tile, engine::Animation& animation, const AnimArgs& args) {
    if (args.playSound) {
        tile.PlaySound();
    }
    if (!args.clip.empty()) {
        animation.Play(args.clip);
    }
    row.playedThisFrame = true;
}

engine::ParticleSystem* Particle(engine::ParticleSystem* system, Tile& tile, const char* what, const char* routine) {
    return H::Particles(system, tile, what, routine);
}

}  // namespace

// Leaves default playback running after the pose is sampled, so the callers in this code follow it
// with Stop. If the named clip has no state, the time reset is skipped but playback and sampling
// still happen.
void ClipWindowRoutines::Rewind(engine::Animation& animation, std::string_view clip) {
    animation.Play();
    if (engine::AnimationState* state = animation.GetState(clip)) {
        state->SetNormalizedTime(0.0f);
    }
    animation.Sample();
}

// Shows the object while ShownAbove < d < ShowBelow, starts the clip once d is under StartBelow,
// and hides the object once d has dropped to ShownAbove or less and is below HideBelow. With
// ShownAbove -5 and HideBelow -8, nothing changes between -8 and -5, so the object keeps its last
// state there.
void ClipWindowRoutines::AnimateNamedClipWindow(int32_t rowIndex, int32_t entryIndex, Tile& tile,
                                                const AnimArgs& args) {
    if (tile.IsHidden) {
        return;
    }
    float d = H::Enter(rowIndex, tile);
    if (d >= args.ShowBelow) {
        return;
    }
    engine::Animation* animation = H::Clip(tile, "AnimateNamedClipWindow");
    if (animation == nullptr) {
        return;
    }
    AnimatedRow& row = TileAnimator::GetRow(rowIndex);
    if (d > args.ShownAbove) {
        H::SetActive(animation, true);
        if (d < args.StartBelow && MayStart(row, entryIndex)) {
            StartClip(row, tile, *animation, args);
        }
        // This restart bypasses the latch: while restoreAnimInSitu is set and d lies in the range,
        // each step stops the clip and plays it from the start again. It comes after the normal
        // start, so it also applies to a clip begun in this same step.
        if (TileExternals::restoreAnimInSitu && d < args.StartBelow &&
            d >= static_cast<float>(H::restoreAnimDistance) && !args.clip.empty()) {
            animation->Stop();
            animation->Play(args.clip);
        }
    } else if (d < args.HideBelow) {
        TileAnimator::HideAnimation(animation, args.hideType);
    }
}

// Plays the clip once on approach, then stops its motion when the row start reaches the ball. The
// freeze sits inside the shown window, so it can happen only if ShownAbove is below 0.
void ClipWindowRoutines::AnimateClipWindowFreeze(int32_t rowIndex, int32_t entryIndex, Tile& tile,
                                                 const AnimArgs& args) {
    float d = H::Enter(rowIndex, tile);
    engine::Animation* animation = tile.newAnimTrasFromAnimation.Get();
    if (d >= args.ShowBelow) {
        if (animation != nullptr && !args.clip.empty()) {
            engine::AnimationState* state = animation->GetState(args.clip);
            // Rewinding is limited to a clip that has moved off its start, so a waiting row does
            // not replay and sample the animation on each step. The small tolerance absorbs float
            // rounding.
            if (state != nullptr && std::fabs(state->normalizedTime()) > 1e-6f) {
                Rewind(*animation, args.clip);
                animation->Stop();
            }
        }
        return;
    }
    animation = H::Clip(tile, "AnimateClipWindowFreeze");
    if (animation == nullptr) {
        return;
    }
    AnimatedRow& row = TileAnimator::GetRow(rowIndex);
    if (d > args.ShownAbove) {
        H::SetActive(animation, true);
        bool started = false;
        if (d < args.StartBelow && MayStart(row, entryIndex)) {
            if (args.playSound) {
                tile.PlaySound();
            }
            if (!args.clip.empty()) {
                Rewind(*animation, args.clip);
                animation->Stop();
                if (engine::AnimationState* state = animation->GetState(args.clip)) {
                    // An earlier freeze may have left the state at speed 0, and the clip would
                    // then play without moving.
                    state->speed = 1.0f;
                }
                animation->Play(args.clip);
            }
            row.playedThisFrame = true;
            started = true;
        }
        // The started check keeps the latch armed through the step that set it. If the first step
        // already comes at d = -1, the clip starts now and freezes on a following step.
        // ConsumeTrigger clears the latch, so the speed is set to 0 once.
        if (!started && d <= 0.0f && row.ConsumeTrigger(entryIndex)) {
            if (engine::AnimationState* state = animation->GetState(args.clip)) {
                state->speed = 0.0f;
            }
        }
    } else if (d < args.HideBelow) {
        // Back to the first pose before hiding, so the object does not reappear in its frozen
        // pose.
        Rewind(*animation, args.clip);
        animation->Stop();
        TileAnimator::HideAnimation(animation, TileAnimType::Riser);
    }
}

// Two phases share one latch: the clip start arms it, and the camera shake consumes it after d has
// fallen 3 further. With StartBelow 10 the clip can start for 7 < d < 10 and the shake comes on
// the first step below 7.
void ClipWindowRoutines::AnimatorPlayShakeCamerastatic(int32_t rowIndex, int32_t entryIndex, Tile& tile,
                                                       const AnimArgs& args) {
    float d = H::Enter(rowIndex, tile);
    if (d >= args.ShowBelow) {
        return;
    }
    engine::Animation* animation = H::Clip(tile, "AnimatorPlayShakeCamerastatic");
    if (animation == nullptr) {
        return;
    }
    AnimatedRow& row = TileAnimator::GetRow(rowIndex);
    if (d > args.ShownAbove) {
        H::SetActive(animation, true);
        bool started = false;
        if (d > args.StartBelow - 3.0f && d < args.StartBelow && MayStart(row, entryIndex)) {
            StartClip(row, tile, *animation, args);
            started = true;
        }
        // A row that was never stepped inside the start band has an unset latch, so ConsumeTrigger
        // returns false and the camera stays still.
        if (!started && d < args.StartBelow - 3.0f && row.ConsumeTrigger(entryIndex)) {
            TileAnimator::ShakeCameraNear(0.8f, std::nullopt, true);
        }
    } else if (d < args.HideBelow) {
        TileAnimator::HideAnimation(animation, args.hideType);
    }
}

// Unlike AnimateNamedClipWindow, this leaves the object inactive until the moment its clip starts,
// so entering the shown window alone reveals nothing.
void ClipWindowRoutines::AnimateLateClipWindow(int32_t rowIndex, int32_t entryIndex, Tile& tile,
                                               const AnimArgs& args) {
    if (tile.IsHidden) {
        return;
    }
    float d = H::Enter(rowIndex, tile);
    if (d >= args.ShowBelow) {
        return;
    }
    engine::Animation* animation = H::Clip(tile, "AnimateLateClipWindow");
    if (animation == nullptr) {
        return;
    }
    AnimatedRow& row = TileAnimator::GetRow(rowIndex);
    if (d > args.ShownAbove) {
        if (d < args.StartBelow && MayStart(row, entryIndex)) {
            // Activation comes before playback so that the clip is started on an active object.
            H::SetActive(animation, true);
            StartClip(row, tile, *animation, args);
        }
    } else if (d < args.HideBelow) {
        H::SetActive(animation, false);
    }
}

// Controls visibility alone: it neither starts a clip nor touches the entry's latch or the row's
// played mark.
void ClipWindowRoutines::AnimateEnemyLv28Wall2(int32_t rowIndex, int32_t, Tile& tile, const AnimArgs& args) {
    float d = H::Enter(rowIndex, tile);
    if (d >= args.ShowBelow) {
        return;
    }
    engine::Animation* animation = H::Clip(tile, "AnimateEnemyLv28Wall2");
    if (animation == nullptr) {
        return;
    }
    if (d > args.ShownAbove) {
        H::SetActive(animation, true);
    } else if (d < args.HideBelow) {
        TileAnimator::HideAnimation(animation, TileAnimType::Riser);
    }
}

// Uses the entry's stage in place of the latch. ShowBelow and HideBelow cut the distance into
// three bands: above ShowBelow the parts are shown, from ShowBelow down to HideBelow inclusive the
// clip and particles play, and below HideBelow both are hidden.
void ClipWindowRoutines::AnimateParticleClipWindow(int32_t rowIndex, int32_t entryIndex, Tile& tile,
                                                   const AnimArgs& args) {
    float d = H::Enter(rowIndex, tile);
    engine::Animation* animation = H::Clip(tile, "AnimateParticleClipWindow");
    engine::ParticleSystem* particles =
        Particle(tile.AnimParticleSystem.Get(), tile, "particle system", "AnimateParticleClipWindow");
    if (animation == nullptr || particles == nullptr) {
        return;
    }
    AnimatedTileEntry& entry = TileAnimator::GetRow(rowIndex).GetEntry(entryIndex);
    if (d > args.ShowBelow) {
        if (entry.GetStage() == 0) {
            H::SetActive(animation, true);
            H::SetActive(particles, true);
            entry.AdvanceStage();
        }
    } else if (d >= args.HideBelow) {
        if (entry.GetStage() <= 1) {
            H::SetActive(animation, true);
            H::SetActive(particles, true);
            H::Play(particles);
            animation->Play(args.clip);
            entry.AdvanceStage();
        }
    } else if (entry.GetStage() == 2) {
        // Stage 2 is reached through the playing band, so an entry that never played hides nothing
        // here. Moving on to stage 3 makes the hiding happen once.
        H::SetActive(animation, false);
        H::SetActive(particles, false);
        entry.AdvanceStage();
    }
}

void ClipWindowRoutines::AnimateAdditionWindow(int32_t rowIndex, int32_t entryIndex, Tile& tile,
                                               const AnimArgs& args) {
    float d = H::Enter(rowIndex, tile);
    if (d >= args.ShowBelow) {
        return;
    }
    engine::Transform* addition = H::Part(tile.AdditionTransform(), tile, "addition", "AnimateAdditionWindow");
    if (addition == nullptr) {
        return;
    }
    if (args.ShownAbove < d) {
        // IsFirstStep is used without the played mark, so several additions in one row can appear
        // in the same frame and none of them delays a clip start. Once hidden again, the addition
        // is not shown a second time by this entry.
        if (TileAnimator::GetRow(rowIndex).IsFirstStep(entryIndex)) {
            H::SetActive(addition, true);
        }
    } else if (d < args.HideBelow && tile.gameObject()->activeSelf()) {
        H::SetActive(addition, false);
    }
}

// Starts the clip while d is above 1, reveals the extending parts once for 0 < d < 1, and hides
// them below -8. Between -8 and 0 the parts are left as they are.
void ClipWindowRoutines::AnimateEnemyExtendTile(int32_t rowIndex, int32_t entryIndex, Tile& tile,
                                                const AnimArgs& args) {
    float d = H::Enter(rowIndex, tile);
    if (d >= 5.0f) {
        return;
    }
    AnimatedRow& row = TileAnimator::GetRow(rowIndex);
    if (d > 1.0f) {
        if (d < args.StartBelow && MayStart(row, entryIndex)) {
            tile.PlaySound();
            if (engine::Animation* animation = H::Clip(tile, "AnimateEnemyExtendTile")) {
                animation->Play("Take 001");
            }
            // Set even when no animation was found: the sound has played and the latch is armed,
            // so this counts as the row's start for the frame.
            row.playedThisFrame = true;
        }
    } else if (d > 0.0f && d < 1.0f) {
        // The parts appear only if the start above armed the latch; consuming it limits the
        // activation to one step.
        if (row.ConsumeTrigger(entryIndex)) {
            for (engine::Transform* part : tile.extendPartices) {
                H::SetActive(part, true);
            }
        }
    } else if (d < -8.0f) {
        for (engine::Transform* part : tile.extendPartices) {
            H::SetActive(part, false);
        }
    }
}

// The clip starts once, but the break test runs on each step while d is above -5, because the ball
// may move onto the tile well after the start.
void ClipWindowRoutines::AnimateEnemyDestroy(int32_t rowIndex, int32_t entryIndex, Tile& tile,
                                             const AnimArgs& args) {
    float d = H::Enter(rowIndex, tile);
    if (d >= 13.0f) {
        return;
    }
    engine::Animation* animation = H::Clip(tile, "AnimateEnemyDestroy");
    if (animation == nullptr) {
        return;
    }
    AnimatedRow& row = TileAnimator::GetRow(rowIndex);
    if (d > -5.0f) {
        if (d < args.StartBelow && MayStart(row, entryIndex)) {
            animation->Play(args.clip);
            H::SetActive(animation, true);
            row.playedThisFrame = true;
        }
        BreakTileUnderBall(rowIndex, entryIndex, tile, true, true);
    } else if (d < -5.0f) {
        TileAnimator::HideAnimation(animation, TileAnimType::Riser);
    }
}

// Breaks the tile once, while the ball is within the row's unit of length. For a row starting at
// 112 and a ball at 112.4, d is -0.4 and the test passes; at 113.5, d is -1.5 and it does not.
void ClipWindowRoutines::BreakTileUnderBall(int32_t rowIndex, int32_t, Tile& tile, bool particles, bool sound) {
    float d = TileAnimator::GetRow(rowIndex).GetDistance();
    if (d < -1.0f || d > 0.0f) {
        return;
    }
    // Besides the distance, the tile's index must equal the current lane and breaking must be
    // enabled. The isBroken flag stops the effects from repeating on the following steps, when d
    // is still in range.
    if (tile.TileIndex() != H::Lane() || !TileBallLink::breakEnable || tile.isBroken) {
        return;
    }
    tile.isBroken = true;
    H::SetActive(tile.newAnimTrasFromAnimation.Get(), false);
    if (particles) {
        if (engine::ParticleSystem* system =
                Particle(tile.TileParticle.Get(), tile, "tile particle", "BreakTileUnderBall")) {
            H::SetActive(system, true);
            H::Play(system);
        }
    }
    if (sound) {
        tile.PlaySound();
    }
    // The shock wave hook is optional, so it is tested before the call.
    if (H::ShowShockWave) {
        H::ShowShockWave();
    }
    TileAnimator::ShakeCameraNear(0.5f, std::nullopt, false);
}

// Same window logic as AnimateNamedClipWindow, but with a fixed clip and hide type and without the
// hidden-tile check or the in-place restart.
void ClipWindowRoutines::AnimateClipWindow(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args) {
    float d = H::Enter(rowIndex, tile);
    if (d >= args.ShowBelow) {
        return;
    }
    engine::Animation* animation = H::Clip(tile, "AnimateClipWindow");
    if (animation == nullptr) {
        return;
    }
    AnimatedRow& row = TileAnimator::GetRow(rowIndex);
    if (args.ShownAbove < d) {
        H::SetActive(animation, true);
        if (d < args.StartBelow && MayStart(row, entryIndex)) {
            animation->Play("anim01");
            row.playedThisFrame = true;
            // The clip starts whether or not the tile has audio; sound needs both the flag and a
            // player.
            if (tile.HasAudio && tile.AudioPlayer) {
                tile.PlaySound();
            }
        }
    } else if (d < args.HideBelow) {
        TileAnimator::HideAnimation(animation, TileAnimType::Riser);
    }
}

// Emits one burst when d first falls between StopBelow and BurstBelow, and stops and hides the
// particles below StopBelow. The latch is used without the played mark, so swarms in one row may
// burst together.
void ClipWindowRoutines::AnimateEnemyBatSwarm(int32_t rowIndex, int32_t entryIndex, Tile& tile,
                                              const AnimArgs& args) {
    float d = H::Enter(rowIndex, tile);
    if (d >= args.BurstBelow) {
        return;
    }
    engine::ParticleSystem* particles =
        Particle(tile.TileParticle.Get(), tile, "tile particle", "AnimateEnemyBatSwarm");
    if (particles == nullptr) {
        return;
    }
    if (args.StopBelow < d) {
        if (TileAnimator::GetRow(rowIndex).IsFirstStep(entryIndex)) {
            H::SetActive(particles, true);
            H::Play(particles);
            tile.PlaySound();
        }
    } else if (d < args.StopBelow && (particles->isPlaying() || H::IsActive(particles))) {
        // Stopping a stopped, hidden system changes nothing; skipping it keeps the frame light.
        H::Stop(particles);
        H::SetActive(particles, false);
    }
}

}  // namespace game
