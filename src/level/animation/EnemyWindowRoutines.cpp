/*
 * Runs clip-driven enemies by the distance d of their row, which falls as the ball nears and is
 * negative once it has passed. Each routine generated at the end hands its constant row of values
 * to one shared window function, which leaves early while d is too large, fetches the clip player,
 * then shows and starts the model, plays the pass effect or hides it. The values never change; the
 * state lies in the AnimatedRow, whose first step, trigger and played flag gate the effects. A
 * second table maps routine ids to the same values.
 */
#include "level/animation/EnemyWindowRoutines.h"

#include <optional>

#include "engine/scene/Animation.h"
#include "level/animation/HazardLinks.h"
#include "level/animation/TileAnimator.h"
#include "level/animation/TurningRoutines.h"
#include "level/tiles/Tile.h"

namespace game {

namespace {

using H = HazardLinks;
using M = EnemyWindowRoutines::Member;
using S = EnemyWindowRoutines::Sound;
using R = AnimRoutine;

// Leaves StartAbove and ShownBelow at their huge defaults, so without a wrapper the clip may start
// anywhere in -5 < d < startBelow.
constexpr M Simple(float show, float startBelow, std::string_view clip, S sound, float hide, bool turn = false) {
    M m;
    m.Show = show;
    m.StartBelow = startBelow;
    m.clip = clip;
    m.sound = sound;
    m.Hide = hide;
    m.turn = turn;
    return m;
}

// Gives the start band a lower edge. Every row here with a pass effect uses 3, so its clip starts
// above d = 3 and the effect fires below it.
constexpr M Band(M m, float startAbove, bool pass) {
    m.StartAbove = startAbove;
    m.pass = pass;
    return m;
}

// Keeps the model untouched between Show and shownBelow: a kGhost is processed from d < 15, made
// active from d < 8 and started from d < 7.
constexpr M Shown(M m, float shownBelow) {
    m.ShownBelow = shownBelow;
    return m;
}

constexpr M Late(M m) {
    m.lateShow = true;
    return m;
}

constexpr M kUFO = Band(Simple(15, 8, "001", S::None, -18), 3, true);
constexpr M kPanda = Band(Simple(17, 17, "Take 001", S::Before, -6), 3, false);
constexpr M kGhost = Shown(Simple(15, 7, "anim01", S::After, -14), 8);
constexpr M kGhostSide = Shown(Simple(15, 12, "anim01", S::After, -16), 13);
constexpr M kTower = Simple(17, 8, "enemyTower", S::After, -8);
constexpr M kCollapseTower = Simple(12, 12, "enemyTower_down", S::None, -10);
constexpr M kLeaningTower = Simple(14, 14, "enemyTower_UP", S::None, -8, true);
constexpr M kLeaningRiser = Simple(20, 20, "Restore", S::None, -8, true);
constexpr M kMiracle = Simple(17, 8, "Sign", S::None, -8);
constexpr M kFallHammerL = Band(Simple(15, 15, "HammerTower", S::None, -8), 3, true);
constexpr M kFallHammerR = Band(Simple(15, 15, "HammerTower_R", S::None, -8), 3, true);
// Traced: at d = 10 the first step plays the sound, starts the clip and then shows the model; at d
// = 2 the trigger plays the sound again with a shake; at d = -5 the model is hidden. Hide is -3,
// but the shown band is tested first and holds down to -5.
constexpr M kPendulum = Late(Band(Simple(15, 12.5f, "Take 001", S::Before, -3), 3, true));
constexpr M kStakes = Band(Simple(15, 6.5f, "Take 001", S::Before, -8), 3, false);
constexpr M kTombstone = Simple(15, 10, "anim01", S::None, -15);
constexpr M kJumpFromL1 = Simple(16, 16, "Box_one_LtoR", S::None, -20, true);
constexpr M kJumpFromR1 = Simple(16, 16, "Box_one_RtoL", S::None, -20, true);
constexpr M kJumpFromL2 = Simple(16, 16, "Box_Two_LtoR", S::None, -8);
constexpr M kJumpFromR2 = Simple(16, 16, "Box_Two_RtoL", S::None, -8);
constexpr M kSnakerCoiled = Simple(26, 25, "snake", S::After, -8);
constexpr M kSnakerFront = Simple(16, 16, "snake", S::After, -8);
// StartBelow lies above Show here, so the early return decides and the clip starts below 15, not
// 16.
constexpr M kSnakerSide = Simple(15, 16, "snake", S::After, -8);
constexpr M kRetroSnaker = Simple(20, 16, "snake", S::After, -8);
constexpr M kVerticalCannon = Simple(20, 8, "verticalCannon", S::None, -8);
constexpr M kRotateFourBlock = Simple(20, 16, "blocksRotate", S::None, -8);

}  // namespace

// Answers a pointer to a constant that lives as long as the program, so callers may keep it. The
// pairs must agree with the ENEMY_WINDOW list below, which binds the same values separately.
const EnemyWindowRoutines::Member* EnemyWindowRoutines::MemberOf(AnimRoutine routine) {
    switch (routine) {
        case R::AnimateEnemyUFO: return &kUFO;
        case R::AnimateEnemyPanda: return &kPanda;
        case R::AnimateEnemyGhost: return &kGhost;
        case R::AnimateEnemyGhostL:
        case R::AnimateEnemyGhostR: return &kGhostSide;
        case R::AnimateEnemyTower: return &kTower;
        case R::AnimateEnemyCollapseTower: return &kCollapseTower;
        case R::AnimateEnemyLeaningTower: return &kLeaningTower;
        case R::AnimateEnemyLeaningRiser: return &kLeaningRiser;
        case R::AnimateEnemyMiracle: return &kMiracle;
        case R::AnimateEnemyFallHammerL: return &kFallHammerL;
        case R::AnimateEnemyFallHammerR: return &kFallHammerR;
        case R::AnimateEnemyPendulum: return &kPendulum;
        case R::AnimateEnemyStakes: return &kStakes;
        case R::AnimateEnemyTombstone: return &kTombstone;
        case R::AnimateEnemyJumpFromL1: return &kJumpFromL1;
        case R::AnimateEnemyJumpFromR1: return &kJumpFromR1;
        case R::AnimateEnemyJumpFromL2: return &kJumpFromL2;
        case R::AnimateEnemyJumpFromR2: return &kJumpFromR2;
        case R::AnimateEnemySnakerCoiled01: return &kSnakerCoiled;
        case R::AnimateEnemySnakerFrontMove: return &kSnakerFront;
        case R::AnimateEnemySnakerSideMove: return &kSnakerSide;
        case R::AnimateEnemyRetroSnaker01:
        case R::AnimateEnemyRetroSnaker02:
        case R::AnimateEnemySnakerWall: return &kRetroSnaker;
        case R::AnimateEnemyVerticalCannon: return &kVerticalCannon;
        case R::AnimateEnemyRotateFourBlock: return &kRotateFourBlock;
        default: return nullptr;
    }
}

// Enter comes first because it also publishes the row, distance and clip player as the animator's
// working values, even on calls that then return for distance.
void EnemyWindowRoutines::Window(const Member& m, int32_t rowIndex, int32_t entryIndex, Tile& tile) {
    float d = H::Enter(rowIndex, tile);
    if (d >= m.Show) {
        return;
    }
    engine::Animation* animation = H::Clip(tile, "enemy clip window");
    if (animation == nullptr) {
        return;
    }
    // Runs on every call below Show, whether or not the model is shown yet, but not for a tile
    // without a clip player.
    if (m.turn && !tile.IsAnimChild) {
        TurningRoutines::AnimateRotation(rowIndex, entryIndex, tile, AnimArgs{});
    }
    AnimatedRow& row = TileAnimator::GetRow(rowIndex);
    // Between Hide and -5 neither branch acts: a kUFO at d = -10 stays as it is until d < -18.
    if (d > -5.0f && d < m.ShownBelow) {
        if (!m.lateShow) {
            H::SetActive(animation, true);
        }
        // The played flag belongs to the row, not the entry, so while it is set no other entry of
        // the row starts a clip here. It is tested before IsFirstStep, which is then not asked at
        // all.
        if (d > m.StartAbove && d < m.StartBelow && !row.playedThisFrame && row.IsFirstStep(entryIndex)) {
            if (m.sound == S::Before) {
                tile.PlaySound();
            }
            animation->Play(m.clip);
            if (m.sound == S::After) {
                tile.PlaySound();
            }
            // Shown only after Play; a late model whose start is not reached in the band is never
            // made active here.
            if (m.lateShow) {
                H::SetActive(animation, true);
            }
            row.playedThisFrame = true;
        } else if (m.pass && d < 3.0f && row.ConsumeTrigger(entryIndex)) {
            // The pass effect plays the sound whatever m.sound says, since that setting only
            // places the sound around the clip start.
            tile.PlaySound();
            TileAnimator::ShakeCameraNear(0.4f, std::nullopt, false);
        }
    } else if (d < m.Hide) {
        TileAnimator::HideAnimation(animation, TileAnimType::Riser);
    }
}

// The args parameter stays unnamed because the values alone steer these routines; the signature is
// kept so that their addresses fit the dispatch slots.
#define ENEMY_WINDOW(name, member)                                                                    \
    void EnemyWindowRoutines::name(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs&) { \
        Window(member, rowIndex, entryIndex, tile);                                                   \
    }

ENEMY_WINDOW(AnimateEnemyUFO, kUFO)
ENEMY_WINDOW(AnimateEnemyPanda, kPanda)
ENEMY_WINDOW(AnimateEnemyGhost, kGhost)
ENEMY_WINDOW(AnimateEnemyGhostL, kGhostSide)
ENEMY_WINDOW(AnimateEnemyGhostR, kGhostSide)
ENEMY_WINDOW(AnimateEnemyTower, kTower)
ENEMY_WINDOW(AnimateEnemyCollapseTower, kCollapseTower)
ENEMY_WINDOW(AnimateEnemyLeaningTower, kLeaningTower)
ENEMY_WINDOW(AnimateEnemyLeaningRiser, kLeaningRiser)
ENEMY_WINDOW(AnimateEnemyMiracle, kMiracle)
ENEMY_WINDOW(AnimateEnemyFallHammerL, kFallHammerL)
ENEMY_WINDOW(AnimateEnemyFallHammerR, kFallHammerR)
ENEMY_WINDOW(AnimateEnemyPendulum, kPendulum)
ENEMY_WINDOW(AnimateEnemyStakes, kStakes)
ENEMY_WINDOW(AnimateEnemyTombstone, kTombstone)
ENEMY_WINDOW(AnimateEnemyJumpFromL1, kJumpFromL1)
ENEMY_WINDOW(AnimateEnemyJumpFromR1, kJumpFromR1)
ENEMY_WINDOW(AnimateEnemyJumpFromL2, kJumpFromL2)
ENEMY_WINDOW(AnimateEnemyJumpFromR2, kJumpFromR2)
ENEMY_WINDOW(AnimateEnemySnakerCoiled01, kSnakerCoiled)
ENEMY_WINDOW(AnimateEnemySnakerFrontMove, kSnakerFront)
ENEMY_WINDOW(AnimateEnemySnakerSideMove, kSnakerSide)
ENEMY_WINDOW(AnimateEnemyRetroSnaker01, kRetroSnaker)
ENEMY_WINDOW(AnimateEnemyRetroSnaker02, kRetroSnaker)
ENEMY_WINDOW(AnimateEnemySnakerWall, kRetroSnaker)
ENEMY_WINDOW(AnimateEnemyVerticalCannon, kVerticalCannon)
ENEMY_WINDOW(AnimateEnemyRotateFourBlock, kRotateFourBlock)

#undef ENEMY_WINDOW

}  // namespace game
