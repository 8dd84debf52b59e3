#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "level/tiles/DangerType.h"
#include "level/tiles/TileEnums.h"

namespace contentgen::levels {

// What a bucket cell means to a ball rolling over it, as the game's shared tile reading
// (game::TileReading) answers it.
enum class CellKind : uint8_t {
    Hole,    // no tile: the ball falls unless it is in the air
    Floor,   // a tile the ball rolls over safely (ground, gems, fragile ground)
    Jump,    // a jump tile: the ball leaves the floor for the jump distance
    Deadly,  // a hazard, or a cell a hazard spreads its danger to
    Other,   // anything the path check cannot follow (movers, beans...)
    CarryIn,   // a pipe's entry: it carries the ball to its exit, onto the exit's floor
    CarryOut,  // a pipe's exit: it throws the ball it carried as a jump tile does
    BackJump,  // rolled onto, it throws the ball rows back, and is an empty cell when it comes again
    Lift,      // a hole to a rolling ball; a ball in the air over it is lifted onto the second floor
};

// The cells around a hazard that it makes dangerous, in segment grid terms (row 0 built first).
struct Spread {
    enum class Shape : uint8_t { None, Left, Right, Area, RowSpan, LaneBefore, Cells };
    Shape shape = Shape::None;
    int32_t length = 0;
    bool alongRow = false;  // besides its shape, along its row up to a gap (a sliding hazard)
    std::vector<std::pair<int32_t, int32_t>> cells = {};  // Cells: the (rows, lanes) it reaches from its own
};

struct TileClass {
    CellKind kind = CellKind::Other;
    game::TileDangerType danger = game::TileDangerType::Null;
    Spread spread;
    bool pickup = false;      // a floor tile carrying a pickup
    int32_t rowLane = -1;     // a part of a row of parts (a turn): the only lane it stands on
    bool passStart = false;   // a teleport's start: the ball passes out of sight over the rows after it
    bool secondFloor = false;  // it stands on the raised second floor
    std::string notPlaceable;  // why the generator leaves it out; empty: it may place it
};

// The class of a bucket value (start and end marks read as the tiles they stand for); none for
// a number that is no tile value at all.
std::optional<TileClass> ClassifyTile(int32_t tileVal);

// Whether the game's kill rule for this danger type can kill the ball.
bool RuleCanKill(game::TileDangerType danger);

}  // namespace contentgen::levels
