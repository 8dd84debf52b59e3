#pragma once
#include <cstdint>
#include <string>

#include "foundation/Directions.h"
#include "foundation/IntPair.h"
#include "foundation/Tri.h"
#include "level/tiles/AnimType.h"

namespace game {

// One queued animation of one tile, owned by its row.
struct AnimatedTileEntry {
    mathutils::IntTrio tileIndex;  // (segment, row in segment, column); (-1, -1, -1) for the special entry
    TileAnimType animType = TileAnimType::Null;
    mathutils::Tri alternateAnim;
    Direction direction = Direction::Null;
    int32_t stage = 0;
    bool pendingRemoval = false;  // its routine ended it during the row's step

    AnimatedTileEntry() = default;
    AnimatedTileEntry(mathutils::IntTrio tileIndex, TileAnimType animType, mathutils::Tri alternateAnim,
                      Direction direction)
        : tileIndex(tileIndex), animType(animType), alternateAnim(alternateAnim), direction(direction) {}

    void AdvanceStage() { stage += 1; }
    int32_t GetStage() const { return stage; }
    void SetAnimType(TileAnimType value) { animType = value; }
    std::string ToString() const;  // "Tile: {column} = {animType}[-alternate]"
};

}  // namespace game
