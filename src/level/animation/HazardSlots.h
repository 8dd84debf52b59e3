/*
 * Binds routine ids to the functions that animate them, by writing function addresses into an
 * array indexed by the id's numeric value. The caller owns the array and its size; slots not named
 * here keep what they held, so it must be initialised before the call if the others are to be
 * read. The function is constexpr, so the table can be built at compile time, and as a template it
 * may sit in a header included from several sources. Functions with other parameters, such as
 * EnemyWindowRoutines::Window and GateRoutines::AnimateBlock, take no slot themselves; slotted
 * routines call them with their own values.
 */
#pragma once
#include <array>
#include <cstddef>

#include "level/animation/AnimRoutines.h"
#include "level/animation/ClipWindowRoutines.h"
#include "level/animation/CrusherRoutines.h"
#include "level/animation/EnemyWindowRoutines.h"
#include "level/animation/GateRoutines.h"
#include "level/animation/LaserRoutines.h"
#include "level/animation/LineDropRoutines.h"
#include "level/animation/OffsetRoutines.h"
#include "level/animation/ParticleSpinRoutines.h"
#include "level/animation/PyramidRoutines.h"
#include "level/animation/RollerRoutines.h"
#include "level/animation/TowerRoutines.h"
#include "level/animation/TurbineRoutines.h"
#include "level/animation/TurningRoutines.h"

namespace game {

// The distance-driven hazard routines in their dispatch slots.
template <size_t N>
constexpr void FillHazardSlots(std::array<AnimRoutines::Fn, N>& slots) {
    // The id's value is the index, so reordering the enum moves the slots along with it, as long
    // as everything that indexes the array uses the same enum. The index is not checked against N:
    // in a constant expression one out of range fails to compile, at run time it is undefined
    // behaviour. A later set for the same id silently replaces the earlier one. An enemy's values
    // are bound elsewhere: the slot for AnimateEnemySnakerWall leads to the function of that name,
    // which passes kRetroSnaker, the same row that MemberOf answers for that id.
    auto set = [&slots](AnimRoutine routine, AnimRoutines::Fn fn) { slots[static_cast<size_t>(routine)] = fn; };
    using R = AnimRoutine;
    using C = ClipWindowRoutines;
    using E = EnemyWindowRoutines;
    set(R::AnimateCrusher, &CrusherRoutines::AnimateCrusher);
    set(R::AnimateBinaryHammer, &CrusherRoutines::AnimateBinaryHammer);
    set(R::AnimateBinarySlasher, &CrusherRoutines::AnimateBinarySlasher);
    set(R::AnimateBinarySlasherMini, &CrusherRoutines::AnimateBinarySlasherMini);
    set(R::AnimateRoller, &RollerRoutines::AnimateRoller);
    set(R::AnimateChristmasManRoller, &RollerRoutines::AnimateChristmasManRoller);
    set(R::AnimateFloater, &RollerRoutines::AnimateFloater);
    set(R::AnimateTower, &TowerRoutines::AnimateTower);
    set(R::AnimateBuilding, &TowerRoutines::AnimateBuilding);
    set(R::AnimateTree, &TowerRoutines::AnimateTree);
    set(R::AnimatePalmTree, &TowerRoutines::AnimatePalmTree);
    set(R::AnimatePyramid, &PyramidRoutines::AnimatePyramid);
    set(R::AnimateTesla, &PyramidRoutines::AnimateTesla);
    set(R::AnimatePillar, &PyramidRoutines::AnimatePillar);
    set(R::AnimateLaser, &LaserRoutines::AnimateLaser);
    set(R::AnimateFloodLaser, &LaserRoutines::AnimateFloodLaser);
    set(R::AnimateSpotlight, &LaserRoutines::AnimateSpotlight);
    set(R::AnimateTurbine, &TurbineRoutines::AnimateTurbine);
    set(R::AnimateRadioTower, &TurbineRoutines::AnimateRadioTower);
    set(R::AnimateTurret, &TurbineRoutines::AnimateTurret);
    set(R::AnimateSwitcher, &TurbineRoutines::AnimateSwitcher);
    // Seven ids share one function: the slots of AnimateTetrisDownOneLine03 and
    // AnimateTetrisDownOneLine01 hold the same address. The function receives only the row, entry,
    // tile and args, not the id it was reached through, so any difference between these lines must
    // come from those. AnimateTetrisDownOneLine08 has a function of its own and stays out of the
    // list. Further down, some ids also lead to functions of another name, such as AnimateAltTurn
    // to AltTurnSlot, so search by the id here to find what runs.
    for (R line : {R::AnimateTetrisDownOneLine01, R::AnimateTetrisDownOneLine02, R::AnimateTetrisDownOneLine03,
                   R::AnimateTetrisDownOneLine04, R::AnimateTetrisDownOneLine05, R::AnimateTetrisDownOneLine06,
                   R::AnimateTetrisDownOneLine07}) {
        set(line, &LineDropRoutines::AnimateTetrisDownOneLine01);
    }
    set(R::AnimateTetrisDownOneLine08, &LineDropRoutines::AnimateTetrisDownOneLine08);
    set(R::AnimateOneBlockInToOff, &GateRoutines::AnimateOneBlockInToOff);
    set(R::AnimateOneBlockOffToInD, &GateRoutines::AnimateOneBlockOffToInD);
    set(R::AnimateShintoRise, &GateRoutines::AnimateShintoRise);
    set(R::AnimateShintoFall, &GateRoutines::AnimateShintoFall);
    set(R::AnimateEnemyLaser, &ParticleSpinRoutines::AnimateEnemyLaser);
    set(R::AnimateEnemyLaserH, &TurningRoutines::AnimateEnemyLaserH);
    set(R::AnimateEnemyFloaterAirFallGround, &TurningRoutines::AnimateEnemyFloaterAirFallGround);
    set(R::AnimateEnemyLv9TakeBack, &TurningRoutines::AnimateEnemyLv9TakeBack);
    set(R::AnimateRoadUp, &TurningRoutines::AnimateRoadUp);
    set(R::AnimateRotation, &TurningRoutines::AnimateRotation);
    set(R::AnimateEnemyRotateFourBlock, &E::AnimateEnemyRotateFourBlock);
    set(R::AnimateEnemyRetroSnaker01, &E::AnimateEnemyRetroSnaker01);
    set(R::AnimateEnemyRetroSnaker02, &E::AnimateEnemyRetroSnaker02);
    set(R::AnimateEnemySnakerWall, &E::AnimateEnemySnakerWall);
    set(R::AnimateEnemySnakerFrontMove, &E::AnimateEnemySnakerFrontMove);
    set(R::AnimateEnemySnakerCoiled01, &E::AnimateEnemySnakerCoiled01);
    set(R::AnimateEnemySnakerSideMove, &E::AnimateEnemySnakerSideMove);
    set(R::AnimateEnemyVerticalCannon, &E::AnimateEnemyVerticalCannon);
    set(R::AnimateEnemyJumpFromL1, &E::AnimateEnemyJumpFromL1);
    set(R::AnimateEnemyJumpFromR1, &E::AnimateEnemyJumpFromR1);
    set(R::AnimateEnemyJumpFromL2, &E::AnimateEnemyJumpFromL2);
    set(R::AnimateEnemyJumpFromR2, &E::AnimateEnemyJumpFromR2);
    set(R::AnimateEnemyLeaningRiser, &E::AnimateEnemyLeaningRiser);
    set(R::AnimateEnemyMiracle, &E::AnimateEnemyMiracle);
    set(R::AnimateEnemyLeaningTower, &E::AnimateEnemyLeaningTower);
    set(R::AnimateEnemyCollapseTower, &E::AnimateEnemyCollapseTower);
    set(R::AnimateEnemyTower, &E::AnimateEnemyTower);
    set(R::AnimateEnemyFallHammerL, &E::AnimateEnemyFallHammerL);
    set(R::AnimateEnemyFallHammerR, &E::AnimateEnemyFallHammerR);
    set(R::AnimateEnemyTombstone, &E::AnimateEnemyTombstone);
    set(R::AnimateEnemyGhost, &E::AnimateEnemyGhost);
    set(R::AnimateEnemyGhostL, &E::AnimateEnemyGhostL);
    set(R::AnimateEnemyGhostR, &E::AnimateEnemyGhostR);
    set(R::AnimateEnemyUFO, &E::AnimateEnemyUFO);
    set(R::AnimateEnemyPanda, &E::AnimateEnemyPanda);
    set(R::AnimateEnemyPendulum, &E::AnimateEnemyPendulum);
    set(R::AnimateEnemyStakes, &E::AnimateEnemyStakes);
    set(R::AnimateEnemyLv25Gyroscope, &ParticleSpinRoutines::AnimateEnemyLv25Gyroscope);
    set(R::AnimateGroundTileBefore, &OffsetRoutines::AnimateGroundTileBefore);
    set(R::AnimateGroundTileAfter, &OffsetRoutines::AnimateGroundTileAfter);
    set(R::AnimateBeanLv42ClownDown, &OffsetRoutines::AnimateBeanLv42ClownDown);
    set(R::AnimateEnemyLv42Door, &ParticleSpinRoutines::AnimateEnemyLv42Door);
    set(R::AnimateBeanLv44Net, &ParticleSpinRoutines::AnimateBeanLv44Net);
    set(R::AnimatePickupAirBig, &ParticleSpinRoutines::AnimatePickupAirBig);
    set(R::AnimateParticlesLv44Lihua, &ParticleSpinRoutines::AnimateParticlesLv44Lihua);
    set(R::AnimateClipWindow, &C::AnimateClipWindow);
    set(R::AnimateNamedClipWindow, &C::AnimateNamedClipWindow);
    set(R::AnimateLateClipWindow, &C::AnimateLateClipWindow);
    set(R::AnimateClipWindowFreeze, &C::AnimateClipWindowFreeze);
    set(R::AnimatorPlayShakeCamerastatic, &C::AnimatorPlayShakeCamerastatic);
    set(R::AnimateParticleClipWindow, &C::AnimateParticleClipWindow);
    set(R::AnimateEnemyBatSwarm, &C::AnimateEnemyBatSwarm);
    set(R::AnimateEnemyExtendTile, &C::AnimateEnemyExtendTile);
    set(R::AnimateEnemyDestroy, &C::AnimateEnemyDestroy);
    set(R::AnimateAdditionWindow, &C::AnimateAdditionWindow);
    set(R::AnimateEnemyLv28Wall2, &C::AnimateEnemyLv28Wall2);
    set(R::AnimateAdditionAdvance, &OffsetRoutines::AdditionAdvanceSlot);
    set(R::AnimateEnemyLv42Monocycle, &OffsetRoutines::MonocycleSlot);
    set(R::AnimateAltTurn, &OffsetRoutines::AltTurnSlot);
    set(R::AnimateClipSlideHome, &OffsetRoutines::ClipSlideHomeSlot);
    set(R::AnimateAdditionSlideHome, &OffsetRoutines::AdditionSlideHomeSlot);
}

}  // namespace game
