#include "contentgen/levels/TileClass.h"

#include "level/LevelBucket.h"
#include "level/TileVal.h"
#include "level/tiles/TileContact.h"
#include "level/track/LevelConstructor.h"

namespace contentgen::levels {
namespace {

using game::TileDangerType;

// The spread of a hazard. The binary hammers spread along their row in their direction and the
// rollers sweep their row up to a blocker, as the tile set-up configures them; the classic
// standing hazards spread nothing. Everything else is taken to endanger all eight neighbours,
// wider than any length-one footprint the set-up gives, so a segment passing with it passes
// with the real one.
Spread SpreadOf(TileDangerType danger, game::Direction direction) {
    const auto side = [direction](int32_t length) {
        return Spread{direction == game::Direction::Left ? Spread::Shape::Left : Spread::Shape::Right, length};
    };
    switch (danger) {
        case TileDangerType::Binary:
            return side(2);
        case TileDangerType::BinaryOffset:
        case TileDangerType::BinaryMini:
            return side(1);
        case TileDangerType::Roller:
            return {Spread::Shape::RowSpan, 0};
        case TileDangerType::Riser:
        case TileDangerType::Crusher:
        case TileDangerType::CrusherSafe:
        case TileDangerType::FloaterGround:
        case TileDangerType::TallTree:
        case TileDangerType::PalmTree:
        case TileDangerType::Spotlight:
            return {};
        default:
            return {Spread::Shape::Area, 1};
    }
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
    }
    return result;
}

}  // namespace contentgen::levels
