/*
 * Translates the shared reading of a bucket value into the terms the path check and the placers
 * use. ClassifyTile maps the reading's kind first, then lets pipes, back jumps and lifts override
 * it, and last works out a spread, for deadly tiles and gates only. Nothing is kept between calls.
 */
#include "contentgen/levels/TileClass.h"

#include "foundation/EnumUtils.h"
#include "level/LevelBucket.h"
#include "level/TileVal.h"
#include "level/tiles/TileReading.h"
#include "level/track/LevelConstructor.h"

namespace contentgen::levels {
namespace {

using game::TileReading;

// The spread of a hazard in segment grid terms; a spread the path check passes with is at least
// as wide as the one the game gives.
Spread SpreadOf(const TileReading& reading, game::Direction direction) {
    // A reading with cells of its own never gets to its sweep: the offsets are copied as (rows,
    // lanes) pairs, so {1, -1} from a hazard on lane 2 reaches lane 1, one row on.
    if (reading.ownCells) {
        Spread cells;
        cells.shape = Spread::Shape::Cells;
        for (const TileReading::Cell& cell : reading.reach) {
            cells.cells.emplace_back(cell.rows, cell.lanes);
        }
        return cells;
    }
    const game::HazardReach& reach = reading.sweep;
    switch (reach.shape) {
        // Any direction but Left, Null included, gives the right side.
        case game::HazardReach::Shape::Side:
            return {direction == game::Direction::Left ? Spread::Shape::Left : Spread::Shape::Right, reach.length};
        case game::HazardReach::Shape::Row:
            return {Spread::Shape::RowSpan, 0};
        case game::HazardReach::Shape::Around:
            return {Spread::Shape::Area, reach.length};
        case game::HazardReach::Shape::LaneBefore:
            return {Spread::Shape::LaneBefore, reach.length, reach.alongRow};
        // Falls out to the default Spread: shape None, length 0.
        case game::HazardReach::Shape::Own:
            break;
    }
    return {};
}

CellKind KindOf(TileReading::Kind kind) {
    switch (kind) {
        case TileReading::Kind::Hole:
            return CellKind::Hole;
        case TileReading::Kind::Floor:
            return CellKind::Floor;
        case TileReading::Kind::Jump:
            return CellKind::Jump;
        case TileReading::Kind::Hazard:
        case TileReading::Kind::Shifting:
            return CellKind::Deadly;
        case TileReading::Kind::Other:
            break;
    }
    return CellKind::Other;
}

}  // namespace

bool RuleCanKill(game::TileDangerType danger) {
    return TileReading::CanKill(danger);
}

std::optional<TileClass> ClassifyTile(int32_t tileVal) {
    // Tested first, so a number that is no TileVal never reaches TileReading::Of; callers have to
    // check the optional.
    if (!game::EnumUtils::CanParseToEnum<game::TileVal>(tileVal)) {
        return std::nullopt;
    }
    const TileReading& reading = TileReading::Of(tileVal);
    TileClass result;
    result.kind = KindOf(reading.kind);
    result.danger = reading.danger;
    result.pickup = reading.pickup && result.kind == CellKind::Floor;
    result.notPlaceable = reading.notPlaceable;
    result.rowLane = reading.rowLane;
    result.passStart = reading.passStart;
    result.secondFloor = reading.secondFloor;
    // The first flag that holds wins, and pickup was already settled by the kind before it.
    if (reading.carryIn) {
        result.kind = CellKind::CarryIn;
    } else if (reading.carryOut) {
        result.kind = CellKind::CarryOut;
    } else if (reading.backJump) {
        result.kind = CellKind::BackJump;
    } else if (reading.lift) {
        result.kind = CellKind::Lift;
    }
    // The overridden kind counts here: a hazard that became a BackJump gets no spread unless it is
    // also a gate.
    if (result.kind == CellKind::Deadly || reading.gate) {
        const auto attributes = game::LevelConstructor::AttributesOf(game::LevelBucket::MapMark(tileVal));
        result.spread = SpreadOf(reading, attributes ? attributes->direction : game::Direction::Null);
    }
    return result;
}

}  // namespace contentgen::levels
