#pragma once
#include <array>
#include <cstdint>

#include "level/animation/AnimRoutines.h"
#include "level/tiles/AnimType.h"

namespace game {

class Tile;

// Where the slider step runs relative to a row's routine.
enum class SliderStep : uint8_t { None, Before, After };

// One row of the dispatch table: the routine of an AnimType and the constant values it gets.
struct AnimDispatchRow {
    AnimRoutine routine = AnimRoutine::Nothing;
    SliderStep slider = SliderStep::None;
    AnimArgs args;
    bool worldTest = false;  // StartBelow is startBelowInWorld20 while world 20 is played
    float startBelowInWorld20 = 0.0f;
};

// Binds every dispatched AnimType (1 to 465) to exactly one row. The lookup is a direct index;
// nothing is kept between calls and no distance is looked at here.
class AnimDispatch {
public:
    static void Step(TileAnimType animType, int32_t rowIndex, int32_t entryIndex, Tile& tile);

    static const AnimDispatchRow& RowOf(TileAnimType animType);  // an AnimType outside 1..465: an empty row
    static int32_t BindingsOf(TileAnimType animType);            // how many rows of the table name it
    static bool NeedsClipPlayer(TileAnimType animType);          // its row plays on the tile's clip player
};

}  // namespace game
