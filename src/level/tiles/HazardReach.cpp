#include "level/tiles/HazardReach.h"

namespace game {

HazardReach HazardReach::Of(TileDangerType danger) {
    switch (danger) {
        case TileDangerType::Binary:
            return {Shape::Side, 2};
        case TileDangerType::BinaryOffset:
        case TileDangerType::BinaryMini:
            return {Shape::Side, 1};
        case TileDangerType::Roller:
            return {Shape::Row, 0};
        case TileDangerType::Riser:
        case TileDangerType::Crusher:
        case TileDangerType::CrusherSafe:
        case TileDangerType::FloaterGround:
        case TileDangerType::TallTree:
        case TileDangerType::PalmTree:
        case TileDangerType::Spotlight:
            return {};
        default:
            return {Shape::Around, 1};
    }
}

}  // namespace game
