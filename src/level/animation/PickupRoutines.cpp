/*
 * Spins pickups, shows and hides a star's addition, and draws a collected pickup to the ball until
 * it is scored. The steps share the tile's PickupTransform, and a tile without one gets a log
 * warning instead of a spin. Collecting ends by queueing the entry's removal; the plain spin and
 * the star never remove themselves here.
 */
#include "level/animation/PickupRoutines.h"

#include <algorithm>

#include "engine/runtime/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "foundation/GameLog.h"
#include "level/animation/JumpRoutines.h"
#include "level/animation/TileAnimator.h"
#include "level/tiles/CrownBoxManager.h"
#include "level/tiles/Tile.h"

namespace game {

namespace {

// Dereferences PickupTransform unchecked, so callers must test it first.
void Spin(Tile& tile, float degreesPerSecond) {
    tile.PickupTransform->Rotate(engine::Vector3::up() * (degreesPerSecond * engine::Time::deltaTime()),
                                 engine::Space::Self);
}

void MissingPickup(const char* what, const char* info, int32_t rowIndex, int32_t entryIndex, const Tile& tile) {
    if (!GameLog::m_enabled) {
        return;  // the text is only built for a log that is on: the step allocates nothing
    }
    const AnimatedTileEntry& entry = TileAnimator::GetRow(rowIndex).GetEntry(entryIndex);
    GameLog::LogWarning(engine::Format("TLAN: DEBUG: Unable to find Pickup to {0} on tile {1} (anim tile index {2} "
                                       "with animation {3}, {4} {5})",
                                       what, tile.ToString(), entry.tileIndex.ToString(),
                                       engine::EnumToString(entry.animType), info, engine::EnumToString(tile.type)));
}

}  // namespace

void PickupRoutines::AnimatePickup(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs&) {
    if (!tile.PickupTransform) {
        MissingPickup("spin", "tile info", rowIndex, entryIndex, tile);
        return;
    }
    Spin(tile, 20.0f);
}

void PickupRoutines::AnimateStar(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args) {
    // A sliding star is moved first and then goes on through the usual star step below, so it
    // slides and spins in one call.
    if (tile.IsStarJumpSlider) {
        if (tile.direction == Direction::Left) {
            JumpRoutines::AnimateMoveJumpLeft(rowIndex, entryIndex, tile, args);
        } else {
            JumpRoutines::AnimateMoveJumpRight(rowIndex, entryIndex, tile, args);
        }
    }
    AnimatedRow& row = TileAnimator::GetRow(rowIndex);
    float d = row.GetDistance();
    if (d >= 15.0f) {
        return;
    }
    if (d > -5.0f) {
        // The addition is shown once on entering the window and hidden again below -5; at exactly
        // -5 neither branch runs.
        if (row.IsFirstStep(entryIndex) && tile.m_AdditionTransform) {
            tile.m_AdditionTransform->gameObject()->SetActive(true);
        }
        // On a crown level the addition is still shown, but the pickup does not spin and a missing
        // one is not reported.
        if (CrownBoxManager::IsCrownLevel()) {
            return;
        }
        if (!tile.PickupTransform) {
            MissingPickup("spin", "tile info", rowIndex, entryIndex, tile);
            return;
        }
        Spin(tile, 20.0f * 6.0f);
    } else if (d < -5.0f && tile.m_AdditionTransform) {
        tile.m_AdditionTransform->gameObject()->SetActive(false);
    }
}

void PickupRoutines::AnimateCollect(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs&) {
    if (!tile.PickupTransform) {
        MissingPickup("collect", "tile type", rowIndex, entryIndex, tile);
        return;
    }
    engine::Vector3 target = TileAnimator::BallPos;
    // Aims half a unit beyond the ball's centre along Z; the arrival test below measures to this
    // same point.
    target.z += 0.5f;
    engine::Vector3 at = tile.PickupTransform->position();
    // Arrival is a distance and not an exact match, because moving by a share of the remaining way
    // never quite reaches the target.
    if (engine::Vector3::Distance(target, at) <= 0.375f) {
        tile.ScorePickup();
        TileAnimator::QueueRemoval(rowIndex, entryIndex);
        return;
    }
    Spin(tile, 20.0f);
    // The share of the remaining way grows with height above the row's centre: 1.5 units up gives
    // 0.5, half the way. The floor of 0.1 keeps a pickup moving when it is level with the centre
    // or below it.
    float k = std::max((at.y - TileAnimator::GetRow(rowIndex).CenterPosition) / 3.0f, 0.1f);
    tile.PickupTransform->SetPosition(engine::Vector3::Lerp(tile.PickupTransform->position(), target, k));
}

}  // namespace game
