/*
 * Moves gate tiles through bands of the row's distance d, which falls as the ball nears. The block
 * gates share one function fed with two sets of windows: sound, then drop with particles, then
 * hiding and queued removal. The shrine gates slide two pieces one after the other, computing each
 * pose from d alone, so that a skipped frame does no lasting harm; the first step and the trigger
 * of the row gate the sounds. A missing piece makes the rising gate throw, while the other gates
 * report it once and do nothing.
 */
#include "level/animation/GateRoutines.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/runtime/Format.h"
#include "engine/scene/Animation.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "level/GameManagerState.h"
#include "level/animation/HazardLinks.h"
#include "level/animation/TileAnimator.h"
#include "level/tiles/Tile.h"

namespace game {

namespace {
using H = HazardLinks;

// Clamping t holds the end pose where a band is wider than its slide: at d = 5.2 the rising gate's
// t is -0.2, taken as 0.
float Lerp01(float from, float to, float t) {
    return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}

// Throws rather than reports; the catch in AnimateShintoRise adds the stage and indices to the
// message.
engine::Transform* Required(engine::Transform* part, const char* what) {
    if (part == nullptr) {
        throw std::runtime_error(engine::Format("no {0}", what));
    }
    return part;
}

const char* BoolText(bool b) {
    return b ? "True" : "False";
}
}  // namespace

// Reads the distance straight from the row without HazardLinks::Enter, so the animator's working
// values are left as they were.
void GateRoutines::AnimateBlock(int32_t rowIndex, int32_t entryIndex, Tile& tile, const BlockWindows& w) {
    AnimatedRow& row = TileAnimator::GetRow(rowIndex);
    float d = row.GetDistance();
    engine::Animation* block = H::Clip(tile, "AnimateOneBlock");
    if (block == nullptr) {
        return;
    }
    engine::ParticleSystem* particles = tile.TileParticle.Get();
    // The windows are tested in order and their edges are open, so a distance equal to an edge
    // shared by two windows acts in neither.
    if (d > w.soundAbove && d < w.soundBelow) {
        if (row.IsFirstStep(entryIndex)) {
            tile.PlaySound();
        }
    } else if (d > w.dropAbove && d < w.dropBelow) {
        if (row.ConsumeTrigger(entryIndex)) {
            H::SetActive(block, true);
            block->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, -50.0f));
            // A missing particle system is reported but does not stop the drop; the block is
            // already active and placed by then.
            if (H::Particles(particles, tile, "tile particle", "AnimateOneBlock") != nullptr) {
                H::SetActive(particles, true);
                H::Play(particles);
            }
        }
        // Tested on every call in the drop window, not just on the trigger. If the trigger is
        // first consumed below -2, the block is shown and hidden again within the same call.
        if (d < -2.0f) {
            if (particles != nullptr) {
                H::Stop(particles);
                H::SetActive(particles, false);
            }
            TileAnimator::HideAnimation(block, TileAnimType::Riser);
            TileAnimator::QueueRemoval(rowIndex, entryIndex);
        }
    } else if (d > w.hideAbove) {
        TileAnimator::HideAnimation(block, TileAnimType::Riser);
    }
}

// Sound at 8 < d < 10, drop at -7 < d < 8, hidden above 12; from 10 to 12 the block is left alone.
void GateRoutines::AnimateOneBlockInToOff(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs&) {
    AnimateBlock(rowIndex, entryIndex, tile, BlockWindows{8.0f, 10.0f, -7.0f, 8.0f, 12.0f});
}

// Here the sound window reaches up to the hiding distance, so there is no idle stretch between
// them: sound at 10 < d < 12, drop at -9 < d < 10.
void GateRoutines::AnimateOneBlockOffToInD(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs&) {
    AnimateBlock(rowIndex, entryIndex, tile, BlockWindows{10.0f, 12.0f, -9.0f, 10.0f, 12.0f});
}

// The locals outside the try record how far the call got, so that the catch can report them. Part
// 1 slides from z 0.6 to 0 first, then part 2 rises from y -1 to 0.
void GateRoutines::AnimateShintoRise(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs&) {
    int32_t stage = 0;
    bool part1Null = true;
    bool part2Null = true;
    bool firstCheck = false;
    bool secondCheck = false;
    try {
        AnimatedRow& row = TileAnimator::GetRow(rowIndex);
        float d = row.GetDistance();
        stage = 1;
        engine::Transform* p1 = tile.AnimTransform.Get();
        part1Null = p1 == nullptr;
        stage = 2;
        engine::Transform* p2 = tile.AltAnimTransform.Get();
        part2Null = p2 == nullptr;
        if (d > 7.0f) {
            stage = 4;
            // The pieces are required only inside a band, so a missing one goes unnoticed while
            // 4.5 <= d < 5.
            Required(p1, "part 1")->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.6f));
            Required(p2, "part 2")->SetLocalPosition(engine::Vector3(0.0f, -1.0f, 0.0f));
        } else if (d >= 5.0f && d < 7.0f) {
            stage = 5;
            if (row.IsFirstStep(entryIndex)) {
                tile.PlaySound();
                firstCheck = true;
            }
            // The slide ends at d = 5.5: d = 6.25 gives t = 0.5 and z = 0.3.
            Required(p1, "part 1")
                ->SetLocalPosition(engine::Vector3(0.0f, 0.0f, Lerp01(0.0f, 0.6f, (d - 5.5f) / 1.5f)));
        } else if (d >= 3.0f && d < 4.5f) {
            stage = 6;
            if (row.ConsumeTrigger(entryIndex)) {
                tile.PlayAltSound();
                secondCheck = true;
            }
            // Set again in case no call landed in the earlier band; part 2 then follows d, with d
            // = 3.75 giving y = -0.5.
            Required(p1, "part 1")->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
            Required(p2, "part 2")
                ->SetLocalPosition(engine::Vector3(0.0f, Lerp01(0.0f, -1.0f, (d - 3.0f) / 1.5f), 0.0f));
        } else if (d < 3.0f) {
            stage = 7;
            Required(p1, "part 1")->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
            Required(p2, "part 2")->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(engine::Format(
            "===>RiseShinto==>{0}==> ifPart1Null:{1}==>ifPart2Null:{2}==>ifFirstCheck:{3}==>iSecondCheck:{4}==>"
            "param:({5},{6})==>worldNum:{7}==>{8}",
            stage, BoolText(part1Null), BoolText(part2Null), BoolText(firstCheck), BoolText(secondCheck), rowIndex,
            entryIndex, GameManagerState::WorldNum, error.what()));
    }
}

// The rise in reverse: part 2 sinks first, then part 1 slides out, and the two sounds swap places.
// Both pieces are checked up front, so a missing one stops the whole gate at any distance.
void GateRoutines::AnimateShintoFall(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs&) {
    AnimatedRow& row = TileAnimator::GetRow(rowIndex);
    float d = row.GetDistance();
    engine::Transform* p1 = H::Part(tile.AnimTransform.Get(), tile, "part 1", "AnimateShintoFall");
    engine::Transform* p2 = H::Part(tile.AltAnimTransform.Get(), tile, "part 2", "AnimateShintoFall");
    if (p1 == nullptr || p2 == nullptr) {
        return;
    }
    if (d > 7.0f) {
        p1->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
        p2->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    } else if (d >= 5.0f && d < 7.0f) {
        if (row.IsFirstStep(entryIndex)) {
            tile.PlayAltSound();
        }
        p2->SetLocalPosition(engine::Vector3(0.0f, Lerp01(-1.0f, 0.0f, (d - 5.5f) / 1.5f), 0.0f));
    } else if (d >= 3.0f && d < 4.5f) {
        if (row.ConsumeTrigger(entryIndex)) {
            tile.PlaySound();
        }
        // The end values are swapped against the rise, because t shrinks as the ball nears: d =
        // 4.5 gives 0 and d = 3 gives 0.6.
        p1->SetLocalPosition(engine::Vector3(0.0f, 0.0f, Lerp01(0.6f, 0.0f, (d - 3.0f) / 1.5f)));
        p2->SetLocalPosition(engine::Vector3(0.0f, -1.0f, 0.0f));
    } else if (d < 3.0f) {
        p1->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.6f));
        p2->SetLocalPosition(engine::Vector3(0.0f, -1.0f, 0.0f));
    }
}

}  // namespace game
