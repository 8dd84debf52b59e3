#pragma once
#include <cstdint>

#include "level/animation/AnimRoutines.h"

namespace game {

class Tile;

// The jump pad's lift after the ball passes it, and the sideways swing of move-jump tiles.
class JumpRoutines {
public:
    static void AnimateJump(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateMoveJumpLeft(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateMoveJumpRight(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateMoveJump(int32_t rowIndex, Tile& tile, int32_t amplitude, bool toPositiveX);
};

}  // namespace game
