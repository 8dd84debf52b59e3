#include "level/tiles/HazardReach.h"

#include "level/animation/LaserRoutines.h"

namespace game {

HazardReach HazardReach::Of(TileDangerType danger) {
    switch (danger) {
        case TileDangerType::Binary:
            return {Shape::Side, 2};
        case TileDangerType::BinaryOffset:
        case TileDangerType::BinaryMini:
        case TileDangerType::BinaryMiniOffset:
            return {Shape::Side, 1};
        case TileDangerType::Roller:
        case TileDangerType::RiserSlider:
        case TileDangerType::PalmTreeSlider:
        case TileDangerType::SpotlightSlider:
        case TileDangerType::EnemyPokerTreeSlider:
            return {Shape::Row, 0};  // along its row up to a gap
        case TileDangerType::Laser:
            return {Shape::LaneBefore, LaserRoutines::kBeamCells - 1};  // the beam ends on the laser
        case TileDangerType::TallTree:
            return {Shape::LaneBefore, 7};  // where the theme makes it a pyramid, it erupts down its lane
        case TileDangerType::PillarLaser:
            return {Shape::LaneBefore, 7};  // at five rows it turns its lane into heat over the seven before it
        case TileDangerType::TallTreeSlider:
            return {Shape::LaneBefore, 7, true};  // it erupts down the lane of its cell while it slides
        case TileDangerType::LaserSlider:
            return {Shape::LaneBefore, LaserRoutines::kBeamCells - 1, true};
        case TileDangerType::Turret:
        case TileDangerType::TurretOffset:
            return {Shape::Side, 4};  // its beam crosses the row to the track's edge
        case TileDangerType::Switcher:
            return {Shape::Side, 1};  // its top swings over the next lane as the ball comes
        case TileDangerType::EnemyRedLaserH:
        case TileDangerType::EnemyRedLaserV:
        case TileDangerType::EnemyGreenLaserH:
        case TileDangerType::EnemyGreenLaserV:
        case TileDangerType::Riser:
        case TileDangerType::Crusher:
        case TileDangerType::CrusherSafe:
        case TileDangerType::FloaterGround:
        case TileDangerType::FloaterAir:  // it hangs over its own cell, which carries no ball
        case TileDangerType::EnemyFloaterAirFallGround:  // it drops onto its cell, which gives way under the ball
        case TileDangerType::EnemeyLaserBlock:  // a block that stands still on its cell
        case TileDangerType::PalmTree:
        case TileDangerType::Spotlight:
            return {};
        default:
            return {Shape::Around, 1};
    }
}

}  // namespace game
