#pragma once
#include <cstdint>

#include "level/animation/AnimRoutines.h"

namespace game {

class Tile;

// Gate blocks announced by a sound, dropped with particles and hidden two rows past the ball;
// shrine gates of two pieces that rise and close, or open and sink.
class GateRoutines {
public:
    struct BlockWindows {
        float soundAbove, soundBelow;  // W
        float dropAbove, dropBelow;    // A
        float hideAbove;               // H
    };
    static void AnimateBlock(int32_t rowIndex, int32_t entryIndex, Tile& tile, const BlockWindows& w);
    static void AnimateOneBlockInToOff(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateOneBlockOffToInD(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateShintoRise(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateShintoFall(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
};

}  // namespace game
