#pragma once
#include <cstdint>
#include <string_view>

#include "engine/runtime/EnumNames.h"
#include "level/tiles/AnimType.h"

namespace game {

class Tile;

// The constant values a dispatch row hands its routine: distances in rows of row distance, a
// clip name, a sound flag, a hide type, a local offset, a count, an angle or a travel.
struct AnimArgs {
    float ShowBelow = 0.0f;   // nothing happens at or beyond it
    float ShownAbove = 0.0f;  // lower bound of the shown window
    float StartBelow = 0.0f;  // the clip starts below it
    float HideBelow = 0.0f;   // hidden below it
    std::string_view clip;    // empty: no clip is played
    bool playSound = false;
    TileAnimType hideType = TileAnimType::TeslaSlider;
    float offsetX = 0.0f;  // local-space unit offset of the slide-home routines
    float offsetY = 0.0f;
    float offsetZ = 0.0f;
    float HomeBelow = 0.0f;
    float BurstBelow = 0.0f;
    float StopBelow = 0.0f;
    int32_t count = 0;
    float angle = 0.0f;
    float travel = 0.0f;
};

// Every routine a dispatch row can name, one slot each. A slot whose family is not built yet
// holds the placeholder, which does nothing; building a family fills its slots.
enum class AnimRoutine : uint8_t {
    Nothing,  // the rows that do nothing on purpose
    StepSlider,
    AnimateJump,
    AnimateMoveJumpLeft,
    AnimateMoveJumpRight,
    AnimateRiser,
    AnimateCrusher,
    AnimateBinaryHammer,
    AnimateBinarySlasher,
    AnimateBinarySlasherMini,
    AnimateRoller,
    AnimateFloater,
    AnimateTower,
    AnimateBuilding,
    AnimateTesla,
    AnimateTree,
    AnimatePalmTree,
    AnimatePyramid,
    AnimatePillar,
    AnimateLaser,
    AnimateFloodLaser,
    AnimateSpotlight,
    AnimatePickup,
    AnimateCollect,
    AnimateStar,
    AnimateMover,
    AnimateFaller,
    AnimateTurbine,
    AnimateRadioTower,
    AnimateTurret,
    AnimateSwitcher,
    AnimateTetrisDownOneLine01,
    AnimateTetrisDownOneLine02,
    AnimateTetrisDownOneLine03,
    AnimateTetrisDownOneLine04,
    AnimateTetrisDownOneLine05,
    AnimateTetrisDownOneLine06,
    AnimateTetrisDownOneLine07,
    AnimateTetrisDownOneLine08,
    AnimateOneBlockInToOff,
    AnimateOneBlockOffToInD,
    AnimateShintoRise,
    AnimateShintoFall,
    AnimateEnemyLaser,
    AnimateEnemyLaserH,
    AnimateEnemyFloaterAirFallGround,
    AnimateEnemyRotateFourBlock,
    AnimateEnemyLv9TakeBack,
    AnimateEnemyRetroSnaker01,
    AnimateEnemyRetroSnaker02,
    AnimateEnemySnakerWall,
    AnimateEnemySnakerFrontMove,
    AnimateEnemySnakerCoiled01,
    AnimateEnemySnakerSideMove,
    AnimateEnemyVerticalCannon,
    AnimateRoadUp,
    AnimateRotation,
    AnimateEnemyJumpFromL1,
    AnimateEnemyJumpFromR1,
    AnimateEnemyJumpFromL2,
    AnimateEnemyJumpFromR2,
    AnimateEnemyLeaningRiser,
    AnimateEnemyMiracle,
    AnimateEnemyLeaningTower,
    AnimateEnemyCollapseTower,
    AnimateEnemyTower,
    AnimateEnemyFallHammerL,
    AnimateEnemyFallHammerR,
    AnimateEnemyTombstone,
    AnimateEnemyGhost,
    AnimateEnemyGhostL,
    AnimateEnemyGhostR,
    AnimateEnemyUFO,
    AnimateChristmasManRoller,
    AnimateEnemyPanda,
    AnimateEnemyPendulum,
    AnimateEnemyStakes,
    AnimateEnemyLv25Gyroscope,
    AnimateGroundTileBefore,
    AnimateGroundTileAfter,
    AnimateBeanLv42ClownDown,
    AnimateEnemyLv42Door,
    AnimateBeanLv44Net,
    AnimatePickupAirBig,
    AnimateParticlesLv44Lihua,
    AnimateClipWindow,
    AnimateNamedClipWindow,
    AnimateLateClipWindow,
    AnimateClipWindowFreeze,
    AnimatorPlayShakeCamerastatic,
    AnimateParticleClipWindow,
    AnimateEnemyBatSwarm,
    AnimateEnemyExtendTile,
    AnimateEnemyDestroy,
    AnimateAdditionWindow,
    AnimateEnemyLv28Wall2,
    AnimateAdditionAdvance,
    AnimateEnemyLv42Monocycle,
    AnimateAltTurn,
    AnimateClipSlideHome,
    AnimateAdditionSlideHome,
    Count,
};

// The routine slots. A routine takes the row and entry indexes, the entry's tile (in use and
// shown, the dispatcher has checked) and its row's values; it reads the row distance, the ball
// and the camera through the engine's class-wide state.
class AnimRoutines {
public:
    using Fn = void (*)(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);

    static void Run(AnimRoutine routine, int32_t rowIndex, int32_t entryIndex, Tile& tile,
                    const AnimArgs& args);
    static Fn Slot(AnimRoutine routine);
    static bool IsBuilt(AnimRoutine routine);                // false while the slot holds the placeholder
    static Fn SwapSlotForTests(AnimRoutine routine, Fn fn);  // answers the slot's routine before
    static bool NeedsClipPlayer(AnimRoutine routine);  // the clip windows play on the tile's clip player

    static void Placeholder(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
    static inline int64_t placeholderSteps = 0;  // steps that reached a slot not built yet
    static void DoNothing(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs& args);
};

}  // namespace game

ENGINE_ENUM_NAMES(game::AnimRoutine, Nothing, StepSlider, AnimateJump, AnimateMoveJumpLeft,
                  AnimateMoveJumpRight, AnimateRiser, AnimateCrusher, AnimateBinaryHammer,
                  AnimateBinarySlasher, AnimateBinarySlasherMini, AnimateRoller, AnimateFloater, AnimateTower,
                  AnimateBuilding, AnimateTesla, AnimateTree, AnimatePalmTree, AnimatePyramid, AnimatePillar,
                  AnimateLaser, AnimateFloodLaser, AnimateSpotlight, AnimatePickup, AnimateCollect,
                  AnimateStar, AnimateMover, AnimateFaller, AnimateTurbine, AnimateRadioTower, AnimateTurret,
                  AnimateSwitcher, AnimateTetrisDownOneLine01, AnimateTetrisDownOneLine02,
                  AnimateTetrisDownOneLine03, AnimateTetrisDownOneLine04, AnimateTetrisDownOneLine05,
                  AnimateTetrisDownOneLine06, AnimateTetrisDownOneLine07, AnimateTetrisDownOneLine08,
                  AnimateOneBlockInToOff, AnimateOneBlockOffToInD, AnimateShintoRise, AnimateShintoFall,
                  AnimateEnemyLaser, AnimateEnemyLaserH, AnimateEnemyFloaterAirFallGround,
                  AnimateEnemyRotateFourBlock, AnimateEnemyLv9TakeBack, AnimateEnemyRetroSnaker01,
                  AnimateEnemyRetroSnaker02, AnimateEnemySnakerWall, AnimateEnemySnakerFrontMove,
                  AnimateEnemySnakerCoiled01, AnimateEnemySnakerSideMove, AnimateEnemyVerticalCannon,
                  AnimateRoadUp, AnimateRotation, AnimateEnemyJumpFromL1, AnimateEnemyJumpFromR1,
                  AnimateEnemyJumpFromL2, AnimateEnemyJumpFromR2, AnimateEnemyLeaningRiser,
                  AnimateEnemyMiracle, AnimateEnemyLeaningTower, AnimateEnemyCollapseTower, AnimateEnemyTower,
                  AnimateEnemyFallHammerL, AnimateEnemyFallHammerR, AnimateEnemyTombstone, AnimateEnemyGhost,
                  AnimateEnemyGhostL, AnimateEnemyGhostR, AnimateEnemyUFO, AnimateChristmasManRoller,
                  AnimateEnemyPanda, AnimateEnemyPendulum, AnimateEnemyStakes, AnimateEnemyLv25Gyroscope,
                  AnimateGroundTileBefore, AnimateGroundTileAfter, AnimateBeanLv42ClownDown,
                  AnimateEnemyLv42Door, AnimateBeanLv44Net, AnimatePickupAirBig, AnimateParticlesLv44Lihua,
                  AnimateClipWindow, AnimateNamedClipWindow, AnimateLateClipWindow, AnimateClipWindowFreeze,
                  AnimatorPlayShakeCamerastatic, AnimateParticleClipWindow, AnimateEnemyBatSwarm,
                  AnimateEnemyExtendTile, AnimateEnemyDestroy, AnimateAdditionWindow, AnimateEnemyLv28Wall2,
                  AnimateAdditionAdvance, AnimateEnemyLv42Monocycle, AnimateAltTurn, AnimateClipSlideHome,
                  AnimateAdditionSlideHome)
