#pragma once
#include <cstdint>

#include "level/animation/AnimRoutines.h"

namespace engine {
class Animation;
}

namespace game {

class Tile;

// One-clip enemies and props shown, started and hidden in windows of the row distance whose
// bounds the dispatch row passes; the addition and particle windows; breakable and extending
// enemies and the breaking of a tile under the ball.
class ClipWindowRoutines {
public:
    static void AnimateNamedClipWindow(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateClipWindowFreeze(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimatorPlayShakeCamerastatic(int32_t rowIndex, int32_t entryIndex, Tile& tile,
                                              const AnimArgs& args);
    static void AnimateLateClipWindow(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateEnemyLv28Wall2(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateParticleClipWindow(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateAdditionWindow(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateEnemyExtendTile(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateEnemyDestroy(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void BreakTileUnderBall(int32_t rowIndex, int32_t entryIndex, Tile& tile, bool particles, bool sound);

    // The window with dispatched distances and the clip "anim01"; the particle burst.
    static void AnimateClipWindow(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateEnemyBatSwarm(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);

    // Rewinds the clip: default playback, the named clip's time to 0, the pose sampled.
    static void Rewind(engine::Animation& animation, std::string_view clip);
};

}  // namespace game
