/*
 * Moves tiles by how far the ball has travelled past a start value stored in the row entry, not by
 * row distance. AnimateMover slides the geometry beside its root, while AnimateFaller shakes,
 * drops and tilts the tile. Each hands the lasting change of the tile to TileMovement and queues
 * its entry for removal when the motion is over.
 */
#include "level/animation/MoverRoutines.h"

#include "engine/runtime/Format.h"
#include "foundation/Easing.h"
#include "foundation/GameLog.h"
#include "foundation/MathUtils.h"
#include "foundation/TransformUtils.h"
#include "level/animation/TileAnimator.h"
#include "level/tiles/Tile.h"
#include "level/tiles/TileMovement.h"

namespace game {

void MoverRoutines::AnimateMover(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs&) {
    AnimatedRow& row = TileAnimator::GetRow(rowIndex);
    // With a start value of 20 and the ball at 20.5, s is 0.5 and the slide is half way through
    // its time.
    float s = TileAnimator::BallPos.y - row.GetValue(entryIndex);
    bool below = false;
    bool above = false;
    float t = MathUtils::ToPercent01(s, 0.0f, 1.0f, below, above);
    // The ball has not reached the start value yet; returning here also holds back the sound.
    if (below) {
        return;
    }
    if (row.IsFirstStep(entryIndex)) {
        tile.PlaySound();
    }
    float e = Easing::EaseWobble(t, 0.25f, 0.5f);
    if (tile.RootTransform && tile.m_GeoTransform) {
        // Each step starts again from the root's position, so offsets do not add up over time.
        engine::Vector3 p = tile.RootTransform->position();
        switch (row.GetEntry(entryIndex).direction) {
            case Direction::Top:
                p.y += e;
                break;
            case Direction::Right:
                p.x += e;
                break;
            case Direction::Bottom:
                p.y -= e;
                break;
            case Direction::Left:
                p.x -= e;
                break;
            default:
                break;
        }
        // The second floor lies at z = -6, which replaces the root's own height.
        tile.m_GeoTransform->SetPosition(engine::Vector3(p.x, p.y, tile.IsSecondFloor ? -6.0f : p.z));
    }
    if (above) {
        // Runs after the last pose is set, and also when a transform is missing, so the move is
        // completed either way.
        TileMovement::FinishMove(tile);
        TileAnimator::QueueRemoval(rowIndex, entryIndex);
    }
}

void MoverRoutines::AnimateFaller(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs&) {
    AnimatedRow& row = TileAnimator::GetRow(rowIndex);
    // Must come before GetValue, which would otherwise be asked for an entry the row does not
    // have.
    if (entryIndex >= row.GetEntryCount()) {
        GameLog::LogWarning(engine::Format(
            "TLAN: Attempt to access invalid faller tile {0} in animated Row {1}, which only has {2} animated tiles "
            "currently",
            entryIndex, rowIndex, row.GetEntryCount()));
        TileAnimator::QueueRemoval(rowIndex, entryIndex);
        return;
    }
    float s = TileAnimator::BallPos.y - row.GetValue(entryIndex);
    // Passes the fall on to the section once the ball is a full row on, half a row after this tile
    // began to drop.
    if (s >= 1.0f && tile.IsNotFallen()) {
        TileMovement::FallSection(tile);
    }
    bool below = false;
    bool above = false;
    float t = MathUtils::ToPercent01(s, 0.0f, 0.5f, below, above);
    if (below) {
        return;
    }
    float z = 0.0f;
    float angle = 0.0f;
    if (above) {
        // The drop lasts four rows: s = 2.5 gives u = 0.5.
        float u = MathUtils::ToPercent01(s, 0.5f, 4.5f);
        float e = Easing::EaseSine(u, true, false);
        z = 10.0f * e;
        if (s > 4.5f) {
            // Sets exactly 90 degrees, since the formula below would end at 90.5.
            angle = 90.0f;
            TileAnimator::QueueRemoval(rowIndex, entryIndex);
        } else {
            // The extra half degree matches the largest tilt of the shake.
            angle = 90.0f * e + 0.5f;
        }
    } else {
        // Multiplying by t makes the shake start from nothing and grow to 0.05 in height and half
        // a degree in tilt.
        float w = Easing::SineWave11(2.0f * t);
        z = -0.05f * t * w;
        angle = -0.5f * t * w;
    }
    if (tile.RootTransform) {
        tile.RootTransform->SetLocalEulerAngles(engine::Vector3(angle, 0.0f, 0.0f));
    }
    if (tile.m_GeoTransform) {
        // The second-floor offset is added last, so shake and drop are the same on both floors.
        TransformUtils::SetZ(tile.m_GeoTransform.Get(), tile.IsSecondFloor ? z - 6.0f : z, true);
    }
}

}  // namespace game
