#pragma once
#include <cstdint>
#include <string_view>

#include "level/animation/AnimRoutines.h"

namespace game {

class Tile;

// The level enemies with clips of their own: shown when near, one clip start per entry at a set
// distance, an optional pass effect (sound and a light shake), hidden once the ball is past.
// Every enemy is one row of values; the routines differ by their row only.
class EnemyWindowRoutines {
public:
    enum class Sound : uint8_t { None, Before, After };
    struct Member {
        float Show = 0.0f;
        float ShownBelow = 1e9f;  // the shown band is -5 < d < ShownBelow
        float StartAbove = -1e9f;  // the start band is StartAbove < d < StartBelow
        float StartBelow = 0.0f;
        std::string_view clip;
        Sound sound = Sound::None;
        bool pass = false;
        float Hide = 0.0f;
        bool turn = false;      // straightens the lean first, unless the tile is an animation child
        bool lateShow = false;  // the model is made active only when its clip starts
    };

    static const Member* MemberOf(AnimRoutine routine);  // none for a routine of another family
    static void Window(const Member& member, int32_t rowIndex, int32_t entryIndex, Tile& tile);

    static void AnimateEnemyUFO(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateEnemyPanda(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateEnemyGhost(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateEnemyGhostL(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateEnemyGhostR(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateEnemyTower(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateEnemyCollapseTower(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateEnemyLeaningTower(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateEnemyLeaningRiser(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateEnemyMiracle(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateEnemyFallHammerL(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateEnemyFallHammerR(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateEnemyPendulum(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateEnemyStakes(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateEnemyTombstone(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateEnemyJumpFromL1(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateEnemyJumpFromR1(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateEnemyJumpFromL2(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateEnemyJumpFromR2(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateEnemySnakerCoiled01(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateEnemySnakerFrontMove(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateEnemySnakerSideMove(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateEnemyRetroSnaker01(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateEnemyRetroSnaker02(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateEnemySnakerWall(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateEnemyVerticalCannon(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static void AnimateEnemyRotateFourBlock(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
};

}  // namespace game
