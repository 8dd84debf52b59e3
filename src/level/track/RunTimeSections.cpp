// What tiles ask of the built track during a run: the section of joined tiles that holds a
// tile of the run's grid, the side neighbours of a set of tiles, and copies of tiles.
#include <algorithm>

#include "level/GameManagerState.h"
#include "level/TileVal.h"
#include "level/tiles/Tile.h"
#include "level/track/LevelConstructor.h"

namespace game {
namespace {

// The scan is linear over the whole section, and sections keep the order in which tiles were
// found.
bool Holds(const LevelConstructor::Section& section, const mathutils::IntTrio& index) {
    return std::find(section.begin(), section.end(), index) != section.end();
}

}  // namespace

// Flood fill, depth first: the index joins the section before its neighbours are tried, so Holds
// stops the walk from stepping back. Without that order two connected tiles would call each other
// without end. The starting index is added without a look at the board, so a section holds at
// least that one entry.
void LevelConstructor::ConnectTiles(Section& tileSection, IntTrio currentTileIndex) {
    tileSection.push_back(currentTileIndex);
    TileGrid& board = GameManagerState::TileBoard;
    for (Direction direction : Directions::MainDirections) {
        const IntTrio next = AdjacentIndex(currentTileIndex, direction);
        if (!board.Has(next) || Holds(tileSection, next)) {
            continue;
        }
        // The direction runs from the current tile to the neighbour, so swapping the two tiles
        // would also mean turning it round.
        if (AreConnected(board.Get(currentTileIndex), board.Get(next), direction)) {
            ConnectTiles(tileSection, next);
        }
    }
}

void LevelConstructor::ConnectTiles(Section& tileSection, int32_t segmentNum, int32_t rowNum,
                                    int32_t tileNum) {
    ConnectTiles(tileSection, IntTrio(segmentNum, rowNum, tileNum));
}

LevelConstructor::Section LevelConstructor::GetTileSection(IntTrio tileIndex) {
    Section section;
    ConnectTiles(section, tileIndex);
    return section;
}

// Neighbours come out grouped by direction, since direction is the outer loop, and one shared by
// two tiles is listed once. Members of the set are not filtered out: for two tiles side by side,
// each appears as the other's neighbour.
LevelConstructor::Section LevelConstructor::GetSectionAdjacents(const std::vector<Tile*>& tileSection) {
    Section adjacents;
    for (Direction direction : Directions::MainDirections) {
        for (const Tile* tile : tileSection) {
            if (tile == nullptr) {
                continue;
            }
            const IntTrio next = AdjacentIndex(tile->Index, direction);
            if (GameManagerState::TileBoard.Has(next) && !Holds(adjacents, next)) {
                adjacents.push_back(next);
            }
        }
    }
    return adjacents;
}

// The copy keeps the old tile's template, material, hidden state and second floor, unturned.
Tile* LevelConstructor::CreateFakeTile(IntTrio oldTileIndex, IntTrio newTileIndex) {
    Tile* old = GameManagerState::TileBoard.Get(oldTileIndex);
    if (old == nullptr) {
        return nullptr;
    }
    // Only the position comes from the new index (x segment, y row, z tile); the type, offset and
    // flip are those of the old tile.
    Tile* copy = DecideType(old->TypeVal, old->SegmentOffset, newTileIndex.x, newTileIndex.y, newTileIndex.z,
                            old->IsFlipped);
    if (copy == nullptr) {
        return nullptr;
    }
    copy->CreateTile(old->PrefabID.prefabType, old->PrefabID.prefabName, old->MaterialName, 0.0f);
    copy->HideRoot(old->IsHidden);
    copy->IsSecondFloor = old->IsSecondFloor;
    return copy;
}

// Unlike CreateFakeTile, this takes just the offset and flip from the old tile: type, template and
// material are fixed to plain ground, and the hidden state and second floor are not carried over.
// Null comes back when there is no old tile or no type could be decided.
Tile* LevelConstructor::CreateFakeGroundTile(IntTrio oldTileIndex, IntTrio newTileIndex) {
    Tile* old = GameManagerState::TileBoard.Get(oldTileIndex);
    if (old == nullptr) {
        return nullptr;
    }
    Tile* copy = DecideType(static_cast<int32_t>(TileVal::Ground), old->SegmentOffset, newTileIndex.x,
                            newTileIndex.y, newTileIndex.z, old->IsFlipped);
    if (copy == nullptr) {
        return nullptr;
    }
    copy->CreateTile(PrefabType::Ground, PrefabName::TileX, MaterialName::General, 0.0f);
    return copy;
}

}  // namespace game
