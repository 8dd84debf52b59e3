// Whether two neighbouring tiles are joined, and the flood fill that gathers a section of joined
// tiles inside one segment grid.
#include <algorithm>

#include "engine/runtime/EnumNames.h"
#include "foundation/GameLog.h"
#include "level/tiles/Tile.h"
#include "level/track/LevelConstructor.h"

namespace game {
namespace {

// One of these marks is enough to keep a tile out of every join. AreConnected tests both tiles, so
// it does not matter which of the two carries it.
bool Apart(const Tile& tile) {
    return tile.IsIsolated || tile.IsGeoHidden || tile.IsAirbourne || tile.IsJump || tile.IsMoved ||
           tile.dangerType == TileDangerType::Switcher;
}

// The side is seen from the query tile, so it is matched with the opposite edge of the neighbour:
// for Top, the query's top edge and the neighbour's bottom edge must both be absent. A direction
// other than these four does not block the join.
bool EdgesJoin(const Tile& query, const Tile& adjacent, Direction side) {
    switch (side) {
        case Direction::Top:
            return !query.HasTopEdge && !adjacent.HasBottomEdge;
        case Direction::Right:
            return !query.HasRightEdge && !adjacent.HasLeftEdge;
        case Direction::Bottom:
            return !query.HasBottomEdge && !adjacent.HasTopEdge;
        case Direction::Left:
            return !query.HasLeftEdge && !adjacent.HasRightEdge;
        default:
            return true;
    }
}

bool FragilesJoin(const Tile& query, const Tile& adjacent) {
    return query.IsFragile && adjacent.IsFragile &&
           LevelConstructor::FragileGroundsJoin(query.groundType, adjacent.groundType,
                                                query.RowIndex() == adjacent.RowIndex(),
                                                query.TileIndex() == adjacent.TileIndex());
}

bool InSection(const LevelConstructor::Section& section, const mathutils::IntTrio& index) {
    return std::find(section.begin(), section.end(), index) != section.end();
}

}  // namespace

// The order of the tests decides mixed pairs. A checker never joins, not even another checker. A
// FragileRow next to a FragileColumn is settled by the row test, so the two join in the same row
// but not in the same column. Only the remaining types need to be equal.
bool LevelConstructor::FragileGroundsJoin(TileGroundType a, TileGroundType b, bool sameRow, bool sameColumn) {
    if (a == TileGroundType::FragileChecker || b == TileGroundType::FragileChecker) {
        return false;
    }
    if (a == TileGroundType::FragileRow || b == TileGroundType::FragileRow) {
        return sameRow;
    }
    if (a == TileGroundType::FragileColumn || b == TileGroundType::FragileColumn) {
        return sameColumn;
    }
    return a == b;
}

bool LevelConstructor::AreConnected(const Tile* queryTile, const Tile* adjacentTile, Direction side) {
    if (queryTile == nullptr || adjacentTile == nullptr || Apart(*queryTile) || Apart(*adjacentTile) ||
        queryTile->IsSecondFloor != adjacentTile->IsSecondFloor) {
        return false;
    }
    // Fragile tiles are settled here without looking at edges, and a fragile tile never joins one
    // that is not fragile.
    if (queryTile->IsFragile || adjacentTile->IsFragile) {
        return FragilesJoin(*queryTile, *adjacentTile);
    }
    // Sliders join only along their own row, again whatever their edges. The test after this one
    // refuses the reverse case, a slider beside an ordinary tile, so the answer is the same from
    // either side.
    if (queryTile->IsSlider) {
        return adjacentTile->IsSlider && queryTile->RowIndex() == adjacentTile->RowIndex();
    }
    if (adjacentTile->IsSlider) {
        return false;
    }
    if (!queryTile->HasEdge && !adjacentTile->HasEdge) {
        return true;
    }
    return EdgesJoin(*queryTile, *adjacentTile, side);
}

// Fills the section depth first; currentTile must not be null. The index is added before the
// neighbours are visited, and since InSection skips indices already listed, two joined tiles
// cannot call each other forever. Cells outside the segment read as null, which stops the fill at
// its borders.
void LevelConstructor::ConnectTiles(Section& tileSection, const Tile* currentTile,
                                    const TileSegment& tileSegment) {
    tileSection.push_back(currentTile->Index);
    for (Direction direction : Directions::MainDirections) {
        const IntTrio next = AdjacentIndex(currentTile->Index, direction);
        const Tile* adjacent = tileSegment.Get(next.y, next.z);
        if (adjacent != nullptr && !InSection(tileSection, adjacent->Index) &&
            AreConnected(currentTile, adjacent, direction)) {
            ConnectTiles(tileSection, adjacent, tileSegment);
        }
    }
}

LevelConstructor::IntTrio LevelConstructor::AdjacentIndex(IntTrio index, Direction direction) {
    // The segment number is carried over unchanged, so a step past the first or last row gives an
    // index outside the segment, not a cell in the next one.
    const intPair stepped = AdjacentIndex(intPair(index.y, index.z), direction);
    return IntTrio(index.x, stepped.i, stepped.j);
}

intPair LevelConstructor::AdjacentIndex(intPair index, Direction direction) {
    if (direction == Direction::Null) {
        return index;
    }
    int32_t column = index.j;
    int32_t row = index.i;
    // ToOffset takes the column before the row, while intPair holds the row first; swapping them
    // would step along the wrong axis.
    Directions::ToOffset(direction, column, row);
    return intPair(row, column);
}

Tile* LevelConstructor::AdjacentTile(Direction side, const Tile* queryTile, const TileSegment& tileBoard) {
    if (queryTile == nullptr) {
        return nullptr;
    }
    const intPair next = AdjacentIndex(intPair(queryTile->RowIndex(), queryTile->TileIndex()), side);
    return IsValidIndex(next, tileBoard) ? tileBoard.Get(next.i, next.j) : nullptr;
}

bool LevelConstructor::IsValidIndex(int32_t rowNum, int32_t tileNum, const TileSegment& tileBoard) {
    return tileBoard.Contains(rowNum, tileNum);
}

bool LevelConstructor::IsValidIndex(intPair index, const TileSegment& tileBoard) {
    return tileBoard.Contains(index.i, index.j);
}

std::vector<Tile*> LevelConstructor::AddToist(Tile* entry, std::optional<std::vector<Tile*>> runningList) {
    // The list is copied, so the caller's own list stays as it was and only the returned one has
    // the new entry. Without a list a new one is started.
    std::vector<Tile*> list = runningList.value_or(std::vector<Tile*>());
    list.push_back(entry);
    return list;
}

}  // namespace game
