/*
 * Positions and turns tile parts by formulas of the row distance, with the entry's stage counter
 * guarding the steps that must happen once. Slots unpack the row's arguments and forward them to
 * the general routines. The slide-home routines are the exception to pure distance formulas: they
 * place a part at an offset and then shrink that offset frame by frame, so they depend on the pose
 * left by the step before. The monocycle and clown routines also hide their addition and queue
 * removal once the row is 5 behind the ball.
 */
#include "level/animation/OffsetRoutines.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/scene/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "foundation/TransformUtils.h"
#include "level/GameManagerState.h"
#include "level/animation/HazardLinks.h"
#include "level/animation/TileAnimator.h"
#include "level/tiles/Tile.h"

namespace game {

namespace {
using H = HazardLinks;

engine::Vector3 OffsetOf(const AnimArgs& args) {
    return engine::Vector3(args.offsetX, args.offsetY, args.offsetZ);
}

void MarkDone(int32_t rowIndex, int32_t entryIndex) {
    TileAnimator::QueueRemoval(rowIndex, entryIndex);
}
}  // namespace

// The factor applied to p depends on deltaTime / smoothTime. With both at 0.02, x = 2, k is about
// 0.147 and p keeps about 44 percent of its length; a deltaTime of zero leaves p unchanged.
engine::Vector3 OffsetRoutines::SmoothHome(engine::Vector3 p, float deltaTime, float smoothTime) {
    // A smoothing time of zero would divide by zero; the shortest one moves home at once.
    float s = std::max(smoothTime, 0.0001f);
    float omega = 2.0f / s;
    float x = omega * deltaTime;
    float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    return p * ((1.0f + x) * k);
}

void OffsetRoutines::AnimateAdditionAdvance(int32_t count, int32_t rowIndex, int32_t, Tile& tile, bool alongX) {
    float d = H::Enter(rowIndex, tile);
    if (d > 5.0f || d < -5.0f) {
        return;
    }
    engine::Transform* addition = H::Part(tile.AdditionTransform(), tile, "addition", "AnimateAdditionAdvance");
    if (addition == nullptr) {
        return;
    }
    // The push starts at zero 5 rows ahead, grows one unit per row and stops at count. With count
    // = 2, d = 4 gives 1, and d = 3 or less gives 2.
    float v = std::min(5.0f - d, static_cast<float>(count));
    if (alongX) {
        TransformUtils::SetX(addition, v, true);
    } else {
        TransformUtils::SetY(addition, v, true);
    }
}

void OffsetRoutines::AnimateAdditionSlideHome(engine::Vector3 offset, int32_t rowIndex, int32_t entryIndex,
                                              Tile& tile, float HomeBelow) {
    float d = H::Enter(rowIndex, tile);
    engine::Transform* addition = H::Part(tile.AdditionTransform(), tile, "addition", "AnimateAdditionSlideHome");
    if (addition == nullptr) {
        return;
    }
    AnimatedTileEntry& entry = TileAnimator::GetRow(rowIndex).GetEntry(entryIndex);
    // Applies the offset once while the row is far off. Without the stage test the part would be
    // thrown back to its start on each step beyond 10 rows.
    if (d > 10.0f && entry.GetStage() == 0) {
        addition->SetLocalPosition(offset);
        entry.AdvanceStage();
    }
    // Holds the displaced pose until the row is within HomeBelow.
    if (d > HomeBelow) {
        return;
    }
    // Reads the current local position and writes back a smaller one. Using the frame's smoothed
    // duration as smoothing time makes the part settle within a few frames.
    addition->SetLocalPosition(
        SmoothHome(addition->localPosition(), engine::Time::deltaTime(), engine::Time::smoothDeltaTime()));
}

void OffsetRoutines::AnimateClipSlideHome(engine::Vector3 offset, int32_t rowIndex, int32_t entryIndex, Tile& tile,
                                          float HomeBelow) {
    float d = H::Enter(rowIndex, tile);
    engine::Animation* animation = tile.newAnimTrasFromAnimation.Get();
    AnimatedTileEntry& entry = TileAnimator::GetRow(rowIndex).GetEntry(entryIndex);
    if (d > 10.0f && entry.GetStage() == 0) {
        if (animation != nullptr) {
            H::SetActive(animation, true);
            animation->transform()->SetLocalPosition(offset);
            animation->Play("anim1");
        }
        // Advances even when there is no animation, so this setup is tried once and not on each
        // far step.
        entry.AdvanceStage();
    }
    if (d > HomeBelow) {
        return;
    }
    animation = H::Clip(tile, "AnimateClipSlideHome");
    if (animation == nullptr) {
        return;
    }
    // Moves the transform that owns the clip player, the same one that was given the offset above.
    engine::Transform* moved = animation->transform();
    moved->SetLocalPosition(
        SmoothHome(moved->localPosition(), engine::Time::deltaTime(), engine::Time::smoothDeltaTime()));
}

void OffsetRoutines::AnimateAltTurn(int32_t rowIndex, int32_t entryIndex, Tile& tile, float angle) {
    float d = H::Enter(rowIndex, tile);
    engine::Transform* alt = H::Part(tile.AltAnimTransform.Get(), tile, "alternate part", "AnimateAltTurn");
    if (alt == nullptr) {
        return;
    }
    AnimatedTileEntry& entry = TileAnimator::GetRow(rowIndex).GetEntry(entryIndex);
    if (d > 7.0f) {
        // The start pose is written once beyond 7 rows, and the resulting stage 1 is what lets the
        // near branch write its end pose.
        if (entry.GetStage() == 0) {
            alt->SetEulerAngles(engine::Vector3(0.0f, 0.0f, angle));
            entry.AdvanceStage();
        }
    } else if (d < 2.0f) {
        if (entry.GetStage() == 1) {
            // The blend stops at 2 rows, where a step may have left a small angle; this sets
            // exactly zero.
            alt->SetEulerAngles(engine::Vector3(0.0f, 0.0f, 0.0f));
            entry.AdvanceStage();
        }
    } else {
        // Unwinds linearly over 5 rows. With angle = 180, d = 7 gives 180, d = 4.5 gives 90 and d
        // = 2 gives 0.
        alt->SetEulerAngles(engine::Vector3(0.0f, 0.0f, (d - 2.0f) / 5.0f * angle));
    }
}

void OffsetRoutines::AnimateGroundBob(int32_t rowIndex, int32_t, Tile& tile, int32_t amplitude, bool upward) {
    float d = TileAnimator::GetRow(rowIndex).GetDistance();
    // A zero amplitude must leave here because it would become a divisor below.
    if (d > 16.0f || amplitude == 0) {
        return;
    }
    engine::Transform* geo = H::Part(tile.GeoTransform(), tile, "geometry", "AnimateGroundBob");
    if (geo == nullptr) {
        return;
    }
    float a = static_cast<float>(amplitude);
    // One bob takes 8 * a rows and reaches a at its middle. With a = 2, d = 8 gives y = 2, and d =
    // 12 gives t = 0.75, w = 0.25, y = 1.
    float t = d / (8.0f * a);
    float f = t - std::floor(t);
    float w = f <= 0.5f ? f : 1.0f - f;
    float y = 2.0f * a * w;
    TransformUtils::SetY(geo, upward ? y : -y, true);
}

// Stages go in order: 0 waits for the first half of the ride, 1 for the second half, 2 for the
// cleanup and 3 means done.
void OffsetRoutines::AnimateEnemyLv42Monocycle(int32_t rowIndex, int32_t entryIndex, Tile& tile, float travel) {
    float d = TileAnimator::GetRow(rowIndex).GetDistance();
    engine::Animation* animation = H::Clip(tile, "AnimateEnemyLv42Monocycle");
    if (animation == nullptr) {
        return;
    }
    engine::Transform* rider = animation->transform();
    AnimatedTileEntry& entry = TileAnimator::GetRow(rowIndex).GetEntry(entryIndex);
    float L = GameManagerState::WorldNum == 42 ? 15.0f : 12.0f;
    if (d > 0.0f && d <= L) {
        // Falls from 1 to 0 as the row comes nearer. With L = 12 and travel = 4, d = 9 gives X =
        // -1 and d = 3 gives X = -3.
        float u = d / L;
        float b = 0.0f;
        if (u >= 0.5f && u < 1.0f) {
            if (entry.GetStage() == 0) {
                H::SetActive(tile.AdditionTransform(), true);
                TransformUtils::SetX(rider, 0.0f, true);
                animation->Play("anim1");
                entry.AdvanceStage();
            }
            b = travel * (1.0f - u);
        } else if (u < 0.5f) {
            // Changes the clip at half way only; the position formula is the same in both halves,
            // so the rider does not jump.
            if (entry.GetStage() == 1) {
                animation->Play("anim2");
                entry.AdvanceStage();
            }
            b = travel * (1.0f - u);
        }
        // Between the ball's row and 5 rows behind it neither branch runs, so the rider stays
        // where the last step put it.
        TransformUtils::SetX(rider, -b, true);
    } else if (d <= -5.0f && entry.GetStage() == 2) {
        // Returns the rider to its start before hiding it, so no offset is left on the tile.
        TransformUtils::SetX(rider, 0.0f, true);
        H::SetActive(tile.AdditionTransform(), false);
        MarkDone(rowIndex, entryIndex);
        entry.AdvanceStage();
    }
}

// Stage 0 is the setup, 1 waits for the sound, 2 for the clip and 3 for the cleanup.
void OffsetRoutines::AnimateBeanLv42ClownDown(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs&) {
    float d = TileAnimator::GetRow(rowIndex).GetDistance();
    engine::Transform* clown = H::Part(tile.AnimTransform.Get(), tile, "animated part", "AnimateBeanLv42ClownDown");
    if (clown == nullptr) {
        return;
    }
    AnimatedTileEntry& entry = TileAnimator::GetRow(rowIndex).GetEntry(entryIndex);
    // This range returns early, so the setup below belongs to a step outside it, normally while
    // the row is more than 12 away.
    if (d > 2.0f && d <= 12.0f) {
        if (d <= 6.0f && entry.GetStage() == 1) {
            tile.PlaySound();
            entry.AdvanceStage();
        }
        // Height runs linearly from -3.5 at 12 rows to -0.5 at 2 rows; d = 7 gives -2.
        TransformUtils::SetZ(clown, (d - 2.0f) / -10.0f * 3.0f - 0.5f, true);
        return;
    }
    if (entry.GetStage() == 0) {
        H::SetActive(tile.AdditionTransform(), true);
        clown->SetEulerAngles(engine::Vector3(90.0f, 180.0f, 0.0f));
        // The same height the formula gives at 12 rows, so the descent begins without a jump.
        TransformUtils::SetZ(clown, -3.5f, true);
        entry.AdvanceStage();
    }
    // Needs stage 2, so the clip follows only after the sound was played on the way down.
    if (d <= 2.0f && entry.GetStage() == 2) {
        engine::Transform* child = TransformUtils::FindPath(clown, "level_42_xiaochou02");
        engine::Animation* animation = TransformUtils::Component<engine::Animation>(child);
        if (animation != nullptr) {
            animation->Play("anim1");
        } else {
            H::ReportMissing(tile, "clown clip player", "AnimateBeanLv42ClownDown");
        }
        // Moves on even if the clip player is missing, which reports it once and still lets the
        // cleanup run.
        entry.AdvanceStage();
    }
    if (d <= -5.0f && entry.GetStage() == 3) {
        H::SetActive(tile.AdditionTransform(), false);
        MarkDone(rowIndex, entryIndex);
        entry.AdvanceStage();
    }
}

// The slot fixes the axis to Y; the count comes from the row's arguments.
void OffsetRoutines::AdditionAdvanceSlot(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args) {
    AnimateAdditionAdvance(args.count, rowIndex, entryIndex, tile, false);
}

void OffsetRoutines::AdditionSlideHomeSlot(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args) {
    AnimateAdditionSlideHome(OffsetOf(args), rowIndex, entryIndex, tile, args.HomeBelow);
}

void OffsetRoutines::ClipSlideHomeSlot(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args) {
    AnimateClipSlideHome(OffsetOf(args), rowIndex, entryIndex, tile, args.HomeBelow);
}

void OffsetRoutines::AltTurnSlot(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args) {
    AnimateAltTurn(rowIndex, entryIndex, tile, args.angle);
}

// Starts its swing toward negative Y, the mirror image of AnimateGroundTileAfter. Amplitude 1
// gives both a period of 8 rows.
void OffsetRoutines::AnimateGroundTileBefore(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs&) {
    AnimateGroundBob(rowIndex, entryIndex, tile, 1, false);
}

void OffsetRoutines::AnimateGroundTileAfter(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs&) {
    AnimateGroundBob(rowIndex, entryIndex, tile, 1, true);
}

void OffsetRoutines::MonocycleSlot(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args) {
    AnimateEnemyLv42Monocycle(rowIndex, entryIndex, tile, args.travel);
}

}  // namespace game
