#include "contentgen/levels/TileClass.h"

#include "level/LevelBucket.h"
#include "level/TileVal.h"
#include "level/tiles/HazardReach.h"
#include "level/tiles/TileContact.h"
#include "level/track/LevelConstructor.h"

namespace contentgen::levels {
namespace {

using game::TileDangerType;

// The spread of a hazard in segment grid terms; a spread the path check passes with is at least
// as wide as the one the game gives.
Spread SpreadOf(TileDangerType danger, game::Direction direction) {
    const game::HazardReach reach = game::HazardReach::Of(danger);
    switch (reach.shape) {
        case game::HazardReach::Shape::Side:
            return {direction == game::Direction::Left ? Spread::Shape::Left : Spread::Shape::Right, reach.length};
        case game::HazardReach::Shape::Row:
            return {Spread::Shape::RowSpan, 0};
        case game::HazardReach::Shape::Around:
            return {Spread::Shape::Area, reach.length};
        case game::HazardReach::Shape::Own:
            break;
    }
    return {};
}

}  // namespace

bool RuleCanKill(TileDangerType danger) {
    if (danger == TileDangerType::Null) {
        return false;
    }
    switch (game::TileContact::RuleOf(danger)) {
        case game::KillRule::Unset:
        case game::KillRule::Never:
        case game::KillRule::NotEnemy:
            return false;
        default:
            return true;
    }
}

std::optional<TileClass> ClassifyTile(int32_t tileVal) {
    if (!game::IsTileVal(tileVal)) {
        return std::nullopt;
    }
    const int32_t value = game::LevelBucket::MapMark(tileVal);
    TileClass result;
    if (value == static_cast<int32_t>(game::TileVal::Empty)) {
        result.kind = CellKind::Hole;
        return result;
    }
    const auto attributes = game::LevelConstructor::AttributesOf(value);
    if (!attributes) {
        return result;  // Other: a value the decision makes no tile of
    }
    result.danger = attributes->dangerType;
    if (RuleCanKill(attributes->dangerType)) {
        result.kind = CellKind::Deadly;
        result.spread = SpreadOf(attributes->dangerType, attributes->direction);
        return result;
    }
    if (attributes->type == game::TileType::Jump) {
        result.kind = CellKind::Jump;
        return result;
    }
    using G = game::TileGroundType;
    const bool plainGround = attributes->groundType == G::Standard || attributes->groundType == G::Fragile0 ||
                             attributes->groundType == G::Fragile1 || attributes->groundType == G::Fragile2;
    if (attributes->type == game::TileType::Ground && plainGround &&
        attributes->animType == game::TileAnimType::Null && attributes->dangerType == TileDangerType::Null) {
        result.kind = CellKind::Floor;
        result.pickup = attributes->pickupType != game::TilePickupType::Null;
    }
    return result;
}

}  // namespace contentgen::levels
