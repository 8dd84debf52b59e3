#pragma once
#include <cstdint>

#include "engine/scene/Math3D.h"
#include "level/animation/AnimRoutines.h"

namespace game {

class Tile;

// Parts moved by a formula of the row distance: an addition pushed forward, parts that start
// displaced and settle home, a half turn undone, bobbing ground, a riding monocycle and a clown
// dropped in front of the ball.
class OffsetRoutines {
public:
    static void AnimateAdditionAdvance(int32_t count, int32_t rowIndex, int32_t entryIndex, Tile& tile, bool alongX);
    static void AnimateAdditionSlideHome(engine::Vector3 offset, int32_t rowIndex, int32_t entryIndex, Tile& tile,
                                         float HomeBelow);
    static void AnimateClipSlideHome(engine::Vector3 offset, int32_t rowIndex, int32_t entryIndex, Tile& tile,
                                     float HomeBelow);
    static void AnimateAltTurn(int32_t rowIndex, int32_t entryIndex, Tile& tile, float angle);
    static void AnimateGroundBob(int32_t rowIndex, int32_t entryIndex, Tile& tile, int32_t amplitude, bool upward);
    static void AnimateEnemyLv42Monocycle(int32_t rowIndex, int32_t entryIndex, Tile& tile, float travel);
    static void AnimateBeanLv42ClownDown(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);

    // The dispatch slots: each reads its values from the row.
    static void AdditionAdvanceSlot(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AdditionSlideHomeSlot(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void ClipSlideHomeSlot(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AltTurnSlot(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateGroundTileBefore(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateGroundTileAfter(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void MonocycleSlot(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);

    // One step of critically damped smoothing toward the origin, the velocity starting at zero.
    static engine::Vector3 SmoothHome(engine::Vector3 p, float deltaTime, float smoothTime);
};

}  // namespace game
