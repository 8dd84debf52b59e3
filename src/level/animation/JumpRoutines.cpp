/*
 * Poses a tile's geometry straight from its row distance, so no pose carries over between steps.
 * AnimateJump lifts the tile and then queues its own entry for removal, while the two move-jump
 * entry points share one triangle wave and differ only in its sign.
 */
#include "level/animation/JumpRoutines.h"

#include <cmath>

#include "foundation/Easing.h"
#include "foundation/MathUtils.h"
#include "foundation/TransformUtils.h"
#include "level/animation/TileAnimator.h"
#include "level/tiles/Tile.h"

namespace game {

void JumpRoutines::AnimateJump(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs&) {
    float d = TileAnimator::GetRow(rowIndex).GetDistance();
    bool below = false;
    bool above = false;
    // Negating d makes progress run while the row is 0 to 2 behind the ball: d = -1 gives t = 0.5.
    float t = MathUtils::ToPercent01(-d, 0.0f, 2.0f, below, above);
    float z = -0.5f * Easing::EaseArch(t);
    if (tile.IsSecondFloor) {
        z -= 6.0f;
    }
    if (tile.m_GeoTransform) {
        TransformUtils::SetZ(tile.m_GeoTransform.Get(), z, true);
    }
    if (above) {
        TileAnimator::QueueRemoval(rowIndex, entryIndex);
    }
}

void JumpRoutines::AnimateMoveJumpLeft(int32_t rowIndex, int32_t, Tile& tile, const AnimArgs&) {
    AnimateMoveJump(rowIndex, tile, 1, true);
}

void JumpRoutines::AnimateMoveJumpRight(int32_t rowIndex, int32_t, Tile& tile, const AnimArgs&) {
    AnimateMoveJump(rowIndex, tile, 1, false);
}

void JumpRoutines::AnimateMoveJump(int32_t rowIndex, Tile& tile, int32_t amplitude, bool toPositiveX) {
    float d = TileAnimator::GetRow(rowIndex).GetDistance();
    if (d > 16.0f) {
        return;
    }
    auto a = static_cast<float>(amplitude);
    // One swing spans 8 * a rows and peaks at a. With a = 1, d = 4 gives x = 1, and d = 6 gives f
    // = 0.75, w = 0.25, x = 0.5.
    float u = d / ((a * 2.0f) * 4.0f);
    // Subtracting the floor keeps f in 0 to 1 behind the ball too: u = -0.25 gives 0.75.
    float f = u - std::floor(u);
    float w = f > 0.5f ? 1.0f - f : f;
    float x = a * w * 2.0f;
    if (!toPositiveX) {
        x = -x;
    }
    if (tile.m_GeoTransform) {
        TransformUtils::SetX(tile.m_GeoTransform.Get(), x, true);
    }
}

}  // namespace game
