// The neighbourhood of the tile under set-up: which of its eight neighbours are joined to it,
// the quarter turns each ground shape needs, and the middle of a run of rotating tiles.
#include <algorithm>
#include <utility>

#include "level/tiles/Tile.h"
#include "level/track/LevelConstructor.h"

namespace game {
namespace {

// The eight directions run clockwise from the top, with sides on even numbers and corners on odd
// ones. They index currentSides, and CalculateCurrentSides relies on the order when it finds the
// two sides of a corner as its number plus and minus one.
constexpr int32_t kTop = 0;
constexpr int32_t kTopRight = 1;
constexpr int32_t kRight = 2;
constexpr int32_t kBottomRight = 3;
constexpr int32_t kBottom = 4;
constexpr int32_t kBottomLeft = 5;
constexpr int32_t kLeft = 6;
constexpr int32_t kTopLeft = 7;
constexpr int32_t kLanes = 5;  // rotation runs never look past the fixed five lanes

// Both tables run clockwise, so an index in them serves directly as a number of quarter turns.
// Corner i lies between side i and side (i + 1) % 4.
constexpr int32_t kCorners[4] = {kTopRight, kBottomRight, kBottomLeft, kTopLeft};
constexpr int32_t kSides[4] = {kTop, kRight, kBottom, kLeft};

// Reads the shared currentSides, so the answer belongs to the cell for which CalculateCurrentSides
// last ran.
bool Joined(int32_t direction) {
    return LevelConstructor::currentSides[static_cast<size_t>(direction)];
}

}  // namespace

// Has to run before the Rotations and Adjacent helpers, which read the flags it leaves in
// currentSides. A missing neighbour counts as open, the same as one that is present but not
// connected.
void LevelConstructor::CalculateCurrentSides(int32_t& emptySides, int32_t& emptyCorners) {
    emptySides = 0;
    emptyCorners = 0;
    const Tile* tile = currentTile();
    for (int32_t d = 0; d < 8; ++d) {
        int32_t column = currentCol;
        int32_t row = currentRow;
        Directions::ToOffset(d, column, row);
        const Tile* adjacent = currentSegment != nullptr ? currentSegment->Get(row, column) : nullptr;
        const bool joined = adjacent != nullptr && AreConnected(tile, adjacent, static_cast<Direction>(d));
        currentSides[static_cast<size_t>(d)] = joined;
        if (!joined) {
            ++(Directions::IsCorner(d) ? emptyCorners : emptySides);
        }
    }
    // With no open corner there is nothing to correct, and with no open side no corner can be
    // beside one.
    if (emptyCorners < 1 || emptySides < 1) {
        return;
    }
    // A corner beside an open side is no open corner of its own.
    for (int32_t corner : kCorners) {
        // Adding 7 steps back by one without going negative: corner 1 gives 0 and corner 7 gives
        // 6. Both neighbours are sides, which this loop never changes, so the order of the corners
        // does not matter.
        const int32_t before = (corner + 7) % 8;
        const int32_t after = (corner + 1) % 8;
        if (!Joined(corner) && (!Joined(before) || !Joined(after))) {
            currentSides[static_cast<size_t>(corner)] = true;
            --emptyCorners;
        }
    }
}

// With `empty` true it finds the first open corner, with false the first joined one. If only the
// bottom left is open, the result is 2. The 0 at the end also stands for no match.
int32_t LevelConstructor::RotationsForCorner(bool empty) {
    for (int32_t i = 0; i < 4; ++i) {
        if (Joined(kCorners[i]) != empty) {
            return i;
        }
    }
    return 0;
}

int32_t LevelConstructor::RotationsForSide(bool empty) {
    for (int32_t i = 0; i < 4; ++i) {
        if (Joined(kSides[i]) != empty) {
            return i;
        }
    }
    return 0;
}

// Returns the first corner of the open pair in clockwise order; the wrap makes top left and top
// right give 3 and not 0.
int32_t LevelConstructor::RotationsForX2a() {
    for (int32_t i = 0; i < 4; ++i) {
        if (!Joined(kCorners[i]) && !Joined(kCorners[(i + 1) % 4])) {
            return i;
        }
    }
    return 0;
}

// Only two diagonals exist, so one corner decides: if the bottom right is joined, the open pair is
// top right and bottom left.
int32_t LevelConstructor::RotationsForX2b() {
    return Joined(kBottomRight) ? 0 : 1;
}

int32_t LevelConstructor::RotationsForL() {
    // The search is for the joined pair, which lies opposite the open one. With top and right
    // open, bottom and left are joined, i is 2 and no turn is needed.
    constexpr int32_t kTurns[4] = {2, 3, 0, 1};  // (Top, Right), (Right, Bottom), (Bottom, Left), (Left, Top)
    for (int32_t i = 0; i < 4; ++i) {
        if (Joined(kSides[i]) && Joined(kSides[(i + 1) % 4])) {
            return kTurns[i];
        }
    }
    return 0;
}

// Relies on the open sides facing each other, so one joined end shows the direction of the strip.
int32_t LevelConstructor::RotationsForI() {
    return Joined(kTop) || Joined(kBottom) ? 1 : 0;
}

bool LevelConstructor::CornersAreAdjacent() {
    for (int32_t i = 0; i < 4; ++i) {
        if (!Joined(kCorners[i]) && !Joined(kCorners[(i + 1) % 4])) {
            return true;
        }
    }
    return false;
}

// Called with exactly two open sides, so false means that they face each other.
bool LevelConstructor::CurrentSidesAreAdjacent() {
    for (int32_t i = 0; i < 4; ++i) {
        if (!Joined(kSides[i]) && !Joined(kSides[(i + 1) % 4])) {
            return true;
        }
    }
    return false;
}

// The run includes the tile's own column as soon as one neighbour rotates, since that neighbour
// looks back and adds it; a lone tile leaves the list empty and gives -1. For an even run the
// upper middle is taken: columns 1 to 4 give 3.
int32_t LevelConstructor::FindRotationRarent() {
    std::vector<int32_t> connected;
    const Tile* tile = currentTile();
    if (tile == nullptr || currentSegment == nullptr) {
        return -1;
    }
    FindRotationParent(connected, tile, *currentSegment);
    ListSort(connected);
    if (connected.empty()) {
        return -1;
    }
    return connected[connected.size() / 2];
}

// Depth first, left before right, through the unbroken run of rotating tiles of the row.
void LevelConstructor::FindRotationParent(std::vector<int32_t>& connected, const Tile* currentTile,
                                          const TileSegment& tileSegment) {
    for (Direction side : Directions::LeftOrRight) {
        const int32_t column = currentTile->TileIndex() + (side == Direction::Left ? -1 : 1);
        if (column < 0 || column >= kLanes) {
            continue;
        }
        const Tile* next = tileSegment.Get(currentTile->RowIndex(), column);
        // The check for columns already listed ends the recursion; without it two neighbours would
        // call each other forever.
        if (next != nullptr && next->IsNeedRotation &&
            std::find(connected.begin(), connected.end(), column) == connected.end()) {
            connected.push_back(column);
            FindRotationParent(connected, next, tileSegment);
        }
    }
}

// Sorts ascending in place. The search can deliver columns out of order, for example 2, 1, 3 when
// it starts from 3, and the middle entry means nothing until they are sorted.
void LevelConstructor::ListSort(std::vector<int32_t>& list) {
    for (size_t index = 0; index < list.size(); ++index) {
        for (size_t j = index; j < list.size(); ++j) {
            if (list[j] < list[index]) {
                std::swap(list[j], list[index]);
            }
        }
    }
}

}  // namespace game
